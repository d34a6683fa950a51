/*
 * Enters a late result into a result list file by overwriting one 32-bit value in place.
 * JwNachtragZielAusGlobalen fixes the participant and the target. JwNachtragStelle then reads a
 * list and finds the participant's record, the byte offset of its annual value or first Teiler,
 * and the value stored there. JwFreierPlatz searches a period's lists oldest first for a V0704
 * list whose value is still below 1. SpeichereNachtrag writes there through WriteJwNachtrag, which
 * also updates the list open in memory.
 */
#include "annual/JwNachtrag.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/FileIO.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstddef>

namespace {

// The offset counts from the start of the file. V0601 lists are laid out as the header followed by
// fixed-size _ergsatz0601 records with _ergblock0601 blocks; other versions use ErgSatzOffset and
// _ergblock. Teiler targets address the first Teiler entry, others JwErgebnis.
qint64 wertOffset(ErgVersion version, int satz, int scheibe, bool teiler) {
    if (version == ErgVersion::V0601)
        return static_cast<qint64>(sizeof(_ergkopf)) +
               static_cast<qint64>(sizeof(_ergsatz0601)) * satz +
               static_cast<qint64>(offsetof(_ergsatz0601, Bloecke)) +
               static_cast<qint64>(sizeof(_ergblock0601)) * scheibe +
               static_cast<qint64>(teiler ? offsetof(_ergblock0601, Teiler)
                                          : offsetof(_ergblock0601, JwErgebnis));
    return ErgSatzOffset(satz) + static_cast<qint64>(offsetof(_ergsatz, Bloecke)) +
           static_cast<qint64>(sizeof(_ergblock)) * scheibe +
           static_cast<qint64>(teiler ? offsetof(_ergblock, Teiler)
                                      : offsetof(_ergblock, JwErgebnis));
}

// This is the same field that wertOffset addresses, in a record held in memory.
int32_t& wertIn(_ergsatz& satz, const TJwNachtragZiel& ziel) {
    _ergblock& b = satz.Bloecke[ziel.scheibe];
    return ziel.teiler ? b.Teiler[0] : b.JwErgebnis;
}

bool isOpenList(const QString& path) {
    if (ZintDat.ErgDateiPfad.isEmpty())
        return false;
    const QFileInfo a(path), b(ZintDat.ErgDateiPfad);
    const QString ka = a.canonicalFilePath(), kb = b.canonicalFilePath();
    // Canonical paths resolve links and relative parts but are empty for a path that does not
    // exist. In that case the absolute paths are compared instead.
    return !ka.isEmpty() ? ka == kb : a.absoluteFilePath() == b.absoluteFilePath();
}

// The open list keeps what was written into its file: its next store writes the
// whole record from memory.
void updateOpenList(const QString& path, const TJwNachtragZiel& ziel, int satz, int32_t wert) {
    if (!isOpenList(path))
        return;
    // Records are matched by both file slot and participant number, so only the record patched on
    // disk changes.
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        if (ErgebnisListe.DateiSlot(i) == satz && ErgebnisListe[i].TlnNr == ziel.tlnNr)
            wertIn(ErgebnisListe[i], ziel) = wert;
}

} // namespace

TJwNachtragZiel JwNachtragZielAusGlobalen(int scheibe) {
    TJwNachtragZiel z;
    z.verzeichnis = ZintDat.Datenverzeichnis;
    z.tlnNr = ZintDat.NachtragTlnNr;
    // The index is clamped, so a target outside 0..14 becomes target 0 or 14.
    z.scheibe = std::clamp(scheibe, 0, 14);
    z.teiler = CnfDat.Scheiben[z.scheibe].Teilereingabe != 0;
    z.kennungen = ErgKennungenAktuell();
    return z;
}

std::optional<QString> JwNachtragTlnText(int nr) {
    if (nr < 1)
        return std::nullopt;
    // The first participant with that number in the master list wins. A number below 1 or one not
    // found gives none.
    for (const _tln2& t : StammTln)
        if (t.TlnNr == nr)
            return QStringLiteral("Nr. %1  %2").arg(nr).arg(platform::fromFeld(t.Name));
    return std::nullopt;
}

std::optional<TJwNachtragStelle> JwNachtragStelle(const QString& path,
                                                  const TJwNachtragZiel& ziel) {
    // A participant number below 1 or a target outside 0..14 is rejected before the file is read.
    if (ziel.tlnNr < 1 || ziel.scheibe < 0 || ziel.scheibe > 14)
        return std::nullopt;
    const TErgebnislisteDatei datei =
        LeseErgebnislisteDatei(path, ErgLesen::MitSaetzen, ziel.kennungen);
    if (!datei.geoeffnet || datei.version == ErgVersion::Unbekannt)
        return std::nullopt;
    // The record index i is the position in the file, which is what wertOffset needs. The first
    // record with the participant's number wins.
    for (std::size_t i = 0; i < datei.saetze.size(); ++i) {
        _ergsatz satz = datei.saetze[i];
        if (satz.TlnNr <= 0 || satz.TlnNr != ziel.tlnNr)
            continue;
        TJwNachtragStelle s;
        s.version = datei.version;
        s.satz = static_cast<int>(i);
        s.offset = wertOffset(datei.version, s.satz, ziel.scheibe, ziel.teiler);
        s.wert = wertIn(satz, ziel);
        return s;
    }
    return std::nullopt;
}

