/*
 * Edits the master participant table StammTln, where the slot index is the participant number and
 * a slot with TlnNr > 0 is in use. Each program-driven show adapts the inputs to the settings and
 * rebuilds the list, and selecting a row copies its slot into the inputs. The inputs stay locked
 * until New or Edit is pressed. Save copies the inputs back into the slot and writes the whole
 * master to ZintDat.StammDbfPfad, and Remove empties a slot and writes it the same way. The menu
 * imports a replacement master, with a way back for cut files, or exports it to a chosen file
 * type.
 */
#include "admin/QuenStammTln.h"

#include "admin/QuenTlnListe.h"
#include "admin/QuenTlnLogik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/ListView.h"
#include "platform/RadioGroup.h"
#include "platform/Screen.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Creates a named line edit; the maximum length cuts off both typed and pasted text.
QLineEdit* eingabe(QWidget* parent, const char* name, int maxLaenge) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLaenge);
    return e;
}

// Cursor shown while the master is written.
struct Sanduhr {
    // The wait cursor is restored when the object leaves scope, also on an early return, so the
    // blocks using it end before any message box appears.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TStammTlnDlg::TStammTlnDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StammTlnDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFixedWidth(565);
    setMinimumHeight(405);
    // The height starts at 80 % of the screen, e.g. 864 pixels on a screen 1080 pixels high, and
    // is never below 405.
    resize(565, static_cast<int>(platform::bildschirmGroesse().height() * 0.8));

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Actions added straight to the menu bar trigger on click, with no drop-down menu.
    QAction* ende = MainMenu1->addAction(QStringLiteral("&Ende F2"));
    ende->setObjectName(QStringLiteral("Ende"));
    QAction* import = MainMenu1->addAction(QStringLiteral("&Import"));
    import->setObjectName(QStringLiteral("Import"));
    QAction* exportA = MainMenu1->addAction(QStringLiteral("E&xport"));
    exportA->setObjectName(QStringLiteral("Export"));
    QAction* hilfe = MainMenu1->addAction(QStringLiteral("&Hilfe F1"));
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    connect(ende, &QAction::triggered, this, &QDialog::accept);
    connect(import, &QAction::triggered, this, &TStammTlnDlg::ImportClick);
    connect(exportA, &QAction::triggered, this, &TStammTlnDlg::ExportClick);
    connect(hilfe, &QAction::triggered, this, &TStammTlnDlg::HilfeClick);

    ListView1 = TeilnehmerListView(this);

    GroupBoxEingabe = new QGroupBox(QStringLiteral("Eingabe"), this);
    GroupBoxEingabe->setObjectName(QStringLiteral("GroupBoxEingabe"));
    auto* form = new QFormLayout(GroupBoxEingabe);

