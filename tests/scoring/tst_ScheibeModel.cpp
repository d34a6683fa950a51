// The target display's rules without a window: the shot list with its
// highlight, the value texts, the placement and square rules for a given
// screen, the shots-per-target reading and the name window's placement.
#include "scoring/ScheibeModel.h"

#include <QtTest>

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name
// without the suffix once per row, fetching that row's columns.
class TestScheibeModel : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void colourIndexStaysInTable_data();
    void colourIndexStaysInTable();
    void faceForStreifentyp();
    void valueTexts_data();
    void valueTexts();
    void placement_data();
    void placement();
    void squareRule_data();
    void squareRule();
    void shotCount_data();
    void shotCount();
    void nameWindow_data();
    void nameWindow();
};

// A script of operations on a fresh model: "a" adds a shot, "sN" selects N,
// "dN" deletes N, "c" clears. `ergebnisse` holds what each operation returned
// (add and select: the former highlight; delete: 1 when it removed a shot).
void TestScheibeModel::operations_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QList<int>>("ergebnisse");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("markiert");

    // Each add returns the highlight as it was before the call. The three adds return -1, 0 and 1,
    // and the last shot added, index 2, ends up highlighted.
    QTest::newRow("three adds highlight the last")
        << QStringList{"a", "a", "a"} << QList<int>{-1, 0, 1} << 3 << 2;
    QTest::newRow("select moves the highlight")
        << QStringList{"a", "a", "a", "s0"} << QList<int>{-1, 0, 1, 2} << 3 << 0;
    // With two shots, selecting 2 returns the former highlight 1 and leaves no highlight (-1),
    // just as selecting -1 does.
    QTest::newRow("select of the count clears it")
        << QStringList{"a", "a", "s2"} << QList<int>{-1, 0, 1} << 2 << -1;
    QTest::newRow("select of -1 clears it")
        << QStringList{"a", "s-1", "s0"} << QList<int>{-1, 0, -1} << 1 << 0;
    QTest::newRow("select the highlighted one again")
        << QStringList{"a", "s0"} << QList<int>{-1, 0} << 1 << 0;
    QTest::newRow("delete the only shot") << QStringList{"a", "d0"} << QList<int>{-1, 1} << 0 << -1;
    QTest::newRow("delete the highlighted last of three")
        << QStringList{"a", "a", "a", "d2"} << QList<int>{-1, 0, 1, 1} << 2 << 1;
    // After s1 the highlight is 1. Deleting shot 0 reports 1 for a removal and still leaves the
    // highlight at index 1 of the two remaining shots.
    QTest::newRow("delete before the highlight keeps its index")
        << QStringList{"a", "a", "a", "s1", "d0"} << QList<int>{-1, 0, 1, 2, 1} << 2 << 1;
    // Both deletes report 0 and leave the count and the highlight as they were.
    QTest::newRow("delete out of range changes nothing")
        << QStringList{"a", "a", "d2", "d-1"} << QList<int>{-1, 0, 0, 0} << 2 << 1;
    QTest::newRow("delete on an empty list") << QStringList{"d0"} << QList<int>{0} << 0 << -1;
    // The add after the clear returns -1, so clearing also drops the highlight.
    QTest::newRow("clear") << QStringList{"a", "a", "c", "a"} << QList<int>{-1, 0, 0, -1} << 1 << 0;
}

void TestScheibeModel::operations() {
    QFETCH(QStringList, schritte);
    QFETCH(QList<int>, ergebnisse);
    QFETCH(int, anzahl);
    QFETCH(int, markiert);
    ScheibeModel m;
    QList<int> ist;
    int n = 0;
    for (const QString& s : schritte) {
        // The argument is whatever follows the first letter: "s-1" gives -1, and "a" or "c" give
        // 0, which those steps ignore.
        const int arg = s.mid(1).toInt();
        // Any letter other than a, s or d counts as a clear.
        switch (s.at(0).toLatin1()) {
        case 'a':
            // Elements of a braced list are evaluated left to right, so the second field sees n
            // after the increment. The first shot is {1, 1, 10, 100}, the second {2, 2, 20, 200}.
            ist << m.add({++n, n, 10 * n, 100 * n});
            break;
        case 's':
            ist << m.select(arg);
            break;
        case 'd':
            // remove returns a bool, which is stored as 0 or 1.
            ist << int(m.remove(arg));
            break;
        default:
            m.clear();
            // clear's result is not used. 0 is recorded in its place so that the recorded list
            // stays aligned with the steps.
            ist << 0;
        }
    }
    QCOMPARE(ist, ergebnisse);
    QCOMPARE(m.count(), anzahl);
    // The highlight is read straight from the model's public field.
    QCOMPARE(m.MarkierterSchuss, markiert);
}

