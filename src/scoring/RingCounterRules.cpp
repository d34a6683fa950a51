/*
 * Implements the ring counter's rules as free functions: series sums, Teiler merging and ordering,
 * writing a sum into the entry's main row, and checking typed ring input. BesteTeilerUebernehmen
 * builds a 50-slot list and hands it to SortiereTeiler. The others stand alone and keep no state
 * between calls.
 */
#include "scoring/RingCounterRules.h"

#include "platform/NumText.h"

#include <cmath>
#include <cstdlib>

int BerechneRingsumme(const RingFelder& felder, bool zehntel, QString* text) {
    int summe = 0;
    for (const QString& f : felder)
        summe += zehntel ? TenthsFromText(f)
                         : static_cast<int>(platform::parseInt(f.trimmed()).value_or(0));
    // With tenths a sum of 953 comes out as "95.3".
    if (text)
        *text = zehntel ? QString::asprintf("%3.1f", summe * 0.1) : QString::asprintf("%3d", summe);
    return summe;
}

void SortiereTeiler(TeilerListe& werte, int bezugsteiler) {
    // Empty slots get a value far above any real Teiler so they sort last, and the loop after the
    // sort turns them back into 0.
    constexpr int32_t kLeer = 10000000;
    for (int32_t& w : werte)
        if (w < 1)
            w = kLeer;
    const int64_t bezug = static_cast<int64_t>(bezugsteiler) * 100;
    auto schluessel = [&](int32_t w) -> int64_t {
        // With no reference the key is the value itself, so the sort is ascending; otherwise it is
        // the distance in hundredths, e.g. reference 16 gives 1600, and 1500 and 1700 both get key
        // 100.
        return bezug < 1 ? w : std::llabs(static_cast<int64_t>(w) - bezug);
    };
    // A stable insertion sort: equal keys keep the order they came in. (An
    // exchange of slot i with every earlier slot of a larger key would not be
    // stable: with the reference 16, the values 17.0, 15.0, 16.0 come out as
    // 16.0, 15.0, 17.0 there and as 16.0, 17.0, 15.0 here.)
    for (std::size_t i = 1; i < werte.size(); ++i) {
        const int32_t w = werte[i];
        std::size_t j = i;
        while (j > 0 && schluessel(w) < schluessel(werte[j - 1])) {
            werte[j] = werte[j - 1];
            --j;
        }
        werte[j] = w;
    }
    for (int32_t& w : werte)
        if (w > 9999999)
            w = 0;
}

void BesteTeilerUebernehmen(std::array<QString, entry_row::Fields>& zeile,
                            const std::array<QString, 10>& zaehlerTeiler, int grenze, double faktor,
                            int bezugsteiler) {
    // The three row values take slots 0..2 and the ten counter values slots 3..12. Unparseable
    // counter texts leave 0, which counts as empty.
    TeilerListe w{};
    for (int i = 0; i < 3; ++i)
        w[i] = TeilerValue(zeile[entry_row::Teiler + i]);
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        const float zahl = zaehlerTeiler[i].trimmed().toFloat(&ok);
        if (!ok)
            continue;
        const float skaliert = static_cast<float>(zahl * faktor);
        // The cast truncates to hundredths, e.g. "12.5" with faktor 1 gives 1250, which is kept
        // with grenze 20 (limit 2000).
        const auto v = static_cast<int64_t>(static_cast<float>(skaliert * 100.f));
        if (v <= static_cast<int64_t>(grenze) * 100)
            w[3 + i] = static_cast<int32_t>(v);
    }
    SortiereTeiler(w, bezugsteiler);
    for (int i = 0; i < 3; ++i)
        zeile[entry_row::Teiler + i] = QString::asprintf("%1.1f", w[i] * 0.01);
}

int TakeIntoMainRow(EntryMask& maske, int aktiv, const QString& summe) {
    EntryRow& h = maske.mainRow();
    if (aktiv < 0 || aktiv >= entry_row::Serien)
        aktiv = maske.lowestSerie();
    const QString s = summe.trimmed();
    if (LeadingNumber(s) <= 0)
        return -1;
    int k = 0;
    // Counts filled series from the first on; the count reaches Serien only when every series
    // field holds at least 1.
    while (k < entry_row::Serien && platform::parseScaled(h.texts[k], 0).value_or(0) >= 1)
        ++k;
    if (k == entry_row::Serien && TenthsFromText(s) <= TenthsFromText(h.texts[aktiv].trimmed()))
        return -1;
    h.texts[aktiv] = s;
    return aktiv;
}

std::optional<QString> HandSchuss(QChar taste) {
    if (taste == QLatin1Char('+') || taste == QChar(0x00DF))
        return QStringLiteral("10");
    if (taste.isDigit() && taste.unicode() < 0x80)
        return QString(taste);
    return std::nullopt;
}

bool RingInputAllowed(const QString& text, bool zehntel) {
    const QString t = text.trimmed();
    int ganz = 0;
    bool punkt = false;
    int nachkomma = 0;
    for (const QChar c : t) {
        if (zehntel && c == QLatin1Char('.') && !punkt) {
            punkt = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() >= 0x80)
            return false;
        if (punkt) {
            if (++nachkomma > 1)
                return false;
        } else if ((ganz = ganz * 10 + c.digitValue()) > 10) {
            return false;
        }
    }
    return true;
}

int SpiegeltypAusStreifentyp(int streifentyp) {
    if (streifentyp >= 0 && streifentyp <= 2)
        return 0;
    // E.g. strip type 5 gives face 3.
    if (streifentyp >= 3 && streifentyp <= 6)
        return streifentyp - 2;
    return 9;
}
