/*
 * Converts result records to and from the texts of the scoring entry mask. build lays out the main
 * target in row 0 and its used combination targets in rows 1 to KombiRows. fill writes a record's
 * blocks into these texts, and readBack sorts the Teiler fields and parses the texts back into the
 * record. Each Teiler field remembers the text it was filled with and the exact hundredths behind
 * it (teilerFilled, teilerStored). While that text is unchanged, the stored value is used, not the
 * rounded one-decimal text. addJw, lowestSerie and takeSerie work on the series texts, and
 * RereadRecord reloads one record from its file.
 */
#include "scoring/EntryMaskModel.h"

#include "platform/FileIO.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Three blanks fill every text of a reset row before its target is built.
const QString kBlank = QStringLiteral("   ");

// Target indices run from 0 to 14; any other value in a combination slot marks it unused.
bool validScheibe(int s) {
    return s >= 0 && s < 15;
}

// Does no bounds check: callers pass an index already checked by validScheibe or taken from a
// built row.
const _scheibe& listScheibe(int s) {
    return ErgKopf.Scheiben[s];
}

// The used combination targets of t in slot order (an index out of range is unused).
template <class F> void forEachKombination(int t, F f) {
    // Numbering starts at 1 because row 0 holds the main target. Unused slots take no row: with
    // slot 0 unused and slot 1 used, slot 1 fills row 1.
    int row = 1;
    for (int k = 0; k < 5 && row <= EntryMask::KombiRows; ++k) {
        const int s = listScheibe(t).Kombinationen[k].Scheibe;
        if (validScheibe(s))
            f(k, s, row++);
    }
}

// Text that does not parse counts as 0.
int32_t parsedTenths(const QString& text) {
    return static_cast<int32_t>(platform::parseScaled(text, 1).value_or(0));
}

} // namespace

// A row that is not in use shows nothing. A Teiler row shows only the Teiler fields and what
// follows them. A ring row shows its series fields, and shows Jw and its label only when
// jwVisible.
bool EntryRow::fieldVisible(int child) const {
    if (!inUse())
        return false;
    if (teiler)
        return child >= entry_row::Teiler;
    if (child < entry_row::Serien)
        return true;
    return jwVisible && (child == entry_row::Jw || child == entry_row::JwLabel);
}

// With tenths, zero and negative values show as "0" rather than as a formatted decimal.
QString RingText(int32_t wert, bool tenths) {
    if (!tenths)
        return QString::number(wert);
    return wert > 0 ? platform::formatScaled(wert, 1) : QStringLiteral("0");
}

int32_t RingValue(const QString& text, bool tenths) {
    return tenths ? parsedTenths(text) : LeadingNumber(text);
}

QString TeilerText(int32_t hundertstel) {
    // One decimal, as the fields show it: 1234 hundredths show as 12.3, 1266 as 12.7.
    return hundertstel > 0 ? QString::asprintf("%1.1f", hundertstel * 0.01) : QStringLiteral("0");
}

// Parses with two decimals, so "12.3" gives 1230. Text that does not parse, or a value outside the
// int32 range, gives 0.
int32_t TeilerValue(const QString& text) {
    const auto v = platform::parseScaled(text, 2);
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        return 0;
    return static_cast<int32_t>(*v);
}

int32_t LeadingNumber(const QString& text) {
    const QByteArray b = text.toLatin1();
    return platform::leadingInt(b.constData(), b.size());
}

// Takes the leading number times ten, plus the first digit after the first dot: "95.78" gives 957
// and "95" gives 950.
int32_t TenthsFromText(const QString& text) {
    int32_t wert = LeadingNumber(text) * 10;
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt >= 0 && punkt + 1 < text.size() && text[punkt + 1].isDigit())
        wert += text[punkt + 1].digitValue();
    return wert;
}

