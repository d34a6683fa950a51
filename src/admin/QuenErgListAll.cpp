/*
 * Shows every result list file of the data directory in two columns, file name and title, and
 * opens, creates and deletes lists. Each show reads the directory again through ErgListenSuchen.
 * m_namen is kept in step with the rows, so row i shows name i, and deleting a row removes the
 * name at the same index. Opening a list sets ZintDat.ErgDateiPfad, zeroes ErgKopf and runs
 * QuenErgListDlg, then takes the title back from ErgKopf. Editing and deleting are enabled only
 * while a row is selected.
 */
#include "admin/QuenErgListAll.h"

#include "admin/QuenErgListDateien.h"
#include "admin/QuenErgListName.h"
#include "admin/QuenErgListX.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "platform/FileIO.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/Screen.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstring>

namespace {

// A cell wraps its text at the width of its column, and its row grows to hold
// it: a long list title is shown whole within the window.
class WrappingDelegate : public QStyledItemDelegate {
public:
    // The view is kept so that each size hint can read the current width of the cell's column.
    explicit WrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The style wraps only within a valid rectangle: the column's width and
        // room for more lines than a title has.
        QStyleOptionViewItem o(option);
        o.rect = QRect(0, 0, m_view->columnWidth(index.column()), 20 * option.fontMetrics.height());
        return QStyledItemDelegate::sizeHint(o, index);
    }

private:
    QTreeView* m_view;
};

} // namespace

