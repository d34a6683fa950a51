// The Disag component against the simulated machine on a pseudo-terminal.
#include "DisagSimulator.h"
#include "machines/PortWorker.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"

#include <QtTest>
#include <atomic>

namespace {
constexpr char ENQ = 0x05, ACK = 0x06;
constexpr int kCom = 5;
const QByteArray kVorgabe =
    "SCH=LG10;RIA=GR;KAL=22;RIB=RB;TEA=KT;TEG=250;SSC=1;SGE=10;SZI=0;TEM;DRT=Text";

// The upper bound of every wait for the line: generous, for a loaded machine.
constexpr int kWarteMs = 20000;
} // namespace

class TestRm3WinCom : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openSendsSettings();
    void stripWithEdit();
    void stripEndSendsSettings();
    void editWaitsForFirstDialog();
    void noStx();
    void stxOnThirdEnqRealTimes();
    void lateStx();
    void acknowledgement_data();
    void acknowledgement();
    void setters_data();
    void setters();
    void closeWhileSending();
    void fragment_data();
    void fragment();
    void openFails();
    void editWithoutHandler();
    void test();
    void testWithoutModel();
    void testGarbledModel();
    void testWithoutMachine();
    void nulBeforeAnswers();
    void firstEnqAfterOpen_data();
    void firstEnqAfterOpen();
    void telegramSentAsThePortOpens();
    void overlongLineIsAcknowledged();
    void editListAtMostOneStrip();
    void brokenTelegramIsRepeated_data();
    void brokenTelegramIsRepeated();
    void telegramsKeepFailingTheCheck();
    void lineClosedWhileIdle();

private:
    bool oeffnen();
    bool warteAufEmpfang(int anzahl) {
        return QTest::qWaitFor([&] { return m_sim->empfangen().size() >= anzahl; }, kWarteMs);
    }

    std::unique_ptr<DisagSimulator> m_sim;
    std::unique_ptr<TRm3WinCom> m_com;
    QStringList m_ereignisse; // "D:<text>", "E:<shot>", "F:<code>" in the window thread
};

void TestRm3WinCom::init() {
    // The machine's own ENQ pause; the waits for an answer long enough that a
    // loaded machine's late answer is no silence. Tests of silence shorten them.
    TRm3WinCom::Zeiten() = TRm3WinZeiten{10, 200, 5, 1000, 300};
    m_sim = std::make_unique<DisagSimulator>();
    QVERIFY(m_sim->ok());
    m_sim->setWiederholungMs(2000); // a late ACK of the program is no lost one
    platform::setComPortDeviceForTests(kCom, m_sim->portPath());
    m_com = std::make_unique<TRm3WinCom>();
    m_com->SetPort(QStringLiteral("COM%1").arg(kCom));
    m_ereignisse.clear();
    connect(m_com.get(), &TRm3WinCom::OnData, this,
            [this](const QString& t) { m_ereignisse << "D:" + t; });
    connect(m_com.get(), &TRm3WinCom::OnError, this,
            [this](int code) { m_ereignisse << "F:" + QString::number(code); });
}

void TestRm3WinCom::cleanup() {
    m_com.reset();
    if (QTest::currentTestFailed())
        qInfo().noquote() << m_sim->logText();
    m_sim.reset();
    platform::clearComPortDevicesForTests();
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    machines::PortWorker::setBeforeBodyForTests({});
}

bool TestRm3WinCom::oeffnen() {
    if (!m_com->SetConnected(true))
        return false;
    return warteAufEmpfang(1);
}

