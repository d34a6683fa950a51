// Start-up, shutdown and the main window, driven offscreen through the program's
// own start-up and shutdown.
#include "FensterBedienung.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListName.h"
#include "admin/QuenErgListX.h"
#include "app/QuenAMain.h"
#include "app/QuenEinstAnwender.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "data/QuenStammDaten.h"
#include "platform/FileIO.h"
#include "platform/Hilfe.h"
#include "platform/NumText.h"
#include "platform/Screen.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {

// A settings file as the program writes it: the defaults with some fields changed.
QByteArray einstellungsDatei(const QString& anwender, int maschinentyp) {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen(platform::bildschirmGroesse());
    RepariereSchussFarben();
    platform::toFeld(CnfDat.AnwenderName, anwender);
    CnfDat.Maschinentyp = static_cast<int8_t>(maschinentyp);
    CnfDat.NamenReihenfolgeVorgabe = 1;
    // The name window's place as the program stores it (an unset place is
    // replaced at start, which would change the file).
    const QSize schirm = platform::bildschirmGroesse();
    const int32_t namensfenster[4] = {0, schirm.width() / 2, schirm.height() / 10,
                                      schirm.width() / 2};
    std::copy(std::begin(namensfenster), std::end(namensfenster), CnfDat.NameFensterPosition);
    QByteArray bild(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
    ResetEinstellungen();
    return bild;
}

QByteArray einstellungsBild() {
    return QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
}

// Starts the program in the current folder as main() does, up to the shown main window.
void starte(const std::function<void()>& vorDemZeigen = {}) {
    ResetEinstellungen();
    ProgrammStarten();
    if (vorDemZeigen)
        vorDemZeigen();
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
}

QWidget* hilfeFenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HilfeFenster") && w->isVisible())
            return w;
    return nullptr;
}

// A window that a later part of the program provides, standing in for it here.
class Platzhalter : public QDialog {
public:
    int geoeffnet = 0;
    std::function<void()> beimOeffnen;

protected:
    void showEvent(QShowEvent* e) override {
        ++geoeffnet;
        if (beimOeffnen)
            beimOeffnen();
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

} // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void firstStartAndExit_data();
    void firstStartAndExit();
    void whatWasReadIsKeptAtExit();
    void failedStartOverwritesNothing();
    void unreadableFilesAreKept_data();
    void unreadableFilesAreKept();
    void listsEmptyAtStartAndExit();
    void windowAndText();
    void resultListsFromTheMainWindow();
    void menuItems_data();
    void menuItems();
    void windowCommands_data();
    void windowCommands();
    void ownCommands();
    void registrationListFromTheMainWindow();
    void printMasterList_data();
    void printMasterList();
    void training_data();
    void training();
    void trainingFollowsMachine_data();
    void trainingFollowsMachine();
    void help_data();
    void help();
    void helpWithoutPage();
    void userName_data();
    void userName();
    void exceptionInHandler();
    void toolButtons();
};

void TestHauptfenster::cleanup() {
    platform::setWriteFaultAfter(-1);
    if (QWidget* h = hilfeFenster())
        h->hide();
    RegistriereFormular(&QuenTrainingDlg, nullptr);
    RegistriereFormular(&QuenEinstAWMDlg, nullptr);
    // A test's folder is gone by now: the settings cannot be written there, and
    // the box that says so goes to a recorder.
    RecordingUi ui;
    ProgrammBeenden();
    QVERIFY(QuenForm1 == nullptr);
}

void TestHauptfenster::firstStartAndExit_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Menü &Ende (Alt+E)") << "alt+e";
    QTest::newRow("Werkzeugleiste") << "knopf";
    QTest::newRow("Werkzeugleiste, Enter auf dem Knopf") << "knopf-enter";
    QTest::newRow("Schließfeld des Fensters") << "schliessen";
}

void TestHauptfenster::firstStartAndExit() {
    QFETCH(QString, weg);
    TestFolder ordner;
    starte();
    QCOMPARE(QuenForm1->windowTitle(), QStringLiteral("Testanwender"));
    QCOMPARE(QuenForm1->Memo1->toPlainText(), QStringLiteral("Testanwender"));
    QCOMPARE(ZintDat.NamenReihenfolge, CnfDat.NamenReihenfolgeVorgabe);
    QVERIFY(!QFile::exists(ordner.file("Quenstd.kfg")));

    QSignalSpy ende(QuenForm1, &TQuenForm1::geschlossen);
    if (weg == "alt+e")
        QTest::keyClick(QuenForm1, Qt::Key_E, Qt::AltModifier);
    else if (weg == "knopf")
        QTest::mouseClick(QuenForm1->ToolButton1, Qt::LeftButton);
    else {
        QCloseEvent schliessen; // the close box
        QApplication::sendEvent(QuenForm1->windowHandle(), &schliessen);
    }
    QCOMPARE(ende.count(), 1);
    QVERIFY(!QuenForm1->isVisible());
    QVERIFY(!QFile::exists(ordner.file("Quenstd.kfg"))); // nothing is written by the window

    const QByteArray erwartet = einstellungsBild();
    ProgrammBeenden();
    const QByteArray datei = ordner.read("Quenstd.kfg");
    QCOMPARE(datei.size(), 7820);
    QCOMPARE(datei, erwartet);
    QVERIFY(datei.startsWith("Quendo_cnfdat_V06.01"));
    QCOMPARE(datei.mid(95, 13), QByteArray("Testanwender\0", 13));
}

