// The machine's shots as the ring counter reads them: Disag shot telegrams and
// the shots of Rika SAG 1 and SAM 4000 frames.
#include "FrameBuilder.h"
#include "scoring/ShotReaders.h"

#include <QtTest>

class TestShotReaders : public QObject {
    Q_OBJECT
private slots:
    void teilerAusText_data();
    void teilerAusText();
    void disagShot_data();
    void disagShot();
    void telegramKinds();
    void samFrame();
    void rikaFrame();
    void teilerAufZehner_data();
    void teilerAufZehner();
};

// TeilerAusText reads one decimal and drops the rest without rounding (12.79 gives 12.7), gives 0
// when there are no digits, and reads only the first 14 characters.
void TestShotReaders::teilerAusText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("teiler");
    QTest::newRow("eine Stelle") << "123.4" << 123.4f;
    QTest::newRow("weitere Stellen ignoriert") << "12.79" << 12.7f;
    QTest::newRow("ohne Punkt") << "45" << 45.f;
    QTest::newRow("keine Ziffern") << "---" << 0.f;
    // Fifteen characters: the first 14 end at the point, so the 5 after it is never read.
    QTest::newRow("nur 14 Zeichen") << "0000000000001.5" << 1.f;
    // The largest whole number, never an overflow into a negative Teiler.
    QTest::newRow("zehn und mehr Ziffern") << "99999999999999" << 2147483647.f;
}

void TestShotReaders::teilerAusText() {
    QFETCH(QString, text);
    QFETCH(float, teiler);
    QCOMPARE(TeilerAusText(text), teiler);
}

// Each telegram is SCH=number;ring;Teiler;angle;flag. The rows expect x = Teiler times sin(angle)
// and y = minus Teiler times cos(angle), cut toward zero: 123.4 at 90 degrees gives x 123, 50.0 at
// 0 degrees gives y -50, and a missing Teiler counts as 10001.0, so at 45 degrees 7071.77 gives
// 7071 and -7071.
void TestShotReaders::disagShot_data() {
    QTest::addColumn<QString>("telegramm");
    QTest::addColumn<int>("ganz");
    QTest::addColumn<int>("ringZehntel");
    QTest::addColumn<bool>("hatTeiler");
    QTest::addColumn<QString>("teilerText");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("Zehn mit Teiler 0.0 wird 0.1")
        << "SCH=1;10.4;0.0;90.0;G" << 10 << 104 << true << "0.1" << 0 << 0;
    QTest::newRow("Treffer rechts")
        << "SCH=2;9.7;123.4;90.0;G" << 9 << 97 << true << "123.4" << 123 << 0;
    QTest::newRow("Treffer oben") << "SCH=3;8.0;50.0;0.0;V" << 8 << 80 << true << "50.0" << 0
                                  << -50;
    // Ring 0 is a miss: its Teiler reads as -1 and both coordinates as -1, whatever the telegram
    // holds.
    QTest::newRow("Fehlschuss") << "SCH=4;0.0;300.0;45.0;G" << 0 << 0 << true << "-1.0" << -1 << -1;
    QTest::newRow("kein Teiler") << "SCH=5;9.1;---;45.0;G" << 9 << 91 << false << "10001.0" << 7071
                                 << -7071;
    // With the Teiler and angle fields absent, the angle counts as 0, so the whole 10001 lands on
    // y.
    QTest::newRow("Teiler fehlt ganz")
        << "SCH=6;9.1" << 9 << 91 << false << "10001.0" << 0 << -10001;
    // A Teiler of twelve digits: the largest value, and a position that stays an int.
    QTest::newRow("Teiler mit zwölf Ziffern") << "SCH=7;9.1;999999999999.0;180.0;G" << 9 << 91
                                              << true << "2147483648.0" << 0 << 2147483647;
}

void TestShotReaders::disagShot() {
    QFETCH(QString, telegramm);
    QFETCH(int, ganz);
    QFETCH(int, ringZehntel);
    QFETCH(bool, hatTeiler);
    QFETCH(QString, teilerText);
    QFETCH(int, x);
    QFETCH(int, y);
    const DisagSchuss s = ReadDisagSchuss(telegramm);
    QCOMPARE(s.ganz, ganz);
    QCOMPARE(s.ringZehntel(), ringZehntel);
    QCOMPARE(s.hatTeiler, hatTeiler);
    // Comparing the value printed with one decimal avoids an exact float comparison; 2147483647
    // stored as a float prints as 2147483648.0.
    QCOMPARE(QString::asprintf("%1.1f", double(s.teiler)), teilerText);
    QCOMPARE(s.x, x);
    QCOMPARE(s.y, y);
}

