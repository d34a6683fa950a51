#pragma once
// The settings block `_cnfdat` (stored as a raw 7820-byte image in "Quenstd.kfg"),
// the target record `_scheibe` with its combination slots, the print profiles,
// the ranking selections, and the run-time block `_zintdat` (never stored).
#include <QSize>
#include <QString>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the data files are raw little-endian images");

struct _kombi {
    int8_t Scheibe; // index of the combined target; -1 = unused
    uint8_t Reserve1[3];
    int32_t Teilerfaktor; // hundredths, 100 = 1.00
};
static_assert(sizeof(_kombi) == 8);
static_assert(offsetof(_kombi, Teilerfaktor) == 4);

struct _scheibe {
    char Scheibenname[31];
    uint8_t Summierung;
    uint8_t Reserve32[15];
    uint8_t Zehntelwertung;
    int16_t Bezugsteiler;
    uint8_t Teilereingabe;
    uint8_t Scheibenspiegel;
    int32_t Teilergrenze;
    uint8_t Streifentyp;
    uint8_t SpiegelAnzeigen;
    uint8_t SchussProScheibe;
    uint8_t JwSerien;
    uint8_t Anwaehlbar;
    uint8_t Sortierung;
    uint8_t ImStamm;
    uint8_t Klassenauswahl[15];
    uint8_t Reserve78[2];
    _kombi Kombinationen[5];
};
static_assert(sizeof(_scheibe) == 120);
static_assert(offsetof(_scheibe, Summierung) == 31);
static_assert(offsetof(_scheibe, Zehntelwertung) == 47);
static_assert(offsetof(_scheibe, Bezugsteiler) == 48);
static_assert(offsetof(_scheibe, Teilereingabe) == 50);
static_assert(offsetof(_scheibe, Scheibenspiegel) == 51);
static_assert(offsetof(_scheibe, Teilergrenze) == 52);
static_assert(offsetof(_scheibe, Streifentyp) == 56);
static_assert(offsetof(_scheibe, SpiegelAnzeigen) == 57);
static_assert(offsetof(_scheibe, SchussProScheibe) == 58);
static_assert(offsetof(_scheibe, JwSerien) == 59);
static_assert(offsetof(_scheibe, Anwaehlbar) == 60);
static_assert(offsetof(_scheibe, Sortierung) == 61);
static_assert(offsetof(_scheibe, ImStamm) == 62);
static_assert(offsetof(_scheibe, Klassenauswahl) == 63);
static_assert(offsetof(_scheibe, Kombinationen) == 80);

// A choice of ring targets, Teiler targets and classes; a flag selects when > 0.
struct _wertungauswahl {
    uint8_t Ringscheiben[15];
    uint8_t Teilerscheiben[15];
    uint8_t Klassen[15];
};
static_assert(sizeof(_wertungauswahl) == 45);

struct _druckprofil {
    char Profilname[31];
    int8_t RingErgebnisse;
    int8_t RingErgebnisseAlle;
    int8_t RingTeilnehmer;
    int8_t RingTeilnehmerAlle;
    int8_t TeilerErgebnisse;
    int8_t TeilerErgebnisseAlle;
    int8_t TeilerTeilnehmer;
    int8_t TeilerTeilnehmerAlle;
    int8_t JwDrucken;
    int8_t VornameVorNachname;
    int8_t Fliesstext;
    uint8_t Klassen[15][15];
    int8_t Wertungsart;
    uint8_t ScheibenIndex;
    uint8_t Reserve269[44];
    _wertungauswahl AuswahlAltRinge;
    _wertungauswahl AuswahlAltTeiler;
    _wertungauswahl AuswahlPokal;
    int8_t KlassenGemeinsam[15];
    uint8_t Reserve463[85];
};
static_assert(sizeof(_druckprofil) == 548);
static_assert(offsetof(_druckprofil, RingErgebnisse) == 31);
static_assert(offsetof(_druckprofil, Fliesstext) == 41);
static_assert(offsetof(_druckprofil, Klassen) == 42);
static_assert(offsetof(_druckprofil, Wertungsart) == 267);
static_assert(offsetof(_druckprofil, ScheibenIndex) == 268);
static_assert(offsetof(_druckprofil, AuswahlAltRinge) == 313);
static_assert(offsetof(_druckprofil, AuswahlAltTeiler) == 358);
static_assert(offsetof(_druckprofil, AuswahlPokal) == 403);
static_assert(offsetof(_druckprofil, KlassenGemeinsam) == 448);

