// The framing of the polled machines without a line: the Rika commands, the
// frame collector and the frame readers against frames built like the machines'.
#include "FrameBuilder.h"
#include "machines/MachineComponent.h"
#include "machines/MachineFrames.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"

#include <QtTest>

using machines::FrameCollector;
using machines::FrameShot;
using Step = FrameCollector::Step;

Q_DECLARE_METATYPE(rika::Setting)

class TestMaschinenRahmen : public QObject {
    Q_OBJECT
private slots:
    void rikaCommands_data();
    void rikaCommands();
    void rikaSettings();
    void commandFrame();
    void collector();
    void collectorCaps();
    void framesOnTheWire_data();
    void framesOnTheWire();
    void rikaRoundTrip();
    void samRoundTrip();
    void incompleteShots_data();
    void incompleteShots();
    void teilerWithoutNumber();
    void factory();
};

void TestMaschinenRahmen::rikaCommands_data() {
    QTest::addColumn<rika::Setting>("setting");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("befehl"); // empty: refused
    using S = rika::Setting;
    QTest::newRow("Serie 0") << S::Serie << 0 << "S000";
    QTest::newRow("Serie 7") << S::Serie << 7 << "S007";
    QTest::newRow("Serie 200") << S::Serie << 200 << "S200";
    QTest::newRow("Serie 201") << S::Serie << 201 << "";
    QTest::newRow("Serie -1") << S::Serie << -1 << "";
    QTest::newRow("Teiler 0") << S::Teiler << 0 << "T0000";
    QTest::newRow("Teiler 250") << S::Teiler << 250 << "T0250";
    QTest::newRow("Teiler 6500") << S::Teiler << 6500 << "T6500";
    QTest::newRow("Teiler 6501") << S::Teiler << 6501 << "";
    QTest::newRow("Teiler -1") << S::Teiler << -1 << "";
    QTest::newRow("Faktor 1") << S::Teilerfaktor << 1 << "F01";
    QTest::newRow("Faktor 5") << S::Teilerfaktor << 5 << "F05";
    QTest::newRow("Faktor 99") << S::Teilerfaktor << 99 << "F99";
    QTest::newRow("Faktor 0") << S::Teilerfaktor << 0 << "";
    QTest::newRow("Faktor 100") << S::Teilerfaktor << 100 << "";
    QTest::newRow("sz1") << S::Schuss << int(sz1) << "U1";
    QTest::newRow("sz3") << S::Schuss << int(sz3) << "U3";
    QTest::newRow("sz5") << S::Schuss << int(sz5) << "U5";
    QTest::newRow("Schuss 5") << S::Schuss << 5 << "";
    QTest::newRow("zwKZ") << S::Zehntelwertung << int(zwKZ) << "Z0";
    QTest::newRow("zwZRT") << S::Zehntelwertung << int(zwZRT) << "Z3";
    QTest::newRow("Zehntel 4") << S::Zehntelwertung << 4 << "";
}

void TestMaschinenRahmen::rikaCommands() {
    QFETCH(rika::Setting, setting);
    QFETCH(int, wert);
    QFETCH(QString, befehl);
    QCOMPARE(rika::command(setting, wert).value_or(QString()), befehl);
}

void TestMaschinenRahmen::rikaSettings() {
    TRikaConfig c;
    QCOMPARE(c.Serie(), 10);
    QCOMPARE(c.Teiler(), 0);
    QCOMPARE(c.Teilerfaktor(), 1);
    QCOMPARE(c.Schuss(), sz1);
    QCOMPARE(c.Zehntelwertung(), zwKZ);
    // Out of range: the old value stays.
    QVERIFY(!c.SetSerie(201));
    QVERIFY(!c.SetTeiler(6501));
    QVERIFY(!c.SetTeilerfaktor(0));
    QCOMPARE(c.Serie(), 10);
    QCOMPARE(c.Teiler(), 0);
    QCOMPARE(c.Teilerfaktor(), 1);
    QVERIFY(c.SetTeiler(1000));
    QVERIFY(c.SetZehntelwertung(zwZT));
    TRikaConfig kopie;
    c.AssignTo(kopie);
    QCOMPARE(kopie.Teiler(), 1000);
    QCOMPARE(kopie.Zehntelwertung(), zwZT);
}

void TestMaschinenRahmen::commandFrame() {
    QCOMPARE(rika::commandFrame("S007"), QByteArray("\x1BS007\r"));
    QCOMPARE(rika::commandFrame("T0250\r"), QByteArray("\x1BT0250\r"));
}