void TestHauptfenster::whatWasReadIsKeptAtExit() {
    // The settings file and the master are read at start; the settings are
    // written back unchanged at exit.
    TestFolder ordner;
    const QByteArray datei = einstellungsDatei(QStringLiteral("SV Tell Oberdorf 1921 e.V."), 0);
    ordner.write("Quenstd.kfg", datei);
    ResetStammTln();
    StammTln[17] = fixture::stammTln(fixture::Tln(17, QStringLiteral("Huber, Max")));
    StammTln[999] = fixture::stammTln(fixture::Tln(999, QStringLiteral("Müller, Jürgen")));
    QVERIFY(WriteStammTln(2, ordner.file("QuenStammTln.dbf")));
    ResetStammTln();
    starte();
    QCOMPARE(StammTln[17].TlnNr, 17);
    QCOMPARE(platform::fromFeld(StammTln[999].Name), QStringLiteral("Müller, Jürgen"));
    QCOMPARE(StammTln[18].TlnNr, -1);
    QCOMPARE(QuenForm1->windowTitle(), QStringLiteral("SV Tell Oberdorf 1921 e.V."));
    QCOMPARE(QuenForm1->Memo1->toPlainText(), QStringLiteral("SV Tell Oberdorf 1921 e.V."));
    QCOMPARE(ZintDat.NamenReihenfolge, uint8_t(1));
    ProgrammBeenden();
    QCOMPARE(ordner.read("Quenstd.kfg"), datei);
}

void TestHauptfenster::failedStartOverwritesNothing() {
    // A start that failed after the run-time block but before the settings were
    // read leaves the settings block empty: the exit must not replace a good file
    // by it, nor create one.
    TestFolder ordner;
    ResetEinstellungen();
    InitLaufzeitDaten();
    ProgrammBeenden();
    QVERIFY(!QFile::exists(ordner.file("Quenstd.kfg")));

    const QByteArray gut = einstellungsDatei(QStringLiteral("Schützengilde"), 1);
    ordner.write("Quenstd.kfg", gut);
    InitLaufzeitDaten();
    ProgrammBeenden();
    QCOMPARE(ordner.read("Quenstd.kfg"), gut);

    // After one complete run, a second exit without a start writes nothing either.
    starte();
    ProgrammBeenden();
    ordner.write("Quenstd.kfg", gut);
    ResetEinstellungen();
    InitLaufzeitDaten();
    ProgrammBeenden();
    QCOMPARE(ordner.read("Quenstd.kfg"), gut);
}

void TestHauptfenster::unreadableFilesAreKept_data() {
    // Copies an earlier run kept; none of them is ever replaced.
    QTest::addColumn<QStringList>("fruehereKopien");
    QTest::addColumn<QString>("kopieEinstellungen");
    QTest::addColumn<QString>("kopieStamm");
    QTest::addColumn<bool>("vollePlatte"); // the first save of the master meets a full disk
    QTest::newRow("keine früheren Kopien") << QStringList{} << "Quenstd.kfg.bak"
                                           << "QuenStammTln.dbf.bak" << false;
    QTest::newRow("frühere Kopien bleiben")
        << QStringList{"Quenstd.kfg.bak", "QuenStammTln.dbf.bak", "QuenStammTln.dbf.1.bak"}
        << "Quenstd.kfg.1.bak"
        << "QuenStammTln.dbf.2.bak" << false;
    // The failed save moves the master back under its name: the next one keeps it
    // beside all the same.
    QTest::newRow("erstes Speichern auf voller Platte") << QStringList{} << "Quenstd.kfg.bak"
                                                        << "QuenStammTln.dbf.bak" << true;
}

