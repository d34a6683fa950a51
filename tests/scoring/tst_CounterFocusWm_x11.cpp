// Result entry and the ring counter under a window manager (openbox), with the
// scorer's keys and clicks through the X server. The manager decides which
// window has the keyboard focus, later than the program asks for it: where the
// program hands the focus from one window to the other, the keys typed next
// must reach the window it was handed to.
#include "CounterBesideEntry.h"
#include "DisagSimulator.h"
#include "FensterBedienung.h"
#include "FrameBuilder.h"
#include "ModalDriver.h"
#include "PolledSimulator.h"
#include "PosixWriteLimit.h"
#include "TestFolder.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "admin/QuenEinstAWM.h"
#include "admin/QuenErgListXTlnZeigen.h"
#include "machines/MachineComponent.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <numeric>
#include <optional>

using namespace eingabeliste;

namespace {
constexpr int kCom = 5;

// The machine of a case on its simulator: the Disag RM III/IV (type 1), the
// Rika SAG 1 (2) or the SAM 4000 (3). Its shots are given in whole rings.
class Maschine {
public:
    explicit Maschine(int typ) : m_typ(typ) {
        if (typ == 1) {
            m_disag = std::make_unique<DisagSimulator>();
            m_disag->setWiederholungMs(300);
        } else {
            m_polled = polledSimulator(typ);
            m_polled->setRepeatUntaken(true);
        }
        platform::setComPortDeviceForTests(kCom, portPath());
    }
    int typ() const { return m_typ; }
    QString portPath() const { return m_disag ? m_disag->portPath() : m_polled->portPath(); }
    // One telegram for each shot; one frame for them all.
    void schuesse(const QList<int>& ringe) { senden(ringe, false); }
    // The same while the line is disturbed: the telegram, or the frame, comes
    // garbled three times in a row (the program tells it), then whole.
    void gestoert(const QList<int>& ringe) { senden(ringe, true); }
    // The text of the box that tells the disturbed line.
    QString gestoertText() const {
        return (m_typ == 1   ? QStringLiteral("Auswertmaschine Disag RM III/IV")
                : m_typ == 2 ? QStringLiteral("Ringlesemaschine Rika SAG 1")
                             : QStringLiteral("Ringlesemaschine SAM 4000")) +
               QStringLiteral("\nan COM5: Übertragung gestört!");
    }

    // A polled machine falls silent (switched off, its cable pulled), or speaks again.
    void stumm(bool an) { m_polled->setSilent(an); }
    // The text of the box that tells a polled machine gone silent.
    QString stummText() const {
        return (m_typ == 2 ? QStringLiteral("Ringlesemaschine Rika SAG 1")
                           : QStringLiteral("Ringlesemaschine SAM 4000")) +
               QStringLiteral("\nan COM5 nicht gefunden!");
    }

private:
    void senden(const QList<int>& ringe, bool gestoert) {
        if (m_disag) {
            for (int r : ringe) {
                const QByteArray t = QByteArray("SCH=") + QByteArray::number(++m_nr % 10 + 1) +
                                     ';' + QByteArray::number(r) + ".0;300.0;0.0;G";
                if (gestoert)
                    m_disag->sendeGestoert(t, 3);
                else
                    m_disag->sende(t);
            }
            return;
        }
        QList<machines::FrameShot> shots;
        for (int r : ringe)
            shots << frameShot(10 * r, 3000 + 100 * static_cast<int>(shots.size()), 0, 0);
        if (gestoert)
            m_polled->garbleNextSendings(3);
        m_polled->queueFrame(buildFrame(m_typ, shots));
    }

