// The ring counter beside result entry: shots typed by hand, a Disag machine
// simulated on a pseudo-terminal, SAM 4000 frames, and what reaches the list file
// without a key pressed.
#include "ContextMenuPaste.h"
#include "CounterBesideEntry.h"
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
#include "data/QuenStammDaten.h"
#include "forms/QuenForms.h"
#include "machines/MachineComponent.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenRzSchussSchb.h"
#include "scoring/QuenScheibe.h"
#include "scoring/QuenTraining.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <numeric>
#include <optional>

using namespace eingabeliste;

namespace {
constexpr int kCom = 5; // Schnittstelle 4
// Upper bound of a wait for the machine's line: each ends as soon as what it waits
// for is there, and a loaded machine may be seconds late.
constexpr int kWarteMs = 20000;

// The ways text gets into a field besides typing (the middle button: on an X
// display, tst_QuenRingzl_T_x11).
enum Weg { kStrgV, kUmschaltEinfg, kKontextmenue, kEntf, kEingabemethode, kTippen };

// The ways the counter is closed.
enum Schliessen { kCancelBtn, kEsc, kF3, kSchliessfeld, kEingabeF11, kEingabeF12, kEingabeEnde };

// The two polled machines: Rika SAG 1 (2) and SAM 4000 (3).
void rahmenMaschinen() {
    QTest::addColumn<int>("typ");
    QTest::newRow("Rika SAG 1") << 2;
    QTest::newRow("SAM 4000") << 3;
}

// The last settings telegram the Disag machine received.
QByteArray letzteEinstellungen(const DisagSimulator& sim) {
    const QList<QByteArray> t = sim.empfangeneTexte();
    for (auto it = t.crbegin(); it != t.crend(); ++it)
        if (it->contains("SSC="))
            return *it;
    return {};
}
} // namespace

class TestRingzaehler : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void byHandNinePlusEight();
    void byHandOtherKeysChangeNothing_data();
    void deleteAndPasteGoThroughTheFilter_data();
    void deleteAndPasteGoThroughTheFilter();
    void byHandOtherKeysChangeNothing();
    void everyClosingTakesOverOnce_data();
    void everyClosingTakesOverOnce();
    void disagStripLandsInTheFile();
    void disagFragmentIsNoShot();
    void disagSeriesEndOnStripChange();
    void disagTelegramsKeepFailingTheCheck();
    void printingFollowsTheBox();
    void frameOverTenShowsItsShotsBeforeTakeOver_data();
    void frameOverTenShowsItsShotsBeforeTakeOver();
    void tenthsTargetShowsTheSeriesInTenths();
    void rikaSignsOnAgainAfterError_data();
    void rikaSignsOnAgainAfterError();
    void signOnOfferEndsWithTheOpening();
    void polledMachineLandsInTheFile_data();
    void polledMachineLandsInTheFile();
    void frameBrokenOffAndSentAgain_data();
    void frameBrokenOffAndSentAgain();
    void strayBytesBetweenFrames_data();
    void strayBytesBetweenFrames();
    void framesComingGarbledAreTold_data();
    void framesComingGarbledAreTold();
    void missingPortReportsAndStaysOpen();
    void anotherMachineBeforeLeavesNothing_data();
    void anotherMachineBeforeLeavesNothing();
    void disagEditRequestKeepsTheTenth_data();
    void disagEditRequestKeepsTheTenth();
    void addedAnnualValueIsStored_data();
    void addedAnnualValueIsStored();
    void seriesReadAfterTargetChangeAsksOnce();
    void shotsAfterStoreAskOnParticipantChange_data();
    void shotsAfterStoreAskOnParticipantChange();
    void enterOnAControlDoesItsOwn_data();
    void enterOnAControlDoesItsOwn();

private:
    void oeffne(int maschinentyp, int scheibe = Ringe);
    // Schmid's counter open on the Disag machine `sim`, its settings sent.
    void zaehlerAnDisag(const DisagSimulator& sim);
    void nummer(const QString& nr);
    void mitRahmenMaschine(PolledSimulator& sim, int typ, const QString& nr);
    QString serienText(int i) const;
    void aktiv(QWidget* fenster);
    void rikaVerstummt(RikaSimulator& sim);
    // The counter of participant 5 opened from result entry with the machine `typ`.
    void zaehlerOeffnenMit(int typ);
    // What the scorer sees of the counter's controls: each one's name, whether it
    // is shown and enabled, and its caption. (Whether a box is checked follows
    // the target: without a machine its display is switched off in the list.)
    QStringList zaehlerBild() const;

    CounterBesideEntry m_fenster;
    TQuenErgListXErgebniseingabeDlg* m_eingabe = nullptr;
    TQuenRingzl_TlDlg* m_zaehler = nullptr;
    TQuenScheibeDlg* m_anzeige = nullptr;
    QPointer<QWidget> m_training;
    QPointer<QWidget> m_nachtrag;
};

void TestRingzaehler::init() {
    m_fenster.begin();
    CounterBesideEntry::quickMachines();
    TRikaCom::Timings() = RikaTimings{20, 3000, 60, 5};
    TSamCom::Timings() = SamTimings{1, 2, 3000, 10, 60};
}

void TestRingzaehler::cleanup() {
    m_fenster.destroy();
    m_eingabe = nullptr;
    m_zaehler = nullptr;
    m_anzeige = nullptr;
    for (auto* v : {static_cast<const void*>(&QuenTrainingDlg),
                    static_cast<const void*>(&QuenErgListXJwNachtragDlg)})
        RegistriereFormular(v, nullptr);
    delete m_training;
    delete m_nachtrag;
    CounterBesideEntry::normalMachines();
    m_fenster.end();
}

void TestRingzaehler::oeffne(int maschinentyp, int scheibe) {
    m_fenster.create(maschinentyp, scheibe, kCom);
    m_eingabe = m_fenster.entry;
    m_zaehler = m_fenster.counter;
    m_anzeige = m_fenster.display;
    QVERIFY(zeigeAktiv(m_eingabe));
}

void TestRingzaehler::zaehlerAnDisag(const DisagSimulator& sim) {
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
    QTRY_VERIFY_WITH_TIMEOUT(!letzteEinstellungen(sim).isEmpty(), kWarteMs);
}

void TestRingzaehler::nummer(const QString& nr) {
    QCOMPARE(QApplication::focusWidget(), m_eingabe->EditSNr);
    QTest::keyClicks(m_eingabe->EditSNr, nr);
    QTest::keyClick(m_eingabe->EditSNr, Qt::Key_Return);
}

// The counter of participant `nr` with the polled machine `typ` signed on.
void TestRingzaehler::mitRahmenMaschine(PolledSimulator& sim, int typ, const QString& nr) {
    QVERIFY(sim.ok());
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(typ);
    nummer(nr);
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->Maschine() && m_zaehler->Maschine()->Connected());
}