struct _cnfdat {
    char Kennung[25];
    uint8_t Reserve25[70];
    char AnwenderName[70];
    char VorgabeBezeichnung[103];
    uint8_t Reserve268[4];
    uint8_t Reserve272[70];
    uint8_t Reserve342[10];
    int8_t Maschinentyp;  // 0 RM II, 1 RM III/IV, 2 Rika SAG 1, 3 SAM 4000, 4 none
    int8_t Schnittstelle; // COM number - 1
    char Klassenbezeichnungen[15][30];
    char Klassenbezeichnungen2[15][30];
    uint8_t Reserve1254[86];
    uint8_t Klassensystem;
    uint8_t TlnNameAnzeigen;
    uint8_t TlnKlasseAnzeigen;
    uint8_t VereinsnameAnzeigen;
    uint8_t JwBerechnung;
    uint8_t JwSummierung;
    uint8_t Reserve1346[6];
    _scheibe Scheiben[15];
    char JwVonDatum[12];
    char JwBisDatum[12];
    uint8_t JwBeginnSportjahr;
    uint8_t JwBisSystemdatum;
    uint8_t Reserve3178; // zeroed by the defaults and by the period dialog
    uint8_t SportjahrBeginnMonat;
    uint8_t JwAusgabe;
    uint8_t Reserve3181[96];
    uint8_t FallweiseKombination;
    uint8_t Reserve3278;
    uint8_t NamenReihenfolgeVorgabe;
    uint8_t ZeigeNameFenster;
    uint8_t Reserve3281[131];
    int32_t SpiegelLeft;
    int32_t SpiegelTop;
    int32_t SpiegelGroesse;
    uint8_t Reserve3424[4];
    uint8_t TrainingStreifentyp;
    uint8_t TrainingSchussProScheibe;
    uint8_t TrainingScheibenaufdruck;
    char TrainingScheibentext[11];
    uint8_t TrainingScheibenspiegel;
    uint8_t Reserve3443;
    int32_t TrainingTeilergrenze;
    uint8_t TrainingZehntel;
    uint8_t Reserve3449[49]; // zeroed by the defaults
    uint8_t Reserve3498[2];
    uint8_t BeiTlnWechsel;
    uint8_t AnmeldelisteOrientierung;
    uint8_t AnmeldelisteSortierung;
    uint8_t Reserve3503[8]; // zeroed by the defaults
    _druckprofil Druckprofile[5];
    char DatenpfadAusgaben[500];
    char AktivesCssFile[500];
    uint8_t CssMitkopieren;
    char SoundPfad[500];
    uint8_t SoundAnzahl;
    uint8_t TonEinstellung;
    uint8_t Reserve7754[2];
    int32_t NameFensterPosition[4]; // Top, Left, Height, Width
    uint32_t SchussFarben[12];      // Windows colours 0x00BBGGRR
};
static_assert(sizeof(_cnfdat) == 7820);
static_assert(offsetof(_cnfdat, AnwenderName) == 95);
static_assert(offsetof(_cnfdat, VorgabeBezeichnung) == 165);
static_assert(offsetof(_cnfdat, Maschinentyp) == 352);
static_assert(offsetof(_cnfdat, Schnittstelle) == 353);
static_assert(offsetof(_cnfdat, Klassenbezeichnungen) == 354);
static_assert(offsetof(_cnfdat, Klassenbezeichnungen2) == 804);
static_assert(offsetof(_cnfdat, Klassensystem) == 1340);
static_assert(offsetof(_cnfdat, JwSummierung) == 1345);
static_assert(offsetof(_cnfdat, Scheiben) == 1352);
static_assert(offsetof(_cnfdat, JwVonDatum) == 3152);
static_assert(offsetof(_cnfdat, JwBisDatum) == 3164);
static_assert(offsetof(_cnfdat, JwBeginnSportjahr) == 3176);
static_assert(offsetof(_cnfdat, SportjahrBeginnMonat) == 3179);
static_assert(offsetof(_cnfdat, JwAusgabe) == 3180);
static_assert(offsetof(_cnfdat, FallweiseKombination) == 3277);
static_assert(offsetof(_cnfdat, NamenReihenfolgeVorgabe) == 3279);
static_assert(offsetof(_cnfdat, ZeigeNameFenster) == 3280);
static_assert(offsetof(_cnfdat, SpiegelLeft) == 3412);
static_assert(offsetof(_cnfdat, SpiegelGroesse) == 3420);
static_assert(offsetof(_cnfdat, TrainingStreifentyp) == 3428);
static_assert(offsetof(_cnfdat, TrainingScheibentext) == 3431);
static_assert(offsetof(_cnfdat, TrainingScheibenspiegel) == 3442);
static_assert(offsetof(_cnfdat, TrainingTeilergrenze) == 3444);
static_assert(offsetof(_cnfdat, TrainingZehntel) == 3448);
static_assert(offsetof(_cnfdat, BeiTlnWechsel) == 3500);
static_assert(offsetof(_cnfdat, AnmeldelisteSortierung) == 3502);
static_assert(offsetof(_cnfdat, Druckprofile) == 3511);
static_assert(offsetof(_cnfdat, DatenpfadAusgaben) == 6251);
static_assert(offsetof(_cnfdat, AktivesCssFile) == 6751);
static_assert(offsetof(_cnfdat, CssMitkopieren) == 7251);
static_assert(offsetof(_cnfdat, SoundPfad) == 7252);
static_assert(offsetof(_cnfdat, SoundAnzahl) == 7752);
static_assert(offsetof(_cnfdat, TonEinstellung) == 7753);
static_assert(offsetof(_cnfdat, NameFensterPosition) == 7756);
static_assert(offsetof(_cnfdat, SchussFarben) == 7772);