    int m_typ;
    int m_nr = 0;
    std::unique_ptr<DisagSimulator> m_disag;
    std::unique_ptr<PolledSimulator> m_polled;
};

// How the scorer goes on after F9 while the next shooter's shot waits.
enum Weg { Nummer, Zurueck, Auswahl, FalscheNummer, Gestoert, Verstummt };

// How the scorer hands over to the next shooter.
enum Uebergabe { PerF9, PerDoppelklick, PerDoppelEnter };
// What else he does while the next shooter's shot waits, before he types the
// number: none of it chooses a participant.
enum Nebenbei {
    NichtsWeiter,
    AltTab,         // to the counter and back
    WmAktiviert,    // the window manager activates the counter, then result entry
    KlickInMaske,   // into a series field, then a double click on the number
    TabAusNummer,   // Tab out of the number, Shift+Tab back
    EnterAufNummer, // Enter on the number shown
    TitelleisteEsc, // a click on the counter's title bar, Esc
    WmSchliessen,   // the window manager closes the counter
};

// The counter's series sum as it shows it.
QString summe(int ringe) {
    return QString::asprintf("%3d", ringe);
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
    void failedStoreAtF9KeepsTheNextStripWaiting_data();
    void failedStoreAtF9KeepsTheNextStripWaiting();
    void closedCounterKeepsTheWaitingShot_data();
    void closedCounterKeepsTheWaitingShot();
    void f9WithoutTheCounterTypesOverTheNumber();
    void numberTypedAgainAfterNotFound_data();
    void numberTypedAgainAfterNotFound();
    void neinLeavesTheScorerAtTheTakeOver_data();
    void neinLeavesTheScorerAtTheTakeOver();
    void incidentalInputKeepsTheWait_data();
    void incidentalInputKeepsTheWait();
    void correctionAfterF9StaysInTheMask();
    void changedMachineReadsTheWaitingReadingAsSent_data();
    void changedMachineReadsTheWaitingReadingAsSent();

private:
    void oeffne(int maschinentyp);
    // Schmid (empty) chosen by his number and the counter opened with F3: its
    // first ring field has the keys.
    void schmidAmZaehler();
    // Schmid's series of nines read by the Disag machine `sim`, handed over to the
    // next participant with F9 (or the button): result entry's number field has the keys.
    void schmidUndUebergabe(DisagSimulator& sim, bool perKlick = false);
    // The same with any machine.
    void schmidUndUebergabe(Maschine& m);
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
    TRikaCom::Timings() = RikaTimings{20, 3000, 60, 5};
    TSamCom::Timings() = SamTimings{1, 2, 3000, 10, 60};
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

        sim.sende(DisagSimulator::serie("8.0"));
        sim.sende(DisagSimulator::serie("7.0").first()); // its take-over comes with the next shot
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
    QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
}

void TestCounterFocusWm::schmidUndUebergabe(DisagSimulator& sim, bool perKlick) {
    schmidAmZaehler();
    if (QTest::currentTestFailed())
        return;
    sim.sende(DisagSimulator::serie("9.0"));
    QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));
    if (perKlick)
        QVERIFY(xClick(m_zaehler->ButtonNeuerTln));
    else
        QVERIFY(xKeys({QStringLiteral("F9")}));
    QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 90);
    QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
}

void TestCounterFocusWm::schmidUndUebergabe(Maschine& m) {
    schmidAmZaehler();
    if (QTest::currentTestFailed())
        return;
    m.schuesse(QList<int>(10, 9));
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), summe(90), kFensterFristMs);
    QVERIFY(xKeys({QStringLiteral("F9")}));
    QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 90);
    QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
}

void TestCounterFocusWm::nextShootersFirstShotWaitsForTheNumber_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("weg");
    QTest::addColumn<bool>("schussVorher"); // a shot waits already when the line is disturbed
    QTest::newRow("nächste Nummer") << 1 << int(Nummer) << true;
    QTest::newRow("zurück zum Ringzähler") << 1 << int(Zurueck) << true;
    QTest::newRow("Teilnehmerauswahl F2") << 1 << int(Auswahl) << true;
    QTest::newRow("Teilnehmerauswahl F2, Rika SAG 1") << 2 << int(Auswahl) << true;
    QTest::newRow("Nr. 9 nicht vorhanden") << 1 << int(FalscheNummer) << true;
    QTest::newRow("Disag gestört") << 1 << int(Gestoert) << false;
    QTest::newRow("Disag gestört, ein Schuss wartet") << 1 << int(Gestoert) << true;
    QTest::newRow("Rika SAG 1 gestört") << 2 << int(Gestoert) << false;
    QTest::newRow("SAM 4000 gestört, ein Schuss wartet") << 3 << int(Gestoert) << true;
    QTest::newRow("Rika SAG 1 verstummt, ein Schuss wartet") << 2 << int(Verstummt) << true;
    QTest::newRow("SAM 4000 verstummt") << 3 << int(Verstummt) << false;
}

