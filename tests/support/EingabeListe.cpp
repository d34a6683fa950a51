/*
 * Builds the result list file that the entry tests type into, and reads or patches single int
 * fields of its records in place. baueListe sets up a header with four targets through scheibe,
 * then adds either `anzahl` numbered records with empty results or four fixed records, and writes
 * them out with fixture::ergListe. wertImSatz and setzeImSatz both go through feldOffset, so they
 * address the same field of the same record layout.
 */
#include "EingabeListe.h"

#include "ListenBuilder.h"
#include "platform/TextCodec.h"

#include <cstring>
#include <vector>

namespace eingabeliste {

namespace {
// A selectable target with one shot per target, four annual series and a Teiler limit of 500;
// every combination slot starts unused (Scheibe -1, factor 100), so only the slots set afterwards
// combine.
_scheibe scheibe(const char* name, bool teiler, bool zehntel) {
    _scheibe s{};
    platform::toFeld(s.Scheibenname, QString::fromLatin1(name));
    s.Anwaehlbar = 1;
    s.Teilereingabe = teiler;
    s.Zehntelwertung = zehntel;
    s.SchussProScheibe = 1;
    s.JwSerien = 4;
    s.Teilergrenze = 500;
    for (_kombi& k : s.Kombinationen) {
        k.Scheibe = -1;
        k.Teilerfaktor = 100;
    }
    return s;
}

} // namespace

QByteArray baueListe(int anzahl) {
    _ergkopf k = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    k.Scheiben[Ringe] = scheibe("Luftgewehr", false, false);
    // Slot 0 combines whole rings with the tenths target; slot 2 combines them with the Teiler
    // target at factor 200 instead of the default 100.
    k.Scheiben[Ringe].Kombinationen[0].Scheibe = Zehntel;
    k.Scheiben[Ringe].Kombinationen[2].Scheibe = Teiler;
    k.Scheiben[Ringe].Kombinationen[2].Teilerfaktor = 200;
    k.Scheiben[Zehntel] = scheibe("LG Zehntel", false, true);
    k.Scheiben[Zehntel].ImStamm = 1;
    k.Scheiben[Teiler] = scheibe("Teiler", true, false);
    k.Scheiben[Bezug] = scheibe("Bezugsteiler", true, false);
    k.Scheiben[Bezug].Bezugsteiler = 10;
    std::vector<_ergsatz> saetze;
    // A positive `anzahl` gives records numbered 1..anzahl; zero or a negative value gives the
    // four fixed records.
    if (anzahl > 0) {
        for (int n = 1; n <= anzahl; ++n)
            saetze.push_back(
                fixture::ergSatz(fixture::Tln(n, QStringLiteral("Schütze %1").arg(n))));
    } else {
        _ergsatz a = fixture::ergSatz(
            fixture::Tln(1, QStringLiteral("Huber, Anna")).mitVerein(QStringLiteral("SG Tell")));
        // The series 91, 92, 93 and 94 add up to 370, the annual result set next.
        for (int i = 0; i < 4; ++i)
            a.Bloecke[Ringe].Serien[i] = 91 + i;
        a.Bloecke[Ringe].JwErgebnis = 370;
        a.Bloecke[Zehntel].Serien[0] = 954;
        a.Bloecke[Zehntel].JwErgebnis = 954;
        a.Bloecke[Teiler].Teiler[0] = 810;
        a.Bloecke[Teiler].Teiler[1] = 1520;
        a.Bloecke[Bezug].Teiler[0] = 1000;
        a.Bloecke[Bezug].Teiler[1] = 1230;
        _ergsatz b = fixture::ergSatz(fixture::Tln(2, QStringLiteral("Maier, Josef")).mitKlasse(1));
        b.Bloecke[Ringe].Serien[0] = 100;
        _ergsatz c = fixture::ergSatz(fixture::Tln(5, QStringLiteral("Schmid, Karl")));
        // The record with number 0 and no name sits in slot 1, between Huber and Maier.
        saetze = {a, fixture::ergSatz(fixture::Tln(0, QString())), b, c};
    }
    return fixture::ergListe(k, saetze);
}

namespace {
// The start of record slot `slot`, plus the offset of Bloecke, plus whole blocks, plus 4 bytes per
// field: block 2, field 3 lies 2*sizeof(_ergblock)+12 bytes into Bloecke. The cast makes the block
// product qint64 rather than int.
qint64 feldOffset(int slot, int scheibe, int feld) {
    return ErgSatzOffset(slot) + offsetof(_ergsatz, Bloecke) +
           scheibe * static_cast<qint64>(sizeof(_ergblock)) + feld * 4;
}
} // namespace

int32_t wertImSatz(const QByteArray& datei, int slot, int scheibe, int feld) {
    int32_t v = 0;
    // Going through memcpy reads the 4 bytes at any alignment; the file must reach past the field,
    // because its size is not checked.
    std::memcpy(&v, datei.constData() + feldOffset(slot, scheibe, feld), 4);
    return v;
}

void setzeImSatz(QByteArray& datei, int slot, int scheibe, int feld, int32_t wert) {
    // data() detaches a shared QByteArray, so only the caller's copy changes.
    std::memcpy(datei.data() + feldOffset(slot, scheibe, feld), &wert, 4);
}

} // namespace eingabeliste
