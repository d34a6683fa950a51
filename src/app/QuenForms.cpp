#include "app/QuenForms.h"

// Window headers, in creation order.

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

void ErzeugeFormulare() {
    // The order matters: windows read the settings and the master in their
    // constructors, and result entry (16) exists before the ring counter (37).
    // Each window adds its line here at its place when it is written:
    //   QuenForm1 = new TQuenForm1();
}

void ZerstoereFormulare() {
    // Each window adds its delete here, in reverse creation order.
}
