/*
 * Runs the dialog for the complete sorted output. It edits the five print profiles in
 * CnfDat.Druckprofile and sends the complete output of the current one to the printer, a file or
 * the clipboard. The constructor builds and connects the widgets, and each show the program starts
 * refills them through FormShow. ProfilAnzeigen copies one profile into the controls and
 * ProfilUebernehmen copies them back. LetzteScheibe names the target whose class choice the class
 * list shows, and m_fuellt keeps the change handlers quiet while code fills controls. Printing,
 * text, CSV and clipboard output take the controls over first, and closing or any output writes
 * the list header.
 */
#include "evaluation/ui/QuenErgListXDruckAll.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/CompleteOutput.h"
#include "evaluation/PrintProfiles.h"
#include "evaluation/ui/EvaluationPrintouts.h"
#include "evaluation/ui/QuenErgListXDruckProfilNamen.h"
#include "forms/QuenForms.h"
#include "platform/ButtonRow.h"
#include "platform/FileIO.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/PrintCanvas.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

// The four number fields with their "Alle" boxes and the profile fields they show.
struct ZahlFeld {
    QCheckBox* alle;
    QLineEdit* feld;
    // Member pointer to the profile's "Alle" flag, so one loop can serve all four field pairs in
    // ProfilAnzeigen and ProfilUebernehmen.
    int8_t _druckprofil::*alleFlag;
    // Member pointer to the stored number that the field shows while its "Alle" box is unchecked.
    int8_t _druckprofil::*zahl;
    // Only ProfilUebernehmen reads this, handing it to profileNumber with the field text;
    // ProfilAnzeigen fills it but never uses it.
    int hoechstens; // 0: no upper bound
};

// Every profile access in this file goes through here. An index of 7 reaches profile 4 and -1
// reaches profile 0, so an out-of-range current profile never indexes past the five stored
// profiles.
_druckprofil& profil(int p) {
    return CnfDat.Druckprofile[std::clamp(p, 0, 4)];
}

// Counts the targets from index 0 up to the first one without a name. Names at 0, 1 and 3 give 2.
int benannteScheiben() {
    int n = 0;
    while (n < 15 && ErgKopf.Scheiben[n].Scheibenname[0] != '\0')
        ++n;
    return n;
}

QString scheibenName(int t) {
    // Outside 0..14 the result is empty, so callers can test isEmpty() instead of checking the
    // range.
    return t >= 0 && t < 15 ? platform::fromFeld(ErgKopf.Scheiben[t].Scheibenname) : QString();
}

} // namespace

// The builders run in this order because baueKnoepfe lays out widgets made by the three before it,
// and verbinde needs every widget to exist.
TQuenErgListXDruckAllDlg::TQuenErgListXDruckAllDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXDruckAllDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    baueMenue();
    baueProfil();
    baueKlassen();
    baueKnoepfe();
    verbinde();
    platform::setzeHilfeThema(this, hilfeThema());
    // layout() is the QVBoxLayout that baueKnoepfe set on the dialog. The fixed constraint makes
    // the dialog take that layout's size hint, and it would be null if the builders had not run.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TQuenErgListXDruckAllDlg::baueMenue() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Actions go straight onto the menu bar as top-level entries, with no sub-menus.
    auto aktion = [this](const char* name, const QString& text) {
        auto* a = MainMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    Ende1 = aktion("Ende1", QStringLiteral("Ende  "));
    Profilnamen1 = aktion("Profilnamen1", QStringLiteral("Profilnamen"));
    Hilfe1 = aktion("Hilfe1", QStringLiteral("Hilfe F1"));
}

