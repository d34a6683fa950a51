#include "scoring/ShotReaders.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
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
    s.x = int(double(s.teiler) * std::sin(a));
    s.y = int(-double(s.teiler) * std::cos(a));
    return s;
}