void TestShotReaders::telegramKinds() {
    // The kind follows the telegram's prefix; WSE counts as a strip end even without an equals
    // sign or number.
    QCOMPARE(DisagTelegramArt(QStringLiteral("STA=1")), DisagTelegram::Start);
    QCOMPARE(DisagTelegramArt(QStringLiteral("SCH=1;9.0;1.0;0;G")), DisagTelegram::Shot);
    QCOMPARE(DisagTelegramArt(QStringLiteral("WSC=-")), DisagTelegram::StripChange);
    QCOMPARE(DisagTelegramArt(QStringLiteral("WSE")), DisagTelegram::StripEnd);
    QCOMPARE(DisagTelegramArt(QStringLiteral("TYP=RM IV")), DisagTelegram::Other);
    const DisagSchuss zehn = ReadDisagSchuss(QStringLiteral("SCH=1;10.4;0.0;90.0;G"));
    QCOMPARE(zehn.teilerZehntel(), 1); // the best Teiler in tenths
}

// Shot i has ring 90 + i % 10, Teiler 1234 + i and position (10i, -5i); shot 3 therefore reads
// ring 93, Teiler 1237 and, from (30, -15), X 15 and Y -30.
void TestShotReaders::samFrame() {
    QList<machines::FrameShot> schuesse;
    for (int i = 0; i < 13; ++i)
        schuesse << frameShot(90 + i % 10, 1234 + i, 10 * i, -5 * i);
    schuesse[12] = frameShot(100, -1, 0, 0); // not measured
    const auto gelesen = machines::readSamFrame(QString::fromLatin1(buildSamFrame(schuesse)));
    QCOMPARE(gelesen.size(), 13);
    bool frage = false;
    const _rikadaten d = SamDaten(gelesen[3], &frage);
    QVERIFY(!frage);
    QCOMPARE(d.Ring, 9);
    QCOMPARE(d.RingZehntel, 93);
    QCOMPARE(d.TeilerWert, 1237.0);
    QCOMPARE(d.X, 15); // the axes swapped and negated
    QCOMPARE(d.Y, -30);
    // A Teiler of -1 means not measured: the question flag is set, the Teiler becomes 1000001, the
    // position 0, and ring 100 reads as 10.
    const _rikadaten ohne = SamDaten(gelesen[12], &frage);
    QVERIFY(frage);
    QCOMPARE(ohne.TeilerWert, 1000001.0);
    QCOMPARE(ohne.X, 0);
    QCOMPARE(ohne.Y, 0);
    QCOMPARE(ohne.Ring, 10);
    // A frame that states more shots than it holds gives only the complete ones.
    QByteArray kurz = buildSamFrame(schuesse.mid(0, 3), 5);
    QCOMPARE(machines::readSamFrame(QString::fromLatin1(kurz)).size(), 3);
}

void TestShotReaders::rikaFrame() {
    const auto gelesen = machines::readRikaFrame(QString::fromLatin1(
        buildRikaFrame({frameShot(97, 1234, 40, 25), frameShot(80, -1, 0, 0)})));
    QCOMPARE(gelesen.size(), 2);
    // The flag starts true so the check shows that RikaDaten clears it for a measured shot.
    bool frage = true;
    const _rikadaten d = RikaDaten(gelesen[0], &frage);
    QVERIFY(!frage);
    // Unlike SAM, Rika keeps the axes and negates only y: (40, 25) reads as X 40, Y -25.
    QCOMPARE(d.Ring, 9);
    QCOMPARE(d.RingZehntel, 97);
    QCOMPARE(d.X, 40);
    QCOMPARE(d.Y, -25);
    QCOMPARE(TeilerAufZehner(d.TeilerWert), 1240);
    const _rikadaten ohne = RikaDaten(gelesen[1], &frage);
    QVERIFY(frage);
    QCOMPARE(ohne.TeilerWert, 1000001.0);
    QCOMPARE(ohne.X, 0);
}

// TeilerAufZehner drops the fraction and then rounds up to the next multiple of ten, leaving
// multiples as they are: 1234 gives 1240, 1230.9 gives 1230.
void TestShotReaders::teilerAufZehner_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("zehner");
    QTest::newRow("12.34 wird 12.4") << 1234.0 << 1240;
    QTest::newRow("schon Zehner") << 1230.0 << 1230;
    QTest::newRow("Bruchteil abgeschnitten") << 1230.9 << 1230;
    QTest::newRow("null") << 0.0 << 0;
    QTest::newRow("nicht gemessen") << 1000001.0 << 1000010;
}

void TestShotReaders::teilerAufZehner() {
    QFETCH(double, wert);
    QFETCH(int, zehner);
    QCOMPARE(TeilerAufZehner(wert), zehner);
}

QTEST_GUILESS_MAIN(TestShotReaders)
#include "tst_ShotReaders.moc"
