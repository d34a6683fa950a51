/*
 * Asks for the date and title of a new result list and creates the list. showEvent fills in
 * today's short date and a title made from the default designation and today's date. OKBtnClick
 * checks the date with ErgListDatumPruefen and passes both texts to ErgebnislisteAnlegen. The
 * dialog is accepted only when the list was created; on a creation error it shows the message and
 * is rejected.
 */
#include "admin/QuenErgListName.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/ButtonRow.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

// The pattern needs exactly dd.mm.yy, and the year counts from 2000. "29.02.24" gives 29 February
// 2024; "29.02.23" fails isValid, and "1.2.24" fails the pattern.
std::optional<QDate> ErgListDatumPruefen(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d\\d)\\.(\\d\\d)\\.(\\d\\d)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

TQuenErgListNameDlg::TQuenErgListNameDlg() {
    setObjectName(QStringLiteral("QuenErgListNameDlg"));
    setWindowTitle(QStringLiteral("Neue Ergebnisliste"));
    // The title bar has no close box, so the dialog ends through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    LabelDatum = new QLabel(QStringLiteral("Dateidatum"), this);
    LabelDatum->setObjectName(QStringLiteral("LabelDatum"));
    MaskEditErgListDatum = new QLineEdit(this);
    MaskEditErgListDatum->setObjectName(QStringLiteral("MaskEditErgListDatum"));
    // Day, month and two-digit year, each two digits.
    MaskEditErgListDatum->setInputMask(QStringLiteral("99.99.99;_"));
    MaskEditErgListDatum->setMaxLength(8);
    LabelDatum->setBuddy(MaskEditErgListDatum);

    LabelName = new QLabel(QStringLiteral("Bezeichnung = Kopfzeile"), this);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    EditErgListName = new QLineEdit(this);
    EditErgListName->setObjectName(QStringLiteral("EditErgListName"));
    EditErgListName->setMaxLength(99);
    EditErgListName->setMinimumWidth(360);
    LabelName->setBuddy(EditErgListName);

    const platform::ButtonRow knoepfe =
        platform::buttonRow(this, {{QStringLiteral("O&K"), QStringLiteral("OKBtn")},
                                   {QStringLiteral("A&bbrechen"), QStringLiteral("CancelBtn")},
                                   {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe")}});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];
    ButtonHilfe = knoepfe[2];
    connect(OKBtn, &QPushButton::clicked, this, &TQuenErgListNameDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TQuenErgListNameDlg::ButtonHilfeClick);

    platform::setzeHilfeThema(this, hilfeThema()); // F1 as the help button

    auto* felder = new QGridLayout;
    felder->addWidget(LabelDatum, 0, 0);
    felder->addWidget(MaskEditErgListDatum, 1, 0);
    felder->addWidget(LabelName, 0, 1);
    felder->addWidget(EditErgListName, 1, 1);
    felder->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe.layout);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TQuenErgListNameDlg::showEvent(QShowEvent* event) {
    MaskEditErgListDatum->setText(ZintDat.DatumHeuteKurz);
    EditErgListName->setText(
        QStringLiteral("%1 am %2")
            .arg(platform::fromFeld(CnfDat.VorgabeBezeichnung), ZintDat.DatumHeute));
    QDialog::showEvent(event);
    platform::focusField(EditErgListName);
}

// An invalid date keeps the dialog open and puts the focus back in the date field.
void TQuenErgListNameDlg::OKBtnClick() {
    const QString datum = MaskEditErgListDatum->text();
    if (!ErgListDatumPruefen(datum)) {
        platform::fehler(QStringLiteral("Ungültiges Dateidatum!\nBitte als TT.MM.JJ angeben."),
                         this);
        platform::focusField(MaskEditErgListDatum);
        return;
    }
    // The date goes on as typed, in dd.mm.yy form, together with the title.
    const NeueErgebnisliste neu = ErgebnislisteAnlegen(datum, EditErgListName->text());
    if (neu.ok) {
        accept();
        return;
    }
    platform::fehler(neu.fehler, this);
    reject();
}

void TQuenErgListNameDlg::ButtonHilfeClick() {
    platform::zeigeHilfe(hilfeThema(), this);
}
