/*
 * Stores and edits the user name held in CnfDat.AnwenderName. SetzeAnwenderName trims the text,
 * writes it into the fixed field and refreshes ZintDat's copy. The dialog refills its field from
 * the stored value on each show and calls SetzeAnwenderName on OK.
 */
#include "app/QuenEinstAnwender.h"

#include "app/QuenAMain.h"
#include "data/QuenEinstellungen.h"
#include "platform/ButtonRow.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/WindowFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The copy is read back from the field, not from name, so both always hold the same stored text.
void SetzeAnwenderName(const QString& name) {
    platform::toFeld(CnfDat.AnwenderName, name.trimmed());
    ZintDat.AnwenderNameKopie = platform::fromFeld(CnfDat.AnwenderName);
}

TQuenEinstAnwenderDlg::TQuenEinstAnwenderDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstAnwenderDlg"));
    setWindowTitle(QStringLiteral("Anwendername"));

    auto* label = new QLabel(QStringLiteral("&Name des Vereins oder Anwenders:"), this);
    EditAnwenderName = new QLineEdit(this);
    EditAnwenderName->setObjectName(QStringLiteral("EditAnwenderName"));
    // The input limit is one below the field's byte size.
    EditAnwenderName->setMaxLength(int(sizeof CnfDat.AnwenderName) - 1);
    EditAnwenderName->setMinimumWidth(420);
    label->setBuddy(EditAnwenderName);

    const platform::ButtonRow knoepfe = platform::buttonRow(
        this, {{QStringLiteral("OK"), QStringLiteral("ButtonOK")},
               {QStringLiteral("Abbrechen"), QStringLiteral("ButtonAbbrechen")}});
    ButtonOK = knoepfe[0];
    ButtonAbbrechen = knoepfe[1];
    connect(ButtonOK, &QPushButton::clicked, this, &TQuenEinstAnwenderDlg::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(EditAnwenderName);
    layout->addLayout(knoepfe.layout);

    // The name is part of setting up the program, which the main window's topic explains.
    platform::setzeHilfeThema(this, TQuenForm1::hilfeThema());
}

// Refilling on every show drops any text left from a cancelled edit.
void TQuenEinstAnwenderDlg::showEvent(QShowEvent* event) {
    EditAnwenderName->setText(platform::fromFeld(CnfDat.AnwenderName));
    platform::focusField(EditAnwenderName);
    QDialog::showEvent(event);
}

void TQuenEinstAnwenderDlg::ButtonOKClick() {
    SetzeAnwenderName(EditAnwenderName->text());
    accept();
}
