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
    void lineStreams_data();
    void lineStreams();
    void soundFrames_data();
    void soundFrames();
    void gluedFrameIsNotSound();
    void lastShotEndsAfterItsQuestionMark_data();
    void lastShotEndsAfterItsQuestionMark();
    void gateReportsRunsOfGarbledFrames_data();
    void gateReportsRunsOfGarbledFrames();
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
    FrameCollector c('\x01', '\x04', 0, 100);
    QCOMPARE(c.feed('A'), Step::Outside); // before the start byte: no frame
    QCOMPARE(c.feed('\x04'), Step::Outside);
    QCOMPARE(c.feed('\x01'), Step::More);
    QCOMPARE(c.feed('A'), Step::More);
    QCOMPARE(c.feed('\r'), Step::More);
    QCOMPARE(c.feed('\0'), Step::More); // kept: the frame is the machine's
    QCOMPARE(c.feed('B'), Step::More);
    QCOMPARE(c.feed('\x04'), Step::Complete);
    QCOMPARE(c.frame(), QString::fromLatin1("A;\0B", 4));
    QCOMPARE(c.feed('C'), Step::Outside);
    c.reset();
    QCOMPARE(c.feed('\x01'), Step::More);
    QCOMPARE(c.feed('\x04'), Step::Complete);
    QCOMPARE(c.frame(), QString());
}

void TestMaschinenRahmen::collectorCaps() {
    FrameCollector c('\x02', '\x17', 0, 4);
    QCOMPARE(c.feed('\x02'), Step::More);
    for (char b : QByteArray("abcd"))
        QCOMPARE(c.feed(b), Step::More);
    QCOMPARE(c.feed('e'), Step::More); // one too many: dropped
    QCOMPARE(c.feed('f'), Step::More);
    QCOMPARE(c.feed('\x17'), Step::Dropped);
    // After the cap, a start byte begins a new frame.
    c.feed('\x02');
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
// and no other, its text keeps every other control byte, and it is done after
// the bytes that follow the end byte.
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
    const qsizetype letztes = leitung.size() - 1;
    for (qsizetype i = 0; i < letztes; ++i)
        QVERIFY2(c.feed(leitung[i]) == Step::More, qPrintable(QString::number(i)));
    QCOMPARE(c.feed(leitung[letztes]), Step::Complete);
    QCOMPARE(c.frame(), text);
}

namespace {
QByteArray rikaDrahtrahmen(const QByteArray& text) {
    return '\x01' + text + '\x04' + '\x00';
}
QByteArray samDrahtrahmen(const QByteArray& text) {
    return '\x02' + text + '\x17' + "01";
}
QString alsText(const QByteArray& rahmen) {
    return QString::fromLatin1(rahmen).replace('\r', ';');
}
} // namespace