// The run-time block: filled at every start, never stored, so plain C++.
struct _zintdat {
    QString Datenverzeichnis;
    QString CnfDateiPfad;
    QString KfgDateiPfad;
    QString CnfKennung;
    QString ErgDateiPfad;
    QString ErgKennung0704;
    QString ErgKennung0601;
    QString StammDatPfad;
    QString StammDbfPfad;
    QString StammDatKennung;
    int AnzahlScheiben = 0;
    int AnzahlSerien = 0;
    QString AnwenderNameKopie;
    QString DatumHeute;
    QString DatumHeuteKurz;
    uint8_t LetzteKlasse = 0;
    std::array<QString, 10> ScheibenspiegelNamen;
    int32_t StandardTeilergrenze = 0;
    std::array<QString, 10> StreifentypNamen;
    int AktuelleScheibe = 0;
    int EingabeScheibe = 0;
    std::array<QString, 10> MaschinenNamen;
    int32_t TlnAuswahlIndex = 0;
    uint8_t Wertungsart = 0;
    uint8_t AktuellesDruckprofil = 0;
    uint8_t JwKlassenAuswahl[15] = {};
    _wertungauswahl WertungAuswahlAltRinge = {};
    _wertungauswahl WertungAuswahlAltTeiler = {};
    _wertungauswahl WertungAuswahlPokal = {};
    int32_t JwAnzahlBeste = 0;
    uint8_t JwSortiert = 0;
    int32_t JwZeile = 0;
    int32_t JwNachtragSpalte = 0;
    double JwNachtragWert = 0.0;
    uint8_t JwWenigerErgebnisse = 0;
    int32_t JwMindestanzahl = 0;
    int32_t JwTlnAnzahl = 0;
    int32_t NachtragTlnNr = 0;
    uint8_t AnmeldelisteQuelle = 0;
    uint8_t NamenReihenfolge = 0;
    QString AktuellerTlnName;
    int32_t AnzeigeScheibe = 0;
};

extern _cnfdat CnfDat;
extern _zintdat ZintDat;

// Zeroes the settings block and resets the run-time block (tests call it between cases).
void ResetEinstellungen();

// The screen size the defaults place the target mirror on when the caller has
// no screen (the program passes the primary screen's size).
inline constexpr QSize kOhneBildschirm{1024, 768};

// Writes the defaults into CnfDat; fields it does not name keep their content.
// `bildschirm` is the size of the screen the program runs on.
void SetStandardEinstellungen(QSize bildschirm = kOhneBildschirm);
// Fills ZintDat from the current directory and today's date.
void InitLaufzeitDaten();
// Reads a settings file into CnfDat: 1 on success, 0 (block unchanged) otherwise.
int ReadEinstellungen(const QString& path);
// Writes the 7820 bytes of CnfDat atomically: 1 on success, 0 (old file whole) otherwise.
int WriteEinstellungen(const QString& path);

// The start-up order: the defaults, over them "Quenstd.kfg", else defaults and
// "Quenstd.cnf", else defaults. InitLaufzeitDaten must have run. Returns 1 when a
// file was read. `bildschirm` goes to the defaults (SetStandardEinstellungen).
int LadeEinstellungen(QSize bildschirm);
// Gives the shot colours their graded defaults when entry 10 is unset.
void RepariereSchussFarben();

// Number of classes in use: 1 + the index of the last non-empty name of
// Klassenbezeichnungen, 0 when all are empty.
int KlassenAnzahl();
// The same for either class name table (`Klassenbezeichnungen2` while the class
// system is off).
int KlassenAnzahl(const char (&namen)[15][30]);
// A class index from a file or an import, clamped to the classes in use
// (0..KlassenAnzahl()-1; 0 when no class is named).
uint8_t KlasseBegrenzt(int klasse);
// The same for the second class byte `Klasse2`, clamped to the classes named in
// `Klassenbezeichnungen2`, the table it indexes.
uint8_t Klasse2Begrenzt(int klasse);

// The period start "dd.mm.yy" as the number yymmdd; a text that is no number gives 1.
int DatumAlsZahl(const char* datum, std::size_t width);

// Bounded look-ups of the name tables: an index from a file that is out of range gives "".
QString ScheibenspiegelName(int index);
QString StreifentypName(int index);
QString MaschinenName(int index);
// A class name of Klassenbezeichnungen or Klassenbezeichnungen2 by the class byte
// of a record; a byte outside the 15 classes gives "".
QString Klassenname(const char (&namen)[15][30], int index);
