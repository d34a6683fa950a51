#include "data/QuenErgebnisliste.h"

#include "data/ErgebnislisteDatei.h"
#include "data/QuenStammDaten.h"
#include "data/UnreadableFiles.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

_ergkopf ErgKopf{};
TErgebnisListe ErgebnisListe;

namespace {

void leereKopf() {
    std::memset(&ErgKopf, 0, sizeof ErgKopf);
}

bool kennungIst(const char* kennung, std::size_t breite, const QString& text) {
    return !text.isEmpty() && platform::fromFeld(kennung, breite) == text;
}

// The in-place writers touch only a file whose header carries the current version
// text: a list still in the older layout has its records elsewhere.
bool dateiInAktuellemFormat(const QString& path) {
    const auto kopf = platform::readWholeFile(path, sizeof(_ergkopf::Kennung));
    return kopf && kennungIst(kopf->constData(), static_cast<std::size_t>(kopf->size()),
                              ZintDat.ErgKennung0704);
}

// Takes a file's records into the open list. A record whose number repeats the
// one just before it (0 before the first) is dropped, in either layout, so that
// a converted older list shows what every later opening of the rewritten file
// shows; the numbers of the participants dropped are returned. A dropped empty
// record (number 0 or less, which every reader skips) held nothing of a
// participant and is not named. Records of the current layout remember their
// slot, so storing one never lands on another's bytes; converted ones get
// theirs when the file is rewritten.
QList<int> uebernimmSaetze(const std::vector<_ergsatz>& saetze, bool mitSlots) {
    QList<int> ausgelassen;
    int32_t vorige = 0;
    for (std::size_t slot = 0; slot < saetze.size(); ++slot) {
        const _ergsatz& satz = saetze[slot];
        if (satz.TlnNr != vorige)
            ErgebnisListe.Add(satz, mitSlots ? static_cast<int>(slot) : -1);
        else if (satz.TlnNr > 0)
            ausgelassen.append(satz.TlnNr);
        vorige = satz.TlnNr;
    }
    return ausgelassen;
}

} // namespace

bool ErgKennungAktuell(const _ergkopf& kopf) {
    return kennungIst(kopf.Kennung, sizeof kopf.Kennung, ZintDat.ErgKennung0704);
}

bool ErgKennungBekannt(const _ergkopf& kopf) {
    return ErgKennungAktuell(kopf) ||
           kennungIst(kopf.Kennung, sizeof kopf.Kennung, ZintDat.ErgKennung0601);
}

void CreateErgebnisListe() {
    ErgebnisListe.Clear();
}
void ClearErgebnisListe() {
    ErgebnisListe.Clear();
}
void FreeErgebnisListe() {
    ErgebnisListe.Clear();
}

int ReadErgebnisliste(const QString& path, ListReadNotes* notes) {
    if (notes)
        *notes = ListReadNotes();
    leereKopf();
    ClearErgebnisListe();
    TErgebnislisteDatei datei = LeseErgebnislisteDatei(path, ErgLesen::MitSaetzen);
    if (datei.lesefehler) {
        if (notes)
            notes->readFailed = true;
        return 0;
    }
    if (!datei.geoeffnet || datei.kopfBytes < static_cast<qsizetype>(sizeof(_ergkopf)) ||
        datei.version == ErgVersion::Unbekannt)
        return 0;

    ErgKopf = datei.kopf;
    const bool aktuell = datei.version == ErgVersion::V0704;
    ListReadNotes befund;
    befund.cutInsideRecord = datei.satzAbgeschnitten;
    befund.leftOut = uebernimmSaetze(datei.saetze, aktuell);
    // What the open list leaves out is gone from memory; the file as it stands is
    // kept beside before the first whole write over it (a conversion's at once).
    if (befund.any())
        markUnreadableIfPresent(path);
    if (notes)
        *notes = befund;
    if (!aktuell) {
        platform::toFeld(ErgKopf.Kennung, ZintDat.ErgKennung0704);
        if (WriteErgebnisliste(path) != 1) {
            // Records without a place in the file could never be stored singly:
            // the list is not opened at all.
            leereKopf();
            ClearErgebnisListe();
            return -1;
        }
    }
    return 1;
}

QString listReadMessage(const QString& path, const ListReadNotes& notes) {
    if (notes.readFailed)
        return unreadableFileMessage(path);
    if (!notes.any())
        return QString();
    QString grund;
    if (!notes.leftOut.isEmpty()) {
        QStringList nummern;
        for (int nr : notes.leftOut)
            nummern << QString::number(nr);
        grund = QStringLiteral("Nicht übernommen, da die Nummer den Eintrag davor wiederholt:\n"
                               "Nr. %1")
                    .arg(nummern.join(QStringLiteral(", ")));
    }
    return unreadableFileMessage(path, grund);
}

