// The ring counter's hand-over from one shooter to the next, without windows:
// what the scorer does, in every state of the counter, and what that lets go of
// the machine's readings, to whom, and where the focus goes.
#include "FrameBuilder.h"
#include "scoring/ShooterHandOver.h"

#include <QtTest>

namespace {
using H = ShooterHandOver;

// A Disag shot telegram of the next shooter, and a SAM 4000 frame of two shots
// as the component delivers it.
QString disagSchuss(int nr) {
    return QStringLiteral("SCH=%1;8.0;300.0;0.0;G").arg(nr);
}
QString samRahmen() {
    return QString::fromLatin1(
               buildSamFrame({frameShot(87, 3000, 0, 0), frameShot(93, 2000, 10, 10)}))
        .replace(QLatin1Char('\r'), QLatin1Char(';'));
}

// One thing the scorer or the machine does, by its name in the rows below. The
// readings the counter handles at once or once they are let go are noted in
// `behandelt` by their text ("Fehler 2" for an error).
H::Outcome tue(H& h, const QString& was, QStringList& behandelt) {
    auto ankunft = [&](const H::Event& e) {
        if (h.arrived(e))
            behandelt << (e.isError ? QStringLiteral("Fehler %1").arg(e.code) : e.text);
    };
    H::Outcome o;
    if (was == "öffnen")
        o = h.opened();
    else if (was == "F9")
        o = h.handedOver();
    else if (was == "Nummer")
        o = h.participantChosen();
    else if (was == "im Ringzähler weiter")
        o = h.sameShooterGoesOn();
    else if (was == "schließen")
        o = h.closed();
    else if (was == "Ende")
        o = h.ended();
    else if (was.startsWith("Schuss "))
        ankunft(H::reading(disagSchuss(was.mid(7).toInt()), 1));
    else if (was == "SAM-Rahmen")
        ankunft(H::reading(samRahmen(), 3));
    else if (was.startsWith("Fehler "))
        ankunft(H::error(was.mid(7).toInt()));
    else if (was == "Box auf")
        h.hold();
    else if (was == "Box zu")
        h.unhold();
    else
        qFatal("unknown step");
    // The counter handles what is let go right after the call, in its order.
    while (const auto e = h.next())
        behandelt << (e->isError ? QStringLiteral("Fehler %1").arg(e->code) : e->text);
    return o;
}
} // namespace

class TestShooterHandOver : public QObject {
    Q_OBJECT
private slots:
    void everyEventInEveryState_data();
    void everyEventInEveryState();
    void readingsKeepTheirMachine();
    void shotsInReadings_data();
    void shotsInReadings();
};

