/*
 * Builds the target editor dialog for either table and connects its inputs to a TargetEditorModel,
 * which holds the rules. Each show that is not spontaneous runs FormShow: the model starts again,
 * the two combo boxes are filled from the ZintDat name lists, then the list is rebuilt and target
 * 0 is shown. A row change goes through ListBox1Click to the model and back through
 * ScheibeAnzeigen. Saving reads every input with eingaben, lets the model clamp and store them,
 * and writes the clamped texts back. m_fuellt mutes the list signals while the window fills the
 * list itself, and every way of closing passes through done, which calls schreiben first.
 */
#include "admin/TargetEditorWindow.h"

#include "admin/SettingsDialog.h"
#include "data/QuenAusgabeHilfen.h"
#include "platform/Hilfe.h"
#include "platform/RadioGroup.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Returns the same widget, so that creating and naming a widget fit in one expression.
template <class W> W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A number input of at most `stellen` digits.
QLineEdit* zahlFeld(QWidget* parent, const QString& name, int stellen) {
    auto* e = benannt(new QLineEdit(parent), name);
    e->setMaxLength(stellen);
    // The pattern allows zero up to `stellen` digits, so an empty field is accepted and the model
    // receives the text as typed; for 4 digits the pattern is [0-9]{0,4}.
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(stellen)), e));
    // The width grows with the digit count: 2 digits give 40 pixels, 4 digits give 60.
    e->setFixedWidth(20 + 10 * stellen);
    return e;
}

QLabel* beschriftung(QWidget* parent, const QString& name, const QString& text) {
    return benannt(new QLabel(text, parent), name);
}

// Beeps, then shows a warning with only an Ok button; the answer is not used.
void warnung(QWidget* parent, const QString& text) {
    platform::ui().beep();
    platform::ui().message(parent, QStringLiteral("Warnung"), text, platform::Icon::Warning,
                           platform::Buttons::Ok);
}

} // namespace