// After F9 the next shooter's first shot comes before the scorer has typed the
// number: it waits, the focus stays in the number field, and the shot counts for
// the participant then chosen, by number (also after a number not in the list)
// or from the chooser. A scorer who goes back to the counter instead (the same
// shooter goes on) gets it there, for the participant shown. A disturbed line
// meanwhile is told at once, while the shots wait; after its box the keys are
// back in the number field and the shots still wait for the number. A polled
// machine that falls silent is told the same way, over result entry where the
// scorer is; after the number the scorer signs it on again in the counter.
void TestCounterFocusWm::nextShootersFirstShotWaitsForTheNumber() {
    QFETCH(int, typ);
    QFETCH(int, weg);
    QFETCH(bool, schussVorher);
    Maschine m(typ);
    auto* waehler = new TQuenErgListXTlnZeigenDlg;
    RegistriereFormular(&QuenErgListXTlnZeigenDlg, waehler);
    const auto weg_ = qScopeGuard([waehler] {
        RegistriereFormular(&QuenErgListXTlnZeigenDlg, nullptr);
        delete waehler;
    });
    oeffne(typ);
    if (weg == FalscheNummer || weg == Gestoert || weg == Verstummt)
        m_fenster.ui.reset(); // the real box, as the scorer meets it
    int boxen = 0;
    QList<int> wartend; // the next shooter's shots that came before his number
    m_fenster.asPerson([&] {
        schmidUndUebergabe(m);
        if (QTest::currentTestFailed())
            return;
        int gelesen = 0;
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        auto wartenPruefen = [&] {
            QTest::qWait(300); // what the shots would do, they have done by now
            QVERIFY(imFokus(m_eingabe->EditSNr));
            QCOMPARE(m_zaehler->EditRsum->text(), summe(0));
            QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("0 "));
        };
        if (schussVorher) {
            m.schuesse({8});
            wartend << 8;
            QTRY_COMPARE_WITH_TIMEOUT(gelesen, 1, kFensterFristMs);
            wartenPruefen();
        }

        int satz = 2; // Maier
        switch (weg) {
        case Zurueck:
            satz = 3;
            QVERIFY(xClick(m_zaehler->EditRinge[5]));
            break;
        case Auswahl:
            onNextModal([&](QWidget* w) {
                QCOMPARE(w, waehler);
                QVERIFY(waitUntilActive(w));
                // Schmid is chosen in the list; Maier stands above him.
                QVERIFY(xKeys({QStringLiteral("Up"), QStringLiteral("alt+k")}));
            });
            QVERIFY(xKeys({QStringLiteral("F2")}));
            break;
        case FalscheNummer:
            onNextModal([&](QWidget* w) {
                ++boxen;
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                QCOMPARE(box->text(), QStringLiteral("Nr. 9 nicht vorhanden!"));
                QVERIFY(waitUntilActive(w));
                QVERIFY(xKeys({QStringLiteral("Return")}));
            });
            QVERIFY(xKeys({QStringLiteral("9"), QStringLiteral("Return")}));
            QTRY_COMPARE(boxen, 1);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() ||
                                         QApplication::activeModalWidget() == m_eingabe,
                                     kFensterFristMs);
            wartenPruefen();
            QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")}));
            break;
        case Gestoert:
            // The box comes while the shots wait, before the number is typed.
            onNextModal([&](QWidget* w) {
                ++boxen;
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                QCOMPARE(box->text(), m.gestoertText());
                QVERIFY(waitUntilActive(w));
                // The shot came whole behind the garbled ones.
                QTRY_COMPARE_WITH_TIMEOUT(gelesen, static_cast<int>(wartend.size()),
                                          kFensterFristMs);
                QVERIFY(xKeys({QStringLiteral("Return")}));
            });
            m.gestoert({7});
            wartend << 7;
            QTRY_COMPARE_WITH_TIMEOUT(boxen, 1, kFensterFristMs);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() ||
                                         QApplication::activeModalWidget() == m_eingabe,
                                     kFensterFristMs);
            QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
            wartenPruefen();
            QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")}));
            break;
        case Verstummt:
            onNextModal([&](QWidget* w) {
                ++boxen;
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                QCOMPARE(box->text(), m.stummText());
                QCOMPARE(box->parentWidget(), m_eingabe); // over the window the scorer is in
                QVERIFY(waitUntilActive(w));
                QVERIFY(xKeys({QStringLiteral("Return")}));
            });
            m.stumm(true);
            QTRY_COMPARE_WITH_TIMEOUT(boxen, 1, kFensterFristMs);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() ||
                                         QApplication::activeModalWidget() == m_eingabe,
                                     kFensterFristMs);
            QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
            wartenPruefen();
            m.stumm(false); // switched on again
            QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")}));
            QTRY_COMPARE(m_eingabe->AktuellerSatz, satz);
            QCOMPARE(m_zaehler->ButtonReset->text(),
                     m.typ() == 2 ? QStringLiteral("Rika SAG 1\nneu anmelden")
                                  : QStringLiteral("SAM 4000\nneu anmelden"));
            QVERIFY(xClick(m_zaehler->ButtonReset));
            QTRY_VERIFY_WITH_TIMEOUT(m_zaehler->Maschine()->Connected(), kFensterFristMs);
            break;
        default:
            QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")}));
        }
        if (QTest::currentTestFailed())
            return;
        const int gewartet = std::accumulate(wartend.begin(), wartend.end(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), summe(gewartet), kFensterFristMs);
        QCOMPARE(m_eingabe->AktuellerSatz, satz);
        // The series goes on, and its take-over comes with the next shot.
        m.schuesse(QList<int>(10 - static_cast<int>(wartend.size()), 9) << 6);
        const int serie = gewartet + 9 * (10 - static_cast<int>(wartend.size()));
        QTRY_COMPARE_WITH_TIMEOUT(wertImSatz(m_fenster.folder->read(kListe), satz, Ringe, 1), serie,
                                  kFensterFristMs);
        const QByteArray d = m_fenster.folder->read(kListe);
        QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
        QCOMPARE(wertImSatz(d, 3, Ringe, 1), satz == 3 ? serie : 0);
        QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
        QCOMPARE(wertImSatz(d, 2, Ringe, 1), satz == 2 ? serie : 0);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, weg == FalscheNummer || weg == Gestoert || weg == Verstummt ? 1 : 0);
}

