/*
 * Window showing the annual ranking of one target for a choice of classes, computed over the
 * result lists collected when it opens. FormShow resets the shared ranking state in ZintDat, fills
 * the target and class lists with their signals blocked, collects the period's lists with
 * SammleJwErgebnislisten and shows the unsorted table. A target click computes at once; a change
 * of classes only empties the table and waits for F4. Every computation goes through
 * JwBerechnenMitFortschritt into TJwAnsichtModell. m_ansichtAktuell gates printing, export and the
 * clipboard, so they only use a table that matches the current choice.
 */
#include "annual/ui/QuenJahreswertung.h"

#include "annual/JwAnsicht.h"
#include "annual/JwAusgaben.h"
#include "annual/QuenJahreswertungDaten.h"
#include "annual/ui/JwDruck.h"
#include "annual/ui/QuenJwErgListThread.h"
#include "annual/ui/QuenJwFsAnzeige.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/UnreadableFiles.h"
#include "forms/QuenForms.h"
#include "platform/FileIO.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/PrintCanvas.h"
#include "platform/Screen.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

namespace {

// A form variable's window as a dialog (nullptr while that window is not part
// of the program).
template <class T> QDialog* dialogVon(T* const& variable) {
    // Formular gives the window of the form variable. The cast yields nullptr when there is none
    // and when it is not a QDialog, and every caller returns in that case.
    return qobject_cast<QDialog*>(Formular(variable));
}

int anzahlBenannterScheiben() {
    // Counts targets from index 0 up to the first one with an empty name, capped by
    // ZintDat.AnzahlScheiben and 15. For example, 5 targets with names only at 0, 1 and 3 give 2,
    // because the gap at 2 ends the count.
    int n = 0;
    while (n < ZintDat.AnzahlScheiben && n < 15 && CnfDat.Scheiben[n].Scheibenname[0] != '\0')
        ++n;
    return n;
}

} // namespace

TQuenJahreswertungDlg::TQuenJahreswertungDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenJahreswertungDlg"));
    setWindowTitle(QStringLiteral("Jahreswertung"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The model is made first because baueSteuerelemente hands it to the view, and the menu bar is
    // made before the layout, which installs it.
    m_modell = new TJwAnsichtModell(this);
    baueMenue();
    baueSteuerelemente();
    baueLayout();
    verbinde();
    platform::setzeHilfeThema(this, hilfeThema()); // F1
    setMinimumSize(635, 410);
    // The height is 80 % of the screen, at least 410; e.g. a screen 1080 pixels high gives 864.
    resize(804, std::max(410, static_cast<int>(platform::bildschirmGroesse().height() * 0.8)));
}

void TQuenJahreswertungDlg::baueMenue() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Each action calls its handler. It goes into the given submenu, or straight onto the menu bar
    // as a clickable entry when no submenu is given.
    auto aktion = [this](const char* name, const QString& text,
                         void (TQuenJahreswertungDlg::*handler)(), QMenu* menue = nullptr) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        if (menue)
            menue->addAction(a);
        else
            MainMenu1->addAction(a);
        return a;
    };
    Ende1 = aktion("Ende1", QStringLiteral("Ende"), &TQuenJahreswertungDlg::Ende1Click);
    EinstellungenN1 = aktion("EinstellungenN1", QStringLiteral("Einstellungen"),
                             &TQuenJahreswertungDlg::EinstellungenN1Click);
    Bearbeiten1 = aktion("Bearbeiten1", QStringLiteral("Bearbeiten"),
                         &TQuenJahreswertungDlg::Bearbeiten1Click);
    Drucken1 = aktion("Drucken1", QStringLiteral("Drucken"), &TQuenJahreswertungDlg::Drucken1Click);
    Export1 = MainMenu1->addMenu(QStringLiteral("Export"));
    Export1->setObjectName(QStringLiteral("Export1"));
    inDatei1 = aktion("inDatei1", QStringLiteral("in &Datei"),
                      &TQuenJahreswertungDlg::inDatei1Click, Export1);
    inZwischenspeicher1 = aktion("inZwischenspeicher1", QStringLiteral("in &Zwischenspeicher"),
                                 &TQuenJahreswertungDlg::inZwischenspeicher1Click, Export1);
    SortieteAusgabe1 = aktion("SortieteAusgabe1", QStringLiteral("Sortierte Ausgabe"),
                              &TQuenJahreswertungDlg::SortieteAusgabe1Click);
    Aktualisieren1 = aktion("Aktualisieren1", QStringLiteral("Aktualisieren F4"),
                            &TQuenJahreswertungDlg::Aktualisieren1Click);
    Aktualisieren1->setShortcut(Qt::Key_F4);
    Aktualisieren1->setShortcutContext(Qt::WindowShortcut);
    addAction(Aktualisieren1); // F4 wherever the focus is
    Hilfe1 = aktion("Hilfe1", QStringLiteral("&Hilfe F1"), &TQuenJahreswertungDlg::Hilfe1Click);
}

