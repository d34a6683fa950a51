// Every window of the program shows its texts whole: captions, labels, buttons,
// check boxes, column titles and drop-down entries fit their controls with the
// fonts the program is drawn in, and no control covers another. The windows are
// the program's own, created by its start-up in a data folder with an open
// result list, and checked as they are shown (on a small and a large screen, as
// the build registers this test).
#include "FensterBedienung.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "TextFit.h"
#include "admin/QuenEinstHtml.h"
#include "admin/QuenStammTln.h"
#include "annual/ui/QuenJahreswertung.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "evaluation/ui/QuenErgListXDruckAll.h"
#include "evaluation/ui/QuenErgListXSortAusgb.h"
#include "platform/Clock.h"
#include "platform/UiServices.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenTraining.h"

#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Texts that are cut on purpose, by window and control, with the reason.
const QHash<QString, QString> kGewollt = {
    {QStringLiteral("QuenJahreswertungDlg/ListView1 Spalte 2"),
     QStringLiteral("the column of a result list is as wide as its values (35 pixels for whole "
                    "rings), so that the lists of a period stand side by side; its title, the "
                    "list's heading, is cut")},
};

// A competition day: participants with long names and clubs in the classes of the
// default settings, one result list of today with their results.
void baueWettkampftag(const TestFolder& ordner) {
    const fixture::Tln tln[] = {
        fixture::Tln(1, QStringLiteral("Dörfler, Dorothea-Maximiliane"), 1)
            .mitKlasse(2)
            .mitVerein(QStringLiteral("Schützengesellschaft Tell 1862")),
        fixture::Tln(2, QStringLiteral("Huber, Anna"), 1).mitKlasse(1),
        fixture::Tln(3, QStringLiteral("Maier, Josef")).mitKlasse(2),
    };
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsmeisterschaft"));
    std::memcpy(kopf.Scheiben, CnfDat.Scheiben, sizeof kopf.Scheiben);
    std::memset(kopf.Scheiben[0].Klassenauswahl, 1, sizeof kopf.Scheiben[0].Klassenauswahl);
    std::vector<_ergsatz> saetze;
    int wert = 91;
    for (const fixture::Tln& t : tln) {
        StammTln[t.nr] = fixture::stammTln(t);
        _ergsatz s = fixture::ergSatz(t);
        for (int i = 0; i < 4; ++i)
            s.Bloecke[0].Serien[i] = wert + i;
        s.Bloecke[0].JwErgebnis = 4 * wert + 6;
        s.Bloecke[1].Teiler[0] = 1234 + wert;
        saetze.push_back(s);
        ++wert;
    }
    ordner.write(QStringLiteral("Ze260307.erg"), fixture::ergListe(kopf, saetze));
    ZintDat.ErgDateiPfad = ordner.file(QStringLiteral("Ze260307.erg"));
    QCOMPARE(ReadErgebnisliste(ZintDat.ErgDateiPfad), 1);
}

// What of a window shown now is cut or covered, less what is cut on purpose.
QStringList fehlerIn(QWidget* fenster) {
    QStringList fehler;
    for (const TextMisfit& m : textsThatDoNotFit(fenster))
        if (!kGewollt.contains(fenster->objectName() + u'/' + m.control))
            fehler << m.describe();
    for (const WidgetOverlap& u : overlappingControls(fenster))
        fehler << u.describe();
    return fehler;
}

// Shows the annual ranking and waits until its opening has computed the view
// (the period's number of lists is set last).
bool zeigeAnnual(TQuenJahreswertungDlg* f) {
    ZintDat.JwAnzahlBeste = -1;
    return zeigeAktiv(f) && QTest::qWaitFor([] { return ZintDat.JwAnzahlBeste == 1; }, 10000);
}

} // namespace

class TestTextbreiten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowShowsItsTextsWhole_data();
    void everyWindowShowsItsTextsWhole();
    void ringCounterInEveryMachineMode_data();
    void ringCounterInEveryMachineMode();
    void resultEntryShowsTheWholeClass();
    void sortedOutputColumnsFitTheView();
    void annualNameColumnTakesTheRoom();
    void annualSortedViewShowsItsTitlesWhole();
    void fileDialogsShowTheirTextsOnceAndWhole();
    void trainingShowsTwelveRowsAcrossItsBox();

private:
    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<RecordingUi> m_ui;
};

void TestTextbreiten::initTestCase() {
    m_ordner = std::make_unique<TestFolder>();
    m_ui = std::make_unique<RecordingUi>();
    platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(19, 30)));
    ResetEinstellungen();
    ProgrammStarten();
    baueWettkampftag(*m_ordner);
}

void TestTextbreiten::cleanupTestCase() {
    ProgrammBeenden();
    platform::setClockForTests(std::nullopt);
    m_ui.reset();
    m_ordner.reset();
}