void TestCounterFocusWm::failedStoreAtF9KeepsTheNextStripWaiting_data() {
    QTest::addColumn<bool>("perKlick");
    QTest::newRow("F9") << false;
    QTest::newRow("Übernehmen+neuer Teilnehmer") << true;
}

// F9 stores Schmid, and the list file cannot be written: under the box the
// machine sends the next shooter's series. After OK the windows change hands
// (the counter's take-over, the number field), and the series waits for the
// number all the same: it is Maier's, and Schmid keeps his own alone.
void TestCounterFocusWm::failedStoreAtF9KeepsTheNextStripWaiting() {
    QFETCH(bool, perKlick);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.ui.reset(); // the real box, as the scorer meets it
    QList<QByteArray> naechste = DisagSimulator::serie("9.0");
    for (int i = 0; i < 5; ++i)
        naechste[i].replace(";9.0;", ";10.0;"); // 95
    int gelesen = 0;
    int boxen = 0;
    m_fenster.asPerson([&] {
        schmidAmZaehler();
        if (QTest::currentTestFailed())
            return;
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        sim.sende(DisagSimulator::serie("9.0"));
        QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));

        auto voll = std::make_unique<ScopedWriteLimit>(ErgSatzOffset(3) + 10);
        onNextModal([&](QWidget* w) {
            ++boxen;
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Fehler beim Schreiben der Datei!"));
            sim.sende(naechste);
            QTRY_COMPARE_WITH_TIMEOUT(gelesen, 20, kFensterFristMs);
            voll.reset(); // room on the disk again
            QVERIFY(waitUntilActive(w));
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        if (perKlick)
            QVERIFY(xClick(m_zaehler->ButtonNeuerTln));
        else
            QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_VERIFY_WITH_TIMEOUT(boxen == 1 && QApplication::activeModalWidget() == m_eingabe,
                                 kFensterFristMs);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        QTest::qWait(500); // the windows have changed hands by now
        QVERIFY(imFokus(m_eingabe->EditSNr));
        QCOMPARE(m_zaehler->EditRsum->text(), summe(0));
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 1), 0);

        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        QTRY_COMPARE(m_zaehler->EditRsum->text(), summe(95));
        sim.sende(DisagSimulator::serie("7.0").first()); // its take-over comes with the next shot
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 2, Ringe, 1), 95);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, 1);
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 95);
}

