/*
 * Manages the participants of the open result list. The view on the left shows the ErgebnisListe
 * records, keyed by the participant number in column 0. Selecting a row shows that record in the
 * inputs, which stay disabled until New or Edit enables them. Saving either updates the selected
 * record in place or inserts a new one at the position for its number; it can also copy the record
 * to the master data and then refreshes the statistics of the result list window. Deletions and
 * edits live in memory until the window is hidden by the program, which writes the whole list to
 * its file.
 */
#include "admin/QuenErgListXTln.h"

#include "admin/QuenErgListX.h"

#include "admin/QuenTlnListe.h"
#include "admin/QuenTlnLogik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "forms/QuenForms.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/ListView.h"
#include "platform/NumText.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstring>

TQuenErgListXTlnDlg::TQuenErgListXTlnDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXTlnDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFixedWidth(570);
    setMinimumHeight(352);

    ListView1 = TeilnehmerListView(this);

    GroupBoxEingabe = new QGroupBox(QStringLiteral("Eingabe"), this);
    GroupBoxEingabe->setObjectName(QStringLiteral("GroupBoxEingabe"));
    auto* form = new QFormLayout(GroupBoxEingabe);
    MaskEditSNr = new QLineEdit(GroupBoxEingabe);
    MaskEditSNr->setObjectName(QStringLiteral("MaskEditSNr"));
    form->addRow(QStringLiteral("Stamm-Nr."), MaskEditSNr);
    RadioGroupGeschl = new platform::RadioGroup(
        QString(), {QStringLiteral("Herr"), QStringLiteral("Frau")}, 2, GroupBoxEingabe);
    RadioGroupGeschl->setObjectName(QStringLiteral("RadioGroupGeschl"));
    RadioGroupGeschl->setItemIndex(0);
    form->addRow(RadioGroupGeschl);
    EditName = new QLineEdit(GroupBoxEingabe);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(30);
    form->addRow(QStringLiteral("Nachname, Vorname"), EditName);
    LabelVerein = new QLabel(QStringLiteral("Verein"), GroupBoxEingabe);
    LabelVerein->setObjectName(QStringLiteral("LabelVerein"));
    EditVerein = new QLineEdit(GroupBoxEingabe);
    EditVerein->setObjectName(QStringLiteral("EditVerein"));
    EditVerein->setMaxLength(30);
    form->addRow(LabelVerein, EditVerein);
    LabelKlasse = new QLabel(QStringLiteral("Klasse"), GroupBoxEingabe);
    LabelKlasse->setObjectName(QStringLiteral("LabelKlasse"));
    ComboBoxKlasse = new QComboBox(GroupBoxEingabe);
    ComboBoxKlasse->setObjectName(QStringLiteral("ComboBoxKlasse"));
    form->addRow(LabelKlasse, ComboBoxKlasse);

    CheckBox1 = new QCheckBox(QStringLiteral("Änderungen auch in Stamm übernehmen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    ButtonNeu = TlnKnopf(this, "&Neuer Eintrag F4", "ButtonNeu");
    ButtonSpeichern = TlnKnopf(this, "Speichern F6", "ButtonSpeichern");
    ButtonBearbeiten = TlnKnopf(this, "Bearbeiten F5", "ButtonBearbeiten");
    ButtonEntfernen = TlnKnopf(this, "Entfernen ", "ButtonEntfernen");
    ButtonHilfe = TlnKnopf(this, "&Hilfe F1", "ButtonHilfe");
    ButtonBeenden = TlnKnopf(this, "B&eenden F2", "ButtonBeenden");
    connect(ButtonNeu, &QPushButton::clicked, this, &TQuenErgListXTlnDlg::ButtonNeuClick);
    connect(ButtonSpeichern, &QPushButton::clicked, this,
            &TQuenErgListXTlnDlg::ButtonSpeichernClick);
    connect(ButtonBearbeiten, &QPushButton::clicked, this,
            &TQuenErgListXTlnDlg::ButtonBearbeitenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this,
            &TQuenErgListXTlnDlg::ButtonEntfernenClick);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TQuenErgListXTlnDlg::ButtonHilfeClick);
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::accept);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GroupBoxEingabe);
    rechts->addWidget(CheckBox1);
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(ButtonNeu, 0, 0);
    knoepfe->addWidget(ButtonSpeichern, 0, 1);
    knoepfe->addWidget(ButtonBearbeiten, 1, 0);
    knoepfe->addWidget(ButtonEntfernen, 1, 1);
    knoepfe->addWidget(ButtonHilfe, 2, 0);
    knoepfe->addWidget(ButtonBeenden, 2, 1);
    rechts->addLayout(knoepfe);
    rechts->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(ListView1, 1);
    haupt->addLayout(rechts);

    // A selection that becomes empty gives -1 and leaves the inputs as they are. ButtonNeuClick
    // relies on this: it clears the selection and then fills in a new number, which is not
    // overwritten.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        const int i = GewaehlterSatz();
        if (i >= 0)
            TlnAnzeigen(i);
    });
    // Leaving the number field selects the row with the typed number, which decides whether a
    // later save updates or inserts.
    platform::beimVerlassen(MaskEditSNr, [this] { MaskEditSNrExit(); });
    platform::setzeHilfeThema(this, QStringLiteral("Quendo_2140_ErgebnislisteTeilnehmer.html"));
    // The function keys click the buttons, so keys and buttons take the same path.
    platform::fensterTaste(this, Qt::Key_F2, [this] { ButtonBeenden->click(); });
    platform::fensterTaste(this, Qt::Key_F4, [this] { ButtonNeu->click(); });
    platform::fensterTaste(this, Qt::Key_F5, [this] { ButtonBearbeiten->click(); });
    platform::fensterTaste(this, Qt::Key_F6, [this] { ButtonSpeichern->click(); });
    platform::enterWechseltFeld(this);
}

void TQuenErgListXTlnDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(QStringLiteral("Teilnehmer %1").arg(platform::fromFeld(ErgKopf.Kopfzeile)));
    const bool verein = CnfDat.VereinsnameAnzeigen >= 1;
    LabelVerein->setVisible(verein);
    EditVerein->setVisible(verein);
    // A hidden club field also drops out of the tab order.
    EditVerein->setFocusPolicy(verein ? Qt::StrongFocus : Qt::NoFocus);
    // The class box is refilled on every show so that changed class names appear. It is not
    // touched when there is no class system.
    if (CnfDat.Klassensystem >= 1) {
        LabelKlasse->show();
        ComboBoxKlasse->show();
        ComboBoxKlasse->clear();
        for (int k = 0; k < KlassenAnzahl(); ++k)
            ComboBoxKlasse->addItem(platform::fromFeld(CnfDat.Klassenbezeichnungen[k]));
    }
    TlnListeAufbauen();
    // Inputs start disabled after a show; New or Edit must be used before typing.
    ButtonEntfernen->setEnabled(ListView1->topLevelItemCount() > 0);
    if (ListView1->topLevelItemCount() > 0)
        ZeileWaehlen(0);
    CheckBox1->setChecked(true);
    ListView1->setFocus();
    EingabenFreigeben(false);
}

// Any hide the program causes, including Beenden through accept, writes the whole list. A failure
// is reported, and the list stays in memory.
void TQuenErgListXTlnDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    if (!WriteErgebnisliste(ZintDat.ErgDateiPfad))
        platform::fehler(platform::schreibFehlerText(), this);
}

void TQuenErgListXTlnDlg::TlnListeAufbauen() {
    ListenTeilnehmerZeigen(ListView1);
}

