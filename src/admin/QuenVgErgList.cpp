/*
 * Edits the heading that new result lists get by default, held in CnfDat.VorgabeBezeichnung.
 * FormShow puts the stored text into the field each time the dialog opens, and OkClick, run by OK
 * before the dialog closes, writes the field back, so Abbrechen leaves the setting untouched.
 */
#include "admin/QuenVgErgList.h"

#include "data/QuenEinstellungen.h"
#include "platform/TextCodec.h"
#include "platform/WindowFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQuenVgErgListDlg::TQuenVgErgListDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenVgErgListDlg"));
    setWindowTitle(QStringLiteral("Vorgabe Bezeichnung Ergebnislisten"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Bezeichnung (Kopfzeile) der Ergebnislisten"), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(99);
    Edit1->setMinimumWidth(420);
    label->setBuddy(Edit1);
    layout->addWidget(Edit1);
    const DialogButtons b = addButtons(
        layout, {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), QStringLiteral("HelpBtn")},
        QStringLiteral("Quendo_2026_StammVorgabenBezErglisten.html"));
    OKBtn = b.ok;
    CancelBtn = b.abbrechen;
    HelpBtn = b.hilfe;
}

void TQuenVgErgListDlg::FormShow() {
    Edit1->setText(platform::fromFeld(CnfDat.VorgabeBezeichnung));
    // Focus goes to the field on every opening, so the heading can be typed over at once.
    platform::focusField(Edit1);
}

void TQuenVgErgListDlg::OkClick() {
    platform::toFeld(CnfDat.VorgabeBezeichnung, Edit1->text());
}
