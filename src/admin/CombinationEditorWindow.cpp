/*
 * Shows a CombinationEditorModel in two lists. Picking a target on the left marks the right rows
 * that its working slots name, and each change of the right selection is written back into those
 * slots before the factor box is rebuilt. AktuelleZeile holds the left row whose slots are being
 * edited. m_fuellt is set while the code itself changes list or combo contents, so that the
 * selection signals do not re-enter the click handlers. FormShow() must run first because it calls
 * start() and fills both lists; OkClick() stores the shown selection once more and copies the
 * working copy into the table.
 */
#include "admin/CombinationEditorWindow.h"

#include "platform/FormHilfen.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same widget, so that creating and naming fit into one
// expression.
template <class W> W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Beeps, then shows an error box that has only an OK button.
void fehlerDialog(QWidget* parent, const QString& text) {
    platform::ui().beep();
    platform::ui().message(parent, QStringLiteral("Fehler"), text, platform::Icon::Error,
                           platform::Buttons::Ok);
}

} // namespace

CombinationEditorWindow::CombinationEditorWindow(TargetTable table, const QString& okName,
                                                 const QString& hilfeThema, QWidget* parent)
    : SettingsDialog(parent), m_modell(table) {
    auto* haupt = new QVBoxLayout(this);

    auto* listen = new QHBoxLayout();
    auto* gruppeLinks = new QGroupBox(QStringLiteral("Scheibe"), this);
    auto* links = new QVBoxLayout(gruppeLinks);
    ListBox1 = benannt(new QListWidget(gruppeLinks), "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    links->addWidget(ListBox1);
    auto* gruppeRechts = new QGroupBox(QStringLiteral("kombiniert mit"), this);
    auto* rechts = new QVBoxLayout(gruppeRechts);
    ListBox2 = benannt(new QListWidget(gruppeRechts), "ListBox2");
    // MultiSelection lets a plain click toggle a row; ListBox2Click checks every change.
    ListBox2->setSelectionMode(QAbstractItemView::MultiSelection);
    rechts->addWidget(ListBox2);
    listen->addWidget(gruppeLinks);
    listen->addWidget(gruppeRechts);
    haupt->addLayout(listen);

    GroupBoxTlUr =
        benannt(new QGroupBox(QStringLiteral("Teiler-Umrechnung"), this), "GroupBoxTlUr");
    auto* satz = new QHBoxLayout(GroupBoxTlUr);
    StaticText6 =
        benannt(new QLabel(QStringLiteral("Teiler der Scheibe"), GroupBoxTlUr), "StaticText6");
    StaticText1 = platform::plainLabel(GroupBoxTlUr, QStringLiteral("StaticText1")); // a target
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(160);
    StaticText2 = benannt(new QLabel(QStringLiteral("werden zur Speicherung in"), GroupBoxTlUr),
                          "StaticText2");
    ComboBox1 = benannt(new QComboBox(GroupBoxTlUr), "ComboBox1");
    ComboBox1->setMinimumWidth(160);
    StaticText3 = benannt(new QLabel(QStringLiteral("multipliziert mit Faktor"), GroupBoxTlUr),
                          "StaticText3");
    Edit1 = benannt(new QLineEdit(GroupBoxTlUr), "Edit1");
    Edit1->setMaxLength(5);
    Edit1->setFixedWidth(60);
    StaticText4 =
        benannt(new QLabel(QStringLiteral("(Bereich 0.10 - 10.00)"), GroupBoxTlUr), "StaticText4");
    // The labels and inputs form one sentence from left to right: target, storage target chosen in
    // the combo, factor, range.
    for (QWidget* w : {static_cast<QWidget*>(StaticText6), static_cast<QWidget*>(StaticText1),
                       static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(StaticText3), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(StaticText4)})
        satz->addWidget(w);
    haupt->addWidget(GroupBoxTlUr);

    // No title-bar buttons: the window closes through "O&K" and "A&bbrechen" (or Esc).
    const DialogButtons knoepfe =
        addButtons(haupt, {okName, QStringLiteral("CancelBtn"), QStringLiteral("ButtonHilfe")},
                   hilfeThema, false);
    OkButton = knoepfe.ok;
    // Edit1KeyPress handles Enter only while OkButton is the default button.
    OkButton->setDefault(false);
    CancelBtn = knoepfe.abbrechen;
    ButtonHilfe = knoepfe.hilfe;

    // Signals raised during a refill are ignored through m_fuellt, so only a user's move switches
    // the target.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fuellt)
            ListBox1Click();
    });
    // A click on the target already chosen shows its combinations anew.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // currentRowChanged does not fire for the row that is already current, so this handler
        // covers a click on that row.
        if (!m_fuellt && ListBox1->row(item) == ListBox1->currentRow())
            ListBox1Click();
    });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_fuellt)
            ListBox2Click();
    });
    // Choosing another Teiler target in the combo shows that target's factor.
    connect(ComboBox1, &QComboBox::activated, this, [this] { FaktorAnzeigen(linkeScheibe()); });
    // Key presses in Edit1 reach Edit1KeyPress through eventFilter.
    Edit1->installEventFilter(this);
    platform::beimVerlassen(Edit1, [this] {
        // "A&bbrechen" drops the working copy: a factor that is left for it is
        // not checked, so that a wrong one does not hold the window open.
        if (QApplication::focusWidget() != CancelBtn)
            Edit1Exit();
    });
}

