// The faces and shot holes of the target display, rendered into an image at a
// fixed size and read back pixel by pixel. The five faces are also kept as
// PNGs in the test output for a person to look at.
#include "TestFolder.h"
#include "scoring/ScheibePainter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {
constexpr int kEdge = 400;
constexpr int kMitte = kEdge / 2;

// A point at distance r from the centre on the diagonal to the lower right,
// where no ring number stands.
QPoint diagonal(double r) {
    const int o = int(r / std::sqrt(2.0));
    return {kMitte + o, kMitte + o};
}

QImage render(int spiegeltyp) {
    QImage bild(kEdge, kEdge, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    paintFace(p, kEdge, spiegeltyp);
    return bild;
}

QColor at(const QImage& bild, QPoint pt) {
    return bild.pixelColor(pt);
}

ShotColours farben() {
    ShotColours c;
    for (int i = 0; i < 12; ++i)
        c[std::size_t(i)] = QColor::fromHsv(i * 30, 255, 200).toRgb();
    return c;
}

// Where a shot's hole is centred for face 0 at the test's edge.
QPoint lochMitte(int x, int y) {
    const float s = float(kEdge) * 0.95f / 18.0f * 0.01f;
    return {int(float(kMitte) + float(x) * s), int(float(kMitte) + float(y) * s)};
}
} // namespace

class TestScheibePainter : public QObject {
    Q_OBJECT
private slots:
    void faces_data();
    void faces();
    void noFaceIsWhite();
    void facesForAPerson();
    void highlightedShotOnTop();
    void shotsWithoutPositionAreNotDrawn();
    void holeScaleFollowsFace_data();
    void holeScaleFollowsFace();
    void serienWertRows();
};

void TestScheibePainter::faces_data() {
    // Distances from the centre (on the diagonal) that must be white or black.
    QTest::addColumn<int>("spiegeltyp");
    QTest::addColumn<QList<int>>("weiss");
    QTest::addColumn<QList<int>>("schwarz");
    const double d = 0.95 * kEdge / 18; // the ring step, 21.1 pixels
    // Face 0: ring 10 of radius 2, black from ring 4 (R = 2 + 6d = 128.7) inwards.
    QTest::newRow("Luftgewehr") << 0 << QList<int>{140, 180, int(2 + 9 * d) + 10}
                                << QList<int>{100, 60, 20};
    // Face 1: ring 10 of radius 18, black from ring 7 (R = 18 + 3d = 81.3).
    QTest::newRow("Luftpistole") << 1 << QList<int>{90, 150} << QList<int>{70, 40, 3};
    // Face 2: ring 10 of radius 16, black from ring 6 (R = 16 + 4d = 100.4).
    QTest::newRow("Zimmerstutzen") << 2 << QList<int>{110, 170} << QList<int>{90, 50};
    // Face 3: a black disc of radius 152 where ring 4 (R = 144.7) begins the black.
    QTest::newRow("KK Gewehr 50 m") << 3 << QList<int>{158} << QList<int>{148, 100, 3};
    QTest::newRow("KK Gewehr 100 m") << 4 << QList<int>{140, 180} << QList<int>{100, 60};
}

void TestScheibePainter::faces() {
    QFETCH(int, spiegeltyp);
    QFETCH(QList<int>, weiss);
    QFETCH(QList<int>, schwarz);
    const QImage bild = render(spiegeltyp);
    QCOMPARE(at(bild, {0, 0}), QColor(Qt::black)); // the frame
    QCOMPARE(at(bild, {kEdge - 1, kEdge / 3}), QColor(Qt::black));
    QCOMPARE(at(bild, {3, 3}), QColor(Qt::white));
    for (int r : weiss)
        QVERIFY2(at(bild, diagonal(r)) == QColor(Qt::white), qPrintable(QString::number(r)));
    for (int r : schwarz)
        QVERIFY2(at(bild, diagonal(r)) == QColor(Qt::black), qPrintable(QString::number(r)));
}

void TestScheibePainter::noFaceIsWhite() {
    for (int typ : {9, 5, -1}) {
        const QImage bild = render(typ);
        QImage weiss(bild.size(), bild.format());
        weiss.fill(Qt::white);
        QCOMPARE(bild, weiss);
    }
}

void TestScheibePainter::facesForAPerson() {
    ScheibeModel m;
    m.add({300, -200, 95, 1234});
    m.add({-150, 120, 103, 500});
    for (int typ = 0; typ < kFaceCount; ++typ) {
        m.Spiegeltyp = typ;
        QImage bild(kEdge, kEdge, QImage::Format_RGB32);
        paintScheibe(bild, m, farben());
        const QString datei =
            QDir(testOutputDir()).filePath(QStringLiteral("scheibe_%1.png").arg(typ));
        QVERIFY(bild.save(datei));
    }
}