// The window the scorer clicks into becomes the active one. (A window of result
// entry counts as active while result entry is, so QWidget::isActiveWindow does
// not tell which of the two has the keys.)
void TestRingzaehler::aktiv(QWidget* fenster) {
    fenster->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), fenster);
}

QString TestRingzaehler::serienText(int i) const {
    return qobject_cast<QLineEdit*>(m_eingabe->Feld(0, i))->text();
}

void TestRingzaehler::byHandNinePlusEight() {
    oeffne(4);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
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
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 27);
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("0 "));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  0"));
    QCOMPARE(m_eingabe->MaskeGeaendert, 0);

    // A second series goes into the next field.
    for (const char* taste : {"7", "7"})
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(taste));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 1), 14);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestRingzaehler::byHandOtherKeysChangeNothing_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalter");
    QTest::addColumn<QString>("eingabemethode"); // text committed by an input method instead
    QTest::newRow("Rücktaste") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QString();
    QTest::newRow("Einfügen Strg+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << QString();
    QTest::newRow("Buchstabe") << int(Qt::Key_X) << int(Qt::NoModifier) << QString();
    QTest::newRow("Eingabemethode, Akzent") << 0 << 0 << QStringLiteral("\u00b4");
    QTest::newRow("Eingabemethode, hochgestellte Ziffer") << 0 << 0 << QStringLiteral("\u2079");
}

void TestRingzaehler::byHandOtherKeysChangeNothing() {
    QFETCH(int, taste);
    QFETCH(int, umschalter);
    QFETCH(QString, eingabemethode);
    oeffne(4);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QLineEdit* feld = m_zaehler->EditRinge[0];
    QCOMPARE(feld->text(), QStringLiteral("9"));
    feld->setFocus(Qt::MouseFocusReason);
    feld->end(false);
    QApplication::clipboard()->setText(QStringLiteral("7"));
    if (eingabemethode.isEmpty())
        QTest::keyClick(feld, Qt::Key(taste), Qt::KeyboardModifiers(umschalter));
    else
        commitThroughInputMethod(feld, eingabemethode);
    // A key that is no shot is swallowed: the field keeps its shot and the focus.
    QCOMPARE(feld->text(), QStringLiteral("9"));
    QCOMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  9"));
}

void TestRingzaehler::deleteAndPasteGoThroughTheFilter_data() {
    QTest::addColumn<int>("scheibe");
    QTest::addColumn<int>("feld");          // 0..9 a ring field, 10 the sum, 11 the first Teiler
    QTest::addColumn<int>("weg");           // how the text gets in
    QTest::addColumn<QString>("einfuegen"); // pasted over the field's text; Entf: typed after it
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Ring, Strg+V") << int(Ringe) << 0 << int(kStrgV) << "1a0b"
                                  << "10";
    QTest::newRow("Ring, Umschalt+Einfg") << int(Ringe) << 3 << int(kUmschaltEinfg) << "0 ab"
                                          << "0";
    QTest::newRow("Ring, Kontextmenü") << int(Ringe) << 0 << int(kKontextmenue) << "1,0"
                                       << "10";
    QTest::newRow("Zehntelring, Strg+V") << int(Zehntel) << 0 << int(kStrgV) << "9,7x"
                                         << "9.7";
    QTest::newRow("Summe, Strg+V") << int(Ringe) << 10 << int(kStrgV) << "78ab"
                                   << "78";
    QTest::newRow("Summe, Kontextmenü") << int(Ringe) << 10 << int(kKontextmenue) << "x95"
                                        << "95";
    QTest::newRow("Teiler, Umschalt+Einfg") << int(Ringe) << 11 << int(kUmschaltEinfg) << "12,34"
                                            << "12.3";
    QTest::newRow("Ring, Entf") << int(Ringe) << 0 << int(kEntf) << "7"
                                << "7";
    QTest::newRow("Summe, Entf") << int(Ringe) << 10 << int(kEntf) << "7"
                                 << "7";
    QTest::newRow("Teiler, Entf") << int(Ringe) << 11 << int(kEntf) << "5"
                                  << "5";
    QTest::newRow("Ring, Eingabemethode") << int(Ringe) << 0 << int(kEingabemethode) << "x9@"
                                          << "9";
    QTest::newRow("Zehntelring, Eingabemethode")
        << int(Zehntel) << 0 << int(kEingabemethode) << "ab,9"
        << ".9";
    QTest::newRow("Summe, Eingabemethode") << int(Ringe) << 10 << int(kEingabemethode) << "^95"
                                           << "95";
    QTest::newRow("Teiler, Eingabemethode") << int(Ringe) << 11 << int(kEingabemethode) << "1x2,3"
                                            << "12.3";
    // A ring field takes what one shot can be; a key that would make it more is refused.
    QTest::newRow("Ring, getippt 102") << int(Ringe) << 0 << int(kTippen) << "102"
                                       << "10";
    QTest::newRow("Ring, getippt 11") << int(Ringe) << 4 << int(kTippen) << "11"
                                      << "1";
    QTest::newRow("Ring, Strg+V 78") << int(Ringe) << 0 << int(kStrgV) << "78"
                                     << "7";
    QTest::newRow("Zehntelring, getippt 10.9") << int(Zehntel) << 0 << int(kTippen) << "10,9"
                                               << "10.9";
    QTest::newRow("Zehntelring, getippt 11") << int(Zehntel) << 0 << int(kTippen) << "11,5"
                                             << "1.5";
    QTest::newRow("Zehntelring, getippt 9.75") << int(Zehntel) << 0 << int(kTippen) << "9,75"
                                               << "9.7";
}

// With a machine the counter's fields take typing like result entry's: Delete
// edits (under X11 it carries U+007F), and every way of pasting types what it
// brings, so the field's filter sees every character.
void TestRingzaehler::deleteAndPasteGoThroughTheFilter() {
    QFETCH(int, scheibe);
    QFETCH(int, feld);
    QFETCH(int, weg);
    QFETCH(QString, einfuegen);
    QFETCH(QString, erwartet);
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(3, scheibe); // SAM 4000, its port missing: typed values only
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
    QLineEdit* e = feld < 10    ? m_zaehler->EditRinge[static_cast<std::size_t>(feld)]
                   : feld == 10 ? m_zaehler->EditRsum
                                : m_zaehler->EditTeiler[0];
    e->setFocus(Qt::MouseFocusReason);
    e->setText(QStringLiteral("0"));
    if (weg == kEntf) {
        e->setCursorPosition(0);
        QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QApplication::sendEvent(e, &entf);
        QTest::keyClicks(e, einfuegen);
        QCOMPARE(e->text(), erwartet);
        return;
    }
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    if (weg == kTippen) {
        QTest::keyClicks(e, einfuegen);
        QCOMPARE(e->text(), erwartet);
        return;
    }
    if (weg == kEingabemethode) {
        commitThroughInputMethod(e, einfuegen);
        QCOMPARE(e->text(), erwartet);
        return;
    }
    QGuiApplication::clipboard()->setText(einfuegen);
    if (weg == kStrgV)
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    else if (weg == kUmschaltEinfg)
        QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
    else
        pasteThroughContextMenu(e);
    QTRY_COMPARE(e->text(), erwartet); // Qt's own menu would paste after it shows
}

