#include "data/QuenStammDaten.h"

#include "data/QuenEinstellungen.h"
#include "data/UnreadableFiles.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

TStammTabelle StammTln;

namespace {

// The dBASE table: nine blank-padded fields in a 149-byte record, the records
// directly after the two bytes that end the header (no deletion byte).
constexpr int kDbfKopfLaenge = 321;
constexpr int kDbfDatenStart = 322;
constexpr int kDbfSatzLaenge = 149;

struct DbfFeld {
    const char* name;
    char typ;
    int laenge;
    int position;
};
constexpr DbfFeld kSNR{"SNR", 'N', 3, 0};
constexpr DbfFeld kANRD{"ANRD", 'C', 4, 3};
constexpr DbfFeld kNAME{"NAME", 'C', 30, 7};
constexpr DbfFeld kSTRASSE{"STRASSE", 'C', 30, 37};
constexpr DbfFeld kPLZ{"PLZ", 'C', 10, 67};
constexpr DbfFeld kORT{"ORT", 'C', 30, 77};
constexpr DbfFeld kVEREIN{"VEREIN", 'C', 30, 107};
constexpr DbfFeld kGEBTG{"GEBTG", 'C', 10, 137};
constexpr DbfFeld kKLNR{"KLNR", 'N', 2, 147};
constexpr DbfFeld kDbfFelder[9] = {kSNR, kANRD,   kNAME,  kSTRASSE, kPLZ,
                                   kORT, kVEREIN, kGEBTG, kKLNR};

constexpr qsizetype kCsvZeileMax = 300;

constexpr int kDatKopf = 80;
constexpr int kDatSatz = 84;

constexpr int kDosKopf = 144;
constexpr int kDosSatz = 148;

// "%3d", "%2d" or "%d" of a number, as the files write it whatever the locale.
QByteArray zahlText(const char* format, int zahl) {
    char puffer[16];
    const int n = std::snprintf(puffer, sizeof puffer, format, zahl);
    return QByteArray(puffer, std::clamp(n, 0, static_cast<int>(sizeof puffer) - 1));
}

bool nummerGueltig(int nr) {
    return nr >= 1 && nr < kStammSlots;
}

void leereSlots(TStammTabelle& tabelle) {
    for (int n = 1; n < kStammSlots; ++n)
        TlnSlotLeeren(tabelle[static_cast<std::size_t>(n)]);
}

template <std::size_t N> QByteArray feldBytes(const char (&feld)[N]) {
    return QByteArray(feld, static_cast<qsizetype>(platform::feldLaenge(feld)));
}

QByteArray ohneEndblanks(const char* text, qsizetype laenge) {
    while (laenge > 0 && text[laenge - 1] == ' ')
        --laenge;
    return QByteArray(text, laenge);
}

// The class that a file's class field means for the current class system.
void setzeKlasse(_tln2& tln, int klasse) {
    if (CnfDat.Klassensystem >= 1)
        tln.Klasse = KlasseBegrenzt(klasse);
    else
        tln.Klasse2 = Klasse2Begrenzt(klasse);
}

// The class text of the exports: with Klassensystem 1 or more the class of
// Klassenbezeichnungen, else that of Klassenbezeichnungen2.
int exportKlasse(const _tln2& tln) {
    return CnfDat.Klassensystem >= 1 ? tln.Klasse : tln.Klasse2;
}

const char* anrede(const _tln2& tln) {
    return tln.Geschlecht == 0 ? "Herr" : "Frau";
}

// ---- dBASE ----------------------------------------------------------------

void putLE16(char* p, uint16_t v) {
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

void putLE32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t getLE(const char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

void setzeDbfFeld(char* satz, const DbfFeld& feld, const QByteArray& text) {
    std::memcpy(satz + feld.position, text.constData(),
                static_cast<std::size_t>(std::min<qsizetype>(text.size(), feld.laenge)));
}

QByteArray dbfFeldText(const char* satz, const DbfFeld& feld) {
    return ohneEndblanks(satz + feld.position, feld.laenge);
}

QByteArray dbfBytes() {
    int anzahl = 0;
    for (const _tln2& t : StammTln)
        if (t.TlnNr > 0)
            ++anzahl;

    QByteArray d(kDbfDatenStart + kDbfSatzLaenge * anzahl, '\0');
    char* p = d.data();
    const QDate heute = platform::heute();
    p[0] = 3;
    p[1] = static_cast<char>(heute.year() % 100);
    p[2] = static_cast<char>(heute.month());
    p[3] = static_cast<char>(heute.day());
    putLE32(p + 4, static_cast<uint32_t>(anzahl));
    putLE16(p + 8, kDbfKopfLaenge);
    putLE16(p + 10, kDbfSatzLaenge);
    for (int f = 0; f < 9; ++f) {
        char* deskriptor = p + 32 + 32 * f;
        std::memcpy(deskriptor, kDbfFelder[f].name, std::strlen(kDbfFelder[f].name));
        deskriptor[11] = kDbfFelder[f].typ;
        deskriptor[16] = static_cast<char>(kDbfFelder[f].laenge);
    }
    p[320] = 0x0D;
    p[321] = 0x00;

    char* satz = p + kDbfDatenStart;
    for (const _tln2& t : StammTln) {
        if (t.TlnNr <= 0)
            continue;
        std::memset(satz, ' ', kDbfSatzLaenge);
        setzeDbfFeld(satz, kSNR, zahlText("%3d", static_cast<int>(t.TlnNr)));
        setzeDbfFeld(satz, kANRD, anrede(t));
        setzeDbfFeld(satz, kNAME, feldBytes(t.Name));
        setzeDbfFeld(satz, kSTRASSE, feldBytes(t.Strasse));
        setzeDbfFeld(satz, kPLZ, feldBytes(t.Plz));
        setzeDbfFeld(satz, kORT, feldBytes(t.Ort));
        setzeDbfFeld(satz, kVEREIN, feldBytes(t.Verein));
        setzeDbfFeld(satz, kGEBTG, feldBytes(t.Geburtsdatum));
        // Left-aligned "5 " under the class system, right-aligned " 5" without it.
        setzeDbfFeld(satz, kKLNR,
                     zahlText(CnfDat.Klassensystem >= 1 ? "%d" : "%2d", exportKlasse(t)));
        satz += kDbfSatzLaenge;
    }
    return d;
}

// ---- CSV ------------------------------------------------------------------

// A text as one CSV column: a ";" would split it and a line end would end the
// participant's line, so they become "," and a blank.
QByteArray csvSpalte(QByteArray text) {
    text.replace(';', ',');
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

QByteArray csvBytes() {
    QByteArray d;
    d.reserve(160 * 1000);
    for (const _tln2& t : StammTln) {
        if (t.TlnNr <= 0)
            continue;
        d += zahlText("%3d;", static_cast<int>(t.TlnNr));
        d += anrede(t);
        d += ';';
        for (const QByteArray& text :
             {feldBytes(t.Name), feldBytes(t.Strasse), feldBytes(t.Plz), feldBytes(t.Ort),
              feldBytes(t.Verein), feldBytes(t.Geburtsdatum)}) {
            d += csvSpalte(text);
            d += ';';
        }
        d += zahlText("%2d;", exportKlasse(t));
        d += '\r';
    }
    return d;
}

// One line of a CSV import into `tln`; false when it names no valid participant.
bool leseCsvZeile(const char* zeile, qsizetype laenge, _tln2& tln) {
    // A field counts only when a ";" follows it.
    QByteArray felder[9];
    int anzahl = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < laenge && anzahl < 9; ++i) {
        if (zeile[i] != ';')
            continue;
        felder[anzahl++] = QByteArray(zeile + start, i - start);
        start = i + 1;
    }
    if (anzahl == 0)
        return false;
    const int nr = platform::leadingInt(felder[0].constData(), felder[0].size());
    if (!nummerGueltig(nr))
        return false;
    TlnSlotLeeren(tln);
    tln.TlnNr = nr;
    if (anzahl > 1)
        tln.Geschlecht = felder[1] == "Herr" ? 0 : 1;
    char* texte[6] = {tln.Name, tln.Strasse, tln.Plz, tln.Ort, tln.Verein, tln.Geburtsdatum};
    const std::size_t breiten[6] = {sizeof tln.Name, sizeof tln.Strasse, sizeof tln.Plz,
                                    sizeof tln.Ort,  sizeof tln.Verein,  sizeof tln.Geburtsdatum};
    for (int f = 2; f < 8 && f < anzahl; ++f)
        platform::bytesToFeld(texte[f - 2], breiten[f - 2], felder[f]);
    if (anzahl > 8) {
        const int klasse = platform::leadingInt(felder[8].constData(), felder[8].size());
        tln.Klasse = KlasseBegrenzt(klasse);
        tln.Klasse2 = Klasse2Begrenzt(klasse);
    }
    return true;
}

// A record of the DOS file holds text in its text fields (name, street, postcode,
// town, salutation, birth date): blank-padded code page 437, perhaps NUL-ended,
// never another control byte. A file whose records break this is no participants
// file (a program, a picture) and is not imported.
bool dosSatzIstText(const char* satz) {
    constexpr struct {
        int von;
        int laenge;
    } kTextfelder[] = {{20, 25}, {70, 25}, {95, 7}, {102, 25}, {127, 4}, {137, 10}};
    for (const auto& feld : kTextfelder)
        for (int i = feld.von; i < feld.von + feld.laenge; ++i) {
            const auto c = static_cast<unsigned char>(satz[i]);
            if (c < 0x20 && c != 0)
                return false;
        }
    return true;
}

qsizetype zeilenEnde(const QByteArray& d, qsizetype von) {
    for (qsizetype i = von; i < d.size(); ++i)
        if (d[i] == '\r' || d[i] == '\n')
            return i;
    return d.size();
}

} // namespace

void TlnSlotLeeren(_tln2& tln) {
    std::memset(&tln, 0, sizeof tln);
    tln.TlnNr = -1;
}

void ResetStammTln() {
    for (_tln2& t : StammTln)
        TlnSlotLeeren(t);
}

int LoadStammTln() {
    ResetStammTln();
    // The program's own master is written again after every change; a file that
    // is only imported keeps its attribute.
    platform::clearReadOnly(ZintDat.StammDbfPfad);
    TStammUmfang umfang;
    if (ReadStammTlnDbf(ZintDat.StammDbfPfad, &umfang) == 0) {
        markUnreadableIfPresent(ZintDat.StammDbfPfad);
        // An older master read in place of a missing one is told where its kept
        // copy lies, so it is not taken for the master of late.
        markMissingBesideKeptCopy(ZintDat.StammDbfPfad);
        ReadStammTlnDat();
    } else if (umfang.abgeschnitten()) {
        // The participants that are there are taken; the file as it is is kept
        // beside before the first save writes only them.
        markUnreadableIfPresent(ZintDat.StammDbfPfad);
    }
    return 1;
}

int ReadStammTlnDbf(const QString& path, TStammUmfang* umfang) {
    if (umfang)
        *umfang = TStammUmfang();
    const auto datei = platform::readWholeFile(path);
    if (!datei || datei->size() < kDbfDatenStart)
        return 0;
    const char* d = datei->constData();
    const uint32_t anzahl = getLE(d + 4, 4);
    const int kopfLaenge = static_cast<int>(getLE(d + 8, 2));
    const int satzLaenge = static_cast<int>(getLE(d + 10, 2));
    if (((kopfLaenge - 33) >> 5) != 9 || satzLaenge != kDbfSatzLaenge)
        return 0;

    leereSlots(StammTln);
    // The records the header counts, as far as the file holds them whole.
    const qint64 ganze =
        std::min<qint64>(anzahl, (datei->size() - kDbfDatenStart) / kDbfSatzLaenge);
    if (umfang)
        *umfang = {ganze, anzahl};
    for (qint64 i = 0; i < ganze; ++i) {
        const qsizetype pos = kDbfDatenStart + static_cast<qsizetype>(i) * kDbfSatzLaenge;
        const char* satz = d + pos;
        const int nr = platform::leadingInt(satz + kSNR.position, kSNR.laenge);
        if (!nummerGueltig(nr))
            continue;
        _tln2& t = StammTln[static_cast<std::size_t>(nr)];
        TlnSlotLeeren(t);
        t.TlnNr = nr;
        t.Geschlecht = satz[kANRD.position] == 'H' ? 0 : 1;
        platform::bytesToFeld(t.Name, dbfFeldText(satz, kNAME));
        platform::bytesToFeld(t.Strasse, dbfFeldText(satz, kSTRASSE));
        platform::bytesToFeld(t.Plz, dbfFeldText(satz, kPLZ));
        platform::bytesToFeld(t.Ort, dbfFeldText(satz, kORT));
        platform::bytesToFeld(t.Verein, dbfFeldText(satz, kVEREIN));
        platform::bytesToFeld(t.Geburtsdatum, dbfFeldText(satz, kGEBTG));
        setzeKlasse(t, platform::leadingInt(satz + kKLNR.position, kKLNR.laenge));
    }
    return 1;
}

int WriteStammTln(int mode, const QString& path) {
    // The CSV export leaves a read-only target as the user set it.
    if (mode == 1)
        return platform::writeWholeFile(path, csvBytes(), platform::ReadOnlyFile::Keep) ? 1 : 0;
    if (mode == 2)
        return writeWholeKeepingUnreadable(path, dbfBytes()) ? 1 : 0;
    return 0;
}

int ReadStammTlnDat() {
    const QString& path = ZintDat.StammDatPfad;
    platform::clearReadOnly(path);
    const auto datei = platform::readWholeFile(path);
    if (!datei)
        return -1;
    const qsizetype kopf = std::min<qsizetype>(kDatKopf, datei->size());
    if (platform::fromFeld(datei->constData(), static_cast<std::size_t>(kopf)) !=
        ZintDat.StammDatKennung)
        return -1;
    for (qsizetype pos = kDatKopf; pos + kDatSatz <= datei->size(); pos += kDatSatz) {
        // The first 84 bytes of a result record: number, name, sex, birth date, club, classes.
        const char* satz = datei->constData() + pos;
        const int nr = static_cast<int32_t>(getLE(satz, 4));
        if (!nummerGueltig(nr))
            continue;
        _tln2& t = StammTln[static_cast<std::size_t>(nr)];
        TlnSlotLeeren(t);
        t.TlnNr = nr;
        platform::bytesToFeld(t.Name, QByteArray(satz + 4, 31));
        t.Geschlecht = static_cast<uint8_t>(satz[35]);
        platform::bytesToFeld(t.Geburtsdatum, QByteArray(satz + 36, 12));
        platform::bytesToFeld(t.Verein, QByteArray(satz + 48, 31));
        t.Klasse2 = Klasse2Begrenzt(static_cast<uint8_t>(satz[79]));
        t.Klasse = KlasseBegrenzt(static_cast<uint8_t>(satz[80]));
    }
    return 0;
}

int ImportStammTlnCsv(const QString& path) {
    const auto datei = platform::readWholeFile(path);
    if (!datei)
        return 0;
    const QByteArray& d = *datei;

    const qsizetype ersteZeile = std::min(zeilenEnde(d, 0), kCsvZeileMax);
    if (QByteArrayView(d.constData(), ersteZeile).count(';') != 9)
        return 1;

    // Read into a copy: the master changes only when the whole file was read.
    TStammTabelle neu = StammTln;
    leereSlots(neu);
    for (qsizetype pos = 0; pos < d.size();) {
        const qsizetype ende = zeilenEnde(d, pos);
        if (ende - pos > kCsvZeileMax)
            return 0;
        _tln2 tln;
        if (ende > pos && leseCsvZeile(d.constData() + pos, ende - pos, tln))
            neu[static_cast<std::size_t>(tln.TlnNr)] = tln;
        pos = ende + 1;
    }
    StammTln = neu;
    return 1;
}

QString DosToAnsi(const char* text, std::size_t width) {
    const std::size_t n = platform::feldLaenge(text, width);
    qsizetype laenge = static_cast<qsizetype>(n);
    while (laenge > 1 && text[laenge - 1] == ' ')
        --laenge;
    return platform::fromWin1252(platform::cp437UmlautsToWin1252(QByteArray(text, laenge)));
}

int ImportStammTlnAltDat(const QString& path, TStammUmfang* umfang) {
    if (umfang)
        *umfang = TStammUmfang();
    const auto datei = platform::readWholeFile(path);
    if (!datei)
        return -1;
    const QByteArray verein = feldBytes(CnfDat.AnwenderName).left(25);
    // Read into a copy: the master changes only when every record was a participant.
    TStammTabelle neu = StammTln;
    // Every record after the first follows one separator byte.
    qsizetype pos = kDosKopf;
    qint64 ganze = 0;
    for (; pos + kDosSatz <= datei->size(); pos += kDosSatz + 1, ++ganze) {
        const char* satz = datei->constData() + pos;
        if (!dosSatzIstText(satz))
            return -1;
        const int nr = static_cast<int16_t>(getLE(satz, 2));
        if (!nummerGueltig(nr))
            continue;
        _tln2& t = neu[static_cast<std::size_t>(nr)];
        TlnSlotLeeren(t);
        t.TlnNr = nr;
        platform::toFeld(t.Name, DosToAnsi(satz + 20, 25));
        platform::toFeld(t.Strasse, DosToAnsi(satz + 70, 25));
        platform::toFeld(t.Plz, DosToAnsi(satz + 95, 7));
        platform::toFeld(t.Ort, DosToAnsi(satz + 102, 25));
        platform::toFeld(t.Geburtsdatum, DosToAnsi(satz + 137, 10));
        t.Klasse = KlasseBegrenzt(static_cast<uint8_t>(satz[147]));
        t.Klasse2 = Klasse2Begrenzt(static_cast<uint8_t>(satz[147]));
        t.Geschlecht = std::memcmp(satz + 127, "Herr", 4) == 0 ? 0 : 1;
        platform::bytesToFeld(t.Verein, verein);
    }
    StammTln = neu;
    // Bytes after the last whole record beyond its separator are a record cut
    // short; a separator, DOS end-of-file marks (0x1A) or zero bytes alone at the
    // end are no record.
    bool rest = false;
    for (qsizetype i = pos; i < datei->size(); ++i)
        rest = rest || (datei->at(i) != '\x1A' && datei->at(i) != '\0');
    if (umfang)
        *umfang = {ganze, ganze + (rest ? 1 : 0)};
    return 1;
}