// Allows empty text. Otherwise it needs only digits and at most one dot, at least one digit, at
// most one digit after the dot, and a value of at most 99999 tenths. So "9999.9" passes and
// "10000" fails; a second dot fails because only the first one is excused.
bool TeilerInputAllowed(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt >= 0 && t.size() - punkt - 1 > 1)
        return false;
    bool ziffer = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isDigit())
            ziffer = true;
        else if (i != punkt)
            return false;
    }
    if (!ziffer)
        return false;
    const auto v = platform::parseScaled(t, 1);
    return v && *v >= 0 && *v <= 99999;
}

namespace {

// The three Teiler of a row in hundredths, best first (lowest, or nearest to the
// reference Teiler in whole units), empty ones (below 1) last as 0.
void sortThree(std::array<int64_t, 3>& w, int bezugsteiler) {
    // Empty values become this large number so they sort after every real Teiler. Afterwards,
    // anything above 9999999 turns back into 0.
    constexpr int64_t kEmptyValue = 10000000;
    for (int64_t& v : w)
        if (v < 1)
            v = kEmptyValue;
    const int64_t bezug = static_cast<int64_t>(bezugsteiler) * 100;
    // With a reference Teiler of 50, the reference is 5000 hundredths. Then 4800 (key 200) sorts
    // before 5300 (key 300). Without a reference, the lowest value comes first.
    auto schluessel = [&](int64_t v) { return bezugsteiler < 1 ? v : std::llabs(v - bezug); };
    // An exchange sort: equal keys keep the earlier field first.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j)
            if (schluessel(w[i]) < schluessel(w[j]))
                std::swap(w[i], w[j]);
    for (int64_t& v : w)
        if (v > 9999999)
            v = 0;
}

// Uses the same one-decimal form as TeilerText.
QString sortedTeilerText(int64_t v) {
    return v > 0 ? QString::asprintf("%1.1f", static_cast<double>(v) * 0.01) : QStringLiteral("0");
}

} // namespace

// Works on texts alone: it parses each Teiler with two decimals, sorts them and writes back
// one-decimal texts.
void TeilerSortieren(std::array<QString, entry_row::Fields>& texts, int bezugsteiler) {
    std::array<int64_t, 3> w{};
    for (int i = 0; i < 3; ++i)
        w[i] = platform::parseScaled(texts[entry_row::Teiler + i], 2).value_or(0);
    sortThree(w, bezugsteiler);
    for (int i = 0; i < 3; ++i)
        texts[entry_row::Teiler + i] = sortedTeilerText(w[i]);
}

// Also records each new text with its exact hundredths. So 1266, now shown as "12.7", still reads
// back as 1266 through teilerValue.
void TeilerSortieren(EntryRow& row) {
    std::array<int64_t, 3> w{};
    for (int i = 0; i < 3; ++i)
        w[i] = row.teilerValue(i);
    sortThree(w, row.bezugsteiler);
    for (int i = 0; i < 3; ++i) {
        row.texts[entry_row::Teiler + i] = sortedTeilerText(w[i]);
        row.teilerFilled[i] = row.texts[entry_row::Teiler + i];
        row.teilerStored[i] = static_cast<int32_t>(w[i]);
    }
}

// An unchanged filled text returns its stored hundredths; an edited or never-filled text is
// parsed.
int32_t EntryRow::teilerValue(int i) const {
    const QString& text = texts[entry_row::Teiler + i];
    if (!teilerFilled[i].isEmpty() && text == teilerFilled[i])
        return teilerStored[i];
    return TeilerValue(text);
}

// Keeps a stored value only for a field whose text equals a field of `before` that was still
// unchanged since it was filled. Each field of `before` is matched at most once, so two equal
// texts take two different stored values. Fields without a match fall back to parsing.
void EntryRow::carryTeilerFrom(const EntryRow& before) {
    std::array<bool, 3> genommen{};
    for (int i = 0; i < 3; ++i) {
        teilerFilled[i].clear();
        const QString& text = texts[entry_row::Teiler + i];
        for (int j = 0; j < 3; ++j) {
            const QString& alt = before.texts[entry_row::Teiler + j];
            if (genommen[j] || before.teilerFilled[j].isEmpty() || alt != before.teilerFilled[j] ||
                alt != text)
                continue;
            genommen[j] = true;
            teilerFilled[i] = text;
            teilerStored[i] = before.teilerStored[j];
            break;
        }
    }
}

