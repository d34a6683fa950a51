// Result entry and the ring counter under a window manager (openbox), with the
// scorer's keys and clicks through the X server. The manager decides which
// window has the keyboard focus, later than the program asks for it: where the
// program hands the focus from one window to the other, the keys typed next
// must reach the window it was handed to.
#include "CounterBesideEntry.h"
#include "DisagSimulator.h"
#include "FensterBedienung.h"
#include "TestFolder.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"

#include <QLineEdit>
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

private:
    void oeffne(int maschinentyp);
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
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid, empty
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->EditRinge[0]), kFensterFristMs);
        sim.sende(serie("9.0"));
        QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));

        if (perKlick)
            QVERIFY(xClick(m_zaehler->ButtonNeuerTln));
        else
            QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 90);
        // The scorer looks up: result entry is the active window, its number
        // field has the focus. Only then the next number is typed.
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("ctrl+a"), QStringLiteral("2"),
                       QStringLiteral("Return")})); // Maier: 100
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

QTEST_MAIN(TestCounterFocusWm)
#include "tst_CounterFocusWm_x11.moc"
