#include "scoring/EntryMaskModel.h"

#include "platform/FileIO.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QString kLeer = QStringLiteral("   ");

bool gueltigeScheibe(int s) {
    return s >= 0 && s < 15;
}

const _scheibe& listenScheibe(int s) {
    return ErgKopf.Scheiben[s];
}

// The used combination targets of t in slot order (an index out of range is unused).
template <class F> void fuerKombinationen(int t, F f) {
    int zeile = 1;
    for (int k = 0; k < 5 && zeile <= EntryMask::KombiRows; ++k) {
        const int s = listenScheibe(t).Kombinationen[k].Scheibe;
        if (gueltigeScheibe(s))
            f(k, s, zeile++);
    }
}

int32_t zehntelWert(const QString& text) {
    return static_cast<int32_t>(platform::parseScaled(text, 1).value_or(0));
}

} // namespace

bool EntryRow::feldSichtbar(int child) const {
    if (!inUse())
        return false;
    if (teiler)
        return child >= entry_row::Teiler;
    if (child < entry_row::Serien)
        return true;
    return jwSichtbar && (child == entry_row::Jw || child == entry_row::JwLabel);
}

QString RingText(int32_t wert, bool zehntel) {
    if (!zehntel)
        return QString::number(wert);
    return wert > 0 ? platform::formatScaled(wert, 1) : QStringLiteral("0");
}

int32_t RingWert(const QString& text, bool zehntel) {
    return zehntel ? zehntelWert(text) : FuehrendeZahl(text);
}

QString TeilerText(int32_t hundertstel) {
    // One decimal, as the fields show it: 1234 hundredths show as 12.3, 1266 as 12.7.
    return hundertstel > 0 ? QString::asprintf("%1.1f", hundertstel * 0.01) : QStringLiteral("0");
}

int32_t TeilerWert(const QString& text) {
    const auto v = platform::parseScaled(text, 2);
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        return 0;
    return static_cast<int32_t>(*v);
}

int32_t FuehrendeZahl(const QString& text) {
    const QByteArray b = text.toLatin1();
    return platform::leadingInt(b.constData(), b.size());
}

int32_t ZehntelAusText(const QString& text) {
    int32_t wert = FuehrendeZahl(text) * 10;
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt >= 0 && punkt + 1 < text.size() && text[punkt + 1].isDigit())
        wert += text[punkt + 1].digitValue();
    return wert;
}

