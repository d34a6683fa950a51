/*
 * Holds the settings block CnfDat and the run-time block ZintDat, and fills them.
 * InitLaufzeitDaten has to run first: it sets the paths, version texts, target count and name
 * tables that SetStandardEinstellungen and ReadEinstellungen read. LadeEinstellungen lays down the
 * defaults and then overlays the first readable settings file byte for byte; WriteEinstellungen
 * writes the whole block back. The remaining functions are lookups: class counts and clamping,
 * date fields as numbers, and the name tables.
 */
#include "data/QuenEinstellungen.h"

#include "data/UnreadableFiles.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <QByteArray>
#include <QDir>
#include <cstring>

// Zero-initialized, so every field is 0 until defaults or a file are laid over it.
_cnfdat CnfDat{};
_zintdat ZintDat;

namespace {

// The defaults write this text into the block's Kennung, and InitLaufzeitDaten copies it to
// ZintDat.CnfKennung, which every read must match.
const char* const kCnfKennung = "Quendo_cnfdat_V06.01";

void setzeText(char* field, std::size_t width, const QString& text) {
    platform::toFeld(field, width, text);
}
template <std::size_t N> void setzeText(char (&field)[N], const QString& text) {
    setzeText(field, N, text);
}

void setzeProfilWerte(_druckprofil& p, const char* name, std::initializer_list<int8_t> werte) {
    setzeText(p.Profilname, QString::fromLatin1(name));
    // The values go into consecutive int8_t members starting at RingErgebnisse. The defaults pass
    // nine and the repair in ReadEinstellungen passes eleven, so those members must stay adjacent
    // and in this order.
    int8_t* ziel = &p.RingErgebnisse; // offsets 31.. in order
    for (int8_t w : werte)
        *ziel++ = w;
}

void setzeAuswahlStart(_wertungauswahl& w) {
    // Zeroed first; then target 0 of both kinds is selected and every class is switched on.
    std::memset(&w, 0, sizeof w);
    w.Ringscheiben[0] = 1;
    w.Teilerscheiben[0] = 1;
    std::memset(w.Klassen, 1, sizeof w.Klassen);
}

QString tabellenEintrag(const std::array<QString, 10>& tabelle, int index) {
    // An index outside 0..9 gives an empty string instead of reading past the table.
    return index >= 0 && index < static_cast<int>(tabelle.size()) ? tabelle[index] : QString();
}

} // namespace

void ResetEinstellungen() {
    // ZintDat holds QStrings, so it is reset by assignment rather than memset.
    std::memset(&CnfDat, 0, sizeof CnfDat);
    ZintDat = _zintdat{};
}