void TestRm3WinCom::openSendsSettings() {
    QVERIFY(oeffnen());
    // The settings frame after the ENQ; a starved machine may repeat the ENQ
    // before the simulator answers it, which the line allows.
    const QByteArray rahmen = DisagSimulator::rahmen(kVorgabe);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->fromProgram().endsWith(rahmen), kWarteMs);
    const QByteArray davor = m_sim->fromProgram().chopped(rahmen.size());
    QVERIFY(!davor.isEmpty());
    QCOMPARE(davor, QByteArray(davor.size(), ENQ));
    QVERIFY(m_sim->empfangen().first().pruefzeichenOk);
    QVERIFY(m_com->Connected());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QCoreApplication::processEvents();
    QCOMPARE(m_ereignisse, QStringList());
}

void TestRm3WinCom::stripWithEdit() {
    QList<int> geprueft;
    connect(m_com.get(), &TRm3WinCom::OnEdit, this, [&](int nr, QString& ring) {
        geprueft << nr;
        m_ereignisse << "E:" + QString::number(nr);
        if (nr == 3)
            ring = "9.9";
    });
    QVERIFY(oeffnen());
    m_sim->clearLog();
    const QList<QByteArray> streifen = {"STA=1", "SCH=1;10.1;50.0;0.0;G", "SCH=2;9.0;300.0;90.0;P",
                                        "SCH=3;8.0;600.0;180.0;P", "WSC=-1"};
    m_sim->sende(streifen);
    QVERIFY(warteAufEmpfang(5));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->ausstehend(), 0, kWarteMs);

    QCOMPARE(m_ereignisse,
             (QStringList{"D:STA=1", "D:SCH=1;10.1;50.0;0.0;G", "D:SCH=2;9.0;300.0;90.0;P",
                          "D:SCH=3;8.0;600.0;180.0;P", "E:2", "E:3", "D:WSC=-1"}));
    QCOMPARE(m_sim->empfangeneTexte().mid(1),
             (QList<QByteArray>{"EDI=3;3", "S=1;10.1;10.1;U", "S=2;9.0;9.0;U", "S=3;9.9;9.9;U"}));
    for (const auto& t : m_sim->empfangen())
        QVERIFY(t.pruefzeichenOk);
    // Every telegram of the program had its own ENQ; every one of the machine an ACK.
    const QByteArray vomProgramm = m_sim->fromProgram();
    QCOMPARE(vomProgramm.count(ENQ), 4);
    QCOMPARE(vomProgramm.count(ACK), streifen.size());
    QVERIFY(!m_com->EditPending());
    const QList<EditData> liste = m_com->EditList();
    QCOMPARE(liste.size(), 3);
    QCOMPARE(liste[2].Ringwert, QStringLiteral("9.9"));
    QCOMPARE(liste[2].Status, 'U');

    // The next strip's start empties the list.
    m_sim->sende({"STA=2", "SCH=1;7.0;900.0;0.0;G"});
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse.size(), 9, kWarteMs);
    QCOMPARE(m_com->EditList().size(), 1);
}

void TestRm3WinCom::stripEndSendsSettings() {
    QVERIFY(oeffnen());
    m_com->Einstellstring().SetScheibenaufdruck(true); // stored, nothing sent
    m_sim->sende({"STA=1", "WSC=1", "WSE=1"});
    QVERIFY(warteAufEmpfang(2));
    QCOMPARE(m_sim->empfangeneTexte(), (QList<QByteArray>{kVorgabe, kVorgabe}));
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, (QStringList{"D:STA=1", "D:WSC=1", "D:WSE=1"}),
                              kWarteMs);
}

