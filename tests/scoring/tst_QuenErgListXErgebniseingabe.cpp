// Result entry driven offscreen by keys: participants by number and chooser,
// targets, the fields and their filters, and what ends up in the list file.
#include "ContextMenuPaste.h"
#include "EingabeListe.h"
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenErgListXTlnZeigen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "forms/QuenForms.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "scoring/CaptionPanel.h"
#include "scoring/QuenErgListXErgebniseingabe.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <memory>
#include <optional>

namespace {

using Dlg = TQuenErgListXErgebniseingabeDlg;
using namespace eingabeliste;

// Returns the edit in mask row zeile (0 is the main row, 1 and up are the combination rows) at
// child index child; the cast gives null where that child is no QLineEdit.
QLineEdit* feld(Dlg* d, int zeile, int child) {
    return qobject_cast<QLineEdit*>(d->Feld(zeile, child));
}

// A stand-in for a window the test does not build, registered under its form variable.
template <class T> struct Platzhalter {
    // Registers w under the form variable and takes ownership of it. The destructor body clears
    // the registration before the member deletes the window, so the variable never points at a
    // deleted widget.
    Platzhalter(T*& variable, QWidget* w) : variable(variable), fenster(w) {
        RegistriereFormular(&variable, w);
    }
    ~Platzhalter() { RegistriereFormular(&variable, nullptr); }
    T*& variable;
    std::unique_ptr<QWidget> fenster;
};

// The ring counter as result entry asks it: a shown window with its series sum.
struct ZaehlerMitSumme : Platzhalter<TQuenRingzl_TlDlg> {
    // The series sum lives in an edit named "EditRsum" owned by the window. Text " 95" means
    // results are waiting and "  0" means nothing is counted, as targetChangeWithRingCounterAsks
    // shows.
    explicit ZaehlerMitSumme(const QString& summe)
        : Platzhalter(QuenRingzl_TlDlg, new QWidget), rsum(new QLineEdit(summe, fenster.get())) {
        rsum->setObjectName(QStringLiteral("EditRsum"));
        fenster->show();
    }
    QLineEdit* rsum;
};

} // namespace

class TestErgebniseingabe : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;
private slots:
    void init();
    void cleanup();
    void fillAndSaveKeepsTheFile_data();
    void fillAndSaveKeepsTheFile();
    void typedSeriesLandInTheRecordOfTheNumber();
    void invalidNumberClearsTheMask_data();
    void invalidNumberClearsTheMask();
    void unknownNumberKeepsTheParticipant();
    void combinationRows();
    void teilerFieldsCheckedWhileTyping();
    void targetChangeWithRingCounterAsks();
    void refusedStoreKeepsTheParticipant_data();
    void refusedStoreKeepsTheParticipant();
    void oneChangeOneQuestion_data();
    void oneChangeOneQuestion();
    void nextChangeAsksAgain_data();
    void nextChangeAsksAgain();
    void filledValuesShowWhole_data();
    void filledValuesShowWhole();
    void annualFieldTakesWhatTheAdditionGives_data();
    void annualFieldTakesWhatTheAdditionGives();
    void untouchedTeilerKeepTheirHundredths_data();
    void untouchedTeilerKeepTheirHundredths();
    void deleteAndPasteGoThroughTheFilter_data();
    void deleteAndPasteGoThroughTheFilter();
    void fieldColoursFollowTheFocus();
    void mouseWheelKeepsTheTarget();
    void writeErrorKeepsTheValues();
    void typedAnnualFieldIsStored();
    void chooserWindow();
    void annualSupplementSavesFirstAndRereads();
    void wholeCompetitionByHand();

private:
    void oeffne(int scheibe = Ringe, int anzahl = 0);
    void oeffneListe(const QByteArray& liste, int scheibe);
    void nummer(const QString& nr);
    // Schmid (5) with 88 typed into his first series, then the counter holds 95.
    void schmidNebenZaehler(ZaehlerMitSumme& zaehler);

    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<RecordingUi> m_ui;
    std::unique_ptr<Dlg> m_dlg;
};

// Each test gets its own folder, recording UI and FreshWindows; emplace replaces the one left by
// the previous test.
void TestErgebniseingabe::init() {
    m_ordner = std::make_unique<TestFolder>();
    m_ui = std::make_unique<RecordingUi>();
    m_frisch.emplace();
}

// The write fault is switched off here as well, so a test that fails before its own reset does not
// break the next test. The dialog is hidden and destroyed before the recording UI and the folder
// it works with.
void TestErgebniseingabe::cleanup() {
    platform::setWriteFaultAfter(-1);
    if (m_dlg)
        m_dlg->hide();
    m_dlg.reset();
    m_ui.reset();
    m_ordner.reset();
}

void TestErgebniseingabe::oeffne(int scheibe, int anzahl) {
    oeffneListe(baueListe(anzahl), scheibe);
}

// Writes the list bytes into the folder, loads them into ErgebnisListe, sets the target and
// BeiTlnWechsel = 1, then opens the dialog. It expects the focus in the number field, where every
// helper below starts.
void TestErgebniseingabe::oeffneListe(const QByteArray& liste, int scheibe) {
    m_ordner->write(kListe, liste);
    ZintDat.ErgDateiPfad = m_ordner->file(kListe);
    QVERIFY(ReadErgebnisliste(ZintDat.ErgDateiPfad));
    ZintDat.EingabeScheibe = scheibe;
    CnfDat.BeiTlnWechsel = 1;
    m_dlg = std::make_unique<Dlg>();
    QVERIFY(zeigeAktiv(m_dlg.get()));
    QCOMPARE(QApplication::focusWidget(), m_dlg->EditSNr);
}

