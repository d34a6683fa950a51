// The machine settings dialog, driven offscreen against simulated machines on
// pseudo-terminals and an injected list of ports.
#include "DisagSimulator.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "RikaSimulator.h"
#include "SamSimulator.h"
#include "admin/QuenEinstAWM.h"
#include "data/QuenEinstellungen.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "platform/UiServices.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using platform::ComPortEntry;

// Each private slot is one test case. QtTest calls init before every one and cleanup after it, so
// each case starts from the default settings, machine type 1 on the first port, and an empty
// message record. A slot ending in _data supplies rows, and the slot of the same name runs once
// for each row.
class TestQuenEinstAWM : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsSettingsAndOkStoresThem();
    void missingPortIsKept();
    void damagedPortStoresFirst_data();
    void damagedPortStoresFirst();
    void testWithoutUsablePort_data();
    void testWithoutUsablePort();
    void corruptMachineType_data();
    void corruptMachineType();
    void noMachineDisablesButtons();
    void rikaTestAndSearch();
    void disagOnSecondPort();
    void nothingFound();
    void testMessages_data();
    void testMessages();
    void helperValues();

private:
    // The dialog with the ports COMn for each (number, device); shown.
    void oeffne(const QList<std::pair<int, QString>>& ports);
    // QTest::mouseClick delivers press and release at once, so whatever the button does, including
    // the messages it records, has happened by the time this returns, and the next line can check
    // it.
    void klick(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // This is installed as the UI services for the whole run. The tests read back from messages
    // each message the dialog showed, with its text, title, icon and buttons. The replies to the
    // dialog's questions are queued beforehand in answers.
    RecordingUi m_ui;
    // The fixture owns the dialog, so cleanup can destroy it while the hooks it was built with are
    // still set. Reassigning it in oeffne destroys the previous dialog.
    std::unique_ptr<TQuenEinstAWMDlg> m_dlg;
    // This is what the injected port lister returns. The lambda set in init reads this member at
    // the moment it is called, so filling it before the dialog is built decides which ports the
    // dialog offers.
    QList<ComPortEntry> m_ports;
};

// This runs once before all tests, so every dialog built later reports through the recorder.
void TestQuenEinstAWM::initTestCase() {
    platform::setUiServices(&m_ui);
}

// Schnittstelle holds the port number minus one. Here 0 is COM1, and the tests below expect 11 for
// COM12, 9 for COM10 and 3 for COM4.
void TestQuenEinstAWM::init() {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    CnfDat.Maschinentyp = 1;
    CnfDat.Schnittstelle = 0;
    m_ui.messages.clear();
    m_ui.answers.clear();
    // The probes wait a second for each answer: a loaded computer may leave the
    // simulated machine that long before it answers (a silent one costs it).
    TRm3WinCom::Zeiten() = TRm3WinZeiten{3, 500, 2, 1000, 1000};
    TRikaCom::Timings() = RikaTimings{20, 400, 1000, 5};
    TSamCom::Timings() = SamTimings{10, 300, 400, 5, 1000};
    // Replaces the port scan with m_ports, so each test chooses its own ports, including ones
    // whose device cannot be opened.
    TQuenEinstAWMDlg::setPortListForTests([this] { return m_ports; });
}

// Undoes every hook init set and puts the timing structs back to their value-initialised defaults,
// so the next test starts from a known state. The dialog is destroyed first, while those hooks are
// still in place.
void TestQuenEinstAWM::cleanup() {
    m_dlg.reset();
    TQuenEinstAWMDlg::setPortListForTests(nullptr);
    platform::clearComPortDevicesForTests();
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    TRikaCom::Timings() = RikaTimings{};
    TSamCom::Timings() = SamTimings{};
}

