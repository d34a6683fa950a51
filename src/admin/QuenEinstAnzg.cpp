/*
 * Result-entry settings: the constructor builds four radio groups and two check boxes. FormShow
 * copies the CnfDat values into them, and OkClick writes them back, so Cancel leaves CnfDat
 * untouched. The check boxes map to 0/1 fields. The radio groups read and write their fields
 * through zeige and speichere, except the participant-change group, which is shown through
 * BeiTlnWechselAnzeige.
 */
#include "admin/QuenEinstAnzg.h"

#include "data/QuenEinstellungen.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Values above 1 are limited to 1 to match the group's two items: a stored 5 shows as 1, while 0
// and 1 pass unchanged.
int BeiTlnWechselAnzeige(uint8_t gespeichert) {
    return gespeichert > 1 ? 1 : gespeichert;
}

namespace {

platform::RadioGroup* radioGroup(QWidget* parent, const char* name, const QString& title,
                                 const QStringList& items) {
    auto* g = new platform::RadioGroup(title, items, 1, parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

TQuenEinstAnzgDlg::TQuenEinstAnzgDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstAnzgDlg"));
    setWindowTitle(QStringLiteral("Einstellung Ergebniseingabe"));
    auto* layout = new QVBoxLayout(this);

    // RadioGroup3 and the two check boxes are created as children of this group box, so they are
    // laid out and deleted with it.
    auto* anzeige = new QGroupBox(QStringLiteral("Anzeige bei Ergebniseingabe"), this);
    auto* anzeigeLayout = new QVBoxLayout(anzeige);
    RadioGroup3 = radioGroup(anzeige, "RadioGroup3", QStringLiteral("Bei Teilnehmerwechsel"),
                             {QStringLiteral("immer erste Scheibe einstellen"),
                              QStringLiteral("zuletzt eingestellte Scheibe belassen")});
    anzeigeLayout->addWidget(RadioGroup3);
    CheckBoxTlnName =
        checkBox(anzeige, "CheckBoxTlnName", QStringLiteral("&Teilnehmername anzeigen"));
    anzeigeLayout->addWidget(CheckBoxTlnName);
    CheckBoxTlnKlasse = checkBox(anzeige, "CheckBoxTlnKlasse", QStringLiteral("&Klasse anzeigen"));
    anzeigeLayout->addWidget(CheckBoxTlnKlasse);
    layout->addWidget(anzeige);

    auto* jw = new QGroupBox(QStringLiteral("Ergebnis Jahreswertung (JW)"), this);
    auto* jwLayout = new QVBoxLayout(jw);
    auto* erklaerung = new QLabel(
        QStringLiteral(
            "Das Jahreswertungs-Ergebnis (JW) kann manuell eingegeben oder aus einzelnen "
            "Serien addiert werden. Die Art der Addierung wird hier eingestellt. Die "
            "Anzahl der Serien wird für jede Scheibe getrennt unter "
            "'Vorgaben->Scheiben und Kombinationen' festgelegt."),
        jw);
    erklaerung->setObjectName(QStringLiteral("Label1"));
    erklaerung->setWordWrap(true);
    jwLayout->addWidget(erklaerung);
    auto* jwZeile = new QHBoxLayout();
    // RadioGroup1 and RadioGroup2 sit side by side in one row under the explanation label.
    RadioGroup1 = radioGroup(
        jw, "RadioGroup1", QStringLiteral("Berechnung erfolgt"),
        {QStringLiteral("automatisch"), QStringLiteral("mit Menüpunkt 'JM addieren F5'")});
    RadioGroup2 =
        radioGroup(jw, "RadioGroup2", QStringLiteral("Summiert werden"),
                   {QStringLiteral("die ersten Serien"), QStringLiteral("die besten Serien"),
                    QStringLiteral("die markierte Serie")});
    jwZeile->addWidget(RadioGroup1);
    jwZeile->addWidget(RadioGroup2);
    jwLayout->addLayout(jwZeile);
    layout->addWidget(jw);

    RadioGroup4 =
        radioGroup(this, "RadioGroup4", QStringLiteral("Fallweise Kombination bei Ergebniseingabe"),
                   {QStringLiteral("nach Scheiben- oder Teilnehmerwechsel immer AUS"),
                    QStringLiteral("nach Scheiben- oder Teilnehmerwechsel immer EIN"),
                    QStringLiteral("letzte Einstellung belassen ")});
    layout->addWidget(RadioGroup4);

    const DialogButtons b = addButtons(
        layout, {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), QStringLiteral("HelpBtn")},
        QStringLiteral("Quendo_2031_StammEinstellungenErgeingabe.html"), false);
    OKBtn = b.ok;
    CancelBtn = b.abbrechen;
    HelpBtn = b.hilfe;
}

void TQuenEinstAnzgDlg::FormShow() {
    // An out-of-range choice is shown (and stored on OK) as the nearest valid
    // one; the block itself keeps it until the user confirms.
    RadioGroup3->setItemIndex(BeiTlnWechselAnzeige(CnfDat.BeiTlnWechsel));
    // Any non-zero stored value checks the box. OkClick writes back only 0 or 1, so a stored 2
    // becomes 1 after OK.
    CheckBoxTlnName->setChecked(CnfDat.TlnNameAnzeigen != 0);
    CheckBoxTlnKlasse->setChecked(CnfDat.TlnKlasseAnzeigen != 0);
    RadioGroup1->zeige(CnfDat.JwBerechnung);
    RadioGroup2->zeige(CnfDat.JwSummierung);
    RadioGroup4->zeige(CnfDat.FallweiseKombination);
}

void TQuenEinstAnzgDlg::OkClick() {
    // RadioGroup3 stores the shown index, so an out-of-range value such as 5 is replaced by 1 on
    // OK.
    RadioGroup3->speichere(CnfDat.BeiTlnWechsel);
    CnfDat.TlnNameAnzeigen = CheckBoxTlnName->isChecked() ? 1 : 0;
    CnfDat.TlnKlasseAnzeigen = CheckBoxTlnKlasse->isChecked() ? 1 : 0;
    RadioGroup1->speichere(CnfDat.JwBerechnung);
    RadioGroup2->speichere(CnfDat.JwSummierung);
    RadioGroup4->speichere(CnfDat.FallweiseKombination);
}
