#include "app/QuenForms.h"

// Window headers, in creation order.
#include "admin/QuenEinstAnmldListe.h"
#include "admin/QuenEinstAnzg.h"
#include "admin/QuenEinstHtml.h"
#include "admin/QuenEinstLKlassen.h"
#include "admin/QuenEinstSoundPfad.h"
#include "admin/QuenEinstVrName.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListName.h"
#include "admin/QuenErgListX.h"
#include "admin/QuenErgListXKopfzl.h"
#include "admin/QuenErgListXSchbKbn.h"
#include "admin/QuenErgListXScheiben.h"
#include "admin/QuenErgListXTln.h"
#include "admin/QuenErgListXTlnZeigen.h"
#include "admin/QuenInfo.h"
#include "admin/QuenStammTln.h"
#include "admin/QuenVgAusgaben.h"
#include "admin/QuenVgErgList.h"
#include "admin/QuenVgSchbKbn.h"
#include "admin/QuenVgScheiben.h"
#include "app/QuenAMain.h"
#include "scoring/QuenErgListXErgebniseingabe.h"

#include <QDialog>
#include <functional>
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
struct Eintrag {
    const void* variable;
    QWidget* fenster;
    std::function<void()> loeschen; // empty for windows the registry does not own
};
std::vector<Eintrag> gFormulare; // in creation order

template <class T> void erzeuge(T*& variable) {
    variable = new T();
    RegistriereFormular(&variable, variable);
    gFormulare.back().loeschen = [&variable] {
        delete variable;
        variable = nullptr;
    };
}
} // namespace

void ErzeugeFormulare() {
    // The order matters: windows read the settings and the master in their
    // constructors, and result entry (16) exists before the ring counter (37).
    // Each window adds its line here at its place when it is written.
    erzeuge(QuenForm1);
    erzeuge(FormErgebnisListen);
    erzeuge(QuenErgListNameDlg);
    erzeuge(QuenErgListDlg);
    erzeuge(QuenInfoDlg);
    erzeuge(StammTlnDlg);
    erzeuge(QuenLKlassenlDlg);
    erzeuge(QuenVgErgListDlg);
    erzeuge(QuenEinstAnzgDlg);
    erzeuge(QuenVgScheibenDlg);
    erzeuge(QuenErgListXKopfzlDlg);
    erzeuge(QuenVgSchbKbnDlg);
    erzeuge(QuenErgListXTlnDlg);
    erzeuge(QuenErgListXErgebniseingabeDlg);
    erzeuge(QuenErgListXScheibenDlg);
    erzeuge(QuenEinstVrNameDlg);
    erzeuge(QuenErgListXTlnZeigenDlg);
    erzeuge(QuenErgListXSchbKbnDlg);
    erzeuge(QuenEinstAnmldListeDlg);
    erzeuge(QuenVgAusgabenDlg);
    erzeuge(QuenEinstHtmlDlg);
    erzeuge(QuenEinstSoundPfadDlg);
}

void ZerstoereFormulare() {
    while (!gFormulare.empty()) {
        Eintrag e = std::move(gFormulare.back());
        gFormulare.pop_back();
        if (e.loeschen)
            e.loeschen();
    }
}

void RegistriereFormular(const void* formVariable, QWidget* fenster) {
    std::erase_if(gFormulare, [&](const Eintrag& e) { return e.variable == formVariable; });
    if (fenster)
        gFormulare.push_back({formVariable, fenster, {}});
}

QWidget* FormularZuVariable(const void* formVariable) {
    for (const Eintrag& e : gFormulare)
        if (e.variable == formVariable)
            return e.fenster;
    return nullptr;
}

void ZeigeModalZuVariable(const void* formVariable) {
    if (auto* dialog = qobject_cast<QDialog*>(FormularZuVariable(formVariable)))
        dialog->exec();
}