    MaskEditSNr = eingabe(GroupBoxEingabe, "MaskEditSNr", 3);
    // The validator allows up to three digits or spaces, including an empty field. The range 1-999
    // is enforced later by StammNrKorrigiert.
    MaskEditSNr->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), MaskEditSNr));
    auto* nrZeile = new QHBoxLayout;
    nrZeile->addWidget(MaskEditSNr);
    nrZeile->addWidget(new QLabel(QStringLiteral("1-999"), GroupBoxEingabe));
    form->addRow(QStringLiteral("Stamm-Nr."), nrZeile);

    RadioGroupGeschl = new platform::RadioGroup(
        QString(), {QStringLiteral("Herr"), QStringLiteral("Frau")}, 2, GroupBoxEingabe);
    RadioGroupGeschl->setObjectName(QStringLiteral("RadioGroupGeschl"));
    RadioGroupGeschl->setItemIndex(0);
    form->addRow(RadioGroupGeschl);

    EditName = eingabe(GroupBoxEingabe, "EditName", 30);
    form->addRow(QStringLiteral("Nachname, Vorname"), EditName);
    EditStr = eingabe(GroupBoxEingabe, "EditStr", 30);
    form->addRow(QStringLiteral("Strasse, Nr"), EditStr);
    EditPlz = eingabe(GroupBoxEingabe, "EditPlz", 9);
    form->addRow(QStringLiteral("Plz"), EditPlz);
    EditOrt = eingabe(GroupBoxEingabe, "EditOrt", 30);
    form->addRow(QStringLiteral("Ort"), EditOrt);
    LabelVerein = new QLabel(QStringLiteral("Verein"), GroupBoxEingabe);
    LabelVerein->setObjectName(QStringLiteral("LabelVerein"));
    EditVerein = eingabe(GroupBoxEingabe, "EditVerein", 30);
    form->addRow(LabelVerein, EditVerein);
    EditGebDat = eingabe(GroupBoxEingabe, "EditGebDat", 10);
    // Only digits, "." and "," can be typed into the birth date.
    EditGebDat->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.,]*")), EditGebDat));
    auto* gebZeile = new QVBoxLayout;
    gebZeile->addWidget(EditGebDat);
    gebZeile->addWidget(new QLabel(QStringLiteral("Format TT.MM.JJJJ"), GroupBoxEingabe));
    form->addRow(QStringLiteral("Geburtsdatum"), gebZeile);
    LabelKlasse = new QLabel(QStringLiteral("Klasse"), GroupBoxEingabe);
    LabelKlasse->setObjectName(QStringLiteral("LabelKlasse"));
    ComboBoxKlasse = new QComboBox(GroupBoxEingabe);
    ComboBoxKlasse->setObjectName(QStringLiteral("ComboBoxKlasse"));
    form->addRow(LabelKlasse, ComboBoxKlasse);

    ButtonNeu = TlnKnopf(this, "&Neuer Eintrag F4", "ButtonNeu");
    ButtonSpeichern = TlnKnopf(this, "&Speichern F6", "ButtonSpeichern");
    ButtonBearbeiten = TlnKnopf(this, "Bearbeiten F5", "ButtonBearbeiten");
    ButtonEntfernen = TlnKnopf(this, "Entfernen ", "ButtonEntfernen");
    ButtonBeenden = TlnKnopf(this, "Beenden F2", "ButtonBeenden");
    connect(ButtonNeu, &QPushButton::clicked, this, &TStammTlnDlg::ButtonNeuClick);
    connect(ButtonSpeichern, &QPushButton::clicked, this, &TStammTlnDlg::ButtonSpeichernClick);
    connect(ButtonBearbeiten, &QPushButton::clicked, this, &TStammTlnDlg::ButtonBearbeitenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this, &TStammTlnDlg::ButtonEntfernenClick);
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::accept);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i)
        StatusBar1->addWidget(new QLabel(StatusBar1), 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GroupBoxEingabe);
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(ButtonNeu, 0, 0);
    knoepfe->addWidget(ButtonSpeichern, 0, 1);
    knoepfe->addWidget(ButtonBearbeiten, 1, 0);
    knoepfe->addWidget(ButtonEntfernen, 1, 1);
    rechts->addLayout(knoepfe);
    rechts->addStretch();
    rechts->addWidget(ButtonBeenden);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(ListView1, 1);
    mitte->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(MainMenu1);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(StatusBar1);

    // Only a non-empty selection loads a participant, so clearing the selection leaves the inputs
    // as they are.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!ListView1->selectedItems().isEmpty())
            TlnAnzeigen(GewaehlteStammNr());
    });
    // Leaving the number field, by any means, runs the same lookup as MaskEditSNrExit.
    platform::beimVerlassen(MaskEditSNr, [this] { MaskEditSNrExit(); });
    platform::setzeHilfeThema(this, QStringLiteral("Quendo_2015_StammTeilnehmer.html"));
    // The function keys mirror the buttons and menu: F2 ends, F4 starts a new entry, F5 edits and
    // F6 saves.
    platform::fensterTaste(this, Qt::Key_F2, [this] { accept(); });
    platform::fensterTaste(this, Qt::Key_F4, [this] { ButtonNeuClick(); });
    platform::fensterTaste(this, Qt::Key_F5, [this] { ButtonBearbeitenClick(); });
    platform::fensterTaste(this, Qt::Key_F6, [this] { ButtonSpeichernClick(); });
    platform::enterWechseltFeld(this);
}

void TStammTlnDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TStammTlnDlg::FormShow() {
    setWindowTitle(
        QStringLiteral("Stammteilnehmer %1").arg(platform::fromFeld(CnfDat.AnwenderName)));
    // A setting of 0 or less hides the club row; any positive value shows it.
    const bool verein = CnfDat.VereinsnameAnzeigen >= 1;
    LabelVerein->setVisible(verein);
    EditVerein->setVisible(verein);
    if (CnfDat.Klassensystem < 1) {
        LabelKlasse->hide();
        ComboBoxKlasse->hide();
    } else {
        LabelKlasse->show();
        ComboBoxKlasse->show();
        ComboBoxKlasse->clear();
        // The combo box is refilled on each show from the first KlassenAnzahl() class names.
        for (int k = 0; k < KlassenAnzahl(); ++k)
            ComboBoxKlasse->addItem(platform::fromFeld(CnfDat.Klassenbezeichnungen[k]));
        // A remembered class beyond the list selects nothing: with 4 classes, LetzteKlasse 5 gives
        // index -1.
        ComboBoxKlasse->setCurrentIndex(
            ZintDat.LetzteKlasse < ComboBoxKlasse->count() ? ZintDat.LetzteKlasse : -1);
    }
    TlnListeAufbauen();
    ListView1->setFocus();
    ZeileWaehlen(ListView1->topLevelItem(0));
    ButtonBearbeiten->setEnabled(ListView1->topLevelItemCount() > 0);
    // After every show the inputs are locked, and only New or Edit unlocks them.
    EingabenFreigeben(false);
}