// Maps each COMn to its device path and builds the entry {n, "COMn", "COMn (last path part)"}. For
// example, (12, "/dev/null") gives "COM12 (null)", the text the box shows. The dialog is built
// only after the list is complete.
void TestQuenEinstAWM::oeffne(const QList<std::pair<int, QString>>& ports) {
    m_ports.clear();
    for (const auto& [n, device] : ports) {
        platform::setComPortDeviceForTests(n, device);
        const QString name = QStringLiteral("COM%1").arg(n);
        m_ports.append({n, name, QStringLiteral("%1 (%2)").arg(name, device.section('/', -1))});
    }
    m_dlg = std::make_unique<TQuenEinstAWMDlg>();
    m_dlg->show();
    // A QVERIFY here returns only from this helper, but the failure is still recorded against the
    // calling test.
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get(), kFensterFristMs));
}

// A stored 2 preselects COM3. Picking COM12 and type index 3 stores 11 and 3, which shows that the
// type box index equals the stored type and that the port is stored as its number minus one.
void TestQuenEinstAWM::showsSettingsAndOkStoresThem() {
    CnfDat.Schnittstelle = 2;
    oeffne({{3, "/dev/null"}, {12, "/dev/null"}, {200, "/dev/null"}});
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Einstellung Ringlesemaschine"));
    QCOMPARE(m_dlg->ComboBoxAWMTyp->count(), 5);
    QCOMPARE(m_dlg->ComboBoxAWMTyp->currentIndex(), 1);
    // COM200 cannot be stored in the settings' byte: not offered.
    QCOMPARE(m_dlg->ComboBoxComnr->count(), 2);
    QCOMPARE(m_dlg->ComboBoxComnr->currentText(), QStringLiteral("COM3 (null)"));
    m_dlg->ComboBoxComnr->setCurrentIndex(1);
    QCOMPARE(m_dlg->ComboBoxComnr->currentText(), QStringLiteral("COM12 (null)"));
    m_dlg->ComboBoxAWMTyp->setCurrentIndex(3);
    klick(m_dlg->OKBtn);
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QCOMPARE(int(CnfDat.Schnittstelle), 11);
    QCOMPARE(int(CnfDat.Maschinentyp), 3);
    // Abbrechen stores nothing.
    m_dlg->show();
    m_dlg->ComboBoxAWMTyp->setCurrentIndex(0);
    m_dlg->ComboBoxComnr->setCurrentIndex(0);
    klick(m_dlg->CancelBtn);
    QCOMPARE(int(CnfDat.Schnittstelle), 11);
    QCOMPARE(int(CnfDat.Maschinentyp), 3);
}

// A stored 9 is COM10, which is not in the list. It is added without a device text at index 1,
// between COM3 and COM12, and OK keeps 9. With an empty list it still stands selected.
void TestQuenEinstAWM::missingPortIsKept() {
    CnfDat.Schnittstelle = 9; // COM10: an adapter that is unplugged
    oeffne({{3, "/dev/null"}, {12, "/dev/null"}});
    QCOMPARE(m_dlg->ComboBoxComnr->count(), 3);
    QCOMPARE(m_dlg->ComboBoxComnr->currentText(), QStringLiteral("COM10"));
    QCOMPARE(m_dlg->ComboBoxComnr->itemText(2), QStringLiteral("COM12 (null)"));
    klick(m_dlg->OKBtn);
    QCOMPARE(int(CnfDat.Schnittstelle), 9);
    // And with no port at all.
    m_dlg.reset();
    oeffne({});
    QCOMPARE(m_dlg->ComboBoxComnr->currentText(), QStringLiteral("COM10"));
    klick(m_dlg->OKBtn);
    QCOMPARE(int(CnfDat.Schnittstelle), 9);
}

// The rows are negative stored ports, once with COM3 present and once with no port at all. In
// every row the box ends up with no selection (index -1).
void TestQuenEinstAWM::damagedPortStoresFirst_data() {
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<bool>("ports");
    QTest::newRow("-1, COM3 da") << -1 << true;
    QTest::newRow("-5, COM3 da") << -5 << true;
    QTest::newRow("-1, keine Schnittstelle") << -1 << false;
}