void TestCounterFocusWm::closedCounterKeepsTheWaitingShot_data() {
    QTest::addColumn<bool>("perKlick"); // "Übernehmen+Ende" clicked, else the manager closes it
    QTest::newRow("Schließanforderung des Fenstermanagers") << false;
    QTest::newRow("Übernehmen+Ende geklickt") << true;
}

// After F9 the next shooter's first shot waits, and the counter is closed: by
// the window manager, without being activated (a taskbar's close), or with
// "Übernehmen+Ende". The shot, which the machine was told was received, is not
// the participant's left: it is kept, and the counter opened for the next
// participant shows it and counts it for him.
void TestCounterFocusWm::closedCounterKeepsTheWaitingShot() {
    QFETCH(bool, perKlick);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.asPerson([&] {
        schmidUndUebergabe(sim);
        if (QTest::currentTestFailed())
            return;
        int gelesen = 0;
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        int zaehlerAktiv = 0;
        const QObject beobachtung; // the watch ends with this case
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, &beobachtung, [&](QWindow* w) {
            if (w && w == m_zaehler->windowHandle())
                ++zaehlerAktiv;
        });
        sim.sende(DisagSimulator::serie("8.0").first());
        QTRY_COMPARE(gelesen, 1);
        QTest::qWait(300);
        QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("0 "));

        if (perKlick)
            QVERIFY(xClick(m_zaehler->CancelBtn));
        else
            QVERIFY(xCloseRequest(m_zaehler));
        QTRY_VERIFY_WITH_TIMEOUT(!m_zaehler->isVisible(), kFensterFristMs);
        if (!perKlick)
            QCOMPARE(zaehlerAktiv, 0);
        QTest::qWait(300);
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 1), 0);
        // The closing took nothing over: result entry's focus is where F9 put
        // it, and F9 there keeps it in the number.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_eingabe, kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("8"));
        QList<QByteArray> rest = DisagSimulator::serie("9.0").mid(1);
        rest << DisagSimulator::serie("7.0").first(); // its take-over comes with the next shot
        sim.sende(rest);
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 2, Ringe, 1), 89);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 89);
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

void TestCounterFocusWm::neinLeavesTheScorerAtTheTakeOver_data() {
    QTest::addColumn<bool>("scheibe"); // another target chosen, else a click into the number
    QTest::newRow("Klick in die Nummer") << false;
    QTest::newRow("andere Scheibe gewählt") << true;
}

// Shots in the counter, and the scorer clicks into result entry's number (or
// chooses another target): the question about them, answered "Nein", keeps the
// participant and the target and puts the scorer at the counter's take-over
// button, in the counter's window. Enter there takes the shots over for the
// participant shown; after F9 the next number typed replaces the one shown.
void TestCounterFocusWm::neinLeavesTheScorerAtTheTakeOver() {
    QFETCH(bool, scheibe);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.ui.reset(); // the real box, as the scorer meets it
    int boxen = 0;
    m_fenster.asPerson([&] {
        schmidAmZaehler();
        if (QTest::currentTestFailed())
            return;
        sim.sende(DisagSimulator::serie("9.0").mid(0, 3));
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 27"));

        // Answers the next question, which must end with `frage`.
        auto antworte = [&](const QString& frage, QMessageBox::StandardButton antwort) {
            onNextModal([&, frage, antwort](QWidget* w) {
                ++boxen;
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                QCOMPARE(box->text().section(QStringLiteral("\n\r"), -1), frage);
                QVERIFY(waitUntilActive(w));
                QVERIFY(xClick(box->button(antwort)));
            });
        };
        const QString teilnehmerFrage = QStringLiteral("Teilnehmer   trotzdem wechseln ?");
        if (scheibe) {
            // Going into the target box asks first; "Ja": the scorer means to
            // change the target. The change asks again, about the target.
            antworte(teilnehmerFrage, QMessageBox::Yes);
            QVERIFY(xClick(m_eingabe->ComboBoxScheiben));
            QTRY_COMPARE(boxen, 1);
            QTRY_VERIFY_WITH_TIMEOUT(m_eingabe->ComboBoxScheiben->view()->isVisible(),
                                     kFensterFristMs); // the click opened its list
            antworte(QStringLiteral("Scheibe trotzdem wechseln ?"), QMessageBox::No);
            QVERIFY(xKeys({QStringLiteral("Down"), QStringLiteral("Return")}));
            QTRY_COMPARE(boxen, 2);
        } else {
            antworte(teilnehmerFrage, QMessageBox::No);
            QVERIFY(xClick(m_eingabe->EditSNr));
            QTRY_COMPARE(boxen, 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->ButtonUebernehmen), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 27);
        QCOMPARE(ZintDat.EingabeScheibe, int(Ringe));
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_zaehler->EditRinge[0]), kFensterFristMs);

        QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, scheibe ? 2 : 1);
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 27);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 0);
}