int CombinationEditorWindow::zielLinks(int row) const {
    const QList<int>& z = m_modell.selectableRows();
    // Returns -1 when no row maps; later steps take -1 as no target.
    return row >= 0 && row < z.size() ? z[row] : -1;
}

QList<int> CombinationEditorWindow::rechteAuswahl() const {
    QList<int> rows;
    for (int r = 0; r < ListBox2->count(); ++r)
        if (ListBox2->item(r)->isSelected())
            rows << r;
    return rows;
}

void CombinationEditorWindow::setzeRechteAuswahl(const QList<int>& rows) {
    // Guarded so that setSelected does not run ListBox2Click once per row; m_auswahl then records
    // the result as the base for the next click.
    m_fuellt = true;
    for (int r = 0; r < ListBox2->count(); ++r)
        ListBox2->item(r)->setSelected(rows.contains(r));
    m_fuellt = false;
    m_auswahl = rechteAuswahl();
}

void CombinationEditorWindow::FormShow() {
    setWindowTitle(titel());
    FaktorZeile = 0;
    // start() comes before the lists are filled because it builds the row maps they show.
    m_modell.start();
    m_fuellt = true;
    ListBox1->clear();
    ListBox2->clear();
    for (int s : m_modell.selectableRows())
        ListBox1->addItem(m_modell.name(s));
    for (int s : m_modell.combinableRows())
        ListBox2->addItem(m_modell.name(s));
    AktuelleZeile = ListBox1->count() > 0 ? 0 : -1;
    // Under m_fuellt, so ListBox1Click does not store the empty right selection before the marks
    // are set.
    ListBox1->setCurrentRow(AktuelleZeile);
    m_fuellt = false;
    // Marks first, then KombiAnzeigen applies the marks back, so the copy's slots follow the row
    // order shown.
    KombiMarkieren(linkeScheibe());
    KombiAnzeigen(linkeScheibe());
    ListBox1->setFocus();
}

void CombinationEditorWindow::KombiMarkieren(int t) {
    m_fuellt = true;
    // Clearing the combo is guarded against its own signals.
    ComboBox1->clear();
    m_fuellt = false;
    setzeRechteAuswahl(m_modell.markedRows(t));
}

void CombinationEditorWindow::KombiUebernehmen(int t) {
    m_modell.apply(t, rechteAuswahl());
}

void CombinationEditorWindow::KombiAnzeigen(int t) {
    FaktorZeile = 0;
    // Stores the current marks first, so that factorTargets sees the targets that are selected
    // now.
    KombiUebernehmen(t);
    FaktorZeilen = m_modell.factorTargets(t);
    m_fuellt = true;
    ComboBox1->clear();
    for (int s : FaktorZeilen)
        ComboBox1->addItem(m_modell.name(s));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    m_fuellt = false;
    FaktorAnzeigen(t);
}

void CombinationEditorWindow::FaktorAnzeigen(int t) {
    // FaktorZeile follows the combo, so Edit1Exit stores into the target shown there.
    FaktorZeile = ComboBox1->currentIndex();
    // The factor box is usable only with a left target and at least one combined Teiler target.
    const bool offen = ComboBox1->count() > 0 && t >= 0;
    GroupBoxTlUr->setEnabled(offen);
    for (QWidget* w : {static_cast<QWidget*>(StaticText6), static_cast<QWidget*>(StaticText1),
                       static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(StaticText3),
                       static_cast<QWidget*>(StaticText4), static_cast<QWidget*>(Edit1)})
        w->setEnabled(offen);
    if (!offen) {
        StaticText1->clear();
        Edit1->clear();
        return;
    }
    StaticText1->setText(m_modell.name(t));
    // value() gives -1 for an index out of range, and factorText then returns empty.
    Edit1->setText(m_modell.factorText(t, FaktorZeilen.value(FaktorZeile, -1)));
    Edit1->selectAll();
    ComboBox1->setFocus();
}

