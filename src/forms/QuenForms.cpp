/*
 * Defines the form variables, all null until set, and a registry that links the address of each
 * form variable to its window in registration order, with an optional deleter that makes the
 * registry own that window. RegistriereFormular replaces any earlier entry for the same variable.
 * FormularZuVariable and ZeigeModalZuVariable look a window up by that address, and
 * registeredForms copies the windows out. ZerstoereFormulare empties the registry from the back,
 * calling each deleter it finds.
 */
#include "forms/QuenForms.h"

#include <QDialog>
#include <vector>

TQuenForm1* QuenForm1 = nullptr;
TFormErgebnisListen* FormErgebnisListen = nullptr;
TQuenErgListNameDlg* QuenErgListNameDlg = nullptr;
TQuenErgListDlg* QuenErgListDlg = nullptr;
TQuenInfoDlg* QuenInfoDlg = nullptr;
TStammTlnDlg* StammTlnDlg = nullptr;
TQuenLKlassenlDlg* QuenLKlassenlDlg = nullptr;
TQuenTrainingDlg* QuenTrainingDlg = nullptr;
TQuenVgErgListDlg* QuenVgErgListDlg = nullptr;
TQuenEinstAnzgDlg* QuenEinstAnzgDlg = nullptr;
TQuenVgScheibenDlg* QuenVgScheibenDlg = nullptr;
TQuenEinstAWMDlg* QuenEinstAWMDlg = nullptr;
TQuenErgListXKopfzlDlg* QuenErgListXKopfzlDlg = nullptr;
TQuenVgSchbKbnDlg* QuenVgSchbKbnDlg = nullptr;
TQuenErgListXTlnDlg* QuenErgListXTlnDlg = nullptr;
TQuenErgListXErgebniseingabeDlg* QuenErgListXErgebniseingabeDlg = nullptr;
TQuenErgListXDruckAllDlg* QuenErgListXDruckAllDlg = nullptr;
TQuenErgListXSortAusgbDlg* QuenErgListXSortAusgbDlg = nullptr;
TQuenJahreswertungDlg* QuenJahreswertungDlg = nullptr;
TQuenErgListXScheibenDlg* QuenErgListXScheibenDlg = nullptr;
TQuenEinstVrNameDlg* QuenEinstVrNameDlg = nullptr;
TQuenErgListXTlnZeigenDlg* QuenErgListXTlnZeigenDlg = nullptr;
TQuenErgListXSchbKbnDlg* QuenErgListXSchbKbnDlg = nullptr;
TQuenJwBereichDlg* QuenJwBereichDlg = nullptr;
TQuenJwSortWahlDlg* QuenJwSortWahlDlg = nullptr;
TJwFsAnzeigeDlg* JwFsAnzeigeDlg = nullptr;
TQuenRzSchussSchbDlg* QuenRzSchussSchbDlg = nullptr;
TQuenEinstAnmldListeDlg* QuenEinstAnmldListeDlg = nullptr;
TQuenRzSchussEditDlg* QuenRzSchussEditDlg = nullptr;
TQuenScheibeDlg* QuenScheibeDlg = nullptr;
TQuenListXEinstProfilNamenDlg* QuenListXEinstProfilNamenDlg = nullptr;
TQuenJwNachtragDlg* QuenJwNachtragDlg = nullptr;
TQuenErgListXJwNachtragDlg* QuenErgListXJwNachtragDlg = nullptr;
TQuenVgAusgabenDlg* QuenVgAusgabenDlg = nullptr;
TQuenEinstHtmlDlg* QuenEinstHtmlDlg = nullptr;
TQuenEinstSoundPfadDlg* QuenEinstSoundPfadDlg = nullptr;
TQuenRingzl_TlDlg* QuenRingzl_TlDlg = nullptr;
TQuenRzNameGrossDlg* QuenRzNameGrossDlg = nullptr;
TQuenEinstColSSpiegelDlg* QuenEinstColSSpiegelDlg = nullptr;

namespace {
// The key is the address of the form variable, not the pointer it holds, so a caller can ask for a
// window through the variable alone.
struct Eintrag {
    const void* variable;
    QWidget* fenster;
    std::function<void()> loeschen; // empty for windows the registry does not own
};
// Lookups scan this vector linearly.
std::vector<Eintrag> gFormulare; // in creation order
} // namespace

// Each entry is moved out and popped before its deleter runs, so windows go in reverse of
// registration and the deleter works on a local copy; it may itself change gFormulare, because the
// loop rechecks emptiness on every turn.
void ZerstoereFormulare() {
    while (!gFormulare.empty()) {
        Eintrag e = std::move(gFormulare.back());
        gFormulare.pop_back();
        if (e.loeschen)
            e.loeschen();
    }
}

void RegistriereFormular(const void* formVariable, QWidget* fenster,
                         std::function<void()> loeschen) {
    // Erasing first keeps at most one entry per variable: registering again moves the entry to the
    // end with the new window and deleter, and the old deleter is dropped without being called;
    // nullptr only removes.
    std::erase_if(gFormulare, [&](const Eintrag& e) { return e.variable == formVariable; });
    if (fenster)
        gFormulare.push_back({formVariable, fenster, std::move(loeschen)});
}

// Since each variable has at most one entry, the first match is the only one; nullptr when the
// variable was never registered or was removed.
QWidget* FormularZuVariable(const void* formVariable) {
    for (const Eintrag& e : gFormulare)
        if (e.variable == formVariable)
            return e.fenster;
    return nullptr;
}

std::vector<QWidget*> registeredForms() {
    std::vector<QWidget*> fenster;
    fenster.reserve(gFormulare.size());
    for (const Eintrag& e : gFormulare)
        fenster.push_back(e.fenster);
    return fenster;
}

void ZeigeModalZuVariable(const void* formVariable) {
    // qobject_cast gives nullptr both for an unregistered variable and for a registered widget
    // that is not a QDialog, so both do nothing.
    if (auto* dialog = qobject_cast<QDialog*>(FormularZuVariable(formVariable)))
        dialog->exec();
}