// Returns the length of the text for the largest possible Jw: Serien times the largest series.
int JwTypingLength(bool tenths) {
    // The largest series a series field takes: 999 whole rings, 999.9 in tenths.
    const int32_t groessteSerie = tenths ? 9999 : 999;
    return static_cast<int>(RingText(entry_row::Serien * groessteSerie, tenths).size());
}

// Counts at most 12 series toward Jw.
int JwSerieCount(const _scheibe& s) {
    return std::min<int>(s.JwSerien, 12);
}

// A row counts as a Teiler row when Teilereingabe is at least 1. Its series fields are five
// characters wide in tenths ("999.9") and three in whole rings. Any row with a visible Jw enables
// addJw for the whole mask. Only the main Teiler row gets its caption here; build captions the
// combination rows.
void EntryMask::buildRow(EntryRow& z, int s, bool isMain) {
    const _scheibe& sch = listScheibe(s);
    z.scheibe = s;
    z.teiler = sch.Teilereingabe >= 1;
    z.tenths = sch.Zehntelwertung != 0;
    z.bezugsteiler = sch.Bezugsteiler;
    z.serieLength = z.tenths ? 5 : 3;
    z.jwLength = JwTypingLength(z.tenths);
    z.serieFilter = z.tenths ? FieldFilter::Decimal : FieldFilter::Rings;
    z.jwVisible = !z.teiler && sch.ImStamm > 0;
    if (z.jwVisible)
        m_canAddJw = true;
    if (!isMain || !z.teiler)
        return;
    z.caption = sch.Bezugsteiler >= 1
                    ? QStringLiteral("Teilergrenze: %1, Bezugsteiler: %2    ")
                          .arg(sch.Teilergrenze)
                          .arg(sch.Bezugsteiler)
                    : QStringLiteral("Teilergrenze: %1    ").arg(sch.Teilergrenze);
}

void EntryMask::build(int t) {
    // An invalid target falls back to 0. Every row is reset, so rows no combination slot takes
    // stay empty.
    m_t = validScheibe(t) ? t : 0;
    m_canAddJw = false;
    for (EntryRow& z : m_rows) {
        z = EntryRow{};
        z.texts.fill(kBlank);
    }
    buildRow(m_rows[0], m_t, true);
    const QString tName = platform::fromFeld(listScheibe(m_t).Scheibenname);
    forEachKombination(m_t, [&](int k, int s, int n) {
        EntryRow& z = m_rows[static_cast<std::size_t>(n)];
        buildRow(z, s, false);
        z.slot = k;
        const _scheibe& sch = listScheibe(s);
        const QString name = platform::fromFeld(sch.Scheibenname);
        z.title = name;
        if (z.teiler) {
            z.hint = sch.Bezugsteiler >= 1
                         ? QStringLiteral("Teilerscheibe %1, Teilergrenze: %2, Bezugsteiler: %3")
                               .arg(name)
                               .arg(sch.Teilergrenze)
                               .arg(sch.Bezugsteiler)
                         : QStringLiteral("Teilerscheibe %1, Teilergrenze: %2")
                               .arg(name)
                               .arg(sch.Teilergrenze);
            // The factor is stored in hundredths: 150 shows as "x 1.50". The trailing blanks move
            // the right-aligned caption away from the panel's edge.
            const double faktor = listScheibe(m_t).Kombinationen[k].Teilerfaktor * 0.01;
            z.caption = QStringLiteral("= Teiler von %1 x %2").arg(tName).arg(faktor, 0, 'f', 2) +
                        QString(30, QLatin1Char(' '));
        } else {
            z.hint = QStringLiteral("Ringscheibe %1").arg(name);
        }
    });
}

