/*
 * Dialog for the first month of the sport year, the date range of the annual ranking and the
 * output choice, all read from and written to CnfDat. FormShow clamps the month to 1..12 and fills
 * every field from the settings, running the check box handlers so that locked date fields show
 * their computed dates. The two check boxes, and leaving the month field, change CnfDat at once
 * and recompute a bound through SetBeginnSportjahr or SetBisSystemdatum. OkClick reads every field
 * back into CnfDat and then calls saveSettings.
 */
#include "annual/ui/QuenEinstJwBereich.h"

#include "admin/SettingsFile.h"
#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"
#include "platform/FormHilfen.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "platform/WindowFocus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Builds one of the two date fields. The style sheet colours it only while it is enabled, so a
// field locked by its check box keeps the plain disabled look.
QLineEdit* datumsFeld(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Two digits, ".", two digits, ".", two digits; a missing digit shows as "-".
    e->setInputMask(QStringLiteral("00.00.00;-"));
    e->setFixedWidth(80);
    e->setStyleSheet(QStringLiteral("QLineEdit:enabled { background-color: palette(highlight);"
                                    " color: palette(highlighted-text); }"));
    return e;
}

} // namespace

TQuenJwBereichDlg::TQuenJwBereichDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenJwBereichDlg"));
    setWindowTitle(QStringLiteral("Einstellungen Sportjahr / Jahreswertung"));

    auto* sportjahr = new QGroupBox(QStringLiteral("Beginn des Sportjahres"), this);
    MaskEditBgSpj = new QLineEdit(sportjahr);
    MaskEditBgSpj->setObjectName(QStringLiteral("MaskEditBgSpj"));
    MaskEditBgSpj->setMaxLength(2);
    MaskEditBgSpj->setFixedWidth(40);
    // Accepts digits and blanks, at most two characters; JwMonatAusText decides the month from
    // this text when the field is left and at OK.
    MaskEditBgSpj->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,2}")), this));
    auto* sportjahrLayout = new QHBoxLayout(sportjahr);
    sportjahrLayout->addWidget(new QLabel(QStringLiteral("Monat Nr: (1-12)"), sportjahr));
    sportjahrLayout->addWidget(MaskEditBgSpj);
    sportjahrLayout->addStretch(1);

    auto* zeitraum = new QGroupBox(QStringLiteral("Zeitraum der Jahreswertung"), this);
    MaskEdit1 = datumsFeld(zeitraum, "MaskEdit1");
    CheckBox2 = new QCheckBox(QStringLiteral("Beginn Sportjahr"), zeitraum);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    MaskEdit2 = datumsFeld(zeitraum, "MaskEdit2");
    CheckBox1 = new QCheckBox(QStringLiteral("bis Systemdatum"), zeitraum);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* zeitraumLayout = new QGridLayout(zeitraum);
    zeitraumLayout->addWidget(new QLabel(QStringLiteral("von Datum (Format TT.MM.JJ)"), zeitraum),
                              0, 0);
    zeitraumLayout->addWidget(MaskEdit1, 0, 1);
    zeitraumLayout->addWidget(CheckBox2, 0, 2);
    zeitraumLayout->addWidget(new QLabel(QStringLiteral("bis Datum (Format TT.MM.JJ)"), zeitraum),
                              1, 0);
    zeitraumLayout->addWidget(MaskEdit2, 1, 1);
    zeitraumLayout->addWidget(CheckBox1, 1, 2);

    RadioGroup2 =
        new platform::RadioGroup(QStringLiteral("Ausgabe"),
                                 {QStringLiteral("Alle Stammteilnehmer"),
                                  QStringLiteral("Stammteilnehmer mit mindestens einem Ergebnis")},
                                 1, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sportjahr);
    layout->addWidget(zeitraum);
    layout->addWidget(RadioGroup2);
    const DialogButtons knoepfe = addButtons(
        layout,
        {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), QStringLiteral("ButtonHilfe")},
        hilfeThema(), false);
    OKBtn = knoepfe.ok;
    CancelBtn = knoepfe.abbrechen;
    ButtonHilfe = knoepfe.hilfe;

    connect(CheckBox1, &QCheckBox::clicked, this, &TQuenJwBereichDlg::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TQuenJwBereichDlg::CheckBox2Click);
    // The month is normalised and the start date recomputed when the field is left, not on each
    // keystroke.
    platform::beimVerlassen(MaskEditBgSpj, [this] { MaskEditBgSpjExit(); });
}

