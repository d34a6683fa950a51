// The ring counter beside result entry, which is modal, on an X display: the
// scorer's clicks and keys come through the X server (xdotool), where Qt blocks
// every window outside the modal window's family. The counter must take them,
// and a box that a take-over opens must hold the machine's readings back.
#include "CounterBesideEntry.h"
#include "DisagSimulator.h"
#include "FensterBedienung.h"
#include "FrameBuilder.h"
#include "FreshGlobals.h"
#include "PosixWriteLimit.h"
#include "RecordingUi.h"
#include "RikaSimulator.h"
#include "SamSimulator.h"
#include "TestFolder.h"
#include "XServerInput.h"
#include "machines/MachineComponent.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenRzSchussEdit.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace eingabeliste;

namespace {
constexpr int kCom = 5;

// Ten Disag shot telegrams of `ring` each, the shot `bester` (1..10) with the
// Teiler `teiler` and `bestRing`, every other shot with a Teiler far above the
// limit of the combined Teiler target.
QList<QByteArray> serie(const char* ring, int bester, const char* teiler, const char* bestRing) {
    QList<QByteArray> s;
    for (int n = 1; n <= 10; ++n)
        s << QByteArray("SCH=") + QByteArray::number(n) + ';' + (n == bester ? bestRing : ring) +
                 ';' + (n == bester ? teiler : "300.0") + ";0.0;G";
    return s;
}
} // namespace

class TestRingzaehlerX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mouseAndKeysBesideModalEntry();
    void valueTypedAfterTheCounterIsStored();
    void failedStoreUnderMachineInputKeepsTheSeries();
    void samSignsOnAgainInsideASeries_data();
    void samSignsOnAgainInsideASeries();
    void checkRequestWaitsBehindTheShots_data();
    void checkRequestWaitsBehindTheShots();
    void readingsUnderF9sBoxCountForTheNextParticipant_data();
    void readingsUnderF9sBoxCountForTheNextParticipant();
    void middleButtonPastesThroughTheFilter();

private:
    void oeffne(int maschinentyp);

    CounterBesideEntry m_fenster;
    TQuenErgListXErgebniseingabeDlg* m_eingabe = nullptr;
    TQuenRingzl_TlDlg* m_zaehler = nullptr;
};

void TestRingzaehlerX11::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
}

void TestRingzaehlerX11::init() {
    m_fenster.begin();
    CounterBesideEntry::quickMachines();
}

void TestRingzaehlerX11::cleanup() {
    m_fenster.destroy();
    CounterBesideEntry::normalMachines();
    m_fenster.end();
}

void TestRingzaehlerX11::oeffne(int maschinentyp) {
    m_fenster.create(maschinentyp, Ringe, kCom);
    m_eingabe = m_fenster.entry;
    m_zaehler = m_fenster.counter;
}

void TestRingzaehlerX11::mouseAndKeysBesideModalEntry() {
    oeffne(4); // shots typed by hand: one key, one shot
    m_fenster.asPerson([this] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_zaehler, kFensterFristMs));
        // It stands below result entry, which it would otherwise cover.
        QVERIFY(m_zaehler->frameGeometry().top() > m_eingabe->frameGeometry().bottom());

        // A click into the fourth ring field, then two shots typed there.
        QVERIFY(xClick(m_zaehler->EditRinge[3]));
        QTRY_COMPARE(QApplication::focusWidget(), m_zaehler->EditRinge[3]);
        QVERIFY(xKeys({QStringLiteral("7"), QStringLiteral("5")}));
        QTRY_COMPARE(m_zaehler->EditRinge[4]->text(), QStringLiteral("5"));
        QCOMPARE(m_zaehler->EditRinge[3]->text(), QStringLiteral("7"));
        QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 12"));
        QVERIFY(xClick(m_zaehler->ButtonUebernehmen));
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  0"));
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 12);

        // The take-over left the focus on the first ring field: one more shot, then
        // the counter is ended with the mouse.
        QTRY_COMPARE(QApplication::focusWidget(), m_zaehler->EditRinge[0]);
        QVERIFY(xKeys({QStringLiteral("9")}));
        QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"));
        QVERIFY(xClick(m_zaehler->CancelBtn));
        QTRY_VERIFY(!m_zaehler->isVisible());
        QCOMPARE(m_eingabe->isVisible(), true); // result entry stays open
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 12); // 7 and 5, taken over by a click
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 9);  // 9, taken over by "Übernehmen+Ende"
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