// The line's bytes after polls, as the component feeds them to its collector:
// what comes out is exactly the frames the machine sent whole. A frame broken
// off and begun anew is the new one; bytes between frames (the machine's
// "nothing" answer, noise, a stray end byte) belong to no frame; the bytes after
// a frame's end byte are no start of one; a start byte at the end of the line
// leaves a frame open, delivered only if it ends.
void TestMaschinenRahmen::lineStreams_data() {
    QTest::addColumn<bool>("sam");
    QTest::addColumn<QByteArray>("leitung");
    QTest::addColumn<QStringList>("rahmen"); // "offen": a frame still open at the end

    const QByteArray r1 = buildRikaFrame(
        {frameShot(100, 550, 10, 20), frameShot(91, 660, 30, 40), frameShot(92, 770, 50, 60)});
    const QByteArray r2 = buildRikaFrame({frameShot(90, 2000, -1, -2)});
    const QByteArray s1 = buildSamFrame(
        {frameShot(100, 550, 10, 20), frameShot(91, 660, 30, 40), frameShot(92, 770, 50, 60)});
    const QByteArray s2 = buildSamFrame({frameShot(90, 2000, -1, -2)});
    const QByteArray rauschen("\x00x\xFF\x7F;\r", 6);

    QTest::newRow("Rika: halb, dann ganz")
        << false << '\x01' + r1.left(40) + rikaDrahtrahmen(r1) << QStringList{alsText(r1)};
    QTest::newRow("SAM: halb, dann ganz")
        << true << '\x02' + s1.left(40) + samDrahtrahmen(s1) << QStringList{alsText(s1)};
    QTest::newRow("Rika: zweimal abgebrochen")
        << false
        << '\x01' + r1.left(5) + '\x01' + r1.left(70) + rikaDrahtrahmen(r1) + rikaDrahtrahmen(r2)
        << QStringList{alsText(r1), alsText(r2)};
    QTest::newRow("Rika: nur das Startbyte, dann ganz")
        << false << '\x01' + rikaDrahtrahmen(r2) << QStringList{alsText(r2)};
    QTest::newRow("Rika: Rauschen zwischen Rahmen")
        << false << rauschen + rikaDrahtrahmen(r1) + rauschen + "\x04\x04" + rikaDrahtrahmen(r2)
        << QStringList{alsText(r1), alsText(r2)};
    QTest::newRow("SAM: Rauschen zwischen Rahmen")
        << true
        << QByteArray("\x15\x15") + samDrahtrahmen(s1) + rauschen + "\x17\x15" + samDrahtrahmen(s2)
        << QStringList{alsText(s1), alsText(s2)};
    QTest::newRow("Rika: Startbyte nach dem Endbyte")
        << false << '\x01' + r1 + "\x04\x01" + rikaDrahtrahmen(r2)
        << QStringList{alsText(r1), alsText(r2)};
    QTest::newRow("SAM: Startbyte nach dem Endbyte")
        << true << '\x02' + s1 + "\x17\x02\x02" + samDrahtrahmen(s2)
        << QStringList{alsText(s1), alsText(s2)};
    QTest::newRow("Rika: Startbyte als letztes Byte")
        << false << rikaDrahtrahmen(r1) + '\x01' << QStringList{alsText(r1), "offen"};
    QTest::newRow("SAM: Startbyte als letztes Byte")
        << true << samDrahtrahmen(s1) + rauschen + '\x02' << QStringList{alsText(s1), "offen"};
    QTest::newRow("Rika: abgebrochen am Ende der Leitung")
        << false << rikaDrahtrahmen(r2) + '\x01' + r1.left(40) + '\x01'
        << QStringList{alsText(r2), "offen"};
}

void TestMaschinenRahmen::lineStreams() {
    QFETCH(bool, sam);
    QFETCH(QByteArray, leitung);
    QFETCH(QStringList, rahmen);
    FrameCollector c = sam ? sam::frameCollector() : rika::frameCollector();
    QStringList gelesen;
    Step schritt = Step::More;
    for (char b : leitung) {
        schritt = c.feed(b);
        if (schritt == Step::Complete)
            gelesen << c.frame();
        else if (schritt == Step::Dropped)
            gelesen << "zu lang";
    }
    if (schritt == Step::More)
        gelesen << "offen";
    QCOMPARE(gelesen, rahmen);
}

