// Training's grid without its window: where each family's readings land, the
// sums and the running total, the Teiler list in numeric order, the restart
// after a machine reset, the sound of a cell and the settings' readings.
#include "FrameBuilder.h"
#include "SoundDateien.h"
#include "TestFolder.h"
#include "data/QuenSounds.h"
#include "scoring/TrainingModel.h"

#include <QtTest>

namespace {
// Builds a Disag shot telegram with flag G; the angle defaults to 90.0.
QString sch(int nr, const QString& ring, const QString& teiler, const QString& winkel = "90.0") {
    return QStringLiteral("SCH=%1;%2;%3;%4;G").arg(nr).arg(ring, teiler, winkel);
}
// Collects the texts of column c, rows 0 to kRows - 1.
QStringList spalte(const TrainingGrid& g, int c) {
    QStringList l;
    for (int r = 0; r < TrainingGrid::kRows; ++r)
        l << g.cell(c, r);
    return l;
}
} // namespace

class TestTrainingModel : public QObject {
    Q_OBJECT
private slots:
    void disagFillsColumnsAndGrows();
    void disagValues_data();
    void disagValues();
    void sumsAndRunningTotal();
    void teilerInNumericOrder();
    void rikaFrame();
    void samFrameAcrossColumns();
    void samAxesByStrip();
    void resetStartsAtFirstEmptyColumn();
    void soundOfCell_data();
    void soundOfCell();
    void settingsReadings();
};

// Ten shots fill rows 0 to 9 of a column and then set NeueSpalte; the eleventh starts column 1 at
// row 0, and its select is its index counted from 0, so 10.
void TestTrainingModel::disagFillsColumnsAndGrows() {
    TrainingGrid g;
    for (int i = 0; i < 10; ++i)
        g.readDisag(sch(i + 1, "9.0", "50.0"), false, 250);
    QCOMPARE(g.cell(0, 9), QStringLiteral("9"));
    QVERIFY(g.NeueSpalte);
    const TrainingReading elfter = g.readDisag(sch(11, "8.0", "50.0"), false, 250);
    QCOMPARE(g.cell(1, 0), QStringLiteral("8"));
    QCOMPARE(elfter.focus, QPoint(1, 0));
    QCOMPARE(elfter.shots.front().select, 10);
    for (int i = 11; i < 50; ++i)
        g.readDisag(sch(i + 1, "7.0", "50.0"), false, 250);
    // After 50 shots the five columns are full, and the 51st adds a sixth column.
    QCOMPARE(g.columnCount(), 5); // columns 0..4 full
    g.readDisag(sch(51, "6.0", "50.0"), false, 250);
    QCOMPARE(g.columnCount(), 6);
    QCOMPARE(g.cell(5, 0), QStringLiteral("6"));
    // Other telegrams leave the grid alone.
    const TrainingReading sta = g.readDisag(QStringLiteral("STA=1"), false, 250);
    QVERIFY(sta.shots.empty());
    // ZeileDisag stays at row 1 of column 5, the row after the 51st shot.
    QCOMPARE(g.ZeileDisag, 1);
}

// Cells show rings padded to four characters with tenths (" 9.8") or as whole rings ("9"), and the
// Teiler list pads to six. In the shot data Wert is the ring in tenths and Teiler is in hundredths
// (no number gives 1000100). The rows expect a position of four tenths of the Teiler along the
// angle, cut toward zero: 123.4 gives 49, 20.0 upward gives -8. A Teiler above the limit of 250 is
// left out of the list, while 250 itself is kept.
void TestTrainingModel::disagValues_data() {
    QTest::addColumn<QString>("telegramm");
    QTest::addColumn<bool>("zehntel");
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QStringList>("teiler");
    QTest::addColumn<QList<int>>("anzeige"); // x, y, Wert, Teiler
    QTest::newRow("tenths") << sch(1, "9.8", "123.4", "90.0") << true << " 9.8"
                            << QStringList{" 123.4"} << QList<int>{49, 0, 98, 12340};
    QTest::newRow("whole rings") << sch(1, "9.8", "123.4", "180.0") << false << "9"
                                 << QStringList{" 123.4"} << QList<int>{0, 49, 98, 12340};
    QTest::newRow("9.7 stays 97") << sch(1, "9.7", "20.0", "0.0") << true << " 9.7"
                                  << QStringList{"  20.0"} << QList<int>{0, -8, 97, 2000};
    QTest::newRow("Teiler no number") << sch(1, "3.0", "---", "0.0") << false << "3"
                                      << QStringList{} << QList<int>{0, -4000, 30, 1000100};
    QTest::newRow("above the limit") << sch(1, "5.0", "251.0", "270.0") << false << "5"
                                     << QStringList{} << QList<int>{-100, 0, 50, 25100};
    QTest::newRow("at the limit") << sch(1, "5.0", "250.0", "270.0") << false << "5"
                                  << QStringList{" 250.0"} << QList<int>{-100, 0, 50, 25000};
}