void TestHauptfenster::unreadableFilesAreKept() {
    // A master with one damaged header byte and a settings file with a damaged
    // identifier: the program starts empty and with the defaults, says which files
    // it could not read, and keeps each under a free backup name before it first
    // writes over it.
    QFETCH(QStringList, fruehereKopien);
    QFETCH(QString, kopieEinstellungen);
    QFETCH(QString, kopieStamm);
    QFETCH(bool, vollePlatte);
    TestFolder ordner;
    for (const QString& k : fruehereKopien)
        ordner.write(k, "frühere Kopie " + k.toUtf8());
    QByteArray einstellungen = einstellungsDatei(QStringLiteral("SV Tell"), 1);
    einstellungen[3] = 'X';
    ordner.write("Quenstd.kfg", einstellungen);
    ResetStammTln();
    StammTln[17] = fixture::stammTln(fixture::Tln(17, QStringLiteral("Huber, Max")));
    QVERIFY(WriteStammTln(2, ordner.file("QuenStammTln.dbf")));
    QByteArray stamm = ordner.read("QuenStammTln.dbf");
    stamm[10] = 'X'; // record length
    ordner.write("QuenStammTln.dbf", stamm);
    ResetStammTln();

    RecordingUi ui;
    starte();
    QCOMPARE(StammTln[17].TlnNr, -1);
    QCOMPARE(QuenForm1->windowTitle(), QStringLiteral("Testanwender"));
    QCOMPARE(ui.messages.size(), 2);
    for (const auto& m : ui.messages)
        QCOMPARE(m.title, QStringLiteral("Fehler"));
    QCOMPARE(ui.messages[0].text,
             QStringLiteral("Fehler beim Einlesen der Datei\n%1\n\n"
                            "Sie wird vor dem ersten Speichern als\n%2\naufbewahrt.")
                 .arg(ordner.file("Quenstd.kfg"), ordner.file(kopieEinstellungen)));
    QVERIFY(ui.messages[1].text.contains(ordner.file(kopieStamm) + "\naufbewahrt."));

    // The first save of the master and the exit keep the old files beside.
    StammTln[3] = fixture::stammTln(fixture::Tln(3, QStringLiteral("Neu, Nina")));
    if (vollePlatte) {
        platform::setWriteFaultAfter(100);
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 0);
        platform::setWriteFaultAfter(-1);
        QCOMPARE(ordner.read("QuenStammTln.dbf"), stamm);
        QVERIFY(!QFile::exists(ordner.file(kopieStamm)));
    }
    QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);
    QCOMPARE(ordner.read(kopieStamm), stamm);
    QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1); // later saves leave the copy
    QCOMPARE(ordner.read(kopieStamm), stamm);
    ProgrammBeenden();
    QCOMPARE(ordner.read(kopieEinstellungen), einstellungen);
    QCOMPARE(ordner.read("Quenstd.kfg").size(), 7820);
    QVERIFY(ordner.read("Quenstd.kfg").startsWith("Quendo_cnfdat_V06.01"));
    for (const QString& k : fruehereKopien)
        QCOMPARE(ordner.read(k), "frühere Kopie " + k.toUtf8());

    // Readable files give no message and no copy.
    RecordingUi zweiter;
    starte();
    QCOMPARE(zweiter.messages.size(), 0);
    QCOMPARE(StammTln[3].TlnNr, 3);
    ProgrammBeenden();
    QCOMPARE(ordner.read(kopieEinstellungen), einstellungen);
    QCOMPARE(QDir(ordner.path()).entryList({"*.bak"}).size(), fruehereKopien.size() + 2);
}

void TestHauptfenster::listsEmptyAtStartAndExit() {
    // Rows left over from an earlier run are gone at start, and the rows and
    // records of a run are released at exit.
    TestFolder ordner;
    ErneuereSortliste(7);
    ErgebnisListe.Add(_ergsatz{});
    starte();
    QVERIFY(Sortliste.empty());
    QCOMPARE(ErgebnisListe.Count(), 0);
    ErneuereSortliste(3);
    ErgebnisListe.Add(_ergsatz{});
    ProgrammBeenden();
    QVERIFY(Sortliste.empty());
    QCOMPARE(Sortliste.capacity(), std::size_t(0));
    QCOMPARE(ErgebnisListe.Count(), 0);
}

// From the main window: the overview, a new list, the list window, and back to
// the main window.
void TestHauptfenster::resultListsFromTheMainWindow() {
    TestFolder dir;
    RecordingUi ui;
    ResetStammTln();
    starte([] { StammTln[1] = fixture::stammTln(fixture::Tln(1, "Acker, Anton")); });
    QVERIFY(QuenForm1->ActionErgebnislisten->isEnabled());
    bool liste = false;
    wennSichtbar(FormErgebnisListen, [&] {
        QCOMPARE(FormErgebnisListen->StatusPanel->text(), "gesamt 0 Ergebnislisten gefunden");
        wennSichtbar(QuenErgListNameDlg, [&] {
            wennSichtbar(QuenErgListDlg, [&] {
                liste = true;
                QCOMPARE(ErgebnisListe.Count(), 1);
                QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
            });
            QTest::mouseClick(QuenErgListNameDlg->OKBtn, Qt::LeftButton);
        });
        FormErgebnisListen->Neu1->trigger();
    });
    QuenForm1->ActionErgebnislisten->trigger();
    QVERIFY(liste);
    QVERIFY(!FormErgebnisListen->isVisible());
    QVERIFY(QuenForm1->isVisible());
    const QDate heute = QDate::currentDate();
    QVERIFY(QFile::exists(dir.file(heute.toString("'Ze'yyMMdd'.erg'"))));
}