void TestTextbreiten::everyWindowShowsItsTextsWhole_data() {
    QTest::addColumn<QWidget*>("fenster");
    for (QWidget* w : registeredForms())
        QTest::newRow(qPrintable(w->objectName())) << w;
}

void TestTextbreiten::everyWindowShowsItsTextsWhole() {
    QFETCH(QWidget*, fenster);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster, kFensterFristMs));
    const QStringList fehler = fehlerIn(fenster);
    fenster->hide();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
}

void TestTextbreiten::ringCounterInEveryMachineMode_data() {
    QTest::addColumn<int>("maschinentyp");
    QTest::addColumn<bool>("aktiv"); // the active counter shows longer captions
    for (int typ = 0; typ < 5; ++typ) {
        const QString name = MaschinenName(typ);
        QTest::newRow(qPrintable(name + QStringLiteral(", aktiv"))) << typ << true;
        QTest::newRow(qPrintable(name + QStringLiteral(", im Hintergrund"))) << typ << false;
    }
}

// The counter shows and hides parts of its machine group by the machine and by
// whether it is active: each arrangement stands apart and whole.
void TestTextbreiten::ringCounterInEveryMachineMode() {
    QFETCH(int, maschinentyp);
    QFETCH(bool, aktiv);
    auto* f = static_cast<TQuenRingzl_TlDlg*>(Formular(QuenRingzl_TlDlg));
    const int8_t vorher = CnfDat.Maschinentyp;
    CnfDat.Maschinentyp = static_cast<int8_t>(maschinentyp);
    CnfDat.Schnittstelle = 98; // no such port: the counter stays without a machine
    TQuenRingzl_TlDlg::Zeiten().openWaitMs = 0;
    QVERIFY(zeigeAktiv(f));
    QWidget anderes;
    if (!aktiv) {
        QVERIFY(zeigeAktiv(&anderes));
        QTRY_VERIFY(!f->isActiveWindow());
    }
    const QStringList fehler = fehlerIn(f);
    f->hide();
    CnfDat.Maschinentyp = vorher;
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
}

// The class of the chosen participant stands whole beside the name, and the
// target box beside it.
void TestTextbreiten::resultEntryShowsTheWholeClass() {
    auto* f =
        static_cast<TQuenErgListXErgebniseingabeDlg*>(Formular(QuenErgListXErgebniseingabeDlg));
    QVERIFY(zeigeAktiv(f));
    f->EditSNr->setFocus();
    tippe(f->EditSNr, QStringLiteral("3"));
    QTest::keyClick(f->EditSNr, Qt::Key_Tab);
    QCOMPARE(f->StaticTextKlasse->text(), QStringLiteral("Leistungsklasse III"));
    const QList<TextMisfit> fehler = textsThatDoNotFit(f);
    f->hide();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.value(0).describe()));
    QVERIFY(f->StaticTextKlasse->geometry().right() < f->ComboBoxScheiben->x());
    QVERIFY(f->ComboBoxScheiben->geometry().right() < f->width());
}

// A ranking shows all five columns in the view at the window's size, without a
// horizontal scroll bar.
void TestTextbreiten::sortedOutputColumnsFitTheView() {
    auto* f = static_cast<TQuenErgListXSortAusgbDlg*>(Formular(QuenErgListXSortAusgbDlg));
    ZintDat.Wertungsart = 0;
    ZintDat.AktuelleScheibe = 0;
    QVERIFY(zeigeAktiv(f));
    QCOMPARE(f->ListView1->topLevelItemCount(), 3);
    QCOMPARE(f->ListView1->headerItem()->text(4), QStringLiteral("JW"));
    QTest::qWait(0); // the view lays itself out
    const int spalten = f->ListView1->header()->length();
    const int platz = f->ListView1->viewport()->width();
    const bool leiste = f->ListView1->horizontalScrollBar()->isVisible();
    f->hide();
    QVERIFY2(spalten <= platz, qPrintable(QStringLiteral("%1 > %2").arg(spalten).arg(platz)));
    QVERIFY(!leiste);
}

