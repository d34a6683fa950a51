// A modal window that the test leaves open, driven or not, ends the test with a
// failure within seconds, with every modal window above it closed, instead of
// holding it in the window's event loop until the test's timeout.
#include "FensterBedienung.h"
#include "ModalDriver.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TestModalDriver : public QObject {
    Q_OBJECT
private slots:
    void windowLeftOpenFails_data();
    void windowLeftOpenFails();
};

void TestModalDriver::windowLeftOpenFails_data() {
    QTest::addColumn<QString>("treiber");
    QTest::addColumn<bool>("daruber");
    QTest::newRow("onNextModal") << "onNextModal" << false;
    QTest::newRow("imFenster") << "imFenster" << false;
    QTest::newRow("wennSichtbar") << "wennSichtbar" << false;
    QTest::newRow("ohne Treiber") << "" << false;
    QTest::newRow("zweites Fenster darüber") << "onNextModal" << true;
}

void TestModalDriver::windowLeftOpenFails() {
    QFETCH(QString, treiber);
    QFETCH(bool, daruber);
    const ModalCloseBound kurz(300);
    QDialog d;
    d.setObjectName(QStringLiteral("Dialog"));
    QPointer<QDialog> oben;
    // The action does nothing that closes the window; a second one may open above.
    const auto offenLassen = [&] {
        if (daruber)
            QTimer::singleShot(0, &d, [&] {
                oben = new QDialog(&d);
                oben->exec();
            });
    };
    if (treiber == QStringLiteral("onNextModal"))
        onNextModal([&](QWidget*) { offenLassen(); });
    else if (treiber == QStringLiteral("imFenster"))
        imFenster<QDialog>([&](QDialog*) { offenLassen(); });
    else if (treiber == QStringLiteral("wennSichtbar"))
        wennSichtbar(&d, offenLassen);
    QElapsedTimer uhr;
    uhr.start();
    QEXPECT_FAIL("", "the window is left open on purpose", Continue);
    d.exec();
    QVERIFY(!d.isVisible());
    QVERIFY(!oben || !oben->isVisible());
    QVERIFY(uhr.elapsed() < 10000);
}

QTEST_MAIN(TestModalDriver)
#include "tst_modaldriver.moc"
