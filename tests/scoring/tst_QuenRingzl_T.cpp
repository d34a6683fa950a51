// The ring counter beside result entry: shots typed by hand, a Disag machine
// simulated on a pseudo-terminal, SAM 4000 frames, and what reaches the list file
// without a key pressed.
#include "DisagSimulator.h"
#include "EingabeListe.h"
#include "FensterBedienung.h"
#include "FrameBuilder.h"
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "RikaSimulator.h"
#include "SamSimulator.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "machines/MachineComponent.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenScheibe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace eingabeliste;

namespace {
constexpr int kCom = 5; // Schnittstelle 4
}

class TestRingzaehler : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void byHandNinePlusEight();
    void disagStripLandsInTheFile();
    void samFrameWithThirteenShots();
    void polledMachineLandsInTheFile_data();
    void polledMachineLandsInTheFile();
    void missingPortReportsAndStaysOpen();
    void disagEditRequestKeepsTheTenth_data();
    void disagEditRequestKeepsTheTenth();

private:
    void oeffne(int maschinentyp, int scheibe = Ringe);
    void nummer(const QString& nr);
    QString serienText(int i) const;

    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<RecordingUi> m_ui;
    std::optional<FreshGlobals> m_frisch;
    TQuenErgListXErgebniseingabeDlg* m_eingabe = nullptr;
    TQuenRingzl_TlDlg* m_zaehler = nullptr;
    QPointer<TQuenScheibeDlg> m_anzeige;
};

void TestRingzaehler::init() {
    m_ordner = std::make_unique<TestFolder>();
    m_ui = std::make_unique<RecordingUi>();
    m_frisch.emplace();
    TQuenRingzl_TlDlg::ResetDisagZustand();
    TQuenRingzl_TlDlg::Zeiten() = RingCounterTimings{0, 0};
    TRm3WinCom::Zeiten() = TRm3WinZeiten{10, 50, 5, 150, 60};
    TRikaCom::Timings() = RikaTimings{20, 3000, 60, 5};
    TSamCom::Timings() = SamTimings{1, 2, 3000, 10, 60};
}

void TestRingzaehler::cleanup() {
    if (m_zaehler)
        m_zaehler->hide();
    if (m_eingabe)
        m_eingabe->hide();
    for (auto* v : {static_cast<const void*>(&QuenRingzl_TlDlg),
                    static_cast<const void*>(&QuenErgListXErgebniseingabeDlg),
                    static_cast<const void*>(&QuenScheibeDlg)})
        RegistriereFormular(v, nullptr);
    delete m_anzeige; // the counter may have made it its own window
    delete m_zaehler;
    delete m_eingabe;
    m_zaehler = nullptr;
    m_eingabe = nullptr;
    m_anzeige = nullptr;
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    TRikaCom::Timings() = RikaTimings{};
    TSamCom::Timings() = SamTimings{};
    platform::clearComPortDevicesForTests();
    m_ui.reset();
    m_frisch.reset();
    m_ordner.reset();
}

void TestRingzaehler::oeffne(int maschinentyp, int scheibe) {
    m_ordner->write(kListe, baueListe());
    ZintDat.ErgDateiPfad = m_ordner->file(kListe);
    QVERIFY(ReadErgebnisliste(ZintDat.ErgDateiPfad));
    ErgKopf.Scheiben[scheibe].SpiegelAnzeigen = 1;
    ZintDat.EingabeScheibe = scheibe;
    CnfDat.BeiTlnWechsel = 1;
    CnfDat.Maschinentyp = static_cast<int8_t>(maschinentyp);
    CnfDat.Schnittstelle = kCom - 1;
    CnfDat.ZeigeNameFenster = 0;
    m_eingabe = new TQuenErgListXErgebniseingabeDlg;
    m_anzeige = new TQuenScheibeDlg;
    m_zaehler = new TQuenRingzl_TlDlg;
    RegistriereFormular(&QuenErgListXErgebniseingabeDlg, m_eingabe);
    RegistriereFormular(&QuenScheibeDlg, m_anzeige);
    RegistriereFormular(&QuenRingzl_TlDlg, m_zaehler);
    QVERIFY(zeigeAktiv(m_eingabe));
}

void TestRingzaehler::nummer(const QString& nr) {
    QCOMPARE(QApplication::focusWidget(), m_eingabe->EditSNr);
    QTest::keyClicks(m_eingabe->EditSNr, nr);
    QTest::keyClick(m_eingabe->EditSNr, Qt::Key_Return);
}

QString TestRingzaehler::serienText(int i) const {
    return qobject_cast<QLineEdit*>(m_eingabe->Feld(0, i))->text();
}