// Gives the row's position in the view, used to choose a neighbour after removal; -1 means none is
// selected.
int TQuenErgListXTlnDlg::GewaehlteZeile() const {
    const auto sel = ListView1->selectedItems();
    return sel.isEmpty() ? -1 : ListView1->indexOfTopLevelItem(sel.first());
}

// The record index is found through the number in column 0, because a row's position need not
// equal its record's index.
int TQuenErgListXTlnDlg::GewaehlterSatz() const {
    const auto sel = ListView1->selectedItems();
    return sel.isEmpty() ? -1 : TlnIndexVonNr(sel.first()->text(0).toInt());
}

// Searches the rows in order for the number. If none matches, the selection is cleared, so the
// inputs keep their text and a save inserts a new record; for example, typing 57 when no 57 is
// listed.
void TQuenErgListXTlnDlg::NrWaehlen(int nr) {
    for (int row = 0; row < ListView1->topLevelItemCount(); ++row)
        if (ListView1->topLevelItem(row)->text(0).toInt() == nr) {
            ZeileWaehlen(row);
            return;
        }
    ListView1->clearSelection();
}

void TQuenErgListXTlnDlg::ZeileWaehlen(int row) {
    QTreeWidgetItem* item = ListView1->topLevelItem(row);
    // Selecting the row that is already selected shows nothing anew, so what
    // was typed for that participant stays.
    if (item && ListView1->selectedItems() == QList<QTreeWidgetItem*>{item}) {
        ScrollListViewToItem(item, ListView1);
        return;
    }
    TlnZeileWaehlen(ListView1, item);
}

void TQuenErgListXTlnDlg::TlnAnzeigen(int i) {
    // An index outside the list is ignored, and the inputs keep what they show.
    if (i < 0 || i >= ErgebnisListe.Count())
        return;
    const _ergsatz& s = ErgebnisListe[i];
    MaskEditSNr->setText(QString::number(s.TlnNr));
    EditName->setText(platform::fromFeld(s.Name));
    EditVerein->setText(platform::fromFeld(s.Verein));
    RadioGroupGeschl->zeige(s.Geschlecht);
    KlasseSetzen(s);
}

void TQuenErgListXTlnDlg::KlasseSetzen(const _ergsatz& s) {
    // The class system chooses which class field is shown. A class beyond the box's entries shows
    // no choice; for example, Klasse 5 with three classes gives -1.
    const int k = CnfDat.Klassensystem >= 1 ? s.Klasse : s.Klasse2;
    ComboBoxKlasse->setCurrentIndex(k < ComboBoxKlasse->count() ? k : -1);
}

void TQuenErgListXTlnDlg::TlnEingabeLeeren() {
    MaskEditSNr->clear();
    EditName->clear();
    // The club is prefilled with the user's name, cut to the field's 30 characters.
    EditVerein->setText(platform::fromFeld(CnfDat.AnwenderName).left(30));
    RadioGroupGeschl->setItemIndex(0);
    ComboBoxKlasse->setCurrentIndex(ComboBoxKlasse->count() > 0 ? 0 : -1);
}

void TQuenErgListXTlnDlg::EingabenFreigeben(bool an) {
    for (QWidget* w : {static_cast<QWidget*>(MaskEditSNr), static_cast<QWidget*>(RadioGroupGeschl),
                       static_cast<QWidget*>(EditName), static_cast<QWidget*>(EditVerein),
                       static_cast<QWidget*>(ComboBoxKlasse)})
        w->setEnabled(an);
}

int TQuenErgListXTlnDlg::Klassenwahl() const {
    return ComboBoxKlasse->currentIndex();
}

void TQuenErgListXTlnDlg::MaskEditSNrExit() {
    const auto v = platform::parseInt(MaskEditSNr->text());
    // Text that is not a number, or is below 1, selects number 1, and huge values are capped so
    // the cast cannot overflow; for example, "abc" or "0" gives 1.
    const int n = v && *v >= 1 ? static_cast<int>(std::min<std::int64_t>(*v, INT32_MAX)) : 1;
    // The row is selected and shown; the focus stays in the inputs.
    NrWaehlen(n);
}

