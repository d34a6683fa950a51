/*
 * Edits one setting, whether the club name is shown. FormShow checks the box from
 * CnfDat.VereinsnameAnzeigen, and OkClick writes the box back. The frame, the buttons and the
 * moments when these two run come from SettingsDialog.
 */
#include "admin/QuenEinstVrName.h"

#include "data/QuenEinstellungen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TQuenEinstVrNameDlg::TQuenEinstVrNameDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstVrNameDlg"));
    setWindowTitle(QStringLiteral("Einstellung Anzeige Vereinsname"));
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(
        QStringLiteral("Bei Teilnehmerstamm, bei Jahreswertung, auf Ausdrucken und bei "
                       "Ergebniseingabe"),
        this);
    auto* gruppeLayout = new QVBoxLayout(gruppe);
    CheckBox1 = new QCheckBox(QStringLiteral("&Vereinsname anzeigen"), gruppe);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setLayoutDirection(Qt::RightToLeft); // the text stands left of the box
    gruppeLayout->addWidget(CheckBox1, 0, Qt::AlignLeft);
    layout->addWidget(gruppe);
    const DialogButtons b = addButtons(
        layout, {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), QStringLiteral("HelpBtn")},
        QStringLiteral("Quendo_2032_StammEinstellungenAnzeigeVrname.html"), false);
    OKBtn = b.ok;
    CancelBtn = b.abbrechen;
    HelpBtn = b.hilfe;
}

void TQuenEinstVrNameDlg::FormShow() {
    // Any non-zero stored value shows as checked; saving turns it into exactly 1 or 0.
    CheckBox1->setChecked(CnfDat.VereinsnameAnzeigen != 0);
}

void TQuenEinstVrNameDlg::OkClick() {
    CnfDat.VereinsnameAnzeigen = CheckBox1->isChecked() ? 1 : 0;
}