void TestScheibeModel::colourIndexStaysInTable_data() {
    QTest::addColumn<int>("wert");
    QTest::addColumn<int>("index");
    // Per these rows, values above ten rings (105, 110, and the misread 999) all map to index 10,
    // and values at or below zero map to index 0.
    QTest::newRow("10.5 rings") << 105 << 10;
    QTest::newRow("9.9 rings") << 99 << 9;
    QTest::newRow("miss") << 0 << 0;
    QTest::newRow("misread 99.9 rings") << 999 << 10;
    QTest::newRow("11.0 rings") << 110 << 10;
    QTest::newRow("negative") << -15 << 0;
}

void TestScheibeModel::colourIndexStaysInTable() {
    QFETCH(int, wert);
    QFETCH(int, index);
    QCOMPARE(colourIndexForWert(wert), index);
}

void TestScheibeModel::faceForStreifentyp() {
    // Element t is the face expected for stripe type t. Types 7 and 8, and the out-of-range 255
    // and -1, all give 9.
    const int erwartet[] = {0, 0, 0, 1, 2, 3, 4, 9, 9};
    for (int t = 0; t < int(std::size(erwartet)); ++t)
        QCOMPARE(spiegeltypForStreifentyp(t), erwartet[t]);
    QCOMPARE(spiegeltypForStreifentyp(255), 9);
    QCOMPARE(spiegeltypForStreifentyp(-1), 9);
}

void TestScheibeModel::valueTexts_data() {
    QTest::addColumn<QString>("ist");
    QTest::addColumn<QString>("soll");
    // In tenths the sum is shown with one decimal, so 5 becomes "0.5". Without tenths it is shown
    // as a plain integer.
    QTest::newRow("sum in tenths") << serienWertText(1003, true) << "100.3";
    QTest::newRow("sum in rings") << serienWertText(95, false) << "95";
    QTest::newRow("small sum in tenths") << serienWertText(5, true) << "0.5";
    QTest::newRow("total in tenths") << ringSummeText(291.5f, true) << "291.5";
    // Without tenths the fraction is cut off rather than rounded: 291.9 gives "291".
    QTest::newRow("total truncated") << ringSummeText(291.9f, false) << "291";
    // 5230 hundredths and 523 tenths both give 52.3, right-aligned to six characters. 123456
    // hundredths, which is 1234.56, rounds to "1234.6".
    QTest::newRow("Teiler in hundredths") << besterTeilerText(5230, false) << "  52.3";
    QTest::newRow("Teiler in tenths") << besterTeilerText(523, true) << "  52.3";
    QTest::newRow("large Teiler") << besterTeilerText(123456, false) << "1234.6";
}

void TestScheibeModel::valueTexts() {
    QFETCH(QString, ist);
    QFETCH(QString, soll);
    QCOMPARE(ist, soll);
}

void TestScheibeModel::placement_data() {
    QTest::addColumn<QList<int>>("gespeichert"); // edge, left, top
    QTest::addColumn<QList<int>>("erwartet");    // edge, left, top, max outer
    // Screen 1600 x 1000, frame 8 x 30.
    QTest::newRow("kept") << QList<int>{400, 100, 50} << QList<int>{400, 100, 50, 950};
    // An edge below 100 is raised to 100.
    QTest::newRow("small edge") << QList<int>{50, 100, 50} << QList<int>{100, 100, 50, 950};
    // The edge is capped at the screen height of 1000. The top limit is then 1000 - (1000 + 30) -
    // 25 = -55, so the saved top of 0 is pulled up to -55.
    QTest::newRow("edge above screen height")
        << QList<int>{1200, 0, 0} << QList<int>{1000, 0, -55, 950};
    // 1000 - 430 - 25 = 545; 1600 - 408 - 10 = 1182
    QTest::newRow("too low and too far right")
        << QList<int>{400, 1500, 700} << QList<int>{400, 1182, 545, 950};
    QTest::newRow("just fits") << QList<int>{400, 1182, 545} << QList<int>{400, 1182, 545, 950};
    // Only positions that are too low or too far right are corrected. Negative positions pass
    // through unchanged.
    QTest::newRow("negative stays") << QList<int>{400, -30, -20} << QList<int>{400, -30, -20, 950};
}

void TestScheibeModel::placement() {
    QFETCH(QList<int>, gespeichert);
    QFETCH(QList<int>, erwartet);
    // QSize(8, 30) is the frame, the difference between the outer and client size. QSize(1600,
    // 1000) is the screen.
    const DisplayPlacement p = displayPlacement(gespeichert[0], gespeichert[1], gespeichert[2],
                                                QSize(8, 30), QSize(1600, 1000));
    QCOMPARE((QList<int>{p.edge, p.left, p.top, p.maxOuter}), erwartet);
}