// What a machine's shot can be. A frame with anything else was garbled on the
// line: the component neither takes it nor hands it on.
void TestMaschinenRahmen::soundFrames_data() {
    QTest::addColumn<bool>("sam");
    QTest::addColumn<int>("position"); // 1-based; 0: the frame as built
    QTest::addColumn<QString>("ersatz");
    QTest::addColumn<bool>("heil");
    QTest::addColumn<int>("bisZeichen"); // the frame cut after this many characters; 0: whole
    // Rika, shot 0 at 33: ring x 10 33-35, Teiler 37-41, X 43-48, Y 50-55; shot 1 at 57.
    QTest::newRow("Rika: wie gebaut") << false << 0 << "" << true << 0;
    QTest::newRow("Rika: Ring 10.9") << false << 57 << "109" << true << 0;
    QTest::newRow("Rika: Ring 11.0") << false << 57 << "110" << false << 0;
    QTest::newRow("Rika: Ring 34") << false << 33 << "340" << false << 0;
    QTest::newRow("Rika: Ring linksbündig") << false << 33 << "91 " << false << 0;
    QTest::newRow("Rika: Ring keine Zahl") << false << 33 << " 9x" << false << 0;
    QTest::newRow("Rika: Ring negativ") << false << 33 << " -9" << false << 0;
    QTest::newRow("Rika: Teiler keine Zahl") << false << 37 << "12a.4" << false << 0;
    QTest::newRow("Rika: Teiler leer") << false << 37 << "     " << false << 0;
    QTest::newRow("Rika: Teiler negativ") << false << 37 << "-12.4" << false << 0;
    QTest::newRow("Rika: Teiler ?, keine Lage") << false << 37 << "?      ?      ?" << true << 0;
    QTest::newRow("Rika: X keine Zahl") << false << 43
                                        << "  1\x01"
                                           "2"
                                        << false << 0;
    QTest::newRow("Rika: Y keine Zahl") << false << 50 << "   1.5" << false << 0;
    QTest::newRow("Rika: Anzahl keine Zahl") << false << 29 << "x3 " << false << 0;
    QTest::newRow("Rika: Anzahl mehr als Schüsse") << false << 29 << "  4" << false << 0;
    QTest::newRow("Rika: Anzahl weniger") << false << 29 << "  2" << true << 0;
    QTest::newRow("Rika: Anzahl 0") << false << 29 << "  0" << true << 0;
    QTest::newRow("Rika: Anzahl leer") << false << 29 << "   " << true << 0;
    // The last shot (at 81: Teiler 85-89, Y 98-103, its line's end at 104).
    QTest::newRow("Rika: letzter Schuss endet nach ?") << false << 85 << "?" << true << 85;
    QTest::newRow("Rika: letzter Schuss endet nach ? und Zeilenende")
        << false << 85 << "?;" << true << 86;
    QTest::newRow("Rika: nach ? noch Text") << false << 85 << "?  4" << false << 88;
    QTest::newRow("Rika: ohne ? vor dem Ende") << false << 85 << "12.3" << false << 88;
    QTest::newRow("Rika: letzte Lage in der Zahl abgeschnitten")
        << false << 0 << "" << false << 102;
    // SAM, shot 0 at 32: ring 32-35, Teiler 37-42, X 44-48, Y 50-54.
    QTest::newRow("SAM: wie gebaut") << true << 0 << "" << true << 0;
    QTest::newRow("SAM: Ring 10.9") << true << 32 << "10.9" << true << 0;
    QTest::newRow("SAM: Ring 11.0") << true << 32 << "11.0" << false << 0;
    QTest::newRow("SAM: Ring ohne Punkt") << true << 32 << "  97" << false << 0;
    QTest::newRow("SAM: Ring ?") << true << 32 << "?   " << true << 0;
    QTest::newRow("SAM: Teiler keine Zahl") << true << 37 << "4567x9" << false << 0;
    QTest::newRow("SAM: Teiler ?, keine Lage") << true << 37 << "?      ?     ?" << true << 0;
    QTest::newRow("SAM: X keine Zahl") << true << 44 << "  - 1" << false << 0;
    QTest::newRow("SAM: Y keine Zahl") << true << 50
                                       << "\x02"
                                          "   1"
                                       << false << 0;
    QTest::newRow("SAM: Anzahl mehr als Schüsse") << true << 29 << " 4" << false << 0;
    QTest::newRow("SAM: Anzahl keine Zahl") << true << 29 << "x " << false << 0;
    QTest::newRow("SAM: Anzahl leer") << true << 29 << "  " << true << 0;
    // The last shot at 80: Teiler 85-90.
    QTest::newRow("SAM: letzter Schuss endet nach ?") << true << 85 << "?" << true << 85;
    QTest::newRow("SAM: letzte Lage in der Zahl abgeschnitten") << true << 0 << "" << false << 101;
}

