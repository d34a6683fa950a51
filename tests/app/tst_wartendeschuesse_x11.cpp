// The program ends while the ring counter keeps a shot for the next participant:
// under a window manager (openbox), with the scorer's keys and clicks through
// the X server and a Disag machine simulated on a pseudo-terminal. The shot was
// acknowledged to the machine, so it is not dropped without a word: "Ende" tells
// it, and "Nein" leaves the scorer in the program to give it to its shooter.
#include "DisagSimulator.h"
#include "EingabeListe.h"
#include "ModalDriver.h"
#include "TestFolder.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "machines/MachineComponent.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <optional>

using namespace eingabeliste;

namespace {
constexpr int kCom = 5;

bool imFokus(QWidget* feld) {
    return feld->window()->isActiveWindow() && QApplication::focusWidget() == feld;
}
} // namespace

class TestWartendeSchuesse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void endeTellsTheWaitingShotWithTheWayBack();

private:
    // Result entry opened as the list window opens it; `person` works in it
    // and closes it.
    void ergebniseingabe(const std::function<void()>& person);

    std::optional<WindowManager> m_wm;
    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<DisagSimulator> m_sim;
    TQuenErgListXErgebniseingabeDlg* m_eingabe = nullptr;
    TQuenRingzl_TlDlg* m_zaehler = nullptr;
};

void TestWartendeSchuesse::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
    m_wm.emplace();
    QVERIFY2(m_wm->manages(), qPrintable(m_wm->fehler()));
    m_ordner = std::make_unique<TestFolder>();
    m_sim = std::make_unique<DisagSimulator>();
    m_sim->setWiederholungMs(300);
    platform::setComPortDeviceForTests(kCom, m_sim->portPath());
    TQuenRingzl_TlDlg::Zeiten() = RingCounterTimings{0, 0};
    TRm3WinCom::Zeiten() = TRm3WinZeiten{10, 50, 5, 150, 60};
    ResetEinstellungen();
    ProgrammStarten();
    CnfDat.Maschinentyp = 1;
    CnfDat.Schnittstelle = kCom - 1;
    CnfDat.BeiTlnWechsel = 1;
    CnfDat.ZeigeNameFenster = 0;
    m_ordner->write(kListe, baueListe());
    ZintDat.ErgDateiPfad = m_ordner->file(kListe);
    QVERIFY(ReadErgebnisliste(ZintDat.ErgDateiPfad));
    ZintDat.EingabeScheibe = Ringe;
    m_eingabe =
        qobject_cast<TQuenErgListXErgebniseingabeDlg*>(Formular(QuenErgListXErgebniseingabeDlg));
    m_zaehler = qobject_cast<TQuenRingzl_TlDlg*>(Formular(QuenRingzl_TlDlg));
    QVERIFY(m_eingabe && m_zaehler);
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
}

void TestWartendeSchuesse::cleanupTestCase() {
    ProgrammBeenden();
    TQuenRingzl_TlDlg::Zeiten() = RingCounterTimings{};
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    platform::clearComPortDevicesForTests();
    m_sim.reset();
    m_ordner.reset();
    m_wm.reset();
}

void TestWartendeSchuesse::ergebniseingabe(const std::function<void()>& person) {
    onNextModal([&](QWidget* w) {
        QCOMPARE(w, m_eingabe);
        QVERIFY(waitUntilActive(w));
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        person();
        if (m_eingabe->isVisible()) // after a failed step
            m_eingabe->done(QDialog::Rejected);
    });
    ZeigeModal(QuenErgListXErgebniseingabeDlg);
}

// Schmid's series, F9, and the next shooter's first shot comes; the scorer
// closes result entry with Esc (the counter with it) and ends the program with
// "Ende": a box tells the shot. "Nein": the program stays, the scorer opens result
// entry again, types Maier's number and opens the counter, which shows the shot;
// F4 puts it into Maier's record. "Ende" then ends the program without a box.
void TestWartendeSchuesse::endeTellsTheWaitingShotWithTheWayBack() {
    int gelesen = 0;
    ergebniseingabe([&] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid, empty
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->EditRinge[0]), kFensterFristMs);
        QVERIFY(m_zaehler->Maschine());
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        m_sim->sende(DisagSimulator::serie("9.0"));
        QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));
        QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_COMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 90);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        m_sim->sende(DisagSimulator::serie("8.0").first());
        QTRY_VERIFY_WITH_TIMEOUT(gelesen >= 11, kFensterFristMs);
        QTest::qWait(300);
        QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  0"));
        QVERIFY(xKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_eingabe->isVisible(), kFensterFristMs);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!m_zaehler->isVisible());
    QVERIFY(waitUntilActive(QuenForm1));

    QSignalSpy ende(QuenForm1, &TQuenForm1::geschlossen);
    int boxen = 0;
    onNextModal([&](QWidget* w) {
        ++boxen;
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        QCOMPARE(box->text(),
                 QStringLiteral("im Ringzähler wartet noch 1 Schuss,\n\rder keinem Schützen "
                                "zugeordnet ist!\n\r(Ergebniseingabe: Teilnehmer wählen, dann "
                                "Ringzähler F3)\n\rProgramm trotzdem beenden ?"));
        QVERIFY(waitUntilActive(w));
        QVERIFY(xClick(box->button(QMessageBox::No)));
    });
    QVERIFY(xKeys({QStringLiteral("alt+e")}));
    QTRY_COMPARE_WITH_TIMEOUT(boxen, 1, kFensterFristMs);
    QVERIFY(waitUntilActive(QuenForm1));
    QCOMPARE(ende.count(), 0);
    QVERIFY(QuenForm1->isVisible());

    // The way back: the shot is Maier's.
    ergebniseingabe([&] {
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral("  8"),
                                  kFensterFristMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_zaehler->isActiveWindow(), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("F4")}));
        QTRY_COMPARE(wertImSatz(m_ordner->read(kListe), 2, Ringe, 1), 8);
        QVERIFY(xKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_zaehler->isVisible(), kFensterFristMs);
        QVERIFY(waitUntilActive(m_eingabe));
        QVERIFY(xKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_eingabe->isVisible(), kFensterFristMs);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitUntilActive(QuenForm1));
    QVERIFY(xKeys({QStringLiteral("alt+e")}));
    QTRY_COMPARE_WITH_TIMEOUT(ende.count(), 1, kFensterFristMs);
    QCOMPARE(boxen, 1);

    const QByteArray d = m_ordner->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 8);
}

QTEST_MAIN(TestWartendeSchuesse)
#include "tst_wartendeschuesse_x11.moc"