void TestCounterFocusWm::incidentalInputKeepsTheWait_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("uebergabe");
    QTest::addColumn<int>("nebenbei");
    QTest::newRow("Doppelklick auf Übernehmen+neuer Teilnehmer, Disag")
        << 1 << int(PerDoppelklick) << int(NichtsWeiter);
    QTest::newRow("Doppelklick auf Übernehmen+neuer Teilnehmer, Rika SAG 1")
        << 2 << int(PerDoppelklick) << int(NichtsWeiter);
    QTest::newRow("Doppelklick auf Übernehmen+neuer Teilnehmer, SAM 4000")
        << 3 << int(PerDoppelklick) << int(NichtsWeiter);
    QTest::newRow("Enter zweimal auf dem Knopf Übernehmen+neuer Teilnehmer")
        << 1 << int(PerDoppelEnter) << int(NichtsWeiter);
    QTest::newRow("Alt+Tab zum Ringzähler und zurück, Disag") << 1 << int(PerF9) << int(AltTab);
    QTest::newRow("Alt+Tab zum Ringzähler und zurück, Rika SAG 1")
        << 2 << int(PerF9) << int(AltTab);
    QTest::newRow("Fenstermanager aktiviert den Ringzähler und wieder die Ergebniseingabe")
        << 1 << int(PerF9) << int(WmAktiviert);
    QTest::newRow("Klick in die Maske, Doppelklick auf die Nummer, Disag")
        << 1 << int(PerF9) << int(KlickInMaske);
    QTest::newRow("Klick in die Maske, Doppelklick auf die Nummer, SAM 4000")
        << 3 << int(PerF9) << int(KlickInMaske);
    QTest::newRow("Tab aus der Nummer und zurück") << 1 << int(PerF9) << int(TabAusNummer);
    QTest::newRow("Enter auf der gezeigten Nummer") << 1 << int(PerF9) << int(EnterAufNummer);
    QTest::newRow("Titelleiste des Ringzählers, Esc, Nummer sofort")
        << 1 << int(PerF9) << int(TitelleisteEsc);
    QTest::newRow("Schließen durch den Fenstermanager, Nummer sofort, Disag")
        << 1 << int(PerF9) << int(WmSchliessen);
    QTest::newRow("Schließen durch den Fenstermanager, Nummer sofort, Rika SAG 1")
        << 2 << int(PerF9) << int(WmSchliessen);
}

