// The large name window (geometry from and back into the settings, the name
// as tall as the window, closing by the user unticks the counter's box) and
// the shot colour dialog (a confirmed colour is stored at once).
#include "FensterBedienung.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/Farben.h"
#include "platform/Screen.h"
#include "scoring/QuenEinstColSSpiegel.h"
#include "scoring/QuenRzNameGross.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Holds a plain window with a ticked box named "CheckBoxNameWindow" and registers that window
// under the counter's form variable while the object lives. The destructor clears the
// registration, so no later test reaches the destroyed window.
struct Zaehler {
    QWidget fenster;
    // fenster is declared first, so it already exists as the box's parent here, and it deletes the
    // box when it goes.
    QCheckBox* box = new QCheckBox(QStringLiteral("Name in eigenem Fenster anzeigen"), &fenster);
    Zaehler() {
        box->setObjectName(QStringLiteral("CheckBoxNameWindow"));
        box->setChecked(true);
        RegistriereFormular(&QuenRingzl_TlDlg, &fenster);
    }
    ~Zaehler() { RegistriereFormular(&QuenRingzl_TlDlg, nullptr); }
};
} // namespace

class TestNameWindowAndColours : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from reset settings, so geometry and colours written by one test never
    // reach the next.
    void init() { ResetEinstellungen(); }
    void nameWindowGeometryCorrected();
    void nameAsTallAsTheWindow();
    void closedByUserUnticksBox();
    void hiddenByCounterKeepsBox();
    void coloursShownAndStoredAtOnce();
    void cancelledColourChangesNothing();
};

// Settings of {-5, 0, 20, 99} are replaced at construction and written back: top 0, left and width
// half the screen width, height a tenth of the screen height. On a 1920x1080 screen that gives {0,
// 960, 108, 960}, with the window at (960, 0).
void TestNameWindowAndColours::nameWindowGeometryCorrected() {
    const QSize screen = platform::bildschirmGroesse();
    const int32_t falsch[4] = {-5, 0, 20, 99};
    std::copy(std::begin(falsch), std::end(falsch), CnfDat.NameFensterPosition);
    TQuenRzNameGrossDlg w;
    QCOMPARE(CnfDat.NameFensterPosition[0], 0);
    QCOMPARE(CnfDat.NameFensterPosition[1], screen.width() / 2);
    QCOMPARE(CnfDat.NameFensterPosition[2], screen.height() / 10);
    QCOMPARE(CnfDat.NameFensterPosition[3], screen.width() / 2);
    QCOMPARE(w.pos(), QPoint(screen.width() / 2, 0));
    QCOMPARE(w.windowTitle(), QStringLiteral("Name"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
}

// The label's pixel size follows the window height, and a resize also rereads the name. After
// ZintDat.AktuellerTlnName changes, only the resize by 40 pixels brings "Schmid, Eva", with the
// font 40 pixels larger.
void TestNameWindowAndColours::nameAsTallAsTheWindow() {
    const int32_t platz[4] = {10, 20, 120, 600};
    std::copy(std::begin(platz), std::end(platz), CnfDat.NameFensterPosition);
    ZintDat.AktuellerTlnName = QStringLiteral("Müller, Hans");
    TQuenRzNameGrossDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kFensterFristMs));
    QCOMPARE(w.LabelNameGross->text(), QStringLiteral("Müller, Hans"));
    QCOMPARE(w.LabelNameGross->font().pixelSize(), w.height());
    const int vorher = w.LabelNameGross->font().pixelSize();
    ZintDat.AktuellerTlnName = QStringLiteral("Schmid, Eva");
    w.resize(w.width(), w.height() + 40);
    QCOMPARE(w.LabelNameGross->font().pixelSize(), vorher + 40);
    QCOMPARE(w.LabelNameGross->text(), QStringLiteral("Schmid, Eva"));
    QVERIFY(w.LabelNameGross->font().bold());
}