void TestMaschinenRahmen::collector() {
    FrameCollector c('\x01', '\x04', 100);
    QCOMPARE(c.feed('A'), Step::More);
    QCOMPARE(c.feed('\r'), Step::More);
    QCOMPARE(c.feed('\0'), Step::More); // kept: the frame is the machine's
    QCOMPARE(c.feed('B'), Step::More);
    QCOMPARE(c.feed('\x04'), Step::Complete);
    QCOMPARE(c.frame(), QString::fromLatin1("A;\0B", 4));
    c.reset();
    QCOMPARE(c.feed('\x04'), Step::Complete);
    QCOMPARE(c.frame(), QString());
}

void TestMaschinenRahmen::collectorCaps() {
    FrameCollector c('\x02', '\x17', 4);
    for (char b : QByteArray("abcd"))
        QCOMPARE(c.feed(b), Step::More);
    QCOMPARE(c.feed('e'), Step::More); // one too many: dropped
    QCOMPARE(c.feed('f'), Step::More);
    QCOMPARE(c.feed('\x17'), Step::Dropped);
    // After the cap, a start byte begins a new frame.
    for (char b : QByteArray("abcdef"))
        c.feed(b);
    QCOMPARE(c.feed('\x02'), Step::More);
    for (char b : QByteArray("xy"))
        QCOMPARE(c.feed(b), Step::More);
    QCOMPARE(c.feed('\x17'), Step::Complete);
    QCOMPARE(c.frame(), QStringLiteral("xy"));
}

// Frames as the machines put them on the line, written with the protocol's own
// bytes (Rika: SOH text EOT and one byte; SAM: STX text ETB and two bytes), fed
// to the collector each component reads with: the frame ends at its end byte
// and no other, and its text keeps every other control byte.
void TestMaschinenRahmen::framesOnTheWire_data() {
    QTest::addColumn<bool>("sam");
    QTest::addColumn<QByteArray>("leitung");
    QTest::addColumn<QString>("text");
    QTest::newRow("Rika") << false << QByteArray("\x01RIKA\r 3\x02\x03\x17\x04\x00", 13)
                          << QString::fromLatin1("RIKA; 3\x02\x03\x17");
    QTest::newRow("SAM") << true << QByteArray("\x02SAM\r 3\x01\x03\x04\x17\x30\x31", 13)
                         << QString::fromLatin1("SAM; 3\x01\x03\x04");
}

void TestMaschinenRahmen::framesOnTheWire() {
    QFETCH(bool, sam);
    QFETCH(QByteArray, leitung);
    QFETCH(QString, text);
    FrameCollector c = sam ? sam::frameCollector() : rika::frameCollector();
    const qsizetype ende = leitung.size() - (sam ? 3 : 2); // the end byte, trailer after it
    for (qsizetype i = 1; i < ende; ++i)
        QVERIFY2(c.feed(leitung[i]) == Step::More, qPrintable(QString::number(i)));
    QCOMPARE(c.feed(leitung[ende]), Step::Complete);
    QCOMPARE(c.frame(), text);
}

void TestMaschinenRahmen::rikaRoundTrip() {
    const QList<FrameShot> schuesse = {frameShot(98, 1234, 120, -340), frameShot(104, 0, 0, 0),
                                       frameShot(7, 6500, -99999, 99999), frameShot(100, -1, 5, 6)};
    const QString rahmen = QString::fromLatin1(buildRikaFrame(schuesse)).replace('\r', ';');
    QCOMPARE(rahmen.size(), 32 + 24 * 4);
    QCOMPARE(machines::rikaShotCount(rahmen), 4);
    QCOMPARE(machines::readRikaFrame(rahmen), schuesse);
    QCOMPARE(machines::readRikaFrame(rahmen)[0].Ring, 9);
    QVERIFY(!machines::readRikaFrame(rahmen)[3].teilerMeasured);
    QCOMPARE(machines::readRikaFrame(rahmen)[3].TeilerWert, machines::kTeilerNotMeasured);
    // No shots, and a count that is no number.
    QCOMPARE(machines::readRikaFrame(QString::fromLatin1(buildRikaFrame({}))).size(), 0);
    QString keineZahl = rahmen;
    keineZahl.replace(28, 3, QStringLiteral("x4 "));
    QCOMPARE(machines::readRikaFrame(keineZahl).size(), 0);
}

