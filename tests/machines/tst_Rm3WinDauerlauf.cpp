// A long run against a machine that answers late and refuses telegrams at
// random: every shot arrives exactly once and in the machine's order.
#include "DisagSimulator.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"

#include <QElapsedTimer>
#include <QtTest>

class TestRm3WinDauerlauf : public QObject {
    Q_OBJECT
private slots:
    void thousandShots();
};

void TestRm3WinDauerlauf::thousandShots() {
    constexpr int kStreifen = 100, kProStreifen = 10;
    // Short pauses, and many tries: late answers miss a wait now and then, but
    // only a machine silent for about five seconds counts as gone, not one that a
    // loaded computer let wait.
    TRm3WinCom::Zeiten() = TRm3WinZeiten{250, 20, 100, 50, 60};
    DisagSimulator sim;
    QVERIFY(sim.ok());
    // Late answers miss the STX wait now and then, and the ACK wait less often.
    sim.setZufall(20261214, 0.1, 0.1, 70);
    // Repeats after a long pause only: a program that a loaded computer let wait
    // is not yet taken for one that missed the telegram.
    sim.setWiederholungMs(2000);
    // The next strip comes while the program still sends the settings: its
    // telegrams are cleared away on the program's side and repeated.
    sim.setWarteAufEinstellungen(false);
    platform::setComPortDeviceForTests(6, sim.portPath());

    QList<QByteArray> gesendet; // the shot telegrams in the machine's order
    QList<QByteArray> alle;
    for (int s = 1; s <= kStreifen; ++s) {
        alle << "STA=" + QByteArray::number(s);
        const bool pruefen = s % 10 == 0;
        for (int k = 1; k <= kProStreifen; ++k) {
            const int lfd = (s - 1) * kProStreifen + k;
            const QByteArray schuss = "SCH=" + QByteArray::number(k) + ";9." +
                                      QByteArray::number(k % 10) + ";" + QByteArray::number(lfd) +
                                      ".0;90.0;" + (pruefen && k % 3 == 0 ? "P" : "G");
            gesendet << schuss;
            alle << schuss;
        }
        alle << (pruefen ? "WSC=-" : "WSC=") + QByteArray::number(s);
        alle << "WSE=" + QByteArray::number(s);
    }

    TRm3WinCom com;
    com.SetPort("COM6");
    QList<QByteArray> angekommen;
    int fehler = 0, edits = 0;
    QList<QByteArray> alleAngekommen;
    connect(&com, &TRm3WinCom::OnData, this, [&](const QString& t) {
        alleAngekommen << t.toLatin1();
        if (t.startsWith("SCH="))
            angekommen << t.toLatin1();
    });
    connect(&com, &TRm3WinCom::OnError, this, [&](int) { ++fehler; });
    connect(&com, &TRm3WinCom::OnEdit, this, [&](int, QString& ring) {
        ++edits;
        ring = "10.0";
    });

    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(com.SetConnected(true));
    sim.sende(alle);
    QVERIFY(QTest::qWaitFor([&] { return sim.ausstehend() == 0; }, 150000));
    QTRY_COMPARE_WITH_TIMEOUT(alleAngekommen.size(), alle.size(), 20000);
    com.SetConnected(false);
    qInfo("%d Schüsse in %lld ms, %d Wiederholungen der Maschine, %d Telegramme an sie",
          int(angekommen.size()), uhr.elapsed(), sim.wiederholt(), int(sim.empfangen().size()));
    platform::clearComPortDevicesForTests();
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};

    QCOMPARE(angekommen, gesendet);
    QCOMPARE(alleAngekommen, alle);
    QCOMPARE(edits, kStreifen / 10 * 3);
    QCOMPARE(fehler, 0);
    QVERIFY(sim.wiederholt() > 0); // the run did go through repeats
}

QTEST_GUILESS_MAIN(TestRm3WinDauerlauf)
#include "tst_Rm3WinDauerlauf.moc"