// Only the fields named here are set; every other part of CnfDat keeps what it held.
void SetStandardEinstellungen(QSize bildschirm) {
    _cnfdat& c = CnfDat;
    setzeText(c.Kennung, QString::fromLatin1(kCnfKennung));
    setzeText(c.AnwenderName, QStringLiteral("Testanwender"));
    setzeText(c.VorgabeBezeichnung, QStringLiteral("X. Übungsschiessen"));
    c.Maschinentyp = 1;
    c.Schnittstelle = 0;
    const char* klassen[5] = {"Leistungsklasse I", "Leistungsklasse II", "Leistungsklasse III",
                              "Leistungsklasse IV", "Leistungsklasse V"};
    for (int k = 0; k < 5; ++k)
        setzeText(c.Klassenbezeichnungen[k], QString::fromLatin1(klassen[k]));
    c.Klassensystem = 1;
    c.TlnNameAnzeigen = 1;
    c.TlnKlasseAnzeigen = 1;
    c.VereinsnameAnzeigen = 0;
    c.JwBerechnung = 1;
    c.JwSummierung = 0;

    // The loop is bounded by ZintDat.AnzahlScheiben (at most 15) and copies
    // ZintDat.StandardTeilergrenze, so InitLaufzeitDaten must have run. Every combination slot
    // starts empty (-1) with factor 100.
    for (int s = 0; s < ZintDat.AnzahlScheiben && s < 15; ++s) {
        _scheibe& sc = c.Scheiben[s];
        sc.Teilereingabe = 0;
        sc.Scheibenspiegel = 0;
        sc.Teilergrenze = ZintDat.StandardTeilergrenze;
        sc.Streifentyp = 0;
        sc.SpiegelAnzeigen = 1;
        sc.SchussProScheibe = 1;
        sc.JwSerien = 4;
        sc.Anwaehlbar = 1;
        sc.Sortierung = 0;
        sc.ImStamm = 0;
        for (_kombi& k : sc.Kombinationen) {
            k.Scheibe = -1;
            k.Teilerfaktor = 100;
        }
    }
    // Kombinationen[0].Scheibe gets the index of the Teiler target that follows: 1 for target 0
    // and 3 for target 2.
    auto meister = [&](int s, const char* name, int teiler) {
        _scheibe& sc = c.Scheiben[s];
        setzeText(sc.Scheibenname, QString::fromLatin1(name));
        sc.ImStamm = 1;
        std::memset(sc.Klassenauswahl, 0, sizeof sc.Klassenauswahl);
        sc.Klassenauswahl[0] = 1;
        sc.Kombinationen[0].Scheibe = static_cast<int8_t>(teiler);
    };
    // Sets Teilereingabe, clears Anwaehlbar and switches on every class.
    auto teiler = [&](int s, const char* name) {
        _scheibe& sc = c.Scheiben[s];
        setzeText(sc.Scheibenname, QString::fromLatin1(name));
        sc.Teilereingabe = 1;
        sc.Anwaehlbar = 0;
        sc.ImStamm = 1;
        std::memset(sc.Klassenauswahl, 1, sizeof sc.Klassenauswahl);
    };
    meister(0, "Luftgewehr Meister", 1);
    teiler(1, "Luftgewehr Teiler");
    meister(2, "Luftpistole Meister", 3);
    teiler(3, "Luftpistole Teiler");
    // Both pistol targets get index 1 of the target-image names, index 3 of the strip types and
    // five shots per target.
    for (int s : {2, 3}) {
        c.Scheiben[s].Scheibenspiegel = 1;
        c.Scheiben[s].Streifentyp = 3;
        c.Scheiben[s].SchussProScheibe = 5;
    }

    setzeText(c.JwVonDatum, QStringLiteral("01.01.01"));
    setzeText(c.JwBisDatum, QStringLiteral("31.12.01"));
    c.JwBisSystemdatum = 1;
    c.Reserve3178 = 0;
    c.FallweiseKombination = 1;
    c.NamenReihenfolgeVorgabe = 0;

    // The mirror position follows the screen: 1920 x 1080 gives left 960 and top 270.
    c.SpiegelLeft = bildschirm.width() / 2;
    c.SpiegelTop = bildschirm.height() / 4;
    c.SpiegelGroesse = 100;

    c.TrainingStreifentyp = 0;
    c.TrainingSchussProScheibe = 1;
    c.TrainingScheibenaufdruck = 1;
    setzeText(c.TrainingScheibentext, QStringLiteral("Text"));
    c.TrainingScheibenspiegel = 0;
    c.TrainingTeilergrenze = 500;
    std::memset(c.Reserve3449, 0, sizeof c.Reserve3449);
    c.BeiTlnWechsel = 0;
    c.AnmeldelisteOrientierung = 0;
    c.AnmeldelisteSortierung = 0;
    std::memset(c.Reserve3503, 0, sizeof c.Reserve3503);

    std::memset(c.Druckprofile, 0, sizeof c.Druckprofile);
    setzeProfilWerte(c.Druckprofile[0], "Standarddruck", {12, 1, 10, 1, 1, 1, 10, 1, 1});
    setzeProfilWerte(c.Druckprofile[1], "Kurzausdruck", {2, 0, 5, 0, 1, 0, 5, 0, 0});
    setzeProfilWerte(c.Druckprofile[2], "Profil 3", {2, 0, 5, 0, 1, 0, 5, 0, 0});
    setzeProfilWerte(c.Druckprofile[3], "Profil 4", {2, 0, 5, 0, 1, 0, 5, 0, 0});
    setzeProfilWerte(c.Druckprofile[4], "Profil 5", {2, 0, 5, 0, 1, 0, 5, 0, 0});

    // The output and sound folders default to the current directory as it is at this call.
    const QString cwd = QDir::currentPath();
    setzeText(c.DatenpfadAusgaben, cwd);
    std::memset(c.AktivesCssFile, 0, sizeof c.AktivesCssFile);
    c.CssMitkopieren = 1;
    setzeText(c.SoundPfad, cwd);
    c.SoundAnzahl = 0;

    // Only entries 8 to 11 are set here; entries 0 to 7 keep what the block held.
    c.SchussFarben[8] = 0xFE18;
    c.SchussFarben[9] = 0x80FF;
    c.SchussFarben[10] = 0xF4;
    c.SchussFarben[11] = 0x80FFFF;
}