void TQuenErgListXDruckAllDlg::baueProfil() {
    ComboBoxProfil = new QComboBox(this);
    ComboBoxProfil->setObjectName(QStringLiteral("ComboBoxProfil"));
    ComboBoxProfil->setToolTip(QStringLiteral("Profilname"));
    CheckBox1 = new QCheckBox(QStringLiteral("Vornamen vor Nachnamen drucken "), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    // A number field takes zero to two digits. "7", "42" and "" pass the validator, while a third
    // digit is refused, so an empty text can reach ProfilUebernehmen.
    auto zahlFeld = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(2);
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), e));
        e->setFixedWidth(40);
        return e;
    };
    auto alleBox = [this](const char* name) {
        auto* c = new QCheckBox(QStringLiteral("Alle"), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    auto gruppe = [this](const char* name, const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    // Builds a 2 × 3 grid: the participants-per-class row on top and the results-per-participant
    // row below, each with label, field and "Alle" box.
    auto zeilen = [](QGroupBox* g, QLineEdit* tln, QCheckBox* tlnAlle, QLineEdit* erg,
                     QCheckBox* ergAlle) {
        auto* l = new QGridLayout(g);
        l->addWidget(new QLabel(QStringLiteral("Teilnehmer pro Klasse max."), g), 0, 0);
        l->addWidget(tln, 0, 1);
        l->addWidget(tlnAlle, 0, 2);
        l->addWidget(new QLabel(QStringLiteral("Ergebnisse pro Teilnehmer"), g), 1, 0);
        l->addWidget(erg, 1, 1);
        l->addWidget(ergAlle, 1, 2);
    };
    // The ring-target group and the Teiler-target group share the same builders and differ only in
    // the profile members bound to them in ProfilAnzeigen and ProfilUebernehmen.
    GroupBox1 = gruppe("GroupBox1", QStringLiteral("Ringscheiben"));
    MaskEditTlnRKl = zahlFeld("MaskEditTlnRKl");
    CheckBoxAllRTln = alleBox("CheckBoxAllRTln");
    MaskEditErgRKl = zahlFeld("MaskEditErgRKl");
    CheckBoxAllRErg = alleBox("CheckBoxAllRErg");
    zeilen(GroupBox1, MaskEditTlnRKl, CheckBoxAllRTln, MaskEditErgRKl, CheckBoxAllRErg);
    GroupBox2 = gruppe("GroupBox2", QStringLiteral("Teilerscheiben"));
    MaskEditTlnTKl = zahlFeld("MaskEditTlnTKl");
    CheckBoxAllTTln = alleBox("CheckBoxAllTTln");
    MaskEditErgTKl = zahlFeld("MaskEditErgTKl");
    CheckBoxAllTErg = alleBox("CheckBoxAllTErg");
    zeilen(GroupBox2, MaskEditTlnTKl, CheckBoxAllTTln, MaskEditErgTKl, CheckBoxAllTErg);
    GroupBox3 = gruppe("GroupBox3", QStringLiteral("JW-Ergebnis"));
    CheckBoxJWErg = new QCheckBox(QStringLiteral("drucken"), GroupBox3);
    CheckBoxJWErg->setObjectName(QStringLiteral("CheckBoxJWErg"));
    (new QVBoxLayout(GroupBox3))->addWidget(CheckBoxJWErg);
}

// The target list keeps single selection, and its current row decides which target's class row is
// shown. The class list allows several classes at once for that target.
void TQuenErgListXDruckAllDlg::baueKlassen() {
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    StaticTextScheiben = new QLabel(QStringLiteral("Scheiben"), GroupBox4);
    StaticTextScheiben->setObjectName(QStringLiteral("StaticTextScheiben"));
    ListBoxAllScheiben = new QListWidget(GroupBox4);
    ListBoxAllScheiben->setObjectName(QStringLiteral("ListBoxAllScheiben"));
    ListBoxAllScheiben->setFixedSize(170, 192);
    auto* klassenText = new QLabel(QStringLiteral(" Klasse(n)"), GroupBox4);
    ListBoxKlassen = new QListWidget(GroupBox4);
    ListBoxKlassen->setObjectName(QStringLiteral("ListBoxKlassen"));
    ListBoxKlassen->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBoxKlassen->setToolTip(QStringLiteral("Klasse(n) für gewählte Scheibe."));
    ListBoxKlassen->setFixedSize(170, 192);
    RadioGroupAmK = new platform::RadioGroup(
        QStringLiteral("Ausgabe der markierten Klassen"),
        {QStringLiteral("einzeln"), QStringLiteral("gemeinsam")}, 1, GroupBox4);
    RadioGroupAmK->setObjectName(QStringLiteral("RadioGroupAmK"));
    auto* l = new QGridLayout(GroupBox4);
    l->addWidget(StaticTextScheiben, 0, 0);
    l->addWidget(klassenText, 0, 1);
    l->addWidget(ListBoxAllScheiben, 1, 0);
    l->addWidget(ListBoxKlassen, 1, 1);
    l->addWidget(RadioGroupAmK, 2, 0, 1, 2);
}

// Besides the buttons, this assembles the whole window: the profile controls on the left, the
// class groups, note and buttons on the right, and the menu bar above them through setMenuBar.
void TQuenErgListXDruckAllDlg::baueKnoepfe() {
    RadioButtonTabelle = new QRadioButton(QStringLiteral("Ergebnisse als Tabelle"), this);
    RadioButtonTabelle->setObjectName(QStringLiteral("RadioButtonTabelle"));
    RadioButtonFliesstext = new QRadioButton(
        QStringLiteral("Ergebnisse als Fließtext ohne Trennzeichen (nur *.txt)"), this);
    RadioButtonFliesstext->setObjectName(QStringLiteral("RadioButtonFliesstext"));
    const platform::ButtonRow knoepfe =
        platform::buttonRow(this,
                            {{QStringLiteral("&Drucken"), QStringLiteral("DruckenBtn")},
                             {QStringLiteral("in D&atei speichern"), QStringLiteral("DateiButton")},
                             {QStringLiteral("in &Zwischenablage"), QStringLiteral("ZAButton")}},
                            {.align = platform::RowAlign::Fill});
    DruckenBtn = knoepfe[0];
    DateiButton = knoepfe[1];
    ZAButton = knoepfe[2];
    StaticText7 = new QLabel(this);
    StaticText7->setObjectName(QStringLiteral("StaticText7"));
    StaticText7->setWordWrap(true);

    auto* profilZeile = new QHBoxLayout;
    profilZeile->addWidget(new QLabel(QStringLiteral("Profil"), this));
    profilZeile->addWidget(ComboBoxProfil, 1);
    auto* links = new QVBoxLayout;
    links->addLayout(profilZeile);
    links->addWidget(CheckBox1);
    links->addWidget(GroupBox1);
    links->addWidget(GroupBox2);
    links->addWidget(GroupBox3);
    links->addWidget(RadioButtonTabelle);
    links->addWidget(RadioButtonFliesstext);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GroupBox4);
    rechts->addWidget(StaticText7);
    rechts->addLayout(knoepfe.layout);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(mitte);
}

// Number fields and boxes store into the profile when focus leaves them. The profile combo, the
// target list and the class list react to changes, and the three buttons start the outputs.
void TQuenErgListXDruckAllDlg::verbinde() {
    using D = TQuenErgListXDruckAllDlg;
    connect(Ende1, &QAction::triggered, this, &QDialog::reject);
    connect(Profilnamen1, &QAction::triggered, this, &D::Profilnamen1Click);
    connect(Hilfe1, &QAction::triggered, this, &D::Hilfe1Click);
    // During refills, clear(), addItems() and setCurrentIndex() all fire this signal. The m_fuellt
    // test stops the change handler, which would otherwise store the controls into a profile and
    // switch the current profile halfway through filling.
    connect(ComboBoxProfil, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_fuellt)
            ComboBoxProfilChange();
    });
    for (QLineEdit* e : {MaskEditTlnRKl, MaskEditErgRKl, MaskEditTlnTKl, MaskEditErgTKl})
        platform::beimVerlassen(e, [this] {
            ProfilUebernehmen(aktuellesProfil());
            ProfilAnzeigen(aktuellesProfil());
        });
    for (QCheckBox* c :
         {CheckBoxAllRTln, CheckBoxAllRErg, CheckBoxAllTTln, CheckBoxAllTErg, CheckBoxJWErg})
        platform::beimVerlassen(c, [this] { ProfilUebernehmen(aktuellesProfil()); });
    // Checked: the field is emptied and disabled; unchecked: it shows the stored number.
    const std::pair<QCheckBox*, QLineEdit*> paare[] = {{CheckBoxAllRTln, MaskEditTlnRKl},
                                                       {CheckBoxAllRErg, MaskEditErgRKl},
                                                       {CheckBoxAllTTln, MaskEditTlnTKl},
                                                       {CheckBoxAllTErg, MaskEditErgTKl}};
    int8_t _druckprofil::*const zahlen[] = {
        &_druckprofil::RingTeilnehmer, &_druckprofil::RingErgebnisse,
        &_druckprofil::TeilerTeilnehmer, &_druckprofil::TeilerErgebnisse};
    // Pairs each "Alle" box with its field and profile member. While "Alle" is checked,
    // ProfilUebernehmen leaves the number untouched, so unchecking brings back the number last
    // stored.
    for (int i = 0; i < 4; ++i) {
        QCheckBox* const box = paare[i].first;
        QLineEdit* const feld = paare[i].second;
        const auto zahl = zahlen[i];
        connect(box, &QCheckBox::clicked, this, [this, box, feld, zahl] {
            feld->setEnabled(!box->isChecked());
            feld->setText(box->isChecked() ? QString()
                                           : QString::number(profil(aktuellesProfil()).*zahl));
        });
    }
    // The current target follows the highlight, by mouse and by the arrow keys alike.
    connect(ListBoxAllScheiben, &QListWidget::currentRowChanged, this, &D::ListBoxAllScheibenClick);
    // Fires on each change of the class selection, including the ones klassenZeigen makes; those
    // are filtered out there by m_fuellt.
    connect(ListBoxKlassen, &QListWidget::itemSelectionChanged, this, &D::ListBoxKlassenClick);
    connect(DruckenBtn, &QPushButton::clicked, this, &D::DruckenBtnClick);
    connect(DateiButton, &QPushButton::clicked, this, &D::DateiButtonClick);
    connect(ZAButton, &QPushButton::clicked, this, &D::ZAButtonClick);
}