void TStammTlnDlg::TlnListeAufbauen() {
    // Repainting and signals are off during the rebuild, so clearing and refilling the rows does
    // not load a participant into the inputs. The blocker lifts at the end of the function.
    ListView1->setUpdatesEnabled(false);
    const QSignalBlocker block(ListView1);
    ListView1->clear();
    QList<QTreeWidgetItem*> zeilen;
    // Slot 0 is never listed. Rows come in slot order, so the numbers ascend.
    for (int nr = 1; nr < kStammSlots; ++nr)
        if (StammTln[nr].TlnNr > 0)
            zeilen.append(new QTreeWidgetItem(
                {QString::number(StammTln[nr].TlnNr), platform::fromFeld(StammTln[nr].Name)}));
    ListView1->addTopLevelItems(zeilen);
    ListView1->setUpdatesEnabled(true);
    // The last remaining participant cannot be removed here.
    ButtonEntfernen->setEnabled(ListView1->topLevelItemCount() >= 2);
}

int TStammTlnDlg::GewaehlteStammNr() const {
    const auto sel = ListView1->selectedItems();
    // Returns 0 when nothing is selected; since slot 0 never has a row, 0 always means no choice.
    return sel.isEmpty() ? 0 : sel.first()->text(0).toInt();
}

QTreeWidgetItem* TStammTlnDlg::ZeileMitNr(int nr) const {
    // Searches column 0 linearly and returns nullptr when the number has no row.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->text(0).toInt() == nr)
            return ListView1->topLevelItem(i);
    return nullptr;
}

void TStammTlnDlg::ZeileWaehlen(QTreeWidgetItem* item) {
    TlnZeileWaehlen(ListView1, item);
}

void TStammTlnDlg::TlnAnzeigen(int nr) {
    // Guards the table bounds, so the 0 that stands for no selection shows nothing.
    if (nr < 1 || nr >= kStammSlots)
        return;
    const _tln2& t = StammTln[nr];
    MaskEditSNr->setText(QString::number(nr));
    RadioGroupGeschl->zeige(t.Geschlecht);
    EditName->setText(platform::fromFeld(t.Name));
    EditStr->setText(platform::fromFeld(t.Strasse));
    EditPlz->setText(platform::fromFeld(t.Plz));
    EditOrt->setText(platform::fromFeld(t.Ort));
    EditVerein->setText(platform::fromFeld(t.Verein));
    EditGebDat->setText(platform::fromFeld(t.Geburtsdatum));
    // A stored class beyond the current list leaves the combo box without a choice.
    ComboBoxKlasse->setCurrentIndex(t.Klasse < ComboBoxKlasse->count() ? t.Klasse : -1);
}

void TStammTlnDlg::TlnUebernehmen(int nr) {
    _tln2& t = StammTln[nr];
    RadioGroupGeschl->speichere(t.Geschlecht);
    platform::toFeld(t.Name, EditName->text());
    platform::toFeld(t.Strasse, EditStr->text());
    platform::toFeld(t.Plz, EditPlz->text());
    platform::toFeld(t.Ort, EditOrt->text());
    platform::toFeld(t.Verein, EditVerein->text());
    platform::toFeld(t.Geburtsdatum, EditGebDat->text());
    // Without a chosen class the stored class stays as it was (never 255).
    const int klasse = ComboBoxKlasse->currentIndex();
    if (klasse >= 0) {
        t.Klasse = static_cast<uint8_t>(klasse);
        // The class is remembered and becomes the preselection on the next show.
        ZintDat.LetzteKlasse = static_cast<uint8_t>(klasse);
    }
}

int TStammTlnDlg::FreieStammNrSuchen() {
    const int nr = FreieStammNr();
    // A full master refuses the entry: the participant shown keeps his club.
    if (nr != 0)
        EditVerein->setText(ZintDat.AnwenderNameKopie.left(30));
    return nr;
}

