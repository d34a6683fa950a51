#include "app/QuenForms.h"

// Window headers.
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
#include "scoring/QuenEinstColSSpiegel.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRzNameGross.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenRzSchussSchb.h"
#include "scoring/QuenScheibe.h"

#include <QDialog>
#include <QPointer>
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
    // A modeless window may have become a window of another one (to stay usable
    // above a modal window) and then goes with it; it is not deleted twice.
    gFormulare.back().loeschen = [&variable, fenster = QPointer<QWidget>(variable)] {
        delete fenster.data();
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
    erzeuge(QuenRzSchussSchbDlg);
    erzeuge(QuenEinstAnmldListeDlg);
    erzeuge(QuenRzSchussEditDlg);
    erzeuge(QuenScheibeDlg);
    erzeuge(QuenVgAusgabenDlg);
    erzeuge(QuenEinstHtmlDlg);
    erzeuge(QuenEinstSoundPfadDlg);
    erzeuge(QuenRzNameGrossDlg);
    erzeuge(QuenEinstColSSpiegelDlg);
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