void TQuenJahreswertungDlg::baueSteuerelemente() {
    auto liste = [this](const char* name) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFixedWidth(150);
        l->setMinimumHeight(120);
        l->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffe1; }"));
        return l;
    };
    auto titel = [this](const char* name, const QString& text) {
        auto* t = new QLabel(text, this);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    StaticText1 = titel("StaticText1", QStringLiteral(" Scheibe"));
    ListBoxScheiben = liste("ListBoxScheiben");
    StaticText2 = titel("StaticText2", QStringLiteral(" Klasse(n)"));
    ListBoxKlassen = liste("ListBoxKlassen");
    // With multi selection, each click toggles one class without clearing the others.
    ListBoxKlassen->setSelectionMode(QAbstractItemView::MultiSelection);

    StaticText3 = titel("StaticText3", QStringLiteral("Anzeige mit F4 aktualisieren! "));
    StaticText3->setAlignment(Qt::AlignCenter);
    StaticText3->setFrameShape(QFrame::Box);
    QFont f = StaticText3->font();
    f.setPixelSize(13);
    StaticText3->setFont(f);
    // A change of the class choice shows this hint; F4 or the next opening hides it again.
    StaticText3->hide();

    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(m_modell);
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in the view; the only change to a shown cell is SetCell after the
    // supplement dialog.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    // Header clicks do nothing, so the view never reorders its rows by itself.
    ListView1->horizontalHeader()->setSectionsClickable(false);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->setStyleSheet(
        QStringLiteral("QTableView { background-color: white; }"
                       // Kept visible while the view has no focus.
                       "QTableView::item:selected { background-color: palette(highlight);"
                       " color: palette(highlighted-text); }"));
    ListView1->setMinimumSize(300, 200);
    // A list of rows: Tab moves on to the next control, as from the lists beside it.
    ListView1->setTabKeyNavigation(false);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusBar1->addWidget(StatusPanel, 1);
}

void TQuenJahreswertungDlg::baueLayout() {
    auto* links = new QVBoxLayout;
    links->addWidget(StaticText1);
    links->addWidget(ListBoxScheiben, 1);
    links->addWidget(StaticText2);
    links->addWidget(ListBoxKlassen, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(StaticText3);
    rechts->addWidget(ListView1, 1);

    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(6, 6, 6, 6);
    mitte->addLayout(links);
    mitte->addLayout(rechts, 1);

    auto* layout = new QVBoxLayout(this);
    // The outer layout has no margins, so the menu bar and status bar reach the window edges; the
    // lists and the table get their margins from mitte.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(mitte, 1);
    layout->addWidget(StatusBar1);
}

void TQuenJahreswertungDlg::verbinde() {
    // The shown target follows the highlight, by mouse and by the arrow keys alike;
    // a click on the shown target computes it again.
    platform::onRowChosen(ListBoxScheiben, [this] { ListBoxScheibenClick(); });
    // A class change only marks the view stale in ListBoxKlassenClick; it does not compute.
    connect(ListBoxKlassen, &QListWidget::itemSelectionChanged, this,
            &TQuenJahreswertungDlg::ListBoxKlassenClick);
    // A double click on a row opens the supplement dialog, just like the Bearbeiten menu entry.
    connect(ListView1, &QTableView::doubleClicked, this, &TQuenJahreswertungDlg::Bearbeiten1Click);
}

void TQuenJahreswertungDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Collected and computed once the window is up, so the progress window
    // stands over it (and a window closed at once computes nothing).
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                FormShow();
        });
}