void TestTrainingModel::disagValues() {
    QFETCH(QString, telegramm);
    QFETCH(bool, zehntel);
    QFETCH(QString, zelle);
    QFETCH(QStringList, teiler);
    QFETCH(QList<int>, anzeige);
    TrainingGrid g;
    const TrainingReading l = g.readDisag(telegramm, zehntel, 250);
    QCOMPARE(g.cell(0, 0), zelle);
    QCOMPARE(g.teilerTexts(), teiler);
    QCOMPARE(l.shots.size(), std::size_t(1));
    const SchussDaten_t& s = l.shots.front().schuss;
    QCOMPARE((QList<int>{s.X, s.Y, s.Wert, s.Teiler}), anzeige);
    QCOMPARE(l.shots.front().select, 0);
}

// Row 10 holds each column's sum and row 11 the running total from column 1 on; column 0's total
// cell stays empty, and an empty column gets a sum of 0.0 and carries the total.
void TestTrainingModel::sumsAndRunningTotal() {
    TrainingGrid g;
    const QStringList ringe = {"9.8", "10.4", "8.1"};
    for (int i = 0; i < 13; ++i)
        g.readDisag(sch(i + 1, ringe[i % 3], "50.0"), true, 250);
    g.computeSums(true);
    // Column 0: 4 x 9.8 + 3 x 10.4 + 3 x 8.1 = 94.7; column 1: 9.8 + 10.4 + 8.1 = 28.3.
    QCOMPARE(g.cell(0, 10), QStringLiteral("94.7"));
    QCOMPARE(g.cell(0, 11), QString());
    QCOMPARE(g.cell(1, 10), QStringLiteral("28.3"));
    QCOMPARE(g.cell(1, 11), QStringLiteral("123.0"));
    QCOMPARE(g.cell(2, 10), QStringLiteral("0.0"));
    QCOMPARE(g.cell(2, 11), QStringLiteral("123.0"));
    // Without tenths every shot counts whole; the shot cells stay as written.
    g.computeSums(false);
    // Whole rings: 4 x 9 + 3 x 10 + 3 x 8 = 90 in column 0 and 27 in column 1, total 117; sums are
    // padded to three characters.
    QCOMPARE(g.cell(0, 10), QStringLiteral(" 90"));
    QCOMPARE(g.cell(1, 10), QStringLiteral(" 27"));
    QCOMPARE(g.cell(1, 11), QStringLiteral("117"));
    QCOMPARE(g.cell(4, 10), QStringLiteral("  0"));
    QCOMPARE(g.cell(0, 0), QStringLiteral(" 9.8"));
}

// Rika Teilers are hundredths, so 500 shows as 5.00 and 100000 as 1000.00; the list is sorted by
// value, putting 1000.00 last, where text order would put it before 123.40.
void TestTrainingModel::teilerInNumericOrder() {
    TrainingGrid g;
    const QString rahmen = QString::fromLatin1(
        buildRikaFrame({frameShot(90, 100000, 10, 10), frameShot(90, 99900, 10, 10),
                        frameShot(90, 500, 10, 10), frameShot(90, 12340, 10, 10)}));
    g.readRika(rahmen, false, 8000);
    QCOMPARE(g.teilerTexts(), (QStringList{"  5.00", "123.40", "999.00", "1000.00"}));
}