TFormErgebnisListen::TFormErgebnisListen() {
    setObjectName(QStringLiteral("FormErgebnisListen"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Builds one action and adds it to the menu bar; an empty key sequence leaves the action
    // without a shortcut.
    auto aktion = [this](const char* name, const QString& text, QKeySequence taste,
                         void (TFormErgebnisListen::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, handler);
        MainMenu1->addAction(a);
        addAction(a); // the keys work wherever the focus is in the window
        return a;
    };
    Ende1 =
        aktion("Ende1", QStringLiteral("Ende F2"), Qt::Key_F2, &TFormErgebnisListen::Ende1Click);
    Neu1 = aktion("Neu1", QStringLiteral("Neu"), {}, &TFormErgebnisListen::Neu1Click);
    Bearbeiten1 = aktion("Bearbeiten1", QStringLiteral("&Bearbeiten F3"), Qt::Key_F3,
                         &TFormErgebnisListen::Bearbeiten1Click);
    Enfernen1 =
        aktion("Enfernen1", QStringLiteral("Entfernen"), {}, &TFormErgebnisListen::Enfernen1Click);
    Info1 = aktion("Info1", QStringLiteral("Info"), {}, &TFormErgebnisListen::Info1Click);
    Hilfe1 = aktion("Hilfe1", QStringLiteral("Hilfe F1"), {}, &TFormErgebnisListen::Hilfe1Click);
    platform::setzeHilfeThema(this, hilfeThema()); // F1
    platform::escSchliesstNicht(this);             // "Ende F2" or the close box

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Liste")});
    ListView1->setRootIsDecorated(false);
    // A long title wraps within the window instead of being cut.
    ListView1->setWordWrap(true);
    ListView1->setTextElideMode(Qt::ElideNone);
    ListView1->setItemDelegate(new WrappingDelegate(ListView1));
    // After a column is resized, the rows are laid out again, so the wrapped heights follow the
    // new width instead of keeping those of the old one.
    connect(ListView1->header(), &QHeaderView::sectionResized, ListView1,
            [this] { ListView1->doItemsLayout(); });
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    // The 90 pixels are only the starting width; ErgListenEinlesen widens column 0 to fit the file
    // names.
    ListView1->header()->resizeSection(0, 90);
    ListView1->header()->setStretchLastSection(true);
    ListView1->setStyleSheet(QStringLiteral(
        "QTreeView { background-color: #ffffe1; }"
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
        // Styled items lose the selection's colours unless they are named again.
        "QTreeView::item:selected { background-color: palette(highlight);"
        " color: palette(highlighted-text); }"));
    // The filter catches Return and Enter on the list so that they open the current list.
    ListView1->installEventFilter(this);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TFormErgebnisListen::ListView1DblClick);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
            &TFormErgebnisListen::ListView1SelectItem);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusPanel->setMinimumWidth(200); // the whole text, whatever the font
    StatusBar1->addWidget(StatusPanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(ListView1);
    layout->addWidget(StatusBar1);

    setMinimumSize(300, 300);
    setMaximumWidth(500);
    // The height is 40 % of the screen, but at least 300: a 1080-pixel screen gives 432.
    resize(400, std::max(300, static_cast<int>(platform::bildschirmGroesse().height() * 0.4)));
}

QString TFormErgebnisListen::Pfad(const QString& name) const {
    return platform::joinPath(ZintDat.Datenverzeichnis, name);
}

// The title, the Info item and the rows are refreshed on every show, so files added or removed
// since the last show appear.
void TFormErgebnisListen::showEvent(QShowEvent* event) {
    setWindowTitle(
        QStringLiteral("Ergebnislisten %1").arg(platform::fromFeld(CnfDat.AnwenderName)));
    Info1->setEnabled(Formular(QuenInfoDlg) != nullptr);
    ErgListenEinlesen();
    QDialog::showEvent(event);
}

// Rows are built in the order ErgListenSuchen returns, and m_namen is filled in the same loop.
// Clearing the view before the new items are added drops every old row.
void TFormErgebnisListen::ErgListenEinlesen() {
    const std::vector<TErgListDatei> listen = ErgListenSuchen(ZintDat.Datenverzeichnis);
    m_namen.clear();
    QList<QTreeWidgetItem*> zeilen;
    zeilen.reserve(static_cast<qsizetype>(listen.size()));
    for (const TErgListDatei& l : listen) {
        m_namen << l.name;
        zeilen << new QTreeWidgetItem(QStringList{l.name, l.titel});
    }
    ListView1->clear();
    ListView1->addTopLevelItems(zeilen);
    // The file names stand whole; the titles take the rest.
    ListView1->resizeColumnToContents(0);
    // Column 0 fits its longest file name but never falls below 90 pixels.
    ListView1->header()->resizeSection(0, std::max(90, ListView1->columnWidth(0)));
    // The first row, which is the newest list, becomes current and selected so that F3 or Enter
    // can open it at once.
    if (!zeilen.isEmpty()) {
        ListView1->setFocus();
        ListView1->setCurrentItem(zeilen.first());
        zeilen.first()->setSelected(true);
    }
    ZeilenAktionenFreigeben(!zeilen.isEmpty());
    StatusSetzen();
}

void TFormErgebnisListen::StatusSetzen() {
    StatusPanel->setText(QStringLiteral("gesamt %1 Ergebnislisten gefunden").arg(m_namen.size()));
}

void TFormErgebnisListen::ZeilenAktionenFreigeben(bool frei) {
    Bearbeiten1->setEnabled(frei);
    Enfernen1->setEnabled(frei);
}

void TFormErgebnisListen::ListView1SelectItem() {
    ZeilenAktionenFreigeben(!ListView1->selectedItems().isEmpty());
}

// Acts only on a row that is both current and selected, and only when the list window exists.
// ErgKopf is zeroed so the list window does not start with the last header that the overview read.
void TFormErgebnisListen::ErgListeOeffnen() {
    QTreeWidgetItem* zeile = ListView1->currentItem();
    if (!zeile || !zeile->isSelected() || !QuenErgListDlg)
        return;
    ZintDat.ErgDateiPfad = Pfad(zeile->text(0));
    std::memset(&ErgKopf, 0, sizeof ErgKopf);
    QuenErgListDlg->exec();
    // The title may have been changed in the list window.
    if (QuenErgListDlg->ListeWarOffen())
        zeile->setText(1, platform::fromFeld(ErgKopf.Kopfzeile));
}

void TFormErgebnisListen::Ende1Click() {
    close();
}

void TFormErgebnisListen::Bearbeiten1Click() {
    ErgListeOeffnen();
}

void TFormErgebnisListen::ListView1DblClick() {
    ErgListeOeffnen();
}

// Return and Enter open the current list, like F3 or a double click, and returning true keeps the
// key from the dialog's own handling.
bool TFormErgebnisListen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ErgListeOeffnen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// When a new list was named and created, the list window opens on it and the overview closes
// afterwards. When the name dialog was cancelled or creation failed, the directory is read again.
void TFormErgebnisListen::Neu1Click() {
    if (!QuenErgListNameDlg || !QuenErgListDlg)
        return;
    if (QuenErgListNameDlg->exec() == QDialog::Accepted) {
        QuenErgListDlg->exec();
        close();
    } else {
        ErgListenEinlesen();
    }
}

// The header is read here only so that the question can show the list's title.
void TFormErgebnisListen::Enfernen1Click() {
    QTreeWidgetItem* zeile = ListView1->currentItem();
    if (!zeile || !zeile->isSelected())
        return;
    const QString name = zeile->text(0);
    const QString pfad = Pfad(name);
    ErgKopfEinlesen(pfad);
    const QString frage = QStringLiteral("Achtung!\nDatei %1\n%2     \nendgültig entfernen ?")
                              .arg(name, platform::fromFeld(ErgKopf.Kopfzeile));
    if (platform::frage(QStringLiteral("Ergebnisliste entfernen"), frage, platform::Buttons::YesNo,
                        this) != platform::Answer::Yes) {
        ListView1->setFocus();
        return;
    }
    if (!QFile::remove(pfad)) {
        // The list is still there, so its row stays.
        platform::fehler(QStringLiteral("Fehler beim Entfernen der Datei\n%1").arg(pfad), this);
        ListView1->setFocus();
        return;
    }
    // The name is removed at the row's index before the item is deleted, which keeps m_namen
    // aligned with the rows. The first row becomes current afterwards, not the neighbour of the
    // deleted one.
    m_namen.removeAt(ListView1->indexOfTopLevelItem(zeile));
    delete zeile;
    if (ListView1->topLevelItemCount() > 0) {
        ZeilenAktionenFreigeben(true);
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
        ListView1->topLevelItem(0)->setSelected(true);
        ListView1->setFocus();
    } else {
        ZeilenAktionenFreigeben(false);
    }
    StatusSetzen();
}

void TFormErgebnisListen::Info1Click() {
    ZeigeModal(QuenInfoDlg);
}

void TFormErgebnisListen::Hilfe1Click() {
    platform::zeigeHilfe(hilfeThema(), this);
}
