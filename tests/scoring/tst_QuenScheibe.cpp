// The target display window driven as its callers drive it: shown beside a
// counter, fed shots, emptied; its square client area, its placement from the
// settings, and its hiding, which stores the geometry, writes the settings file
// and unticks the display boxes of the counter and of training.
#include "FensterBedienung.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/Farben.h"
#include "platform/Screen.h"
#include "scoring/QuenScheibe.h"

#include <QCheckBox>
#include <QFile>
#include <QtTest>
#include <cstring>

namespace {
// Stands in for the ring counter or the training window: its display box.
struct BoxWindow {
    QWidget fenster;
    QCheckBox* box = new QCheckBox(QStringLiteral("Scheibenspiegel &anzeigen"), &fenster);
    BoxWindow() {
        box->setObjectName(QStringLiteral("CheckBoxScheibe"));
        box->setChecked(true);
    }
};

QColor farbe(int i) {
    return platform::windowsFarbe(CnfDat.SchussFarben[i]);
}

// The pixel under a shot's centre for face 0 on an edge of `w`.
QColor lochFarbe(const TQuenScheibeDlg& d, int x, int y) {
    const int w = d.bild().width();
    const float s = float(w) * 0.95f / 18.0f * 0.01f;
    return d.bild().pixelColor(int(float(w / 2) + float(x) * s), int(float(w / 2) + float(y) * s));
}
} // namespace

class TestQuenScheibe : public QObject {
    Q_OBJECT
private slots:
    void init();
    void shotsAreDrawnAsTheyCome();
    void deleteAndClearRepaint();
    void hiddenDisplayKeepsShotsAndPaintsNothing();
    void clientAreaStaysSquare();
    void placementFromSettings();
    void hidingStoresGeometryAndUnticksBoxes();
    void serienWertNeedsAShownDisplay();
};

void TestQuenScheibe::init() {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    RepariereSchussFarben();
    CnfDat.SpiegelGroesse = 400;
    CnfDat.SpiegelLeft = 20;
    CnfDat.SpiegelTop = 20;
}

void TestQuenScheibe::shotsAreDrawnAsTheyCome() {
    TestFolder ordner;
    TQuenScheibeDlg d;
    d.Spiegeltyp = 0;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
    d.ClearSchuesse();
    QCOMPARE(d.windowTitle(), QStringLiteral("Luftgewehr"));
    QCOMPARE(d.bild().size(), d.size());

    d.AddSchuss(300, -200, 75, 1000);
    QCOMPARE(lochFarbe(d, 300, -200), farbe(7));
    d.AddSchuss(-300, 200, 99, 2000);
    d.AddSchuss(-300, -300, 105, 3000);
    QCOMPARE(lochFarbe(d, 300, -200), farbe(11));
    QCOMPARE(lochFarbe(d, -300, 200), farbe(11));
    QCOMPARE(lochFarbe(d, -300, -300), farbe(10));
    QCOMPARE(d.MarkierterSchuss, 2);
    QCOMPARE(d.Schuesse.size(), std::size_t(3));
    QCOMPARE(d.Schuesse[1].Teiler, 2000);

    QCOMPARE(d.SelectSchuss(1), 2);
    QCOMPARE(lochFarbe(d, -300, 200), farbe(9));
    QCOMPARE(lochFarbe(d, -300, -300), farbe(11));
    QCOMPARE(d.SelectSchuss(3), 1); // the count: no highlight left
    QCOMPARE(d.MarkierterSchuss, -1);
    QCOMPARE(lochFarbe(d, -300, 200), farbe(11));
}

void TestQuenScheibe::deleteAndClearRepaint() {
    TestFolder ordner;
    TQuenScheibeDlg d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
    d.AddSchuss(300, -200, 75, 0);
    d.AddSchuss(-300, 200, 99, 0);
    d.DeleteSchuss(1);
    QCOMPARE(d.MarkierterSchuss, 0);
    QCOMPARE(lochFarbe(d, -300, 200), QColor(Qt::black)); // gone: the ring shows again
    QCOMPARE(lochFarbe(d, 300, -200), farbe(7));          // the highlight moved to it
    d.DeleteSchuss(5);                                    // out of range: nothing happens
    d.DeleteSchuss(-1);
    QCOMPARE(d.Schuesse.size(), std::size_t(1));
    d.ClearSchuesse();
    QVERIFY(d.Schuesse.empty());
    QCOMPARE(d.MarkierterSchuss, -1);
    QCOMPARE(lochFarbe(d, 300, -200), QColor(Qt::black));
}