// Rika positions scale by 100/248 with y negated: (248, 496) gives X 100, Y -200. A ring of 999
// shows as 99.9, the unmeasured third shot gives one question beep with Teiler and position 0, and
// Rika shots get select -1.
void TestTrainingModel::rikaFrame() {
    TrainingGrid g;
    // The third shot has no measured Teiler; the frame states 5 shots but holds 4.
    const QByteArray ganz =
        buildRikaFrame({frameShot(98, 2480, 248, 496), frameShot(100, 1000, -248, 0),
                        frameShot(87, -1, 0, 0), frameShot(999, 500, 0, 248)},
                       5);
    const TrainingReading l = g.readRika(QString::fromLatin1(ganz), true, 250);
    QCOMPARE(spalte(g, 0).mid(0, 5), (QStringList{" 9.8", "10.0", " 8.7", "99.9", ""}));
    QCOMPARE(l.questionBeeps, 1);
    QCOMPARE(l.shots.size(), std::size_t(4));
    const SchussDaten_t& s0 = l.shots[0].schuss;
    QCOMPARE((QList<int>{s0.X, s0.Y, s0.Wert, s0.Teiler}), (QList<int>{100, -200, 98, 2480}));
    const SchussDaten_t& s2 = l.shots[2].schuss;
    QCOMPARE((QList<int>{s2.X, s2.Y, s2.Wert, s2.Teiler}), (QList<int>{0, 0, 87, 0}));
    QCOMPARE(l.shots[0].select, -1);
    // Only the three measured Teilers are listed, in order of value.
    QCOMPARE(g.teilerTexts(), (QStringList{"  5.00", " 10.00", " 24.80"}));
    // The second read continues at row 4, after the four shots already written, since the fifth
    // stated shot was never in the frame.
    g.readRika(QString::fromLatin1(ganz), false, 250);
    QCOMPARE(g.cell(0, 4), QStringLiteral("9"));
    // A frame cut off inside its first shot gives nothing.
    TrainingGrid h;
    const QByteArray kurz = buildRikaFrame({frameShot(98, 2480, 248, 496)}).left(40);
    QVERIFY(h.readRika(QString::fromLatin1(kurz), false, 250).shots.empty());
    QCOMPARE(h.cell(0, 0), QString());
}

// Eight single-shot frames fill rows 0 to 7; the next frame's three shots take rows 8 and 9 and
// then row 0 of column 1, with select 8 to 10, and the unmeasured one beeps once with X 0. Ring
// 104 shows as 10.4.
void TestTrainingModel::samFrameAcrossColumns() {
    TrainingGrid g;
    for (int i = 0; i < 8; ++i)
        g.readSam(QString::fromLatin1(buildSamFrame({frameShot(90, 1000, 10, 10)})), false, 250, 2);
    QCOMPARE(g.ZeileSam, 8);
    const TrainingReading l = g.readSam(
        QString::fromLatin1(buildSamFrame(
            {frameShot(97, 1000, 10, 10), frameShot(104, -1, 0, 0), frameShot(55, 1000, 10, 10)})),
        true, 250, 2);
    QCOMPARE(g.cell(0, 8), QStringLiteral(" 9.7"));
    QCOMPARE(g.cell(0, 9), QStringLiteral("10.4"));
    QCOMPARE(g.cell(1, 0), QStringLiteral(" 5.5"));
    QCOMPARE(l.focus, QPoint(0, 0));
    QCOMPARE(l.questionBeeps, 1);
    QCOMPARE(l.shots[0].select, 8);
    QCOMPARE(l.shots[2].select, 10);
    QCOMPARE(l.shots[1].schuss.X, 0);
}

// The last argument selects the axes: with 1 the frame's (248, 496) becomes X -200, Y -100, with 2
// it becomes X 100, Y -200.
void TestTrainingModel::samAxesByStrip() {
    const QString rahmen = QString::fromLatin1(buildSamFrame({frameShot(90, 1000, 248, 496)}));
    TrainingGrid band;
    const SchussDaten_t a = band.readSam(rahmen, false, 250, 1).shots[0].schuss;
    QCOMPARE((QList<int>{a.X, a.Y}), (QList<int>{-200, -100}));
    TrainingGrid einzel;
    const SchussDaten_t b = einzel.readSam(rahmen, false, 250, 2).shots[0].schuss;
    QCOMPARE((QList<int>{b.X, b.Y}), (QList<int>{100, -200}));
}