TargetEditorWindow::TargetEditorWindow(TargetTable table, QWidget* parent)
    : QDialog(parent), m_modell(table) {
    // Only this flag separates the two tables in the layout: it decides whether the annual series
    // input exists, the object name of the tenths group and whether the Save button gets a
    // mnemonic.
    const bool vorgaben = table == TargetTable::Defaults;
    auto* haupt = new QHBoxLayout(this);

    ListBox1 = benannt(new QListWidget(this), QStringLiteral("ListBox1"));
    // Single selection, so the current row is the one chosen target.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setMinimumWidth(220);
    haupt->addWidget(ListBox1);

    auto* rechts = new QVBoxLayout();
    haupt->addLayout(rechts);
    auto* felder = new QGridLayout();
    rechts->addLayout(felder);
    // Grid row counter; each zeile++ after the last widget of a row moves on to the next grid row.
    int zeile = 0;

    LabelScheibenName =
        beschriftung(this, QStringLiteral("LabelScheibenName"), QStringLiteral("Scheibenname"));
    EditScheibenName = benannt(new QLineEdit(this), QStringLiteral("EditScheibenName"));
    EditScheibenName->setMaxLength(40);
    felder->addWidget(LabelScheibenName, zeile, 0);
    felder->addWidget(EditScheibenName, zeile++, 1, 1, 2);

    RadioButtonSchbAZ = benannt(new QRadioButton(QStringLiteral("Anwählbar"), this),
                                QStringLiteral("RadioButtonSchbAZ"));
    RadioButtonSchbNAZ =
        benannt(new QRadioButton(QStringLiteral("Nicht anwählbar, da kombiniert"), this),
                QStringLiteral("RadioButtonSchbNAZ"));
    felder->addWidget(RadioButtonSchbAZ, zeile, 1);
    felder->addWidget(RadioButtonSchbNAZ, zeile++, 2);

    LabelSchbSpiegel =
        beschriftung(this, QStringLiteral("LabelSchbSpiegel"), QStringLiteral("Scheibenspiegel"));
    ComboBoxSchbSpiegel = benannt(new QComboBox(this), QStringLiteral("ComboBoxSchbSpiegel"));
    felder->addWidget(LabelSchbSpiegel, zeile, 0);
    felder->addWidget(ComboBoxSchbSpiegel, zeile++, 1, 1, 2);
    LabelStreifentyp =
        beschriftung(this, QStringLiteral("LabelStreifentyp"), QStringLiteral("Streifentyp"));
    ComboBoxStreifentyp = benannt(new QComboBox(this), QStringLiteral("ComboBoxStreifentyp"));
    felder->addWidget(LabelStreifentyp, zeile, 0);
    felder->addWidget(ComboBoxStreifentyp, zeile++, 1, 1, 2);
    LabelSchussProScheibe = beschriftung(this, QStringLiteral("LabelSchussProScheibe"),
                                         QStringLiteral("Schuss pro Scheibe (1-15)"));
    // Two digits are enough for the stated range 1-15; the range itself is kept by the clamping in
    // the model's save.
    MaskEditSchussProScheibe = zahlFeld(this, QStringLiteral("MaskEditSchussProScheibe"), 2);
    felder->addWidget(LabelSchussProScheibe, zeile, 0);
    felder->addWidget(MaskEditSchussProScheibe, zeile++, 1);
    CheckBoxSchbAzg =
        benannt(new QCheckBox(QStringLiteral("Auf Monitor Scheibenspiegel anzeigen"), this),
                QStringLiteral("CheckBoxSchbAzg"));
    CheckBoxSchbAzg->setToolTip(QStringLiteral("Anzeige des Scheibenspiegels auf dem Monitor"));
    felder->addWidget(CheckBoxSchbAzg, zeile++, 1, 1, 2);

    // Item 0 is rings and item 1 Teiler, the same order as TargetInput::teilereingabe.
    RadioGroup1 = benannt(
        new platform::RadioGroup(QStringLiteral("für Eingabe von"),
                                 {QStringLiteral("Ringen"), QStringLiteral("Teilern")}, 2, this),
        QStringLiteral("RadioGroup1"));
    felder->addWidget(RadioGroup1, zeile++, 0, 1, 3);
    // The group has no title; its object name depends on the table.
    RadioGroupZehntelWahl = benannt(
        new platform::RadioGroup(
            QString(), {QStringLiteral("ganze Ringe"), QStringLiteral("Zehntelringe")}, 2, this),
        vorgaben ? QStringLiteral("RadioGroupZehntelStamm") : QStringLiteral("RadioGroupZehntel"));
    felder->addWidget(RadioGroupZehntelWahl, zeile++, 0, 1, 3);

    // The sort mode, the number of series and the summation choice share one grid row.
    auto* sortierung = new QHBoxLayout();
    RadioGroupAuswertmodus = benannt(
        new platform::RadioGroup(
            QStringLiteral("Art der Sortierung"),
            {QStringLiteral("nach bester Serie"), QStringLiteral("nach der Summe von")}, 1, this),
        QStringLiteral("RadioGroupAuswertmodus"));
    MaskEdit1 = zahlFeld(this, QStringLiteral("MaskEdit1"), 2);
    LabelSerien = beschriftung(this, QStringLiteral("LabelSerien"), QStringLiteral("Serien"));
    sortierung->addWidget(RadioGroupAuswertmodus);
    sortierung->addWidget(MaskEdit1, 0, Qt::AlignBottom);
    sortierung->addWidget(LabelSerien, 0, Qt::AlignBottom);
    RadioGroup2 = benannt(new platform::RadioGroup(QStringLiteral("summiert werden"),
                                                   {QStringLiteral("die ersten Serien"),
                                                    QStringLiteral("die besten Serien")},
                                                   1, this),
                          QStringLiteral("RadioGroup2"));
    sortierung->addWidget(RadioGroup2);
    felder->addLayout(sortierung, zeile++, 0, 1, 3);

    // The annual series input exists only for the default targets; in the open list both pointers
    // stay null, so every later use checks them.
    if (vorgaben) {
        LabelJmErg =
            beschriftung(this, QStringLiteral("LabelJmErg"),
                         QStringLiteral("Anzahl Serien für Addition Jahreswertung (1-12)"));
        MaskEditJmErg = zahlFeld(this, QStringLiteral("MaskEditJmErg"), 2);
        felder->addWidget(LabelJmErg, zeile, 0, 1, 2);
        felder->addWidget(MaskEditJmErg, zeile++, 2);
    }
    LabelTeilergrenze = beschriftung(this, QStringLiteral("LabelTeilergrenze"),
                                     QStringLiteral("Teilergrenze (100 - 9999)"));
    // Four digits allow up to 9999; the lower bound of the Teiler limit is left to the model's
    // clamping.
    MaskEditTeilergrenze = zahlFeld(this, QStringLiteral("MaskEditTeilergrenze"), 4);
    felder->addWidget(LabelTeilergrenze, zeile, 0);
    felder->addWidget(MaskEditTeilergrenze, zeile++, 1);
    LabelBezugsteiler = beschriftung(this, QStringLiteral("LabelBezugsteiler"),
                                     QStringLiteral("Bezugsteiler (0 - 999)"));
    // Also four digits, although the label names 0 - 999; the stored value is clamped by the
    // model.
    MaskEditBezugsteiler = zahlFeld(this, QStringLiteral("MaskEditBezugsteiler"), 4);
    felder->addWidget(LabelBezugsteiler, zeile, 0);
    felder->addWidget(MaskEditBezugsteiler, zeile++, 1);

    // The explanation text is set in FormShow, not here.
    StaticText8 = benannt(new QLabel(this), QStringLiteral("StaticText8"));
    StaticText8->setWordWrap(true);
    StaticText8->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rechts->addWidget(StaticText8);

    auto* knoepfe = new QGridLayout();
    rechts->addLayout(knoepfe);
    // Buttons are not auto-default, so Return in an input does not press one of them.
    const auto knopf = [this](const QString& text, const QString& name) {
        auto* b = benannt(new QPushButton(text, this), name);
        b->setAutoDefault(false);
        return b;
    };
    ButtonNeu = knopf(QStringLiteral("&Neu"), QStringLiteral("ButtonNeu"));
    ButtonSpeichern = knopf(vorgaben ? QStringLiteral("Speichern") : QStringLiteral("&Speichern"),
                            QStringLiteral("ButtonSpeichern"));
    ButtonEntfernen = knopf(QStringLiteral("E&ntfernen"), QStringLiteral("ButtonEntfernen"));
    ButtonKombinationen = knopf(QStringLiteral("K&ombinationen + Teilerumrechnung >>"),
                                QStringLiteral("ButtonKombinationen"));
    ButtonOk = knopf(QStringLiteral("B&eenden"), QStringLiteral("ButtonOk"));
    ButtonHilfe = knopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"));
    knoepfe->addWidget(ButtonNeu, 0, 0);
    knoepfe->addWidget(ButtonSpeichern, 0, 1);
    knoepfe->addWidget(ButtonEntfernen, 0, 2);
    knoepfe->addWidget(ButtonKombinationen, 1, 0, 1, 3);
    knoepfe->addWidget(ButtonOk, 2, 1);
    knoepfe->addWidget(ButtonHilfe, 2, 2);

    setDialogFrame(this);

    // While m_fuellt is set the window is filling the list itself, and the row changes that clear
    // and setCurrentRow cause must not select or show a target.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fuellt)
            ListBox1Click();
    });
    // A click on the row already chosen shows its stored values again too:
    // what was typed and not saved is dropped.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_fuellt && ListBox1->row(item) == ListBox1->currentRow())
            ListBox1Click();
    });
    connect(ButtonSpeichern, &QPushButton::clicked, this, [this] { ScheibeSpeichern(); });
    connect(ButtonNeu, &QPushButton::clicked, this, [this] { ButtonNeuClick(); });
    connect(ButtonEntfernen, &QPushButton::clicked, this, [this] { ButtonEntfernenClick(); });
    connect(RadioButtonSchbAZ, &QRadioButton::clicked, this, [this] { AnwaehlbarClick(); });
    connect(RadioButtonSchbNAZ, &QRadioButton::clicked, this, [this] { AnwaehlbarClick(); });
    // Each of the three groups has exactly two buttons; every click is routed to the group's
    // handler.
    for (int i = 0; i < 2; ++i) {
        connect(RadioGroup1->button(i), &QRadioButton::clicked, this,
                [this] { RadioGroup1Click(); });
        connect(RadioGroupAuswertmodus->button(i), &QRadioButton::clicked, this,
                [this] { RadioGroupAuswertmodusClick(); });
        connect(RadioGroupZehntelWahl->button(i), &QRadioButton::clicked, this,
                [this] { ZehntelClick(); });
    }
    connect(ButtonKombinationen, &QPushButton::clicked, this, [this] { KombinationenOeffnen(); });
    // accept ends in done, so Beenden writes the table as well.
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonHilfe, &QPushButton::clicked, this,
            [this] { platform::zeigeHilfe(hilfeThema(), this); });
}