// Types a number into the number field and leaves it with Enter.
void TestErgebniseingabe::nummer(const QString& nr) {
    // F9 brings the focus back to the number field from anywhere in the mask. Select all and
    // Backspace empty the field, so the typed number replaces the old one. Return leaves the
    // field, which fills the mask for that number.
    if (QApplication::focusWidget() != m_dlg->EditSNr)
        QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(QApplication::focusWidget(), m_dlg->EditSNr);
    m_dlg->EditSNr->selectAll();
    QTest::keyClick(m_dlg->EditSNr, Qt::Key_Backspace);
    QTest::keyClicks(m_dlg->EditSNr, nr);
    QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
}

// Number 5 is record 3 of the list. The sum is set after typing, so the mask holds 88 while the
// counter holds 95, and the next participant or target change has to ask.
void TestErgebniseingabe::schmidNebenZaehler(ZaehlerMitSumme& zaehler) {
    QVERIFY(zeigeAktiv(m_dlg.get()));
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("88"));
    zaehler.rsum->setText(QStringLiteral(" 95")); // the counter holds the next series
}

void TestErgebniseingabe::fillAndSaveKeepsTheFile_data() {
    QTest::addColumn<int>("scheibe");
    QTest::newRow("ganze Ringe mit Kombinationen") << int(Ringe);
    QTest::newRow("Zehntel, Vorgabescheibe") << int(Zehntel);
    QTest::newRow("Teiler") << int(Teiler);
    QTest::newRow("Teiler mit Bezugsteiler") << int(Bezug);
}

// Nothing is typed, so every store rewrites the same values and the file must stay byte for byte
// as it was read. MaskeGeaendert goes 0, then 1 on entering the first field, then 0 again after
// F9.
void TestErgebniseingabe::fillAndSaveKeepsTheFile() {
    QFETCH(int, scheibe);
    oeffne(scheibe);
    const QByteArray vorher = m_ordner->read(kListe);
    for (const char* nr : {"1", "2", "5"}) {
        nummer(QString::fromLatin1(nr)); // filled, then stored as the focus enters the target box
        QCOMPARE(QApplication::focusWidget(), m_dlg->ComboBoxScheiben);
        QCOMPARE(m_dlg->MaskeGeaendert, 0);
        QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
        QCOMPARE(m_dlg->MaskeGeaendert, 1);       // entering a field marks the mask
        QTest::keyClick(m_dlg.get(), Qt::Key_F9); // the number field stores again
        QCOMPARE(m_dlg->MaskeGeaendert, 0);
    }
    QCOMPARE(m_ordner->read(kListe), vorher);
    QVERIFY(m_ui->messages.isEmpty());
}

// Record 2 is "Maier, Josef". The four series are typed with Return between them and stay in the
// mask until the click in the number field stores them.
void TestErgebniseingabe::typedSeriesLandInTheRecordOfTheNumber() {
    oeffne(Ringe);
    nummer(QStringLiteral("2")); // list row 2, after the empty record
    QCOMPARE(m_dlg->StaticTextName->text(), QStringLiteral("Maier, Josef"));
    QCOMPARE(QApplication::focusWidget(), m_dlg->ComboBoxScheiben);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), feld(m_dlg.get(), 0, 0));
    for (const char* s : {"97", "98", "99", "96"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QVERIFY(m_ordner->read(kListe) == baueListe()); // nothing stored while typing
    QTest::mouseClick(m_dlg->EditSNr, Qt::LeftButton);
    const QByteArray d = m_ordner->read(kListe);
    QCOMPARE(d.size(), baueListe().size());
    // Records follow a 1984-byte head at 1044 bytes each, so record 2 lies at 1984 + 2088 = 4072.
    QCOMPARE(ErgSatzOffset(2), 1984 + 2 * 1044);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(wertImSatz(d, 2, Ringe, i), 97 + (i == 3 ? -1 : i));
    QCOMPARE(wertImSatz(d, 0, Ringe, 0), 91); // the others untouched
    QCOMPARE(ErgebnisListe[2].Bloecke[Ringe].Serien[2], 99);
}

void TestErgebniseingabe::invalidNumberClearsTheMask_data() {
    QTest::addColumn<QString>("nr");
    QTest::newRow("0") << "0";
    QTest::newRow("000") << "000";
    QTest::newRow("leer") << "";
}

// "0", "000" and an empty field select no record: AktuellerSatz becomes -1, the mask is zeroed,
// the name is empty and no message appears. An unknown number such as 77 instead shows a message
// and keeps the participant.
void TestErgebniseingabe::invalidNumberClearsTheMask() {
    QFETCH(QString, nr);
    oeffne(Ringe);
    nummer(QStringLiteral("1"));
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("91"));
    nummer(nr);
    QCOMPARE(m_dlg->AktuellerSatz, -1);
    QCOMPARE(m_dlg->MaskeGeaendert, 0);
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("0"));
    QCOMPARE(feld(m_dlg.get(), 1, entry_row::Jw)->text(), QStringLiteral("0"));
    QCOMPARE(m_dlg->StaticTextName->text(), QString());
    QVERIFY(m_ui->messages.isEmpty());
}

void TestErgebniseingabe::unknownNumberKeepsTheParticipant() {
    oeffne(Ringe);
    nummer(QStringLiteral("1"));
    nummer(QStringLiteral("77"));
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("Info"));
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("Nr. 77 nicht vorhanden!"));
    QCOMPARE(m_dlg->AktuellerSatz, 0);
    QCOMPARE(m_dlg->StaticTextName->text(), QStringLiteral("Huber, Anna"));
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("91"));
    QCOMPARE(QApplication::focusWidget(), m_dlg->EditSNr);
}