void InitLaufzeitDaten() {
    _zintdat& z = ZintDat;
    z.Datenverzeichnis = QDir::currentPath();
    z.CnfDateiPfad = platform::joinPath(z.Datenverzeichnis, QStringLiteral("Quenstd.cnf"));
    z.KfgDateiPfad = platform::joinPath(z.Datenverzeichnis, QStringLiteral("Quenstd.kfg"));
    z.CnfKennung = QString::fromLatin1(kCnfKennung);
    z.ErgKennung0704 = QStringLiteral("Ergebnisdatei für Quendo.exe, V0704");
    z.ErgKennung0601 = QStringLiteral("Ergebnisdatei für Quendo.exe, V0601");
    z.StammDatPfad = platform::joinPath(z.Datenverzeichnis, QStringLiteral("QuenStammTln.dat"));
    z.StammDbfPfad = platform::joinPath(z.Datenverzeichnis, QStringLiteral("QuenStammTln.dbf"));
    z.StammDatKennung = QStringLiteral(
        "QuendoStammTlnDatei fuer Quendo.exe V0601, einer Software von Toelmanreiter");
    z.AnzahlScheiben = 15;
    z.AnzahlSerien = 12;
    z.AnwenderNameKopie = QStringLiteral("Testanwender");
    const QDate d = platform::heute();
    // 7 March 2016 gives "07.03.2016" and "07.03.16".
    z.DatumHeute = QString::asprintf("%02d.%02d.%04d", d.day(), d.month(), d.year());
    z.DatumHeuteKurz = QString::asprintf("%02d.%02d.%02d", d.day(), d.month(), d.year() % 100);
    z.LetzteKlasse = 0;
    z.ScheibenspiegelNamen = {QStringLiteral("Luftgewehr"), QStringLiteral("Luftpistole"),
                              QStringLiteral("Zimmerstutzen"), QStringLiteral("KK Gewehr 50 m"),
                              QStringLiteral("KK Gewehr 100 m")};
    z.StandardTeilergrenze = 500;
    z.StreifentypNamen = {
        QStringLiteral("Luftgewehr 10er Band"),         QStringLiteral("Luftgewehr 5er Band"),
        QStringLiteral("Luftgewehr Einzelscheibe"),     QStringLiteral("Luftpistole"),
        QStringLiteral("Zimmerstutzen 15 m"),           QStringLiteral("KK Gewehr 50 m-Scheibe"),
        QStringLiteral("KK 100m Gewehr / 25 m Pistole")};
    z.MaschinenNamen = {QStringLiteral("Disag RM II mit Win-Startdiskette"),
                        QStringLiteral("Disag RM III/IV (RM III mit Win-Startdiskette)"),
                        QStringLiteral("Rika SAG 1"), QStringLiteral("SAM 4000"),
                        QStringLiteral("Betrieb ohne Ringlesemaschine")};
    z.AktuelleScheibe = 0;
    z.EingabeScheibe = 0;
    z.Wertungsart = 0;
    z.AktuellesDruckprofil = 0;
    std::memset(z.JwKlassenAuswahl, 1, sizeof z.JwKlassenAuswahl);
    setzeAuswahlStart(z.WertungAuswahlAltRinge);
    setzeAuswahlStart(z.WertungAuswahlAltTeiler);
    setzeAuswahlStart(z.WertungAuswahlPokal);
}

// The count is one past the last named class, so gaps count: names in slots 0, 1 and 4 give 5, and
// all empty gives 0.
int KlassenAnzahl(const char (&namen)[15][30]) {
    for (int k = 15; k > 0; --k)
        if (namen[k - 1][0] != '\0')
            return k;
    return 0;
}

int KlassenAnzahl() {
    return KlassenAnzahl(CnfDat.Klassenbezeichnungen);
}

namespace {
// Clamps to the classes in use: with 3 classes, 7 becomes 2 and -2 becomes 0; with none in use,
// every value becomes 0.
uint8_t begrenzt(int klasse, int inGebrauch) {
    if (klasse >= inGebrauch)
        klasse = inGebrauch - 1;
    return static_cast<uint8_t>(klasse < 0 ? 0 : klasse);
}
} // namespace

uint8_t KlasseBegrenzt(int klasse) {
    return begrenzt(klasse, KlassenAnzahl());
}

uint8_t Klasse2Begrenzt(int klasse) {
    return begrenzt(klasse, KlassenAnzahl(CnfDat.Klassenbezeichnungen2));
}

// Reads a "dd.mm.yy" field as the number yymmdd: "24.12.15" gives 151224, and text that does not
// parse gives 1.
int DatumAlsZahl(const char* datum, std::size_t width) {
    const QString t = platform::fromFeld(datum, width);
    const QString zahl = t.mid(6, 2) + t.mid(3, 2) + t.mid(0, 2);
    const auto v = platform::parseInt(zahl);
    return v ? static_cast<int>(*v) : 1;
}