void TestShooterHandOver::everyEventInEveryState_data() {
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("tat");
    QTest::addColumn<int>("zustand");
    QTest::addColumn<int>("an");
    QTest::addColumn<int>("freigegeben");
    QTest::addColumn<int>("fokus");
    QTest::addColumn<QStringList>("behandelt"); // by the step, in this order
    QTest::addColumn<int>("wartend");           // readings that wait after it

    const int zaehlt = int(H::State::Counting);
    const int wartet = int(H::State::AwaitingParticipant);
    const int zu = int(H::State::Closed);
    const int niemand = int(H::To::Nobody);
    const int gezeigt = int(H::To::ParticipantShown);
    const int gewaehlt = int(H::To::ParticipantChosen);
    const int verworfen = int(H::To::Dropped);
    const int bleibt = int(H::Focus::Stays);
    const int nummer = int(H::Focus::Number);
    const QStringList offen{"öffnen"};
    const QStringList uebergeben{"öffnen", "F9"};
    const QStringList schussWartet{"öffnen", "F9", "Schuss 1"};
    const QStringList zweiWarten{"öffnen", "F9", "Schuss 1", "Schuss 2"};
    const QStringList geschlossenMitSchuss{"öffnen", "F9", "Schuss 1", "schließen"};
    const QString s1 = disagSchuss(1);
    const QString s2 = disagSchuss(2);
    const QString s3 = disagSchuss(3);

    // The counter counts for the participant shown.
    QTest::newRow("zählt: Schuss kommt")
        << offen << "Schuss 1" << zaehlt << niemand << 0 << bleibt << QStringList{s1} << 0;
    QTest::newRow("zählt: Fehler der Maschine")
        << offen << "Fehler 2" << zaehlt << niemand << 0 << bleibt << QStringList{"Fehler 2"} << 0;
    QTest::newRow("zählt: F9 oder Übernehmen+neuer Teilnehmer")
        << offen << "F9" << wartet << niemand << 0 << nummer << QStringList{} << 0;
    QTest::newRow("zählt: Nummer getippt und bestätigt")
        << offen << "Nummer" << zaehlt << niemand << 0 << bleibt << QStringList{} << 0;
    QTest::newRow("zählt: Zeichen in ein Ringfeld getippt")
        << offen << "im Ringzähler weiter" << zaehlt << niemand << 0 << bleibt << QStringList{}
        << 0;
    QTest::newRow("zählt: Ringzähler geschlossen")
        << offen << "schließen" << zu << niemand << 0 << bleibt << QStringList{} << 0;
    QTest::newRow("zählt: Ende") << offen << "Ende" << zu << niemand << 0 << bleibt << QStringList{}
                                 << 0;

    // Handed over: the next shooter's readings wait for his number.
    QTest::newRow("übergeben: Schuss des Nächsten kommt")
        << uebergeben << "Schuss 1" << wartet << niemand << 0 << bleibt << QStringList{} << 1;
    QTest::newRow("übergeben: Fehler der Maschine wird gleich gemeldet")
        << schussWartet << "Fehler 2" << wartet << niemand << 0 << bleibt << QStringList{"Fehler 2"}
        << 1;
    QTest::newRow("übergeben: Doppelklick auf Übernehmen+neuer Teilnehmer")
        << schussWartet << "F9" << wartet << niemand << 0 << nummer << QStringList{} << 1;
    QTest::newRow("übergeben: Nummer getippt und bestätigt")
        << zweiWarten << "Nummer" << zaehlt << gewaehlt << 2 << bleibt << QStringList{s1, s2} << 0;
    QTest::newRow("übergeben, nichts gelesen: Nummer getippt und bestätigt")
        << uebergeben << "Nummer" << zaehlt << niemand << 0 << bleibt << QStringList{} << 0;
    QTest::newRow("übergeben: Zeichen in ein Ringfeld getippt oder Klick darauf")
        << schussWartet << "im Ringzähler weiter" << zaehlt << gezeigt << 1 << bleibt
        << QStringList{s1} << 0;
    QTest::newRow("übergeben: Esc, F3 oder Schließen des Fenstermanagers")
        << schussWartet << "schließen" << zu << niemand << 0 << bleibt << QStringList{} << 1;
    QTest::newRow("übergeben: Ende mit wartendem Schuss")
        << schussWartet << "Ende" << zu << verworfen << 1 << bleibt << QStringList{} << 0;

    // Closed: what waits is counted at the next opening, for the participant
    // result entry shows then.
    QTest::newRow("geschlossen: Schuss kommt spät")
        << QStringList{"öffnen", "schließen"} << "Schuss 1" << zu << niemand << 0 << bleibt
        << QStringList{} << 1;
    QTest::newRow("geschlossen: Nummer getippt und bestätigt")
        << geschlossenMitSchuss << "Nummer" << zu << niemand << 0 << bleibt << QStringList{} << 1;
    QTest::newRow("geschlossen: F9 in der Ergebniseingabe")
        << geschlossenMitSchuss << "F9" << zu << niemand << 0 << bleibt << QStringList{} << 1;
    QTest::newRow("geschlossen: Ringzähler mit F3 geöffnet")
        << geschlossenMitSchuss << "öffnen" << zaehlt << gezeigt << 1 << bleibt << QStringList{s1}
        << 0;
    QTest::newRow("geschlossen: Ende mit wartendem Schuss")
        << geschlossenMitSchuss << "Ende" << zu << verworfen << 1 << bleibt << QStringList{} << 0;
    QTest::newRow("geschlossen: Ende ohne wartenden Schuss")
        << QStringList{"öffnen", "schließen"} << "Ende" << zu << niemand << 0 << bleibt
        << QStringList{} << 0;

    // A box of a take-over is open: everything waits behind it, in its order.
    QTest::newRow("Box offen: Schuss kommt")
        << QStringList{"öffnen", "Box auf"} << "Schuss 1" << zaehlt << niemand << 0 << bleibt
        << QStringList{} << 1;
    QTest::newRow("Box offen: Fehler wartet hinter dem Schuss")
        << QStringList{"öffnen", "Box auf", "Schuss 1"} << "Fehler 2" << zaehlt << niemand << 0
        << bleibt << QStringList{} << 1;
    QTest::newRow("Box geschlossen: Schuss und Fehler in ihrer Reihenfolge")
        << QStringList{"öffnen", "Box auf", "Schuss 1", "Fehler 2", "Fehler 2", "Schuss 2"}
        << "Box zu" << zaehlt << niemand << 0 << bleibt << QStringList{s1, "Fehler 2", s2} << 0;
    QTest::newRow("Box nach F9 geschlossen: der Schuss wartet auf die Nummer")
        << QStringList{"öffnen", "Box auf", "F9", "Schuss 1"} << "Box zu" << wartet << niemand << 0
        << bleibt << QStringList{} << 1;
    QTest::newRow("Box offen: Nummer getippt, der Schuss kommt nach der Box")
        << QStringList{"öffnen", "F9", "Schuss 1", "Box auf"} << "Nummer" << zaehlt << gewaehlt << 1
        << bleibt << QStringList{} << 1;

    // Readings keep their order: one that comes after the wait ended comes
    // after those that waited.
    QTest::newRow("Nummer gewählt: der nächste Schuss nach den wartenden")
        << QStringList{"öffnen", "F9", "Schuss 1", "Box auf", "Nummer"} << "Schuss 3" << zaehlt
        << niemand << 0 << bleibt << QStringList{} << 2;
    QTest::newRow("Box danach zu: alle in ihrer Reihenfolge")
        << QStringList{"öffnen", "F9", "Schuss 1", "Box auf", "Nummer", "Schuss 3"} << "Box zu"
        << zaehlt << niemand << 0 << bleibt << QStringList{s1, s3} << 0;
}

