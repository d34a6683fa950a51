// The ring counter beside result entry, which is modal, on an X display: the
// scorer's clicks and keys come through the X server (xdotool), where Qt blocks
// every window outside the modal window's family. The counter must take them.
#include "CounterBesideEntry.h"
#include "FensterBedienung.h"
#include "FreshGlobals.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "XServerInput.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace eingabeliste;

class TestRingzaehlerX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mouseAndKeysBesideModalEntry();

private:
    void alsPerson(); // runs inside result entry's modal loop

    CounterBesideEntry m_fenster;
    TQuenErgListXErgebniseingabeDlg* m_eingabe = nullptr;
    TQuenRingzl_TlDlg* m_zaehler = nullptr;
};

void TestRingzaehlerX11::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
}

void TestRingzaehlerX11::init() {
    m_fenster.begin();
    // Shots typed by hand: one key, one shot.
    m_fenster.create(4, Ringe, 1);
    m_eingabe = m_fenster.entry;
    m_zaehler = m_fenster.counter;
}

void TestRingzaehlerX11::cleanup() {
    m_fenster.end();
}

void TestRingzaehlerX11::mouseAndKeysBesideModalEntry() {
    wennSichtbar(m_eingabe, [this] {
        alsPerson();
        m_eingabe->done(QDialog::Rejected); // also when a step failed
    });
    m_eingabe->exec();
    if (QTest::currentTestFailed())
        return;
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 12); // 7 and 5, taken over by a click
    QCOMPARE(wertImSatz(d, 3, Ringe, 1), 9);  // 9, taken over by "Übernehmen+Ende"
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestRingzaehlerX11::alsPerson() {
    QCOMPARE(QApplication::activeModalWidget(), m_eingabe);
    QVERIFY(xKeys({QStringLiteral("5"), QStringLiteral("Return")})); // Schmid
    QTRY_COMPARE(m_eingabe->AktuellerSatz, 3);
    QVERIFY(xKeys({QStringLiteral("F3")}));
    QTRY_VERIFY(m_zaehler->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_zaehler));
    // It stands below result entry, which it would otherwise cover.
    QVERIFY(m_zaehler->frameGeometry().top() > m_eingabe->frameGeometry().bottom());

    // A click into the fourth ring field, then two shots typed there.
    QVERIFY(xClick(m_zaehler->EditRinge[3]));
    QTRY_COMPARE(QApplication::focusWidget(), m_zaehler->EditRinge[3]);
    QVERIFY(xKeys({QStringLiteral("7"), QStringLiteral("5")}));
    QTRY_COMPARE(m_zaehler->EditRinge[4]->text(), QStringLiteral("5"));
    QCOMPARE(m_zaehler->EditRinge[3]->text(), QStringLiteral("7"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 12"));
    QVERIFY(xClick(m_zaehler->ButtonUebernehmen));
    QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  0"));
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 12);

    // The take-over left the focus on the first ring field: one more shot, then
    // the counter is ended with the mouse.
    QTRY_COMPARE(QApplication::focusWidget(), m_zaehler->EditRinge[0]);
    QVERIFY(xKeys({QStringLiteral("9")}));
    QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"));
    QVERIFY(xClick(m_zaehler->CancelBtn));
    QTRY_VERIFY(!m_zaehler->isVisible());
    QCOMPARE(m_eingabe->isVisible(), true); // result entry stays open
}

QTEST_MAIN(TestRingzaehlerX11)
#include "tst_QuenRingzl_T_x11.moc"