void TestRingzaehler::everyClosingTakesOverOnce_data() {
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("datei");     // Schmid's first series in the file afterwards
    QTest::addColumn<QString>("maske"); // and in the mask (null: not looked at)
    QTest::newRow("Übernehmen+Ende geklickt") << int(kCancelBtn) << 17 << QStringLiteral("17");
    QTest::newRow("Esc") << int(kEsc) << 17 << QStringLiteral("17");
    QTest::newRow("F3") << int(kF3) << 17 << QStringLiteral("17");
    QTest::newRow("Schließfeld: in der Maske, gespeichert erst später")
        << int(kSchliessfeld) << 0 << QStringLiteral("17");
    QTest::newRow("Ergebniseingabe F11") << int(kEingabeF11) << 17 << QStringLiteral("17");
    QTest::newRow("Ergebniseingabe F12") << int(kEingabeF12) << 17 << QStringLiteral("17");
    QTest::newRow("Ergebniseingabe beendet, Ergebnisse verworfen")
        << int(kEingabeEnde) << 0 << QString();
}

void TestRingzaehler::everyClosingTakesOverOnce() {
    QFETCH(int, weg);
    QFETCH(int, datei);
    QFETCH(QString, maske);
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    StammTln[5] = fixture::stammTln(fixture::Tln(5, QStringLiteral("Schmid, Eva")));
    auto* training = new TQuenTrainingDlg;
    m_training = training;
    RegistriereFormular(&QuenTrainingDlg, training);
    m_nachtrag = new QDialog; // the supplement dialog, which is not looked at here
    RegistriereFormular(&QuenErgListXJwNachtragDlg, m_nachtrag);
    oeffne(1);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
    QVERIFY(m_zaehler->Maschine()->Connected());
    sim.sende(QList<QByteArray>{"SCH=1;9.0;300.0;0.0;G", "SCH=2;8.0;600.0;0.0;G"});
    QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 17"));
    const int zeile = m_zaehler->Zeile;

    bool trainingOffen = false;
    switch (weg) {
    case kCancelBtn:
        QTest::mouseClick(m_zaehler->CancelBtn, Qt::LeftButton);
        break;
    case kEsc:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case kF3:
        QTest::keyClick(m_zaehler, Qt::Key_F3);
        break;
    case kSchliessfeld: // the window system asks the window to close
        QVERIFY(m_zaehler->windowHandle()->close());
        break;
    case kEingabeF11:
        imFenster<TQuenTrainingDlg>([&](TQuenTrainingDlg* t) {
            // Training opens the port that the counter has let go.
            trainingOffen = t->ButtonReset->isEnabled();
            t->close();
        });
        aktiv(m_eingabe);
        QTest::keyClick(m_eingabe, Qt::Key_F11);
        QVERIFY(trainingOffen);
        break;
    case kEingabeF12:
        onNextModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        aktiv(m_eingabe);
        QTest::keyClick(m_eingabe, Qt::Key_F12);
        break;
    case kEingabeEnde:
        m_fenster.ui->answers << platform::Answer::Yes; // drop what the counter holds
        aktiv(m_eingabe);
        QTest::keyClick(m_eingabe, Qt::Key_Escape);
        QVERIFY(!m_eingabe->isVisible());
        break;
    }
    QVERIFY(!m_zaehler->isVisible());
    QVERIFY(!m_zaehler->Maschine()->Connected());
    QCOMPARE(m_zaehler->Zeile, zeile + 1); // taken over once
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), datei);
    if (!maske.isNull())
        QCOMPARE(serienText(0), maske);
    QVERIFY(!m_fenster.ui->texts().contains(QStringLiteral("Konnte COM5 nicht öffnen!")));
    // The program's end asks every window to close; the counter lets it.
    QVERIFY(m_zaehler->windowHandle()->close());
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
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 0, Ringe, 4), 0); // not yet taken over

    // The next shot takes the complete series over: no key pressed.
    sim.sende("SCH=1;7.0;123.0;0.0;G");
    QTRY_COMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("7"));
    QCOMPARE(m_zaehler->EditRinge[1]->text(), QStringLiteral("0 "));
    const QByteArray d = m_fenster.folder->read(kListe);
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
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