int TQuenErgListXDruckAllDlg::aktuellesProfil() const {
    // ZintDat.AktuellesDruckprofil is a shared setting that other windows may have left at any
    // value, hence the clamp.
    return std::clamp<int>(ZintDat.AktuellesDruckprofil, 0, 4);
}

void TQuenErgListXDruckAllDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only shows the program starts refill the controls, so restoring the window keeps
    // unsaved edits on screen.
    if (!event->spontaneous())
        FormShow();
}

// Every way of closing takes the controls over and writes the list header.
void TQuenErgListXDruckAllDlg::done(int result) {
    // The isVisible() test stores and writes only once, even if done() is reached again on a
    // dialog already hidden.
    if (isVisible()) {
        ProfilUebernehmen(aktuellesProfil());
        WriteErgebnislisteKopf(ZintDat.ErgDateiPfad);
    }
    QDialog::done(result);
}

// ---- profile in the controls ------------------------------------------------

void TQuenErgListXDruckAllDlg::profilListeFuellen() {
    // clear() and addItems() change the current index; with m_fuellt set, those changes do not
    // call ComboBoxProfilChange.
    m_fuellt = true;
    ComboBoxProfil->clear();
    ComboBoxProfil->addItems(usedProfileNames());
    m_fuellt = false;
}