// The counter ended with nothing counted stores the record and hands the focus
// back to the series field it had: a value typed there afterwards is the
// scorer's, and the next participant change stores it.
void TestRingzaehlerX11::valueTypedAfterTheCounterIsStored() {
    oeffne(4);
    QLineEdit* fuenfte = qobject_cast<QLineEdit*>(m_eingabe->Feld(0, 4));
    m_fenster.asPerson([this, fuenfte] {
        QVERIFY(xKeys({QStringLiteral("1"), QStringLiteral("Return")})); // Huber: 91..94
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 0);
        QVERIFY(xKeys({QStringLiteral("F3")})); // the first empty series, then the counter
        QTRY_VERIFY(m_zaehler->isVisible());
        QCOMPARE(m_eingabe->focusWidget(), fuenfte);
        QTRY_COMPARE(QApplication::focusWidget(), m_zaehler->EditRinge[0]);
        QVERIFY(xKeys({QStringLiteral("F3")})); // nothing counted: stored, and closed
        QTRY_VERIFY(!m_zaehler->isVisible());
        QCOMPARE(m_eingabe->MaskeGeaendert, 0);

        QVERIFY(xClick(fuenfte));
        QTRY_COMPARE(QApplication::focusWidget(), fuenfte);
        QVERIFY(xKeys({QStringLiteral("ctrl+a"), QStringLiteral("5"), QStringLiteral("5")}));
        QTRY_COMPARE(fuenfte->text(), QStringLiteral("55"));
        QVERIFY(xClick(m_eingabe->EditSNr));
        QTRY_COMPARE(QApplication::focusWidget(), m_eingabe->EditSNr);
        QVERIFY(xKeys({QStringLiteral("ctrl+a"), QStringLiteral("5"), QStringLiteral("Return")}));
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
    });
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 55);
    QCOMPARE(wertImSatz(d, 0, Ringe, 3), 94);
    QCOMPARE(ErgebnisListe[0].Bloecke[Ringe].Serien[4], 55);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

// A Disag machine sends three series while the list file cannot be written: the
// first take-over's store fails and its box is open while the machine sends the
// rest of the second series and the first shot of the third. Those shots wait
// for the box; the file then holds exactly the machine's series and best Teiler.
void TestRingzaehlerX11::failedStoreUnderMachineInputKeepsTheSeries() {
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    m_fenster.ui.reset(); // the real boxes, modal as the scorer meets them
    const QList<QByteArray> a = serie("9.0", 5, "30.0", "9.0");  // 90, Teiler 30.0
    const QList<QByteArray> b = serie("8.0", 2, "20.0", "10.0"); // 82, Teiler 20.0
    const QList<QByteArray> c = serie("7.0", 9, "25.0", "7.0");  // 70, Teiler 25.0
    int gelesen = 0; // readings handed to the window thread
    int boxen = 0;
    m_fenster.asPerson([&] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid, empty
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        sim.sende(a);
        QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));

        // The disk is full: the take-over at the first shot of the second series
        // cannot store, and its box stays open while the machine goes on.
        auto voll = std::make_unique<ScopedWriteLimit>(ErgSatzOffset(3) + 10);
        onNextModal([&](QWidget* w) {
            ++boxen;
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Fehler beim Schreiben der Datei!"));
            sim.sende(b.mid(1));
            sim.sende(c.first());
            // Handed over: the ten of series one and the ten sent now (the
            // reading whose take-over opened the box is still being handled).
            QTRY_COMPARE(gelesen, 20);
            voll.reset(); // room on the disk again
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        sim.sende(b.first());
        QTRY_VERIFY(boxen == 1 && !QApplication::activeModalWidget()->inherits("QMessageBox"));
        QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("7"));
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 1), 82);

        sim.sende(c.mid(1));
        QTRY_COMPARE(gelesen, 30);
        QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("7"));
        QVERIFY(xKeys({QStringLiteral("F3")})); // the third series, and the counter ends
        QTRY_VERIFY(!m_zaehler->isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, 1);
    const QByteArray d = m_fenster.folder->read(kListe);
    const QList<int> serien{90, 82, 70, 0};
    for (int i = 0; i < serien.size(); ++i) {
        QCOMPARE(wertImSatz(d, 3, Ringe, i), serien[i]);
        QCOMPARE(wertImSatz(d, 3, Zehntel, i), serien[i] * 10); // the combined ring target
    }
    // The combined Teiler target, factor 2.00: each series' best, and only those.
    QCOMPARE(wertImSatz(d, 3, Teiler, 13), 4000);
    QCOMPARE(wertImSatz(d, 3, Teiler, 14), 5000);
    QCOMPARE(wertImSatz(d, 3, Teiler, 15), 6000);
}

