/*
 * Keeps the participant windows' rules as free functions over the StammTln master array, the open
 * list ErgebnisListe and the CnfDat settings, so each can be called without a window.
 */
#include "admin/QuenTlnLogik.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/NumText.h"
#include "platform/SaveName.h"
#include "platform/TextCodec.h"

#include <cstring>

int FreieStammNr() {
    // Slot 0 is never handed out; a slot is free when its TlnNr is negative.
    for (int nr = 1; nr < kStammSlots; ++nr)
        if (StammTln[nr].TlnNr < 0)
            return nr;
    return 0;
}

int StammNrKorrigiert(const QString& text) {
    const auto v = platform::parseInt(text);
    // "42" gives 42; "0", "1000" or an empty text give 1.
    return v && *v >= 1 && *v <= 999 ? static_cast<int>(*v) : 1;
}

QString StammNrBereichText() {
    return QStringLiteral("Die Stamm-Nr. muss zwischen 1 und 999 liegen.");
}

QStringList ExportDateitypen() {
    // ExportDateiname counts this order from 1, so filter index 2 picks the dBASE type.
    return {QStringLiteral("csv-Dateii (*.csv)"), QStringLiteral("QuenTlnStamm(*.dbf)")};
}

QString ExportDateiname(const QString& name, int filterIndex) {
    const QStringList typen = ExportDateitypen();
    // Any index outside 1 to the number of types returns the name unchanged.
    if (filterIndex < 1 || filterIndex > typen.size())
        return name;
    return platform::saveNameForType(name, typen.join(QStringLiteral(";;")), typen[filterIndex - 1],
                                     platform::KeptEnding::ChosenType);
}

QString StammImportUnvollstaendigText(const QString& pfad, const TStammUmfang& umfang) {
    return QStringLiteral("Achtung!\nDie Datei\n%1\nist unvollständig: nur %2 von %3 "
                          "Datensätzen konnten gelesen werden.\nmit OK wird der bisherige "
                          "Teilnehmerstamm trotzdem überschrieben !")
        .arg(pfad)
        .arg(umfang.gelesen)
        .arg(umfang.angegeben);
}

int KlassennamenUebernehmen(const std::array<QString, 15>& namen) {
    // Each pass swaps an empty name with its right neighbour, so {"", "A", "", "B"} ends as {"A",
    // "B", "", ""}.
    std::array<QString, 15> n = namen;
    // Empty names move to the end; the named ones keep their order.
    for (int grenze = 14; grenze >= 1; --grenze)
        for (int j = 0; j < grenze; ++j)
            if (n[j].isEmpty())
                std::swap(n[j], n[j + 1]);
    if (n[0].isEmpty())
        n[0] = QStringLiteral("Klasse 1");
    for (int k = 0; k < 15; ++k)
        platform::toFeld(CnfDat.Klassenbezeichnungen[k], n[k]);

    const int anzahl = KlassenAnzahl();
    for (int nr = 1; nr < kStammSlots; ++nr) {
        _tln2& t = StammTln[nr];
        // Read as signed, 255 becomes -1 and is never clamped; with 3 classes a class 5 becomes 2.
        if (t.TlnNr > 0 && static_cast<int8_t>(t.Klasse) >= anzahl)
            t.Klasse = static_cast<uint8_t>(anzahl - 1);
    }
    return anzahl;
}

int TlnEinfuegeIndex(int nr) {
    // With numbers 3, 7, 9 and nr 5 the index is 1; when none is greater the record goes at the
    // end.
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        if (ErgebnisListe[i].TlnNr > nr)
            return i;
    return ErgebnisListe.Count();
}

int TlnIndexVonNr(int nr) {
    if (nr < 1)
        return -1;
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        if (ErgebnisListe[i].TlnNr == nr)
            return i;
    return -1;
}

bool StammSlotGehoertAnderem(int nr, const QString& name) {
    if (nr < 1 || nr >= kStammSlots)
        return false;
    const _tln2& t = StammTln[nr];
    const QString stammName = platform::fromFeld(t.Name);
    // An unused slot or an empty stored name never counts as another's; names compare exactly,
    // case included.
    return t.TlnNr > 0 && !stammName.isEmpty() && stammName != name;
}

bool TlnInStammKopieren(const _ergsatz& satz) {
    if (satz.TlnNr < 1 || satz.TlnNr >= kStammSlots)
        return false;
    _tln2& t = StammTln[satz.TlnNr];
    t.TlnNr = satz.TlnNr;
    platform::toFeld(t.Name, platform::fromFeld(satz.Name));
    platform::toFeld(t.Verein, platform::fromFeld(satz.Verein));
    t.Geschlecht = satz.Geschlecht;
    t.Klasse = satz.Klasse;
    t.Klasse2 = satz.Klasse2;
    // An empty birth date in the list keeps the master's.
    if (satz.Geburtsdatum[0] != '\0')
        platform::toFeld(t.Geburtsdatum, platform::fromFeld(satz.Geburtsdatum));
    return true;
}

int VergleicheTlnNamen(const QString& a, const QString& b) {
    const QByteArray x = platform::toWin1252(a);
    const QByteArray y = platform::toWin1252(b);
    // Only ASCII a-z is folded; other bytes, umlauts included, compare by their unsigned code.
    const auto gross = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
    };
    for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
        const int d = gross(x[i]) - gross(y[i]);
        if (d != 0)
            return d;
    }
    // When one name is a prefix of the other, the shorter sorts first: "Ma" against "Mai" gives
    // -1.
    return static_cast<int>(x.size() - y.size());
}