// Schmid's series is read and handed over; the next shooter's first shot comes
// and waits for his number. What the scorer does meanwhile by the way (a double
// click or a double Enter on the hand-over, Alt+Tab, the window manager's
// activation, a click into the mask, Tab or Enter in the number shown, closing
// the counter) chooses nobody: the shot is Maier's, whose number is typed next,
// and his series lands in his record, Schmid's in Schmid's.
void TestCounterFocusWm::incidentalInputKeepsTheWait() {
    QFETCH(int, typ);
    QFETCH(int, uebergabe);
    QFETCH(int, nebenbei);
    Maschine m(typ);
    oeffne(typ);
    const bool schliesst = nebenbei == TitelleisteEsc || nebenbei == WmSchliessen;
    m_fenster.asPerson([&] {
        schmidAmZaehler();
        if (QTest::currentTestFailed())
            return;
        m.schuesse(QList<int>(10, 9));
        QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), summe(90), kFensterFristMs);
        switch (uebergabe) {
        case PerDoppelklick:
            QVERIFY(xClick(m_zaehler->ButtonNeuerTln, 1, 2));
            break;
        case PerDoppelEnter:
            // The scorer goes to the button with Tab and presses Enter twice.
            for (int i = 0; i < 40 && QApplication::focusWidget() != m_zaehler->ButtonNeuerTln;
                 ++i) {
                QVERIFY(xKeys({QStringLiteral("Tab")}));
                QTest::qWait(20);
            }
            QCOMPARE(QApplication::focusWidget(), m_zaehler->ButtonNeuerTln);
            QVERIFY(xKeys({QStringLiteral("Return"), QStringLiteral("Return")}));
            break;
        default:
            QVERIFY(xKeys({QStringLiteral("F9")}));
        }
        QTRY_COMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 90);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);

        int gelesen = 0;
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        m.schuesse({8});
        QTRY_VERIFY_WITH_TIMEOUT(gelesen >= 1, kFensterFristMs);
        QTest::qWait(300); // what the shot would do, it has done by now
        QCOMPARE(m_zaehler->EditRsum->text(), summe(0));

        switch (nebenbei) {
        case AltTab:
            QVERIFY(xKeys({QStringLiteral("alt+Tab")}));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_zaehler, kFensterFristMs);
            QTest::qWait(300);
            QVERIFY(xKeys({QStringLiteral("alt+Tab")}));
            break;
        case WmAktiviert:
            QVERIFY(xActivate(m_zaehler));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_zaehler, kFensterFristMs);
            QTest::qWait(300);
            QVERIFY(xActivate(m_eingabe));
            break;
        case KlickInMaske:
            QVERIFY(xClick(m_eingabe->Feld(0, 1)));
            QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->Feld(0, 1)), kFensterFristMs);
            QTest::qWait(300);
            QVERIFY(xClick(m_eingabe->EditSNr, 1, 2));
            QTRY_COMPARE_WITH_TIMEOUT(m_eingabe->EditSNr->selectedText(), QStringLiteral("5"),
                                      kFensterFristMs);
            break;
        case TabAusNummer:
            QVERIFY(xKeys({QStringLiteral("Tab")}));
            QTRY_VERIFY_WITH_TIMEOUT(!imFokus(m_eingabe->EditSNr), kFensterFristMs);
            QTest::qWait(300);
            QVERIFY(xKeys({QStringLiteral("shift+Tab")}));
            break;
        case EnterAufNummer:
            QVERIFY(xKeys({QStringLiteral("Return")}));
            QTest::qWait(300);
            break;
        case TitelleisteEsc: {
            // The title bar above the window's client area (the middle of the
            // frame's top, or 10 pixels up while the frame is not known yet).
            const int rand = m_zaehler->geometry().top() - m_zaehler->frameGeometry().top();
            QVERIFY(
                xClickAt(m_zaehler, QPoint(m_zaehler->width() / 3, rand > 4 ? -rand / 2 : -10)));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_zaehler, kFensterFristMs);
            QVERIFY(xKeys({QStringLiteral("Escape")}));
            break;
        }
        case WmSchliessen:
            QVERIFY(xCloseRequest(m_zaehler));
            break;
        default:
            break;
        }
        if (QTest::currentTestFailed())
            return;
        if (schliesst) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_zaehler->isVisible(), kFensterFristMs);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_eingabe, kFensterFristMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
            QTest::qWait(300);
            QCOMPARE(m_zaehler->EditRsum->text(), summe(0));
        }
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 1), 0);

        // The next number typed at once.
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        if (schliesst) {
            QVERIFY(xKeys({QStringLiteral("F3")}));
            QTRY_VERIFY(m_zaehler->isVisible());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), summe(8), kFensterFristMs);
        // The series goes on; its take-over comes with the next shot.
        m.schuesse(QList<int>(9, 9) << 6);
        QTRY_COMPARE_WITH_TIMEOUT(wertImSatz(m_fenster.folder->read(kListe), 2, Ringe, 1), 89,
                                  kFensterFristMs);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 89);
}