// The machine's line breaks off inside a shot telegram, then the machine sends
// it whole: the fragment glued to it is not read as a shot (it was a miss with
// Teiler -1.0 and a sum of 9); the machine's repeat is read once, as it was shot.
void TestRingzaehler::disagFragmentIsNoShot() {
    DisagSimulator sim;
    sim.setWiederholungMs(2000);
    zaehlerAnDisag(sim);
    if (QTest::currentTestFailed())
        return;
    sim.sende(QList<QByteArray>{"STA", "SCH=1;9.8;123.4;45.0;G"});
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"), 20000);
    sim.sendeRoh("SCH=2;8.");
    QTRY_VERIFY_WITH_TIMEOUT(sim.unreadByProgram() == 0, 20000);
    sim.sende("SCH=2;8.7;150.0;90.0;G");
    QTRY_COMPARE_WITH_TIMEOUT(sim.quittiert(), 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRinge[1]->text(), QStringLiteral("8"), 20000);
    QCOMPARE(sim.wiederholt(), 1);
    QCOMPARE(m_zaehler->EditTeiler[1]->text(), QStringLiteral("150.0"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 17"));
    QCOMPARE(m_zaehler->EditRinge[2]->text(), QStringLiteral("0 "));
    QCOMPARE(m_anzeige->count(), 2);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

// One shot per strip: the tenth shot's strip change ends the series and the
// machine gets its settings again; the strip's end follows a moment later. A
// machine that goes on at once and, when the program takes the line, sends its
// telegram that was not acknowledged again right behind its STX: the program
// reads it as the machine's telegram, not as five failed answers ("nicht
// gefunden" at every series' end), and loses nothing the machine sent, also
// in a fast series where the machine gives a telegram up after three repeats.
void TestRingzaehler::disagSeriesEndOnStripChange() {
    DisagSimulator sim;
    sim.setWiederholungMs(1000);
    sim.setWiederholungNachStx(true);
    sim.setAufgebenNach(3);
    sim.setWarteAufEinstellungen(false);
    TQuenRingzl_TlDlg::Zeiten().resetWaitMs = RingCounterTimings{}.resetWaitMs;
    zaehlerAnDisag(sim);
    if (QTest::currentTestFailed())
        return;

    // Two series strip by strip, then two in a fast run. The first series
    // ends with the machine's request to check its shots.
    const QList<QList<int>> serien{{9, 8, 10, 9, 7, 9, 10, 8, 9, 9},
                                   {10, 9, 9, 8, 10, 9, 9, 10, 8, 9},
                                   {7, 8, 9, 10, 9, 8, 7, 9, 10, 9},
                                   {8, 8, 9, 9, 10, 10, 9, 9, 8, 8}};
    int nr = 0;
    for (int serie = 0; serie < serien.size(); ++serie) {
        const bool schnell = serie >= 2;
        for (int ring : serien[serie]) {
            ++nr;
            const QByteArray schuss = "SCH=1;" + QByteArray::number(ring) + ".0;" +
                                      QByteArray::number(100 + nr) + ".0;0.0;G";
            if (nr == 10) {
                sim.sendeNachPause(600, {"STA=10", schuss, "WSC=-10"});
                sim.sendeNachPause(150, {"WSE=10"});
            } else {
                sim.sendeStreifen(nr, schuss, schnell ? 0 : 600, schnell ? 0 : 150);
            }
        }
    }
    // Every telegram of the machine taken, or a message.
    QVERIFY(QTest::qWaitFor(
        [&] { return sim.ausstehend() == 0 || !m_fenster.ui->texts().isEmpty(); }, 120000));
    if (!m_fenster.ui->texts().isEmpty())
        qInfo().noquote() << sim.logText();
    QCOMPARE(m_fenster.ui->texts(), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRinge[9]->text(), QStringLiteral("8"), kWarteMs);
    QTest::keyClick(m_zaehler, Qt::Key_F3); // the last series taken over
    QVERIFY(!m_zaehler->isVisible());

    const QByteArray datei = m_fenster.folder->read(kListe);
    QList<int> imSatz, summen;
    for (int serie = 0; serie < serien.size(); ++serie) {
        imSatz << wertImSatz(datei, 3, Ringe, serie);
        summen << std::accumulate(serien[serie].begin(), serien[serie].end(), 0);
    }
    if (imSatz != summen)
        qInfo().noquote() << sim.logText();
    QCOMPARE(imSatz, summen);
    QCOMPARE(wertImSatz(datei, 3, Ringe, 4), 0);
    QCOMPARE(m_fenster.ui->texts(), QStringList());
    QCOMPARE(sim.aufgegeben(), 0);
    // The checked values went to the machine before its settings.
    const QList<QByteArray> an = sim.empfangeneTexte();
    const qsizetype edi = an.indexOf("EDI=1;1");
    QVERIFY(edi > 0);
    QCOMPARE(an.value(edi + 1), QByteArray("S=1;9.0;9.0;U"));
    QVERIFY(an.value(edi + 2).startsWith("SCH=LG10;"));
}

// A shot telegram that keeps failing the check: the scorer is told, with the
// machine and the port; the port stays open, and the shot is read once it passes.
void TestRingzaehler::disagTelegramsKeepFailingTheCheck() {
    DisagSimulator sim;
    sim.setWiederholungMs(300);
    zaehlerAnDisag(sim);
    if (QTest::currentTestFailed())
        return;
    sim.sendeGestoert("SCH=1;9.0;300.0;0.0;G", 6);
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"), kWarteMs);
    QCOMPARE(m_fenster.ui->texts(),
             QStringList{
                 QStringLiteral("Auswertmaschine Disag RM III/IV\nan COM5: Übertragung gestört!")});
    QCOMPARE(m_fenster.ui->messages.first().title, QStringLiteral("Fehler"));
    QVERIFY(m_zaehler->Maschine()->Connected());
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  9"));
}

void TestRingzaehler::printingFollowsTheBox() {
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
    QTRY_VERIFY(!letzteEinstellungen(sim).isEmpty());
    QVERIFY(!letzteEinstellungen(sim).contains("KSD"));
    klicke(m_zaehler->CheckBoxScheibendrucker); // printing off
    QVERIFY(!m_zaehler->CheckBoxScheibendrucker->isChecked());
    QTRY_VERIFY(letzteEinstellungen(sim).contains("KSD"));
    m_zaehler->hide();
    aktiv(m_eingabe);

    // Opened again the box shows printing on, and the machine is told so.
    const qsizetype vorher = sim.empfangen().size();
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    QTRY_VERIFY(sim.empfangen().size() > vorher);
    QVERIFY(m_zaehler->CheckBoxScheibendrucker->isChecked());
    QVERIFY(!letzteEinstellungen(sim).contains("KSD"));
}

void TestRingzaehler::frameOverTenShowsItsShotsBeforeTakeOver_data() {
    rahmenMaschinen();
}

void TestRingzaehler::frameOverTenShowsItsShotsBeforeTakeOver() {
    QFETCH(int, typ);
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(typ);
    nummer(QStringLiteral("1")); // Huber: series 91..94, Teiler 8.1 and 15.2 in the combined target
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    // Strips of three: the fourth frame carries the queue past ten, and its first
    // shot, the tenth of the series, has the best Teiler (1.00, 2.00 combined).
    QList<machines::FrameShot> schuesse;
    for (int i = 0; i < 12; ++i)
        schuesse << frameShot(i < 10 ? 95 : 80 + i, i == 9 ? 100 : 3000 + 10 * i, i, 2 * i);
    for (int r = 0; r < 4; ++r)
        m_zaehler->RahmenData(QString::fromLatin1(buildFrame(typ, schuesse.mid(3 * r, 3))));

    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 90);
    QCOMPARE(wertImSatz(d, 0, Teiler, 13), 200);
    QCOMPARE(wertImSatz(d, 0, Teiler, 14), 810);
    QCOMPARE(wertImSatz(d, 0, Teiler, 15), 1520);
    QCOMPARE(m_zaehler->BesterTeiler, 100);
    QCOMPARE(m_anzeige->count(), 12); // every shot drawn
    // The last two shots stay in the counter.
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRinge[1]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRinge[2]->text(), QStringLiteral("0 "));
    QCOMPARE(m_zaehler->EditTeiler[0]->text(), QStringLiteral("31.0"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 18"));
}

void TestRingzaehler::tenthsTargetShowsTheSeriesInTenths() {
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(3, Zehntel);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_anzeige->isVisible());
    m_zaehler->RahmenData(QString::fromLatin1(buildSamFrame(
        {frameShot(95, 3000, 0, 0), frameShot(95, 3000, 0, 0), frameShot(95, 3000, 0, 0)})));
    // Whole rings counted, shown in tenths, on the display as in the counter.
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral("27.0"));
    QCOMPARE(m_anzeige->LetzteZeileText, QStringLiteral("27.0"));
}

// The counter opened with the Rika SAG 1 of `sim`, which then falls silent until
// the counter reports it.
void TestRingzaehler::rikaVerstummt(RikaSimulator& sim) {
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    // Silence is reported after 2 s: longer than a loaded machine lets an answer
    // wait while the counter signs on, short against the wait for the report.
    TRikaCom::Timings().silenceMs = 2000;
    oeffne(2);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->Maschine()->Connected());
    // the five at opening, then the target's
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands().size(), 9, kWarteMs);
    sim.setSilent(true);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fenster.ui->messages.isEmpty(), kWarteMs);
}