// Participant 1 has two combinations, so rows 1 and 2 carry captions and the third switch is
// hidden. The annual field shows on row 1 but not on the main row, and row 2 shows Teiler fields
// while hiding its series. A screenshot is saved into the test output folder.
void TestErgebniseingabe::combinationRows() {
    oeffne(Ringe);
    nummer(QStringLiteral("1"));
    Dlg* d = m_dlg.get();
    QCOMPARE(d->PanelK[0]->caption(), QStringLiteral("LG Zehntel"));
    QCOMPARE(d->PanelK[1]->caption(), QStringLiteral("Teiler"));
    QCOMPARE(d->PanelK[2]->caption(), QString());
    QVERIFY(d->KombiSchalter[0]->isVisible() && d->KombiSchalter[1]->isVisible());
    QVERIFY(!d->KombiSchalter[2]->isVisible());
    QCOMPARE(feld(d, 1, 0)->text(), QStringLiteral("95.4"));
    QCOMPARE(feld(d, 1, entry_row::Jw)->text(), QStringLiteral("95.4"));
    QVERIFY(feld(d, 1, entry_row::Jw)->isVisible());
    QVERIFY(!feld(d, 0, entry_row::Jw)->isVisible()); // not a default target
    QVERIFY(feld(d, 2, entry_row::Teiler)->isVisible());
    QVERIFY(!feld(d, 2, 0)->isVisible());
    QCOMPARE(feld(d, 2, entry_row::Teiler + 1)->text(), QStringLiteral("15.2"));
    QVERIFY(d->PanelKE[1]->caption().startsWith(QStringLiteral("= Teiler von Luftgewehr x 2.00")));
    QVERIFY(d->JWaddierenF51->isEnabled());
    d->grab().save(QDir(testOutputDir()).filePath(QStringLiteral("ergebniseingabe.png")));
}

// Field children 14 to 16 are the three Teiler. Their filter keeps one decimal (12.34 to 12.3),
// allows four digits and no letters (10000x to 1000) and turns a comma into a point (8,1 to 8.1).
void TestErgebniseingabe::teilerFieldsCheckedWhileTyping() {
    oeffne(Teiler);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    auto tippeFeld = [](QLineEdit* e, const QString& text) {
        QCOMPARE(QApplication::focusWidget(), e);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    };
    tippeFeld(feld(m_dlg.get(), 0, 14), QStringLiteral("12.34"));
    QCOMPARE(feld(m_dlg.get(), 0, 14)->text(), QStringLiteral("12.3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    tippeFeld(feld(m_dlg.get(), 0, 15), QStringLiteral("10000x"));
    QCOMPARE(feld(m_dlg.get(), 0, 15)->text(), QStringLiteral("1000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    tippeFeld(feld(m_dlg.get(), 0, 16), QStringLiteral("8,1"));
    QCOMPARE(feld(m_dlg.get(), 0, 16)->text(), QStringLiteral("8.1"));
    // F9 stores the values sorted and in hundredths: 8.1, 12.3 and 1000 land as 810, 1230 and
    // 100000 in record slots 13 to 15, and the first field then shows 8.1.
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(feld(m_dlg.get(), 0, 14)->text(), QStringLiteral("8.1"));
    const QByteArray d = m_ordner->read(kListe);
    QCOMPARE(wertImSatz(d, 3, Teiler, 13), 810);
    QCOMPARE(wertImSatz(d, 3, Teiler, 14), 1230);
    QCOMPARE(wertImSatz(d, 3, Teiler, 15), 100000);

    // An emptied field is accepted while typing and stores 0.
    QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QLineEdit* e = feld(m_dlg.get(), 0, 14);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QString());
    // With the 8.1 field emptied, the stored order becomes 12.3, 1000, 0: an empty field counts as
    // 0 and goes last.
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Teiler, 13), 1230);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Teiler, 15), 0);
}

// With " 95" in the counter, a target change asks first. With no answer queued the change does not
// happen, and the box stays on Teiler after one beep. The queued Yes lets Down reach Bezug, and
// with "  0" the Up key changes the target with no further message.
void TestErgebniseingabe::targetChangeWithRingCounterAsks() {
    oeffne(Teiler);
    ZaehlerMitSumme zaehler(QStringLiteral(" 95"));
    QVERIFY(zeigeAktiv(m_dlg.get()));
    m_dlg->ComboBoxScheiben->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Down);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("Warnung"));
    QCOMPARE(m_ui->messages[0].text,
             QStringLiteral("im Ringzähler stehen noch Ergebnisse,\n\rdie keiner Scheibe "
                            "zugeordnet sind!\n\rScheibe trotzdem wechseln ?"));
    QCOMPARE(m_ui->beeps, 1);
    QCOMPARE(m_dlg->ComboBoxScheiben->currentText(), QStringLiteral("Teiler"));
    QCOMPARE(ZintDat.EingabeScheibe, int(Teiler));
    QVERIFY(feld(m_dlg.get(), 0, 14)->isVisible());

    m_ui->answers << platform::Answer::Yes;
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Down);
    QCOMPARE(ZintDat.EingabeScheibe, int(Bezug));
    QVERIFY(
        m_dlg->Panel1->caption().startsWith(QStringLiteral("Teilergrenze: 500, Bezugsteiler: 10")));

    // Nothing counted: no question.
    zaehler.rsum->setText(QStringLiteral("  0"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Up);
    QCOMPARE(ZintDat.EingabeScheibe, int(Teiler));
    QCOMPARE(m_ui->messages.size(), 2);
}

void TestErgebniseingabe::refusedStoreKeepsTheParticipant_data() {
    QTest::addColumn<bool>("scheibe"); // the target changes, else the participant
    QTest::addColumn<platform::Answer>("zweiteAntwort");
    QTest::addColumn<bool>("gewechselt");
    QTest::newRow("Nummer, zweimal Nein") << false << platform::Answer::No << false;
    QTest::newRow("Nummer, dann Ja") << false << platform::Answer::Yes << true;
    QTest::newRow("Scheibe, Nein") << true << platform::Answer::No << false;
    QTest::newRow("Scheibe trotzdem wechseln") << true << platform::Answer::Yes << true;
}