void TestRm3WinCom::editWaitsForFirstDialog() {
    // The first check's prompt is still open when the machine asks again and
    // ends the strip: the second exchange waits for the first, and the pending
    // exchange keeps the settings back.
    int tiefe = 0, maxTiefe = 0, aufrufe = 0;
    bool prompt = false;
    connect(m_com.get(), &TRm3WinCom::OnEdit, this, [&](int, QString&) {
        ++aufrufe;
        maxTiefe = std::max(maxTiefe, ++tiefe);
        if (aufrufe == 1)
            prompt = QTest::qWaitFor([&] { return m_ereignisse.contains("D:WSE=1"); }, kWarteMs);
        --tiefe;
    });
    QVERIFY(oeffnen());
    m_sim->sende({"STA=1", "SCH=1;9.0;300.0;0.0;P", "WSC=-1", "WSC=-1", "STA=2", "WSE=1"});
    QVERIFY(warteAufEmpfang(5));
    QTest::qWait(200);
    QVERIFY(prompt);
    QCOMPARE(maxTiefe, 1);
    QCOMPARE(aufrufe, 1); // checked once; the second exchange finds it checked
    QCOMPARE(m_sim->empfangeneTexte().mid(1),
             (QList<QByteArray>{"EDI=1;1", "S=1;9.0;9.0;U", "EDI=1;1", "S=1;9.0;9.0;U"}));
    QVERIFY(!m_com->EditPending());
}

void TestRm3WinCom::noStx() {
    TRm3WinCom::Zeiten().EnqWarteMs = 50; // a machine that never answers
    m_sim->setStxBeiEnq(0);
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"F:0"}, kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->enqAnzahl(), 10, kWarteMs);
    QVERIFY(m_sim->empfangen().isEmpty());

    // The next send starts a fresh handshake.
    m_sim->setStxBeiEnq(1);
    m_com->Reset();
    QVERIFY(warteAufEmpfang(1));
    QCOMPARE(m_sim->empfangeneTexte(), QList<QByteArray>{kVorgabe});
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QCoreApplication::processEvents();
    QCOMPARE(m_ereignisse, QStringList{"F:0"});
}

void TestRm3WinCom::stxOnThirdEnqRealTimes() {
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    m_sim->setStxBeiEnq(3);
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(warteAufEmpfang(1));
    QCOMPARE(m_sim->enqAnzahl(), 3);
    // ENQ every 200 ms, on the simulator's clock; it logs a byte when it has
    // read it, a little late at times.
    QList<qint64> enqZeiten;
    for (const auto& e : m_sim->log())
        if (e.fromProgram && e.bytes.contains(ENQ))
            enqZeiten << e.usec / 1000;
    QCOMPARE(enqZeiten.size(), 3);
    for (int i : {1, 2})
        QVERIFY2(enqZeiten[i] - enqZeiten[i - 1] >= 100,
                 qPrintable(QString::number(enqZeiten[i] - enqZeiten[i - 1])));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QCoreApplication::processEvents();
    QCOMPARE(m_ereignisse, QStringList());
    QCOMPARE(m_sim->empfangen().size(), 1);
}

void TestRm3WinCom::lateStx() {
    // The machine answers every ENQ later than the program waits for it, so
    // the second ENQ gets its STX too. That STX answers no telegram: the
    // settings go out once, and are acknowledged.
    // Half a pause late: the second ENQ goes out before the first STX comes.
    m_sim->setVerzoegerungMs(TRm3WinCom::Zeiten().EnqWarteMs * 3 / 2);
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(warteAufEmpfang(1));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QTest::qWait(300);
    QVERIFY(m_sim->enqAnzahl() >= 2);
    QCOMPARE(m_sim->empfangeneTexte(), QList<QByteArray>{kVorgabe});
    QCOMPARE(m_ereignisse, QStringList());
}

using Antworten = QList<DisagSimulator::Antwort>;

void TestRm3WinCom::acknowledgement_data() {
    using A = DisagSimulator::Antwort;
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<int>("kopien");
    QTest::addColumn<QStringList>("ereignisse");
    QTest::newRow("ACK") << Antworten{} << 1 << QStringList{};
    QTest::newRow("NAK, Schweigen, ACK") << Antworten{A::Nak, A::Schweigen} << 3 << QStringList{};
    QTest::newRow("vier NAK") << Antworten{A::Nak, A::Nak, A::Nak, A::Nak} << 5 << QStringList{};
    QTest::newRow("fünf NAK") << Antworten(5, A::Nak) << 5 << QStringList{"F:0"};
    QTest::newRow("fünfmal Schweigen") << Antworten(5, A::Schweigen) << 5 << QStringList{"F:0"};
}