void TQuenJahreswertungDlg::FormShow() {
    // Each opening starts unsorted at row 0. JwAnzahlBeste and JwMindestanzahl are set to the list
    // count at the end, after the unsorted computation.
    ZintDat.JwSortiert = 0;
    ZintDat.JwWenigerErgebnisse = 0;
    ZintDat.JwAnzahlBeste = 100;
    ZintDat.JwZeile = 0;
    // The end date is refreshed before the title shows it.
    if (CnfDat.JwBisSystemdatum)
        SetBisSystemdatum();
    setWindowTitle(QStringLiteral("Jahreswertung %1  von  %2  bis  %3")
                       .arg(ZintDat.AnwenderNameKopie, platform::fromFeld(CnfDat.JwVonDatum),
                            platform::fromFeld(CnfDat.JwBisDatum)));
    Bearbeiten1->setVisible(true);

    const int scheiben = anzahlBenannterScheiben();
    // The choice of target and classes is shared with the sorted output, whose
    // index may name a target the settings do not have: take a named one.
    if (ZintDat.AktuelleScheibe < 0 || ZintDat.AktuelleScheibe >= scheiben)
        ZintDat.AktuelleScheibe = 0;
    {
        // Filling the lists is no choice of the user: nothing is computed before
        // the period's files are collected.
        const QSignalBlocker stummScheiben(ListBoxScheiben);
        const QSignalBlocker stummKlassen(ListBoxKlassen);
        ListBoxScheiben->clear();
        for (int i = 0; i < scheiben; ++i)
            ListBoxScheiben->addItem(platform::fromFeld(CnfDat.Scheiben[i].Scheibenname));
        ListBoxKlassen->clear();
        // Classes are listed only when the class system is on; otherwise the list stays empty.
        if (CnfDat.Klassensystem >= 1)
            for (int i = 0; i < KlassenAnzahl(); ++i)
                ListBoxKlassen->addItem(platform::fromFeld(CnfDat.Klassenbezeichnungen[i]));
        if (scheiben > 0)
            ListBoxScheiben->setCurrentRow(ZintDat.AktuelleScheibe);
        for (int i = 0; i < ListBoxKlassen->count(); ++i)
            ListBoxKlassen->item(i)->setSelected(ZintDat.JwKlassenAuswahl[i] != 0);
    }
    StaticText3->hide();

    // The collection empties the table that the view still shows from the last
    // opening, and the progress window repaints the view: it must hold no rows.
    m_modell->ClearRows();
    // Returns the participant count. Afterwards JwDateiListe holds the collected lists, which the
    // rest of FormShow tests.
    ZintDat.JwTlnAnzahl = SammleJwErgebnislisten();
    ZeigeJahreswertung(ZintDat.AktuelleScheibe);

    const bool listen = !JwDateiListe.empty();
    // Editing and sorted output need collected lists and the form of their dialog.
    Bearbeiten1->setEnabled(listen && Formular(QuenJwNachtragDlg) != nullptr);
    SortieteAusgabe1->setEnabled(listen && Formular(QuenJwSortWahlDlg) != nullptr);
    EinstellungenN1->setEnabled(Formular(QuenJwBereichDlg) != nullptr);
    if (listen) {
        ZeileWaehlen(ZintDat.JwZeile);
        ListView1->setFocus();
    }
    // For example, 6 collected lists set both counts to 6; JwAnzahlBeste is the count that
    // ShowSorted receives.
    ZintDat.JwAnzahlBeste = ZintDat.JwMindestanzahl = static_cast<int32_t>(JwDateiListe.size());
}

void TQuenJahreswertungDlg::ZeigeJahreswertung(int scheibe) {
    TJwFsAnzeigeDlg* anzeige = qobject_cast<TJwFsAnzeigeDlg*>(Formular(JwFsAnzeigeDlg));
    const bool sortiert = ZintDat.JwSortiert != 0;
    QStringList nichtGelesen;
    const uint32_t berechnet = JwBerechnenMitFortschritt(
        JwEingabenAusGlobalen(scheibe, ZintDat.JwKlassenAuswahl, sortiert), anzeige, &nichtGelesen);
    // A zero result means nothing was computed: the model keeps its rows, and AnzeigeScheibe and
    // the output flags stay unchanged. Unreadable files are still reported below.
    if (berechnet) {
        ZintDat.AnzeigeScheibe = scheibe;
        m_modell->ShowUnsorted(JwTabelle, JwDateiListe, JwFormatAusGlobalen(scheibe),
                               CnfDat.JwAusgabe != 0);
        SpaltenBreitenSetzen();
        StatusPanel->setText(QStringLiteral(
            " Unsortierte Anzeige aller Ergebnisse der gewählten Scheibe und Klasse(n)"));
        m_ansichtAktuell = true;
        AusgabenFreigeben();
        // The remembered row, e.g. the one last edited, is selected again if the new table still
        // has it.
        ZeileWaehlen(ZintDat.JwZeile);
        ListView1->setFocus();
    }
    NachBerechnung(nichtGelesen);
}