void TQuenErgListXDruckAllDlg::FormShow() {
    setWindowTitle(QStringLiteral("Ausgabe aller Ergebnisse sortiert %1")
                       .arg(platform::fromFeld(ErgKopf.Kopfzeile)));
    StaticText7->setText(QStringLiteral(
        "  Für das eingestellte Profil werden alle hier möglichen   Einstellungen gespeichert."));
    // A target index left by another window names a target of this list.
    LetzteScheibe = std::clamp(ZintDat.AktuelleScheibe, 0, std::max(0, benannteScheiben() - 1));
    // LetzteScheibe must be set before ProfilAnzeigen, because klassenZeigen reads it to pick the
    // class row.
    WertungsartAnzeigen(profil(aktuellesProfil()).Wertungsart);
    profilListeFuellen();
    m_fuellt = true;
    // With three profile names and current profile 4 this selects index 2. An empty combo gives
    // -1, which selects no item.
    ComboBoxProfil->setCurrentIndex(std::min(aktuellesProfil(), ComboBoxProfil->count() - 1));
    ListBoxAllScheiben->clear();
    for (int t = 0; t < 15; ++t)
        if (!scheibenName(t).isEmpty())
            ListBoxAllScheiben->addItem(scheibenName(t));
    // Both lists are filled before ProfilAnzeigen, because klassenZeigen selects their items by
    // row.
    ListBoxKlassen->clear();
    // Without a class system the class list stays empty, so klassenZeigen selects nothing and
    // disables the radio group.
    if (CnfDat.Klassensystem >= 1)
        for (int c = 0; c < KlassenAnzahl(); ++c)
            ListBoxKlassen->addItem(platform::fromFeld(CnfDat.Klassenbezeichnungen[c]));
    m_fuellt = false;
    ProfilAnzeigen(aktuellesProfil());
    ComboBoxProfil->setFocus();
}