void TestRm3WinCom::acknowledgement() {
    QFETCH(Antworten, antworten);
    QFETCH(int, kopien);
    QFETCH(QStringList, ereignisse);
    m_sim->setAntworten(antworten);
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(warteAufEmpfang(kopien));
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, ereignisse, kWarteMs);
    QTest::qWait(300);
    QCOMPARE(m_sim->empfangen().size(), kopien);
    // Repeats go without a new ENQ: every ENQ stands before the first telegram (a
    // starved machine may repeat that first ENQ before the simulator answers it).
    const QByteArray gesendet = m_sim->fromProgram();
    const QByteArray rahmen = DisagSimulator::rahmen(kVorgabe);
    const qsizetype erster = gesendet.indexOf(rahmen);
    QVERIFY(erster > 0);
    QCOMPARE(gesendet.left(erster), QByteArray(erster, ENQ));
    QCOMPARE(gesendet.mid(erster), rahmen.repeated(kopien));
    QCOMPARE(m_ereignisse, ereignisse);
}

using Setzer = std::function<void(TRm3WinInitstring&)>;
Q_DECLARE_METATYPE(Setzer)

void TestRm3WinCom::setters_data() {
    QTest::addColumn<Setzer>("setzen");
    QTest::addColumn<bool>("sendet");
    QTest::addColumn<QString>("von"); // the telegram with the new value:
    QTest::addColumn<QString>("zu");  // the default with `von` replaced by `zu`
    auto row = [](const char* name, Setzer s, bool sendet, const char* von, const char* zu) {
        QTest::newRow(name) << s << sendet << QString(von) << QString(zu);
    };
    row(
        "Scheibentyp", [](auto& e) { e.SetScheibentyp(stLP); }, true, "SCH=LG10", "SCH=LP");
    row(
        "Ringauswertung", [](auto& e) { e.SetRingauswertung(raZR); }, true, "RIA=GR", "RIA=ZR");
    row(
        "Kaliber", [](auto& e) { e.SetKalibereinstellung(kl9MM); }, true, "KAL=22", "KAL=9MM");
    row(
        "Ringberechnung", [](auto& e) { e.SetRingberechnung(rbMI); }, true, "RIB=RB", "RIB=RB");
    row(
        "Teilerauswertung", [](auto& e) { e.SetTeilerauswertung(taHT); }, true, "TEA=KT", "TEA=HT");
    row(
        "Teilergrenze", [](auto& e) { e.SetTeilergrenze("300"); }, true, "TEG=250", "TEG=300");
    row(
        "Schusszahl", [](auto& e) { e.SetScheibenschusszahl("05"); }, true, "SSC=1", "SSC=5");
    row(
        "Schusszahl keine Zahl", [](auto& e) { e.SetScheibenschusszahl("x"); }, false, "", "");
    row(
        "Gesamtschusszahl", [](auto& e) { e.SetGesamtschusszahl("20"); }, true, "SGE=10", "SGE=20");
    row(
        "Zwischensumme", [](auto& e) { e.SetZwischensummenschusszahl("5"); }, true, "SZI=0",
        "SZI=5");
    row(
        "Aufdruck aus", [](auto& e) { e.SetScheibenaufdruck(false); }, true, "SZI=0;",
        "SZI=0;KSD;");
    row(
        "Aufdruck an", [](auto& e) { e.SetScheibenaufdruck(true); }, false, "", "");
    row(
        "Markierung aus", [](auto& e) { e.SetTeilermarkierung(false); }, false, ";TEM", "");
    row(
        "Markierung an", [](auto& e) { e.SetTeilermarkierung(true); }, true, "", "");
    row(
        "Text leer", [](auto& e) { e.SetScheibentext(""); }, false, ";DRT=Text", "");
    row(
        "Text", [](auto& e) { e.SetScheibentext("Pokal"); }, true, "DRT=Text", "DRT=Pokal");
}