// A stored port that names none (a damaged file), or a box with no port at
// all: OK stores COM1, never a value the machine windows cannot open.
void TestQuenEinstAWM::damagedPortStoresFirst() {
    QFETCH(int, gespeichert);
    QFETCH(bool, ports);
    CnfDat.Schnittstelle = int8_t(gespeichert);
    if (ports)
        oeffne({{3, "/dev/null"}});
    else
        oeffne({});
    QCOMPARE(m_dlg->ComboBoxComnr->currentIndex(), -1);
    klick(m_dlg->OKBtn);
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QCOMPARE(int(CnfDat.Schnittstelle), 0);
}

// The first three rows test each machine type with no port. The last row uses type 3 on COM2,
// whose device does not exist. Only the start of the text is compared, because the rest is the
// port's own error text.
void TestQuenEinstAWM::testWithoutUsablePort_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("ports");
    QTest::addColumn<QString>("text");
    QTest::newRow("Disag, keine Schnittstelle") << 1 << false << "Keine Schnittstelle gewählt";
    QTest::newRow("Rika, keine Schnittstelle") << 2 << false << "Keine Schnittstelle gewählt";
    QTest::newRow("SAM, keine Schnittstelle") << 3 << false << "Keine Schnittstelle gewählt";
    QTest::newRow("SAM, Schnittstelle fehlt") << 3 << true << "COM2 (/nonexistent/tty): ";
}

// The test on no port, or on one that cannot be opened, shows what the port
// said, as an error: the machine was not looked for.
void TestQuenEinstAWM::testWithoutUsablePort() {
    QFETCH(int, typ);
    QFETCH(bool, ports);
    QFETCH(QString, text);
    CnfDat.Maschinentyp = int8_t(typ);
    // 1 names COM2. -1 names no port, which is the case where the box has nothing selected.
    CnfDat.Schnittstelle = int8_t(ports ? 1 : -1);
    if (ports)
        oeffne({{2, "/nonexistent/tty"}});
    else
        oeffne({});
    klick(m_dlg->ButtonMaschTest);
    // No override cursor may be left set, even though the test ends before any probe is made.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY2(m_ui.messages[0].text.startsWith(text), qPrintable(m_ui.messages[0].text));
    QCOMPARE(m_ui.messages[0].title, QStringLiteral("Fehler"));
    QCOMPARE(m_ui.messages[0].icon, platform::Icon::Error);
}

// Stored types outside the five box entries 0..4.
void TestQuenEinstAWM::corruptMachineType_data() {
    QTest::addColumn<int>("typ");
    QTest::newRow("-1") << -1;
    QTest::newRow("5") << 5;
    QTest::newRow("127") << 127;
}

// Such a type is shown as entry 4 (no machine) with the test button disabled, and OK writes 4 back
// over the damaged value.
void TestQuenEinstAWM::corruptMachineType() {
    QFETCH(int, typ);
    CnfDat.Maschinentyp = int8_t(typ);
    oeffne({{3, "/dev/null"}});
    QCOMPARE(m_dlg->ComboBoxAWMTyp->currentIndex(), 4);
    QVERIFY(!m_dlg->ButtonMaschTest->isEnabled());
    klick(m_dlg->OKBtn);
    QCOMPARE(int(CnfDat.Maschinentyp), 4);
}

// With type 4 both probe buttons are disabled. Choosing entry 2 enables them, so their state
// follows the type box and not only the stored setting.
void TestQuenEinstAWM::noMachineDisablesButtons() {
    CnfDat.Maschinentyp = 4;
    oeffne({{3, "/dev/null"}});
    QVERIFY(!m_dlg->ButtonMaschTest->isEnabled());
    QVERIFY(!m_dlg->ButtonMaschineSuchen->isEnabled());
    m_dlg->ComboBoxAWMTyp->setCurrentIndex(2);
    QVERIFY(m_dlg->ButtonMaschTest->isEnabled());
    QVERIFY(m_dlg->ButtonMaschineSuchen->isEnabled());
}