// The store question answered No leaves the typed series in the mask only: the
// next participant or target change stores it first or does not happen, so the
// series is never lost and the counter's results never go to another participant.
void TestErgebniseingabe::refusedStoreKeepsTheParticipant() {
    // Both branches first move the focus out of the mask, which stores it and asks the participant
    // question, answered No; the second question belongs to the change itself. Yes stores 88 into
    // record 3 and moves either to record 0 or to the next target, Zehntel. No keeps record 3,
    // "5", Luftgewehr, 88 and the marked mask. Record 0 keeps its 91 in the file and in memory
    // either way.
    QFETCH(bool, scheibe);
    QFETCH(platform::Answer, zweiteAntwort);
    QFETCH(bool, gewechselt);
    oeffne(Ringe);
    ZaehlerMitSumme zaehler(QStringLiteral("  0"));
    schmidNebenZaehler(zaehler);

    m_ui->answers << platform::Answer::No << zweiteAntwort;
    if (scheibe) {
        m_dlg->ComboBoxScheiben->setFocus(Qt::TabFocusReason); // asks, No
        QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Down);
    } else {
        m_dlg->EditSNr->setFocus(Qt::MouseFocusReason); // asks, No
        tippe(m_dlg->EditSNr, QStringLiteral("1"));
        QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
    }
    QCOMPARE(m_ui->messages.size(), 2);
    QVERIFY(m_ui->messages[0].text.endsWith(QStringLiteral("Teilnehmer   trotzdem wechseln ?")));
    QVERIFY(m_ui->messages[1].text.endsWith(
        scheibe ? QStringLiteral("Scheibe trotzdem wechseln ?")
                : QStringLiteral("Teilnehmer   trotzdem wechseln ?")));
    const QByteArray d = m_ordner->read(kListe);
    // Record 3 holds 88 only when the second answer is Yes; otherwise it is still 0.
    QCOMPARE(wertImSatz(d, 3, Ringe, 0), gewechselt ? 88 : 0);
    QCOMPARE(wertImSatz(d, 0, Ringe, 0), 91);
    QCOMPARE(ErgebnisListe[0].Bloecke[Ringe].Serien[0], 91);
    if (gewechselt) {
        QCOMPARE(m_dlg->AktuellerSatz, scheibe ? 3 : 0);
        QCOMPARE(ZintDat.EingabeScheibe, scheibe ? int(Zehntel) : int(Ringe));
        return;
    }
    // Participant and target stay, with the series typed; the mask stays marked.
    QCOMPARE(m_dlg->AktuellerSatz, 3);
    QCOMPARE(m_dlg->EditSNr->text(), QStringLiteral("5"));
    QCOMPARE(ZintDat.EingabeScheibe, int(Ringe));
    QCOMPARE(m_dlg->ComboBoxScheiben->currentText(), QStringLiteral("Luftgewehr"));
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("88"));
    QCOMPARE(m_dlg->MaskeGeaendert, 1);
}

void TestErgebniseingabe::oneChangeOneQuestion_data() {
    QTest::addColumn<QString>("weg"); // how the number field is left
    QTest::newRow("Enter") << QStringLiteral("Enter");
    QTest::newRow("Tab") << QStringLiteral("Tab");
    QTest::newRow("Klick in die Scheibenauswahl") << QStringLiteral("Klick");
}

// The counter holds results while the scorer goes from participant 5 (with a
// typed series) to participant 1. The question comes for the change; storing the
// new participant's mask as the focus enters the target box asks nothing more.
// A later change asks again.
void TestErgebniseingabe::oneChangeOneQuestion() {
    // Enter, Tab and a click each end with the focus in the target box and exactly one question.
    // The Yes stores 88 into record 3 before record 0's 91 fills the mask.
    QFETCH(QString, weg);
    oeffne(Ringe);
    ZaehlerMitSumme zaehler(QStringLiteral("  0"));
    schmidNebenZaehler(zaehler);

    m_ui->answers << platform::Answer::Yes;
    m_dlg->EditSNr->setFocus(Qt::MouseFocusReason); // stores 88, asking first
    tippe(m_dlg->EditSNr, QStringLiteral("1"));
    if (weg == QLatin1String("Enter"))
        QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
    else if (weg == QLatin1String("Tab"))
        QTest::keyClick(m_dlg->EditSNr, Qt::Key_Tab);
    else
        m_dlg->ComboBoxScheiben->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), m_dlg->ComboBoxScheiben);
    QCOMPARE(m_dlg->AktuellerSatz, 0);
    QCOMPARE(m_ui->messages.size(), 1);
    QVERIFY(m_ui->messages[0].text.endsWith(QStringLiteral("Teilnehmer   trotzdem wechseln ?")));
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 88);
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("91"));

    // Into the mask and back to the number: the next change asks again.
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), feld(m_dlg.get(), 0, 0));
    // F9 from the mask stores record 0's mask; with the counter still holding results this asks
    // again, so there are two messages, and no answer is queued for the second one.
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(m_ui->messages.size(), 2);
}

void TestErgebniseingabe::nextChangeAsksAgain_data() {
    QTest::addColumn<bool>("scheibe"); // a target change, else a cancelled chooser (F2)
    QTest::newRow("Scheibe gewechselt") << true;
    QTest::newRow("Auswahl abgebrochen") << false;
}

// What the scorer answered for one change is no answer for the next: after a
// target change, or after the chooser was cancelled, going to another participant
// asks again while the counter still holds its results.
void TestErgebniseingabe::nextChangeAsksAgain() {
    QFETCH(bool, scheibe);
    auto* waehler = new TQuenErgListXTlnZeigenDlg;
    // The chooser is registered under its form variable so that F2 in result entry finds it.
    Platzhalter<TQuenErgListXTlnZeigenDlg> p(QuenErgListXTlnZeigenDlg, waehler);
    oeffne(Ringe);
    ZaehlerMitSumme zaehler(QStringLiteral("  0"));
    schmidNebenZaehler(zaehler);
    // Three Yes answers cover the three questions expected in each branch. The third question is
    // the participant question, and 88 ends up in record 3.
    m_ui->answers << platform::Answer::Yes << platform::Answer::Yes << platform::Answer::Yes;
    // In the target branch, entering the box stores 88 after asking, Down asks again and moves to
    // Zehntel, and the focus going back to the number field stores the new mask after the third
    // question.
    if (scheibe) {
        m_dlg->ComboBoxScheiben->setFocus(Qt::TabFocusReason); // stores 88, asking first
        QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Down);
        QCOMPARE(ZintDat.EingabeScheibe, int(Zehntel));
        m_dlg->EditSNr->setFocus(Qt::MouseFocusReason); // stores the new target's mask
    } else {
        // Closing the chooser picks nobody, so record 3 stays the current one.
        onNextModal([](QWidget* w) { w->close(); });
        QTest::keyClick(m_dlg.get(), Qt::Key_F2);
        QCOMPARE(m_dlg->AktuellerSatz, 3);
        m_dlg->activateWindow(); // as the user's click on it does
        QVERIFY(waitUntilActive(m_dlg.get()));
        nummer(QStringLiteral("1"));
        QCOMPARE(m_dlg->AktuellerSatz, 0);
    }
    QCOMPARE(m_ui->messages.size(), 3);
    QVERIFY(m_ui->messages[2].text.endsWith(QStringLiteral("Teilnehmer   trotzdem wechseln ?")));
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 88);
}

