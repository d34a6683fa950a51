/*
 * The registration-list print dialog: the constructor builds two radio groups (orientation and
 * sort order) and a button row, showEvent loads both groups from CnfDat, and "Drucken" stores them
 * back before asking for a printer and printing. The help topic and the list title both depend on
 * ZintDat.AnmeldelisteQuelle. From 1 up, the help topic is the result-list page and the title is
 * the open list's heading ErgKopf.Kopfzeile. Below 1, the help topic is the master-data print page
 * and the title is empty. F1 and the "&Hilfe" button both resolve the topic only when used, so
 * they follow the current value.
 */
#include "admin/QuenEinstAnmldListe.h"

#include "admin/QuenEinstAnmldListeDruck.h"
#include "admin/SettingsDialog.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/ButtonRow.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/PrintCanvas.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

QString AnmeldelisteHilfeThema() {
    return ZintDat.AnmeldelisteQuelle >= 1
               ? QStringLiteral("Quendo_2150_ErgebnislisteAnmeldeliste.html")
               : QStringLiteral("Quendo_2022_StammDruckenAnmeldeliste.html");
}

QString AnmeldelisteTitel() {
    return ZintDat.AnmeldelisteQuelle >= 1 ? platform::fromFeld(ErgKopf.Kopfzeile) : QString();
}

TQuenEinstAnmldListeDlg::TQuenEinstAnmldListeDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstAnmldListeDlg"));
    setWindowTitle(QStringLiteral("Einstellungen für Ausdruck Anmeldeliste"));

    RadioGroupOr = new platform::RadioGroup(
        QStringLiteral("Orientierung"),
        {QStringLiteral("Hochformat"), QStringLiteral("Querformat")}, 1, this);
    RadioGroupOr->setObjectName(QStringLiteral("RadioGroupOr"));
    RadioGroupSort = new platform::RadioGroup(
        QStringLiteral("Sortierung"),
        {QStringLiteral("nach Stamm-Nummern"), QStringLiteral("alphabetisch nach Namen")}, 1, this);
    RadioGroupSort->setObjectName(QStringLiteral("RadioGroupSort"));

    const platform::ButtonRow knoepfe =
        platform::buttonRow(this,
                            {{QStringLiteral("Drucken"), QStringLiteral("OKBtn")},
                             {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe")},
                             {QStringLiteral("Abbrechen"), QStringLiteral("CancelBtn")}},
                            {.autoDefault = false});
    OKBtn = knoepfe[0];
    ButtonHilfe = knoepfe[1];
    CancelBtn = knoepfe[2];
    connect(OKBtn, &QPushButton::clicked, this, &TQuenEinstAnmldListeDlg::OKBtnClick);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TQuenEinstAnmldListeDlg::ButtonHilfeClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TQuenEinstAnmldListeDlg::CancelBtnClick);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(RadioGroupOr);
    gruppen->addWidget(RadioGroupSort);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(gruppen);
    haupt->addLayout(knoepfe.layout);
    setDialogFrame(this, false);
    // F1 as "&Hilfe": the topic follows where the dialog was opened from.
    platform::setzeHilfeThema(this, [] { return AnmeldelisteHilfeThema(); });
}

// Spontaneous show events come from the window system, for example restoring a minimised dialog.
// Only shows started by the program reload the settings, so a re-show keeps a choice the user has
// not yet confirmed.
void TQuenEinstAnmldListeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TQuenEinstAnmldListeDlg::FormShow() {
    RadioGroupOr->zeige(CnfDat.AnmeldelisteOrientierung);
    RadioGroupSort->zeige(CnfDat.AnmeldelisteSortierung);
}

void TQuenEinstAnmldListeDlg::OKBtnClick() {
    // The choice is kept even when the printer choice is then cancelled.
    RadioGroupOr->speichere(CnfDat.AnmeldelisteOrientierung);
    RadioGroupSort->speichere(CnfDat.AnmeldelisteSortierung);
    // The printout runs only when the print dialog returns true, and its result goes to
    // reportPrintFailure with this dialog as parent. accept() follows on both paths, so the dialog
    // closes even when the printer choice is cancelled.
    if (platform::ui().printDialog(this, &platform::printer()))
        platform::reportPrintFailure(AnmeldelisteAusStammDrucken(AnmeldelisteTitel()), this);
    accept();
}

void TQuenEinstAnmldListeDlg::CancelBtnClick() {
    reject();
}

void TQuenEinstAnmldListeDlg::ButtonHilfeClick() {
    platform::zeigeHilfe(AnmeldelisteHilfeThema(), this);
}