bool TeilerEingabeErlaubt(const QString& text) {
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
void sortiereDrei(std::array<int64_t, 3>& w, int bezugsteiler) {
    constexpr int64_t kLeerWert = 10000000;
    for (int64_t& v : w)
        if (v < 1)
            v = kLeerWert;
    const int64_t bezug = static_cast<int64_t>(bezugsteiler) * 100;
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

QString sortierterTeilerText(int64_t v) {
    return v > 0 ? QString::asprintf("%1.1f", static_cast<double>(v) * 0.01) : QStringLiteral("0");
}

} // namespace

void TeilerSortieren(std::array<QString, entry_row::Felder>& texte, int bezugsteiler) {
    std::array<int64_t, 3> w{};
    for (int i = 0; i < 3; ++i)
        w[i] = platform::parseScaled(texte[entry_row::Teiler + i], 2).value_or(0);
    sortiereDrei(w, bezugsteiler);
    for (int i = 0; i < 3; ++i)
        texte[entry_row::Teiler + i] = sortierterTeilerText(w[i]);
}

void TeilerSortieren(EntryRow& zeile) {
    std::array<int64_t, 3> w{};
    for (int i = 0; i < 3; ++i)
        w[i] = zeile.teilerWert(i);
    sortiereDrei(w, zeile.bezugsteiler);
    for (int i = 0; i < 3; ++i) {
        zeile.texte[entry_row::Teiler + i] = sortierterTeilerText(w[i]);
        zeile.teilerGefuellt[i] = zeile.texte[entry_row::Teiler + i];
        zeile.teilerGespeichert[i] = static_cast<int32_t>(w[i]);
    }
}

int32_t EntryRow::teilerWert(int i) const {
    const QString& text = texte[entry_row::Teiler + i];
    if (!teilerGefuellt[i].isEmpty() && text == teilerGefuellt[i])
        return teilerGespeichert[i];
    return TeilerWert(text);
}

void EntryRow::teilerMitnehmen(const EntryRow& vorher) {
    std::array<bool, 3> genommen{};
    for (int i = 0; i < 3; ++i) {
        teilerGefuellt[i].clear();
        const QString& text = texte[entry_row::Teiler + i];
        for (int j = 0; j < 3; ++j) {
            const QString& alt = vorher.texte[entry_row::Teiler + j];
            if (genommen[j] || vorher.teilerGefuellt[j].isEmpty() ||
                alt != vorher.teilerGefuellt[j] || alt != text)
                continue;
            genommen[j] = true;
            teilerGefuellt[i] = text;
            teilerGespeichert[i] = vorher.teilerGespeichert[j];
            break;
        }
    }
}

int JwSerienAnzahl(const _scheibe& s) {
    return std::min<int>(s.JwSerien, 12);
}

void EntryMask::zeileAufbauen(EntryRow& z, int s, bool haupt) {
    const _scheibe& sch = listenScheibe(s);
    z.scheibe = s;
    z.teiler = sch.Teilereingabe >= 1;
    z.zehntel = sch.Zehntelwertung != 0;
    z.bezugsteiler = sch.Bezugsteiler;
    z.serienLaenge = z.zehntel ? 5 : 3;
    z.jwLaenge = z.zehntel ? 6 : 3;
    z.serienFilter = z.zehntel ? FieldFilter::Decimal : FieldFilter::Rings;
    z.jwSichtbar = !z.teiler && sch.ImStamm > 0;
    if (z.jwSichtbar)
        m_jwAddieren = true;
    if (!haupt || !z.teiler)
        return;
    z.caption = sch.Bezugsteiler >= 1
                    ? QStringLiteral("Teilergrenze: %1, Bezugsteiler: %2    ")
                          .arg(sch.Teilergrenze)
                          .arg(sch.Bezugsteiler)
                    : QStringLiteral("Teilergrenze: %1    ").arg(sch.Teilergrenze);
}

void EntryMask::aufbauen(int t) {
    m_t = gueltigeScheibe(t) ? t : 0;
    m_jwAddieren = false;
    for (EntryRow& z : m_zeilen) {
        z = EntryRow{};
        z.texte.fill(kLeer);
    }
    zeileAufbauen(m_zeilen[0], m_t, true);
    const QString tName = platform::fromFeld(listenScheibe(m_t).Scheibenname);
    fuerKombinationen(m_t, [&](int k, int s, int n) {
        EntryRow& z = m_zeilen[static_cast<std::size_t>(n)];
        zeileAufbauen(z, s, false);
        z.slot = k;
        const _scheibe& sch = listenScheibe(s);
        const QString name = platform::fromFeld(sch.Scheibenname);
        z.titel = name;
        if (z.teiler) {
            z.hinweis = sch.Bezugsteiler >= 1
                            ? QStringLiteral("Teilerscheibe %1, Teilergrenze: %2, Bezugsteiler: %3")
                                  .arg(name)
                                  .arg(sch.Teilergrenze)
                                  .arg(sch.Bezugsteiler)
                            : QStringLiteral("Teilerscheibe %1, Teilergrenze: %2")
                                  .arg(name)
                                  .arg(sch.Teilergrenze);
            const double faktor = listenScheibe(m_t).Kombinationen[k].Teilerfaktor * 0.01;
            z.caption = QStringLiteral("= Teiler von %1 x %2").arg(tName).arg(faktor, 0, 'f', 2) +
                        QString(30, QLatin1Char(' '));
        } else {
            z.hinweis = QStringLiteral("Ringscheibe %1").arg(name);
        }
    });
}

int EntryMask::kombiZeilen() const {
    int n = 0;
    for (int i = 1; i <= KombiRows; ++i)
        n += m_zeilen[static_cast<std::size_t>(i)].inUse();
    return n;
}

void EntryMask::fuellen(const _ergsatz& satz) {
    for (EntryRow& z : m_zeilen) {
        if (!z.inUse())
            continue;
        const _ergblock& b = satz.Bloecke[z.scheibe];
        if (z.teiler) {
            for (int i = 0; i < 3; ++i) {
                z.texte[entry_row::Teiler + i] = TeilerText(b.Teiler[i]);
                z.teilerGefuellt[i] = z.texte[entry_row::Teiler + i];
                z.teilerGespeichert[i] = b.Teiler[i];
            }
        } else {
            for (int i = 0; i < entry_row::Serien; ++i)
                z.texte[i] = RingText(b.Serien[i], z.zehntel);
            z.texte[entry_row::Jw] = RingText(b.JwErgebnis, z.zehntel);
        }
    }
}

void EntryMask::loeschen() {
    for (EntryRow& z : m_zeilen) {
        if (!z.inUse())
            continue;
        const int von = z.teiler ? entry_row::Teiler : 0;
        const int bis = z.teiler ? entry_row::Felder : entry_row::Jw + 1;
        for (int i = von; i < bis; ++i)
            z.texte[i] = QStringLiteral("0");
        z.teilerGefuellt.fill(QString());
    }
}

void EntryMask::auslesen(_ergsatz& satz) {
    for (EntryRow& z : m_zeilen) {
        if (!z.inUse())
            continue;
        _ergblock& b = satz.Bloecke[z.scheibe];
        if (z.teiler) {
            TeilerSortieren(z);
            for (int i = 0; i < 3; ++i)
                b.Teiler[i] = z.teilerWert(i);
        } else {
            for (int i = 0; i < entry_row::Serien; ++i)
                b.Serien[i] = RingWert(z.texte[i], z.zehntel);
            b.JwErgebnis = RingWert(z.texte[entry_row::Jw], z.zehntel);
        }
    }
}

namespace {

int32_t serienSumme(const EntryRow& z, int anzahl, bool beste) {
    std::array<int32_t, entry_row::Serien> w{};
    for (int i = 0; i < entry_row::Serien; ++i)
        w[i] = zehntelWert(z.texte[i]);
    if (beste)
        std::stable_sort(w.begin(), w.end(), std::greater<>());
    int32_t summe = 0;
    for (int i = 0; i < anzahl; ++i)
        summe += w[i];
    return summe;
}

void jwSchreiben(EntryRow& z, int32_t summe) {
    if (summe <= 0)
        return;
    z.texte[entry_row::Jw] = z.zehntel ? platform::formatScaled(summe, 1).rightJustified(4)
                                       : QString::number(summe / 10);
}

} // namespace

void EntryMask::jwAddieren(int modus, int fokusFeld) {
    EntryRow& h = m_zeilen[0];
    if (h.inUse() && !h.teiler) {
        const int n = JwSerienAnzahl(listenScheibe(h.scheibe));
        int32_t summe = 0;
        if (modus == 2) {
            if (fokusFeld >= 0 && fokusFeld <= entry_row::Jw)
                summe = zehntelWert(h.texte[entry_row::Jw]) + zehntelWert(h.texte[fokusFeld]);
        } else {
            summe = serienSumme(h, n, modus == 1);
        }
        jwSchreiben(h, summe);
    }
    for (int i = 1; i <= KombiRows; ++i) {
        EntryRow& z = m_zeilen[static_cast<std::size_t>(i)];
        if (!z.inUse() || z.teiler || listenScheibe(z.scheibe).ImStamm == 0)
            continue;
        jwSchreiben(z, serienSumme(z, JwSerienAnzahl(listenScheibe(z.scheibe)), modus == 1));
    }
}

int EntryMask::niedrigsteSerie() const {
    const EntryRow& h = m_zeilen[0];
    int32_t tiefste = 1100;
    int index = 0;
    for (int i = 0; i < entry_row::Serien; ++i) {
        const int32_t w = h.zehntel ? ZehntelAusText(h.texte[i]) : FuehrendeZahl(h.texte[i]);
        if (w < tiefste) {
            tiefste = w;
            index = i;
        }
    }
    return index;
}

int EntryMask::serieUebernehmen(EntryRow& zeile, const QString& summe) {
    int k = 0;
    while (k < entry_row::Serien && platform::parseScaled(zeile.texte[k], 0).value_or(0) >= 1)
        ++k;
    const QString s = summe.trimmed();
    if (k < entry_row::Serien) {
        zeile.texte[k] = s;
        return k;
    }
    if (FuehrendeZahl(s) <= 0)
        return -1;
    const int32_t neu = ZehntelAusText(s);
    int tiefste = -1;
    for (int i = 0; i < entry_row::Serien; ++i) {
        const int32_t w = ZehntelAusText(zeile.texte[i]);
        if (w > 0 && (tiefste < 0 || w < ZehntelAusText(zeile.texte[tiefste])))
            tiefste = i;
    }
    if (tiefste < 0 || ZehntelAusText(zeile.texte[tiefste]) >= neu)
        return -1;
    zeile.texte[tiefste] = s;
    return tiefste;
}

QString KlassenText(const _ergsatz& satz) {
    if (CnfDat.Klassensystem < 1 || CnfDat.TlnKlasseAnzeigen == 0)
        return {};
    return Klassenname(CnfDat.Klassenbezeichnungen, satz.Klasse);
}

int SatzZuNummer(int tlnNr) {
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        if (ErgebnisListe[i].TlnNr == tlnNr)
            return i;
    return -1;
}

bool SatzNeuLesen(const QString& path, int index) {
    if (index < 0 || index >= ErgebnisListe.Count() || ErgebnisListe.DateiSlot(index) < 0)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(ErgSatzOffset(ErgebnisListe.DateiSlot(index))))
        return false;
    _ergsatz satz;
    if (f.read(reinterpret_cast<char*>(&satz), sizeof satz) != static_cast<qint64>(sizeof satz))
        return false;
    ErgebnisListe[index] = satz;
    return true;
}
