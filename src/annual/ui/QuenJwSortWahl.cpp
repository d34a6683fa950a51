/*
 * Lets the user choose how the annual ranking is sorted: how many result lists count, a minimum
 * count, and a rule for participants with fewer results. The constructor builds the controls and
 * their layout once. Each show started by the program runs FormShow, which clamps the stored count
 * to the number of entries in JwDateiListe, loads the fields and radio buttons from ZintDat, and
 * picks texts by whether the current target uses Teilereingabe. OKBtnClick writes the three values
 * back into ZintDat. Cancel only rejects, so ZintDat keeps whatever clamping FormShow already did.
 */
#include "annual/ui/QuenJwSortWahl.h"

#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"
#include "platform/ButtonRow.h"
#include "platform/WindowFocus.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Makes a numeric entry field of at most three characters. The validator accepts only digits and
// spaces, so text such as "12a" cannot be typed; turning the text into a number is left to
// JwAnzahlAusText when OK is clicked.
QLineEdit* zahlFeld(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(3);
    e->setFixedWidth(50);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), e));
    return e;
}

} // namespace

// The window flags give a fixed-size dialog with only title, system menu and close button;
// baueLayout's SetFixedSize keeps the size matching the contents.
TQuenJwSortWahlDlg::TQuenJwSortWahlDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenJwSortWahlDlg"));
    setWindowTitle(QStringLiteral("Sortierte Ausgabe Jahreswertung"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Controls must exist before baueLayout places them and before the connects below use OKBtn
    // and CancelBtn, which baueLayout creates.
    baueSteuerelemente();
    baueLayout();
    connect(OKBtn, &QPushButton::clicked, this, &TQuenJwSortWahlDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates every widget with an object name. StaticTextAZL, StaticText2 and Label1 start empty
// because FormShow fills them each time the dialog is shown.
void TQuenJwSortWahlDlg::baueSteuerelemente() {
    auto text = [this](const char* name, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    StaticText1 = text("StaticText1", QStringLiteral("Anzahl Ergebnislisten im Wertungszeitraum:"));
    StaticTextAZL = text("StaticTextAZL", QString());
    // A sunken panel makes the list count read like a read-only value next to the editable
    // MaskEdit1 below it.
    StaticTextAZL->setFrameShape(QFrame::Panel);
    StaticTextAZL->setFrameShadow(QFrame::Sunken);
    StaticTextAZL->setMinimumWidth(50);
    StaticText2 = text("StaticText2", QString());
    MaskEdit1 = zahlFeld(this, "MaskEdit1");
    Label1 = text("Label1", QString());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(420);

    GroupBox1 = new QGroupBox(QStringLiteral("Teilnehmer mit weniger Ergebnissen"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("nicht mitwerten"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 =
        new QRadioButton(QStringLiteral("nach Schnitt des Teilnehmers werten,"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    MaskEdit2 = zahlFeld(GroupBox1, "MaskEdit2");
    RadioButton3 = new QRadioButton(
        QStringLiteral("nach Schnitt der Anzahl der zu wertenden Ergebnisse werten"), GroupBox1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
}

// Arranges the widgets: count rows at the top, the explanation, the rule group, then the buttons.
void TQuenJwSortWahlDlg::baueLayout() {
    auto* gruppe = new QGridLayout(GroupBox1);
    gruppe->addWidget(RadioButton1, 0, 0, 1, 4);
    // The second rule reads as one sentence across four columns: radio button, "wenn mindestens",
    // MaskEdit2, "Ergebnisse vorhanden sind". The other two radio buttons span all four columns.
    gruppe->addWidget(RadioButton2, 1, 0);
    gruppe->addWidget(new QLabel(QStringLiteral("wenn mindestens"), GroupBox1), 1, 1);
    gruppe->addWidget(MaskEdit2, 1, 2);
    gruppe->addWidget(new QLabel(QStringLiteral("Ergebnisse vorhanden sind"), GroupBox1), 1, 3);
    gruppe->addWidget(RadioButton3, 2, 0, 1, 4);

    auto* oben = new QGridLayout;
    oben->addWidget(StaticText1, 0, 0);
    oben->addWidget(StaticTextAZL, 0, 1);
    oben->addWidget(StaticText2, 1, 0);
    oben->addWidget(MaskEdit1, 1, 1);

    // The buttons are made here, after every field, as the last stops of the tab order.
    const platform::ButtonRow knoepfe =
        platform::buttonRow(this, {{QStringLiteral("Sortierung starten"), QStringLiteral("OKBtn")},
                                   {QStringLiteral("Abbrechen"), QStringLiteral("CancelBtn")}});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(Label1);
    layout->addWidget(GroupBox1);
    layout->addLayout(knoepfe.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Qt calls this on every show; spontaneous shows come from the window system (for example
// restoring a minimised window). Only shows started by the program reload the fields, so the
// user's unsaved input survives re-exposure.
void TQuenJwSortWahlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TQuenJwSortWahlDlg::FormShow() {
    // Example: with 8 lists, a stored JwAnzahlBeste of 10 or 0 becomes 8, while 5 stays 5. With no
    // lists it becomes 0.
    const int listen = static_cast<int>(JwDateiListe.size());
    if (ZintDat.JwAnzahlBeste > listen || ZintDat.JwAnzahlBeste < 1)
        ZintDat.JwAnzahlBeste = listen;
    StaticTextAZL->setText(QString::number(listen));
    MaskEdit1->setText(QString::number(ZintDat.JwAnzahlBeste));
    MaskEdit2->setText(QString::number(ZintDat.JwMindestanzahl));
    // Rule 1 selects RadioButton2, any value of 2 or more selects RadioButton3, and 0 or a
    // negative value selects RadioButton1. This mirrors the 0/1/2 that OKBtnClick writes back.
    const int regel = ZintDat.JwWenigerErgebnisse;
    (regel == 1 ? RadioButton2 : regel >= 2 ? RadioButton3 : RadioButton1)->setChecked(true);
    const int t = ZintDat.AktuelleScheibe;
    // The index check keeps AktuelleScheibe within 0..14 before it indexes CnfDat.Scheiben;
    // outside that range the target counts as one without Teilereingabe.
    const bool teiler = t >= 0 && t < 15 && CnfDat.Scheiben[t].Teilereingabe >= 1;
    if (teiler) {
        StaticText2->setText(QStringLiteral("Mindestanzahl Ergebnislisten:"));
        Label1->setText(QStringLiteral(
            "Sortiert wird nach dem Schnitt aller Ergebnisse. Teilnehmer mit weniger "
            "Ergebnissen als die gewählte Anzahl werden nicht mitgewertet."));
    } else {
        StaticText2->setText(QStringLiteral("Anzahl der zu wertenden Ergebnislisten:"));
        Label1->setText(QStringLiteral(
            "Ist die Anzahl der zu wertenden Ergebnislisten kleiner der Gesamtanzahl "
            "Ergebnislisten, werden die besten Ergebnisse eines Teilnehmers gewertet."));
    }
    // With Teilereingabe the rule group is hidden, because the text above already fixes that
    // participants below the count are not ranked.
    GroupBox1->setVisible(!teiler);
    platform::focusField(MaskEdit1);
}

// Both fields are converted with the list count as the second argument of JwAnzahlAusText. The
// checked radio button becomes rule 0, 1 or 2, falling back to 2 when neither of the first two is
// checked.
void TQuenJwSortWahlDlg::OKBtnClick() {
    const int listen = static_cast<int>(JwDateiListe.size());
    ZintDat.JwAnzahlBeste = JwAnzahlAusText(MaskEdit1->text(), listen);
    ZintDat.JwMindestanzahl = JwAnzahlAusText(MaskEdit2->text(), listen);
    ZintDat.JwWenigerErgebnisse = RadioButton1->isChecked() ? 0 : RadioButton2->isChecked() ? 1 : 2;
    accept();
}