void TestQuenScheibe::hiddenDisplayKeepsShotsAndPaintsNothing() {
    TestFolder ordner;
    TQuenScheibeDlg d;
    d.AddSchuss(100, -50, 75, 0);
    d.ZeigeSerienWert(0, 75, 1000, false);
    d.PaintScheibe();
    QVERIFY(d.bild().isNull());
    d.Spiegeltyp = 9;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
    QCOMPARE(d.windowTitle(), QStringLiteral("QuenScheibeDlg")); // no face: the caption stays
    // Without a face the shot is drawn at scale 1 on white.
    const int m = d.bild().width() / 2;
    QCOMPARE(d.bild().pixelColor(m + 100, m - 50), farbe(7));
    QCOMPARE(d.bild().pixelColor(0, 0), QColor(Qt::white));
}

void TestQuenScheibe::clientAreaStaysSquare() {
    TestFolder ordner;
    TQuenScheibeDlg d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
    d.resize(450, 300);
    QCOMPARE(d.width(), d.height());
    d.resize(300, 380);
    QCOMPARE(d.width(), d.height());
    QTRY_COMPARE(d.bild().size(), d.size()); // repainted at the new size
    d.resize(100, 100);
    QCOMPARE(d.size(), QSize(200, 200)); // never below 200 x 200
}

void TestQuenScheibe::placementFromSettings() {
    const QSize screen = platform::bildschirmGroesse();
    CnfDat.SpiegelGroesse = 50;
    CnfDat.SpiegelLeft = -40;
    CnfDat.SpiegelTop = screen.height();
    TQuenScheibeDlg d;
    QCOMPARE(CnfDat.SpiegelGroesse, 100);
    QCOMPARE(d.x(), -40);
    QVERIFY(d.y() + d.height() + 25 <= screen.height());

    CnfDat.SpiegelGroesse = screen.height() + 500;
    CnfDat.SpiegelLeft = screen.width();
    TQuenScheibeDlg gross;
    QCOMPARE(CnfDat.SpiegelGroesse, screen.height());
    QVERIFY(gross.x() + gross.width() + 10 <= screen.width());
    QVERIFY(gross.height() <= int(0.95 * screen.height()));
}

void TestQuenScheibe::hidingStoresGeometryAndUnticksBoxes() {
    TestFolder ordner;
    ZintDat.KfgDateiPfad = ordner.file(QStringLiteral("Quenstd.kfg"));
    BoxWindow zaehler, training;
    RegistriereFormular(&QuenRingzl_TlDlg, &zaehler.fenster);
    RegistriereFormular(&QuenTrainingDlg, &training.fenster);
    {
        TQuenScheibeDlg d;
        d.showFor(&zaehler.fenster);
        QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
        QCOMPARE(d.parentWidget(), &zaehler.fenster);
        d.resize(320, 320);
        d.move(60, 70);
        d.close(); // the close box hides it
        QVERIFY(!d.isVisible());
        QCOMPARE(CnfDat.SpiegelGroesse, 320);
        QCOMPARE(CnfDat.SpiegelLeft, d.x());
        QCOMPARE(CnfDat.SpiegelTop, d.y());
        QVERIFY(!zaehler.box->isChecked());
        QVERIFY(!training.box->isChecked());
        const QByteArray datei = ordner.read(QStringLiteral("Quenstd.kfg"));
        QCOMPARE(datei, QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat));
        d.setParent(nullptr);
    }
    RegistriereFormular(&QuenRingzl_TlDlg, nullptr);
    RegistriereFormular(&QuenTrainingDlg, nullptr);
}

void TestQuenScheibe::serienWertNeedsAShownDisplay() {
    TestFolder ordner;
    TQuenScheibeDlg d;
    d.RingSummeQuelle = [] { return 19.5f; };
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
    d.ZeigeSerienWert(0, 95, kNoBestTeiler, false);
    d.ZeigeSerienWert(1, 1003, 5230, true);
    QCOMPARE(d.LetzteZeile, 1);
    QCOMPARE(d.LetzteZeileText, QStringLiteral("100.3"));
    d.PaintScheibe(); // a repaint takes the column away until the next row
    QCOMPARE(d.bild().pixelColor(d.bild().width() - 3, 3), QColor(Qt::white));
}

QTEST_MAIN(TestQuenScheibe)
#include "tst_QuenScheibe.moc"