int EntryMask::kombiRowCount() const {
    int n = 0;
    for (int i = 1; i <= KombiRows; ++i)
        n += m_rows[static_cast<std::size_t>(i)].inUse();
    return n;
}

// Each row reads the block of its own target. Teiler fields record both the text and the exact
// value, for teilerValue.
void EntryMask::fill(const _ergsatz& satz) {
    for (EntryRow& z : m_rows) {
        if (!z.inUse())
            continue;
        const _ergblock& b = satz.Bloecke[z.scheibe];
        if (z.teiler) {
            for (int i = 0; i < 3; ++i) {
                z.texts[entry_row::Teiler + i] = TeilerText(b.Teiler[i]);
                z.teilerFilled[i] = z.texts[entry_row::Teiler + i];
                z.teilerStored[i] = b.Teiler[i];
            }
        } else {
            for (int i = 0; i < entry_row::Serien; ++i)
                z.texts[i] = RingText(b.Serien[i], z.tenths);
            z.texts[entry_row::Jw] = RingText(b.JwErgebnis, z.tenths);
        }
    }
}

// Sets every field the row shows to "0". It also forgets the filled texts, so those zeros are
// parsed rather than matched to old stored values.
void EntryMask::clear() {
    for (EntryRow& z : m_rows) {
        if (!z.inUse())
            continue;
        const int von = z.teiler ? entry_row::Teiler : 0;
        const int bis = z.teiler ? entry_row::Fields : entry_row::Jw + 1;
        for (int i = von; i < bis; ++i)
            z.texts[i] = QStringLiteral("0");
        z.teilerFilled.fill(QString());
    }
}

void EntryMask::readBack(_ergsatz& satz) {
    for (EntryRow& z : m_rows) {
        if (!z.inUse())
            continue;
        _ergblock& b = satz.Bloecke[z.scheibe];
        if (z.teiler) {
            // Sorting first stores the Teiler best first. It also refreshes teilerFilled, so the
            // values written are the exact hundredths.
            TeilerSortieren(z);
            for (int i = 0; i < 3; ++i)
                b.Teiler[i] = z.teilerValue(i);
        } else {
            for (int i = 0; i < entry_row::Serien; ++i)
                b.Serien[i] = RingValue(z.texts[i], z.tenths);
            b.JwErgebnis = RingValue(z.texts[entry_row::Jw], z.tenths);
        }
    }
}

namespace {

// Works in tenths. With beste, the series are sorted from highest down, so the best anzahl count:
// for series 95, 97, 93 and anzahl 2, this gives 970 + 950. Without beste, the first anzahl are
// summed.
int32_t serieSum(const EntryRow& z, int anzahl, bool beste) {
    std::array<int32_t, entry_row::Serien> w{};
    for (int i = 0; i < entry_row::Serien; ++i)
        w[i] = parsedTenths(z.texts[i]);
    if (beste)
        std::stable_sort(w.begin(), w.end(), std::greater<>());
    int32_t summe = 0;
    for (int i = 0; i < anzahl; ++i)
        summe += w[i];
    return summe;
}

// A sum of 0 or less leaves Jw as it is. In whole rings the tenths are divided by ten, so 1920
// shows as "192".
void writeJw(EntryRow& z, int32_t summe) {
    if (summe <= 0)
        return;
    z.texts[entry_row::Jw] =
        z.tenths ? platform::formatScaled(summe, 1).rightJustified(4) : QString::number(summe / 10);
}

} // namespace