void TargetEditorWindow::showEvent(QShowEvent* event) {
    // A window coming back from the task bar is no new opening.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// accept, reject and the window's close box all end here; schreiben runs before the dialog is
// closed.
void TargetEditorWindow::done(int result) {
    schreiben();
    QDialog::done(result);
}

void TargetEditorWindow::FormShow() {
    setWindowTitle(titel());
    platform::setzeHilfeThema(this, hilfeThema());
    StaticText8->setText(QStringLiteral(
        "Ist eine Scheibe als 'Anwählbar' markiert, ist diese bei der Ergebniseingabe auswählbar "
        "und kann unter 'Kombinationen' mit bis zu fünf als 'Nicht anwählbar, da kombiniert' "
        "markierten Scheiben kombiniert werden."));
    // The model starts with target 0 chosen and nothing new or moved, so the list rebuilt below
    // selects row 0.
    m_modell.start();
    ComboBoxSchbSpiegel->clear();
    // Empty names get no item, so an item's index counts only the non-empty names before it.
    for (const QString& n : ZintDat.ScheibenspiegelNamen)
        if (!n.isEmpty())
            ComboBoxSchbSpiegel->addItem(n);
    ComboBoxStreifentyp->clear();
    for (const QString& n : ZintDat.StreifentypNamen)
        if (!n.isEmpty())
            ComboBoxStreifentyp->addItem(n);
    // The list is built before the target is shown, so the chosen row and the shown values belong
    // to the same slot.
    ListAufbauen();
    ScheibeAnzeigen();
}

// Same rule as canRemove: a row other than 0 and at least two targets. Example: with a single
// target, row 0 leaves removal off and forces "Anwählbar", which keeps target 0 selectable.
void TargetEditorWindow::knoepfeFuerZeile(int row) {
    const bool offen = row >= 1 && m_modell.rows() >= 2;
    ButtonEntfernen->setEnabled(offen);
    RadioButtonSchbNAZ->setEnabled(offen);
    if (!offen)
        RadioButtonSchbAZ->setChecked(true);
}

// Refills the list from the model with the list signals muted; names() also marks target 0
// selectable again when it is chosen.
void TargetEditorWindow::ListAufbauen() {
    m_fuellt = true;
    ListBox1->clear();
    ListBox1->addItems(m_modell.names());
    knoepfeFuerZeile(m_modell.selectedSlot());
    ButtonNeu->setEnabled(m_modell.canAdd());
    ButtonKombinationen->setEnabled(true);
    // Row and slot are the same number because the used slots lie together from slot 0.
    ListBox1->setCurrentRow(m_modell.selectedSlot());
    m_fuellt = false;
}

void TargetEditorWindow::ScheibeAnzeigen() {
    const TargetInput in = m_modell.shown();
    EditScheibenName->setText(in.name);
    (in.anwaehlbar ? RadioButtonSchbAZ : RadioButtonSchbNAZ)->setChecked(true);
    // setChecked does not emit clicked, so the inputs that depend on selectability are shown or
    // hidden here directly.
    AnwaehlbarClick();
    // A stored index beyond the items shows no choice (-1) instead of a wrong entry.
    ComboBoxSchbSpiegel->setCurrentIndex(
        in.scheibenspiegel < ComboBoxSchbSpiegel->count() ? in.scheibenspiegel : -1);
    ComboBoxStreifentyp->setCurrentIndex(
        in.streifentyp < ComboBoxStreifentyp->count() ? in.streifentyp : -1);
    RadioGroupZehntelWahl->setItemIndex(in.zehntel);
    // Reads back what the group actually shows, so ZehntelClick compares against the visible
    // choice.
    m_zehntelGezeigt = RadioGroupZehntelWahl->itemIndex();
    RadioGroupAuswertmodus->setItemIndex(in.nachSumme ? 1 : 0);
    MaskEdit1->setText(in.sortierung);
    // Under the policy that ties summation to "nach der Summe von", the summation group is off for
    // "nach bester Serie".
    RadioGroup2->setEnabled(in.nachSumme || !m_modell.policy().summierungOnlyWithSum);
    MaskEditSchussProScheibe->setText(in.schuss);
    CheckBoxSchbAzg->setChecked(in.spiegelAnzeigen);
    RadioGroup1->setItemIndex(in.teilereingabe);
    if (MaskEditJmErg)
        MaskEditJmErg->setText(in.jwSerien);
    MaskEditTeilergrenze->setText(in.teilergrenze);
    MaskEditBezugsteiler->setText(in.bezugsteiler);
    RadioGroup2->setItemIndex(in.summierung);
    // Called after all values are set, so the ring or Teiler inputs match the shown input kind.
    RadioGroup1Click();
}

// Collects the inputs as the window holds them: texts as typed, -1 for a combo box without a
// choice, and an empty annual series text when that input does not exist.
TargetInput TargetEditorWindow::eingaben() const {
    TargetInput in;
    in.name = EditScheibenName->text();
    in.anwaehlbar = RadioButtonSchbAZ->isChecked();
    in.scheibenspiegel = ComboBoxSchbSpiegel->currentIndex();
    in.streifentyp = ComboBoxStreifentyp->currentIndex();
    in.schuss = MaskEditSchussProScheibe->text();
    in.spiegelAnzeigen = CheckBoxSchbAzg->isChecked();
    in.teilereingabe = RadioGroup1->itemIndex();
    in.zehntel = RadioGroupZehntelWahl->itemIndex();
    in.nachSumme = RadioGroupAuswertmodus->itemIndex() == 1;
    in.sortierung = MaskEdit1->text();
    in.summierung = RadioGroup2->itemIndex();
    in.jwSerien = MaskEditJmErg ? MaskEditJmErg->text() : QString();
    in.teilergrenze = MaskEditTeilergrenze->text();
    in.bezugsteiler = MaskEditBezugsteiler->text();
    return in;
}

void TargetEditorWindow::ScheibeSpeichern() {
    if (ListBox1->currentRow() < 0)
        return;
    // The slot is taken before saving, because the list item and the buttons of that slot are
    // updated afterwards.
    const int t = m_modell.selectedSlot();
    TargetInput in = eingaben();
    // Recorded before save, since save replaces an empty name with the proposal "Scheibe %d".
    const bool ohneName = in.name.isEmpty();
    if (!m_modell.save(in))
        return;
    // The fields get back the clamped values the model stored, so the window shows what was really
    // saved.
    EditScheibenName->setText(in.name);
    MaskEditSchussProScheibe->setText(in.schuss);
    MaskEdit1->setText(in.sortierung);
    MaskEditTeilergrenze->setText(in.teilergrenze);
    MaskEditBezugsteiler->setText(in.bezugsteiler);
    if (MaskEditJmErg)
        MaskEditJmErg->setText(in.jwSerien);
    if (QListWidgetItem* item = ListBox1->item(t))
        item->setText(in.name);
    // After a proposal was filled in, the name field gets the focus so the user can type over it.
    if (ohneName)
        platform::focusField(EditScheibenName);
    // After "Neu" both Neu and Entfernen were off; saving opens them again according to the row
    // and the free slots.
    knoepfeFuerZeile(t);
    ButtonNeu->setEnabled(m_modell.canAdd());
}

void TargetEditorWindow::ListBox1Click() {
    const int row = ListBox1->currentRow();
    // -1 while the list has no current row, for example right after it was cleared.
    if (row < 0)
        return;
    m_modell.select(row);
    knoepfeFuerZeile(row);
    ScheibeAnzeigen();
}

void TargetEditorWindow::ButtonNeuClick() {
    const int t = m_modell.addNew();
    if (t < 0)
        return;
    m_fuellt = true;
    // The list grows with empty items up to the new slot, so item(t) exists before its text is
    // set.
    while (ListBox1->count() <= t)
        ListBox1->addItem(QString());
    ListBox1->item(t)->setText(TargetEditorModel::suggestedName(t));
    ListBox1->setCurrentRow(t);
    m_fuellt = false;
    EditScheibenName->setText(TargetEditorModel::suggestedName(t));
    platform::focusField(EditScheibenName);
    // No further "Neu" and no removal until the new target is saved.
    ButtonNeu->setEnabled(false);
    ButtonEntfernen->setEnabled(false);
    // Target 0 may never be made non-selectable; the other inputs keep the values of the target
    // shown before, so the new target starts from them.
    RadioButtonSchbNAZ->setEnabled(t >= 1);
    if (t >= 1) {
        MaskEditBezugsteiler->setText(QStringLiteral("0"));
    } else {
        RadioButtonSchbAZ->setChecked(true);
        AnwaehlbarClick();
    }
}

void TargetEditorWindow::ButtonEntfernenClick() {
    // Nothing happens without a chosen row or when removal is not open for it.
    if (ListBox1->currentRow() < 0 || !m_modell.canRemove())
        return;
    // The lock is checked before asking, so the user is not asked about a removal that is refused
    // anyway.
    if (m_modell.removalLocked()) {
        warnung(this, QStringLiteral("Achtung !,\n\rgewählte Scheibe wurde im Stamm erstellt!\n\r"
                                     "Das Entfernen ist deshalb hier nicht möglich.\n\r"));
        return;
    }
    // The defaults text speaks of results in a result list, the open list text of results in
    // general.
    const QString frage =
        m_modell.table() == TargetTable::Defaults
            ? QStringLiteral("Achtung !,\n\rWenn in einer Ergebnisliste Ergebnisse für diese "
                             "Scheibe\n\rvorhanden sind, gehen diese mit dem Entfernen der "
                             "Scheibe verloren!\n\rScheibe trotzdem entfernen ?")
            : QStringLiteral("Achtung !,\n\rWenn Ergebnisse für diese Scheibe vorhanden sind,\n\r"
                             "gehen diese mit dem Entfernen der Scheibe verloren!\n\rScheibe "
                             "trotzdem entfernen ?");
    platform::ui().beep();
    // Only a clear Yes removes: a closed box loses no results.
    if (platform::ui().message(this, QStringLiteral("Warnung"), frage, platform::Icon::Warning,
                               platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    // The model moves later targets down and chooses the same row or the last; rebuilding and
    // showing follow that choice.
    m_modell.remove();
    ListAufbauen();
    ScheibeAnzeigen();
}

// A non-selectable target hides its mirror, strip type, shots per target and monitor display
// inputs.
void TargetEditorWindow::AnwaehlbarClick() {
    const bool anwaehlbar = RadioButtonSchbAZ->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(LabelSchbSpiegel), static_cast<QWidget*>(ComboBoxSchbSpiegel),
          static_cast<QWidget*>(LabelStreifentyp), static_cast<QWidget*>(ComboBoxStreifentyp),
          static_cast<QWidget*>(LabelSchussProScheibe),
          static_cast<QWidget*>(MaskEditSchussProScheibe), static_cast<QWidget*>(CheckBoxSchbAzg)})
        w->setVisible(anwaehlbar);
    ButtonKombinationen->setEnabled(true);
}

void TargetEditorWindow::RadioGroup1Click() {
    // Ring inputs and Teiler inputs exclude each other. Example: item 1 (Teiler) hides the tenths,
    // sorting, summation and annual series inputs and shows the Teiler limit and reference Teiler.
    const bool ringe = RadioGroup1->itemIndex() == 0;
    for (QWidget* w :
         {static_cast<QWidget*>(RadioGroupZehntelWahl),
          static_cast<QWidget*>(RadioGroupAuswertmodus), static_cast<QWidget*>(MaskEdit1),
          static_cast<QWidget*>(LabelSerien), static_cast<QWidget*>(RadioGroup2),
          static_cast<QWidget*>(LabelJmErg), static_cast<QWidget*>(MaskEditJmErg)})
        if (w)
            w->setVisible(ringe);
    for (QWidget* w :
         {static_cast<QWidget*>(LabelTeilergrenze), static_cast<QWidget*>(MaskEditTeilergrenze),
          static_cast<QWidget*>(LabelBezugsteiler), static_cast<QWidget*>(MaskEditBezugsteiler)})
        w->setVisible(!ringe);
}

void TargetEditorWindow::RadioGroupAuswertmodusClick() {
    // Without the tie to the sum mode, summation stays open under every sort mode.
    if (!m_modell.policy().summierungOnlyWithSum) {
        RadioGroup2->setEnabled(true);
        return;
    }
    const bool summe = RadioGroupAuswertmodus->itemIndex() == 1;
    // Switching to the sum mode shows the summation stored for the target again, not what was
    // clicked earlier.
    if (summe)
        RadioGroup2->setItemIndex(m_modell.shown().summierung);
    RadioGroup2->setEnabled(summe);
}

void TargetEditorWindow::ZehntelClick() {
    // A click on the choice already shown changes nothing.
    if (RadioGroupZehntelWahl->itemIndex() == m_zehntelGezeigt)
        return;
    // The model is asked before m_zehntelGezeigt changes, with the newly clicked value.
    const TenthsChange c = m_modell.tenthsChange(RadioGroupZehntelWahl->itemIndex());
    m_zehntelGezeigt = RadioGroupZehntelWahl->itemIndex();
    if (c == TenthsChange::None)
        return;
    const int t = m_modell.selectedSlot();
    // A warning for the defaults: the new choice stays as clicked.
    if (c == TenthsChange::Warned)
        platform::info(
            QStringLiteral("Die Umstellung ganze Ringe/Zehntelringe sollte nur für "
                           "Ringscheiben vorgenommen werden,\nfür die im eingestellten "
                           "Jahreswertungszeitraum noch keine Ergebnisse vorhanden sind!"),
            this);
    // Refused: the stored tenths setting of the target goes back into the group and is remembered
    // as shown.
    if (c == TenthsChange::Refused) {
        platform::fehler(QStringLiteral("Für die Scheibe %1 sind bereits Ergebnisse vorhanden.\n "
                                        "deshalb ist eine Umstellung ganze Ringe/ Zehntelringe "
                                        "nicht möglich!")
                             .arg(m_modell.name(t)),
                         this);
        RadioGroupZehntelWahl->setItemIndex(m_modell.scheibe(t).Zehntelwertung);
        m_zehntelGezeigt = RadioGroupZehntelWahl->itemIndex();
    }
    // The notice about lifted combinations follows only for a target that has combinations.
    if (!HatKombinationen(t))
        return;
    // Read after a possible refusal, so a refused change names the stored setting.
    const QString art = RadioGroupZehntelWahl->itemIndex() == 1 ? QStringLiteral("Zehntelringe")
                                                                : QStringLiteral("ganze Ringe");
    platform::info(
        QStringLiteral("Mit dem Speichern der Umstellung auf %1 \nwerden evtl. vorhandene "
                       "Kombinationen \nmit weiteren Ringscheiben aufgehoben!\nBitte "
                       "diese unter 'Kombinationen + Teilerumrechnung'\nneu einstellen!")
            .arg(art),
        this);
}