void TestRingzaehler::byHandNinePlusEight() {
    oeffne(4);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_zaehler));
    QCOMPARE(m_zaehler->GroupBoxAWM->title(), QStringLiteral("Betrieb ohne Ringlesemaschine"));
    QVERIFY(m_zaehler->Label1->text().startsWith(QStringLiteral("Manuelle Ringeingabe")));
    QCOMPARE(QApplication::focusWidget(), m_zaehler->EditRinge[0]);
    for (const char* taste : {"9", "+", "x", "8"})
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(taste));
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRinge[1]->text(), QStringLiteral("10"));
    QCOMPARE(m_zaehler->EditRinge[2]->text(), QStringLiteral("8"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 27"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Taken over into the first series, stored, and the counter is empty again.
    QCOMPARE(serienText(0), QStringLiteral("27"));
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 27);
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("0 "));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  0"));
    QCOMPARE(m_eingabe->MaskeGeaendert, 0);

    // A second series goes into the next field.
    for (const char* taste : {"7", "7"})
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(taste));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 1), 14);
    QVERIFY(m_ui->messages.isEmpty());
}

void TestRingzaehler::disagStripLandsInTheFile() {
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    nummer(QStringLiteral("1")); // Huber: series 91..94 typed before, Teiler 8.1 and 15.2
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
    QTRY_VERIFY(!sim.empfangen().isEmpty()); // the settings of the target went out
    QVERIFY(sim.empfangeneTexte().last().contains("SSC=1"));
    QVERIFY(m_anzeige->isVisible());

    const QList<QByteArray> streifen{"SCH=1;9.0;300.0;0.0;G", "SCH=2;10.2;40.0;90.0;G",
                                     "SCH=3;9.0;300.0;0.0;G", "SCH=4;9.0;300.0;0.0;G",
                                     "SCH=5;8.0;600.0;0.0;G", "SCH=6;9.0;300.0;0.0;G",
                                     "SCH=7;10.0;55.5;0.0;G", "SCH=8;9.0;---;0.0;G",
                                     "SCH=9;9.0;300.0;0.0;G", "SCH=10;10.5;3.0;0.0;G"};
    sim.sende(streifen);
    QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("10"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 92"));
    QCOMPARE(m_zaehler->EditTeiler[1]->text(), QStringLiteral("40.0"));
    QCOMPARE(m_zaehler->EditTeiler[7]->text(), QStringLiteral("10001.0"));
    QCOMPARE(m_anzeige->count(), 10);
    QCOMPARE(m_zaehler->BesterTeiler, 30); // 3.0 in tenths; the shot without Teiler not
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 0, Ringe, 4), 0); // not yet taken over

    // The next shot takes the complete series over: no key pressed.
    sim.sende("SCH=1;7.0;123.0;0.0;G");
    QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("7"));
    QCOMPARE(m_zaehler->EditRinge[1]->text(), QStringLiteral("0 "));
    const QByteArray d = m_ordner->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 92); // the first empty series
    QCOMPARE(wertImSatz(d, 0, Ringe, 0), 91);
    QCOMPARE(wertImSatz(d, 0, Zehntel, 1), 920); // the combined ring target (tenths)
    // The combined Teiler target, factor 2.00, limit 500: 3.0 becomes 6.0 and is the
    // best beside the stored 8.1 and 15.2; 80.0 and 111.0 are not among the best three.
    QCOMPARE(wertImSatz(d, 0, Teiler, 13), 600);
    QCOMPARE(wertImSatz(d, 0, Teiler, 14), 810);
    QCOMPARE(wertImSatz(d, 0, Teiler, 15), 1520);
    QCOMPARE(serienText(4), QStringLiteral("92"));
    QCOMPARE(m_anzeige->count(), 11);
    QVERIFY(m_ui->messages.isEmpty());
}

void TestRingzaehler::samFrameWithThirteenShots() {
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(3);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    m_ui->messages.clear();
    m_ui->beeps = 0;
    QList<machines::FrameShot> schuesse;
    for (int i = 0; i < 13; ++i)
        schuesse << frameShot(i < 10 ? 95 : 80 + i, 1234 + i, 10, 20);
    m_zaehler->RahmenData(QString::fromLatin1(buildSamFrame(schuesse)));
    // The first ten are summed and taken over, the last three stay in the fields.
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 90);
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRinge[2]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRinge[3]->text(), QStringLiteral("0 "));
    QCOMPARE(m_zaehler->EditTeiler[0]->text(), QStringLiteral("12.5")); // 1244 raised to 1250
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 27"));
    QCOMPARE(m_anzeige->count(), 3);
    // The next frame: its shot joins the queue, and only it is drawn.
    m_zaehler->RahmenData(QString::fromLatin1(buildSamFrame({frameShot(100, -1, 0, 0)})));
    QCOMPARE(m_zaehler->SchussListe.size(), std::size_t(4));
    QCOMPARE(m_anzeige->count(), 4);
    QCOMPARE(m_ui->beeps, 1); // the shot without Teiler
}

void TestRingzaehler::polledMachineLandsInTheFile_data() {
    QTest::addColumn<int>("typ");
    QTest::newRow("Rika SAG 1") << 2;
    QTest::newRow("SAM 4000") << 3;
}