void TestShooterHandOver::everyEventInEveryState() {
    QFETCH(QStringList, vorher);
    QFETCH(QString, tat);
    QFETCH(int, zustand);
    QFETCH(int, an);
    QFETCH(int, freigegeben);
    QFETCH(int, fokus);
    QFETCH(QStringList, behandelt);
    QFETCH(int, wartend);
    H h;
    QStringList egal;
    for (const QString& schritt : vorher)
        tue(h, schritt, egal);
    QStringList jetzt;
    const H::Outcome o = tue(h, tat, jetzt);
    QCOMPARE(int(h.state()), zustand);
    QCOMPARE(int(o.to), an);
    QCOMPARE(o.released, freigegeben);
    QCOMPARE(int(o.focus), fokus);
    QCOMPARE(jetzt, behandelt);
    QCOMPARE(h.readingsWaiting(), wartend);
    QCOMPARE(h.awaitingParticipant(), zustand == int(H::State::AwaitingParticipant));
}

// A reading is handled by the reader of the machine that sent it, also when
// another machine is set up by the time it is let go.
void TestShooterHandOver::readingsKeepTheirMachine() {
    H h;
    h.opened();
    h.handedOver();
    QVERIFY(!h.arrived(H::reading(disagSchuss(1), 1)));
    QVERIFY(!h.arrived(H::reading(samRahmen(), 3)));
    h.closed();
    QCOMPARE(h.shotsWaiting(), 3);
    h.opened();
    QCOMPARE(h.next(), H::reading(disagSchuss(1), 1));
    QCOMPARE(h.next(), H::reading(samRahmen(), 3));
    QCOMPARE(h.next(), std::nullopt);
}

void TestShooterHandOver::shotsInReadings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("schuesse");
    QTest::newRow("Disag-Schuss") << disagSchuss(4) << 1 << 1;
    QTest::newRow("Disag-Start") << QStringLiteral("STA") << 0 << 0;
    QTest::newRow("Disag-Streifenwechsel") << QStringLiteral("WSC=1") << 1 << 0;
    QTest::newRow("SAM-Rahmen mit zwei Schüssen") << samRahmen() << 3 << 2;
    QTest::newRow("SAM-Rahmen als Rika gelesen") << samRahmen() << 2 << 0;
    QTest::newRow("Rika-Rahmen") << QString::fromLatin1(buildRikaFrame({frameShot(90, 1000, 0, 0)}))
                                        .replace(QLatin1Char('\r'), QLatin1Char(';'))
                                 << 2 << 1;
    QTest::newRow("ohne Maschine") << disagSchuss(1) << 4 << 0;
}

void TestShooterHandOver::shotsInReadings() {
    QFETCH(QString, text);
    QFETCH(int, typ);
    QFETCH(int, schuesse);
    QCOMPARE(ShotsInReading(text, typ), schuesse);
}

QTEST_APPLESS_MAIN(TestShooterHandOver)
#include "tst_ShooterHandOver.moc"