void TestErgebniseingabe::filledValuesShowWhole_data() {
    QTest::addColumn<int>("serie"); // each of the participant's twelve series
    QTest::addColumn<int>("jw");    // the stored annual result
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("gespeichert 1050") << 0 << 1050 << "1050";
    QTest::newRow("zwölf Serien zu 95 addiert") << 95 << 0 << "1140";
}

// The number fields limit typing only: an annual result of four digits, stored
// or added up, is shown and stored whole.
void TestErgebniseingabe::filledValuesShowWhole() {
    // After F5 the annual field shows the stored 1050 as it is, and for the row with 0 stored it
    // shows the twelve series of 95 as 12 × 95 = 1140.
    QFETCH(int, serie);
    QFETCH(int, jw);
    QFETCH(QString, gezeigt);
    QByteArray liste = baueListe();
    for (int i = 0; i < entry_row::Serien; ++i)
        setzeImSatz(liste, 3, Ringe, i, serie);
    setzeImSatz(liste, 3, Ringe, entry_row::Jw, jw);
    oeffneListe(liste, Ringe);
    ErgKopf.Scheiben[Ringe].JwSerien = 12;
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_dlg.get(), Qt::Key_F5);
    QLineEdit* jwFeld = feld(m_dlg.get(), 0, entry_row::Jw);
    QCOMPARE(jwFeld->text(), gezeigt);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    // Four digits go into the file whole, 1050 or 1140, although typing allows only three.
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, entry_row::Jw), gezeigt.toInt());
    QCOMPARE(jwFeld->text(), gezeigt);

    // Typing stops at three digits.
    QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    tippe(feld(m_dlg.get(), 0, 0), QStringLiteral("1234"));
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("123"));
}

void TestErgebniseingabe::annualFieldTakesWhatTheAdditionGives_data() {
    QTest::addColumn<int>("scheibe");
    QTest::addColumn<int>("serie"); // each of the participant's twelve series as stored
    QTest::addColumn<QString>("addiert");
    QTest::addColumn<QString>("getippt"); // after End and Backspace in the annual field
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<int>("gespeichert");
    // End and Backspace drop the last digit, so 1128 (12 × 94) becomes 112 and then 1122. From
    // 11988 (12 × 999) the field takes only the 7 of "79", giving 11987, so five digits are the
    // limit.
    QTest::newRow("ganze Ringe, vierstellig") << int(Ringe) << 94 << "1128"
                                              << "2"
                                              << "1122" << 1122;
    QTest::newRow("ganze Ringe, zwölfmal 999") << int(Ringe) << 999 << "11988"
                                               << "79"
                                               << "11987" << 11987;
    // Zehntel series are stored in tenths: 1045 is 104.5, twelve of them give 1254.0, and the
    // typed 5 makes 1254.5, stored as 12545. Twelve times 999.9 gives 11998.8, and with one
    // decimal allowed, "79" ends as 11998.7.
    QTest::newRow("Zehntel, vierstellig") << int(Zehntel) << 1045 << "1254.0"
                                          << "5"
                                          << "1254.5" << 12545;
    QTest::newRow("Zehntel, zwölfmal 999.9") << int(Zehntel) << 9999 << "11998.8"
                                             << "79"
                                             << "11998.7" << 119987;
}

// Whatever the addition puts into the annual field can be typed again: the last
// digit replaced by hand, and typing stops at the longest such value.
void TestErgebniseingabe::annualFieldTakesWhatTheAdditionGives() {
    QFETCH(int, scheibe);
    QFETCH(int, serie);
    QFETCH(QString, addiert);
    QFETCH(QString, getippt);
    QFETCH(QString, erwartet);
    QFETCH(int, gespeichert);
    QByteArray liste = baueListe();
    for (int i = 0; i < entry_row::Serien; ++i)
        setzeImSatz(liste, 3, scheibe, i, serie);
    oeffneListe(liste, scheibe);
    // ImStamm and JwSerien are set after loading and the mask is rebuilt with ErgMaskeAufbauen, so
    // the annual field shows on the main row.
    ErgKopf.Scheiben[scheibe].ImStamm = 1;
    ErgKopf.Scheiben[scheibe].JwSerien = 12;
    m_dlg->ErgMaskeAufbauen();
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_dlg.get(), Qt::Key_F5);
    QLineEdit* jw = feld(m_dlg.get(), 0, entry_row::Jw);
    QVERIFY(jw->isVisible());
    QCOMPARE(jw->text(), addiert);
    jw->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(jw, Qt::Key_End);
    QTest::keyClick(jw, Qt::Key_Backspace);
    QTest::keyClicks(jw, getippt);
    QCOMPARE(jw->text(), erwartet);
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, scheibe, entry_row::Jw), gespeichert);
}

