#include "app/QuenEinstAnwender.h"

#include "app/QuenAMain.h"
#include "data/QuenEinstellungen.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    EditAnwenderName->setMaxLength(int(sizeof CnfDat.AnwenderName) - 1);
    EditAnwenderName->setMinimumWidth(420);
    label->setBuddy(EditAnwenderName);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    connect(ButtonOK, &QPushButton::clicked, this, &TQuenEinstAnwenderDlg::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(EditAnwenderName);
    layout->addLayout(knoepfe);

    // The name is part of setting up the program, which the main window's topic explains.
    platform::setzeHilfeThema(this, TQuenForm1::hilfeThema());
}

void TQuenEinstAnwenderDlg::showEvent(QShowEvent* event) {
    EditAnwenderName->setText(platform::fromFeld(CnfDat.AnwenderName));
    EditAnwenderName->selectAll();
    EditAnwenderName->setFocus();
    QDialog::showEvent(event);
}

void TQuenEinstAnwenderDlg::ButtonOKClick() {
    SetzeAnwenderName(EditAnwenderName->text());
    accept();
}