int WriteErgebnisliste(const QString& path) {
    if (!ErgKennungAktuell(ErgKopf))
        return 0;
    QByteArray d;
    d.reserve(static_cast<qsizetype>(ErgSatzOffset(ErgebnisListe.Count())));
    d.append(reinterpret_cast<const char*>(&ErgKopf), sizeof ErgKopf);
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        d.append(reinterpret_cast<const char*>(&ErgebnisListe[i]), sizeof(_ergsatz));
    if (!writeWholeKeepingUnreadable(path, d))
        return 0;
    ErgebnisListe.SlotsNachGesamtschreiben();
    return 1;
}

int WriteErgebnisSatz(const QString& path, int index) {
    if (index < 0 || index >= ErgebnisListe.Count())
        return 0;
    const int slot = ErgebnisListe.DateiSlot(index);
    if (slot < 0 || !dateiInAktuellemFormat(path))
        return 0;
    return platform::writeAt(path, ErgSatzOffset(slot), &ErgebnisListe[index], sizeof(_ergsatz))
               ? 1
               : 0;
}

int WriteErgebnislisteKopf(const QString& path) {
    if (!ErgKennungAktuell(ErgKopf) || !dateiInAktuellemFormat(path))
        return 0;
    return platform::writeAt(path, 0, &ErgKopf, sizeof ErgKopf) ? 1 : 0;
}

NeueErgebnisliste ErgebnislisteAnlegen(const QString& datum, const QString& titel) {
    const QString pfad = platform::joinPath(
        ZintDat.Datenverzeichnis,
        QStringLiteral("Ze%1%2%3.erg").arg(datum.mid(6, 2), datum.mid(3, 2), datum.mid(0, 2)));
    ZintDat.ErgDateiPfad = pfad;

    const auto vorhanden = platform::readWholeFile(pfad, sizeof(_ergkopf));
    // A file of that name whose header the system fails to read may be that day's
    // list: it is not replaced.
    if (!vorhanden && QFileInfo(pfad).isFile() && QFile(pfad).open(QIODevice::ReadOnly))
        return {false, unreadableFileMessage(pfad)};
    if (vorhanden) {
        _ergkopf kopf;
        std::memset(&kopf, 0, sizeof kopf);
        std::memcpy(&kopf, vorhanden->constData(), static_cast<std::size_t>(vorhanden->size()));
        if (ErgKennungBekannt(kopf))
            return {false, QStringLiteral("Achtung!\nDatei\n%1     \nbereits vorhanden!\n"
                                          "Geben Sie für die neue Ergebnisliste\n"
                                          "ein anderes Dateidatum an!")
                               .arg(pfad)};
    }
    // Any other file of that name may be a list whose header was damaged: it is
    // kept beside before the new list takes its name.
    markUnreadableIfPresent(pfad);

    leereKopf();
    platform::toFeld(ErgKopf.Kennung, ZintDat.ErgKennung0704);
    platform::toFeld(ErgKopf.ListenAnwender, ZintDat.AnwenderNameKopie);
    platform::toFeld(ErgKopf.Kopfzeile, titel);
    ErgKopf.Namensfolge = CnfDat.NamenReihenfolgeVorgabe;
    std::memcpy(ErgKopf.Scheiben, CnfDat.Scheiben, sizeof ErgKopf.Scheiben);

    ClearErgebnisListe();
    for (const _tln2& t : StammTln) {
        if (t.TlnNr <= 0)
            continue;
        _ergsatz satz;
        std::memset(&satz, 0, sizeof satz);
        satz.TlnNr = t.TlnNr;
        platform::bytesToFeld(satz.Name, QByteArray(t.Name, sizeof t.Name));
        satz.Geschlecht = t.Geschlecht;
        platform::bytesToFeld(satz.Geburtsdatum, QByteArray(t.Geburtsdatum, sizeof t.Geburtsdatum));
        platform::bytesToFeld(satz.Verein, QByteArray(t.Verein, sizeof t.Verein));
        satz.Klasse2 = t.Klasse2;
        satz.Klasse = t.Klasse;
        ErgebnisListe.Add(satz);
    }
    ErgKopf.SatzAnzahl = static_cast<uint32_t>(ErgebnisListe.Count());

    const bool ok = WriteErgebnisliste(pfad) == 1;
    leereKopf();
    if (!ok) {
        ClearErgebnisListe();
        return {false, QStringLiteral("Fehler beim Schreiben der Datei!")};
    }
    return {true, QString()};
}