void TestHauptfenster::windowAndText() {
    TestFolder ordner;
    starte();
    const QSize bildschirm = platform::bildschirmGroesse();
    QCOMPARE(QuenForm1->size(), QSize(bildschirm.width() * 9 / 10, bildschirm.height() * 9 / 10));
    QCOMPARE(QuenForm1->pos(), QPoint((bildschirm.width() - QuenForm1->width()) / 2,
                                      (bildschirm.height() - QuenForm1->height()) / 2));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Quendo"));
    QVERIFY(!QuenForm1->windowIcon().isNull());
    QCOMPARE(QuenForm1->toolTip(),
             QStringLiteral("Quendo.exe - eine Software für den Schießsport"));

    QuenForm1->grab().save(QDir(testOutputDir()).filePath(QStringLiteral("hauptfenster.png")));

    QTextEdit* memo = QuenForm1->Memo1;
    QVERIFY(!memo->isEnabled());
    // 7569538 is the Windows colour 0x738082: red 0x82, green 0x80, blue 0x73.
    QCOMPARE(memo->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x82, 0x80, 0x73));
    QCOMPARE(memo->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->font().family(), QStringLiteral("Georgia"));
    QCOMPARE(memo->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);

    const QList<QToolButton*> knoepfe = {QuenForm1->ToolButton1, QuenForm1->ToolButton2,
                                         QuenForm1->ToolButton3, QuenForm1->ToolButton4,
                                         QuenForm1->ToolButton5, QuenForm1->ToolButton6};
    const QStringList hinweise = {"Programm beenden", "Ergebnislisten", "Training",
                                  "Jahreswertung",    "Info",           "Hilfe"};
    for (int i = 0; i < knoepfe.size(); ++i) {
        QCOMPARE(knoepfe[i]->objectName(), QStringLiteral("ToolButton%1").arg(i + 1));
        QCOMPARE(knoepfe[i]->toolTip(), knoepfe[i]->isEnabled() ? hinweise[i] : QString());
        QCOMPARE(knoepfe[i]->size(), QSize(39, 38));
        QVERIFY2(!knoepfe[i]->icon().isNull(), qPrintable(hinweise[i]));
    }
}

void TestHauptfenster::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pfad"); // captions of the menus above, joined by " > "
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sichtbar");
    auto row = [](const char* name, const char* pfad, const char* text, bool sichtbar = true) {
        QTest::newRow(name) << name << QString::fromUtf8(pfad) << QString::fromUtf8(text)
                            << sichtbar;
    };
    row("ActionEnde", "", "&Ende");
    row("ActionStammTeilnehmer", "&Stamm", "Teilnehmer");
    row("ActionDruckenanmeldeliste", "&Stamm > Drucken", "Anmeldeliste");
    row("ActionDruckListeStammTln", "&Stamm > Drucken", "Liste Stammteilnehmer");
    row("AdressetikettenStammTeilnehmer1", "&Stamm > Drucken", "Adressetiketten Stamm-Teilnehmer",
        false);
    row("ActionVGBezErgListen", "&Stamm > Vorgaben", "Bezeichnung der Ergebnislisten");
    row("ActionVGScheibenKombinationen", "&Stamm > Vorgaben", "Scheiben und Kombinationen");
    row("ActionVGSortierteAusgaben", "&Stamm > Vorgaben", "Sortierte Ausgaben");
    row("ActionEinstErgeingabe", "&Stamm > Einstellungen", "Ergebniseingabe");
    row("ActionEinstAnzgVereinsname", "&Stamm > Einstellungen", "Anzeige Vereinsname");
    row("ActionEinstSportjahrJW", "&Stamm > Einstellungen", "Sportjahr / Jahreswertung");
    row("ActionEinstRLM", "&Stamm > Einstellungen", "Ringlesemaschine");
    row("ActionEinstKlassennamen", "&Stamm > Einstellungen", "Klassenbezeichnungen");
    row("ActionEinstHtml", "&Stamm > Einstellungen", "Html-Ausgabe");
    row("Pfadfr1", "&Stamm > Einstellungen", "Sound-Einstellungen", false);
    row("Scheibenspiegel", "&Stamm > Einstellungen", "Scheibenspiegel");
    row("ActionEinstAnwendername", "&Stamm > Einstellungen", "Anwendername");
    row("ActionErgebnislisten", "", "Erge&bnislisten");
    row("ActionJahreswertung", "", "&Jahreswertung");
    row("Training1", "", "Training");
    row("ActionInfo", "", "&Info");
    row("ActionHilfe1", "", "&Hilfe F1");
}