void TestScheibePainter::highlightedShotOnTop() {
    const ShotColours c = farben();
    ScheibeModel m;
    m.add({300, -200, 75, 0});
    m.add({-300, 200, 99, 0});
    m.add({300, -190, 105, 0}); // overlaps the first shot
    QImage bild(kEdge, kEdge, QImage::Format_RGB32);
    paintScheibe(bild, m, c);
    QCOMPARE(at(bild, lochMitte(-300, 200)), c[11]);
    QCOMPARE(at(bild, lochMitte(300, -190)), c[10]); // 10.5 rings: colour 10, on top
    m.select(1);
    paintScheibe(bild, m, c);
    QCOMPARE(at(bild, lochMitte(-300, 200)), c[9]); // 9.9 rings: colour 9
    QCOMPARE(at(bild, lochMitte(300, -190)), c[11]);

    // A misread value from a machine is drawn in the colour of ten.
    m.add({-300, -300, 999, 0});
    paintScheibe(bild, m, c);
    QCOMPARE(at(bild, lochMitte(-300, -300)), c[10]);
}

void TestScheibePainter::shotsWithoutPositionAreNotDrawn() {
    const ShotColours c = farben();
    ScheibeModel m;
    QImage leer(kEdge, kEdge, QImage::Format_RGB32);
    paintScheibe(leer, m, c);
    m.add({400, 400, 0, 0}); // value 0
    m.add({0, 0, 100, 0});   // at the centre exactly
    m.select(0);
    QImage bild(kEdge, kEdge, QImage::Format_RGB32);
    paintScheibe(bild, m, c);
    QCOMPARE(bild, leer);
}

void TestScheibePainter::holeScaleFollowsFace_data() {
    QTest::addColumn<int>("spiegeltyp");
    QTest::addColumn<int>("einheitenProRing");
    QTest::addColumn<int>("loch");
    QTest::newRow("Luftgewehr") << 0 << 100 << kEdge * 5 / 49;
    QTest::newRow("Luftpistole") << 1 << 325 << kEdge / 32;
    QTest::newRow("Zimmerstutzen") << 2 << 180 << kEdge / 18;
    QTest::newRow("KK 50 m") << 3 << 320 << kEdge / 33;
    QTest::newRow("KK 100 m") << 4 << 100 << kEdge / 35;
}

void TestScheibePainter::holeScaleFollowsFace() {
    // A shot three ring widths right of the centre lies three ring steps out;
    // its hole has the face's diameter.
    QFETCH(int, spiegeltyp);
    QFETCH(int, einheitenProRing);
    QFETCH(int, loch);
    QImage bild(kEdge, kEdge, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    paintShot(p, kEdge, spiegeltyp, {3 * einheitenProRing, 0, 80, 0}, Qt::red);
    p.end();
    const double mitte = kMitte + 3 * 0.95 * kEdge / 18;
    QCOMPARE(at(bild, {int(mitte), kMitte}), QColor(Qt::red));
    int links = kEdge, rechts = 0;
    for (int x = 0; x < kEdge; ++x)
        if (at(bild, {x, kMitte}) != QColor(Qt::white)) {
            links = std::min(links, x);
            rechts = std::max(rechts, x);
        }
    QVERIFY2(std::abs((rechts - links + 1) - loch) <= 2,
             qPrintable(QStringLiteral("%1 .. %2").arg(links).arg(rechts)));
    QVERIFY(std::abs((links + rechts) / 2.0 - mitte) <= 1.5);

    // Without a face: scale 1 and a hole of edge / 50.
    bild.fill(Qt::white);
    QPainter q(&bild);
    paintShot(q, kEdge, kFaceNone, {50, 0, 80, 0}, Qt::red);
    q.end();
    QCOMPARE(at(bild, {kMitte + 50, kMitte}), QColor(Qt::red));
    QCOMPARE(at(bild, {kMitte + 50 + kEdge / 50, kMitte}), QColor(Qt::white));
}

void TestScheibePainter::serienWertRows() {
    QImage bild(kEdge, kEdge, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ScheibeModel m;
    const auto hatTinte = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (bild.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    SerienWertRow row;
    row.zeile = 0;
    row.serienSumme = 95;
    row.ringSumme = 95;
    paintSerienWert(bild, m, row);
    QCOMPARE(m.LetzteZeile, 0);
    QCOMPARE(m.LetzteZeileText, QStringLiteral("95"));
    QVERIFY(hatTinte(QRect(kEdge - 40, 0, 38, 20)));          // the row at the top right
    QVERIFY(hatTinte(QRect(kEdge - 60, kEdge - 30, 50, 28))); // the total
    QVERIFY(!hatTinte(QRect(0, kEdge - 80, kEdge / 2, 78)));  // no best Teiler

    row.zeile = 1;
    row.serienSumme = 1003;
    row.zehntel = true;
    row.besterTeiler = 523;
    row.teilerInTenths = true;
    paintSerienWert(bild, m, row);
    QCOMPARE(m.LetzteZeile, 1);
    QCOMPARE(m.LetzteZeileText, QStringLiteral("100.3"));
    QVERIFY(hatTinte(QRect(0, kEdge - 80, kEdge / 2, 78))); // "Bester Teiler:" and its value
    // The previous row lost its highlight: its background is white again.
    QCOMPARE(bild.pixelColor(kEdge - 2, 2), QColor(Qt::white));
}

QTEST_MAIN(TestScheibePainter)
#include "tst_ScheibePainter.moc"