// After a full column 0, restarting moves to column 1 and clears NeueSpalte, so the next shot
// lands at its top.
void TestTrainingModel::resetStartsAtFirstEmptyColumn() {
    TrainingGrid g;
    for (int i = 0; i < 10; ++i)
        g.readDisag(sch(i + 1, "9.0", "50.0"), false, 250);
    g.restartAtFirstEmptyColumn();
    QCOMPARE(g.AktuelleSpalte, 1);
    QVERIFY(!g.NeueSpalte);
    g.readDisag(sch(1, "8.0", "50.0"), false, 250);
    QCOMPARE(g.cell(1, 0), QStringLiteral("8"));
    // A column of misses counts as empty.
    TrainingGrid h;
    // Cells below 1, here 0 and 0.5, are misses, so both columns count as empty and the restart
    // goes back to column 0.
    h.setCell(0, 0, QStringLiteral("0"));
    h.setCell(1, 0, QStringLiteral(" 0.5"));
    h.restartAtFirstEmptyColumn();
    QCOMPARE(h.AktuelleSpalte, 0);
}

// With tenths the file names the ring and its tenth (9.5 gives S_9_5.wav); without, only the whole
// part counts. An empty cell or a ring below 1 plays S_FS.wav, and the misreads 99 and 99.9 play
// nothing.
void TestTrainingModel::soundOfCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("zehntel");
    QTest::addColumn<QString>("datei"); // empty: nothing
    QTest::newRow("whole 9") << "9" << false << "S_9.wav";
    QTest::newRow("tenths 9.5") << " 9.5" << true << "S_9_5.wav";
    QTest::newRow("tenths 10.0") << "10.0" << true << "S_10_0.wav";
    QTest::newRow("tenths text, whole sound") << " 9.5" << false << "S_9.wav";
    QTest::newRow("empty cell") << "" << false << "S_FS.wav";
    QTest::newRow("below 1") << " 0.8" << true << "S_FS.wav";
    QTest::newRow("misread 99.9") << "99.9" << true << "";
    QTest::newRow("misread 99") << "99" << false << "";
}

// Writes every sound file into a fresh folder and loads all 111, first freeing any set loaded
// before; the expected bytes are those of the named file, or none.
void TestTrainingModel::soundOfCell() {
    QFETCH(QString, text);
    QFETCH(bool, zehntel);
    QFETCH(QString, datei);
    TestFolder ordner;
    schreibeSounds(ordner.path(), alleSoundNamen());
    FreigebenSounds();
    QCOMPARE(LadeSounds(ordner.path()), 111);
    QCOMPARE(soundForCell(text, zehntel), datei.isEmpty() ? QByteArray() : soundInhalt(datei));
    FreigebenSounds();
}

// Shots per column are held to 1..5 and the Teiler limit to 100..8000; empty or zero text gives
// the lower bound, and a leading space is accepted.
void TestTrainingModel::settingsReadings() {
    QCOMPARE(trainingShotsFromText(QStringLiteral("3")), 3);
    QCOMPARE(trainingShotsFromText(QStringLiteral("12")), 5);
    QCOMPARE(trainingShotsFromText(QStringLiteral("0")), 1);
    QCOMPARE(trainingShotsFromText(QString()), 1);
    QCOMPARE(trainingTeilergrenzeFromText(QStringLiteral("50")), 100);
    QCOMPARE(trainingTeilergrenzeFromText(QStringLiteral("9999")), 8000);
    QCOMPARE(trainingTeilergrenzeFromText(QStringLiteral("")), 100);
    QCOMPARE(trainingTeilergrenzeFromText(QStringLiteral(" 350")), 350);
}

QTEST_GUILESS_MAIN(TestTrainingModel)
#include "tst_TrainingModel.moc"
