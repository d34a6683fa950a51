/*
 * Shows the results of the open list as a ranking, either for one target (Wertungsart 0) or as an
 * alternating or cup scoring over several targets (1 to 3), and lets the user pick targets and
 * classes. The choice is kept in the global ErgKopf and ZintDat. Each change calls neuAufbauen,
 * which fills Sortliste through a ranking builder, stores the row count in Zeilenanzahl and
 * redraws the table. Printing and the exports read the same rows through zeilen(). The m_fuellt
 * flag marks list changes made by the code itself, so that they do not feed back into the stored
 * selection.
 */
#include "evaluation/ui/QuenErgListXSortAusgb.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/QuenRangliste.h"
#include "evaluation/ui/EvaluationPrintouts.h"
#include "platform/Farben.h"
#include "platform/FileIO.h"
#include "platform/Hilfe.h"
#include "platform/PrintCanvas.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

// Named targets lie together from slot 0, so a list's row is the target's slot.
int benannteScheiben() {
    int n = 0;
    // Counting stops at the first empty name, with at most 15 slots. Example: with slots 0 to 2
    // named and slot 3 empty the result is 3, even if a later slot holds a name.
    while (n < 15 && ErgKopf.Scheiben[n].Scheibenname[0] != '\0')
        ++n;
    return n;
}

QListWidget* liste(QWidget* parent, const char* name, QAbstractItemView::SelectionMode modus) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(modus);
    QPalette pal = l->palette();
    // Every choice list gets the same base colour through platform::windowsFarbe.
    pal.setColor(QPalette::Base, platform::windowsFarbe(15138790));
    l->setPalette(pal);
    return l;
}

