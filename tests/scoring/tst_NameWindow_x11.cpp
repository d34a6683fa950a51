// The large name window on an X display without a window manager: shown by the
// ring counter's box, it keeps the size the settings give it and, after a resize
// through the X server, the size it was given; the name follows the window,
// never the window the name.
#include "CounterBesideEntry.h"
#include "FensterBedienung.h"
#include "XServerInput.h"
#include "scoring/QuenRzNameGross.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace eingabeliste;

class TestNameWindowX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keepsItsSizeWhileShown();

private:
    void alsPerson(); // runs inside result entry's modal loop
    // The window keeps `size` for three seconds, its name as tall as it.
    void bleibt(const QSize& size);

    CounterBesideEntry m_fenster;
    QPointer<TQuenRzNameGrossDlg> m_name;
};

void TestNameWindowX11::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
}

void TestNameWindowX11::init() {
    m_fenster.begin();
    m_fenster.create(4, Ringe, 1);
    // Top, Left, Height, Width of the whole window.
    const int32_t platz[4] = {20, 300, 140, 640};
    std::copy(std::begin(platz), std::end(platz), CnfDat.NameFensterPosition);
    m_name = new TQuenRzNameGrossDlg;
    RegistriereFormular(&QuenRzNameGrossDlg, m_name);
}

void TestNameWindowX11::cleanup() {
    RegistriereFormular(&QuenRzNameGrossDlg, nullptr);
    delete m_name.data(); // the counter made it its own window
    m_fenster.end();
}

void TestNameWindowX11::keepsItsSizeWhileShown() {
    wennSichtbar(m_fenster.entry, [this] {
        alsPerson();
        m_fenster.entry->done(QDialog::Rejected); // also when a step failed
    });
    m_fenster.entry->exec();
}

void TestNameWindowX11::alsPerson() {
    QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return"), QStringLiteral("F3")}));
    TQuenRingzl_TlDlg* zaehler = m_fenster.counter;
    QTRY_VERIFY(zaehler->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(zaehler, kFensterFristMs));
    QVERIFY(xClick(zaehler->CheckBoxNameWindow));
    QTRY_VERIFY(m_name && m_name->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_name, kFensterFristMs));
    QVERIFY(!m_name->LabelNameGross->text().isEmpty());
    const QSize gegeben = m_name->size();
    QVERIFY2(gegeben.width() < 640 && gegeben.width() > 600,
             qPrintable(QStringLiteral("%1").arg(gegeben.width())));
    bleibt(gegeben);
    if (QTest::currentTestFailed())
        return;
    // Made taller and narrower by the user: the name grows, the window stays.
    const QSize neu(gegeben.width() - 100, gegeben.height() + 60);
    QVERIFY(xResize(m_name, neu));
    QTRY_COMPARE(m_name->size(), neu);
    bleibt(neu);
}

void TestNameWindowX11::bleibt(const QSize& size) {
    // What grows, grows by itself over time: the window is looked at for three
    // seconds, not at one moment.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 3000) {
        QTest::qWait(100);
        QCOMPARE(m_name->size(), size);
    }
    QCOMPARE(m_name->LabelNameGross->font().pixelSize(), size.height());
    QCOMPARE(m_name->LabelNameGross->geometry(), m_name->rect());
}

QTEST_MAIN(TestNameWindowX11)
#include "tst_NameWindow_x11.moc"
