#include "scoring/ShotReaders.h"

#include "platform/NumText.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// A number field, blanks ignored; 0 when it is none.
float zahl(const QString& feld) {
    QString t = feld;
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const float v = t.toFloat(&ok); // always "." whatever the locale
    return ok ? v : 0.0f;
}

// Truncated towards zero like a cast, but a value beyond int (a machine's field of
// many digits, or inf) gives the nearest int and NaN gives 0, never undefined bits.
int ganzzahl(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}
} // namespace

std::optional<DisagShot> readDisagShot(const QString& telegram) {
    if (!telegram.startsWith(QLatin1String("SCH=")))
        return std::nullopt;
    const QStringList f = telegram.split(QLatin1Char(';'));
    const auto feld = [&](int i) { return i < f.size() ? f[i] : QString(); };
    DisagShot s;
    s.ring = zahl(feld(1));
    // The Teiler counts only when the text from its field on, up to the first
    // point, is a non-negative whole number.
    const QString rest = f.mid(2).join(QLatin1Char(';'));
    static const QRegularExpression ganz(QStringLiteral("^[0-9]+$"));
    if (ganz.match(rest.section(QLatin1Char('.'), 0, 0)).hasMatch())
        s.teiler = zahl(feld(2));
    s.winkel = zahl(feld(3));
    const double a = double(s.winkel) * std::numbers::pi / 180.0;
    s.x = ganzzahl(double(s.teiler) * std::sin(a));
    s.y = ganzzahl(-double(s.teiler) * std::cos(a));
    return s;
}

namespace {

bool nichtNegativeGanzzahl(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

int rounded(float v) {
    return ganzzahl(std::round(double(v)));
}

} // namespace

float TeilerAusText(const QString& text) {
    const QString t = text.left(14);
    const QByteArray b = t.toLatin1();
    bool ziffer = false;
    for (const QChar c : t)
        ziffer = ziffer || c.isDigit();
    if (!ziffer)
        return 0.f;
    const int ganz = platform::leadingInt(b.constData(), b.size());
    int zehntel = 0;
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt >= 0 && punkt + 1 < t.size() && t[punkt + 1].isDigit())
        zehntel = t[punkt + 1].digitValue();
    // A machine that sends a Teiler of ten or more digits gets the largest one,
    // never a value that overflowed into a negative Teiler.
    return static_cast<float>(static_cast<qint64>(ganz) * 10 + zehntel) * 0.1f;
}

DisagTelegram DisagTelegramArt(const QString& telegram) {
    const QStringView kopf = QStringView(telegram).left(3);
    if (kopf == u"STA")
        return DisagTelegram::Start;
    if (kopf == u"SCH")
        return DisagTelegram::Shot;
    if (kopf == u"WSC")
        return DisagTelegram::StripChange;
    if (kopf == u"WSE")
        return DisagTelegram::StripEnd;
    return DisagTelegram::Other;
}

int DisagSchuss::ringZehntel() const {
    return rounded(ring * 10.f);
}
int DisagSchuss::teilerHundertstel() const {
    return rounded(teiler * 100.f);
}
int DisagSchuss::teilerZehntel() const {
    return rounded(gelesenerTeiler * 10.f);
}

DisagSchuss ReadDisagSchuss(const QString& telegram) {
    DisagSchuss s;
    const qsizetype gleich = telegram.indexOf(QLatin1Char('='));
    const QString rest = telegram.mid(gleich + 1);
    const QStringList f = rest.split(QLatin1Char(';'));
    s.ring = zahl(f.value(1));
    s.ganz = ganzzahl(s.ring);
    // The Teiler counts when the text before the first "." from the third field
    // on is a whole number ("---" or an empty field is none).
    const qsizetype drittes = f.size() > 2 ? rest.indexOf(QLatin1Char(';')) : -1;
    const qsizetype ab = drittes < 0 ? -1 : rest.indexOf(QLatin1Char(';'), drittes + 1);
    if (ab >= 0) {
        const QString vomDritten = rest.mid(ab + 1);
        if (nichtNegativeGanzzahl(vomDritten.section(QLatin1Char('.'), 0, 0))) {
            s.teiler = TeilerAusText(f.value(2));
            if (s.teiler < 0.1f && s.ganz == 10)
                s.teiler = 0.1f;
            s.hatTeiler = true;
        }
    }
    s.gelesenerTeiler = s.teiler;
    const double winkel = zahl(f.value(3)) * std::numbers::pi / 180.0;
    s.x = ganzzahl(std::sin(winkel) * s.teiler);
    s.y = ganzzahl(-std::cos(winkel) * s.teiler);
    if (s.ganz == 0) {
        s.teiler = -1.f;
        s.x = -1;
        s.y = -1;
    }
    return s;
}

namespace {

// A queued reading from a frame shot; (x, y) is the shot's place on the display.
_rikadaten lesung(const machines::FrameShot& shot, int ring, int ringZehntel, int x, int y,
                  bool* frage) {
    _rikadaten d{};
    d.Ring = ring;
    d.RingZehntel = ringZehntel;
    if (frage)
        *frage = !shot.teilerMeasured;
    d.TeilerWert = shot.teilerMeasured ? shot.TeilerWert : machines::kTeilerNotMeasured;
    if (shot.teilerMeasured) {
        d.X = x;
        d.Y = y;
    }
    return d;
}

} // namespace

_rikadaten SamDaten(const machines::FrameShot& shot, bool* frage) {
    // The counter swaps the SAM's axes.
    const bool ring = shot.Ring > 0;
    return lesung(shot, ring ? shot.Ring : 0, ring ? shot.RingZehntel : 0, -shot.Y, -shot.X, frage);
}

_rikadaten RikaDaten(const machines::FrameShot& shot, bool* frage) {
    return lesung(shot, shot.Ring, shot.RingZehntel, shot.X, -shot.Y, frage);
}

int32_t TeilerAufZehner(double teilerWert) {
    if (!(teilerWert < std::numeric_limits<int32_t>::max() - 10))
        return std::numeric_limits<int32_t>::max() / 10 * 10;
    int32_t t = static_cast<int32_t>(teilerWert);
    if (t % 10 != 0)
        t += 10 - t % 10;
    return t;
}