void TestMaschinenRahmen::samRoundTrip() {
    FrameShot ohneRing = frameShot(0, -1, 0, 0);
    ohneRing.ringMissing = true;
    const QList<FrameShot> schuesse = {frameShot(97, 2345, 120, -340), frameShot(104, 0, 0, 0),
                                       frameShot(10, 99999, -9999, 9999), ohneRing};
    const QString rahmen = QString::fromLatin1(buildSamFrame(schuesse)).replace('\r', ';');
    QCOMPARE(rahmen.size(), 31 + 24 * 4);
    QCOMPARE(machines::samShotCount(rahmen), 4);
    const QList<FrameShot> gelesen = machines::readSamFrame(rahmen);
    QCOMPARE(gelesen, schuesse);
    QCOMPARE(gelesen[0].RingZehntel, 97); // 9.7 read exactly, never 96
    QCOMPARE(gelesen[0].TeilerWert, 2345.0);
}

void TestMaschinenRahmen::incompleteShots_data() {
    QTest::addColumn<bool>("rika");
    QTest::addColumn<int>("angegeben");
    QTest::addColumn<int>("abschneiden"); // characters cut from the end
    QTest::addColumn<int>("gelesen");
    QTest::newRow("Rika: Anzahl zu groß") << true << 9 << 0 << 3;
    QTest::newRow("Rika: letzter Schuss halb") << true << 3 << 5 << 2;
    QTest::newRow("Rika: nur das Zeilenende fehlt") << true << 3 << 1 << 3;
    QTest::newRow("Rika: Anzahl kleiner") << true << 2 << 0 << 2;
    QTest::newRow("SAM: Anzahl zu groß") << false << 99 << 0 << 3;
    QTest::newRow("SAM: letzter Schuss halb") << false << 3 << 12 << 2;
    QTest::newRow("SAM: nur Kopf") << false << 3 << 72 << 0;
}

void TestMaschinenRahmen::incompleteShots() {
    QFETCH(bool, rika);
    QFETCH(int, angegeben);
    QFETCH(int, abschneiden);
    QFETCH(int, gelesen);
    const QList<FrameShot> drei = {frameShot(91, 100, 1, 2), frameShot(92, 200, 3, 4),
                                   frameShot(93, 300, 5, 6)};
    QByteArray rahmen = rika ? buildRikaFrame(drei, angegeben) : buildSamFrame(drei, angegeben);
    rahmen.chop(abschneiden);
    const QString text = QString::fromLatin1(rahmen);
    const QList<FrameShot> schuesse =
        rika ? machines::readRikaFrame(text) : machines::readSamFrame(text);
    QCOMPARE(schuesse, drei.mid(0, gelesen));
}

void TestMaschinenRahmen::teilerWithoutNumber() {
    QString rika = QString::fromLatin1(buildRikaFrame({frameShot(95, 1234, 1, 2)}));
    rika.replace(33 + 4 - 1, 5, QStringLiteral("12a.4"));
    QCOMPARE(machines::readRikaFrame(rika).value(0).TeilerWert, machines::kTeilerNotMeasured);
    QVERIFY(!machines::readRikaFrame(rika).value(0).teilerMeasured);
    QString sam = QString::fromLatin1(buildSamFrame({frameShot(95, 1234, 1, 2)}));
    sam.replace(32 + 5 - 1, 6, QStringLiteral("      "));
    QCOMPARE(machines::readSamFrame(sam).value(0).TeilerWert, machines::kTeilerNotMeasured);
    // X and Y that are no number read as 1000.
    sam.replace(32 + 12 - 1, 5, QStringLiteral("  -  "));
    QCOMPARE(machines::readSamFrame(sam).value(0).X, 1000);
}

void TestMaschinenRahmen::factory() {
    QVERIFY(qobject_cast<TRm3WinCom*>(createMachine(0).get()));
    QVERIFY(qobject_cast<TRm3WinCom*>(createMachine(1).get()));
    QVERIFY(qobject_cast<TRikaCom*>(createMachine(2).get()));
    QVERIFY(qobject_cast<TSamCom*>(createMachine(3).get()));
    QVERIFY(!createMachine(4));
    QVERIFY(!createMachine(-1));
    QVERIFY(!createMachine(77));
    const auto m = createMachine(2);
    QCOMPARE(m->Port(), QStringLiteral("COM1"));
    QVERIFY(!m->Connected());
}

QTEST_GUILESS_MAIN(TestMaschinenRahmen)
#include "tst_MaschinenRahmen.moc"
