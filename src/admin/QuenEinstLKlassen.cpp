/*
 * Edits the 15 names of the first class system. showEvent loads CnfDat.Klassenbezeichnungen into
 * fifteen line edits and focuses the first one. OK hands all fifteen texts to
 * KlassennamenUebernehmen and then writes the master with WriteStammTln(2, ZintDat.StammDbfPfad).
 * Cancel rejects without storing anything.
 */
#include "admin/QuenEinstLKlassen.h"

#include "admin/QuenTlnLogik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/ButtonRow.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TQuenLKlassenlDlg::TQuenLKlassenlDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenLKlassenlDlg"));
    setWindowTitle(QStringLiteral("Klassenbezeichnungen"));
    // With CustomizeWindowHint and only WindowTitleHint, the title bar shows no close or system
    // buttons, so the dialog is left through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < 15; ++i) {
        // Labels run from 1 to 15 (i + 1); only the first also carries "Nr.".
        auto* label = new QLabel(i == 0 ? QStringLiteral("Nr. 1") : QString::number(i + 1), panel);
        Edits[i] = new QLineEdit(panel);
        Edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Each name is limited to 29 characters as typed.
        Edits[i]->setMaxLength(29);
        label->setBuddy(Edits[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(Edits[i], i, 1);
    }

    // No default button: Enter moves on from field to field.
    const platform::ButtonRow knoepfe =
        platform::buttonRow(this,
                            {{QStringLiteral("O&K"), QStringLiteral("OKBtn")},
                             {QStringLiteral("A&bbrechen"), QStringLiteral("CancelBtn")},
                             {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe")}},
                            {.defaultButton = -1, .autoDefault = false});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];
    ButtonHilfe = knoepfe[2];
    connect(OKBtn, &QPushButton::clicked, this, &TQuenLKlassenlDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TQuenLKlassenlDlg::ButtonHilfeClick);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(panel);
    haupt->addLayout(knoepfe.layout);
    // SetFixedSize fixes the dialog to its layout's size, so it cannot be resized.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    platform::enterWechseltFeld(this);
}

void TQuenLKlassenlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows started by the program reload the names, so restoring a minimised dialog keeps
    // unsaved edits.
    if (event->spontaneous())
        return;
    for (int i = 0; i < 15; ++i)
        Edits[i]->setText(platform::fromFeld(CnfDat.Klassenbezeichnungen[i]));
    platform::focusField(Edits[0]);
}

void TQuenLKlassenlDlg::OKBtnClick() {
    std::array<QString, 15> namen;
    for (int i = 0; i < 15; ++i)
        namen[i] = Edits[i]->text();
    KlassennamenUebernehmen(namen);
    // A failed write shows the error text, but the dialog still closes with accept. The names have
    // already been taken over by KlassennamenUebernehmen.
    if (!WriteStammTln(2, ZintDat.StammDbfPfad))
        platform::fehler(platform::schreibFehlerText(), this);
    accept();
}

void TQuenLKlassenlDlg::ButtonHilfeClick() {
    platform::zeigeHilfe(QStringLiteral("Quendo_2035_StammEinstellungenKlnamen.html"), this);
}