// The argument is ignored. Every call restores the standard layout, matching ProfilUebernehmen,
// which always stores Wertungsart 0.
void TQuenErgListXDruckAllDlg::WertungsartAnzeigen(int) {
    // Only the standard scoring is written by the program; other stored values are
    // shown as it.
    GroupBox1->setTitle(QStringLiteral("Ringscheiben"));
    GroupBox2->setVisible(true);
    GroupBox3->setVisible(true);
    StaticTextScheiben->setText(QStringLiteral("Scheiben"));
    ListBoxAllScheiben->setVisible(true);
}

// Shows the class row of profile entry Klassen[LetzteScheibe]. The test i < 15 keeps reads inside
// that 15-entry row when the list holds more classes.
void TQuenErgListXDruckAllDlg::klassenZeigen() {
    const _druckprofil& p = profil(aktuellesProfil());
    const int t = std::clamp(LetzteScheibe, 0, 14);
    bool eine = false;
    // Each setSelected fires itemSelectionChanged. With m_fuellt set, ListBoxKlassenClick skips
    // them, and the radio group is enabled once from the final count.
    m_fuellt = true;
    for (int i = 0; i < ListBoxKlassen->count(); ++i) {
        const bool gesetzt = i < 15 && p.Klassen[t][i] != 0;
        ListBoxKlassen->item(i)->setSelected(gesetzt);
        eine = eine || gesetzt;
    }
    m_fuellt = false;
    RadioGroupAmK->setEnabled(eine);
    // Without the guard, setCurrentRow would run ListBoxAllScheibenClick. That would store the
    // current selection again and call back into klassenZeigen.
    m_fuellt = true;
    ListBoxAllScheiben->setCurrentRow(t);
    m_fuellt = false;
    RadioGroupAmK->setTitle(
        QStringLiteral("Ausgabe der markierten Klassen %1").arg(scheibenName(t)));
    // "einzeln" or "gemeinsam" as stored for this target.
    RadioGroupAmK->setItemIndex(p.KlassenGemeinsam[t]);
}