// A stored 4 is COM5, where the simulator runs. The test message shows the version as V1.23, while
// the search message shows the raw 123. Answering Yes leaves type 2 on port 4, which is where the
// search found the machine.
void TestQuenEinstAWM::rikaTestAndSearch() {
    RikaSimulator rika;
    QVERIFY(rika.ok());
    CnfDat.Maschinentyp = 2;
    CnfDat.Schnittstelle = 4;
    oeffne({{5, rika.portPath()}});
    klick(m_dlg->ButtonMaschTest);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(m_ui.messages[0].title, QStringLiteral("Info"));
    QCOMPARE(m_ui.messages[0].text,
             QStringLiteral("Auswertmaschine Rika SAG Version V1.23\nan COM5 gefunden!"));
    QCOMPARE(m_ui.messages[0].icon, platform::Icon::Information);

    // The search asks before it stores anything, and this queued Yes is the answer it gets.
    m_ui.answers.enqueue(platform::Answer::Yes);
    klick(m_dlg->ButtonMaschineSuchen);
    QCOMPARE(m_ui.messages.size(), 2);
    QCOMPARE(m_ui.messages[1].title, QStringLiteral("Info Maschinensuche"));
    QCOMPARE(
        m_ui.messages[1].text,
        QStringLiteral("Auswertmaschine Rika SAG Version 123\nan COM5 gefunden!\n\nÜbernehmen ?"));
    QCOMPARE(m_ui.messages[1].icon, platform::Icon::None);
    QCOMPARE(m_ui.messages[1].buttons, platform::Buttons::YesNo);
    QCOMPARE(int(CnfDat.Maschinentyp), 2);
    QCOMPARE(int(CnfDat.Schnittstelle), 4);

    // A machine that answers SYN without a version counts as none.
    rika.setVersion({});
    // An empty version reply produces the not-found text, with nothing between the type name and
    // the line break.
    klick(m_dlg->ButtonMaschTest);
    QCOMPARE(m_ui.messages.last().text,
             QStringLiteral("Auswertmaschine Rika SAG \nan COM5 nicht gefunden!"));
    QCOMPARE(m_ui.messages.last().title, QStringLiteral("Fehler"));
    QCOMPARE(m_ui.messages.last().icon, platform::Icon::Error);
    // A reply with control bytes is shown without them.
    rika.setVersion("1\x07"
                    "23\r");
    // The bell and carriage return are dropped from the reply, so it reads 123 and prints as
    // V1.23. The literal is split after \x07 so that the hex escape does not swallow the digits 2
    // and 3.
    klick(m_dlg->ButtonMaschTest);
    QCOMPARE(m_ui.messages.last().text,
             QStringLiteral("Auswertmaschine Rika SAG Version V1.23\nan COM5 gefunden!"));
}

// The stored type is 3 on COM1, yet the search walks all the ports. COM1 holds a silent simulator,
// COM2 cannot be opened and is skipped, and COM4 answers as type 1. Answering Yes stores type 1
// with port 3 (COM4) and moves both boxes to match.
void TestQuenEinstAWM::disagOnSecondPort() {
    RikaSimulator still;
    still.setSilent(true);
    DisagSimulator disag;
    disag.setModell("RM II");
    QVERIFY(still.ok() && disag.ok());
    CnfDat.Maschinentyp = 3;
    CnfDat.Schnittstelle = 0;
    // COM2 cannot be opened: it is skipped.
    oeffne({{1, still.portPath()}, {2, "/nonexistent/tty"}, {4, disag.portPath()}});
    // This is the answer to the question "take this machine?".
    m_ui.answers.enqueue(platform::Answer::Yes);
    klick(m_dlg->ButtonMaschineSuchen);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(m_ui.messages[0].text,
             QStringLiteral("Disag Modell RM II an\nCOM4 gefunden !\n\nÜbernehmen ?"));
    QCOMPARE(int(CnfDat.Maschinentyp), 1);
    QCOMPARE(int(CnfDat.Schnittstelle), 3);
    QCOMPARE(m_dlg->ComboBoxAWMTyp->currentIndex(), 1);
    QCOMPARE(m_dlg->ComboBoxComnr->currentData().toString(), QStringLiteral("COM4"));
    // Abbrechen afterwards keeps what the search stored.
    klick(m_dlg->CancelBtn);
    // The search wrote the settings itself, so cancelling the dialog afterwards does not undo
    // them.
    QCOMPARE(int(CnfDat.Maschinentyp), 1);
    QCOMPARE(int(CnfDat.Schnittstelle), 3);
}

