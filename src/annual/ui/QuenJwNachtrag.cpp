/*
 * Lets the user change one participant's annual ranking value in one result list and writes it
 * into that file. Each programmatic show runs FormShow, which resets the filter to its first
 * choice, shows the participant numbered ZintDat.NachtragTlnNr and the settings target, and fills
 * the list box. A filter change refills it through FillListe, and every list choice goes through
 * ShowWert, which enables the field, remembers the file in m_pfad and reads the current value.
 * OKBtnClick parses the field, writes the file and leaves the written value in
 * ZintDat.JwNachtragWert; ZintDat and CnfDat are the state shared with the caller.
 */
#include "annual/ui/QuenJwNachtrag.h"

#include "annual/JwNachtrag.h"
#include "annual/ui/JwWertEdit.h"
#include "data/QuenEinstellungen.h"
#include "platform/ButtonRow.h"
#include "platform/FileIO.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TQuenJwNachtragDlg::TQuenJwNachtragDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenJwNachtragDlg"));
    setWindowTitle(QStringLiteral("Jahreswertungsergebnis bearbeiten"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    baueSteuerelemente();
    baueLayout();
    verbinde();
    platform::setzeHilfeThema(this, hilfeThema()); // F1
}

void TQuenJwNachtragDlg::baueSteuerelemente() {
    Label1 = platform::plainLabel(this, QStringLiteral("Label1")); // the participant
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->setMinimumWidth(300);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Item order is the JwNachtragFilter order: FillListe casts the item index 0, 1 or 2 straight
    // to it.
    RadioGroup1 = new platform::RadioGroup(QString(),
                                           {QStringLiteral("alle anzeigen"),
                                            QStringLiteral("nur Ergebnislisten ohne Ergebnis"),
                                            QStringLiteral("nur Ergebnislisten mit Ergebnis")},
                                           1, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

    Label2 = platform::plainLabel(this, QStringLiteral("Label2")); // with the target's name
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1 = new TJwWertEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(53);

    // Kept as the form has it: disabled and without a use.
    CheckBoxEgSp =
        new QCheckBox(QStringLiteral("Für diese Ergebnisliste Eingabesperre aktivieren"), this);
    CheckBoxEgSp->setObjectName(QStringLiteral("CheckBoxEgSp"));
    CheckBoxEgSp->setEnabled(false);
}

void TQuenJwNachtragDlg::baueLayout() {
    auto* wert = new QHBoxLayout;
    wert->addStretch(1);
    wert->addWidget(Label2);
    wert->addWidget(Edit1);

    // The buttons are made here, after every field, as the last stops of the tab order.
    const platform::ButtonRow knoepfe =
        platform::buttonRow(this, {{QStringLiteral("OK"), QStringLiteral("OKBtn")},
                                   {QStringLiteral("Abbrechen"), QStringLiteral("CancelBtn")}});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addWidget(RadioGroup1);
    layout->addLayout(wert);
    layout->addWidget(CheckBoxEgSp);
    layout->addLayout(knoepfe.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TQuenJwNachtragDlg::verbinde() {
    // toggled fires for the button turned off as well; reacting only to the one turned on refills
    // the list once per change.
    for (int i = 0; i < RadioGroup1->count(); ++i)
        connect(RadioGroup1->button(i), &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                RadioGroup1Click();
        });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TQuenJwNachtragDlg::ComboBox1Change);
    connect(OKBtn, &QPushButton::clicked, this, &TQuenJwNachtragDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    platform::enterWechseltFeld(this, {OKBtn, CancelBtn});
}

void TQuenJwNachtragDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring a minimized window, keep the user's filter and choice.
    if (!event->spontaneous())
        FormShow();
}

void TQuenJwNachtragDlg::FormShow() {
    // Indexes CnfDat.Scheiben: a target of 20 shows the name of 14, one of -1 that of 0.
    const int t = std::clamp(ZintDat.AktuelleScheibe, 0, 14);
    const QString scheibe = platform::fromFeld(CnfDat.Scheiben[t].Scheibenname);
    // Silenced so that setting item 0 does not run RadioGroup1Click, which would fill the list
    // before the participant is checked.
    for (int i = 0; i < RadioGroup1->count(); ++i)
        RadioGroup1->button(i)->blockSignals(true);
    RadioGroup1->setItemIndex(0);
    for (int i = 0; i < RadioGroup1->count(); ++i)
        RadioGroup1->button(i)->blockSignals(false);
    RadioGroup1->setTitle(QStringLiteral("Anzeigefilter %1").arg(scheibe));
    Label2->setText(QStringLiteral("Ergebnis Jahreswertung %1:").arg(scheibe));
    Edit1->clear();
    // Cleared so no path from an earlier showing survives; with no list, ShowWert leaves it empty
    // and OK does nothing.
    m_pfad.clear();
    const auto tln = JwNachtragTlnText(ZintDat.NachtragTlnNr);
    Label1->setText(tln.value_or(QString()));
    if (tln)
        FillListe(0);
    else {
        // Nobody to edit: no list is offered and nothing can be written.
        m_listen.clear();
        // Without the blocker clear would already run ComboBox1Change; the ShowWert below handles
        // the now empty box with index -1.
        const QSignalBlocker stumm(ComboBox1);
        ComboBox1->clear();
    }
    ShowWert(ComboBox1->currentIndex());
}

void TQuenJwNachtragDlg::FillListe(int filter) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_listen = JwNachtragListen(JwDateiListe, static_cast<JwNachtragFilter>(filter),
                                JwNachtragZielAusGlobalen(ZintDat.AktuelleScheibe));
    {
        const QSignalBlocker stumm(ComboBox1);
        ComboBox1->clear();
        for (const _jergfilelist& l : m_listen)
            ComboBox1->addItem(l.Titel);
        // -1 for no list, which ShowWert answers by disabling the field and OK.
        ComboBox1->setCurrentIndex(m_listen.empty() ? -1 : 0);
    }
    QGuiApplication::restoreOverrideCursor();
}

void TQuenJwNachtragDlg::ShowWert(int index) {
    if (index < 0 || index >= static_cast<int>(m_listen.size())) {
        Edit1->setEnabled(false);
        OKBtn->setEnabled(false);
        m_pfad.clear();
        return;
    }
    OKBtn->setEnabled(true);
    Edit1->setEnabled(true);
    platform::focusField(Edit1);
    const _jergfilelist& liste = m_listen[static_cast<std::size_t>(index)];
    // Set on every choice, so ZintDat.JwNachtragSpalte and m_pfad always name the same list.
    ZintDat.JwNachtragSpalte = liste.Spalte;
    m_pfad = platform::joinPath(ZintDat.Datenverzeichnis, liste.Dateiname);
    const TJwNachtragZiel ziel = JwNachtragZielAusGlobalen(ZintDat.AktuelleScheibe);
    // Only a found entry fills the field; its first 8 characters are then selected so typing
    // replaces the value.
    if (const auto stelle = JwNachtragStelle(m_pfad, ziel)) {
        Edit1->setText(JwNachtragWertText(stelle->wert, ziel.teiler));
        Edit1->setSelection(0, 8);
    }
}

void TQuenJwNachtragDlg::RadioGroup1Click() {
    // No checked item (-1) counts as filter 0, all lists.
    FillListe(std::max(0, RadioGroup1->itemIndex()));
    ShowWert(ComboBox1->currentIndex());
}

void TQuenJwNachtragDlg::ComboBox1Change() {
    ShowWert(ComboBox1->currentIndex());
}

void TQuenJwNachtragDlg::OKBtnClick() {
    // No list chosen: nothing to write to.
    if (m_pfad.isEmpty())
        return;
    const TJwNachtragZiel ziel = JwNachtragZielAusGlobalen(ZintDat.AktuelleScheibe);
    const auto wert = JwNachtragWertAusText(Edit1->text(), ziel.teiler);
    if (!wert) {
        // An empty field changes nothing, and the window shows nothing new.
        reject();
        return;
    }
    // On failure the window stays open with the entry, for another try or Abbrechen.
    if (!WriteJwNachtrag(m_pfad, ziel, *wert)) {
        // The window must not show a value the list does not hold.
        platform::fehler(platform::schreibFehlerText(), this);
        return;
    }
    // With ziel.teiler set the stored value is scaled by 0.01, so 1234 becomes 12.34; otherwise it
    // is stored as parsed.
    ZintDat.JwNachtragWert = ziel.teiler ? *wert * 0.01 : *wert;
    // Accepted only after a successful write.
    accept();
}