void TestHauptfenster::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, pfad);
    QFETCH(QString, text);
    QFETCH(bool, sichtbar);
    TestFolder ordner;
    starte();
    // Walk the menu bar along the captions to the item.
    QList<QAction*> ebene = QuenForm1->menuBar()->actions();
    if (!pfad.isEmpty())
        for (const QString& titel : pfad.split(QStringLiteral(" > "))) {
            auto it = std::find_if(ebene.begin(), ebene.end(),
                                   [&](QAction* a) { return a->text() == titel && a->menu(); });
            QVERIFY2(it != ebene.end(), qPrintable(titel));
            ebene = (*it)->menu()->actions();
        }
    auto it = std::find_if(ebene.begin(), ebene.end(),
                           [&](QAction* a) { return a->objectName() == name; });
    QVERIFY(it != ebene.end());
    QCOMPARE((*it)->text(), text);
    QCOMPARE((*it)->isVisible(), sichtbar);
    QVERIFY((*it)->shortcut().isEmpty());
}

namespace {
// The command of each window the main window opens, and that window's form variable.
struct Oeffner {
    const char* aktion;
    const void* variable;
};
const Oeffner kOeffner[] = {
    {"ActionStammTeilnehmer", &StammTlnDlg},
    {"ActionDruckenanmeldeliste", &QuenEinstAnmldListeDlg},
    {"ActionVGBezErgListen", &QuenVgErgListDlg},
    {"ActionVGScheibenKombinationen", &QuenVgScheibenDlg},
    {"ActionVGSortierteAusgaben", &QuenVgAusgabenDlg},
    {"ActionEinstErgeingabe", &QuenEinstAnzgDlg},
    {"ActionEinstAnzgVereinsname", &QuenEinstVrNameDlg},
    {"ActionEinstSportjahrJW", &QuenJwBereichDlg},
    {"ActionEinstRLM", &QuenEinstAWMDlg},
    {"ActionEinstKlassennamen", &QuenLKlassenlDlg},
    {"ActionEinstHtml", &QuenEinstHtmlDlg},
    {"Scheibenspiegel", &QuenEinstColSSpiegelDlg},
    {"ActionErgebnislisten", &FormErgebnisListen},
    {"ActionJahreswertung", &QuenJahreswertungDlg},
    {"ActionTraining", &QuenTrainingDlg},
    {"ActionInfo", &QuenInfoDlg},
};
} // namespace

void TestHauptfenster::windowCommands_data() {
    QTest::addColumn<int>("nr");
    for (int i = 0; i < int(std::size(kOeffner)); ++i)
        QTest::newRow(kOeffner[i].aktion) << i;
}

void TestHauptfenster::windowCommands() {
    // Each command is usable exactly when its window exists, and opens that window.
    QFETCH(int, nr);
    const Oeffner& o = kOeffner[nr];
    TestFolder ordner;
    starte();
    auto* aktion = QuenForm1->findChild<QAction*>(QString::fromLatin1(o.aktion));
    QVERIFY(aktion);
    const bool vorhanden = FormularZuVariable(o.variable) != nullptr;
    QCOMPARE(aktion->isEnabled(), vorhanden);
    if (vorhanden) {
        // The command opens exactly its window, modally (the window's own test drives it).
        RecordingUi ui;
        QWidget* gezeigt = nullptr;
        QWidget* fenster = FormularZuVariable(o.variable);
        onNextModal([&](QWidget* w) {
            // A window may at once open its own progress window over itself: the
            // command's window is then the modal one under it.
            gezeigt = fenster->isVisible() && fenster->isModal() ? fenster : w;
            gezeigt->close();
        });
        aktion->trigger();
        QCOMPARE(gezeigt, fenster);
        QVERIFY(!gezeigt->isVisible());
        return;
    }
    ProgrammBeenden();

    Platzhalter fenster;
    starte([&] { RegistriereFormular(o.variable, &fenster); });
    QVERIFY(aktion = QuenForm1->findChild<QAction*>(QString::fromLatin1(o.aktion)));
    QVERIFY(aktion->isEnabled());
    ZintDat.AnmeldelisteQuelle = 1;
    aktion->trigger();
    RegistriereFormular(o.variable, nullptr);
    QCOMPARE(fenster.geoeffnet, 1);
    if (QByteArray(o.aktion) == "ActionDruckenanmeldeliste")
        QCOMPARE(ZintDat.AnmeldelisteQuelle, uint8_t(0)); // opened from the main window
}