// Proposes the number after the last record with a number above 0, scanning from the end, and
// preselects that record's class. With an empty list, nr and klasse stay 0: the box shows 1 and
// selects class 0, or -1 if the box is empty. A class beyond the entries falls back to the last
// one.
void TQuenErgListXTlnDlg::ButtonNeuClick() {
    int nr = 0;
    int klasse = 0;
    // The last listed participant: records numbered 0 are no participants.
    for (int i = ErgebnisListe.Count() - 1; i >= 0; --i)
        if (ErgebnisListe[i].TlnNr > 0) {
            const _ergsatz& letzter = ErgebnisListe[i];
            nr = letzter.TlnNr;
            klasse = CnfDat.Klassensystem >= 1 ? letzter.Klasse : letzter.Klasse2;
            break;
        }
    ListView1->clearSelection();
    MaskEditSNr->setText(QString::number(nr + 1));
    EingabenFreigeben(true);
    ComboBoxKlasse->setCurrentIndex(klasse < ComboBoxKlasse->count() ? klasse
                                                                     : ComboBoxKlasse->count() - 1);
    platform::focusField(MaskEditSNr);
}

void TQuenErgListXTlnDlg::ButtonBearbeitenClick() {
    EingabenFreigeben(true);
    platform::focusField(EditName);
}

// Returns false only when a new number is rejected; a failed master copy is reported, and the
// result is still true. With a selected record the fields are written into it and only its row's
// name cell is updated. Otherwise a zeroed record is inserted at the index TlnEinfuegeIndex gives
// for its number, the view is rebuilt and the new row selected.
bool TQuenErgListXTlnDlg::TlnSpeichern() {
    auto uebernehmen = [this](_ergsatz& s) {
        platform::toFeld(s.Name, EditName->text());
        platform::toFeld(s.Verein, EditVerein->text());
        RadioGroupGeschl->speichere(s.Geschlecht);
        // Without a chosen class the record keeps its class (never 255).
        if (Klassenwahl() >= 0) {
            if (CnfDat.Klassensystem >= 1)
                s.Klasse = static_cast<uint8_t>(Klassenwahl());
            else
                s.Klasse2 = static_cast<uint8_t>(Klassenwahl());
        }
    };

    int index = GewaehlterSatz();
    // The name under which the list knew the participant before this save.
    QString bisher = EditName->text();
    if (index >= 0) {
        bisher = platform::fromFeld(ErgebnisListe[index].Name);
        uebernehmen(ErgebnisListe[index]);
        QTreeWidgetItem* zeile = ListView1->selectedItems().first();
        zeile->setText(1, EditName->text());
        ScrollListViewToItem(zeile, ListView1);
    } else {
        const QString text = MaskEditSNr->text();
        const auto v = platform::parseInt(text);
        // After the box the number is typed again: the focus goes back to it from
        // wherever the save was asked for (the club, say), where it would be
        // appended to what that field holds.
        const auto nummerNeu = [this] {
            if (MaskEditSNr->isEnabled())
                platform::focusField(MaskEditSNr);
        };
        // parseInt gives no value for text that is not an integer.
        if (!v) {
            platform::ui().message(this, QStringLiteral("Quendo"),
                                   QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text),
                                   platform::Icon::Error, platform::Buttons::Ok);
            nummerNeu();
            return false;
        }
        // Participant numbers share the master's range, so a copy always has a
        // slot.
        if (*v > 999) {
            platform::fehler(StammNrBereichText(), this);
            nummerNeu();
            return false;
        }
        // Numbers below 1 become 1; for example, "-3" is stored as 1.
        const int nr = *v < 1 ? 1 : static_cast<int>(*v);
        _ergsatz neu;
        // Fields that uebernehmen does not set start at zero.
        std::memset(&neu, 0, sizeof neu);
        neu.TlnNr = nr;
        uebernehmen(neu);
        index = TlnEinfuegeIndex(nr);
        ErgebnisListe.Insert(index, neu);
        TlnListeAufbauen();
        NrWaehlen(nr);
        ListView1->setFocus();
    }

    // index now points at the updated or newly inserted record.
    const _ergsatz& satz = ErgebnisListe[index];
    if (CheckBox1->isChecked() &&
        StammKopieErlaubt(satz.TlnNr, bisher, platform::fromFeld(satz.Name))) {
        // The cursor is restored before any error box, so the box is not shown under a wait
        // cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TlnInStammKopieren(satz);
        const bool ok = WriteStammTln(2, ZintDat.StammDbfPfad);
        QApplication::restoreOverrideCursor();
        if (!ok)
            platform::fehler(platform::schreibFehlerText(), this);
    }
    return true;
}