void TestRingzaehler::polledMachineLandsInTheFile() {
    QFETCH(int, typ);
    std::unique_ptr<PolledSimulator> sim;
    if (typ == 2)
        sim = std::make_unique<RikaSimulator>();
    else
        sim = std::make_unique<SamSimulator>();
    platform::setComPortDeviceForTests(kCom, sim->portPath());
    auto rahmen = [typ](const QList<machines::FrameShot>& s) {
        return typ == 2 ? buildRikaFrame(s) : buildSamFrame(s);
    };
    oeffne(typ);
    nummer(QStringLiteral("1"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
    QVERIFY(m_ui->messages.isEmpty());

    // A strip of ten, then one more shot: the ten go into the file without a key.
    QList<machines::FrameShot> zehn;
    for (int i = 0; i < 10; ++i)
        zehn << frameShot(90 + i, 3000 + 100 * i, 5 * i, 3 * i);
    zehn[4] = frameShot(100, 410, 0, 0); // Teiler 4.1 doubles to 8.2
    sim->queueFrame(rahmen(zehn));
    QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 91"));
    QCOMPARE(m_zaehler->EditTeiler[4]->text(), QStringLiteral("4.1"));
    QCOMPARE(m_anzeige->count(), 10);
    sim->queueFrame(rahmen({frameShot(80, 2000, 1, 1)}));
    QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  8"));
    const QByteArray d = m_ordner->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 91);
    QCOMPARE(wertImSatz(d, 0, Teiler, 13), 810);
    QCOMPARE(wertImSatz(d, 0, Teiler, 14), 820);
    QCOMPARE(wertImSatz(d, 0, Teiler, 15), 1520);
    QCOMPARE(m_anzeige->count(), 11);
    QVERIFY(m_ui->messages.isEmpty());
}

void TestRingzaehler::missingPortReportsAndStaysOpen() {
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(1);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    QCOMPARE(m_ui->beeps, 1);
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Konnte COM5 nicht öffnen!")});
    QVERIFY(!m_zaehler->Maschine()->Connected());
    // Typed results still go over.
    m_zaehler->EditRinge[0]->setText(QStringLiteral("10"));
    m_zaehler->ButtonUebernehmen->click();
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 10);
    // A ring target's limit is the largest of its combined Teiler targets, at least 10.
    QCOMPARE(ErgKopf.Scheiben[Ringe].Teilergrenze, 500);
    m_zaehler->MaschineEinstellen(Zehntel);
    QCOMPARE(ErgKopf.Scheiben[Zehntel].Teilergrenze, 10);
}

void TestRingzaehler::disagEditRequestKeepsTheTenth_data() {
    QTest::addColumn<QString>("getippt"); // empty: OK on the value as shown
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("teiler");
    QTest::newRow("unverändert") << QString() << "10.4"
                                 << "55.5";
    QTest::newRow("neu eingegeben") << "9.8"
                                    << "9.8" << QString();
}

// A Disag machine asks to check a shot on a tenths target: the prompt shows the
// ring with its tenth, OK on it changes nothing, and the machine gets back what
// the prompt returns.
void TestRingzaehler::disagEditRequestKeepsTheTenth() {
    QFETCH(QString, getippt);
    QFETCH(QString, ring);
    QFETCH(QString, teiler);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    TQuenRzSchussEditDlg prompt;
    RegistriereFormular(&QuenRzSchussEditDlg, &prompt);
    struct Abmelden {
        ~Abmelden() { RegistriereFormular(&QuenRzSchussEditDlg, nullptr); }
    } abmelden;
    oeffne(1, Zehntel);
    ErgKopf.Scheiben[Zehntel].Streifentyp = 3; // a pistol strip: the prompt, not a message
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
    QTRY_VERIFY(!sim.empfangen().isEmpty());
    sim.sende("SCH=1;10.4;55.5;0.0;F"); // not "G": to be checked
    QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("10.4"));
    QString vorbelegt;
    onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TQuenRzSchussEditDlg*>(w);
        QVERIFY(d);
        vorbelegt = d->MaskEdit1->text();
        if (!getippt.isEmpty())
            QTest::keyClicks(d->MaskEdit1, getippt); // replaces the selected value
        QTest::keyClick(d->MaskEdit1, Qt::Key_Return);
    });
    sim.sende("WSC=-");
    QTRY_VERIFY(sim.empfangeneTexte().contains("EDI=1;1"));
    QCOMPARE(prompt.Label1->text(), QStringLiteral("Schuss Nr. 1 prüfen!"));
    QCOMPARE(vorbelegt, QStringLiteral("10.4"));
    QCOMPARE(m_zaehler->EditRinge[0]->text(), ring);
    QCOMPARE(m_zaehler->EditTeiler[0]->text(), teiler);
    const QByteArray zurueck = "S=1;" + ring.toLatin1() + ";" + ring.toLatin1() + ";U";
    QTRY_VERIFY(sim.empfangeneTexte().contains(zurueck));
    QVERIFY(m_ui->messages.isEmpty());
}

QTEST_MAIN(TestRingzaehler)
#include "tst_QuenRingzl_T.moc"