void TStammTlnDlg::EingabenFreigeben(bool an) {
    // Only the inputs are switched; the list, the buttons and the menu stay usable.
    for (QWidget* w : {static_cast<QWidget*>(MaskEditSNr), static_cast<QWidget*>(RadioGroupGeschl),
                       static_cast<QWidget*>(EditName), static_cast<QWidget*>(EditStr),
                       static_cast<QWidget*>(EditPlz), static_cast<QWidget*>(EditOrt),
                       static_cast<QWidget*>(EditVerein), static_cast<QWidget*>(EditGebDat),
                       static_cast<QWidget*>(ComboBoxKlasse)})
        w->setEnabled(an);
}

bool TStammTlnDlg::StammSpeichern() {
    // File type 2 is the same code that ExportClick uses for any file type other than the first
    // offered.
    if (WriteStammTln(2, ZintDat.StammDbfPfad))
        return true;
    // The error is shown here; callers in this file do not act on the returned value.
    platform::fehler(platform::schreibFehlerText(), this);
    return false;
}

void TStammTlnDlg::MaskEditSNrExit() {
    const int nr = StammNrKorrigiert(MaskEditSNr->text());
    if (nr != MaskEditSNr->text().trimmed().toInt())
        MaskEditSNr->setText(QStringLiteral("1"));
    // A taken number selects its row and shows its participant. A free number leaves the inputs as
    // typed.
    if (StammTln[nr].TlnNr > 0) {
        ZeileWaehlen(ZeileMitNr(nr));
        TlnAnzeigen(nr);
    }
}

void TStammTlnDlg::ButtonNeuClick() {
    const int nr = FreieStammNrSuchen();
    // When no number is free, a message appears and the inputs stay locked.
    if (nr == 0) {
        platform::meldung(QStringLiteral("Alle Stamm-Nummern von 1 bis 999 sind vergeben."), this);
        return;
    }
    // Clearing the selection loads nothing, so the new entry starts from the last shown values
    // with only the number and club replaced.
    ListView1->clearSelection();
    EingabenFreigeben(true);
    MaskEditSNr->setText(QString::number(nr));
    platform::focusField(MaskEditSNr);
}

void TStammTlnDlg::ButtonBearbeitenClick() {
    // Edit only unlocks the inputs; Save stores them under whatever number the field then holds.
    EingabenFreigeben(true);
    platform::focusField(EditName);
}

void TStammTlnDlg::ButtonSpeichernClick() {
    // Without a number there is nobody to store (an empty master shows none):
    // slot 1 is not filled with whatever the inputs happen to show.
    if (MaskEditSNr->text().trimmed().isEmpty()) {
        platform::fehler(StammNrBereichText(), this);
        if (MaskEditSNr->isEnabled())
            platform::focusField(MaskEditSNr);
        return;
    }
    // F6 keeps the focus in the number field, so it is left here first: the number is
    // corrected (nothing goes to slot 0) and a number that is taken shows its
    // participant, who is then stored unchanged instead of being overwritten.
    if (MaskEditSNr->hasFocus())
        MaskEditSNrExit();
    // The field is rewritten with the corrected number so that the text and nr agree.
    MaskEditSNr->setText(QString::number(StammNrKorrigiert(MaskEditSNr->text())));
    const int nr = MaskEditSNr->text().toInt();
    {
        Sanduhr sanduhr;
        // A negative TlnNr counts as a new entry. The list is then rebuilt so the new row appears
        // in number order; otherwise only the existing row's name is updated in place.
        const bool neu = StammTln[nr].TlnNr < 0;
        StammTln[nr].TlnNr = nr;
        TlnUebernehmen(nr);
        if (neu)
            TlnListeAufbauen();
        ListView1->setFocus();
        QTreeWidgetItem* zeile = ZeileMitNr(nr);
        if (zeile && !neu)
            zeile->setText(1, EditName->text());
        // Selecting the row reloads the inputs from the slot, which now holds the stored values.
        ZeileWaehlen(zeile);
    }
    // The master is written after the wait cursor is gone, so a write error appears with the
    // normal cursor.
    StammSpeichern();
    EingabenFreigeben(false);
    ButtonBearbeiten->setEnabled(ListView1->topLevelItemCount() > 0);
}