void TestRm3WinCom::setters() {
    QFETCH(Setzer, setzen);
    QFETCH(bool, sendet);
    QFETCH(QString, von);
    QFETCH(QString, zu);
    QVERIFY(oeffnen());
    setzen(m_com->Einstellstring());
    // A marker change afterwards: both telegrams arrive, or, when the first send
    // reads the settings only after the marker was stored, the marker's twice
    // (it carries the value set before it).
    m_com->Einstellstring().SetTeilergrenze("M");
    QString neu = QString::fromLatin1(kVorgabe);
    if (!von.isEmpty())
        neu.replace(von, zu);
    QString mitMarke = neu;
    mitMarke.replace(QRegularExpression("TEG=[^;]*"), "TEG=M");

    QList<QByteArray> erwartet{kVorgabe};
    if (sendet)
        erwartet << neu.toLatin1();
    erwartet << mitMarke.toLatin1();
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->empfangeneTexte().endsWith(mitMarke.toLatin1()), kWarteMs);
    QTest::qWait(100);
    QList<QByteArray> empfangen = m_sim->empfangeneTexte();
    if (sendet && empfangen.size() == erwartet.size() && empfangen[1] == empfangen[2])
        empfangen[1] = neu.toLatin1();
    QCOMPARE(empfangen, erwartet);
}

void TestRm3WinCom::closeWhileSending() {
    // The stop ends the pause after an ENQ at once, not after its 5 s.
    m_sim->setStxBeiEnq(0);
    TRm3WinCom::Zeiten().EnqWarteMs = 5000;
    QVERIFY(m_com->SetConnected(true));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->enqAnzahl() >= 1, kWarteMs);
    const qint64 vorher = m_sim->elapsedUsec() / 1000;
    m_com->SetConnected(false);
    const qint64 dauer = m_sim->elapsedUsec() / 1000 - vorher;
    QVERIFY2(dauer < 2500, qPrintable(QString::number(dauer)));
    QVERIFY(!m_com->Connected());
    QTest::qWait(300);
    QCOMPARE(m_ereignisse, QStringList());
    QCOMPARE(m_sim->enqAnzahl(), 1);
}

void TestRm3WinCom::fragment_data() {
    QTest::addColumn<bool>("schliessen");
    QTest::newRow("schließen und öffnen") << true;
    QTest::newRow("eigenes Senden") << false;
}

void TestRm3WinCom::fragment() {
    // The start of a telegram, then silence: the program closes the port or
    // sends, and the fragment must not be glued to the next telegram.
    QFETCH(bool, schliessen);
    QVERIFY(oeffnen());
    m_sim->sendeRoh("SCH=1;9");
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->unreadByProgram() == 0, kWarteMs); // the program has it
    if (schliessen) {
        m_com->SetConnected(false);
        QVERIFY(m_com->SetConnected(true));
    } else {
        m_com->Reset();
    }
    QVERIFY(warteAufEmpfang(2));
    m_sim->sende("STA=1");
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"D:STA=1"}, kWarteMs);
}

void TestRm3WinCom::openFails() {
    platform::setComPortDeviceForTests(kCom, "/dev/quendo-gibt-es-nicht");
    QVERIFY(!m_com->SetConnected(true));
    QVERIFY(!m_com->Connected());
    QVERIFY(m_com->OpenError().contains("COM5"));
    QString antwort = "alt";
    QVERIFY(!m_com->Test(antwort));
    QVERIFY(antwort.isEmpty());
}