// A participant of the list may carry a number that the master gives to someone
// else (a guest numbered freely in the list): that person is replaced only when
// the user says so. A renamed participant is still the same person.
bool TQuenErgListXTlnDlg::StammKopieErlaubt(int nr, const QString& bisher, const QString& neu) {
    // A slot that belongs to no one else, or to this same person, is copied to without asking;
    // otherwise only a Yes allows it.
    if (!StammSlotGehoertAnderem(nr, bisher))
        return true;
    const QString text = QStringLiteral("Achtung!\nIm Stamm ist unter Nr: %1\n%2\neingetragen.\n"
                                        "Mit %3 überschreiben?")
                             .arg(nr)
                             .arg(platform::fromFeld(StammTln[nr].Name), neu);
    return platform::frage(QStringLiteral("Stamm-Teilnehmer überschreiben"), text,
                           platform::Buttons::YesNo, this) == platform::Answer::Yes;
}

void TQuenErgListXTlnDlg::ButtonSpeichernClick() {
    // Selects the row that matches the typed number first. If that number exists, the save
    // overwrites that record instead of inserting; for example, typing 12 while 12 is listed
    // updates record 12.
    MaskEditSNrExit();
    if (!TlnSpeichern())
        return;
    if (QuenErgListDlg)
        QuenErgListDlg->StatistikAnzeigen();
    // Inputs are disabled only after a successful save, so a rejected number can be corrected in
    // place.
    EingabenFreigeben(false);
}

void TQuenErgListXTlnDlg::ButtonEntfernenClick() {
    // The row is taken before deletion so the selection can stay at the same position. For
    // example, removing row 4 of five leaves four rows, and min(4, 3) selects row 3.
    const int zeile = GewaehlteZeile();
    const int index = GewaehlterSatz();
    if (index < 0)
        return;
    const _ergsatz& s = ErgebnisListe[index];
    const auto antwort =
        platform::ui().message(this, QStringLiteral("Teilnehmer entfernen"),
                               QStringLiteral("\nNr: %1\n%2\nwirklich entfernen?")
                                   .arg(s.TlnNr)
                                   .arg(platform::fromFeld(s.Name)),
                               platform::Icon::Question, platform::Buttons::OkCancel);
    if (antwort != platform::Answer::Ok)
        return;
    // The removal reaches the file only when the window is hidden.
    ErgebnisListe.Delete(index);
    TlnListeAufbauen();
    const int anzahl = ListView1->topLevelItemCount();
    if (anzahl == 0)
        TlnEingabeLeeren();
    else
        ZeileWaehlen(std::min(zeile, anzahl - 1));
    // The button follows the record count, not the number of rows in the view.
    ButtonEntfernen->setEnabled(ErgebnisListe.Count() > 0);
}

void TQuenErgListXTlnDlg::ButtonHilfeClick() {
    platform::zeigeHilfe(QStringLiteral("Quendo_2140_ErgebnislisteTeilnehmer.html"), this);
}