void TestScheibeModel::squareRule_data() {
    QTest::addColumn<QSize>("vorschlag");
    QTest::addColumn<QSize>("ergebnis");
    // Frame 8 x 30: a square client of 400 is an outer 408 x 430.
    QTest::newRow("square client unchanged") << QSize(408, 430) << QSize(408, 430);
    // Equal outer sides are returned as they are, even though the client of 422 x 400 is not
    // square.
    QTest::newRow("equal outer sides taken") << QSize(430, 430) << QSize(430, 430);
    // 22 is the frame's height minus its width. Widening by 12 of the 408 x 430 outer size is
    // reverted.
    QTest::newRow("widened by less than 22 undone") << QSize(420, 430) << QSize(408, 430);
    // Client width 450 - 8 = 442, so the height becomes 442 + 30 = 472.
    QTest::newRow("widened by more grows taller") << QSize(450, 430) << QSize(450, 472);
    // Client height 500 - 30 = 470, so the width becomes 470 + 8 = 478.
    QTest::newRow("taller widens") << QSize(408, 500) << QSize(478, 500);
    QTest::newRow("narrower shrinks") << QSize(300, 200) << QSize(300, 322);
}

void TestScheibeModel::squareRule() {
    QFETCH(QSize, vorschlag);
    QFETCH(QSize, ergebnis);
    const QSize s = squareOuterSize(vorschlag, QSize(8, 30));
    QCOMPARE(s, ergebnis);
    // Proposals with equal sides are skipped here, because they keep a non-square client, as the
    // 430 x 430 row shows.
    if (vorschlag.width() != vorschlag.height())
        QCOMPARE(s.width() - 8, s.height() - 30); // the client is square
}

void TestScheibeModel::shotCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    // Zero, empty and blank texts all fall back to one shot. A leading blank before digits is
    // accepted.
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("blanks") << "  " << 1;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("7 with blank") << " 7" << 7;
    QTest::newRow("15") << "15" << 15;
    // Counts above the limit passed as 15 are capped at 15, and so is a number too large for an
    // int.
    QTest::newRow("16") << "16" << 15;
    QTest::newRow("99") << "99" << 15;
    QTest::newRow("digits apart") << "1 5" << 1;
    QTest::newRow("beyond int") << "99999999999" << 15;
}

void TestScheibeModel::shotCount() {
    QFETCH(QString, text);
    QFETCH(int, n);
    QCOMPARE(shotCountFromText(text, 15), n);
}

void TestScheibeModel::nameWindow_data() {
    QTest::addColumn<QList<int>>("gespeichert"); // top, left, height, width
    QTest::addColumn<QList<int>>("erwartet");
    // Screen 1600 x 1000.
    QTest::newRow("kept") << QList<int>{10, 20, 100, 800} << QList<int>{10, 20, 100, 800};
    QTest::newRow("limits kept") << QList<int>{980, 1580, 500, 1600}
                                 << QList<int>{980, 1580, 500, 1600};
    // Each field is corrected on its own. An invalid top falls back to 0, left to 800, height to
    // 100 and width to 800.
    QTest::newRow("top -5") << QList<int>{-5, 20, 100, 800} << QList<int>{0, 20, 100, 800};
    QTest::newRow("top too low") << QList<int>{981, 20, 100, 800} << QList<int>{0, 20, 100, 800};
    QTest::newRow("left 0") << QList<int>{10, 0, 100, 800} << QList<int>{10, 800, 100, 800};
    QTest::newRow("left too far") << QList<int>{10, 1581, 100, 800}
                                  << QList<int>{10, 800, 100, 800};
    QTest::newRow("height 20") << QList<int>{10, 20, 20, 800} << QList<int>{10, 20, 100, 800};
    QTest::newRow("height above half")
        << QList<int>{10, 20, 501, 800} << QList<int>{10, 20, 100, 800};
    QTest::newRow("width 99") << QList<int>{10, 20, 100, 99} << QList<int>{10, 20, 100, 800};
    QTest::newRow("width above screen")
        << QList<int>{10, 20, 100, 1601} << QList<int>{10, 20, 100, 800};
    // A zero top is valid and stays 0. A zero left falls back to 800, and zero height and width
    // fall back to 100 and 800.
    QTest::newRow("all zero") << QList<int>{0, 0, 0, 0} << QList<int>{0, 800, 100, 800};
}

void TestScheibeModel::nameWindow() {
    QFETCH(QList<int>, gespeichert);
    QFETCH(QList<int>, erwartet);
    // The values are passed as a plain array in the order top, left, height, width.
    const int32_t werte[4] = {gespeichert[0], gespeichert[1], gespeichert[2], gespeichert[3]};
    const NameWindowPlacement p = nameWindowPlacement(werte, QSize(1600, 1000));
    QCOMPARE((QList<int>{p.top, p.left, p.height, p.width}), erwartet);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since none of these rules needs a
// window or a painter.
QTEST_GUILESS_MAIN(TestScheibeModel)
#include "tst_ScheibeModel.moc"