// The names of the annual ranking stand whole, and the name column takes the
// room the table has beside the other columns.
void TestTextbreiten::annualNameColumnTakesTheRoom() {
    auto* f = static_cast<TQuenJahreswertungDlg*>(Formular(QuenJahreswertungDlg));
    QVERIFY(zeigeAktiv(f));
    QTRY_COMPARE_WITH_TIMEOUT(f->ListView1->model()->rowCount(), 3, 10000);
    QTest::qWait(0);
    QTableView* v = f->ListView1;
    const int name = 1;
    QCOMPARE(v->model()->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Name"));
    const int noetig =
        v->fontMetrics().horizontalAdvance(QStringLiteral("Dörfler Dorothea-Maximiliane"));
    const int breite = v->columnWidth(name);
    const int spalten = v->horizontalHeader()->length();
    const int platz = v->viewport()->width();
    // A wider window gives the names more room.
    f->resize(f->width() + 100, f->height());
    QTest::qWait(0);
    const int breiter = v->columnWidth(name);
    f->hide();
    QVERIFY2(breite > noetig, qPrintable(QStringLiteral("%1 <= %2").arg(breite).arg(noetig)));
    QCOMPARE(spalten, platz);
    QCOMPARE(breiter, breite + 100);
}

// The sorted annual view shows its column titles whole; the name column takes
// only the room they leave.
void TestTextbreiten::annualSortedViewShowsItsTitlesWhole() {
    auto* f = static_cast<TQuenJahreswertungDlg*>(Formular(QuenJahreswertungDlg));
    QVERIFY(zeigeAnnual(f));
    ZintDat.JwSortiert = 1; // as after "Sortierte Ausgabe"
    f->ZeigeSortierteJahreswertung(ZintDat.AktuelleScheibe);
    QTest::qWait(0);
    QTableView* v = f->ListView1;
    const QString titel =
        v->model()->headerData(v->model()->columnCount() - 1, Qt::Horizontal).toString();
    const QList<TextMisfit> fehler = textsThatDoNotFit(f);
    const int spalten = v->horizontalHeader()->length();
    const int platz = v->viewport()->width();
    f->hide();
    QCOMPARE(titel, QStringLiteral("Schnitt gesamt"));
    QStringList texte;
    for (const TextMisfit& m : fehler)
        texte << m.describe();
    QVERIFY2(texte.isEmpty(), qPrintable(texte.join(u'\n')));
    QCOMPARE(spalten, platz);
}

// The file dialogs of the program, as Qt shows them: each file type names its
// patterns once, and the dialogs' texts fit.
void TestTextbreiten::fileDialogsShowTheirTextsOnceAndWhole() {
    auto* stamm = static_cast<TStammTlnDlg*>(Formular(StammTlnDlg));
    auto* html = static_cast<TQuenEinstHtmlDlg*>(Formular(QuenEinstHtmlDlg));
    auto* sortiert = static_cast<TQuenErgListXSortAusgbDlg*>(Formular(QuenErgListXSortAusgbDlg));
    auto* komplett = static_cast<TQuenErgListXDruckAllDlg*>(Formular(QuenErgListXDruckAllDlg));
    auto* jahr = static_cast<TQuenJahreswertungDlg*>(Formular(QuenJahreswertungDlg));
    const std::vector<std::pair<QWidget*, std::function<void()>>> dialoge = {
        {stamm, [stamm] { stamm->ImportClick(); }},
        {stamm, [stamm] { stamm->ExportClick(); }},
        {html, [html] { html->ButtonMusterCss->click(); }},
        {html, [html] { html->ButtonAktivesCss->click(); }},
        {sortiert, [sortiert] { sortiert->Datei1Click(); }},
        {komplett, [komplett] { komplett->DateiButtonClick(); }},
        {jahr, [jahr] { jahr->inDatei1Click(); }},
    };
    QStringList texte;
    int gezeigt = 0;
    for (const auto& [fenster, oeffne] : dialoge) {
        QVERIFY(fenster == jahr ? zeigeAnnual(jahr) : zeigeAktiv(fenster));
        platform::setUiServices(nullptr); // the real dialogs
        onNextModal([&](QWidget* w) {
            ++gezeigt;
            for (const TextMisfit& m : textsThatDoNotFit(w))
                texte << fenster->objectName() + u'/' + m.describe();
            static_cast<QDialog*>(w)->reject();
        });
        oeffne();
        platform::setUiServices(m_ui.get());
        fenster->hide();
    }
    QCOMPARE(gezeigt, int(dialoge.size()));
    QVERIFY2(texte.isEmpty(), qPrintable(texte.join(u'\n')));
}

// Training's grid shows its twelve rows without a scroll bar, and its five
// columns share the grid's width.
void TestTextbreiten::trainingShowsTwelveRowsAcrossItsBox() {
    auto* f = static_cast<TQuenTrainingDlg*>(Formular(QuenTrainingDlg));
    QVERIFY(zeigeAktiv(f));
    QTest::qWait(0);
    QTableWidget* g = f->StringGrid1;
    const int unten = g->rowViewportPosition(11) + g->rowHeight(11);
    const int rechts = g->columnViewportPosition(4) + g->columnWidth(4);
    const int hoehe = g->viewport()->height();
    const int breite = g->viewport()->width();
    const bool leiste = g->verticalScrollBar()->isVisible();
    f->hide();
    QVERIFY2(unten <= hoehe, qPrintable(QStringLiteral("%1 > %2").arg(unten).arg(hoehe)));
    QVERIFY(!leiste);
    QVERIFY2(rechts > breite - 5 && rechts <= breite,
             qPrintable(QStringLiteral("%1 / %2").arg(rechts).arg(breite)));
}

QTEST_MAIN(TestTextbreiten)
#include "tst_textbreiten.moc"