std::vector<_jergfilelist> JwNachtragListen(const std::vector<_jergfilelist>& dateien,
                                            JwNachtragFilter filter, const TJwNachtragZiel& ziel) {
    std::vector<_jergfilelist> listen;
    // The file list is walked backwards, as in JwFreierPlatz, so the result runs oldest first.
    for (auto it = dateien.rbegin(); it != dateien.rend(); ++it) {
        // Alle keeps every list without reading it. The other filters read each list and drop
        // those with no record for the participant. OhneErgebnis keeps values of 0 or below, the
        // other filter values of 1 or more.
        if (filter != JwNachtragFilter::Alle) {
            const auto stelle =
                JwNachtragStelle(platform::joinPath(ziel.verzeichnis, it->Dateiname), ziel);
            if (!stelle)
                continue;
            if (filter == JwNachtragFilter::OhneErgebnis ? stelle->wert >= 1 : stelle->wert <= 0)
                continue;
        }
        listen.push_back(*it);
    }
    return listen;
}

QString JwNachtragWertText(int32_t wert, bool teiler) {
    // A Teiler is stored in hundredths and shown with both decimals: with one, OK
    // on the shown text would round the stored value (123.45 became 123.50).
    return teiler ? QString::asprintf("%6.2f", wert * 0.01) : QString::number(wert);
}

std::optional<int32_t> JwNachtragWertAusText(const QString& text, bool teiler) {
    // Teiler text is read with two decimals, ring text with none. Unreadable text or a value
    // outside the 32-bit range gives none.
    const auto wert = platform::parseScaled(text, teiler ? 2 : 0);
    if (!wert || *wert < INT32_MIN || *wert > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(*wert);
}

// Empty text is allowed. Otherwise the text may have at most two digits after the point, and its
// value, read with two decimals, must lie from 0 to 999999. Example: "12.345" fails on the digits
// and "-1" on the range.
bool JwNachtragTextAllowed(const QString& text) {
    if (text.isEmpty())
        return true;
    const qsizetype punkt = text.indexOf(u'.');
    if (punkt >= 0 && text.size() - punkt - 1 > 2)
        return false;
    const auto hundertstel = platform::parseScaled(text, 2);
    return hundertstel && *hundertstel >= 0 && *hundertstel <= 999999;
}

bool WriteJwNachtrag(const QString& path, const TJwNachtragZiel& ziel, int32_t wert) {
    const auto stelle = JwNachtragStelle(path, ziel);
    if (!stelle)
        return false;
    // The 4 bytes are stored little-endian at the offset found by reading the file again just
    // before.
    const int32_t bytes = qToLittleEndian(wert);
    // A list the user made read-only stays as it is.
    if (!platform::writeAt(path, stelle->offset, &bytes, sizeof bytes,
                           platform::ReadOnlyFile::Keep))
        return false;
    // Memory is updated only after the file write succeeded.
    updateOpenList(path, ziel, stelle->satz, wert);
    return true;
}

QString JwFreierPlatz(int von, int bis, const TJwNachtragZiel& ziel) {
    std::vector<_jergfilelist> dateien = FindJwFiles(ziel.verzeichnis, von, bis, ziel.kennungen);
    // Oldest first: the gaps of the year are filled from its start.
    for (auto it = dateien.rbegin(); it != dateien.rend(); ++it) {
        const QString path = platform::joinPath(ziel.verzeichnis, it->Dateiname);
        const auto stelle = JwNachtragStelle(path, ziel);
        // Only V0704 lists are filled. A V0601 list, a list without the participant's record, or
        // one whose value is already 1 or more is passed over.
        if (stelle && stelle->version == ErgVersion::V0704 && stelle->wert < 1)
            return path;
    }
    return {};
}

JwNachtragErgebnis SpeichereNachtrag(int von, int bis, const TJwNachtragZiel& ziel, int32_t wert) {
    // The result is KeinPlatz when no list of the period has a free place. It is Schreibfehler
    // when that place cannot be found again or the write fails.
    const QString path = JwFreierPlatz(von, bis, ziel);
    if (path.isEmpty())
        return JwNachtragErgebnis::KeinPlatz;
    return WriteJwNachtrag(path, ziel, wert) ? JwNachtragErgebnis::Gespeichert
                                             : JwNachtragErgebnis::Schreibfehler;
}