void TestRingzaehlerX11::samSignsOnAgainInsideASeries_data() {
    QTest::addColumn<bool>("perTaste"); // F10, else a click on the button
    QTest::newRow("Knopf") << false;
    QTest::newRow("F10") << true;
}

// The SAM 4000 breaks off inside a frame and falls silent after three shots of a
// series: the counter reports it, the scorer signs the machine on again in the
// counter, and the machine sends the frame whole. The counter's three shots and
// the seven that follow are one series in the file (not 24 and 64).
void TestRingzaehlerX11::samSignsOnAgainInsideASeries() {
    QFETCH(bool, perTaste);
    SamSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    // Silence is reported after 2 s: longer than a loaded machine lets an answer
    // wait, short against the waits for the report.
    TSamCom::Timings() = SamTimings{1, 2, 2000, 10, 60};
    oeffne(3);
    m_fenster.ui.reset(); // the real boxes, modal as the scorer meets them
    QList<machines::FrameShot> drei, sieben;
    for (int i = 0; i < 3; ++i)
        drei << frameShot(80, 3000 + 100 * i, 10 * i, 5 * i);
    for (int i = 0; i < 7; ++i)
        sieben << frameShot(i == 6 ? 100 : 90, 2000 + 100 * i, -10 * i, 5 * i);
    const QByteArray rest = buildSamFrame(sieben);
    int boxen = 0;
    m_fenster.asPerson([&] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid, empty
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
        sim.queueFrame(buildSamFrame(drei));
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 24"));

        onNextModal([&](QWidget* w) {
            ++boxen;
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Ringlesemaschine SAM 4000\nan COM5 nicht "
                                                 "gefunden!"));
            QVERIFY(!m_zaehler->Maschine()->Connected());
            sim.queueFrame(rest); // switched on again, the machine has the frame whole
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        sim.queueHalfFrame(rest); // then nothing more: silence inside the frame
        QTRY_VERIFY_WITH_TIMEOUT(boxen == 1 &&
                                     !QApplication::activeModalWidget()->inherits("QMessageBox"),
                                 kFensterFristMs);
        QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 24")); // the counter kept them
        if (perTaste) {
            // Without a window manager no window is active after the box: the
            // scorer clicks into the counter first.
            QVERIFY(xClick(m_zaehler->EditRinge[5]));
            QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
            QVERIFY(xKeys({QStringLiteral("F10")}));
        } else {
            QVERIFY(m_zaehler->ButtonReset->isVisible() && m_zaehler->ButtonReset->isEnabled());
            QCOMPARE(m_zaehler->ButtonReset->text(), QStringLiteral("SAM 4000\nneu anmelden"));
            QVERIFY(xClick(m_zaehler->ButtonReset));
        }
        QTRY_VERIFY(m_zaehler->Maschine()->Connected());
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 88"));
        QCOMPARE(sim.sessions(), 2);
        QVERIFY(!m_zaehler->ButtonReset->text().contains(QStringLiteral("anmelden")));
        QVERIFY(xKeys({QStringLiteral("F3")})); // the counter ends and takes the series over
        QTRY_VERIFY(!m_zaehler->isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, 1);
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 88);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
}

void TestRingzaehlerX11::checkRequestWaitsBehindTheShots_data() {
    QTest::addColumn<bool>("fehler"); // the machine's line breaks in place of the request
    QTest::newRow("Prüfanforderung") << false;
    QTest::newRow("Maschinenfehler") << true;
}

