/*
 * Edits two output defaults in the settings block CnfDat: the name order, through a two-choice
 * radio group, and the folder of sorted outputs, typed or picked with "Durchsuchen". FormShow
 * copies both into the controls each time the dialog opens. OkClick, run by the OK button of
 * SettingsDialog before the dialog closes, copies them back, so Abbrechen leaves the settings as
 * they were.
 */
#include "admin/QuenVgAusgaben.h"

#include "data/QuenEinstellungen.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQuenVgAusgabenDlg::TQuenVgAusgabenDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenVgAusgabenDlg"));
    setWindowTitle(QStringLiteral("Vorgaben Ausgabe"));
    auto* layout = new QVBoxLayout(this);
    RadioGroup1 = new platform::RadioGroup(
        QStringLiteral("Reihenfolge Vor- Nachname"),
        {QStringLiteral("Nachname vor Vorname"), QStringLiteral("Vorname vor Nachname")}, 2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    layout->addWidget(RadioGroup1);
    auto* pfad = new QGroupBox(QStringLiteral("Datenpfad für sortierte Ausgaben"), this);
    auto* pfadLayout = new QHBoxLayout(pfad);
    Edit1 = new QLineEdit(pfad);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(499);
    Edit1->setMinimumWidth(360);
    pfadLayout->addWidget(Edit1);
    Button2 = new QPushButton(QStringLiteral("Durchsuchen"), pfad);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Without auto-default, Enter in the path field never triggers the browse button.
    Button2->setAutoDefault(false);
    pfadLayout->addWidget(Button2);
    layout->addWidget(pfad);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    const DialogButtons b = addButtons(
        layout, {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), QStringLiteral("HelpBtn")},
        QStringLiteral("Quendo_2028_StammVorgabenScheibenSortierteAusgaben.html"));
    OKBtn = b.ok;
    CancelBtn = b.abbrechen;
    HelpBtn = b.hilfe;
}

void TQuenVgAusgabenDlg::FormShow() {
    RadioGroup1->zeige(CnfDat.NamenReihenfolgeVorgabe);
    Edit1->setText(platform::fromFeld(CnfDat.DatenpfadAusgaben));
}

void TQuenVgAusgabenDlg::Button2Click() {
    const QString ordner =
        platform::ui().existingDirectory(this, QStringLiteral("Verzeichnis auswählen"),
                                         platform::fromFeld(CnfDat.DatenpfadAusgaben));
    // A cancelled folder choice returns an empty string and leaves the typed path as it was.
    if (!ordner.isEmpty())
        Edit1->setText(ordner);
}

void TQuenVgAusgabenDlg::OkClick() {
    // The choice is stored first, so the copy into ZintDat below takes the new value.
    RadioGroup1->speichere(CnfDat.NamenReihenfolgeVorgabe);
    // The annual outputs follow the new order at once.
    ZintDat.NamenReihenfolge = CnfDat.NamenReihenfolgeVorgabe;
    platform::toFeld(CnfDat.DatenpfadAusgaben, Edit1->text());
}