void TestRingzaehler::rikaSignsOnAgainAfterError_data() {
    QTest::addColumn<bool>("enter"); // Enter on the button, which has the focus
    QTest::newRow("Klick") << false;
    QTest::newRow("Enter") << true;
}

void TestRingzaehler::rikaSignsOnAgainAfterError() {
    QFETCH(bool, enter);
    RikaSimulator sim;
    rikaVerstummt(sim);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_fenster.ui->texts(),
             QStringList{QStringLiteral("Ringlesemaschine Rika SAG 1\nan COM5 nicht gefunden!")});
    QVERIFY(!m_zaehler->Maschine()->Connected());
    QCOMPARE(m_zaehler->ButtonReset->text(), QStringLiteral("Rika SAG 1\nneu anmelden"));

    sim.setSilent(false);
    if (enter) {
        aktiv(m_zaehler);
        QCOMPARE(QApplication::focusWidget(), m_zaehler->ButtonReset);
        QTest::keyClick(m_zaehler->ButtonReset, Qt::Key_Return);
    } else {
        QTest::mouseClick(m_zaehler->ButtonReset, Qt::LeftButton);
    }
    QVERIFY(m_zaehler->Maschine()->Connected());
    // Signed on in a new session, and the target's settings sent again.
    QTRY_COMPARE_WITH_TIMEOUT(sim.sessions(), 2, kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands().size(), 14, kWarteMs);
    QCOMPARE(sim.commands().mid(9), (QStringList{"S010", "T0500", "F01", "U1", "Z2"}));
    QVERIFY(!m_zaehler->ButtonReset->text().contains(QStringLiteral("anmelden")));
    QCOMPARE(m_fenster.ui->messages.size(), 1);
}

// The counter closed while it offered to sign the machine on again: the next
// opening connects the machine, and the button is the plain reset again.
void TestRingzaehler::signOnOfferEndsWithTheOpening() {
    RikaSimulator sim;
    rikaVerstummt(sim);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_zaehler->ButtonReset->text(), QStringLiteral("Rika SAG 1\nneu anmelden"));
    sim.setSilent(false);
    QTest::keyClick(m_zaehler, Qt::Key_F3); // ends the counter
    QVERIFY(!m_zaehler->isVisible());
    aktiv(m_eingabe);
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->Maschine()->Connected());
    aktiv(m_zaehler);
    QCOMPARE(m_zaehler->ButtonReset->text(), QStringLiteral("&Reset F10"));
}

void TestRingzaehler::polledMachineLandsInTheFile_data() {
    rahmenMaschinen();
}

void TestRingzaehler::polledMachineLandsInTheFile() {
    QFETCH(int, typ);
    const std::unique_ptr<PolledSimulator> sim = polledSimulator(typ);
    mitRahmenMaschine(*sim, typ, QStringLiteral("1"));
    QVERIFY(m_fenster.ui->messages.isEmpty());

    // A strip of ten, then one more shot: the ten go into the file without a key.
    QList<machines::FrameShot> zehn;
    for (int i = 0; i < 10; ++i)
        zehn << frameShot(90 + i, 3000 + 100 * i, 5 * i, 3 * i);
    zehn[4] = frameShot(100, 410, 0, 0); // Teiler 4.1 doubles to 8.2
    sim->queueFrame(buildFrame(typ, zehn));
    QTRY_COMPARE(m_zaehler->EditRinge[9]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 91"));
    QCOMPARE(m_zaehler->EditTeiler[4]->text(), QStringLiteral("4.1"));
    QCOMPARE(m_anzeige->count(), 10);
    sim->queueFrame(buildFrame(typ, {frameShot(80, 2000, 1, 1)}));
    QTRY_COMPARE(m_zaehler->EditRsum->text(), QStringLiteral("  8"));
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 91);
    QCOMPARE(wertImSatz(d, 0, Teiler, 13), 810);
    QCOMPARE(wertImSatz(d, 0, Teiler, 14), 820);
    QCOMPARE(wertImSatz(d, 0, Teiler, 15), 1520);
    QCOMPARE(m_anzeige->count(), 11);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestRingzaehler::frameBrokenOffAndSentAgain_data() {
    rahmenMaschinen();
}

// The machine breaks the frame of the first three shots off and sends it again
// at once from its start byte; seven more shots complete the series and one
// more begins the next. The counter shows the machine's shots, the file holds
// the machine's series and its best Teilers, and nothing is reported.
void TestRingzaehler::frameBrokenOffAndSentAgain() {
    QFETCH(int, typ);
    const std::unique_ptr<PolledSimulator> sim = polledSimulator(typ);
    mitRahmenMaschine(*sim, typ, QStringLiteral("5"));

    sim->breakOffNextFrame(40);
    sim->queueFrame(buildFrame(typ, {frameShot(100, 110, 10, 20), frameShot(91, 120, 30, 40),
                                     frameShot(92, 230, 50, 60)}));
    QTRY_COMPARE_WITH_TIMEOUT(sim->taken(), 1, kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral(" 28"), kWarteMs);
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("10"));
    QCOMPARE(m_zaehler->EditRinge[1]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRinge[2]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditTeiler[2]->text(), QStringLiteral("2.3"));

    QList<machines::FrameShot> sieben;
    for (int i = 0; i < 7; ++i)
        sieben << frameShot(90 + i, 3000 + 100 * i, i, -i);
    sim->queueFrame(buildFrame(typ, sieben));
    sim->queueFrame(buildFrame(typ, {frameShot(80, 2000, 1, 1)}));
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral("  8"), kWarteMs);
    const QByteArray d = m_fenster.folder->read(kListe);
    const int schmid = 3;
    QCOMPARE(wertImSatz(d, schmid, Ringe, 0), 91);
    QCOMPARE(wertImSatz(d, schmid, Ringe, 1), 0);
    // The best Teilers, doubled by the combination's factor.
    QCOMPARE(wertImSatz(d, schmid, Teiler, 13), 220);
    QCOMPARE(wertImSatz(d, schmid, Teiler, 14), 240);
    QCOMPARE(wertImSatz(d, schmid, Teiler, 15), 460);
    QCOMPARE(sim->taken(), 3);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestRingzaehler::strayBytesBetweenFrames_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("bytes");
    QTest::newRow("Rika SAG 1, ein Byte") << 2 << 1;
    QTest::newRow("Rika SAG 1, fünf Rauschbytes") << 2 << 5;
    QTest::newRow("SAM 4000, ein Byte") << 3 << 1;
    QTest::newRow("SAM 4000, fünf Rauschbytes") << 3 << 5;
}

