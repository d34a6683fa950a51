#include "admin/QuenEinstLKlassen.h"

#include "admin/QuenTlnLogik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TQuenLKlassenlDlg::TQuenLKlassenlDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenLKlassenlDlg"));
    setWindowTitle(QStringLiteral("Klassenbezeichnungen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < 15; ++i) {
        auto* label = new QLabel(i == 0 ? QStringLiteral("Nr. 1") : QString::number(i + 1), panel);
        Edits[i] = new QLineEdit(panel);
        Edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Edits[i]->setMaxLength(29);
        label->setBuddy(Edits[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(Edits[i], i, 1);
    }

    OKBtn = new QPushButton(QStringLiteral("O&K"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("A&bbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    ButtonHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    ButtonHilfe->setObjectName(QStringLiteral("ButtonHilfe"));
    for (QPushButton* b : {OKBtn, CancelBtn, ButtonHilfe})
        b->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &TQuenLKlassenlDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TQuenLKlassenlDlg::ButtonHilfeClick);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(ButtonHilfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(panel);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    platform::enterWechseltFeld(this);
}

void TQuenLKlassenlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    for (int i = 0; i < 15; ++i)
        Edits[i]->setText(platform::fromFeld(CnfDat.Klassenbezeichnungen[i]));
}

void TQuenLKlassenlDlg::OKBtnClick() {
    std::array<QString, 15> namen;
    for (int i = 0; i < 15; ++i)
        namen[i] = Edits[i]->text();
    KlassennamenUebernehmen(namen);
    if (!WriteStammTln(2, ZintDat.StammDbfPfad))
        platform::fehler(platform::schreibFehlerText(), this);
    accept();
}

void TQuenLKlassenlDlg::ButtonHilfeClick() {
    platform::zeigeHilfe(QStringLiteral("Quendo_2035_StammEinstellungenKlnamen.html"), this);
}