void TQuenJahreswertungDlg::ZeigeSortierteJahreswertung(int scheibe) {
    // Editing writes into one list's column, which the sorted view does not have.
    Bearbeiten1->setVisible(false);
    // Unlike the unsorted view, the shown target is set before computing, and no row is selected
    // again afterwards.
    ZintDat.AnzeigeScheibe = scheibe;
    TJwFsAnzeigeDlg* anzeige = qobject_cast<TJwFsAnzeigeDlg*>(Formular(JwFsAnzeigeDlg));
    QStringList nichtGelesen;
    const uint32_t berechnet = JwBerechnenMitFortschritt(
        JwEingabenAusGlobalen(scheibe, ZintDat.JwKlassenAuswahl, true), anzeige, &nichtGelesen);
    if (berechnet) {
        // Only the best JwAnzahlBeste rows are shown.
        m_modell->ShowSorted(JwTabelle, ZintDat.JwAnzahlBeste, JwFormatAusGlobalen(scheibe));
        SpaltenBreitenSetzen();
        StatusPanel->setText(QStringLiteral(" Sortierte Anzeige der besten %1 Ergebnisse der "
                                            "gewählten Scheibe und Klasse(n)")
                                 .arg(ZintDat.JwAnzahlBeste));
        m_ansichtAktuell = true;
        AusgabenFreigeben();
    }
    NachBerechnung(nichtGelesen);
}

void TQuenJahreswertungDlg::NachBerechnung(const QStringList& nichtGelesen) {
    // Runs only once the view shows the table just taken over: a box lets the
    // view paint, and the rows of the previous computation would index the new
    // table (after a sorted computation that filtered rows out, freed rows).
    // The closed progress window hands the keys back to this window.
    if (isVisible()) {
        activateWindow();
    }
    // A list that could not be read counts none of its results: the user hears
    // which one it was instead of a ranking that silently lacks them.
    for (const QString& pfad : nichtGelesen)
        platform::fehler(unreadableFileMessage(pfad), this);
}

void TQuenJahreswertungDlg::SpaltenBreitenSetzen() {
    // Every column but a list's shows its title whole ("Ergebnisse", "Schnitt
    // gesamt" are wider than their values); the name column takes what is left.
    const QHeaderView* kopf = ListView1->horizontalHeader();
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    const auto& spalten = m_modell->Columns();
    for (std::size_t c = 0; c < spalten.size(); ++c) {
        const int spalte = static_cast<int>(c);
        int breite = spalten[c].breite;
        // A column that is not a list's gets at least its title width plus the header margin on
        // both sides. For example, a model width of 40, a title 70 pixels wide and a margin of 4
        // give 78. List columns keep the model's width.
        if (!m_modell->IsListColumn(spalte))
            breite =
                std::max(breite, kopf->fontMetrics().horizontalAdvance(spalten[c].titel) + rand);
        ListView1->setColumnWidth(spalte, breite);
    }
    // The name column is set last, from the widths just given to the other columns.
    NamensspalteBreiteSetzen();
}

void TQuenJahreswertungDlg::NamensspalteBreiteSetzen() {
    // The name column takes the room the view has beside the other columns, and
    // at least what the longest name needs.
    const auto& spalten = m_modell->Columns();
    int name = -1;
    int andere = 0;
    for (std::size_t c = 0; c < spalten.size(); ++c) {
        // The name column is found by its title; if no column has that title, nothing changes.
        if (spalten[c].titel == QLatin1String("Name"))
            name = static_cast<int>(c);
        else
            andere += ListView1->columnWidth(static_cast<int>(c));
    }
    if (name < 0)
        return;
    const QFontMetrics fm = ListView1->fontMetrics();
    const int rand = 2 * (ListView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // The room as it is once the vertical scroll bar is shown or not, before the
    // view has laid itself out after a rebuild.
    const QSize ohneLeisten = ListView1->maximumViewportSize();
    int platz = ohneLeisten.width();
    // If the rows are taller than the viewport, the vertical scroll bar's width is taken from the
    // room.
    if (ListView1->verticalHeader()->length() > ohneLeisten.height())
        platz -= ListView1->verticalScrollBar()->sizeHint().width();
    // For example, room 700, a scroll bar of 17 and other columns of 400 give 283. A name 300
    // pixels wide plus the margin widens the column past that, and the view then scrolls sideways.
    int breite = std::max(spalten[static_cast<std::size_t>(name)].breite, platz - andere);
    for (int r = 0; r < m_modell->rowCount(); ++r)
        breite = std::max(breite, fm.horizontalAdvance(m_modell->Text(r, name)) + rand);
    ListView1->setColumnWidth(name, breite);
}

void TQuenJahreswertungDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only the name column follows the window width; the others keep their widths.
    NamensspalteBreiteSetzen();
}