// A frame, stray bytes on the line behind it, the next frame; the machine sends
// a frame not taken again at the next poll. Each shot counts once: in the
// counter, and in the series and its record in the file.
void TestRingzaehler::strayBytesBetweenFrames() {
    QFETCH(int, typ);
    QFETCH(int, bytes);
    const std::unique_ptr<PolledSimulator> sim = polledSimulator(typ);
    sim->setRepeatUntaken(true);
    mitRahmenMaschine(*sim, typ, QStringLiteral("1")); // Huber: series 91..94 stored
    QTRY_VERIFY_WITH_TIMEOUT(sim->polls() > 0, kWarteMs);
    sim->strayAfterNextFrame(PolledSimulator::noise(bytes));
    sim->queueFrames({buildFrame(typ, {frameShot(80, 2000, 1, 1)}),
                      buildFrame(typ, {frameShot(90, 2100, 2, 2)})});
    QTRY_COMPARE_WITH_TIMEOUT(sim->taken(), 2, kWarteMs);
    const int polls = sim->polls();
    QTRY_VERIFY_WITH_TIMEOUT(sim->polls() >= polls + 3, kWarteMs);
    QCOMPARE(m_zaehler->EditRinge[0]->text(), QStringLiteral("8"));
    QCOMPARE(m_zaehler->EditRinge[1]->text(), QStringLiteral("9"));
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 17"));

    // Eight more complete the series, one more begins the next.
    QList<machines::FrameShot> acht;
    for (int i = 0; i < 8; ++i)
        acht << frameShot(70, 3000 + 100 * i, i, -i);
    sim->queueFrames({buildFrame(typ, acht), buildFrame(typ, {frameShot(100, 500, 0, 0)})});
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral(" 10"), kWarteMs);
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 73);
    QCOMPARE(wertImSatz(d, 0, Ringe, 5), 0);
    QCOMPARE(sim->framesSent(), 4);
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestRingzaehler::framesComingGarbledAreTold_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Rika SAG 1")
        << 2 << QStringLiteral("Ringlesemaschine Rika SAG 1\nan COM5: Übertragung gestört!");
    QTest::newRow("SAM 4000") << 3
                              << QStringLiteral(
                                     "Ringlesemaschine SAM 4000\nan COM5: Übertragung gestört!");
}

// A frame comes garbled three times in a row, then whole: the scorer is told
// that the transmission is disturbed, machine and port named; the port stays
// open, the series stays, and the frame's shots count once.
void TestRingzaehler::framesComingGarbledAreTold() {
    QFETCH(int, typ);
    QFETCH(QString, meldung);
    const std::unique_ptr<PolledSimulator> sim = polledSimulator(typ);
    sim->setRepeatUntaken(true);
    mitRahmenMaschine(*sim, typ, QStringLiteral("5"));
    QTRY_VERIFY_WITH_TIMEOUT(sim->polls() > 0, kWarteMs);
    sim->queueFrame(buildFrame(typ, {frameShot(100, 500, 0, 0)}));
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral(" 10"), kWarteMs);
    sim->garbleNextSendings(3);
    sim->queueFrame(buildFrame(typ, {frameShot(90, 2000, 1, 1), frameShot(80, 2100, 2, 2)}));
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral(" 27"), kWarteMs);
    QCOMPARE(m_fenster.ui->texts(), QStringList{meldung});
    QCOMPARE(m_fenster.ui->messages.first().title, QStringLiteral("Fehler"));
    QVERIFY(m_zaehler->Maschine()->Connected());
    QTRY_COMPARE_WITH_TIMEOUT(sim->taken(), 2, kWarteMs);
    QCOMPARE(sim->framesSent(), 5);
}

void TestRingzaehler::missingPortReportsAndStaysOpen() {
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(1);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    QCOMPARE(m_fenster.ui->beeps, 1);
    QCOMPARE(m_fenster.ui->texts(), QStringList{QStringLiteral("Konnte COM5 nicht öffnen!")});
    QVERIFY(!m_zaehler->Maschine()->Connected());
    // Typed results still go over.
    m_zaehler->EditRinge[0]->setText(QStringLiteral("10"));
    m_zaehler->ButtonUebernehmen->click();
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 3, Ringe, 0), 10);
    // A ring target's limit is the largest of its combined Teiler targets, at least 10.
    QCOMPARE(ErgKopf.Scheiben[Ringe].Teilergrenze, 500);
    m_zaehler->MaschineEinstellen(Zehntel);
    QCOMPARE(ErgKopf.Scheiben[Zehntel].Teilergrenze, 10);
}

void TestRingzaehler::zaehlerOeffnenMit(int typ) {
    CnfDat.Maschinentyp = static_cast<int8_t>(typ);
    aktiv(m_eingabe);
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QVERIFY(m_zaehler->isVisible());
    aktiv(m_zaehler);
}