// With one silent port and one that cannot be opened, the search ends with an error-icon message
// and leaves the stored type 1 unchanged.
void TestQuenEinstAWM::nothingFound() {
    RikaSimulator still;
    still.setSilent(true);
    QVERIFY(still.ok());
    oeffne({{1, still.portPath()}, {2, "/nonexistent/tty"}});
    klick(m_dlg->ButtonMaschineSuchen);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(m_ui.messages[0].text, QStringLiteral("Keine Maschine gefunden !"));
    QCOMPARE(m_ui.messages[0].title, QStringLiteral("Info Maschinensuche"));
    QCOMPARE(m_ui.messages[0].icon, platform::Icon::Error);
    // Five scans, one for each machine name: the start byte of each Rika probe.
    QCOMPARE(still.sessions(), 5);
    QCOMPARE(int(CnfDat.Maschinentyp), 1);
}

// Types 0 and 1 both use the first simulator kind (typ <= 1 below), and port 5 is COM6. With an
// empty model name, the not-found text has nothing between the name and the line break. Type 3's
// name is fixed and appears in both outcomes.
void TestQuenEinstAWM::testMessages_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("da");
    QTest::addColumn<QString>("text");
    QTest::newRow("Disag da") << 0 << true
                              << "Auswertmaschine Disag Modell RM IV\nan COM6 gefunden!";
    QTest::newRow("Disag fehlt") << 1 << false << "Auswertmaschine Disag \nan COM6 nicht gefunden!";
    QTest::newRow("SAM da") << 3 << true << "Auswertmaschine SAM 4000\nan COM6 gefunden!";
    QTest::newRow("SAM fehlt") << 3 << false << "Auswertmaschine SAM 4000\nan COM6 nicht gefunden!";
}

void TestQuenEinstAWM::testMessages() {
    QFETCH(int, typ);
    QFETCH(bool, da);
    QFETCH(QString, text);
    // Each row gets one simulator, held through the base class, so the same code reads its port
    // path.
    std::unique_ptr<MachineSimulator> sim;
    if (typ <= 1) {
        auto d = std::make_unique<DisagSimulator>();
        d->setModell("");
        d->setStxBeiEnq(da ? 1 : 0);
        sim = std::move(d);
    } else {
        auto s = std::make_unique<SamSimulator>();
        s->setSilent(!da);
        sim = std::move(s);
    }
    CnfDat.Maschinentyp = int8_t(typ);
    CnfDat.Schnittstelle = 5;
    oeffne({{6, sim->portPath()}});
    klick(m_dlg->ButtonMaschTest);
    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(m_ui.messages[0].text, text);
    QCOMPARE(m_ui.messages[0].title, da ? QStringLiteral("Info") : QStringLiteral("Fehler"));
}

// AwmPortNumber reads the number after COM and gives 0 when there is no number or the text does
// not start with COM. AwmRikaVersion turns 123 into V1.23 and gives V1.00 for a text that is not a
// number. AwmPlainText drops control characters such as escape and delete but keeps markup.
void TestQuenEinstAWM::helperValues() {
    QCOMPARE(AwmPortNumber("COM12 (ttyUSB3)"), 12);
    QCOMPARE(AwmPortNumber("COM"), 0);
    QCOMPARE(AwmPortNumber("ttyS0"), 0);
    QCOMPARE(AwmRikaVersion("123"), QStringLiteral("V1.23"));
    QCOMPARE(AwmRikaVersion("abc"), QStringLiteral("V1.00"));
    // The literal is split after \x7f so that the hex escape does not take in the following 2.
    QCOMPARE(AwmPlainText(QStringLiteral("<b>1\x1b\x7f"
                                         "2</b>")),
             QStringLiteral("<b>12</b>"));
}

// QTEST_MAIN provides main together with an application object. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestQuenEinstAWM)
#include "tst_QuenEinstAWM.moc"
