// The training window against each simulated machine on a pseudo-terminal:
// readings fill the grid and the target display, F10 restarts in the first
// empty column, selecting a cell plays its sound, a port that cannot be opened
// is reported, and a training run writes no file.
#include "DisagSimulator.h"
#include "FensterBedienung.h"
#include "FrameBuilder.h"
#include "ModalDriver.h"
#include "RecordingSound.h"
#include "RecordingUi.h"
#include "RikaSimulator.h"
#include "SamSimulator.h"
#include "SoundDateien.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSounds.h"
#include "forms/QuenForms.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenScheibe.h"
#include "scoring/QuenTraining.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {
constexpr int kCom = 7;

QMap<QString, QByteArray> inhalt(const QString& ordner) {
    QMap<QString, QByteArray> m;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile d(f);
        if (d.open(QIODevice::ReadOnly))
            m.insert(f, d.readAll());
    }
    return m;
}

QString zelle(const TQuenTrainingDlg& d, int c, int r) {
    const QTableWidgetItem* i = d.StringGrid1->item(r, c);
    return i ? i->text() : QString();
}

void klickeZelle(QTableWidget* t, int row, int column) {
    t->scrollToItem(t->item(row, column) ? t->item(row, column) : nullptr);
    const QRect r = t->visualRect(t->model()->index(row, column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

class TestQuenTraining : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void disagColumnsDisplayAndReset();
    void disagStripByStripAndFast();
    void rikaFrameReopensPort();
    void samFrame();
    void frameBrokenOffAndSentAgain_data();
    void frameBrokenOffAndSentAgain();
    void samStrayBytesBetweenFrames_data();
    void samStrayBytesBetweenFrames();
    void framesComingGarbledAreTold_data();
    void framesComingGarbledAreTold();
    void cellSelectionPlaysSound();
    void portThatCannotOpen();
    void trainingWritesNoFile();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();

private:
    void starte(TQuenTrainingDlg& d);
    // Training on the polled machine `typ` of `sim`, tenths shown.
    void anRahmenMaschine(const PolledSimulator& sim, int typ);
    // The display becomes a window of the training window while shown and may go with it.
    QPointer<TQuenScheibeDlg> m_anzeige;
    std::unique_ptr<TestFolder> m_ordner;
};

void TestQuenTraining::init() {
    m_ordner = std::make_unique<TestFolder>();
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    RepariereSchussFarben();
    CnfDat.Schnittstelle = kCom - 1;
    CnfDat.TrainingStreifentyp = 2;
    CnfDat.TrainingSchussProScheibe = 1;
    CnfDat.TrainingTeilergrenze = 500;
    CnfDat.TrainingScheibenspiegel = 1;
    CnfDat.SpiegelGroesse = 300;
    TRm3WinCom::Zeiten() = TRm3WinZeiten{10, 50, 5, 150, 60};
    TRikaCom::Timings() = RikaTimings{20, 4000, 60, 5};
    TSamCom::Timings() = SamTimings{10, 50, 4000, 10, 60};
    m_anzeige = new TQuenScheibeDlg;
    RegistriereFormular(&QuenScheibeDlg, m_anzeige.data());
}

void TestQuenTraining::cleanup() {
    RegistriereFormular(&QuenScheibeDlg, nullptr);
    delete m_anzeige.data();
    platform::clearComPortDevicesForTests();
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    TRikaCom::Timings() = RikaTimings{};
    TSamCom::Timings() = SamTimings{};
    FreigebenSounds();
    m_ordner.reset();
}

void TestQuenTraining::starte(TQuenTrainingDlg& d) {
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
}

void TestQuenTraining::anRahmenMaschine(const PolledSimulator& sim, int typ) {
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = int8_t(typ);
    CnfDat.TrainingZehntel = 1;
}

void TestQuenTraining::disagColumnsDisplayAndReset() {
    DisagSimulator sim;
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = 1;
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QVERIFY(m_anzeige->isVisible());
    QCOMPARE(m_anzeige->Spiegeltyp, 0);
    QTRY_VERIFY(!sim.empfangen().isEmpty()); // the settings telegram
    QVERIFY(sim.empfangeneTexte().first().contains("SSC=1"));

    QList<QByteArray> streifen;
    for (int i = 1; i <= 10; ++i)
        streifen << "SCH=" + QByteArray::number(i) + ";9.0;" + QByteArray::number(100 * i) +
                        ".0;90.0;G";
    sim.sende(streifen);
    QTRY_COMPARE(zelle(d, 0, 9), QStringLiteral("9"));
    QCOMPARE(zelle(d, 0, 10), QStringLiteral(" 90"));
    QCOMPARE(m_anzeige->Schuesse.size(), std::size_t(10));
    QCOMPARE(m_anzeige->MarkierterSchuss, 9);
    // Limit 500: the Teiler up to 500.0, in numeric order.
    QStringList teiler;
    for (int i = 0; i < d.ListBoxTeiler->count(); ++i)
        teiler << d.ListBoxTeiler->item(i)->text();
    QCOMPARE(teiler, (QStringList{" 100.0", " 200.0", " 300.0", " 400.0", " 500.0"}));

    // F10 right after the full column: the next shot goes to the top of column 1.
    QTest::keyClick(&d, Qt::Key_F10);
    sim.sende("SCH=1;8.0;50.0;0.0;G");
    QTRY_COMPARE(zelle(d, 1, 0), QStringLiteral("8"));
    QCOMPARE(zelle(d, 1, 11), QStringLiteral(" 98"));
    QCOMPARE(ui.messages.size(), 0);

    // The grid grows past its five columns.
    QList<QByteArray> viele;
    for (int i = 0; i < 49; ++i)
        viele << "SCH=1;7.0;50.0;0.0;G";
    sim.sende(viele);
    QTRY_COMPARE(zelle(d, 5, 0), QStringLiteral("7"));
    QCOMPARE(d.StringGrid1->columnCount(), 6);

    QTest::keyClick(&d, Qt::Key_F8);
    QCOMPARE(d.StringGrid1->columnCount(), 5);
    QCOMPARE(zelle(d, 0, 0), QString());
    QCOMPARE(d.ListBoxTeiler->count(), 0);
    QVERIFY(m_anzeige->Schuesse.empty());

    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QVERIFY(!d.Rm3WinCom1->Connected());
    QVERIFY(!m_anzeige->isVisible());
    QCOMPARE(CnfDat.TrainingScheibenspiegel, uint8_t(1));
}

// One shot per strip; the scorer switches the printing off in the middle of a
// strip, and the port is opened again with the new settings while the strip's
// end is on its way. When the program takes the line, the machine sends its
// telegram that was not acknowledged again right behind its STX (and gives a
// telegram up after three repeats); after each strip's end it goes on at once
// while the program sends the settings. The program reads that telegram as the
// machine's, not as failed answers: no "nicht gefunden", and every shot in the
// grid, strip by strip and in a fast run.
void TestQuenTraining::disagStripByStripAndFast() {
    DisagSimulator sim;
    QVERIFY(sim.ok());
    sim.setWiederholungMs(1000);
    sim.setWiederholungNachStx(true);
    sim.setAufgebenNach(3);
    sim.setWarteAufEinstellungen(false);
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = 1;
    CnfDat.TrainingScheibenspiegel = 0;
    CnfDat.TrainingScheibenaufdruck = 1;
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.empfangen().isEmpty(), 20000);
    QVERIFY(d.CheckBoxDruck->isChecked());

    QList<QStringList> erwartet(4);
    for (int nr = 1; nr <= 40; ++nr) {
        const int ring = 6 + nr * 7 % 5;
        const bool schnell = nr > 20;
        sim.sendeStreifen(nr,
                          "SCH=1;" + QByteArray::number(ring) + ".0;" +
                              QByteArray::number(100 + nr) + ".0;0.0;G",
                          schnell ? 0 : 600, schnell ? 0 : 150);
        erwartet[(nr - 1) / 10] << QString::number(ring);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!zelle(d, 0, 4).isEmpty(), 20000);
    klicke(d.CheckBoxDruck);
    QVERIFY(!d.CheckBoxDruck->isChecked());
    QVERIFY(d.Rm3WinCom1->Connected());
    // Every telegram of the machine taken, or a message.
    QVERIFY(
        QTest::qWaitFor([&] { return sim.ausstehend() == 0 || !ui.texts().isEmpty(); }, 120000));
    if (!ui.texts().isEmpty())
        qInfo().noquote() << sim.logText();
    QCOMPARE(ui.texts(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(!zelle(d, 3, 9).isEmpty(), 20000);
    QVERIFY(sim.empfangeneTexte().last().contains("KSD")); // printing off
    QList<QStringList> gitter(4);
    for (int spalte = 0; spalte < 4; ++spalte)
        for (int zeile = 0; zeile < 10; ++zeile)
            gitter[spalte] << zelle(d, spalte, zeile);
    if (gitter != erwartet)
        qInfo().noquote() << sim.logText();
    QCOMPARE(gitter, erwartet);
    QCOMPARE(zelle(d, 4, 0), QString());
    QCOMPARE(ui.texts(), QStringList());
    QCOMPARE(sim.aufgegeben(), 0);
    d.close();
}

void TestQuenTraining::rikaFrameReopensPort() {
    RikaSimulator sim;
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = 2;
    CnfDat.TrainingZehntel = 1;
    CnfDat.TrainingSchussProScheibe = 9; // more than the machine takes: 1
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QCOMPARE(CnfDat.TrainingSchussProScheibe, uint8_t(1));
    QTRY_VERIFY(sim.sessions() >= 1);
    sim.queueFrame(buildRikaFrame({frameShot(98, 2480, 248, 496), frameShot(87, -1, 0, 0)}));
    QTRY_COMPARE(zelle(d, 0, 1), QStringLiteral(" 8.7"));
    QCOMPARE(zelle(d, 0, 0), QStringLiteral(" 9.8"));
    QCOMPARE(zelle(d, 0, 10), QStringLiteral("18.5"));
    QCOMPARE(ui.beeps, 1); // the Teiler that was not measured
    QCOMPARE(m_anzeige->Schuesse.size(), std::size_t(2));
    QTRY_VERIFY(sim.sessions() >= 2); // closed for the frame and opened again
    QVERIFY(d.RikaCom1->Connected());
    d.close();
    QVERIFY(!d.RikaCom1->Connected());
}

void TestQuenTraining::samFrame() {
    SamSimulator sim;
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = 3;
    CnfDat.TrainingScheibenspiegel = 0;
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QVERIFY(!m_anzeige->isVisible());
    QVERIFY(!d.MaskEditSchussProScheibe->isEnabled());
    sim.queueFrame(buildSamFrame({frameShot(97, 1234, 10, 20), frameShot(104, 90000, 0, 0)}));
    QTRY_COMPARE(zelle(d, 0, 1), QStringLiteral("10"));
    QCOMPARE(zelle(d, 0, 0), QStringLiteral("9"));
    QCOMPARE(d.ListBoxTeiler->count(), 1);
    QCOMPARE(d.ListBoxTeiler->item(0)->text(), QStringLiteral("  12.3"));
    d.close();
    QVERIFY(!d.SamCom1->Connected());
}

void TestQuenTraining::frameBrokenOffAndSentAgain_data() {
    QTest::addColumn<int>("typ");
    QTest::newRow("Rika SAG 1") << 2;
    QTest::newRow("SAM 4000") << 3;
}

// The machine breaks a frame off and sends it again at once from its start
// byte: the grid shows the machine's shots, once, and nothing is reported.
void TestQuenTraining::frameBrokenOffAndSentAgain() {
    QFETCH(int, typ);
    const std::unique_ptr<PolledSimulator> sim = polledSimulator(typ);
    anRahmenMaschine(*sim, typ);
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QTRY_VERIFY(sim->polls() >= 1);
    const QList<machines::FrameShot> drei = {
        frameShot(100, 110, 10, 20), frameShot(91, 120, 30, 40), frameShot(92, 230, 50, 60)};
    sim->breakOffNextFrame(40);
    sim->queueFrame(buildFrame(typ, drei));
    QTRY_COMPARE(sim->taken(), 1);
    QTRY_COMPARE(zelle(d, 0, 10), QStringLiteral("28.3"));
    QCOMPARE(zelle(d, 0, 0), QStringLiteral("10.0"));
    QCOMPARE(zelle(d, 0, 1), QStringLiteral(" 9.1"));
    QCOMPARE(zelle(d, 0, 2), QStringLiteral(" 9.2"));
    QCOMPARE(zelle(d, 0, 3), QString());
    QCOMPARE(d.ListBoxTeiler->count(), 3);
    QVERIFY(ui.messages.isEmpty());
    d.close();
}

void TestQuenTraining::samStrayBytesBetweenFrames_data() {
    QTest::addColumn<int>("bytes");
    QTest::newRow("ein Byte") << 1;
    QTest::newRow("fünf Rauschbytes") << 5;
}

// A frame, stray bytes on the line behind it, the next frame; the machine sends
// a frame not taken again at the next poll. The grid shows each shot once.
void TestQuenTraining::samStrayBytesBetweenFrames() {
    QFETCH(int, bytes);
    SamSimulator sim;
    sim.setRepeatUntaken(true);
    anRahmenMaschine(sim, 3);
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QTRY_VERIFY(sim.polls() >= 1);
    sim.strayAfterNextFrame(PolledSimulator::noise(bytes));
    sim.queueFrames({buildSamFrame({frameShot(80, 1234, 10, 20)}),
                     buildSamFrame({frameShot(90, 2345, 30, 40)})});
    QTRY_COMPARE(sim.taken(), 2);
    const int polls = sim.polls();
    QTRY_VERIFY(sim.polls() >= polls + 3);
    QCOMPARE(zelle(d, 0, 0), QStringLiteral(" 8.0"));
    QCOMPARE(zelle(d, 0, 1), QStringLiteral(" 9.0"));
    QCOMPARE(zelle(d, 0, 2), QString());
    QCOMPARE(zelle(d, 0, 10), QStringLiteral("17.0"));
    QCOMPARE(d.ListBoxTeiler->count(), 2);
    QCOMPARE(sim.framesSent(), 2);
    QVERIFY(ui.messages.isEmpty());
    d.close();
}

void TestQuenTraining::framesComingGarbledAreTold_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Rika SAG 1") << 2
                                << QStringLiteral(
                                       "Auswertmaschine Rika SAG 1\nan COM7: Übertragung gestört!");
    QTest::newRow("SAM 4000") << 3
                              << QStringLiteral(
                                     "Auswertmaschine SAM 4000\nan COM7: Übertragung gestört!");
}

// A frame comes garbled three times in a row, then whole: the scorer is told
// that the transmission is disturbed, machine and port named; the port stays
// open and the grid shows the frame's shots once.
void TestQuenTraining::framesComingGarbledAreTold() {
    QFETCH(int, typ);
    QFETCH(QString, meldung);
    const std::unique_ptr<PolledSimulator> sim = polledSimulator(typ);
    sim->setRepeatUntaken(true);
    anRahmenMaschine(*sim, typ);
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QTRY_VERIFY(sim->polls() >= 1);
    sim->garbleNextSendings(3);
    sim->queueFrame(buildFrame(typ, {frameShot(90, 2000, 1, 1), frameShot(80, 2100, 2, 2)}));
    QTRY_COMPARE(zelle(d, 0, 10), QStringLiteral("17.0"));
    QCOMPARE(zelle(d, 0, 2), QString());
    QCOMPARE(ui.texts(), QStringList{meldung});
    QCOMPARE(ui.messages.first().title, QStringLiteral("Fehler"));
    QTRY_COMPARE(sim->taken(), 1); // acknowledged after the machine's pause
    QVERIFY(d.ButtonReset->text() !=
            QStringLiteral("%1 neu &anmelden F10").arg(typ == 2 ? "Rika SAG 1" : "SAM 4000"));
    d.close();
}

void TestQuenTraining::cellSelectionPlaysSound() {
    schreibeSounds(m_ordner->path(), alleSoundNamen());
    CnfDat.SoundAnzahl = uint8_t(LadeSounds(m_ordner->path()));
    CnfDat.Maschinentyp = 4; // no machine: the grid is filled by hand here
    CnfDat.TrainingZehntel = 1;
    RecordingUi ui;
    RecordingSound sound;
    TQuenTrainingDlg d;
    starte(d);
    d.Grid.setCell(0, 0, QStringLiteral(" 9.5"));
    d.Grid.setCell(0, 1, QStringLiteral("10.2"));
    d.SummenBerechnen();
    m_anzeige->AddSchuss(100, 100, 95, 0);
    m_anzeige->AddSchuss(-100, 100, 102, 0);

    klickeZelle(d.StringGrid1, 0, 0);
    QCOMPARE(sound.played, (QList<QByteArray>{soundInhalt("S_9_5.wav")}));
    QCOMPARE(m_anzeige->MarkierterSchuss, 0);
    klickeZelle(d.StringGrid1, 1, 0);
    QCOMPARE(sound.played.last(), soundInhalt("S_10_2.wav"));
    QCOMPARE(m_anzeige->MarkierterSchuss, 1);
    klickeZelle(d.StringGrid1, 5, 0); // an empty shot cell: the miss
    QCOMPARE(sound.played.last(), soundInhalt("S_FS.wav"));
    QCOMPARE(m_anzeige->MarkierterSchuss, -1);
    const int vorher = sound.played.size();
    klickeZelle(d.StringGrid1, 10, 0); // the sum row: nothing
    QCOMPARE(sound.played.size(), vorher);
    d.CheckBoxZehntel->click();
    klickeZelle(d.StringGrid1, 0, 0);
    QCOMPARE(sound.played.last(), soundInhalt("S_9.wav"));
    QCOMPARE(zelle(d, 0, 10), QStringLiteral(" 19"));
    d.close();
}

void TestQuenTraining::portThatCannotOpen() {
    CnfDat.Maschinentyp = 3;
    CnfDat.Schnittstelle = 98; // COM99: no such port
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Konnte COM99 nicht öffnen!")});
    QCOMPARE(ui.beeps, 1);
    QVERIFY(!d.ButtonReset->isEnabled());
    QCOMPARE(d.GroupBoxAWM->title(), QStringLiteral("SAM 4000"));
    // F10 tries again and reports it the same way instead of failing.
    QTest::keyClick(&d, Qt::Key_F10);
    QCOMPARE(ui.messages.size(), 2);
    d.close();
}

void TestQuenTraining::trainingWritesNoFile() {
    DisagSimulator sim;
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = 0;
    CnfDat.TrainingScheibenspiegel = 0;
    ZintDat.KfgDateiPfad = m_ordner->file(QStringLiteral("Quenstd.kfg"));
    QVERIFY(WriteEinstellungen(ZintDat.KfgDateiPfad));
    m_ordner->write(QStringLiteral("Ze20240301Vereinsabend.erg"), QByteArray(700, 'x'));
    const QMap<QString, QByteArray> vorher = inhalt(m_ordner->path());
    RecordingUi ui;
    TQuenTrainingDlg d;
    starte(d);
    sim.sende({"SCH=1;9.0;100.0;0.0;G", "SCH=2;8.0;200.0;90.0;G"});
    QTRY_COMPARE(zelle(d, 0, 1), QStringLiteral("8"));
    d.MaskEditTlGr->setText(QStringLiteral("50"));
    d.EinstellungenLesen();
    QCOMPARE(CnfDat.TrainingTeilergrenze, 100);
    d.close();
    QCOMPARE(inhalt(m_ordner->path()), vorher);
}

void TestQuenTraining::tabLeavesTheGrid_data() {
    QTest::addColumn<bool>("zurueck"); // Shift+Tab, else Tab
    QTest::newRow("Tab") << false;
    QTest::newRow("Umschalt+Tab") << true;
}

// The grid of readings has the keys after the opening. Tab (or Shift+Tab) leaves
// it for the next control, and going on through the window reaches every button,
// the settings and the check boxes once, "Löschen F8" among them: Enter there
// clears the grid.
void TestQuenTraining::tabLeavesTheGrid() {
    QFETCH(bool, zurueck);
    DisagSimulator sim;
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    CnfDat.Maschinentyp = 1;
    RecordingUi ui;
    TQuenTrainingDlg d;
    QVERIFY(zeigeAktiv(&d));
    QTRY_COMPARE(QApplication::activeWindow(), &d);
    QCOMPARE(QApplication::focusWidget(), d.StringGrid1);
    sim.sende({"SCH=1;9.0;100.0;0.0;G", "SCH=2;8.0;200.0;90.0;G"});
    QTRY_COMPARE(zelle(d, 0, 1), QStringLiteral("8"));
    QCOMPARE(QApplication::focusWidget(), d.StringGrid1);

    const Qt::KeyboardModifiers umschalter = zurueck ? Qt::ShiftModifier : Qt::NoModifier;
    QList<QWidget*> erreicht;
    for (int i = 0; i < 20 && QApplication::focusWidget() != d.ButtonDeleteAll; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, umschalter);
        erreicht << QApplication::focusWidget();
    }
    const QList<QWidget*> vorwaerts = {
        d.ListBoxTeiler, d.ComboBoxStreifentyp, d.MaskEditSchussProScheibe, d.MaskEditTlGr,
        d.CheckBoxDruck, d.CheckBoxScheibe,     d.CheckBoxZehntel,          d.ButtonEnde,
        d.ButtonHilfe,   d.ButtonDeleteAll};
    const QList<QWidget*> rueckwaerts = {d.ButtonReset, d.ButtonDeleteAll};
    QCOMPARE(erreicht, zurueck ? rueckwaerts : vorwaerts);
    QTest::keyClick(d.ButtonDeleteAll, Qt::Key_Return);
    QCOMPARE(zelle(d, 0, 0), QString());
    QCOMPARE(zelle(d, 0, 1), QString());
    QCOMPARE(QApplication::focusWidget(), d.StringGrid1);
    QVERIFY(ui.messages.isEmpty());
    d.close();
}

QTEST_MAIN(TestQuenTraining)
#include "tst_QuenTraining.moc"