QStringList TestRingzaehler::zaehlerBild() const {
    QStringList bild;
    for (const QWidget* w : m_zaehler->findChildren<QWidget*>()) {
        if (w->window() != m_zaehler || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString zeile = w->objectName() + (w->isVisibleTo(m_zaehler) ? " sichtbar" : " verborgen") +
                        (w->isEnabled() ? " aktiv" : " gesperrt");
        if (const auto* k = qobject_cast<const QAbstractButton*>(w))
            zeile += " \"" + k->text() + "\"";
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            zeile += " \"" + g->title() + "\"";
        bild << zeile;
    }
    return bild;
}

void TestRingzaehler::anotherMachineBeforeLeavesNothing_data() {
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("typ");
    const char* const name[] = {"Disag RMII", "Disag RMIII/RMIV", "Rika SAG 1", "SAM 4000",
                                "ohne Maschine"};
    for (int typ : {0, 1, 2, 3, 4})
        for (int vorher : {0, 1, 2, 3, 4})
            if (vorher != typ)
                QTest::addRow("%s, dann %s", name[vorher], name[typ]) << vorher << typ;
}

// The counter opened with one machine, closed, and opened with another machine
// in the same run (the settings changed meanwhile) shows what an opening with
// that machine alone shows: the reset button of both Disag machines (the RM II
// as the RM III / RM IV) is enabled, also after the SAM 4000 (which hides it)
// or a Rika SAG 1 without its port (which disables it). No port can be opened
// here: each machine stays closed.
void TestRingzaehler::anotherMachineBeforeLeavesNothing() {
    QFETCH(int, vorher);
    QFETCH(int, typ);
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(typ);
    nummer(QStringLiteral("5"));
    zaehlerOeffnenMit(typ);
    const QStringList allein = zaehlerBild();
    // Only the Disag machines' button resets here (the Rika's port is closed).
    QCOMPARE(m_zaehler->ButtonReset->isVisibleTo(m_zaehler) && m_zaehler->ButtonReset->isEnabled(),
             typ <= 1);
    QTest::keyClick(m_zaehler, Qt::Key_F3);
    QVERIFY(!m_zaehler->isVisible());

    zaehlerOeffnenMit(vorher);
    QTest::keyClick(m_zaehler, Qt::Key_F3);
    zaehlerOeffnenMit(typ);
    QCOMPARE(zaehlerBild(), allein);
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
    ShotPromptWindow pruefung;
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
    QCOMPARE(pruefung.prompt.Label1->text(), QStringLiteral("Schuss Nr. 1 prüfen!"));
    QCOMPARE(vorbelegt, QStringLiteral("10.4"));
    QCOMPARE(m_zaehler->EditRinge[0]->text(), ring);
    QCOMPARE(m_zaehler->EditTeiler[0]->text(), teiler);
    const QByteArray zurueck = "S=1;" + ring.toLatin1() + ";" + ring.toLatin1() + ";U";
    QTRY_VERIFY(sim.empfangeneTexte().contains(zurueck));
    QVERIFY(m_fenster.ui->messages.isEmpty());
}

void TestRingzaehler::addedAnnualValueIsStored_data() {
    QTest::addColumn<bool>("imZaehler"); // F5 in the counter, else in result entry
    QTest::newRow("Ergebniseingabe F5") << false;
    QTest::newRow("Ringzähler F5") << true;
}

// Annual values added by hand (F5): the added value is stored when the scorer
// goes on to the next participant, also when the mask was stored just before.
void TestRingzaehler::addedAnnualValueIsStored() {
    QFETCH(bool, imZaehler);
    platform::setComPortDeviceForTests(kCom, QStringLiteral("/dev/quendo-gibt-es-nicht"));
    oeffne(3, Zehntel);
    CnfDat.JwBerechnung = 1;
    // Huber's first tenths series is 95.4; his annual value in the file is 0.
    QByteArray liste = baueListe();
    setzeImSatz(liste, 0, Zehntel, entry_row::Jw, 0);
    m_fenster.folder->write(kListe, liste);
    QVERIFY(ReadErgebnisliste(ZintDat.ErgDateiPfad));

    nummer(QStringLiteral("1")); // stored as the focus enters the target box
    auto* jw = qobject_cast<QLineEdit*>(m_eingabe->Feld(0, entry_row::Jw));
    QCOMPARE(jw->text(), QStringLiteral("0"));
    if (imZaehler) {
        QTest::keyClick(m_eingabe, Qt::Key_F3);
        QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
        QTest::keyClick(m_zaehler, Qt::Key_F4); // an empty take-over stores the mask
        QCOMPARE(m_eingabe->MaskeGeaendert, 0);
        QTest::keyClick(m_zaehler, Qt::Key_F5);
        aktiv(m_eingabe);
    } else {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("j"));
        QCOMPARE(QApplication::focusWidget(), jw);
        QCOMPARE(m_eingabe->MaskeGeaendert, 0);
        QTest::keyClick(m_eingabe, Qt::Key_F5);
    }
    QCOMPARE(jw->text(), QStringLiteral("95.4"));

    m_eingabe->EditSNr->setFocus(Qt::MouseFocusReason);
    m_eingabe->EditSNr->selectAll();
    nummer(QStringLiteral("2"));
    QCOMPARE(m_eingabe->AktuellerSatz, 2);
    QCOMPARE(wertImSatz(m_fenster.folder->read(kListe), 0, Zehntel, entry_row::Jw), 954);
    QCOMPARE(ErgebnisListe[0].Bloecke[Zehntel].JwErgebnis, 954);
}

// The target changes while the counter is open (the mask is filled anew), then
// the machine reads a series. Going to another participant asks once about the
// counter's results; the new participant's mask is stored without a second
// question, and the series stays in the counter.
void TestRingzaehler::seriesReadAfterTargetChangeAsksOnce() {
    DisagSimulator sim;
    platform::setComPortDeviceForTests(kCom, sim.portPath());
    oeffne(1, Zehntel);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_eingabe, Qt::Key_F3);
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
    QVERIFY(m_zaehler->Maschine()->Connected());
    QTRY_VERIFY_WITH_TIMEOUT(!letzteEinstellungen(sim).isEmpty(), kWarteMs);

    aktiv(m_eingabe);
    m_eingabe->ComboBoxScheiben->setFocus(Qt::MouseFocusReason);
    const qsizetype gesendet = sim.empfangen().size();
    QTest::keyClick(m_eingabe->ComboBoxScheiben, Qt::Key_Up);
    QCOMPARE(ZintDat.EingabeScheibe, int(Ringe));
    QCOMPARE(m_eingabe->AktuellerSatz, 3);
    QTRY_VERIFY_WITH_TIMEOUT(sim.empfangen().size() > gesendet, kWarteMs); // the new settings

    QList<QByteArray> serie;
    for (int i = 1; i <= 10; ++i)
        serie << QByteArray("SCH=") + QByteArray::number(i) +
                     (i % 2 ? ";9.0;300.0;0.0;G" : ";10.0;50.0;0.0;G");
    sim.sende(serie);
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRinge[9]->text(), QStringLiteral("10"), kWarteMs);
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 95"));
    QVERIFY(m_fenster.ui->messages.isEmpty());

    m_fenster.ui->answers << platform::Answer::Yes;
    aktiv(m_eingabe);
    m_eingabe->EditSNr->setFocus(Qt::MouseFocusReason);
    m_eingabe->EditSNr->selectAll();
    nummer(QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), m_eingabe->ComboBoxScheiben);
    QCOMPARE(m_eingabe->AktuellerSatz, 0);
    QCOMPARE(m_fenster.ui->texts(),
             QStringList{QStringLiteral("im Ringzähler stehen noch Ergebnisse,\n\rdie keinem "
                                        "Schützen zugeordnet sind!\n\rTeilnehmer   trotzdem "
                                        "wechseln ?")});
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 95"));
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 0);
    QCOMPARE(wertImSatz(d, 0, Ringe, 4), 0);
}