void TQuenErgListXDruckAllDlg::ProfilAnzeigen(int pi) {
    const _druckprofil& p = profil(pi);
    GroupBox4->setTitle(
        QStringLiteral("&Klassengruppierungen %1").arg(platform::fromFeld(p.Profilname)));
    CheckBox1->setChecked(p.VornameVorNachname != 0);
    // The upper bounds here go unused; they mirror the table in ProfilUebernehmen.
    const ZahlFeld felder[] = {
        {CheckBoxAllRTln, MaskEditTlnRKl, &_druckprofil::RingTeilnehmerAlle,
         &_druckprofil::RingTeilnehmer, 0},
        {CheckBoxAllRErg, MaskEditErgRKl, &_druckprofil::RingErgebnisseAlle,
         &_druckprofil::RingErgebnisse, 12},
        {CheckBoxAllTTln, MaskEditTlnTKl, &_druckprofil::TeilerTeilnehmerAlle,
         &_druckprofil::TeilerTeilnehmer, 0},
        {CheckBoxAllTErg, MaskEditErgTKl, &_druckprofil::TeilerErgebnisseAlle,
         &_druckprofil::TeilerErgebnisse, 3}};
    // With "Alle" set, the field is emptied and disabled. Otherwise it shows the stored number, so
    // the screen matches what the checkbox handler in verbinde would show.
    for (const ZahlFeld& f : felder) {
        const bool alle = p.*f.alleFlag != 0;
        f.alle->setChecked(alle);
        f.feld->setEnabled(!alle);
        f.feld->setText(alle ? QString() : QString::number(p.*f.zahl));
    }
    CheckBoxJWErg->setChecked(p.JwDrucken != 0);
    klassenZeigen();
    (p.Fliesstext != 0 ? RadioButtonFliesstext : RadioButtonTabelle)->setChecked(true);
}

// Everything goes into profile pi except the class row, which KlassenauswahlUebernehmen always
// writes into the current profile; callers pass aktuellesProfil(), so both match.
void TQuenErgListXDruckAllDlg::ProfilUebernehmen(int pi) {
    _druckprofil& p = profil(pi);
    p.VornameVorNachname = CheckBox1->isChecked() ? 1 : 0;
    // Bounds handed to profileNumber: 99 participants per class, 12 ring results (Ringe positions)
    // and 3 Teiler results per participant.
    const ZahlFeld felder[] = {
        {CheckBoxAllRTln, MaskEditTlnRKl, &_druckprofil::RingTeilnehmerAlle,
         &_druckprofil::RingTeilnehmer, 99},
        {CheckBoxAllRErg, MaskEditErgRKl, &_druckprofil::RingErgebnisseAlle,
         &_druckprofil::RingErgebnisse, 12},
        {CheckBoxAllTTln, MaskEditTlnTKl, &_druckprofil::TeilerTeilnehmerAlle,
         &_druckprofil::TeilerTeilnehmer, 99},
        {CheckBoxAllTErg, MaskEditErgTKl, &_druckprofil::TeilerErgebnisseAlle,
         &_druckprofil::TeilerErgebnisse, 3}};
    for (const ZahlFeld& f : felder) {
        // The number is read only while "Alle" is unchecked, so an empty disabled field never
        // overwrites the stored value.
        if (!f.alle->isChecked())
            p.*f.zahl = static_cast<int8_t>(profileNumber(f.feld->text(), f.hoechstens));
        p.*f.alleFlag = f.alle->isChecked() ? 1 : 0;
    }
    p.JwDrucken = CheckBoxJWErg->isChecked() ? 1 : 0;
    // The radio choice and the class selection on screen belong to LetzteScheibe, the target shown
    // last, so they are stored under it.
    const int t = std::clamp(LetzteScheibe, 0, 14);
    p.KlassenGemeinsam[t] = static_cast<int8_t>(RadioGroupAmK->itemIndex());
    p.Fliesstext = RadioButtonFliesstext->isChecked() ? 1 : 0;
    // Always the standard scoring; WertungsartAnzeigen shows no other.
    p.Wertungsart = 0;
    KlassenauswahlUebernehmen(t);
    // The list row with no current target (-1) is stored as 0.
    p.ScheibenIndex = static_cast<uint8_t>(std::max(0, ListBoxAllScheiben->currentRow()));
}

