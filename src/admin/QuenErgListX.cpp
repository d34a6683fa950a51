/*
 * The window of one opened result list. It reads the file named in ZintDat.ErgDateiPfad into the
 * shared ErgKopf and ErgebnisListe. It shows the list's title, its club and, per target and class,
 * how many participants have results, and its menu opens the other list dialogs. exec reads the
 * file before the dialog runs and does not open the window when the read fails; done empties
 * ErgebnisListe when the running dialog ends. Menu items are enabled on each show, according to
 * which dialogs exist. m_offen records whether the list was actually shown.
 */
#include "admin/QuenErgListX.h"

#include "admin/QuenErgListStatistik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "platform/Farben.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

TQuenErgListDlg::TQuenErgListDlg() {
    setObjectName(QStringLiteral("QuenErgListDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::windowsFarbe(9879702));
    setPalette(pal);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto aktion = [this](QWidget* menue, const char* name, const QString& text, QKeySequence taste,
                         void (TQuenErgListDlg::*handler)()) {
        return platform::menuAction(this, menue, name, text, taste, handler);
    };
    auto untermenue = [this](const char* name, const QString& text) {
        QMenu* m = MainMenu1->addMenu(text);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    using D = TQuenErgListDlg;
    Ende1 = aktion(MainMenu1, "Ende1", QStringLiteral("&Ende F2"), Qt::Key_F2, &D::Ende1Click);
    Ergebniseingabe1 = aktion(MainMenu1, "Ergebniseingabe1", QStringLiteral("E&rgebniseingabe F3"),
                              Qt::Key_F3, &D::Ergebniseingabe1Click);
    SortierteAusgabe1 = untermenue("SortierteAusgabe1", QStringLiteral("Sortierte &Ausgabe"));
    Standardwertung2 =
        aktion(SortierteAusgabe1, "Standardwertung2", QStringLiteral("Standardwertung"), Qt::Key_F4,
               &D::Standardwertung2Click);
    AlternierendeWertungbegmitRingen1 =
        aktion(SortierteAusgabe1, "AlternierendeWertungbegmitRingen1",
               QStringLiteral("Alternierende Wertung, beginnend mit Ringergebnis"), Qt::Key_F5,
               &D::AlternierendeWertungbegmitRingen1Click);
    AlternierendeWertungbegmitTeiler1 =
        aktion(SortierteAusgabe1, "AlternierendeWertungbegmitTeiler1",
               QStringLiteral("Alternierende Wertung, beginnend  mit Teilerergebnis"),
               QKeySequence(Qt::SHIFT | Qt::Key_F5), &D::AlternierendeWertungbegmitTeiler1Click);
    DSBPokalWertung1 =
        aktion(SortierteAusgabe1, "DSBPokalWertung1", QStringLiteral("Pokal (DSB) -Wertung"), {},
               &D::DSBPokalWertung1Click);
    // The Pokal item is hidden from the menu; F6 through PokalTaste reaches the same handler.
    DSBPokalWertung1->setVisible(false);
    Komplettausgabe1 =
        aktion(SortierteAusgabe1, "Komplettausgabe1",
               QStringLiteral("Komplettausgabe auf Drucker / in Datei / in Zwischenablage"),
               Qt::Key_F8, &D::Komplettausgabe1Click);
    Teilnehmer1 = aktion(MainMenu1, "Teilnehmer1", QStringLiteral("&Teilnehmer F9"), Qt::Key_F9,
                         &D::Teilnehmer1Click);
    AnmeldelisteF101 = aktion(MainMenu1, "AnmeldelisteF101", QStringLiteral("Anmeldeliste F 10"),
                              Qt::Key_F10, &D::AnmeldelisteF101Click);
    TrainingF111 = aktion(MainMenu1, "TrainingF111", QStringLiteral("Trai&ning F11"), Qt::Key_F11,
                          &D::TrainingF111Click);
    Einstellungen1 = untermenue("Einstellungen1", QStringLiteral("Ein&stellungen"));
    Kopfzeile1 = aktion(Einstellungen1, "Kopfzeile1", QStringLiteral("Kopfzeile bearbeiten"), {},
                        &D::Kopfzeile1Click);
    ScheibenundKombinationen1 = aktion(Einstellungen1, "ScheibenundKombinationen1",
                                       QStringLiteral("Scheiben und Kombinationen"), {},
                                       &D::ScheibenundKombinationen1Click);
    HilfeF11 = untermenue("HilfeF11", QStringLiteral("Hilfe F1"));
    Hilfe1 = aktion(HilfeF11, "Hilfe1", QStringLiteral("Hilfe"), {}, &D::Hilfe1Click);
    platform::setzeHilfeThema(this, hilfeThema()); // F1
    ber1 = aktion(HilfeF11, "ber1", QStringLiteral("Info"), {}, &D::ber1Click);

    // Closing empties the open list: only "&Ende F2" and the close box do it.
    platform::escSchliesstNicht(this);
    PokalTaste = platform::fensterTaste(this, Qt::Key_F6, [this] { DSBPokalWertung1Click(); });
    PokalTaste->setObjectName(QStringLiteral("PokalTaste"));

    Label1 = platform::plainLabel(this, QStringLiteral("Label1")); // the list's title
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont gross = Label1->font();
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    Label1->setFont(gross);
    Label3 = platform::plainLabel(this, QStringLiteral("Label3")); // the list's club
    Label3->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("  Anzahl Teilnehmer mit Ergebnissen:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    ListViewStatistik = new QTreeWidget(this);
    ListViewStatistik->setObjectName(QStringLiteral("ListViewStatistik"));
    ListViewStatistik->setRootIsDecorated(false);
    ListViewStatistik->setUniformRowHeights(true);
    ListViewStatistik->setSelectionMode(QAbstractItemView::NoSelection);
    ListViewStatistik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewStatistik->setFocusPolicy(Qt::NoFocus);
    ListViewStatistik->header()->setSectionsClickable(false);
    ListViewStatistik->header()->setSectionsMovable(false);
    ListViewStatistik->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addSpacing(8);
    layout->addWidget(Label2);
    layout->addWidget(ListViewStatistik, 1);
    // Wide enough that every menu item stands in the menu bar, none behind "»".
    resize(std::max(760, MainMenu1->sizeHint().width() + 24), 460);
}

// m_offen is reset first, so a failed read reports the list as not shown. A negative return gives
// the write-error text, a failed read gives the detailed notes, and any other result but 1 gives a
// generic message. In each of these cases QDialog::exec is not reached and Rejected is returned.
int TQuenErgListDlg::exec() {
    m_offen = false;
    setWindowTitle(ZintDat.ErgDateiPfad);
    ListReadNotes befund;
    if (const int gelesen = ReadErgebnisliste(ZintDat.ErgDateiPfad, &befund); gelesen != 1) {
        platform::fehler(gelesen < 0         ? platform::schreibFehlerText()
                         : befund.readFailed ? listReadMessage(ZintDat.ErgDateiPfad, befund)
                                             : QStringLiteral("Fehler beim Einlesen der Datei"),
                         this);
        return QDialog::Rejected;
    }
    // The list opens with what it could take; the scorer learns what is missing
    // and where the file as it was is kept.
    if (befund.any())
        platform::fehler(listReadMessage(ZintDat.ErgDateiPfad, befund), this);
    m_offen = true;
    return QDialog::exec();
}

// The columns must be set before the counts, because StatistikAnzeigen writes into the rows that
// StatistikSpaltenSetzen creates.
void TQuenErgListDlg::showEvent(QShowEvent* event) {
    Label3->setText(platform::fromFeld(ErgKopf.ListenAnwender));
    Label1->setText(platform::fromFeld(ErgKopf.Kopfzeile));
    StatistikSpaltenSetzen();
    StatistikAnzeigen();
    MenueFreigeben();
    QDialog::showEvent(event);
}

// Closing, accepting and rejecting the running dialog all pass through done, so the shared list is
// emptied each time the window ends.
void TQuenErgListDlg::done(int r) {
    ClearErgebnisListe();
    QDialog::done(r);
}

// Each item is enabled only when Formular gives a non-null value for its dialog; training also
// stays disabled for Maschinentyp 4.
void TQuenErgListDlg::MenueFreigeben() {
    const bool sortiert = Formular(QuenErgListXSortAusgbDlg) != nullptr;
    Ergebniseingabe1->setEnabled(Formular(QuenErgListXErgebniseingabeDlg) != nullptr);
    Standardwertung2->setEnabled(sortiert);
    AlternierendeWertungbegmitRingen1->setEnabled(sortiert);
    AlternierendeWertungbegmitTeiler1->setEnabled(sortiert);
    DSBPokalWertung1->setEnabled(sortiert);
    Komplettausgabe1->setEnabled(Formular(QuenErgListXDruckAllDlg) != nullptr);
    Teilnehmer1->setEnabled(Formular(QuenErgListXTlnDlg) != nullptr);
    AnmeldelisteF101->setEnabled(Formular(QuenEinstAnmldListeDlg) != nullptr);
    TrainingF111->setEnabled(CnfDat.Maschinentyp != 4 && Formular(QuenTrainingDlg) != nullptr);
    Kopfzeile1->setEnabled(Formular(QuenErgListXKopfzlDlg) != nullptr);
    ScheibenundKombinationen1->setEnabled(Formular(QuenErgListXScheibenDlg) != nullptr);
    ber1->setEnabled(Formular(QuenInfoDlg) != nullptr);
}

// Column 0 holds the row captions and target t sits in column t + 1. Rows are created here with
// their caption only, and the column of a free target (empty caption) is hidden.
void TQuenErgListDlg::StatistikSpaltenSetzen() {
    const TErgListStatistik s = ErgListStatistikGeruest();
    ListViewStatistik->clear();
    QStringList titel{QString()};
    for (const QString& name : s.scheiben)
        titel << name;
    ListViewStatistik->setColumnCount(static_cast<int>(titel.size()));
    ListViewStatistik->setHeaderLabels(titel);
    for (const QString& zeile : s.zeilen) {
        auto* item = new QTreeWidgetItem(ListViewStatistik, {zeile});
        for (int t = 1; t < titel.size(); ++t)
            item->setTextAlignment(t, Qt::AlignCenter);
    }
    ListViewStatistik->header()->setDefaultAlignment(Qt::AlignCenter);
    ListViewStatistik->resizeColumnToContents(0);
    for (int t = 0; t < static_cast<int>(s.scheiben.size()); ++t) {
        const bool frei = s.scheiben[t].isEmpty();
        ListViewStatistik->setColumnHidden(t + 1, frei);
        if (!frei)
            ListViewStatistik->resizeColumnToContents(t + 1);
    }
}

void TQuenErgListDlg::StatistikAnzeigen() {
    const TErgListStatistik s = ErgListStatistik();
    // Only rows that exist both in the view and in the computed cells are filled, so neither is
    // indexed past its end.
    const int zeilen =
        std::min(ListViewStatistik->topLevelItemCount(), static_cast<int>(s.zellen.size()));
    for (int k = 0; k < zeilen; ++k) {
        QTreeWidgetItem* item = ListViewStatistik->topLevelItem(k);
        for (int t = 0; t < 15; ++t)
            item->setText(t + 1, s.zellen[k][t]);
    }
    // Widths are fitted again once the texts are set; hidden columns stay hidden.
    for (int t = 0; t < 15; ++t)
        if (!ListViewStatistik->isColumnHidden(t + 1))
            ListViewStatistik->resizeColumnToContents(t + 1);
}

void TQuenErgListDlg::Ende1Click() {
    close();
}

void TQuenErgListDlg::Ergebniseingabe1Click() {
    ZeigeModal(QuenErgListXErgebniseingabeDlg);
}

// The handlers below pass 0 for standard, 1 for alternating starting with rings, 2 for alternating
// starting with Teiler, and 3 for Pokal.
void TQuenErgListDlg::SortierteAusgabe(int wertungsart) {
    // The sorted output reads the mode when it is shown.
    ZintDat.Wertungsart = static_cast<uint8_t>(wertungsart);
    ZeigeModal(QuenErgListXSortAusgbDlg);
}

void TQuenErgListDlg::Standardwertung2Click() {
    SortierteAusgabe(0);
}
void TQuenErgListDlg::AlternierendeWertungbegmitRingen1Click() {
    SortierteAusgabe(1);
}
void TQuenErgListDlg::AlternierendeWertungbegmitTeiler1Click() {
    SortierteAusgabe(2);
}
void TQuenErgListDlg::DSBPokalWertung1Click() {
    SortierteAusgabe(3);
}

void TQuenErgListDlg::Komplettausgabe1Click() {
    ZeigeModal(QuenErgListXDruckAllDlg);
}

void TQuenErgListDlg::Teilnehmer1Click() {
    ZeigeModal(QuenErgListXTlnDlg);
}

void TQuenErgListDlg::AnmeldelisteF101Click() {
    ZintDat.AnmeldelisteQuelle = 1;
    ZeigeModal(QuenEinstAnmldListeDlg);
}

void TQuenErgListDlg::TrainingF111Click() {
    ZeigeModal(QuenTrainingDlg);
}

// Only the title label is refreshed; the club label keeps its text until the next show.
void TQuenErgListDlg::Kopfzeile1Click() {
    ZeigeModal(QuenErgListXKopfzlDlg);
    Label1->setText(platform::fromFeld(ErgKopf.Kopfzeile));
}

void TQuenErgListDlg::ScheibenundKombinationen1Click() {
    ZeigeModal(QuenErgListXScheibenDlg);
    // Targets may have been added, renamed or removed: columns and counts anew.
    StatistikSpaltenSetzen();
    StatistikAnzeigen();
}

void TQuenErgListDlg::Hilfe1Click() {
    platform::zeigeHilfe(hilfeThema(), this);
}

// Opens the same info dialog as the Info item of the overview window.
void TQuenErgListDlg::ber1Click() {
    ZeigeModal(QuenInfoDlg);
}