// The first take-over's store fails, and while its box is open the machine sends
// two more shots and then asks to check the third (or its line breaks). The
// request waits behind the two shots: the prompt shows the third shot as read,
// and the scorer's correction stays. The error waits the same way: when its box
// comes, the shots before it are counted.
void TestRingzaehlerX11::checkRequestWaitsBehindTheShots() {
    QFETCH(bool, fehler);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    ShotPromptWindow pruefung;
    oeffne(1);
    ErgKopf.Scheiben[Ringe].Streifentyp = 3; // a pistol strip: the prompt, not a message
    m_fenster.ui.reset();                    // the real boxes, modal as the scorer meets them
    int gelesen = 0;
    int fehlerGemeldet = 0;
    QStringList fenster; // the modal windows in the order they came
    QString vorbelegt;
    QStringList felderBeimFehler;
    auto felder = [this] {
        QStringList f;
        for (int i = 0; i < 3; ++i)
            f << m_zaehler->EditRinge[static_cast<std::size_t>(i)]->text();
        return f;
    };
    m_fenster.asPerson([&] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid, empty
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        connect(m_zaehler->Maschine(), &MachineComponent::OnError, this, [&] { ++fehlerGemeldet; });
        sim.sende(serie("9.0", 5, "30.0", "9.0")); // 90
        QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));

        auto voll = std::make_unique<ScopedWriteLimit>(ErgSatzOffset(3) + 10);
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            fenster << box->text();
            if (fehler) {
                onNextModal([&](QWidget* f) {
                    auto* b = qobject_cast<QMessageBox*>(f);
                    QVERIFY(b);
                    fenster << b->text();
                    felderBeimFehler = felder();
                    QVERIFY(xKeys({QStringLiteral("Return")}));
                });
            } else {
                onNextModal([&](QWidget* p) {
                    auto* d = qobject_cast<TQuenRzSchussEditDlg*>(p);
                    QVERIFY(d);
                    fenster << d->Label1->text();
                    vorbelegt = d->MaskEdit1->text();
                    QVERIFY(waitUntilActive(d));
                    QVERIFY(xKeys({QStringLiteral("6"), QStringLiteral("Return")}));
                });
            }
            sim.sende(QList<QByteArray>{"SCH=2;8.0;300.0;0.0;G", "SCH=3;10.0;300.0;0.0;F"});
            // Handed over: the ten of the first series and the two sent now (the
            // shot whose take-over opened the box is still being handled).
            QTRY_COMPARE(gelesen, 12);
            if (fehler) {
                sim.closeLine();
                QTRY_COMPARE(fehlerGemeldet, 1);
            } else {
                sim.sende("WSC=-");
                QTRY_COMPARE(gelesen, 13);
            }
            voll.reset(); // room on the disk again
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        sim.sende("SCH=1;7.0;300.0;0.0;G");
        QTRY_COMPARE(fenster.size(), 2);
        QTRY_VERIFY(!QApplication::activeModalWidget() ||
                    QApplication::activeModalWidget() == m_eingabe);
        if (!fehler)
            QTRY_VERIFY(sim.empfangeneTexte().contains("S=3;6;6;U"));
        QTRY_COMPARE(m_zaehler->EditRsum->text(),
                     fehler ? QStringLiteral(" 25") : QStringLiteral(" 21"));
        // Without a window manager no window need be active after a box: the
        // scorer clicks into the counter (where the pointer is not yet).
        QVERIFY(xClick(m_zaehler->EditRinge[fehler ? 6 : 4]));
        QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
        QVERIFY(xKeys({QStringLiteral("F3")})); // the second series, and the counter ends
        QTRY_VERIFY(!m_zaehler->isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    if (fehler) {
        QCOMPARE(fenster.last(),
                 QStringLiteral("Auswertmaschine Disag RM III/IV\nan COM5 nicht gefunden!"));
        QCOMPARE(felderBeimFehler, (QStringList{"7", "8", "10"}));
    } else {
        QCOMPARE(fenster.last(), QStringLiteral("Schuss Nr. 3 prüfen!"));
        QCOMPARE(vorbelegt, QStringLiteral("10"));
    }
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 90);
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), fehler ? 25 : 21);
}