void TQuenJahreswertungDlg::ZeileWaehlen(int zeile) {
    // A stale row index, e.g. from a larger table of an earlier opening, is ignored.
    if (zeile < 0 || zeile >= m_modell->rowCount())
        return;
    ListView1->selectRow(zeile);
    ListView1->scrollTo(m_modell->index(zeile, 0));
}

void TQuenJahreswertungDlg::AusgabenFreigeben() {
    Drucken1->setEnabled(m_ansichtAktuell);
    Export1->setEnabled(m_ansichtAktuell);
    // The submenu's own entry in the menu bar is greyed as well.
    Export1->menuAction()->setEnabled(Export1->isEnabled());
}

void TQuenJahreswertungDlg::ZeigeAktuelleAnsicht() {
    if (ZintDat.JwSortiert != 0)
        ZeigeSortierteJahreswertung(ZintDat.AktuelleScheibe);
    else
        ZeigeJahreswertung(ZintDat.AktuelleScheibe);
}

void TQuenJahreswertungDlg::Ende1Click() {
    close();
}

void TQuenJahreswertungDlg::ListBoxScheibenClick() {
    // -1 when the list has no current row, e.g. while it is empty.
    const int zeile = ListBoxScheiben->currentRow();
    if (zeile < 0)
        return;
    ZintDat.AktuelleScheibe = zeile;
    {
        // The class marks are restored from the shared choice with signals blocked, so
        // ListBoxKlassenClick does not run and mark the view stale before the computation.
        const QSignalBlocker stumm(ListBoxKlassen);
        for (int i = 0; i < ListBoxKlassen->count(); ++i)
            ListBoxKlassen->item(i)->setSelected(ZintDat.JwKlassenAuswahl[i] != 0);
    }
    ZeigeAktuelleAnsicht();
}

void TQuenJahreswertungDlg::ListBoxKlassenClick() {
    // At most 15 classes are copied into the shared choice.
    for (int i = 0; i < ListBoxKlassen->count() && i < 15; ++i)
        ZintDat.JwKlassenAuswahl[i] = ListBoxKlassen->item(i)->isSelected() ? 1 : 0;
    StaticText3->show();
    // The table is emptied and stays empty until F4 computes it again.
    m_modell->ClearRows();
    // The rows of the old classes must not be printed or exported under the new choice.
    m_ansichtAktuell = false;
    AusgabenFreigeben();
}

void TQuenJahreswertungDlg::Aktualisieren1Click() {
    StaticText3->hide();
    ZeigeAktuelleAnsicht();
}

void TQuenJahreswertungDlg::SortieteAusgabe1Click() {
    QDialog* dialog = dialogVon(QuenJwSortWahlDlg);
    // Without its form, or on Cancel, the current view stays. After OK the window stays sorted,
    // across target clicks too, until it is opened again.
    if (!dialog || dialog->exec() == QDialog::Rejected)
        return;
    ZintDat.JwSortiert = 1;
    ZeigeSortierteJahreswertung(ZintDat.AktuelleScheibe);
}

void TQuenJahreswertungDlg::EinstellungenN1Click() {
    QDialog* dialog = dialogVon(QuenJwBereichDlg);
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // The files stay those collected at opening; the output choice applies at once.
    ZeigeAktuelleAnsicht();
}