void TestRingzaehler::shotsAfterStoreAskOnParticipantChange_data() {
    QTest::addColumn<QString>("nr");
    QTest::addColumn<bool>("klick"); // the number is left by a click into a series, else Enter
    QTest::addColumn<platform::Answer>("antwort");
    QTest::newRow("Enter, Nein") << "1" << false << platform::Answer::No;
    QTest::newRow("Enter, Ja") << "1" << false << platform::Answer::Yes;
    QTest::newRow("Klick in die Serie, Nein") << "1" << true << platform::Answer::No;
    QTest::newRow("Klick in die Serie, Ja") << "1" << true << platform::Answer::Yes;
    // Nr. 0 clears the mask and closes the counter, whose results are dropped then.
    QTest::newRow("Nr. 0, Nein") << "0" << false << platform::Answer::No;
}

// The participant's mask is stored and holds nothing new when the machine reads
// three shots into the counter. Going to another participant asks once: No keeps
// the participant and leaves the shots in the counter, Yes lets the change happen
// and storing the new participant's mask asks no second time.
void TestRingzaehler::shotsAfterStoreAskOnParticipantChange() {
    QFETCH(QString, nr);
    QFETCH(bool, klick);
    QFETCH(platform::Answer, antwort);
    DisagSimulator sim;
    zaehlerAnDisag(sim);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(QApplication::activeWindow(), m_zaehler);
    aktiv(m_eingabe);
    QTest::mouseClick(m_eingabe->EditSNr, Qt::LeftButton); // stores the mask
    QCOMPARE(m_eingabe->MaskeGeaendert, 0);

    sim.sende(QList<QByteArray>{"SCH=1;9.0;300.0;0.0;G", "SCH=2;8.0;600.0;0.0;G",
                                "SCH=3;10.0;50.0;0.0;G"});
    QTRY_COMPARE_WITH_TIMEOUT(m_zaehler->EditRsum->text(), QStringLiteral(" 27"), kWarteMs);
    QCOMPARE(QApplication::focusWidget(), m_eingabe->EditSNr);
    QVERIFY(m_fenster.ui->messages.isEmpty());

    m_fenster.ui->answers << antwort << platform::Answer::Yes;
    m_eingabe->EditSNr->selectAll();
    QTest::keyClicks(m_eingabe->EditSNr, nr);
    if (klick)
        QTest::mouseClick(m_eingabe->Feld(0, 3), Qt::LeftButton);
    else
        QTest::keyClick(m_eingabe->EditSNr, Qt::Key_Return);
    QCOMPARE(m_zaehler->EditRsum->text(), QStringLiteral(" 27"));
    const QByteArray d = m_fenster.folder->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), 0);
    QCOMPARE(wertImSatz(d, 0, Ringe, 0), 91);
    QCOMPARE(m_fenster.ui->texts(),
             QStringList{QStringLiteral("im Ringzähler stehen noch Ergebnisse,\n\rdie keinem "
                                        "Schützen zugeordnet sind!\n\rTeilnehmer   trotzdem "
                                        "wechseln ?")});
    if (antwort == platform::Answer::Yes) {
        QCOMPARE(m_eingabe->AktuellerSatz, 0);
        QCOMPARE(m_eingabe->StaticTextName->text(), QStringLiteral("Huber, Anna"));
        if (!klick) { // the new participant's mask was stored as the focus entered the target box
            QCOMPARE(QApplication::focusWidget(), m_eingabe->ComboBoxScheiben);
            QCOMPARE(m_eingabe->MaskeGeaendert, 0);
        }
        return;
    }
    // Participant and target stay; the counter offers its take-over.
    QVERIFY(m_zaehler->isVisible());
    QCOMPARE(m_eingabe->AktuellerSatz, 3);
    QCOMPARE(m_eingabe->EditSNr->text(), QStringLiteral("5"));
    QCOMPARE(m_eingabe->ComboScheibenIndex[m_eingabe->ComboBoxScheiben->currentIndex()],
             int(Ringe));
    QCOMPARE(m_zaehler->focusWidget(), m_zaehler->ButtonUebernehmen);
}

void TestRingzaehler::enterOnAControlDoesItsOwn_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("prompts"); // how often the prompt of "Edit F2" opens
    QTest::newRow("Edit F2") << "ButtonEdit" << 1;
    QTest::newRow("Scheibenaufdruck") << "CheckBoxScheibendrucker" << 0;
    QTest::newRow("Scheibenspiegel anzeigen") << "CheckBoxScheibe" << 0;
    QTest::newRow("Name in eigenem Fenster anzeigen") << "CheckBoxNameWindow" << 0;
    QTest::newRow("Streifentyp") << "ComboBoxStreifentyp" << 0;
}

// Enter on the focused "Edit F2" opens its prompt for the shots per strip; Enter
// on a check box or the strip box of the counter opens nothing (the counter has
// no default button) and leaves the box as it was.
void TestRingzaehler::enterOnAControlDoesItsOwn() {
    QFETCH(QString, control);
    QFETCH(int, prompts);
    TQuenRzSchussSchbDlg prompt;
    RegistriereFormular(&QuenRzSchussSchbDlg, &prompt);
    const auto weg = qScopeGuard([] { RegistriereFormular(&QuenRzSchussSchbDlg, nullptr); });
    int gezeigt = 0;
    struct Zaehler : QObject {
        int* n;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show) {
                ++*n; // the scorer leaves the prompt at once
                QMetaObject::invokeMethod(static_cast<QDialog*>(o), &QDialog::reject,
                                          Qt::QueuedConnection);
            }
            return false;
        }
    } zaehler;
    zaehler.n = &gezeigt;
    prompt.installEventFilter(&zaehler);

    DisagSimulator sim;
    zaehlerAnDisag(sim);
    if (QTest::currentTestFailed())
        return;
    aktiv(m_zaehler);
    auto* w = m_zaehler->findChild<QWidget*>(control);
    QVERIFY(w && w->isVisible() && w->isEnabled());
    auto* box = qobject_cast<QCheckBox*>(w);
    const bool vorher = box && box->isChecked();
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::qWait(50);
    QCOMPARE(gezeigt, prompts);
    QVERIFY(!prompt.isVisible());
    QVERIFY(m_zaehler->isVisible());
    if (box)
        QCOMPARE(box->isChecked(), vorher);
}

QTEST_MAIN(TestRingzaehler)
#include "tst_QuenRingzl_T.moc"