void TestRm3WinCom::editWithoutHandler() {
    // Nobody checks: the shots are sent back as checked, their ring texts as
    // they stand (a per cent sign included); an empty strip gives 0;0.
    QVERIFY(oeffnen());
    m_sim->sende({"STA=1", "WSC=-1"});
    QVERIFY(warteAufEmpfang(2));
    m_sim->sende({"STA=2", "SCH=1;9.0;300.0;0.0;P", "SCH=2;%2.0;400.0;0.0;P", "WSC=-2"});
    QVERIFY(warteAufEmpfang(5));
    QTest::qWait(100);
    QCOMPARE(m_sim->empfangeneTexte().mid(1),
             (QList<QByteArray>{"EDI=0;0", "EDI=2;2", "S=1;9.0;9.0;U", "S=2;%2.0;%2.0;U"}));
}

void TestRm3WinCom::test() {
    m_sim->setModell("RM III");
    QString modell;
    QVERIFY(m_com->Test(modell));
    QCOMPARE(modell, QStringLiteral("RM III"));
    QVERIFY(!m_com->Connected());
    QCOMPARE(m_sim->empfangeneTexte(), QList<QByteArray>{"TYP"});
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->fromProgram().endsWith(ACK),
                             kWarteMs); // the model text acknowledged
    // The port is free again: the component opens it.
    QVERIFY(m_com->SetConnected(true));
    // While it is open, the probe leaves the port to the component's worker.
    QVERIFY(warteAufEmpfang(2));
    QVERIFY(!m_com->Test(modell));
    QTest::qWait(100);
    QCOMPARE(m_sim->empfangen().size(), 2);
    QVERIFY(m_com->Connected());
}

void TestRm3WinCom::testWithoutModel() {
    // The machine acknowledges "TYP" but names no model: true with an empty
    // reply, and no ACK for a reply that never came.
    m_sim->setModell("");
    QString modell = "alt";
    QVERIFY(m_com->Test(modell));
    QVERIFY(modell.isEmpty());
    QVERIFY(!m_com->Connected());
    // The next opening's bytes follow the probe's directly.
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(warteAufEmpfang(2));
    // A loaded machine's late STX may cost the program a second ENQ.
    const QByteArray typ = ENQ + DisagSimulator::rahmen("TYP");
    const QByteArray gesendet = m_sim->fromProgram();
    QVERIFY(gesendet.startsWith(typ));
    QVERIFY(gesendet.endsWith(DisagSimulator::rahmen(kVorgabe)));
    const QByteArray dazwischen = gesendet.mid(
        typ.size(), gesendet.size() - typ.size() - DisagSimulator::rahmen(kVorgabe).size());
    QVERIFY(!dazwischen.isEmpty());
    QCOMPARE(dazwischen, QByteArray(dazwischen.size(), ENQ));
}

// A model text that fails the check names no model and is not acknowledged
// (it was taken as the model, check character and all turned).
void TestRm3WinCom::testGarbledModel() {
    m_sim->setModell("RM III");
    m_sim->setModellGestoert(true);
    QString modell = "alt";
    QVERIFY(m_com->Test(modell));
    QCOMPARE(modell, QString());
    QVERIFY(m_sim->fromProgram().endsWith(DisagSimulator::rahmen("TYP")));
    QCOMPARE(m_sim->fromProgram().count(ACK), 0);
}

void TestRm3WinCom::testWithoutMachine() {
    TRm3WinCom::Zeiten().EnqWarteMs = 50; // a machine that never answers
    m_sim->setStxBeiEnq(0);
    QString modell = "alt";
    QVERIFY(!m_com->Test(modell));
    QVERIFY(modell.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->enqAnzahl(), 10, kWarteMs);
    QVERIFY(!m_com->Connected());
    QTest::qWait(50);
    QCOMPARE(m_ereignisse, QStringList());
    platform::ComPort frei;
    QVERIFY2(frei.open(QStringLiteral("COM%1").arg(kCom), 38400), qPrintable(frei.errorText()));
}

