#pragma once
// The form variables: one pointer per window of the program, created once at
// start-up in the fixed order of ErzeugeFormulare() (src/app/QuenForms.h) and
// valid until exit. A window that does not exist (yet) stays nullptr; whoever
// opens it checks that. This library lies below every window folder, so a
// window reaches another through its form variable or the registry without
// depending on the program that creates them.

#include <functional>
#include <vector>

class TQuenForm1;
class TFormErgebnisListen;
class TQuenErgListNameDlg;
class TQuenErgListDlg;
class TQuenInfoDlg;
class TStammTlnDlg;
class TQuenLKlassenlDlg;
class TQuenTrainingDlg;
class TQuenVgErgListDlg;
class TQuenEinstAnzgDlg;
class TQuenVgScheibenDlg;
class TQuenEinstAWMDlg;
class TQuenErgListXKopfzlDlg;
class TQuenVgSchbKbnDlg;
class TQuenErgListXTlnDlg;
class TQuenErgListXErgebniseingabeDlg;
class TQuenErgListXDruckAllDlg;
class TQuenErgListXSortAusgbDlg;
class TQuenJahreswertungDlg;
class TQuenErgListXScheibenDlg;
class TQuenEinstVrNameDlg;
class TQuenErgListXTlnZeigenDlg;
class TQuenErgListXSchbKbnDlg;
class TQuenJwBereichDlg;
class TQuenJwSortWahlDlg;
class TJwFsAnzeigeDlg;
class TQuenRzSchussSchbDlg;
class TQuenEinstAnmldListeDlg;
class TQuenRzSchussEditDlg;
class TQuenScheibeDlg;
class TQuenListXEinstProfilNamenDlg;
class TQuenJwNachtragDlg;
class TQuenErgListXJwNachtragDlg;
class TQuenVgAusgabenDlg;
class TQuenEinstHtmlDlg;
class TQuenEinstSoundPfadDlg;
class TQuenRingzl_TlDlg;
class TQuenRzNameGrossDlg;
class TQuenEinstColSSpiegelDlg;

extern TQuenForm1* QuenForm1;                         //  1 main window
extern TFormErgebnisListen* FormErgebnisListen;       //  2 result-list overview
extern TQuenErgListNameDlg* QuenErgListNameDlg;       //  3 new result list
extern TQuenErgListDlg* QuenErgListDlg;               //  4 window of the open result list
extern TQuenInfoDlg* QuenInfoDlg;                     //  5 info window
extern TStammTlnDlg* StammTlnDlg;                     //  6 participants master
extern TQuenLKlassenlDlg* QuenLKlassenlDlg;           //  7 class names
extern TQuenTrainingDlg* QuenTrainingDlg;             //  8 training
extern TQuenVgErgListDlg* QuenVgErgListDlg;           //  9 default heading
extern TQuenEinstAnzgDlg* QuenEinstAnzgDlg;           // 10 result entry settings
extern TQuenVgScheibenDlg* QuenVgScheibenDlg;         // 11 default targets
extern TQuenEinstAWMDlg* QuenEinstAWMDlg;             // 12 machine settings
extern TQuenErgListXKopfzlDlg* QuenErgListXKopfzlDlg; // 13 heading of the open list
extern TQuenVgSchbKbnDlg* QuenVgSchbKbnDlg;           // 14 default combinations
extern TQuenErgListXTlnDlg* QuenErgListXTlnDlg;       // 15 participants of the open list
extern TQuenErgListXErgebniseingabeDlg* QuenErgListXErgebniseingabeDlg; // 16 result entry
extern TQuenErgListXDruckAllDlg* QuenErgListXDruckAllDlg;               // 17 complete output
extern TQuenErgListXSortAusgbDlg* QuenErgListXSortAusgbDlg;             // 18 sorted output
extern TQuenJahreswertungDlg* QuenJahreswertungDlg;                     // 19 annual ranking
extern TQuenErgListXScheibenDlg* QuenErgListXScheibenDlg;   // 20 targets of the open list
extern TQuenEinstVrNameDlg* QuenEinstVrNameDlg;             // 21 club-name display
extern TQuenErgListXTlnZeigenDlg* QuenErgListXTlnZeigenDlg; // 22 participant chooser
extern TQuenErgListXSchbKbnDlg* QuenErgListXSchbKbnDlg;     // 23 combinations of the open list
extern TQuenJwBereichDlg* QuenJwBereichDlg;                 // 24 period of the annual ranking
extern TQuenJwSortWahlDlg* QuenJwSortWahlDlg;               // 25 sort options of the annual ranking
extern TJwFsAnzeigeDlg* JwFsAnzeigeDlg;                 // 26 progress window of the annual ranking
extern TQuenRzSchussSchbDlg* QuenRzSchussSchbDlg;       // 27 shots-per-target prompt
extern TQuenEinstAnmldListeDlg* QuenEinstAnmldListeDlg; // 28 registration list print
extern TQuenRzSchussEditDlg* QuenRzSchussEditDlg;       // 29 scoring-problem prompt
extern TQuenScheibeDlg* QuenScheibeDlg;                 // 30 target display (modeless)
extern TQuenListXEinstProfilNamenDlg*
    QuenListXEinstProfilNamenDlg;             // 31 names of the print profiles
extern TQuenJwNachtragDlg* QuenJwNachtragDlg; // 32 annual value edit
extern TQuenErgListXJwNachtragDlg*
    QuenErgListXJwNachtragDlg;                            // 33 annual supplement from result entry
extern TQuenVgAusgabenDlg* QuenVgAusgabenDlg;             // 34 output defaults
extern TQuenEinstHtmlDlg* QuenEinstHtmlDlg;               // 35 HTML settings
extern TQuenEinstSoundPfadDlg* QuenEinstSoundPfadDlg;     // 36 sound settings
extern TQuenRingzl_TlDlg* QuenRingzl_TlDlg;               // 37 ring counter (modeless)
extern TQuenRzNameGrossDlg* QuenRzNameGrossDlg;           // 38 large name window (modeless)
extern TQuenEinstColSSpiegelDlg* QuenEinstColSSpiegelDlg; // 39 shot colours

// Destroys every window registered with an owner's deleter, in reverse order of
// registration, and resets its form variable; then the registry is empty
// (entries without a deleter, such as stand-ins of tests, are only removed).
void ZerstoereFormulare();

class QWidget;

// The window behind a form variable, reachable without that window's header:
// Formular(StammTlnDlg) is the master window, or nullptr while it does not
// exist. Menus use it to open a window and to disable the items whose window is
// not part of the program yet.
QWidget* FormularZuVariable(const void* formVariable);
template <class T> QWidget* Formular(T* const& formVariable) {
    return FormularZuVariable(&formVariable);
}

// Opens the window of a form variable modally; its result is not used. Does
// nothing when the window does not exist.
void ZeigeModalZuVariable(const void* formVariable);
template <class T> void ZeigeModal(T* const& formVariable) {
    ZeigeModalZuVariable(&formVariable);
}

// Records the window of a form variable. ErzeugeFormulare does this for every
// window it creates; tests use it to stand in a window that is not linked.
// nullptr removes the entry. `loeschen`, when given, makes the registry own the
// window: ZerstoereFormulare() calls it (it deletes the window and resets the
// form variable).
void RegistriereFormular(const void* formVariable, QWidget* fenster,
                         std::function<void()> loeschen = {});

// Every registered window, in the order of registration (the program's creation
// order), for checks that go over all windows.
std::vector<QWidget*> registeredForms();