void TestHauptfenster::ownCommands() {
    TestFolder ordner;
    starte();
    QVERIFY(QuenForm1->ActionEnde->isEnabled());
    QVERIFY(QuenForm1->ActionHilfe1->isEnabled());
    QVERIFY(QuenForm1->ActionEinstAnwendername->isEnabled());
    // Invisible items are never usable, whatever windows exist.
    QVERIFY(!QuenForm1->AdressetikettenStammTeilnehmer1->isEnabled());
    QVERIFY(!QuenForm1->Pfadfr1->isEnabled());
}

void TestHauptfenster::registrationListFromTheMainWindow() {
    // "Anmeldeliste" opens the registration list's own print dialog as coming
    // from the master: no list title, the master's help topic.
    TestFolder ordner;
    starte();
    QWidget* dialog = Formular(QuenEinstAnmldListeDlg);
    QVERIFY(dialog);
    QVERIFY(QuenForm1->ActionDruckenanmeldeliste->isEnabled());
    ZintDat.AnmeldelisteQuelle = 1;
    QStringList themen;
    platform::setHilfeHookForTests([&](const QString& t) { themen << t; });
    QWidget* gezeigt = nullptr;
    onNextModal([&](QWidget* w) {
        gezeigt = w;
        QTest::keyClick(w, Qt::Key_F1);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QuenForm1->ActionDruckenanmeldeliste->trigger();
    platform::setHilfeHookForTests(nullptr);
    QCOMPARE(gezeigt, dialog);
    QCOMPARE(ZintDat.AnmeldelisteQuelle, uint8_t(0));
    QCOMPARE(themen, QStringList{QStringLiteral("Quendo_2022_StammDruckenAnmeldeliste.html")});
    QVERIFY(!dialog->isVisible());
}

void TestHauptfenster::printMasterList_data() {
    QTest::addColumn<bool>("drucken"); // the answer of the print dialog
    QTest::newRow("gedruckt") << true;
    QTest::newRow("Druckdialog abgebrochen") << false;
}

void TestHauptfenster::printMasterList() {
    // "Liste Stammteilnehmer" asks for the printer, then prints the whole master.
    QFETCH(bool, drucken);
    TestFolder ordner;
    starte();
    _tln2& t = StammTln[5];
    t.TlnNr = 5;
    platform::toFeld(t.Name, QStringLiteral("Huber, Eva"));
    const QString pdf = pdfPfad(QStringLiteral("hauptfenster-stammliste.pdf"));
    druckeInPdf(pdf);
    RecordingUi ui;
    ui.printAnswers << drucken;
    QVERIFY(QuenForm1->ActionDruckListeStammTln->isEnabled());
    QuenForm1->ActionDruckListeStammTln->trigger();
    QCOMPARE(ui.printDialogs, 1);
    QCOMPARE(QFile::exists(pdf), drucken);
    if (drucken) {
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 1);
        QVERIFY(seiten[0].contains(QStringLiteral("Teilnehmerstamm")));
        QVERIFY(seiten[0].contains(QStringLiteral("Huber, Eva")));
    }
}

void TestHauptfenster::training_data() {
    QTest::addColumn<int>("maschinentyp");
    QTest::addColumn<bool>("menue");
    QTest::newRow("Disag RM II") << 0 << true;
    QTest::newRow("Disag RM III / RM IV") << 1 << true;
    QTest::newRow("SAM 4000") << 3 << true;
    QTest::newRow("keine Maschine") << 4 << false;
}

void TestHauptfenster::training() {
    QFETCH(int, maschinentyp);
    QFETCH(bool, menue);
    TestFolder ordner;
    ordner.write("Quenstd.kfg", einstellungsDatei(QStringLiteral("Verein"), maschinentyp));
    Platzhalter trainingsfenster;
    starte([&] { RegistriereFormular(&QuenTrainingDlg, &trainingsfenster); });
    QCOMPARE(QuenForm1->Training1->isEnabled(), menue);
    QVERIFY(QuenForm1->ToolButton3->isEnabled());

    QTest::mouseClick(QuenForm1->ToolButton3, Qt::LeftButton);
    QCOMPARE(trainingsfenster.geoeffnet, 1);
    // The menu item opens the same window when it is enabled.
    QuenForm1->Training1->trigger();
    QCOMPARE(trainingsfenster.geoeffnet, menue ? 2 : 1);
}

void TestHauptfenster::trainingFollowsMachine_data() {
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    QTest::newRow("Maschine abgewählt") << 1 << 4;
    QTest::newRow("Maschine gewählt") << 4 << 2;
}

void TestHauptfenster::trainingFollowsMachine() {
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    TestFolder ordner;
    ordner.write("Quenstd.kfg", einstellungsDatei(QStringLiteral("Verein"), vorher));
    Platzhalter trainingsfenster, maschinenfenster;
    maschinenfenster.beimOeffnen = [&] { CnfDat.Maschinentyp = static_cast<int8_t>(nachher); };
    starte([&] {
        RegistriereFormular(&QuenTrainingDlg, &trainingsfenster);
        RegistriereFormular(&QuenEinstAWMDlg, &maschinenfenster);
    });
    QCOMPARE(QuenForm1->Training1->isEnabled(), vorher != 4);
    QVERIFY(QuenForm1->ActionEinstRLM->isEnabled());
    QuenForm1->ActionEinstRLM->trigger();
    QCOMPARE(maschinenfenster.geoeffnet, 1);
    QCOMPARE(QuenForm1->Training1->isEnabled(), nachher != 4);
    QVERIFY(QuenForm1->ToolButton3->isEnabled());
}

void TestHauptfenster::help_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("F1") << "f1";
    QTest::newRow("Menü &Hilfe F1 (Alt+H)") << "alt+h";
    QTest::newRow("Werkzeugleiste") << "knopf";
    QTest::newRow("Werkzeugleiste, Enter auf dem Knopf") << "knopf-enter";
    QTest::newRow("F1 im modalen Dialog Anwendername") << "dialog";
}

