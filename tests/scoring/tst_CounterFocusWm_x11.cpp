// Result entry and the ring counter under a window manager (openbox), with the
// scorer's keys and clicks through the X server. The manager decides which
// window has the keyboard focus, later than the program asks for it: where the
// program hands the focus from one window to the other, the keys typed next
// must reach the window it was handed to.
#include "CounterBesideEntry.h"
#include "DisagSimulator.h"
#include "FensterBedienung.h"
#include "ModalDriver.h"
#include "TestFolder.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "machines/MachineComponent.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace eingabeliste;

namespace {
constexpr int kCom = 5;

// A Disag series of ten shots of `ring` each.
QList<QByteArray> serie(const char* ring) {
    QList<QByteArray> s;
    for (int n = 1; n <= 10; ++n)
        s << QByteArray("SCH=") + QByteArray::number(n) + ';' + ring + ";300.0;0.0;G";
    return s;
}
} // namespace

class TestCounterFocusWm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void nextParticipantTypedAfterTheTakeOver_data();
    void nextParticipantTypedAfterTheTakeOver();
    void nextShootersFirstShotWaitsForTheNumber_data();
    void nextShootersFirstShotWaitsForTheNumber();
    void f9WithoutTheCounterTypesOverTheNumber();
    void numberTypedAgainAfterNotFound_data();
    void numberTypedAgainAfterNotFound();
    void neinLeavesTheScorerAtTheTakeOver();

private:
    void oeffne(int maschinentyp);
    // Schmid (empty) chosen by his number and the counter opened with F3: its
    // first ring field has the keys.
    void schmidAmZaehler();
    // Schmid's series of nines read by the Disag machine `sim`, handed over to the
    // next participant with F9 (or the button): result entry's number field has the keys.
    void schmidUndUebergabe(DisagSimulator& sim, bool perKlick = false);
    bool imFokus(QWidget* feld) const;

    std::optional<WindowManager> m_wm;
    CounterBesideEntry m_fenster;
    TQuenErgListXErgebniseingabeDlg* m_eingabe = nullptr;
    TQuenRingzl_TlDlg* m_zaehler = nullptr;
};

void TestCounterFocusWm::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
    m_wm.emplace();
    QVERIFY2(m_wm->manages(), qPrintable(m_wm->fehler()));
}

void TestCounterFocusWm::cleanupTestCase() {
    m_wm.reset();
}

void TestCounterFocusWm::init() {
    m_fenster.begin();
    CounterBesideEntry::quickMachines();
}

void TestCounterFocusWm::cleanup() {
    m_fenster.destroy();
    CounterBesideEntry::normalMachines();
    m_fenster.end();
}

void TestCounterFocusWm::oeffne(int maschinentyp) {
    m_fenster.create(maschinentyp, Ringe, kCom);
    m_eingabe = m_fenster.entry;
    m_zaehler = m_fenster.counter;
}

// The field has the keyboard focus of the X server's focused window: the next
// key typed goes there.
bool TestCounterFocusWm::imFokus(QWidget* feld) const {
    return feld->window()->isActiveWindow() && QApplication::focusWidget() == feld;
}

void TestCounterFocusWm::nextParticipantTypedAfterTheTakeOver_data() {
    QTest::addColumn<bool>("perKlick");
    QTest::newRow("F9") << false;
    QTest::newRow("Übernehmen+neuer Teilnehmer") << true;
}

// A Disag machine counts Schmid's series; the scorer hands over to the next
// participant with F9 (or the button), types Maier's number, and the machine
// counts Maier's series. Each series lands in its participant's record.
void TestCounterFocusWm::nextParticipantTypedAfterTheTakeOver() {
    QFETCH(bool, perKlick);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.asPerson([&] {
        // The scorer looks up after the hand-over: result entry is the active
        // window, its number field has the focus. Only then the next number is typed.
        schmidUndUebergabe(sim, perKlick);
        if (QTest::currentTestFailed())
            return;
        // The number shown is selected: the next one typed replaces it.
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);

        sim.sende(serie("8.0"));
        sim.sende(serie("7.0").first()); // its take-over comes with the next shot
        QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("7"));
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 2, Ringe, 1), 80);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 80);
    QCOMPARE(wertImSatz(d, 2, Ringe, 2), 7); // the shot counted when result entry closed
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestCounterFocusWm::schmidAmZaehler() {
    QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid, empty
    QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
    QVERIFY(xKeys({QStringLiteral("F3")}));
    QTRY_VERIFY(m_zaehler->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->EditRinge[0]), kFensterFristMs);
}

void TestCounterFocusWm::schmidUndUebergabe(DisagSimulator& sim, bool perKlick) {
    schmidAmZaehler();
    if (QTest::currentTestFailed())
        return;
    sim.sende(serie("9.0"));
    QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));
    if (perKlick)
        QVERIFY(xClick(m_zaehler->ButtonNeuerTln));
    else
        QVERIFY(xKeys({QStringLiteral("F9")}));
    QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 90);
    QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
}

void TestCounterFocusWm::nextShootersFirstShotWaitsForTheNumber_data() {
    QTest::addColumn<bool>("zurueck"); // the scorer goes back to the counter instead
    QTest::newRow("nächste Nummer") << false;
    QTest::newRow("zurück zum Ringzähler") << true;
}