// With the counter open and the first target set at every change of participant,
// the scorer hands Schmid over with F9, then sees a wrong series: he clicks into
// it and corrects it to 95, and presses F9 again. The click chooses nobody: the
// keys stay in the field clicked, and nothing of the counter goes into it.
void TestCounterFocusWm::correctionAfterF9StaysInTheMask() {
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    CnfDat.BeiTlnWechsel = 0;
    m_fenster.asPerson([&] {
        schmidUndUebergabe(sim);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(xClick(m_eingabe->Feld(0, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->Feld(0, 0)), kFensterFristMs);
        QVERIFY(
            xKeys({QStringLiteral("End"), QStringLiteral("BackSpace"), QStringLiteral("BackSpace"),
                   QStringLiteral("9"), QStringLiteral("5"), QStringLiteral("F9")}));
        QTest::qWait(300);
        QVERIFY(imFokus(m_eingabe->Feld(0, 0)));
        auto* feld = qobject_cast<QLineEdit*>(m_eingabe->Feld(0, 0));
        QVERIFY(feld);
        QCOMPARE(feld->text(), QStringLiteral("95"));
        QCOMPARE(m_zaehler->EditRsum->text(), summe(0));
    });
    if (QTest::currentTestFailed())
        return;
    // Stored as result entry closes.
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 95);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
}

void TestCounterFocusWm::changedMachineReadsTheWaitingReadingAsSent_data() {
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    QTest::newRow("Disag RM III/IV, dann SAM 4000") << 1 << 3;
    QTest::newRow("SAM 4000, dann Rika SAG 1") << 3 << 2;
}

// After F9 the next shooter's shot waits, the counter and result entry are
// closed, and the machine type is changed in "Einstellung Ringlesemaschine". The
// waiting shot was sent by the machine before: the counter opened for Maier
// reads it as that machine wrote it, and "Übernehmen F4" puts it into his record.
void TestCounterFocusWm::changedMachineReadsTheWaitingReadingAsSent() {
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    auto alt = std::make_unique<Maschine>(vorher);
    oeffne(vorher);
    m_fenster.asPerson([&] {
        schmidUndUebergabe(*alt);
        if (QTest::currentTestFailed())
            return;
        int gelesen = 0;
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        alt->schuesse({8});
        QTRY_VERIFY_WITH_TIMEOUT(gelesen >= 1, kFensterFristMs);
        QVERIFY(xCloseRequest(m_zaehler));
        QTRY_VERIFY_WITH_TIMEOUT(!m_zaehler->isVisible(), kFensterFristMs);
    });
    if (QTest::currentTestFailed())
        return;
    alt.reset();
    Maschine neu(nachher); // on the same port
    TQuenEinstAWMDlg::setPortListForTests([] {
        return QList<platform::ComPortEntry>{
            {kCom, QStringLiteral("COM5"), QStringLiteral("COM5")}};
    });
    const auto zurueck = qScopeGuard([] { TQuenEinstAWMDlg::setPortListForTests(nullptr); });
    TQuenEinstAWMDlg einstellung;
    onNextModal([&](QWidget* w) {
        QVERIFY(waitUntilActive(w));
        QVERIFY(xClick(einstellung.ComboBoxAWMTyp));
        QTRY_VERIFY_WITH_TIMEOUT(einstellung.ComboBoxAWMTyp->view()->isVisible(), kFensterFristMs);
        QStringList tasten(std::abs(nachher - vorher),
                           nachher > vorher ? QStringLiteral("Down") : QStringLiteral("Up"));
        QVERIFY(xKeys(tasten << QStringLiteral("Return")));
        QTRY_COMPARE(einstellung.ComboBoxAWMTyp->currentIndex(), nachher);
        QVERIFY(xClick(einstellung.OKBtn));
    });
    einstellung.exec();
    QCOMPARE(int(CnfDat.Maschinentyp), nachher);
    QCOMPARE(int(CnfDat.Schnittstelle), kCom - 1);

    m_fenster.asPerson([&] {
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(m_eingabe->EditSNr), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier: 100
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), summe(8), kFensterFristMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_zaehler->isActiveWindow(), kFensterFristMs);
        QVERIFY(xKeys({QStringLiteral("F4")}));
        QTRY_COMPARE_WITH_TIMEOUT(wertImSatz(m_fenster.folder->read(kListe), 2, Ringe, 1), 8,
                                  kFensterFristMs);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100);
    QCOMPARE(wertImSatz(d, 2, Ringe, 1), 8);
}

QTEST_MAIN(TestCounterFocusWm)
#include "tst_CounterFocusWm_x11.moc"