void TQuenJwBereichDlg::FormShow() {
    CnfDat.Reserve3178 = 0;
    // A month out of range is pulled into 1..12 before it is shown, e.g. 0 becomes 1 and 13
    // becomes 12.
    CnfDat.SportjahrBeginnMonat =
        static_cast<uint8_t>(std::clamp<int>(CnfDat.SportjahrBeginnMonat, 1, 12));
    MaskEditBgSpj->setText(QString::number(CnfDat.SportjahrBeginnMonat));

    CheckBox2->setChecked(CnfDat.JwBeginnSportjahr != 0);
    // Each box is set first and its handler then run. An unchecked box enables its date field, and
    // a checked one recomputes and locks it; the date text is then set from CnfDat again either
    // way.
    CheckBox2Click();
    MaskEdit1->setText(platform::fromFeld(CnfDat.JwVonDatum));
    CheckBox1->setChecked(CnfDat.JwBisSystemdatum != 0);
    CheckBox1Click();
    MaskEdit2->setText(platform::fromFeld(CnfDat.JwBisDatum));
    MaskEdit1->setCursorPosition(0);
    MaskEdit2->setCursorPosition(0);
    RadioGroup2->zeige(CnfDat.JwAusgabe);

    platform::focusField(MaskEditBgSpj);
}

void TQuenJwBereichDlg::CheckBox2Click() {
    // The flag goes into CnfDat on every click, not only at OK. The isVisible test below keeps the
    // focus where it is while the dialog is hidden.
    CnfDat.JwBeginnSportjahr = CheckBox2->isChecked() ? 1 : 0;
    if (!CheckBox2->isChecked()) {
        MaskEdit1->setEnabled(true);
        if (isVisible())
            MaskEdit1->setFocus();
        MaskEdit1->setCursorPosition(0);
        return;
    }
    // The field shows CnfDat.JwVonDatum as SetBeginnSportjahr leaves it, and stays disabled while
    // the box is checked.
    SetBeginnSportjahr();
    MaskEdit1->setText(platform::fromFeld(CnfDat.JwVonDatum));
    MaskEdit1->setEnabled(false);
}

void TQuenJwBereichDlg::CheckBox1Click() {
    CnfDat.JwBisSystemdatum = CheckBox1->isChecked() ? 1 : 0;
    if (!CheckBox1->isChecked()) {
        MaskEdit2->setEnabled(true);
        if (isVisible())
            MaskEdit2->setFocus();
        MaskEdit2->setCursorPosition(0);
        return;
    }
    // The end date works the same way: the field shows CnfDat.JwBisDatum after SetBisSystemdatum
    // and stays locked.
    SetBisSystemdatum();
    MaskEdit2->setText(platform::fromFeld(CnfDat.JwBisDatum));
    MaskEdit2->setEnabled(false);
}

void TQuenJwBereichDlg::MaskEditBgSpjExit() {
    CnfDat.SportjahrBeginnMonat = static_cast<uint8_t>(JwMonatAusText(MaskEditBgSpj->text()));
    // The field is rewritten with the stored number, so it shows what JwMonatAusText made of the
    // text.
    MaskEditBgSpj->setText(QString::number(CnfDat.SportjahrBeginnMonat));
    // The start is recomputed even when the box is unchecked, but it is only put into the field
    // when the box is checked; an unchecked field keeps the date the user typed.
    SetBeginnSportjahr();
    if (CheckBox2->isChecked())
        MaskEdit1->setText(platform::fromFeld(CnfDat.JwVonDatum));
}

void TQuenJwBereichDlg::OkClick() {
    // Every field is read back here, including those the handlers already stored, before
    // saveSettings is called.
    CnfDat.SportjahrBeginnMonat = static_cast<uint8_t>(JwMonatAusText(MaskEditBgSpj->text()));
    platform::toFeld(CnfDat.JwVonDatum, MaskEdit1->text());
    platform::toFeld(CnfDat.JwBisDatum, MaskEdit2->text());
    CnfDat.JwBeginnSportjahr = CheckBox2->isChecked() ? 1 : 0;
    CnfDat.JwBisSystemdatum = CheckBox1->isChecked() ? 1 : 0;
    RadioGroup2->speichere(CnfDat.JwAusgabe);
    saveSettings(this);
}