void CombinationEditorWindow::ListBox1Click() {
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    // The old target keeps its selection before the right list is re-marked for the new one; the
    // other order would give the new marks to the old target.
    KombiUebernehmen(linkeScheibe());
    KombiMarkieren(zielLinks(row));
    AktuelleZeile = row;
    KombiAnzeigen(zielLinks(row));
}

void CombinationEditorWindow::ListBox2Click() {
    const int t = linkeScheibe();
    if (t < 0) {
        // Nothing to combine with: the right list keeps no selection.
        setzeRechteAuswahl({});
        return;
    }
    const QList<int> unpassend = m_modell.mismatchedRows(t, rechteAuswahl());
    // Each refused row gets its own error box and is deselected under m_fuellt.
    for (int row : unpassend) {
        fehlerDialog(this, QStringLiteral("Es können nur Ringscheiben\n\rmit gleicher "
                                          "Zehnteleinstellung\n\rkombiniert werden !"));
        m_fuellt = true;
        ListBox2->item(row)->setSelected(false);
        m_fuellt = false;
    }
    QList<int> auswahl = rechteAuswahl();
    if (auswahl.size() > CombinationEditorModel::MaxKombinationen) {
        fehlerDialog(this, QStringLiteral("Zu jeder 'Anwählbaren Scheibe'\n\rkönnen maximal 5 "
                                          "'Nicht anwählbare'\n\rScheiben kombiniert werden !"));
        // Only five slots exist: the rows just added are taken back.
        QList<int> neue;
        for (int r : auswahl)
            if (!m_auswahl.contains(r))
                neue << r;
        // With five rows kept and rows 6 and 8 newly selected, neue is [6,8], so 8 is removed and
        // then 6; when neue is empty, the last selected rows go.
        while (auswahl.size() > CombinationEditorModel::MaxKombinationen)
            auswahl.removeOne(neue.isEmpty() ? auswahl.last() : neue.takeLast());
        setzeRechteAuswahl(auswahl);
    }
    // Records the final selection as the base for the next check, then rebuilds the factor box
    // from it.
    m_auswahl = rechteAuswahl();
    KombiAnzeigen(t);
}

bool CombinationEditorWindow::eventFilter(QObject* obj, QEvent* event) {
    // Returning true swallows the key, so Edit1 never sees it.
    if (obj == Edit1 && event->type() == QEvent::KeyPress) {
        return Edit1KeyPress(static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(obj, event);
}

// True when the key is swallowed (or replaced: a comma types a point).
bool CombinationEditorWindow::Edit1KeyPress(QKeyEvent* event) {
    // Enter closes through the default "O&K" without leaving the input: the typed
    // factor is checked and taken first, and a wrong one keeps the window open.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OkButton->isDefault())
        return !Edit1Exit();
    const QString text = event->text();
    // Keys without exactly one character, such as arrows, pass through to the field.
    if (text.size() != 1)
        return false;
    const char16_t c = text[0].unicode();
    if (c == u',') {
        // A comma is typed as a point, so either decimal separator gives a number parseFactor
        // reads.
        Edit1->insert(QStringLiteral("."));
        return true;
    }
    if ((c >= u'0' && c <= u'9') || c == u'.')
        return false;
    // Digits and points pass; other characters from 33 to 127 are swallowed, while lower and
    // higher codes reach the field.
    return c >= 33 && c <= 127;
}

bool CombinationEditorWindow::Edit1Exit() {
    const int t = linkeScheibe();
    const int ziel = FaktorZeilen.value(FaktorZeile, -1);
    // With no target, no factor row or a disabled field there is nothing to check, and the call
    // counts as success.
    if (t < 0 || ziel < 0 || !Edit1->isEnabled())
        return true;
    const FactorParse f = CombinationEditorModel::parseFactor(Edit1->text());
    if (!f.gueltig) {
        // The stored factor stays as it was.
        platform::fehler(QStringLiteral("Fehlerhafte Eingabe"), this);
        platform::focusField(Edit1);
        return false;
    }
    if (!f.ersatz.isEmpty())
        Edit1->setText(f.ersatz);
    m_modell.setFactor(t, ziel, f.wert);
    return true;
}

void CombinationEditorWindow::OkClick() {
    // The selection shown on the right is stored for the current target before the copy goes to
    // the table.
    if (linkeScheibe() >= 0)
        KombiUebernehmen(linkeScheibe());
    m_modell.applyToTable();
}
