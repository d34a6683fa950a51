#include "app/QuenForms.h"

// Window headers.
#include "admin/QuenEinstAWM.h"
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
#include "annual/ui/QuenEinstJwBereich.h"
#include "annual/ui/QuenErgListXJwNachtrag.h"
#include "annual/ui/QuenJahreswertung.h"
#include "annual/ui/QuenJwFsAnzeige.h"
#include "annual/ui/QuenJwNachtrag.h"
#include "annual/ui/QuenJwSortWahl.h"
#include "app/QuenAMain.h"
#include "evaluation/ui/QuenErgListXDruckAll.h"
#include "evaluation/ui/QuenErgListXDruckProfilNamen.h"
#include "evaluation/ui/QuenErgListXSortAusgb.h"
#include "scoring/QuenEinstColSSpiegel.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenRzNameGross.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenRzSchussSchb.h"
#include "scoring/QuenScheibe.h"
#include "scoring/QuenTraining.h"

#include <QPointer>

namespace {
template <class T> void erzeuge(T*& variable) {
    variable = new T();
    // A modeless window may have become a window of another one (to stay usable
    // above a modal window) and then goes with it; it is not deleted twice.
    RegistriereFormular(&variable, variable, [&variable, fenster = QPointer<QWidget>(variable)] {
        delete fenster.data();
        variable = nullptr;
    });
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
    erzeuge(QuenTrainingDlg);
    erzeuge(QuenVgErgListDlg);
    erzeuge(QuenEinstAnzgDlg);
    erzeuge(QuenVgScheibenDlg);
    erzeuge(QuenEinstAWMDlg);
    erzeuge(QuenErgListXKopfzlDlg);
    erzeuge(QuenVgSchbKbnDlg);
    erzeuge(QuenErgListXTlnDlg);
    erzeuge(QuenErgListXErgebniseingabeDlg);
    erzeuge(QuenErgListXDruckAllDlg);
    erzeuge(QuenErgListXSortAusgbDlg);
    erzeuge(QuenJahreswertungDlg);
    erzeuge(QuenErgListXScheibenDlg);
    erzeuge(QuenEinstVrNameDlg);
    erzeuge(QuenErgListXTlnZeigenDlg);
    erzeuge(QuenErgListXSchbKbnDlg);
    erzeuge(QuenJwBereichDlg);
    erzeuge(QuenJwSortWahlDlg);
    erzeuge(JwFsAnzeigeDlg);
    erzeuge(QuenRzSchussSchbDlg);
    erzeuge(QuenEinstAnmldListeDlg);
    erzeuge(QuenRzSchussEditDlg);
    erzeuge(QuenScheibeDlg);
    erzeuge(QuenListXEinstProfilNamenDlg);
    erzeuge(QuenJwNachtragDlg);
    erzeuge(QuenErgListXJwNachtragDlg);
    erzeuge(QuenVgAusgabenDlg);
    erzeuge(QuenEinstHtmlDlg);
    erzeuge(QuenEinstSoundPfadDlg);
    erzeuge(QuenRingzl_TlDlg);
    erzeuge(QuenRzNameGrossDlg);
    erzeuge(QuenEinstColSSpiegelDlg);
}