void TestRingzaehlerX11::readingsUnderF9sBoxCountForTheNextParticipant_data() {
    QTest::addColumn<bool>("perKnopf");
    QTest::newRow("F9") << false;
    QTest::newRow("Übernehmen+neuer Teilnehmer") << true;
}

// F9 (or the button "Übernehmen+neuer Teilnehmer") stores the participant left,
// and the store fails: while its box is open the next shooter's strip arrives (a
// Rika SAG 1 frame of eleven shots). It counts for the next participant, also
// the series it completes: the participant left gets 27 alone beside his 100,
// the next one the 80 of the first ten.
void TestRingzaehlerX11::readingsUnderF9sBoxCountForTheNextParticipant() {
    QFETCH(bool, perKnopf);
    RikaSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    TRikaCom::Timings() = RikaTimings{20, 3000, 60, 5};
    oeffne(2);
    m_fenster.ui.reset(); // the real boxes, modal as the scorer meets them
    QList<machines::FrameShot> drei, elf;
    for (int i = 0; i < 3; ++i)
        drei << frameShot(90, 3000 + 100 * i, 10 * i, 5 * i);
    for (int i = 0; i < 11; ++i)
        elf << frameShot(i == 10 ? 70 : 80, 2000 + 100 * i, -10 * i, 5 * i);
    int gelesen = 0;
    int boxen = 0;
    m_fenster.asPerson([&] {
        QVERIFY(xKeys({QStringLiteral("2"), QStringLiteral("Return")})); // Maier
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 2);
        QVERIFY(xKeys({QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
        connect(m_zaehler->Maschine(), &MachineComponent::OnData, this, [&] { ++gelesen; });
        sim.queueFrame(buildRikaFrame(drei));
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 27"));
        QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);

        auto voll = std::make_unique<ScopedWriteLimit>(ErgSatzOffset(2) + 10);
        onNextModal([&](QWidget* w) {
            ++boxen;
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Fehler beim Schreiben der Datei!"));
            sim.queueFrame(buildRikaFrame(elf));
            QTRY_COMPARE(gelesen, 2);
            voll.reset(); // room on the disk again
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        if (perKnopf)
            QVERIFY(xClick(m_zaehler->ButtonNeuerTln));
        else
            QVERIFY(xKeys({QStringLiteral("F9")}));
        QTRY_VERIFY(boxen == 1 && QApplication::activeModalWidget() == m_eingabe);
        // The strip waits for the next participant: nothing of it went to the
        // participant left.
        QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  0"));
        QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 2, Ringe, 2), 0);
        QTRY_COMPARE(QApplication::focusWidget(), m_eingabe->EditSNr);
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")}));
        QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
        QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  7"));
        const QByteArray d = m_fenster.folder->read(kListe);
        QCOMPARE(wertImSatz(d, 2, Ringe, 0), 100); // Maier's series before
        QCOMPARE(wertImSatz(d, 2, Ringe, 1), 27);
        QCOMPARE(wertImSatz(d, 2, Ringe, 2), 0);
        QCOMPARE(wertImSatz(d, 3, Ringe, 0), 80);
        QCOMPARE(wertImSatz(d, 3, Ringe, 1), 0);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, 1);
}

// The selection pasted with the middle button goes through the field's filter
// like typed keys: only digits reach the counter's ring and sum fields.
void TestRingzaehlerX11::middleButtonPastesThroughTheFilter() {
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(3); // SAM 4000, its port missing: typed values only
    m_fenster.asPerson([this] {
        QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return"), QStringLiteral("F3")}));
        QTRY_VERIFY(m_zaehler->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_zaehler, kFensterFristMs));
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        for (QLineEdit* feld : {m_zaehler->EditRinge[0], m_zaehler->EditRsum}) {
            feld->clear();
            QGuiApplication::clipboard()->setText(QStringLiteral("1a0b"), QClipboard::Selection);
            QVERIFY(xClick(feld, 2));
            QTRY_COMPARE(feld->text(), QStringLiteral("10"));
        }
    });
}

QTEST_MAIN(TestRingzaehlerX11)
#include "tst_QuenRingzl_T_x11.moc"