int ReadEinstellungen(const QString& path) {
    // The file's read-only state is cleared first, even when the read then fails.
    platform::clearReadOnly(path);
    const auto bytes = platform::readWholeFile(path, sizeof(_cnfdat));
    if (!bytes)
        return 0;
    // The file's first bytes, up to the Kennung width or less for a shorter file, are compared
    // with the run-time version text. On a mismatch CnfDat is left untouched.
    if (platform::fromFeld(bytes->constData(),
                           std::min<std::size_t>(sizeof CnfDat.Kennung, bytes->size())) !=
        ZintDat.CnfKennung)
        return 0;
    // A shorter file fills only its length; the rest of the block keeps its content.
    std::memcpy(&CnfDat, bytes->constData(), static_cast<std::size_t>(bytes->size()));

    const int von = DatumAlsZahl(CnfDat.JwVonDatum, sizeof CnfDat.JwVonDatum);
    // "01.01.01" gives 10101. A from-date outside 10101 to 500000, such as an unparsable one
    // giving 1, is set back to "01.01.01" and JwBisSystemdatum is switched on.
    if (von < 10101 || von > 500000) {
        setzeText(CnfDat.JwVonDatum, QStringLiteral("01.01.01"));
        CnfDat.JwBisSystemdatum = 1;
    }
    ZintDat.AnwenderNameKopie = platform::fromFeld(CnfDat.AnwenderName);

    // A file without a first profile name gets three profiles with eleven values each, every class
    // on and no common classes; profiles 4 and 5 keep what the file held.
    if (CnfDat.Druckprofile[0].Profilname[0] == '\0') {
        struct Neu {
            const char* name;
            std::initializer_list<int8_t> werte;
        };
        const Neu neu[3] = {{"Standarddruck", {12, 1, 10, 1, 1, 1, 10, 1, 1, 0, 0}},
                            {"Kurzausdruck", {2, 0, 5, 0, 1, 0, 5, 0, 0, 1, 0}},
                            {"Profil 3", {2, 0, 5, 0, 1, 0, 5, 0, 0, 1, 1}}};
        for (int p = 0; p < 3; ++p) {
            _druckprofil& dp = CnfDat.Druckprofile[p];
            setzeProfilWerte(dp, neu[p].name, neu[p].werte);
            std::memset(dp.Klassen, 1, sizeof dp.Klassen);
            std::memset(dp.KlassenGemeinsam, 0, sizeof dp.KlassenGemeinsam);
        }
    }
    return 1;
}

int WriteEinstellungen(const QString& path) {
    // The file is the block's raw bytes, exactly sizeof CnfDat: the same image ReadEinstellungen
    // copies back.
    const QByteArray image(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
    return writeWholeKeepingUnreadable(path, image) ? 1 : 0;
}

int LadeEinstellungen(QSize bildschirm) {
    // The defaults lie under what is read, so a file shorter than the block fills
    // only its length and the rest is the defaults, never a zeroed block.
    SetStandardEinstellungen(bildschirm);
    // The kfg file is tried first. Only when it fails is its path handed to the unreadable-file
    // bookkeeping and the cnf file tried, each read over fresh defaults.
    if (ReadEinstellungen(ZintDat.KfgDateiPfad))
        return 1;
    markUnreadableIfPresent(ZintDat.KfgDateiPfad);
    markMissingBesideKeptCopy(ZintDat.KfgDateiPfad);
    SetStandardEinstellungen(bildschirm);
    if (ReadEinstellungen(ZintDat.CnfDateiPfad))
        return 1;
    // Neither file was read, so the program runs on the defaults and 0 is returned.
    SetStandardEinstellungen(bildschirm);
    return 0;
}

void RepariereSchussFarben() {
    uint32_t* f = CnfDat.SchussFarben;
    // A nonzero entry 10 leaves every entry unchanged. The defaults set it to 0xF4, so a defaulted
    // block is never changed here.
    if (f[10] != 0)
        return;
    // Entries 0 to 8 rise by 11000 each, starting from 0x401C70; entries 9 to 11 get fixed values.
    for (uint32_t k = 0; k < 9; ++k)
        f[k] = 0x401C70 + 11000 * k;
    f[9] = 0x80FF;
    f[10] = 0x8080;
    f[11] = 0x80FFFF;
}

QString ScheibenspiegelName(int index) {
    return tabellenEintrag(ZintDat.ScheibenspiegelNamen, index);
}
QString StreifentypName(int index) {
    return tabellenEintrag(ZintDat.StreifentypNamen, index);
}
QString MaschinenName(int index) {
    return tabellenEintrag(ZintDat.MaschinenNamen, index);
}
QString Klassenname(const char (&namen)[15][30], int index) {
    return index >= 0 && index < 15 ? platform::fromFeld(namen[index]) : QString();
}