void TQuenJahreswertungDlg::Bearbeiten1Click() {
    // The double click also reaches this handler, so the sorted view and a hidden or disabled
    // entry are checked here, not only in the menu.
    if (ZintDat.JwSortiert != 0 || !Bearbeiten1->isVisible() || !Bearbeiten1->isEnabled())
        return;
    const QModelIndexList gewaehlt = ListView1->selectionModel()->selectedRows();
    if (gewaehlt.isEmpty())
        return;
    const int zeile = gewaehlt.first().row();
    // The current row of the target list takes precedence over the stored index, so the supplement
    // dialog works on the shown target.
    if (ListBoxScheiben->currentRow() >= 0)
        ZintDat.AktuelleScheibe = ListBoxScheiben->currentRow();
    ZintDat.NachtragTlnNr = m_modell->Row(zeile).TlnNr;
    // The row is remembered so it is selected again after the next computation.
    ZintDat.JwZeile = zeile;
    QDialog* dialog = dialogVon(QuenJwNachtragDlg);
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // The cell's column is 2, or 3 with the club name shown, plus the list index from the dialog;
    // e.g. with the club name shown and JwNachtragSpalte 1 it is column 4.
    const int spalte = (CnfDat.VereinsnameAnzeigen ? 3 : 2) + ZintDat.JwNachtragSpalte;
    const double wert = ZintDat.JwNachtragWert;
    QString text;
    // A value of 0 or below empties the cell. Otherwise 9.5 becomes '  9.50' for a target with
    // teilerScheibe, and '9' without it, because the cast truncates.
    if (wert > 0)
        text = JwFormatAusGlobalen(ZintDat.AktuelleScheibe).teilerScheibe
                   ? QString::asprintf("%6.2f", wert)
                   : QString::number(static_cast<int>(wert));
    m_modell->SetCell(zeile, spalte, text);
}

void TQuenJahreswertungDlg::Drucken1Click() {
    // Only a current view is printed, and only after the print dialog was accepted; JwSortiert
    // picks which table is printed.
    if (!m_ansichtAktuell || !platform::ui().printDialog(this, &platform::printer()))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gedruckt =
        ZintDat.JwSortiert < 1 ? DruckeJahreswertung() : DruckeSortierteJahreswertung();
    QGuiApplication::restoreOverrideCursor();
    platform::reportPrintFailure(gedruckt, this);
}

void TQuenJahreswertungDlg::inDatei1Click() {
    if (!m_ansichtAktuell)
        return;
    const QStringList typen = JwDateitypen();
    // The second file type is preselected, so JwDateitypen must offer at least two.
    QString gewaehlt = typen[1];
    const QString vorschlag = platform::joinPath(platform::fromFeld(CnfDat.DatenpfadAusgaben),
                                                 ZintDat.JwSortiert ? QStringLiteral("QuenJErgSort")
                                                                    : QStringLiteral("QuenJErg"));
    QString name = platform::ui().saveFileName(
        this, QStringLiteral("Ergebnisse Jahreswertung speichern unter"), vorschlag,
        typen.join(QStringLiteral(";;")), &gewaehlt, platform::KeptEnding::AnyType,
        QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    // The file type decides the writer, whatever the name's extension says; a
    // type none of them belongs to writes nothing rather than another format.
    const std::optional<JwDateityp> typ = JwDateitypVonFilter(gewaehlt);
    if (!typ) {
        platform::fehler(UnbekannterDateitypText(gewaehlt), this);
        return;
    }
    // JwDateiname fits the chosen name to the file type.
    name = JwDateiname(name, *typ);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // All four writers get the same data, built from the globals of the current view.
    const TJwAusgabeDaten daten = JwAusgabeDatenAusGlobalen();
    int ok = 0;
    switch (*typ) {
    case JwDateityp::Html:
        ok = SpeichereJwHtml(daten, name, CnfDat.CssMitkopieren != 0);
        break;
    case JwDateityp::Csv:
        ok = SpeichereJwCsv(daten, name);
        break;
    case JwDateityp::Dbase:
        ok = SpeichereJwDbf(daten, name);
        break;
    case JwDateityp::Text:
        ok = SpeichereJwText(daten, name);
        break;
    }
    QGuiApplication::restoreOverrideCursor();
    if (ok)
        platform::info(QStringLiteral("Datei\n%1\nerfolgreich gespeichert!").arg(name), this);
    else
        platform::fehler(QStringLiteral("Fehler beim Schreiben der Datei"), this);
}

void TQuenJahreswertungDlg::inZwischenspeicher1Click() {
    // The clipboard gets the text output, and only for a current view.
    if (m_ansichtAktuell)
        QGuiApplication::clipboard()->setText(ErstelleJwText(JwAusgabeDatenAusGlobalen()));
}

void TQuenJahreswertungDlg::Hilfe1Click() {
    platform::zeigeHilfe(hilfeThema(), this);
}