QLabel* beschriftung(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

TQuenErgListXSortAusgbDlg::TQuenErgListXSortAusgbDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXSortAusgbDlg"));
    setWindowTitle(QStringLiteral("Sortierte Ergebnisausgabe"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The order matters: baueListe puts MainMenu1 and m_auswahl into the layout, so both must
    // exist first. verbinde comes last because it connects members made by all three builders.
    baueMenue();
    baueAuswahl();
    baueListe();
    verbinde();
    platform::setzeHilfeThema(this, hilfeThema());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The height is 80% of the primary screen's available height, or 730 without a screen, and at
    // least 410. Example: 1040 available pixels give 832.
    const int hoehe = screen ? static_cast<int>(screen->availableGeometry().height() * 0.8) : 730;
    resize(641, std::max(410, hoehe));
}

void TQuenErgListXSortAusgbDlg::baueMenue() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu argument is generic, so the same helper adds actions to the menu bar and to
    // submenus.
    auto aktion = [this](auto* menue, const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        menue->addAction(a);
        return a;
    };
    auto untermenue = [this](const char* name, const QString& text) {
        QMenu* m = MainMenu1->addMenu(text);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    Ende1 = aktion(MainMenu1, "Ende1", QStringLiteral("Ende"));
    Einstellungen1 = untermenue("Einstellungen1", QStringLiteral("Einstellungen"));
    NachnamevorVorname1 =
        aktion(Einstellungen1, "NachnamevorVorname1", QStringLiteral("Nachname vor Vorname"));
    VornamevorNachname1 =
        aktion(Einstellungen1, "VornamevorNachname1", QStringLiteral("Vorname vor Nachname"));
    // The two name-order entries are checkable so that Einstellungen1Click can mark the current
    // order each time the menu opens.
    NachnamevorVorname1->setCheckable(true);
    VornamevorNachname1->setCheckable(true);
    Drucken1 = aktion(MainMenu1, "Drucken1", QStringLiteral("Drucken"));
    Export1 = untermenue("Export1", QStringLiteral("Export"));
    Datei1 = aktion(Export1, "Datei1", QStringLiteral("in Datei"));
    Zwischenspeicher1 = aktion(Export1, "Zwischenspeicher1", QStringLiteral("in Zwischenspeicher"));
    Hilfe1 = aktion(MainMenu1, "Hilfe1", QStringLiteral("&Hilfe F1"));
}

void TQuenErgListXSortAusgbDlg::baueAuswahl() {
    // The left pane keeps the design's positions: the lists move as the mode says.
    m_auswahl = new QWidget(this);
    m_auswahl->setObjectName(QStringLiteral("Auswahl"));
    m_auswahl->setFixedWidth(150);
    using M = QAbstractItemView::SelectionMode;
    StaticText4 = beschriftung(m_auswahl, "StaticText4", QStringLiteral(" Scheibe"));
    // Only the single-target list gets its place here. The other lists and labels are placed by
    // ScheibenAuswahlAnzeigen or WertungAuswahlAnzeigen, depending on the mode.
    ListBoxScheiben = liste(m_auswahl, "ListBoxScheiben", M::SingleSelection);
    StaticText1 = beschriftung(m_auswahl, "StaticText1", QStringLiteral(" Ringscheibe(n)"));
    // Ring targets take a single selection, while Teiler targets and classes take several.
    ListBoxRingScheiben = liste(m_auswahl, "ListBoxRingScheiben", M::SingleSelection);
    StaticText2 = beschriftung(m_auswahl, "StaticText2", QStringLiteral(" Teilerscheibe(n)"));
    ListBoxTeilerScheiben = liste(m_auswahl, "ListBoxTeilerScheiben", M::MultiSelection);
    StaticText3 = beschriftung(m_auswahl, "StaticText3", QStringLiteral(" Klasse(n)"));
    ListBoxKlassen = liste(m_auswahl, "ListBoxKlassen", M::MultiSelection);
    StaticText4->setGeometry(0, 0, 150, 13);
    ListBoxScheiben->setGeometry(0, 13, 150, 200);
}

void TQuenErgListXSortAusgbDlg::baueListe() {
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->header()->setSectionsClickable(false);
    ListView1->setMouseTracking(true);
    ListView1->setTextElideMode(Qt::ElideNone); // the values are padded with blanks
    ListView1->viewport()->setCursor(Qt::PointingHandCursor);
    // Column 0 receives the row's position. Columns 3 and 4 get their captions per mode in
    // ErgebnisseAnzeigen.
    ListView1->setHeaderLabels({QString(), QStringLiteral("SNr"), QStringLiteral("Name"),
                                QStringLiteral("Ergebnisse"), QString()});
    // The fifth column has a list view's default width of 50, so that the five
    // columns fit the view without a horizontal scroll bar; it takes what the
    // view has beyond that.
    const int breiten[] = {25, 30, 145, 205, 50};
    for (int i = 0; i < 5; ++i)
        ListView1->setColumnWidth(i, breiten[i]);
    QPalette pal = ListView1->palette();
    // The table takes the palette's tooltip base colour as its background.
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    ListView1->setPalette(pal);
    ListView1->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"));
    QFont fest = ListView1->font();
    fest.setFamily(QStringLiteral("Courier New"));
    // The style hint lets a fixed-pitch font stand in where Courier New is missing, so the padded
    // columns still line up.
    fest.setStyleHint(QFont::Monospace);
    ListView1->setFont(fest);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    // The left pane has a fixed width and the table gets stretch 1, so any extra width goes to the
    // table.
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_auswahl);
    mitte->addWidget(ListView1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(mitte, 1);
    layout->addWidget(StatusBar1);
}

void TQuenErgListXSortAusgbDlg::verbinde() {
    using D = TQuenErgListXSortAusgbDlg;
    connect(Ende1, &QAction::triggered, this, &D::Ende1Click);
    // The check marks are refreshed each time the submenu is about to open, not only when the name
    // order changes.
    connect(Einstellungen1, &QMenu::aboutToShow, this, &D::Einstellungen1Click);
    connect(NachnamevorVorname1, &QAction::triggered, this, &D::NachnamevorVorname1Click);
    connect(VornamevorNachname1, &QAction::triggered, this, &D::VornamevorNachname1Click);
    connect(Drucken1, &QAction::triggered, this, &D::Drucken1Click);
    connect(Datei1, &QAction::triggered, this, &D::Datei1Click);
    connect(Zwischenspeicher1, &QAction::triggered, this, &D::Zwischenspeicher1Click);
    connect(Hilfe1, &QAction::triggered, this, &D::Hilfe1Click);
    // Selection changes while m_fuellt is set come from clear(), setCurrentRow or setSelected in
    // the fill code. If the handlers ran then, they would write half-filled selections back into
    // the flags and rebuild the ranking in the middle of filling.
    auto beiKlick = [this](QListWidget* l, void (D::*handler)()) {
        connect(l, &QListWidget::itemSelectionChanged, this, [this, handler] {
            if (!m_fuellt)
                (this->*handler)();
        });
    };
    beiKlick(ListBoxScheiben, &D::ListBoxScheibenClick);
    beiKlick(ListBoxKlassen, &D::ListBoxKlassenClick);
    beiKlick(ListBoxRingScheiben, &D::ListBoxRingScheibenClick);
    beiKlick(ListBoxTeilerScheiben, &D::ListBoxTeilerScheibenClick);
    // The table is not guarded by m_fuellt. ErgebnisseAnzeigen blocks its signals while clearing
    // instead.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &D::ListView1SelectItem);
}

void TQuenErgListXSortAusgbDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// ---- choice -------------------------------------------------------------------

_wertungauswahl& TQuenErgListXSortAusgbDlg::modusAuswahl() {
    // Modes 1 and 2 each keep their own selection, and mode 3 or any other value uses the cup
    // selection. Mode 0 reaches the class flags through the current target instead, as in
    // ListBoxKlassenClick.
    switch (ZintDat.Wertungsart) {
    case 1:
        return ZintDat.WertungAuswahlAltRinge;
    case 2:
        return ZintDat.WertungAuswahlAltTeiler;
    default:
        return ZintDat.WertungAuswahlPokal;
    }
}

void TQuenErgListXSortAusgbDlg::setzeKlassenAuswahl(const uint8_t* flags) {
    // The flag array must hold at least as many entries as the class list has rows. The guard
    // keeps setSelected from calling ListBoxKlassenClick, which would rewrite the same flags and
    // rebuild.
    m_fuellt = true;
    for (int c = 0; c < ListBoxKlassen->count(); ++c)
        ListBoxKlassen->item(c)->setSelected(flags[c] != 0);
    m_fuellt = false;
}

void TQuenErgListXSortAusgbDlg::FormShow() {
    // A target index left by another window (or -1) names a target of this list.
    ZintDat.AktuelleScheibe =
        std::clamp(ZintDat.AktuelleScheibe, 0, std::max(0, benannteScheiben() - 1));
    // AnzeigeScheibe is kept equal to AktuelleScheibe, because FinaldateiSpeichern checks the
    // former while Datei1Click checks the latter.
    ZintDat.AnzeigeScheibe = ZintDat.AktuelleScheibe;
    m_fuellt = true;
    ListBoxKlassen->clear();
    // Without a class system the class list stays empty, so no class flags are shown or changed.
    if (CnfDat.Klassensystem >= 1)
        for (int c = 0; c < KlassenAnzahl(); ++c)
            ListBoxKlassen->addItem(platform::fromFeld(CnfDat.Klassenbezeichnungen[c]));
    m_fuellt = false;
    if (ZintDat.Wertungsart == 0)
        ScheibenAuswahlAnzeigen();
    else
        WertungAuswahlAnzeigen();
    // The ranking is built only after the choice lists are filled, because mode 0 reads the
    // target's class flags.
    neuAufbauen();
}

void TQuenErgListXSortAusgbDlg::ScheibenAuswahlAnzeigen() {
    setWindowTitle(
        QStringLiteral("Sortierte Ergebnisausgabe %1").arg(platform::fromFeld(ErgKopf.Kopfzeile)));
    m_fuellt = true;
    ListBoxScheiben->clear();
    for (int s = 0; s < benannteScheiben(); ++s)
        ListBoxScheiben->addItem(platform::fromFeld(ErgKopf.Scheiben[s].Scheibenname));
    // This runs under the guard, so it does not call ListBoxScheibenClick. FormShow builds the
    // ranking right after.
    ListBoxScheiben->setCurrentRow(ZintDat.AktuelleScheibe);
    m_fuellt = false;
    ListBoxScheiben->show();
    StaticText4->show();
    for (QWidget* w :
         {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(ListBoxRingScheiben),
          static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(ListBoxTeilerScheiben)})
        w->hide();
    // In single-target mode the class list moves up to y = 220, directly below the target list.
    StaticText3->setGeometry(0, 220, 150, 13);
    ListBoxKlassen->setGeometry(0, 233, 150, 180);
    // In this mode each target has its own class choice.
    setzeKlassenAuswahl(ErgKopf.Scheiben[ZintDat.AktuelleScheibe].Klassenauswahl);
}

void TQuenErgListXSortAusgbDlg::WertungAuswahlAnzeigen() {
    ListBoxScheiben->hide();
    StaticText4->hide();
    StaticText1->setGeometry(0, 0, 150, 13);
    ListBoxRingScheiben->setGeometry(0, 13, 150, 93);
    StaticText2->setGeometry(0, 110, 150, 13);
    ListBoxTeilerScheiben->setGeometry(0, 123, 150, 93);
    StaticText3->setGeometry(0, 220, 150, 13);
    ListBoxKlassen->setGeometry(0, 233, 150, 180);
    for (QWidget* w :
         {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(ListBoxRingScheiben),
          static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(ListBoxTeilerScheiben)})
        w->show();

    m_fuellt = true;
    ListBoxRingScheiben->clear();
    ListBoxTeilerScheiben->clear();
    // Named targets are split by Teilereingabe. The flag arrays are then indexed by the row within
    // each list, not by slot. Example: with slot 0 a ring target, slot 1 a Teiler target and slot
    // 2 a ring target, the ring rows 0 and 1 are slots 0 and 2, and Teiler row 0 is slot 1.
    for (int s = 0; s < benannteScheiben(); ++s)
        (ErgKopf.Scheiben[s].Teilereingabe == 0 ? ListBoxRingScheiben : ListBoxTeilerScheiben)
            ->addItem(platform::fromFeld(ErgKopf.Scheiben[s].Scheibenname));
    _wertungauswahl& w = modusAuswahl();
    const QString kopf = platform::fromFeld(ErgKopf.Kopfzeile);
    // The cup mode keeps its stored ring flags. Because the list takes a single selection, only
    // the last flagged row can be shown as current.
    if (ZintDat.Wertungsart == 3) {
        setWindowTitle(QStringLiteral("Sortierte Ergebnisausgabe: Pokalwertung %1").arg(kopf));
        int zuletzt = -1;
        for (int i = 0; i < ListBoxRingScheiben->count(); ++i)
            if (w.Ringscheiben[i] != 0)
                zuletzt = i;
        if (zuletzt >= 0)
            ListBoxRingScheiben->setCurrentRow(zuletzt);
    } else {
        // The alternating modes start at the first ring target every time.
        std::memset(w.Ringscheiben, 0, sizeof w.Ringscheiben);
        // This flag is set even when the ring list is empty. The row is selected only if the list
        // has one.
        w.Ringscheiben[0] = 1;
        setWindowTitle(
            QStringLiteral("Sortierte Ergebnisausgabe: Alternierende Wertung %1").arg(kopf));
        if (ListBoxRingScheiben->count() > 0)
            ListBoxRingScheiben->setCurrentRow(0);
    }
    // Teiler flags are restored as a multiple selection for every row of the Teiler list.
    for (int i = 0; i < ListBoxTeilerScheiben->count(); ++i)
        ListBoxTeilerScheiben->item(i)->setSelected(w.Teilerscheiben[i] != 0);
    // The guard is cleared before setzeKlassenAuswahl, which sets and clears it itself.
    m_fuellt = false;
    setzeKlassenAuswahl(w.Klassen);
}

void TQuenErgListXSortAusgbDlg::ListBoxScheibenClick() {
    // The row is -1 when the selection is cleared, and then nothing changes.
    const int zeile = ListBoxScheiben->currentRow();
    if (zeile < 0)
        return;
    ZintDat.AktuelleScheibe = zeile;
    ZintDat.AnzeigeScheibe = zeile;
    // Switching the target also switches the class selection to the one stored for that target.
    setzeKlassenAuswahl(ErgKopf.Scheiben[zeile].Klassenauswahl);
    neuAufbauen();
}

void TQuenErgListXSortAusgbDlg::ListBoxKlassenClick() {
    // Mode 0 writes the current target's class flags, and the other modes write their own
    // selection.
    uint8_t* flags = ZintDat.Wertungsart == 0
                         ? ErgKopf.Scheiben[ZintDat.AktuelleScheibe].Klassenauswahl
                         : modusAuswahl().Klassen;
    // All 15 flags are cleared first, so flags for rows that do not exist end up 0. Example: with
    // 4 classes and rows 1 and 3 selected, the flags become 0,1,0,1 followed by eleven zeros.
    std::memset(flags, 0, 15);
    for (int c = 0; c < std::min(ListBoxKlassen->count(), 15); ++c)
        flags[c] = ListBoxKlassen->item(c)->isSelected() ? 1 : 0;
    neuAufbauen();
}

void TQuenErgListXSortAusgbDlg::ListBoxRingScheibenClick() {
    _wertungauswahl& w = modusAuswahl();
    // Only flags for existing rows, up to 15, are rewritten. Entries beyond the list keep their
    // values.
    for (int i = 0; i < std::min(ListBoxRingScheiben->count(), 15); ++i)
        w.Ringscheiben[i] = ListBoxRingScheiben->item(i)->isSelected() ? 1 : 0;
    neuAufbauen();
}

void TQuenErgListXSortAusgbDlg::ListBoxTeilerScheibenClick() {
    _wertungauswahl& w = modusAuswahl();
    // As with ring targets, only entries for existing rows are rewritten.
    for (int i = 0; i < std::min(ListBoxTeilerScheiben->count(), 15); ++i)
        w.Teilerscheiben[i] = ListBoxTeilerScheiben->item(i)->isSelected() ? 1 : 0;
    neuAufbauen();
}

// ---- ranking and list ----------------------------------------------------------

void TQuenErgListXSortAusgbDlg::neuAufbauen() {
    // Each builder fills Sortliste and returns the number of rows, which the display and the
    // exports read back through zeilen(). Mode 0 ranks the current target within its class flags.
    // Modes 1 and 2 share the alternating builder, each with its own selection.
    switch (ZintDat.Wertungsart) {
    case 0:
        Zeilenanzahl = ErstelleRangliste(ZintDat.AktuelleScheibe,
                                         ErgKopf.Scheiben[ZintDat.AktuelleScheibe].Klassenauswahl);
        break;
    case 1:
        Zeilenanzahl = ErstelleRanglisteAlternierend(ZintDat.WertungAuswahlAltRinge);
        break;
    case 2:
        Zeilenanzahl = ErstelleRanglisteAlternierend(ZintDat.WertungAuswahlAltTeiler);
        break;
    default:
        Zeilenanzahl = ErstelleRanglistePokal(ZintDat.WertungAuswahlPokal);
        break;
    }
    ErgebnisseAnzeigen();
}

SortedOutputOptions TQuenErgListXSortAusgbDlg::optionen() const {
    // The options are read again on every display and export, so a changed name order takes effect
    // without rebuilding the ranking.
    return SortedOutputOptionsAusListe();
}

std::span<const _zsort> TQuenErgListXSortAusgbDlg::zeilen() const {
    // Example: a row count of -1 gives an empty span. A count of 500 with 300 entries in Sortliste
    // gives 300.
    const int n = std::clamp(Zeilenanzahl, 0, static_cast<int>(Sortliste.size()));
    return {Sortliste.data(), static_cast<std::size_t>(n)};
}

void TQuenErgListXSortAusgbDlg::ErgebnisseAnzeigen() {
    const SortedOutputOptions o = optionen();
    StatusBar1->clearMessage();
    const SortedViewCells kopf = sortedViewCaptions(o);
    // The captions of the results column and the fifth column depend on the options.
    ListView1->headerItem()->setText(3, kopf.results);
    ListView1->headerItem()->setText(4, kopf.fifth);
    {
        // Emptying the list drops its selection, which must not empty the status line.
        const QSignalBlocker stumm(ListView1);
        ListView1->clear();
    }
    // The rows are collected first and added in one call rather than one by one.
    QList<QTreeWidgetItem*> items;
    const auto rows = zeilen();
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const _zsort& z = rows[i];
        const SortedViewCells c = sortedViewCells(z, o);
        // Column 0 holds the position in Sortliste counting from 1. ListView1SelectItem shows it
        // as the place.
        items << new QTreeWidgetItem(QStringList{QString::number(i + 1), QString::number(z.TlnNr),
                                                 FormatTlnName(o.namensfolge, z.Name), c.results,
                                                 c.fifth});
    }
    ListView1->addTopLevelItems(items);
    // After each redraw the status line shows the reference Teiler line until a row is selected.
    StatusBar1->showMessage(sortedReferenceTeilerLine(o));
}

void TQuenErgListXSortAusgbDlg::ListView1SelectItem() {
    QTreeWidgetItem* item = ListView1->currentItem();
    const int i = item ? ListView1->indexOfTopLevelItem(item) : -1;
    // The status line is cleared when there is no current row, when the row is deselected or when
    // its index lies beyond the ranked rows.
    if (!item || !item->isSelected() || i < 0 || i >= static_cast<int>(zeilen().size())) {
        StatusBar1->clearMessage();
        return;
    }
    const _zsort& z = Sortliste[static_cast<std::size_t>(i)];
    StatusBar1->showMessage(
        QStringLiteral("Platz %1, TlnNr: %2  %3 %4, %5 ")
            .arg(item->text(0))
            .arg(z.TlnNr)
            .arg(z.Geschlecht == 0 ? QStringLiteral("Herr") : QStringLiteral("Frau"), z.Name,
                 z.Verein));
}

// ---- menu ---------------------------------------------------------------------

void TQuenErgListXSortAusgbDlg::Einstellungen1Click() {
    // Any value of 1 or more counts as first name before last name.
    const bool vorname = ErgKopf.Namensfolge >= 1;
    VornamevorNachname1->setChecked(vorname);
    NachnamevorVorname1->setChecked(!vorname);
}

void TQuenErgListXSortAusgbDlg::NachnamevorVorname1Click() {
    // Both marks are set by hand because the two actions are not grouped. The name order changes
    // only the text, so the rows are redrawn without re-ranking.
    NachnamevorVorname1->setChecked(true);
    VornamevorNachname1->setChecked(false);
    // The order is stored in ErgKopf, which Ende1Click writes back to the result file.
    ErgKopf.Namensfolge = 0;
    ErgebnisseAnzeigen();
}

void TQuenErgListXSortAusgbDlg::VornamevorNachname1Click() {
    VornamevorNachname1->setChecked(true);
    NachnamevorVorname1->setChecked(false);
    ErgKopf.Namensfolge = 1;
    ErgebnisseAnzeigen();
}

void TQuenErgListXSortAusgbDlg::Drucken1Click() {
    if (platform::ui().printDialog(this, &platform::printer()))
        platform::reportPrintFailure(ErgebnislisteDrucken(Zeilenanzahl) == 1, this);
}

void TQuenErgListXSortAusgbDlg::AusgabeTextErstellen(int scheibe) {
    SortedOutputOptions o = optionen();
    // The target index is held to the 15 slots, 0 to 14. The text is kept in AusgabeText for the
    // clipboard and the text file.
    o.aktuelleScheibe = std::clamp(scheibe, 0, 14);
    AusgabeText = sortedOutputText(zeilen(), o);
}

void TQuenErgListXSortAusgbDlg::Zwischenspeicher1Click() {
    AusgabeTextErstellen(ZintDat.AktuelleScheibe);
    QGuiApplication::clipboard()->setText(AusgabeText);
}

int TQuenErgListXSortAusgbDlg::TextdateiSpeichern(const QString& path) {
    AusgabeTextErstellen(ZintDat.AktuelleScheibe);
    return WriteTextDatei(path, AusgabeText);
}

int TQuenErgListXSortAusgbDlg::HtmlDateiSpeichern(const QString& path, int scheibe) {
    SortedOutputOptions o = optionen();
    o.aktuelleScheibe = std::clamp(scheibe, 0, 14);
    const QString seite = sortedOutputHtml(zeilen(), o);
    // The style sheet is copied before the page is written. Only the page write decides the
    // returned value.
    if (CnfDat.CssMitkopieren != 0)
        KopiereCssDatei(path);
    return WriteTextDatei(path, seite);
}

int TQuenErgListXSortAusgbDlg::DbfDateiSpeichern(const QString& path) {
    return WriteTextDatei(path, sortedOutputDbase(zeilen(), optionen()));
}

int TQuenErgListXSortAusgbDlg::FinaldateiSpeichern(const QString& path) {
    // The tenths check uses AnzeigeScheibe, held to the 15 slots.
    if (ErgKopf.Scheiben[std::clamp(ZintDat.AnzeigeScheibe, 0, 14)].Zehntelwertung != 0) {
        platform::fehler(QStringLiteral("Es können nur Ergebnisse von Scheiben mit Einstellung "
                                        "\n'ganze Ringe' für das Finale exportiert werden !"),
                         this);
        return 0;
    }
    return WriteTextDatei(path, sortedOutputFinal(zeilen()));
}

void TQuenErgListXSortAusgbDlg::Datei1Click() {
    const QStringList filter = sortedOutputFileTypes();
    // The first file type is preselected. The dialog updates this value to the filter the user
    // picks, and sortedOutputFileName uses that value later.
    QString gewaehlt = filter.first();
    // The dialog keeps an extension of any of the four types that was typed and
    // gives any other name the chosen type's before it asks about overwriting, so
    // the question is asked for the file that is written, whose ending then
    // chooses the writer.
    const QString name = platform::ui().saveFileName(
        this, QStringLiteral("Ergebnisse speichern unter"),
        platform::joinPath(platform::fromFeld(CnfDat.DatenpfadAusgaben), QStringLiteral("QuenErg")),
        filter.join(QStringLiteral(";;")), &gewaehlt, platform::KeptEnding::AnyType,
        QStringLiteral("html"));
    if (name.isEmpty())
        return;
    const QString pfad = sortedOutputFileName(name, gewaehlt);
    // The writer is chosen by the ending of the final path. With no known ending, the error
    // message names the chosen type.
    const std::optional<SortedFileKind> art = sortedFileKind(pfad);
    if (!art) {
        platform::fehler(UnbekannterDateitypText(gewaehlt), this);
        return;
    }
    // Every return after this point restores the cursor. The Finale rejection does so before its
    // message, so the message box is not shown with a wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    int ergebnis = 0;
    switch (*art) {
    case SortedFileKind::Html:
        ergebnis = HtmlDateiSpeichern(pfad, ZintDat.AktuelleScheibe);
        break;
    case SortedFileKind::Text:
        ergebnis = TextdateiSpeichern(pfad);
        break;
    case SortedFileKind::Dbase:
        ergebnis = DbfDateiSpeichern(pfad);
        break;
    case SortedFileKind::Final:
        // A Finale file is written only for a ring target in single-target mode.
        if (ZintDat.Wertungsart != 0 ||
            ErgKopf.Scheiben[ZintDat.AktuelleScheibe].Teilereingabe != 0) {
            QGuiApplication::restoreOverrideCursor();
            platform::fehler(QStringLiteral("In Finaldatei können nur Ringscheiben\nin "
                                            "Standardwertung gespeichert werden !"),
                             this);
            return;
        }
        ergebnis = FinaldateiSpeichern(pfad);
        break;
    }
    QGuiApplication::restoreOverrideCursor();
    // The writers report 1 for success, and any other value leads to the error message.
    if (ergebnis == 1)
        platform::info(QStringLiteral("Datei\n%1\nerfolgreich gespeichert!").arg(pfad), this);
    else
        platform::fehler(QStringLiteral("Fehler beim Schreiben der Datei"), this);
}

void TQuenErgListXSortAusgbDlg::Hilfe1Click() {
    platform::zeigeHilfe(hilfeThema(), this);
}

void TQuenErgListXSortAusgbDlg::Ende1Click() {
    // Before closing, the header in ErgKopf is written back to the result file, including the
    // per-target class flags and the name order changed here.
    WriteErgebnislisteKopf(ZintDat.ErgDateiPfad);
    accept();
}