void TestMaschinenRahmen::soundFrames() {
    QFETCH(bool, sam);
    QFETCH(int, position);
    QFETCH(QString, ersatz);
    QFETCH(bool, heil);
    QFETCH(int, bisZeichen);
    const QList<FrameShot> drei = {frameShot(100, 550, 10, 20), frameShot(91, 660, 30, 40),
                                   frameShot(92, 770, 50, 60)};
    QString rahmen = alsText(sam ? buildSamFrame(drei) : buildRikaFrame(drei));
    if (position > 0)
        rahmen.replace(position - 1, ersatz.size(), ersatz);
    if (bisZeichen > 0)
        rahmen.truncate(bisZeichen);
    QCOMPARE(sam ? machines::samFrameSound(rahmen) : machines::rikaFrameSound(rahmen), heil);
}

// The frame the collector made of a frame broken off and sent again before it
// knew the start byte: the values no shot has give it away.
void TestMaschinenRahmen::gluedFrameIsNotSound() {
    const QList<FrameShot> drei = {frameShot(100, 550, 10, 20), frameShot(91, 660, 30, 40),
                                   frameShot(92, 770, 50, 60)};
    const QByteArray r = buildRikaFrame(drei);
    QVERIFY(!machines::rikaFrameSound(alsText(r.left(40) + '\x01' + r)));
    const QByteArray s = buildSamFrame(drei);
    QVERIFY(!machines::samFrameSound(alsText(s.left(40) + '\x02' + s)));
    QVERIFY(!machines::rikaFrameSound(QString()));
    QVERIFY(!machines::samFrameSound(QString()));
}

// A shot whose Teiler the machine did not measure has no position: a frame may
// end right after its "?". The shot is read, its position as the fallbacks.
void TestMaschinenRahmen::lastShotEndsAfterItsQuestionMark_data() {
    QTest::addColumn<bool>("sam");
    QTest::addColumn<QByteArray>("ende"); // what the frame ends with after the "?"
    QTest::newRow("Rika") << false << QByteArray();
    QTest::newRow("Rika, mit Zeilenende") << false << QByteArray("\r");
    QTest::newRow("SAM, mit Leerzeichen und Zeilenende") << true << QByteArray("   \r");
}

void TestMaschinenRahmen::lastShotEndsAfterItsQuestionMark() {
    QFETCH(bool, sam);
    QFETCH(QByteArray, ende);
    const QList<FrameShot> schuesse = {frameShot(95, 1234, 10, 20), frameShot(87, -1, 1000, 1000)};
    QByteArray rahmen = sam ? buildSamFrame(schuesse) : buildRikaFrame(schuesse);
    rahmen.truncate(rahmen.lastIndexOf('?') + 1);
    const QString text = alsText(rahmen + ende);
    QCOMPARE(sam ? machines::readSamFrame(text) : machines::readRikaFrame(text), schuesse);
    QVERIFY(sam ? machines::samFrameSound(text) : machines::rikaFrameSound(text));
}

// Frames one after another ("+" sound, "-" garbled, "L" longer than the cap):
// a run of three refused frames in a row is reported once, when its third
// comes; a sound frame ends the run.
void TestMaschinenRahmen::gateReportsRunsOfGarbledFrames_data() {
    QTest::addColumn<QString>("folge");
    QTest::addColumn<QList<int>>("gemeldet"); // the frames whose refusal was reported
    QTest::newRow("drei in Folge") << "---" << QList<int>{2};
    QTest::newRow("weiter verstümmelt: einmal") << "------" << QList<int>{2};
    QTest::newRow("verstreut über den Tag") << "--+--+-+--+--" << QList<int>{};
    QTest::newRow("nach heilem Rahmen von vorn") << "--+---+---" << QList<int>{5, 9};
    QTest::newRow("zu lang zählt mit") << "-L-" << QList<int>{2};
}

void TestMaschinenRahmen::gateReportsRunsOfGarbledFrames() {
    QFETCH(QString, folge);
    QFETCH(QList<int>, gemeldet);
    machines::FrameGate gate;
    QList<int> gesehen;
    for (int i = 0; i < folge.size(); ++i) {
        const Step schritt = folge[i] == u'L' ? Step::Dropped : Step::Complete;
        const bool weiter = gate.admit(schritt, folge[i] == u'+', [&] { gesehen << i; });
        QCOMPARE(weiter, folge[i] == u'+');
    }
    QCOMPARE(gesehen, gemeldet);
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