void TestErgebniseingabe::untouchedTeilerKeepTheirHundredths_data() {
    QTest::addColumn<int>("scheibe");
    QTest::addColumn<QList<int>>("gespeichert");
    QTest::addColumn<QString>("getippt"); // into the third field
    QTest::addColumn<QList<int>>("erwartet");
    // Stored Teiler are in hundredths: 1266 shows as 12.7 yet is stored back as 1266, and the
    // unsorted {1520, 1266} comes back in ascending order. A typed 12.7 beside it becomes 1270,
    // and with the Bezug target 1004 sorts before 1266.
    QTest::newRow("unberührt") << int(Teiler) << QList<int>{1266, 1520, 0} << QString()
                               << QList<int>{1266, 1520, 0};
    QTest::newRow("umsortiert") << int(Teiler) << QList<int>{1520, 1266, 0} << QString()
                                << QList<int>{1266, 1520, 0};
    QTest::newRow("daneben getippt")
        << int(Teiler) << QList<int>{1266, 0, 0} << "12.7" << QList<int>{1266, 1270, 0};
    QTest::newRow("Bezugsteiler 10")
        << int(Bezug) << QList<int>{1266, 1004, 0} << QString() << QList<int>{1004, 1266, 0};
}

// A Teiler stored in hundredths shows one decimal; storing the mask again keeps
// what nobody typed over.
void TestErgebniseingabe::untouchedTeilerKeepTheirHundredths() {
    QFETCH(int, scheibe);
    QFETCH(QList<int>, gespeichert);
    QFETCH(QString, getippt);
    QFETCH(QList<int>, erwartet);
    QByteArray liste = baueListe();
    for (int i = 0; i < 3; ++i)
        setzeImSatz(liste, 3, scheibe, 13 + i, gespeichert[i]);
    oeffneListe(liste, scheibe);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    // Stored (and sorted) once as the focus entered the target box.
    QCOMPARE(feld(m_dlg.get(), 0, entry_row::Teiler)->text(),
             QString::asprintf("%1.1f", erwartet[0] * 0.01));
    if (!getippt.isEmpty()) {
        // Two Returns move the focus from the first Teiler field to the third.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        tippe(feld(m_dlg.get(), 0, entry_row::Teiler + 2), getippt);
    }
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    const QByteArray d = m_ordner->read(kListe);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(wertImSatz(d, 3, scheibe, 13 + i), erwartet[i]);
    // A second store of the sorted mask keeps them as well.
    QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(m_ordner->read(kListe), d);
}

// The ways text gets into a field besides typing keys.
enum Einfuegen { kStrgV, kKontextmenue, kEingabemethode };

void TestErgebniseingabe::deleteAndPasteGoThroughTheFilter_data() {
    QTest::addColumn<int>("scheibe");
    QTest::addColumn<int>("child");         // of the main row; -1 the number field
    QTest::addColumn<QString>("einfuegen"); // the text brought; empty: the Delete key
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<int>("weg"); // Einfuegen
    // Delete rows remove the first character: "15" in the number field becomes "5", and the series
    // "91" becomes "1".
    QTest::newRow("Entf in der Nummer") << int(Ringe) << -1 << QString() << "5" << int(kStrgV);
    QTest::newRow("Entf in einer Serie") << int(Ringe) << 0 << QString() << "1" << int(kStrgV);
    QTest::newRow("Entf im Teiler")
        << int(Teiler) << int(entry_row::Teiler) << QString() << ".1" << int(kStrgV);
    QTest::newRow("Nummer") << int(Ringe) << -1 << "x1y"
                            << "1" << int(kStrgV);
    // Whole rings keep only digits, at most three, so "9,7 x1234" keeps 9, 7 and 1 and stops
    // there. Zehntel and Teiler turn the comma into a point and keep one decimal.
    QTest::newRow("ganze Ringe, drei Stellen") << int(Ringe) << 0 << "9,7 x1234"
                                               << "971" << int(kStrgV);
    QTest::newRow("Zehntel") << int(Zehntel) << 0 << "9,7x"
                             << "9.7" << int(kStrgV);
    QTest::newRow("Teiler, eine Dezimale") << int(Teiler) << int(entry_row::Teiler) << "12,34"
                                           << "12.3" << int(kStrgV);
    QTest::newRow("Serie, Kontextmenü") << int(Ringe) << 0 << "9,7 x"
                                        << "97" << int(kKontextmenue);
    QTest::newRow("Zehntel, Kontextmenü") << int(Zehntel) << 0 << "9,7x"
                                          << "9.7" << int(kKontextmenue);
    // Input method rows commit the text as one string. A dead-key character or a caret among the
    // digits is dropped, so "2^88,5" in the annual field gives 288.5.
    QTest::newRow("Nummer, Eingabemethode") << int(Ringe) << -1 << "\u00b41"
                                            << "1" << int(kEingabemethode);
    QTest::newRow("Serie, Eingabemethode") << int(Ringe) << 0 << "x9@"
                                           << "9" << int(kEingabemethode);
    QTest::newRow("Zehntel, Eingabemethode") << int(Zehntel) << 0 << "ab,9"
                                             << ".9" << int(kEingabemethode);
    QTest::newRow("Teiler, Eingabemethode") << int(Teiler) << int(entry_row::Teiler) << "^12,34"
                                            << "12.3" << int(kEingabemethode);
    QTest::newRow("Jahreswertung, Eingabemethode") << int(Zehntel) << int(entry_row::Jw) << "2^88,5"
                                                   << "288.5" << int(kEingabemethode);
}