void TestHauptfenster::help() {
    QFETCH(QString, weg);
    TestFolder ordner;
    starte();
    QVERIFY(!hilfeFenster());
    if (weg == "f1")
        QTest::keyClick(QuenForm1, Qt::Key_F1);
    else if (weg == "alt+h")
        QTest::keyClick(QuenForm1, Qt::Key_H, Qt::AltModifier);
    else if (weg == "knopf")
        QTest::mouseClick(QuenForm1->ToolButton6, Qt::LeftButton);
    else if (weg == "knopf-enter") {
        // Reached with Tab from the button before it.
        QuenForm1->ToolButton5->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QuenForm1->ToolButton5, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), QuenForm1->ToolButton6);
        QTest::keyClick(QuenForm1->ToolButton6, Qt::Key_Return);
    } else {
        bool ueberDemDialog = false;
        onNextModal([&](QWidget* dlg) {
            QTest::keyClick(dlg->findChild<QLineEdit*>(), Qt::Key_F1);
            // The help window belongs to the modal window, so the modal window does not block it.
            QWidget* h = hilfeFenster();
            ueberDemDialog = h && h->parentWidget() == dlg;
            dlg->findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen"))->click();
        });
        QuenForm1->ActionEinstAnwendername->trigger();
        QVERIFY(ueberDemDialog);
    }
    QWidget* fenster = hilfeFenster();
    QVERIFY(fenster);
    auto* browser = fenster->findChild<QTextBrowser*>(QStringLiteral("HilfeBrowser"));
    QVERIFY(browser);
    QCOMPARE(browser->source().path(), QStringLiteral("/help/Quendo_1000_Sinn und_Zweck.html"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Quendo - Sinn und Zweck"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Ein Wettkampftag")));
}

void TestHauptfenster::helpWithoutPage() {
    TestFolder ordner;
    starte();
    platform::zeigeHilfe(QStringLiteral("Quendo_9999_gibt_es_nicht.html"), QuenForm1);
    QWidget* fenster = hilfeFenster();
    QVERIFY(fenster);
    QCOMPARE(fenster->findChild<QTextBrowser*>()->toPlainText(),
             QStringLiteral("Zu diesem Thema gibt es keine Hilfeseite."));
}

void TestHauptfenster::userName_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // in the settings file, with the terminating NUL
    QTest::newRow("neuer Name") << "SV Tell Oberdorf" << true << "SV Tell Oberdorf"
                                << QByteArray("SV Tell Oberdorf\0", 17);
    QTest::newRow("Umlaute") << "Schützengilde Ärzen" << true << "Schützengilde Ärzen"
                             << QByteArray("Sch\xFCtzengilde \xC4rzen\0", 20);
    const QString lang = QString(40, 'A') + QString(40, 'B');
    QTest::newRow("höchstens 69 Zeichen")
        << lang << true << lang.left(69) << (lang.left(69).toLatin1() + '\0');
    QTest::newRow("Abbrechen") << "Anderer Verein" << false << "Testanwender"
                               << QByteArray("Testanwender\0", 13);
}