// Closing as the user does unticks the counter's box and writes the geometry back: move(40, 50)
// gives top 50 in slot 0 and left 40 in slot 1. A new window built from these settings then
// matches both position and size.
void TestNameWindowAndColours::closedByUserUnticksBox() {
    Zaehler zaehler;
    TQuenRzNameGrossDlg w;
    QVERIFY(zeigeAktiv(&w));
    w.move(40, 50);
    w.resize(500, 90);
    w.close();
    QVERIFY(!zaehler.box->isChecked());
    QCOMPARE(CnfDat.NameFensterPosition[0], 50);
    QCOMPARE(CnfDat.NameFensterPosition[1], 40);
    // The next start places the window where it was.
    TQuenRzNameGrossDlg wieder;
    QCOMPARE(wieder.pos(), w.pos());
    QCOMPARE(wieder.size(), w.size());
}

// Hiding, unlike closing, leaves the counter's box ticked.
void TestNameWindowAndColours::hiddenByCounterKeepsBox() {
    Zaehler zaehler;
    TQuenRzNameGrossDlg w;
    w.showFor(&zaehler.fenster);
    QVERIFY(zeigeAktiv(&zaehler.fenster));
    w.hide();
    QVERIFY(zaehler.box->isChecked());
    w.setParent(nullptr);
}

void TestNameWindowAndColours::coloursShownAndStoredAtOnce() {
    // Each slot gets a distinct value; slot 11 holds 0x010203 × 12 = 0x0C1824, slot 10 holds
    // 0x010203 × 11.
    for (int i = 0; i < 12; ++i)
        CnfDat.SchussFarben[i] = 0x010203u * uint32_t(i + 1);
    TQuenEinstColSSpiegelDlg d;
    RecordingUi ui;
    // Two picker answers are queued and the two left clicks take one each in order, so the queue
    // ends empty only if the right click takes none. "Shapeuebr" gets (10, 20, 30) and "Shape0er"
    // gets (200, 100, 50).
    ui.colors << QColor(10, 20, 30) << QColor(200, 100, 50);
    QColor gezeigtUebrige, gezeigt10;
    onNextModal([&](QWidget*) {
        gezeigtUebrige = d.Shapes[11]->colour();
        gezeigt10 = d.findChild<ShotColourCircle*>(QStringLiteral("Shape10er"))->colour();
        // A right click opens nothing.
        QTest::mouseClick(d.Shapes[11], Qt::RightButton);
        QTest::mouseClick(d.findChild<ShotColourCircle*>(QStringLiteral("Shapeuebr")),
                          Qt::LeftButton);
        QTest::mouseClick(d.findChild<ShotColourCircle*>(QStringLiteral("Shape0er")),
                          Qt::LeftButton);
        klicke(d.ButtonAbbrechen);
    });
    d.exec();
    // Shapes[11] and the "Shape10er" circle show slots 11 and 10 converted through
    // platform::windowsFarbe.
    QCOMPARE(gezeigtUebrige, platform::windowsFarbe(0x010203u * 12));
    QCOMPARE(gezeigt10, platform::windowsFarbe(0x010203u * 11));
    QVERIFY(ui.colors.isEmpty());
    // Stored at once, kept although the dialog was left with "A&bbrechen".
    QCOMPARE(CnfDat.SchussFarben[11], 0x1E140Au);
    QCOMPARE(CnfDat.SchussFarben[0], 0x3264C8u);
    QCOMPARE(d.Shapes[11]->colour(), QColor(10, 20, 30));
    QVERIFY(!d.Shapes[11]->hatched());
}

void TestNameWindowAndColours::cancelledColourChangesNothing() {
    CnfDat.SchussFarben[5] = 0x00FF00;
    TQuenEinstColSSpiegelDlg d;
    RecordingUi ui;
    // An answer of nullopt is a cancelled picker. The slot and its circle keep 0x00FF00, shown as
    // (0, 255, 0), even though the dialog ends with Ok.
    ui.colors << std::nullopt;
    onNextModal([&](QWidget*) {
        QTest::mouseClick(d.findChild<ShotColourCircle*>(QStringLiteral("Shape5er")),
                          Qt::LeftButton);
        klicke(d.ButtonOk);
    });
    d.exec();
    QVERIFY(ui.colors.isEmpty());
    QCOMPARE(CnfDat.SchussFarben[5], 0x00FF00u);
    QCOMPARE(d.Shapes[5]->colour(), QColor(0, 255, 0));
    QCOMPARE(d.windowTitle(), QStringLiteral("Einstellungen Scheibenspiegel"));
}

QTEST_MAIN(TestNameWindowAndColours)
#include "tst_NameWindowAndColours.moc"