// The line discards NUL everywhere: a machine that puts a NUL before each of
// its answers is reached at the first ENQ, gets each telegram once, and its
// model text comes without the NUL.
void TestRm3WinCom::nulBeforeAnswers() {
    m_sim->setNulDavor(true);
    m_sim->setModell("RM III");
    QString modell;
    QVERIFY(m_com->Test(modell));
    QCOMPARE(modell, QStringLiteral("RM III"));
    QVERIFY(oeffnen());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QTest::qWait(300);
    QCOMPARE(m_sim->empfangeneTexte(), (QList<QByteArray>{"TYP", kVorgabe}));
    QCOMPARE(m_ereignisse, QStringList());
}

// The machine gets 100 ms after the line opens before the first ENQ, whether the
// component opens it or the model probe does.
void TestRm3WinCom::firstEnqAfterOpen_data() {
    QTest::addColumn<bool>("probe");
    QTest::newRow("Öffnen") << false;
    QTest::newRow("Modellabfrage") << true;
}
void TestRm3WinCom::firstEnqAfterOpen() {
    QFETCH(bool, probe);
    TRm3WinCom::Zeiten().OeffnenWarteMs = 100;
    const qint64 vorher = m_sim->elapsedUsec() / 1000;
    if (probe)
        QVERIFY(m_com->Test());
    else
        QVERIFY(oeffnen());
    qint64 ersteEnq = -1;
    for (const auto& e : m_sim->log())
        if (e.fromProgram && e.bytes.contains(ENQ) && ersteEnq < 0)
            ersteEnq = e.usec / 1000;
    // The port was opened after `vorher`; the ENQ must come 100 ms after that.
    QVERIFY2(ersteEnq - vorher >= 100, qPrintable(QString::number(ersteEnq - vorher)));
}

void TestRm3WinCom::telegramSentAsThePortOpens() {
    // The machine's telegram begins the moment the port is open, before the
    // component's thread reads the line: it must arrive whole, not cut to its rest.
    TRm3WinCom::Zeiten().OeffnenWarteMs = 5000; // no handshake of ours in between
    const QByteArray telegramm = DisagSimulator::rahmen("STA=1");
    std::atomic<bool> gesendet{false}, aufDerLeitung{false};
    machines::PortWorker::setBeforeBodyForTests([&] {
        m_sim->sendeRoh(telegramm.left(3));
        aufDerLeitung = QTest::qWaitFor([&] { return m_sim->unreadByProgram() > 0; }, kWarteMs);
        gesendet = true;
    });
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(QTest::qWaitFor([&] { return gesendet.load(); }, kWarteMs));
    QVERIFY(aufDerLeitung.load());
    m_sim->sendeRoh(telegramm.mid(3));
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"D:STA=1"}, kWarteMs);
}

// A line longer than the receive buffer is not read, but it is acknowledged like
// every line, so the machine goes on with its next telegram.
void TestRm3WinCom::overlongLineIsAcknowledged() {
    QVERIFY(oeffnen());
    m_sim->sende({QByteArray(rm3win::Empfangspuffer::MaxZeile + 500, 'X'), "STA=1"});
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->quittiert(), 2, kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"D:STA=1"}, kWarteMs);
}

// Shots without a start telegram fill at most one strip: the oldest give way.
void TestRm3WinCom::editListAtMostOneStrip() {
    QVERIFY(oeffnen());
    QList<QByteArray> schuesse{"STA=1"};
    const int anzahl = TRm3WinCom::MaxEditSchuesse + 10;
    for (int nr = 1; nr <= anzahl; ++nr)
        schuesse << "SCH=" + QByteArray::number(nr) + ";9.5;100.0;0.0;G";
    m_sim->sende(schuesse);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->quittiert(), anzahl + 1, 20000);
    const QList<EditData> liste = m_com->EditList();
    QCOMPARE(liste.size(), TRm3WinCom::MaxEditSchuesse);
    QCOMPARE(liste.first().Schussnr, 11);
    QCOMPARE(liste.last().Schussnr, anzahl);
}