void TStammTlnDlg::ButtonEntfernenClick() {
    const auto sel = ListView1->selectedItems();
    if (sel.isEmpty())
        return;
    // The position is kept so the row now at that place is selected afterwards. For example,
    // removing the last of 5 rows (index 4) selects index 3.
    const int index = ListView1->indexOfTopLevelItem(sel.first());
    const int nr = sel.first()->text(0).toInt();
    const QString name = sel.first()->text(1);
    const auto antwort = platform::ui().message(
        this, QStringLiteral("Stamm-Teilnehmer entfernen"),
        QStringLiteral("\nNr: %1\n%2\nwirklich entfernen?").arg(nr).arg(name),
        platform::Icon::Question, platform::Buttons::OkCancel);
    // On cancel, or for a number outside the table, the slot stays untouched but the inputs are
    // still locked.
    if (antwort == platform::Answer::Ok && nr >= 1 && nr < kStammSlots) {
        TlnSlotLeeren(StammTln[nr]);
        TlnListeAufbauen();
        StammSpeichern();
    }
    EingabenFreigeben(false);
    ListView1->setFocus();
    const int anzahl = ListView1->topLevelItemCount();
    ZeileWaehlen(anzahl == 0 ? nullptr : ListView1->topLevelItem(std::min(index, anzahl - 1)));
}

void TStammTlnDlg::ImportClick() {
    QString filter;
    // The chosen filter text is returned through filter and decides the reader below.
    const QString pfad =
        platform::ui().openFileName(this, QString(), ZintDat.Datenverzeichnis,
                                    QStringLiteral("(*.csv);;(*.dbf);;(*.dat)"), &filter);
    if (pfad.isEmpty())
        return;
    const auto antwort = platform::ui().message(
        this, QStringLiteral("Teilnehmerdatei öffnen"),
        QStringLiteral("Achtung!\nmit dem Öffnen der Datei\n%1\nwird der bisherige "
                       "Teilnehmerstamm überschrieben !")
            .arg(pfad),
        platform::Icon::Information, platform::Buttons::OkCancel);
    if (antwort != platform::Answer::Ok)
        return;
    int ergebnis = 0;
    TStammUmfang umfang;
    // A copy of the whole table allows going back if the user rejects a cut import.
    const TStammTabelle vorher = StammTln;
    {
        Sanduhr sanduhr;
        const QString endung = QFileInfo(pfad).suffix().toLower();
        // The chosen filter wins; without one, the lower-cased extension decides, and CSV is the
        // fallback. For example, an empty filter with "liste.DBF" gives type 2.
        const int art = filter.contains(QStringLiteral("*.dat"))   ? 3
                        : filter.contains(QStringLiteral("*.dbf")) ? 2
                        : filter.contains(QStringLiteral("*.csv")) ? 1
                        : endung == QStringLiteral("dat")          ? 3
                        : endung == QStringLiteral("dbf")          ? 2
                                                                   : 1;
        // Only the DBF and DAT readers are given umfang, so the check for a cut file below depends
        // on them.
        ergebnis = art == 1   ? ImportStammTlnCsv(pfad)
                   : art == 2 ? ReadStammTlnDbf(pfad, &umfang)
                              : ImportStammTlnAltDat(pfad, &umfang);
    }
    if (ergebnis < 1) {
        platform::fehler(QStringLiteral("Fehler beim Einlesen der Datei"), this);
        return;
    }
    // A cut file gives only the participants it holds whole: the user hears how
    // many of how many before they replace the master, and may keep it instead.
    if (umfang.abgeschnitten() &&
        platform::ui().message(this, QStringLiteral("Teilnehmerdatei öffnen"),
                               StammImportUnvollstaendigText(pfad, umfang), platform::Icon::Warning,
                               platform::Buttons::OkCancel) != platform::Answer::Ok) {
        StammTln = vorher;
        return;
    }
    // The master is written before the list is rebuilt from the new table.
    StammSpeichern();
    TlnListeAufbauen();
    ListView1->setFocus();
    ZeileWaehlen(ListView1->topLevelItem(0));
}

void TStammTlnDlg::ExportClick() {
    const QStringList typen = ExportDateitypen();
    QString filter;
    // Only the chosen type's own extension stays: "liste.dbf" written as the
    // semicolon file becomes "liste.dbf.csv".
    QString pfad = platform::ui().saveFileName(
        this, QString(), QString(), typen.join(QStringLiteral(";;")), &filter,
        platform::KeptEnding::ChosenType, QStringLiteral("dbf"));
    if (pfad.isEmpty())
        return;
    // The first offered type gives code 1 and any other gives code 2, the same codes WriteStammTln
    // receives in StammSpeichern.
    const int art = filter == typen[0] ? 1 : 2;
    pfad = ExportDateiname(pfad, art);
    if (WriteStammTln(art, pfad))
        platform::meldung(QStringLiteral("%1\ngespeichert!").arg(pfad), this);
    else
        platform::fehler(QStringLiteral("Fehler beim Schreiben der Datei"), this);
}

void TStammTlnDlg::HilfeClick() {
    // The same topic the constructor registered for the window.
    platform::zeigeHilfe(QStringLiteral("Quendo_2015_StammTeilnehmer.html"), this);
}