// Mode 2 adds the focused field to the main row's current Jw. Other modes sum the series, and mode
// 1 takes the best ones. Combination rows always sum their series, and only when their target's
// ImStamm is not 0.
void EntryMask::addJw(int mode, int focusField) {
    EntryRow& h = m_rows[0];
    if (h.inUse() && !h.teiler) {
        const int n = JwSerieCount(listScheibe(h.scheibe));
        int32_t summe = 0;
        if (mode == 2) {
            if (focusField >= 0 && focusField <= entry_row::Jw)
                summe = parsedTenths(h.texts[entry_row::Jw]) + parsedTenths(h.texts[focusField]);
        } else {
            summe = serieSum(h, n, mode == 1);
        }
        writeJw(h, summe);
    }
    for (int i = 1; i <= KombiRows; ++i) {
        EntryRow& z = m_rows[static_cast<std::size_t>(i)];
        if (!z.inUse() || z.teiler || listScheibe(z.scheibe).ImStamm == 0)
            continue;
        writeJw(z, serieSum(z, JwSerieCount(listScheibe(z.scheibe)), mode == 1));
    }
}

int EntryMask::lowestSerie() const {
    const EntryRow& h = m_rows[0];
    // Starting at 1100 lets any lower value win. On a tie the earlier series stays; when no value
    // is lower, the result is index 0.
    int32_t tiefste = 1100;
    int index = 0;
    for (int i = 0; i < entry_row::Serien; ++i) {
        const int32_t w = h.tenths ? TenthsFromText(h.texts[i]) : LeadingNumber(h.texts[i]);
        if (w < tiefste) {
            tiefste = w;
            index = i;
        }
    }
    return index;
}

int EntryMask::takeSerie(EntryRow& row, const QString& summe) {
    // Fills the first series field whose value is below 1. When all are filled, it replaces the
    // lowest positive series only if the new sum is higher. With 95, 97, 93 filled, 96 replaces
    // 93, and it returns -1 when nothing is taken.
    int k = 0;
    while (k < entry_row::Serien && platform::parseScaled(row.texts[k], 0).value_or(0) >= 1)
        ++k;
    const QString s = summe.trimmed();
    if (k < entry_row::Serien) {
        row.texts[k] = s;
        return k;
    }
    if (LeadingNumber(s) <= 0)
        return -1;
    const int32_t neu = TenthsFromText(s);
    int tiefste = -1;
    for (int i = 0; i < entry_row::Serien; ++i) {
        const int32_t w = TenthsFromText(row.texts[i]);
        if (w > 0 && (tiefste < 0 || w < TenthsFromText(row.texts[tiefste])))
            tiefste = i;
    }
    if (tiefste < 0 || TenthsFromText(row.texts[tiefste]) >= neu)
        return -1;
    row.texts[tiefste] = s;
    return tiefste;
}

// Returns empty text when the class system is off or classes are not to be shown.
QString KlasseText(const _ergsatz& satz) {
    if (CnfDat.Klassensystem < 1 || CnfDat.TlnKlasseAnzeigen == 0)
        return {};
    return Klassenname(CnfDat.Klassenbezeichnungen, satz.Klasse);
}

// Returns the first record with that number, or -1 when there is none.
int RecordIndexOfTln(int tlnNr) {
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        if (ErgebnisListe[i].TlnNr == tlnNr)
            return i;
    return -1;
}

bool RereadRecord(const QString& path, int index) {
    // Only records that have a slot in the file can be reread. A failed read leaves the record in
    // memory untouched.
    if (index < 0 || index >= ErgebnisListe.Count() || ErgebnisListe.DateiSlot(index) < 0)
        return false;
    _ergsatz satz;
    // A read the system fails once is tried again: the record in memory would
    // otherwise be stored back over what was just written into the file.
    if (!platform::readTryingAgain(path, [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) &&
                   f.seek(ErgSatzOffset(ErgebnisListe.DateiSlot(index))) &&
                   platform::readFully(f, reinterpret_cast<char*>(&satz), sizeof satz);
        }))
        return false;
    ErgebnisListe[index] = satz;
    return true;
}