// After F9 the next shooter's first shot comes before the scorer has typed the
// number: it waits, the focus stays in the number field, and the shot counts for
// the participant then chosen. A scorer who goes back to the counter instead
// (the same shooter goes on) gets it there, for the participant shown.
void TestCounterFocusWm::nextShootersFirstShotWaitsForTheNumber() {
    QFETCH(bool, zurueck);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.asPerson([&] {
        schmidUndUebergabe(sim);
        if (QTest::currentTestFailed())
            return;
        int gelesen = 0;
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        const QList<QByteArray> acht = serie("8.0");
        sim.sende(acht.first());
        QTRY_COMPARE(gelesen, 1);
        QTest::qWait(300); // what the shot would do, it has done by now
        QVERIFY(imFokus(m_eingabe->EditSNr));
        QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("0 "));

        const int satz = zurueck ? 3 : 2;
        if (zurueck)
            QVERIFY(xClick(m_zaehler->EditRinge[5]));
        else
            QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier
        QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("8"));
        QCOMPARE(m_eingabe->AktuellerSatz, satz);
        sim.sende(acht.mid(1));
        sim.sende(serie("7.0").first()); // its take-over comes with the next shot
        QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("7"));
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), satz, Ringe, 1), 80);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), zurueck ? 80 : 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), zurueck ? 0 : 80);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

// Without the ring counter F9 puts the focus on the number shown; the next
// number typed replaces it, and the series typed then is that participant's.
void TestCounterFocusWm::f9WithoutTheCounterTypesOverTheNumber() {
    oeffne(1); // a Disag machine set up, the counter not opened
    m_fenster.asPerson([&] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_VERIFY(imFokus(m_eingabe->Feld(0, 0)));
        QVERIFY(xKeys({QStringLiteral("9"), QStringLiteral("5"), QStringLiteral("F9")}));
        QTRY_VERIFY(imFokus(m_eingabe->EditSNr));
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_VERIFY(imFokus(m_eingabe->Feld(0, 0)));
        QVERIFY(xKeys({QStringLiteral("Tab"), QStringLiteral("8"), QStringLiteral("7"),
                       QStringLiteral("Return")}));
        QTRY_VERIFY(imFokus(m_eingabe->Feld(0, 2)));
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 95);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 95);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 87);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestCounterFocusWm::numberTypedAgainAfterNotFound_data() {
    QTest::addColumn<QString>("falsch");
    QTest::addColumn<bool>("tab"); // Tab after the box: the box comes again
    QTest::newRow("Nr. 9") << QStringLiteral("9") << false;
    QTest::newRow("Nr. 101, Tab") << QStringLiteral("101") << true;
}

// A number not in the list: after "Nr. N nicht vorhanden!" the focus is back in
// the number field with the number selected, so the corrected number typed
// replaces it, also in a full field; Tab brings the box again and leaves the
// same way out.
void TestCounterFocusWm::numberTypedAgainAfterNotFound() {
    QFETCH(QString, falsch);
    QFETCH(bool, tab);
    oeffne(1);
    m_fenster.ui.reset(); // the real box, as the scorer meets it
    int boxen = 0;
    auto boxSchliessen = [&] {
        onNextModal([&, falsch](QWidget* w) {
            ++boxen;
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Nr. %1 nicht vorhanden!").arg(falsch));
            QVERIFY(waitUntilActive(w));
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
    };
    m_fenster.asPerson([&] {
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        boxSchliessen();
        QVERIFY(xType(falsch));
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_COMPARE(boxen, 1);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        if (tab) {
            boxSchliessen();
            QVERIFY(xKeys({QStringLiteral("Tab")}));
            QTRY_COMPARE(boxen, 2);
            QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        }
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_VERIFY(imFokus(m_eingabe->Feld(0, 0)));
        QVERIFY(xKeys({QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("Return")}));
        QTRY_VERIFY(imFokus(m_eingabe->Feld(0, 1)));
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, tab ? 2 : 1);
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 94);
}

// Shots in the counter, and the scorer clicks into result entry's number: the
// question about them, answered "Nein", keeps the participant and puts the scorer
// at the counter's take-over button, in the counter's window. Enter there takes
// the shots over for the participant shown; after F9 the next number typed
// replaces the one shown.
void TestCounterFocusWm::neinLeavesTheScorerAtTheTakeOver() {
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.ui.reset(); // the real box, as the scorer meets it
    int boxen = 0;
    m_fenster.asPerson([&] {
        schmidAmZaehler();
        if (QTest::currentTestFailed())
            return;
        sim.sende(serie("9.0").mid(0, 3));
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 27"));

        onNextModal([&](QWidget* w) {
            ++boxen;
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QVERIFY(box->text().endsWith(QStringLiteral("Teilnehmer   trotzdem wechseln ?")));
            QVERIFY(waitUntilActive(w));
            QVERIFY(xClick(box->button(QMessageBox::No)));
        });
        QVERIFY(xClick(m_eingabe->EditSNr));
        QTRY_COMPARE(boxen, 1);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->ButtonUebernehmen), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 27);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->EditRinge[0]), kFensterFristMs);

        QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, 1);
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 27);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 0);
}

QTEST_MAIN(TestCounterFocusWm)
#include "tst_CounterFocusWm_x11.moc"