// Delete edits (under X11 it carries U+007F); a paste types what it brings, and
// so does an input method (a dead key and a digit), so the field's filter sees
// every character.
void TestErgebniseingabe::deleteAndPasteGoThroughTheFilter() {
    QFETCH(int, scheibe);
    QFETCH(int, child);
    QFETCH(QString, einfuegen);
    QFETCH(QString, erwartet);
    QFETCH(int, weg);
    oeffne(scheibe);
    nummer(QStringLiteral("1"));
    QLineEdit* e = child < 0 ? m_dlg->EditSNr : feld(m_dlg.get(), 0, child);
    if (child < 0) {
        // The number field gets the focus through F9, and "15" is set directly so the Delete row
        // starts from a known text.
        QTest::keyClick(m_dlg.get(), Qt::Key_F9);
        e->setText(QStringLiteral("15"));
    } else {
        QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
        e->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), e);
    if (einfuegen.isEmpty()) {
        e->setCursorPosition(0);
        QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QApplication::sendEvent(e, &entf);
    } else {
        // The field is emptied first, so the result holds only what the filter lets through from
        // einfuegen; the input method way gets the text directly rather than from the clipboard.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(einfuegen);
        if (weg == kKontextmenue) {
            pasteThroughContextMenu(e);
        } else if (weg == kEingabemethode) {
            commitThroughInputMethod(e, einfuegen);
        } else {
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        }
    }
    QTRY_COMPARE(e->text(), erwartet); // Qt's own menu would paste after it shows
}

// Series and Teiler fields show the info colour, the one with the focus teal on
// yellow; a refilled mask carries no marks of the participant before, and a field
// the focus left while another window was active is left when it comes back.
void TestErgebniseingabe::fieldColoursFollowTheFocus() {
    oeffne(Ringe);
    const QPalette app = QApplication::palette();
    auto farben = [this](int zeile, int child) {
        const QPalette p = feld(m_dlg.get(), zeile, child)->palette();
        return std::make_pair(p.color(QPalette::Base), p.color(QPalette::Text));
    };
    const auto info =
        std::make_pair(app.color(QPalette::ToolTipBase), app.color(QPalette::WindowText));
    const auto fokus = std::make_pair(QColor(0, 128, 128), QColor(255, 255, 0));
    // Checks rows 0 to KombiRows at children 0, 5 and 11 and at the first and third Teiler,
    // skipping the field given, and fails on the first field not in info colours.
    auto alleInfo = [&](QLineEdit* ausser) {
        for (int z = 0; z <= EntryMask::KombiRows; ++z)
            for (int c : {0, 5, 11, int(entry_row::Teiler), int(entry_row::Teiler) + 2}) {
                if (feld(m_dlg.get(), z, c) == ausser)
                    continue;
                if (farben(z, c) != info)
                    return false;
            }
        return true;
    };
    QVERIFY(alleInfo(nullptr));

    nummer(QStringLiteral("1"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    // The field with the focus shows teal on yellow. After four empty entries, the focus and its
    // colour sit on child 4.
    QCOMPARE(farben(0, 0), fokus);
    felder({QString(), QString(), QString(), QString()}); // entered and left
    QCOMPARE(farben(0, 4), fokus);
    // The next participant's mask starts with every field in info colours again.
    nummer(QStringLiteral("2"));
    QVERIFY(alleInfo(nullptr));

    // The focus moves on while another window is active, as the ring counter's
    // take-over does.
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QLineEdit* erstes = feld(m_dlg.get(), 0, 0);
    QLineEdit* viertes = feld(m_dlg.get(), 0, 3);
    QCOMPARE(QApplication::focusWidget(), erstes);
    QWidget anderes;
    QVERIFY(zeigeAktiv(&anderes));
    // When the focus moves while another window is active, the first field keeps the focus colour
    // until the dialog is active again. After that the fourth field has both the focus and the
    // colour, every other field is back to info, and LetztesFeld still names the first field.
    viertes->setFocus(Qt::OtherFocusReason);
    QCOMPARE(farben(0, 0), fokus);
    QVERIFY(aktiviere(m_dlg.get()));
    QCOMPARE(QApplication::focusWidget(), viertes);
    QCOMPARE(farben(0, 3), fokus);
    QVERIFY(alleInfo(viertes));
    QCOMPARE(m_dlg->LetztesFeld, erstes);
}

void TestErgebniseingabe::mouseWheelKeepsTheTarget() {
    oeffne(Ringe);
    nummer(QStringLiteral("1"));
    feld(m_dlg.get(), 0, 0)->setFocus(Qt::MouseFocusReason);
    // One notch down (−120) over the target box while a series field has the focus must leave the
    // index at 0, the target at Ringe and the focus where it was.
    QWheelEvent rad(QPointF(10, 10), m_dlg->ComboBoxScheiben->mapToGlobal(QPointF(10, 10)), {},
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_dlg->ComboBoxScheiben, &rad);
    QCOMPARE(m_dlg->ComboBoxScheiben->currentIndex(), 0);
    QCOMPARE(ZintDat.EingabeScheibe, int(Ringe));
    QCOMPARE(QApplication::focusWidget(), feld(m_dlg.get(), 0, 0));
}

void TestErgebniseingabe::writeErrorKeepsTheValues() {
    oeffne(Ringe);
    nummer(QStringLiteral("5"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("88"));
    // With writes failing, the dialog shows "Fehler", keeps 88 in the field and the mask marked,
    // and record 3 stays 0 in the file.
    platform::setWriteFaultAfter(10);
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("Fehler"));
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("Fehler beim Schreiben der Datei!"));
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("88"));
    QCOMPARE(m_dlg->MaskeGeaendert, 1);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 0);

    // The next occasion stores what is still there.
    platform::setWriteFaultAfter(-1);
    // With writes working again, passing through the number field and the target box to F9 stores
    // the kept 88 and clears the mark.
    QTest::keyClick(m_dlg->EditSNr, Qt::Key_Return);
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Tab);
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(m_dlg->MaskeGeaendert, 0);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 3, Ringe, 0), 88);
}