void TestHauptfenster::userName() {
    QFETCH(QString, eingabe);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TestFolder ordner;
    starte();
    onNextModal([&](QWidget* dlg) {
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("EditAnwenderName"));
        QCOMPARE(edit->text(), QStringLiteral("Testanwender"));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : eingabe) { // typed key by key, umlauts included
            QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &taste);
        }
        QTest::mouseClick(dlg->findChild<QPushButton*>(ok ? "ButtonOK" : "ButtonAbbrechen"),
                          Qt::LeftButton);
    });
    // Through the menu, as the user goes: Stamm > Einstellungen > Anwendername.
    QuenForm1->ActionEinstAnwendername->trigger();
    QCOMPARE(QuenForm1->windowTitle(), name);
    QCOMPARE(QuenForm1->Memo1->toPlainText(), name);
    QCOMPARE(ZintDat.AnwenderNameKopie, name);
    ProgrammBeenden();
    QCOMPARE(ordner.read("Quenstd.kfg").mid(95, bytes.size()), bytes);
}

void TestHauptfenster::exceptionInHandler() {
    // An exception that escapes a handler is shown and the program goes on.
    RecordingUi ui;
    QPushButton knopf;
    int runden = 0;
    QObject::connect(&knopf, &QPushButton::clicked, [&] {
        ++runden;
        if (runden == 1)
            throw std::runtime_error("Datei ist beschädigt");
        throw 42;
    });
    knopf.show();
    QVERIFY(QTest::qWaitForWindowExposed(&knopf, kFensterFristMs));
    QTest::mouseClick(&knopf, Qt::LeftButton);
    QTest::mouseClick(&knopf, Qt::LeftButton);
    QCOMPARE(runden, 2);
    QCOMPARE(ui.messages.size(), 2);
    QCOMPARE(ui.messages[0].title, QStringLiteral("Quendo"));
    QCOMPARE(ui.messages[0].text, QStringLiteral("Datei ist beschädigt"));
    QCOMPARE(ui.messages[1].text, QStringLiteral("Unbekannter Fehler."));
    QVERIFY(knopf.isVisible());
}

namespace {
// The mean colour saturation (0..255) of a button as drawn.
int saettigung(QToolButton* k) {
    const QImage bild = k->grab().toImage();
    long summe = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            summe += std::max(0, bild.pixelColor(x, y).hsvSaturation());
    return static_cast<int>(summe /
                            std::max(1LL, static_cast<long long>(bild.width()) * bild.height()));
}
} // namespace

// A disabled tool button looks disabled and offers no hint; every button has an
// accessible name, whether enabled or not.
void TestHauptfenster::toolButtons() {
    TestFolder ordner;
    starte();
    QToolButton* jahreswertung = QuenForm1->ToolButton4;
    QVERIFY(QuenForm1->ToolButton2->isEnabled());
    // Without its window (taken out of the program here) the button is disabled.
    std::unique_ptr<QWidget> jwFenster(Formular(QuenJahreswertungDlg));
    RegistriereFormular(&QuenJahreswertungDlg, nullptr);
    QuenJahreswertungDlg = nullptr;
    QuenForm1->hide();
    QuenForm1->show();
    QVERIFY(!jahreswertung->isEnabled());
    const QStringList namen = {"Programm beenden", "Ergebnislisten", "Training",
                               "Jahreswertung",    "Info",           "Hilfe"};
    const QList<QToolButton*> knoepfe = {QuenForm1->ToolButton1, QuenForm1->ToolButton2,
                                         QuenForm1->ToolButton3, QuenForm1->ToolButton4,
                                         QuenForm1->ToolButton5, QuenForm1->ToolButton6};
    for (int i = 0; i < knoepfe.size(); ++i) {
        QCOMPARE(knoepfe[i]->accessibleName(), namen[i]);
        QCOMPARE(knoepfe[i]->toolTip().isEmpty(), !knoepfe[i]->isEnabled());
    }
    // Drawn disabled, the picture loses its colour.
    const int gesperrt = saettigung(jahreswertung);
    jahreswertung->setEnabled(true);
    const int frei = saettigung(jahreswertung);
    jahreswertung->setEnabled(false);
    QVERIFY2(gesperrt * 3 < frei,
             qPrintable(QStringLiteral("disabled %1, enabled %2").arg(gesperrt).arg(frei)));

    // A window that becomes part of the program brings the hint back.
    Platzhalter training;
    RegistriereFormular(&QuenTrainingDlg, &training);
    QuenForm1->hide();
    QuenForm1->show();
    QVERIFY(QuenForm1->ToolButton3->isEnabled());
    QCOMPARE(QuenForm1->ToolButton3->toolTip(), QStringLiteral("Training"));
}

int main(int argc, char** argv) {
    // The program's own application object, so that its exception display is tested.
    TQuendoApplication app(argc, argv);
    platform::useCNumericLocale();
    TestHauptfenster test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hauptfenster.moc"