void TestRm3WinCom::brokenTelegramIsRepeated_data() {
    QTest::addColumn<bool>("bruchstueck"); // else the first sending's check character is wrong
    QTest::newRow("Bruchstück vor dem ganzen Telegramm") << true;
    QTest::newRow("falsches Prüfzeichen") << false;
}

// A telegram whose check character does not match (the start of one glued to
// the machine's repeat of it, or one garbled on the line) is neither
// acknowledged nor delivered: the machine sends it again, and the repeat is
// read alone, once.
void TestRm3WinCom::brokenTelegramIsRepeated() {
    QFETCH(bool, bruchstueck);
    const QByteArray schuss = "SCH=2;8.7;150.0;90.0;G";
    QVERIFY(oeffnen());
    m_sim->sende({"STA", "SCH=1;9.8;123.4;45.0;G"});
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->quittiert(), 2, kWarteMs);
    if (bruchstueck) {
        // The line broke off inside a telegram: no check character, no CR.
        m_sim->sendeRoh("SCH=2;8.");
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->unreadByProgram() == 0, kWarteMs); // the program has it
        m_sim->sende(schuss);
    } else {
        m_sim->sendeGestoert(schuss);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->quittiert(), 3, kWarteMs);
    QCOMPARE(m_sim->wiederholt(), 1); // acknowledged only when it came whole
    QCOMPARE(m_sim->fromProgram().count(ACK), 3);
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse.size(), 3, kWarteMs);
    QCOMPARE(m_ereignisse, (QStringList{"D:STA", "D:SCH=1;9.8;123.4;45.0;G",
                                        "D:" + QString::fromLatin1(schuss)}));
    const QList<EditData> liste = m_com->EditList();
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste[1].Schussnr, 2);
    QCOMPARE(liste[1].Ringwert, QStringLiteral("8.7"));
}

// Telegrams that keep failing the check (a noisy line, a machine whose check
// character differs) are told once when three lines in a row failed (OnError
// 1); the line stays open, and a telegram that then passes is delivered. Fewer
// failures before a telegram passes are no fault.
void TestRm3WinCom::telegramsKeepFailingTheCheck() {
    m_sim->setWiederholungMs(300);
    QVERIFY(oeffnen());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    m_sim->sendeGestoert("SCH=1;9.8;123.4;45.0;G", 7);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->quittiert(), 1, kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse.size(), 2, kWarteMs);
    QCOMPARE(m_ereignisse, (QStringList{"F:1", "D:SCH=1;9.8;123.4;45.0;G"}));
    QCOMPARE(m_sim->wiederholt(), 7);
    QVERIFY(m_com->Connected());

    m_sim->sendeGestoert("SCH=2;8.7;150.0;90.0;G", 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->quittiert(), 2, kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse.size(), 3, kWarteMs);
    QCOMPARE(m_ereignisse.last(), QStringLiteral("D:SCH=2;8.7;150.0;90.0;G"));
    // The program's own telegrams go out as before.
    m_com->Reset();
    QVERIFY(warteAufEmpfang(2));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QTest::qWait(100);
    QCOMPARE(m_ereignisse.size(), 3);
}

// The line goes away while the machine is idle: reported once, as a machine
// that does not answer, without waiting for the program's next telegram. A
// machine that only sends nothing is no failure.
void TestRm3WinCom::lineClosedWhileIdle() {
    QVERIFY(oeffnen());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->toProgram().endsWith(ACK), kWarteMs);
    QTest::qWait(1500);
    QCOMPARE(m_ereignisse, QStringList());
    m_sim->closeLine();
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"F:0"}, kWarteMs);
    QTest::qWait(500);
    QCOMPARE(m_ereignisse, QStringList{"F:0"});
    // The window closes the port; nothing of it is left open.
    QVERIFY(m_com->Connected());
    QVERIFY(m_com->SetConnected(false));
    QVERIFY(!m_com->Connected());
}

QTEST_GUILESS_MAIN(TestRm3WinCom)
#include "tst_Rm3WinCom.moc"