void TestErgebniseingabe::typedAnnualFieldIsStored() {
    oeffne(Zehntel);
    nummer(QStringLiteral("1"));
    QTest::keyClick(m_dlg.get(), Qt::Key_F9); // stored once, the mask is clean
    QCOMPARE(m_dlg->MaskeGeaendert, 0);
    // The typed "j" moves the focus to the annual field instead of landing in the number, which
    // keeps "1". "288,5" becomes 288.5, stored in tenths as 2885.
    QTest::keyClicks(m_dlg->EditSNr, QStringLiteral("j")); // "J" jumps to the annual result
    QLineEdit* jw = feld(m_dlg.get(), 0, entry_row::Jw);
    QCOMPARE(QApplication::focusWidget(), jw);
    QCOMPARE(m_dlg->EditSNr->text(), QStringLiteral("1"));
    jw->selectAll();
    QTest::keyClicks(jw, QStringLiteral("288,5"));
    QCOMPARE(jw->text(), QStringLiteral("288.5"));
    QTest::keyClick(m_dlg.get(), Qt::Key_F9);
    QCOMPARE(wertImSatz(m_ordner->read(kListe), 0, Zehntel, entry_row::Jw), 2885);
}

void TestErgebniseingabe::chooserWindow() {
    auto* waehler = new TQuenErgListXTlnZeigenDlg;
    Platzhalter<TQuenErgListXTlnZeigenDlg> p(QuenErgListXTlnZeigenDlg, waehler);
    oeffne(Ringe);
    nummer(QStringLiteral("1"));
    // Closed by its title bar: nobody chosen, the participant stays.
    onNextModal([](QWidget* w) { w->close(); });
    QTest::keyClick(m_dlg.get(), Qt::Key_F2);
    QCOMPARE(m_dlg->AktuellerSatz, 0);
    QCOMPARE(m_dlg->StaticTextName->text(), QStringLiteral("Huber, Anna"));

    m_dlg->activateWindow(); // as the user's click on it does
    QVERIFY(waitUntilActive(m_dlg.get()));
    onNextModal([](QWidget* w) {
        // The row whose first column trims to "5" is made the only selected item and the current
        // one before OK.
        auto* d = static_cast<TQuenErgListXTlnZeigenDlg*>(w);
        for (int r = 0; r < d->ListView1->topLevelItemCount(); ++r)
            if (d->ListView1->topLevelItem(r)->text(0).trimmed() == QLatin1String("5")) {
                d->ListView1->clearSelection();
                d->ListView1->setCurrentItem(d->ListView1->topLevelItem(r));
                d->ListView1->topLevelItem(r)->setSelected(true);
            }
        d->OKBtn->click();
    });
    QTest::keyClick(m_dlg.get(), Qt::Key_F2);
    // Choosing 5 loads record 3 and also sets ZintDat.NachtragTlnNr.
    QCOMPARE(m_dlg->AktuellerSatz, 3);
    QCOMPARE(m_dlg->EditSNr->text(), QStringLiteral("5"));
    QCOMPARE(ZintDat.NachtragTlnNr, 5);
}

void TestErgebniseingabe::annualSupplementSavesFirstAndRereads() {
    // The supplement writes one annual value into the list file while it is open.
    struct Nachtrag : QDialog {
        QString pfad;
        void showEvent(QShowEvent* e) override {
            QDialog::showEvent(e);
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(ErgSatzOffset(0) + offsetof(_ergsatz, Bloecke) + Zehntel * 64 + 48);
            const int32_t wert = 3001;
            f.write(reinterpret_cast<const char*>(&wert), 4);
            f.close();
            QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
        }
    };
    auto* nachtrag = new Nachtrag;
    Platzhalter<TQuenErgListXJwNachtragDlg> p(QuenErgListXJwNachtragDlg, nachtrag);
    // Only number 1 is in the master data, so F12 for number 2 ends in a message and opens no
    // supplement.
    StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("Huber, Anna")));
    oeffne(Zehntel);
    nachtrag->pfad = ZintDat.ErgDateiPfad;

    nummer(QStringLiteral("2"));
    QTest::keyClick(m_dlg.get(), Qt::Key_F12);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("Meldung"));
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("Tln mit Nr. 2 ist im Stamm nicht bekannt!"));

    nummer(QStringLiteral("1"));
    QTest::keyClick(m_dlg->ComboBoxScheiben, Qt::Key_Return);
    // F12 first stores the typed 99.9 as 999 and rereads after the supplement. The annual field
    // then shows 3001 as 300.1, while the series field keeps 99.9.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99.9"));
    QTest::keyClick(m_dlg.get(), Qt::Key_F12);
    const QByteArray d = m_ordner->read(kListe);
    QCOMPARE(wertImSatz(d, 0, Zehntel, 0), 999);   // typed, stored first
    QCOMPARE(wertImSatz(d, 0, Zehntel, 12), 3001); // the supplement's value kept
    QCOMPARE(feld(m_dlg.get(), 0, 0)->text(), QStringLiteral("99.9"));
    QCOMPARE(feld(m_dlg.get(), 0, entry_row::Jw)->text(), QStringLiteral("300.1"));
}

void TestErgebniseingabe::wholeCompetitionByHand() {
    // Participant n's series s gets 70 + (n + s) % 30, so the values run from 70 to 99: n = 1, s =
    // 0 gives 71, and n = 29, s = 1 gives 70.
    CnfDat.Maschinentyp = 4; // after the number the focus goes straight to the series
    oeffne(Ringe, 30);
    for (int n = 1; n <= 30; ++n) {
        nummer(QString::number(n));
        for (int s = 0; s < 4; ++s) {
            QWidget* f = QApplication::focusWidget();
            QCOMPARE(f, feld(m_dlg.get(), 0, s));
            static_cast<QLineEdit*>(f)->selectAll();
            QTest::keyClicks(f, QString::number(70 + (n + s) % 30));
            QTest::keyClick(f, Qt::Key_Return);
        }
    }
    // No number follows participant 30's series, so closing must store them for the reread to find
    // all 30 records filled.
    m_dlg->close();
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(ReadErgebnisliste(m_ordner->file(kListe)));
    QCOMPARE(ErgebnisListe.Count(), 30);
    for (int n = 1; n <= 30; ++n)
        for (int s = 0; s < 4; ++s)
            QCOMPARE(ErgebnisListe[n - 1].Bloecke[Ringe].Serien[s], 70 + (n + s) % 30);
}

QTEST_MAIN(TestErgebniseingabe)
#include "tst_QuenErgListXErgebniseingabe.moc"