// Clears all 15 entries first, so classes beyond the list's count read as not chosen. With an
// empty class list the whole row becomes 0.
void TQuenErgListXDruckAllDlg::KlassenauswahlUebernehmen(int t) {
    uint8_t* zeile = profil(aktuellesProfil()).Klassen[std::clamp(t, 0, 14)];
    std::memset(zeile, 0, 15);
    for (int i = 0; i < std::min(ListBoxKlassen->count(), 15); ++i)
        zeile[i] = ListBoxKlassen->item(i)->isSelected() ? 1 : 0;
}

// ---- handlers -----------------------------------------------------------------

void TQuenErgListXDruckAllDlg::ComboBoxProfilChange() {
    ProfilUebernehmen(aktuellesProfil());
    ZintDat.AktuellesDruckprofil =
        static_cast<uint8_t>(std::max(0, ComboBoxProfil->currentIndex()));
    WertungsartAnzeigen(profil(aktuellesProfil()).Wertungsart);
    ProfilAnzeigen(aktuellesProfil());
}

// A row below 0 occurs while the list is cleared. The old target's classes and radio choice are
// stored before LetzteScheibe moves to the new row and klassenZeigen shows that row's classes.
void TQuenErgListXDruckAllDlg::ListBoxAllScheibenClick() {
    if (m_fuellt || ListBoxAllScheiben->currentRow() < 0)
        return;
    const int t = std::clamp(LetzteScheibe, 0, 14);
    KlassenauswahlUebernehmen(t);
    profil(aktuellesProfil()).KlassenGemeinsam[t] = static_cast<int8_t>(RadioGroupAmK->itemIndex());
    LetzteScheibe = std::max(0, ListBoxAllScheiben->currentRow());
    klassenZeigen();
}

// The "einzeln/gemeinsam" choice is enabled only while at least one class is selected.
void TQuenErgListXDruckAllDlg::ListBoxKlassenClick() {
    if (!m_fuellt)
        RadioGroupAmK->setEnabled(!ListBoxKlassen->selectedItems().isEmpty());
}

// Because the name dialog may rename or reorder profiles, the combo is refilled and the dialog
// restarts on profile 0, with the index set under m_fuellt so no profile is stored over.
void TQuenErgListXDruckAllDlg::Profilnamen1Click() {
    // The controls are taken over first, so that nothing typed is lost.
    ProfilUebernehmen(aktuellesProfil());
    ZintDat.AktuellesDruckprofil =
        static_cast<uint8_t>(std::max(0, ComboBoxProfil->currentIndex()));
    ZeigeModal(QuenListXEinstProfilNamenDlg);
    profilListeFuellen();
    ZintDat.AktuellesDruckprofil = 0;
    m_fuellt = true;
    ComboBoxProfil->setCurrentIndex(0);
    m_fuellt = false;
    WertungsartAnzeigen(0);
    ProfilAnzeigen(0);
}

void TQuenErgListXDruckAllDlg::Hilfe1Click() {
    platform::zeigeHilfe(hilfeThema(), this);
}

// KomplettausgabeDrucken reads the profile from the settings, so the controls are stored first.
// Cancelling the print dialog returns before the header is written.
void TQuenErgListXDruckAllDlg::DruckenBtnClick() {
    ProfilUebernehmen(aktuellesProfil());
    if (!platform::ui().printDialog(this, &platform::printer()))
        return;
    platform::reportPrintFailure(KomplettausgabeDrucken() == 1, this);
    // The profile and the header are stored after a failed print too.
    WriteErgebnislisteKopf(ZintDat.ErgDateiPfad);
}

// AusgabeText holds the result, for saving to a file or copying to the clipboard.
void TQuenErgListXDruckAllDlg::KomplettausgabeText() {
    ProfilUebernehmen(aktuellesProfil());
    const CompleteOutputOptions o = CompleteOutputOptionsAusListe(aktuellesProfil());
    AusgabeText = completeOutputText(completeOutputBlocks(o), o);
}

void TQuenErgListXDruckAllDlg::KomplettausgabeCsv() {
    ProfilUebernehmen(aktuellesProfil());
    const CompleteOutputOptions o = CompleteOutputOptionsAusListe(aktuellesProfil());
    AusgabeText = completeOutputCsv(completeOutputBlocks(o), o);
}

int TQuenErgListXDruckAllDlg::KomplettausgabeTextSpeichern(const QString& path) {
    KomplettausgabeText();
    return WriteTextDatei(path, AusgabeText);
}

int TQuenErgListXDruckAllDlg::KomplettausgabeCsvSpeichern(const QString& path) {
    KomplettausgabeCsv();
    return WriteTextDatei(path, AusgabeText);
}

// The style sheet is copied next to the page before the page is written when CnfDat.CssMitkopieren
// is set. The returned value is that of writing the page.
int TQuenErgListXDruckAllDlg::KomplettausgabeHtml(const QString& path) {
    const CompleteOutputOptions o = CompleteOutputOptionsAusListe(aktuellesProfil());
    const QString seite = completeOutputHtml(completeOutputBlocks(o), o);
    if (CnfDat.CssMitkopieren != 0)
        KopiereCssDatei(path);
    return WriteTextDatei(path, seite);
}

// The clipboard gets the text form, built from the controls as they stand.
void TQuenErgListXDruckAllDlg::ZAButtonClick() {
    KomplettausgabeText();
    QGuiApplication::clipboard()->setText(AusgabeText);
    WriteErgebnislisteKopf(ZintDat.ErgDateiPfad);
}

void TQuenErgListXDruckAllDlg::DateiButtonClick() {
    const QStringList filter = {QStringLiteral("Hypertext Markup Language(*.html)"),
                                QStringLiteral("Textdatei(*.txt)"),
                                QStringLiteral("CSV-Datei (*.csv)")};
    // The text type is preselected; saveFileName may change it to the type the user picks.
    QString gewaehlt = filter.at(1);
    // A typed name ending in one of the three types' extensions keeps it
    // ("tag3.csv" with the text type is a CSV file); any other name gets the
    // chosen type's. The name's ending then chooses the writer.
    const QString name =
        platform::ui().saveFileName(this, QStringLiteral("Ausgewählte Ergebnisse speichern unter"),
                                    platform::joinPath(platform::fromFeld(CnfDat.DatenpfadAusgaben),
                                                       QStringLiteral("QuenErgAll")),
                                    filter.join(QStringLiteral(";;")), &gewaehlt,
                                    platform::KeptEnding::AnyType, QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    const QString pfad = platform::saveNameForType(name, filter.join(QStringLiteral(";;")),
                                                   filter.contains(gewaehlt) ? gewaehlt : QString(),
                                                   platform::KeptEnding::AnyType);
    // Compares against the first extension of a filter entry. "tag3.csv" matches the CSV entry
    // whatever type was chosen.
    auto endetMit = [&pfad](const QString& typ) {
        return pfad.endsWith(u'.' + platform::typeExtensions(typ).value(0), Qt::CaseInsensitive);
    };
    // A name ending in none of the three extensions gets an error naming the chosen type, and
    // nothing is written.
    if (std::none_of(filter.begin(), filter.end(), endetMit)) {
        platform::fehler(UnbekannterDateitypText(gewaehlt), this);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Checked in filter order; after the test above, a name that is neither HTML nor text must end
    // in ".csv".
    const int ergebnis = endetMit(filter[0])   ? KomplettausgabeHtml(pfad)
                         : endetMit(filter[1]) ? KomplettausgabeTextSpeichern(pfad)
                                               : KomplettausgabeCsvSpeichern(pfad);
    QGuiApplication::restoreOverrideCursor();
    // 1 means the writer succeeded; any other value reports a write error.
    if (ergebnis == 1)
        platform::info(QStringLiteral("Datei\n%1\nerfolgreich gespeichert!").arg(pfad), this);
    else
        platform::fehler(QStringLiteral("Fehler beim Schreiben der Datei"), this);
    // The header is written whether the file was saved or not.
    WriteErgebnislisteKopf(ZintDat.ErgDateiPfad);
}
