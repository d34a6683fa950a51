// A club's competition day from the first start to the restart, driven offscreen
// through the program's own start-up, its menus, keys and buttons: user name,
// participants, class names, a new result list with its participants, heading,
// an added target and the printed registration list. What counts is what ends up
// in the files, read back by a second start.
#include "FensterBedienung.h"
#include "ModalDriver.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenEinstAnmldListe.h"
#include "admin/QuenEinstLKlassen.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListName.h"
#include "admin/QuenErgListX.h"
#include "admin/QuenErgListXKopfzl.h"
#include "admin/QuenErgListXScheiben.h"
#include "admin/QuenErgListXTln.h"
#include "admin/QuenStammTln.h"
#include "app/QuenAMain.h"
#include "app/QuenEinstAnwender.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "evaluation/ui/QuenErgListXSortAusgb.h"
#include "platform/Clock.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"
#include "scoring/QuenErgListXErgebniseingabe.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Turns the fixed-size Name field of a master record into a QString with platform::fromFeld; used
// for the read-back checks after the second start.
QString name(const _tln2& t) {
    return platform::fromFeld(t.Name);
}

// Collects the column-0 text of every top-level item in view order, so a whole list (participant
// numbers, class rows) is compared in one QCOMPARE; an empty tree gives an empty list.
QStringList spalte0(const QTreeWidget* w) {
    QStringList z;
    for (int r = 0; r < w->topLevelItemCount(); ++r)
        z << w->topLevelItem(r)->text(0);
    return z;
}

// Collects the header titles from column 1 on, skipping hidden or zero-width sections, so the
// result counts only the target columns actually shown: 4 before the added target and 5 after it,
// with the new one at index 4.
QStringList kopfzeilen(const QTreeWidget* w) {
    QStringList z;
    for (int c = 1; c < w->columnCount(); ++c)
        if (!w->header()->isSectionHidden(c) && w->header()->sectionSize(c) > 0)
            z << w->headerItem()->text(c);
    return z;
}

} // namespace

// Holds one test slot that drives the whole day; all state lives in globals of the program, so
// cleanup() has to undo it.
class TestWettkampftag : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void aDayFromFirstStartToRestart();
};

// QtTest runs this after the slot even when a check fails midway, so the program is ended and the
// clock released whatever step stopped the day.
void TestWettkampftag::cleanup() {
    ProgrammBeenden();
    platform::setClockForTests(std::nullopt);
}

void TestWettkampftag::aDayFromFirstStartToRestart() {
    TestFolder ordner;
    // The fixed clock sets every date below: the list date "07.03.26", the proposed name "... am
    // 07.03.2026", the file name Ze260307.erg and "07/03/2026" on the printed page.
    platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(9, 30)));
    const QString pdf = pdfPfad(QStringLiteral("wettkampftag-anmeldeliste.pdf"));
    // Printing goes into this PDF, so the registration list printed with F10 can be read back by
    // pdfSeiten at the end.
    druckeInPdf(pdf);
    // ui supplies the answers to the save dialogs (fileNames, selectedFilters) and records print
    // dialogs and messages, which are checked after the day.
    RecordingUi ui;
    // Filled in by the ranking window, then compared with the number of "\tJW:" entries in the
    // text file and of 30px cells in the HTML page.
    int rangZeilen = 0;

    // First start in an empty folder.
    ResetEinstellungen();
    ProgrammStarten();
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
    // Before any user name is set, the main window is titled with the default name.
    QCOMPARE(QuenForm1->windowTitle(), QStringLiteral("Testanwender"));
    QMenuBar* hauptmenue = QuenForm1->menuBar();

    // The club's name.
    imFenster<TQuenEinstAnwenderDlg>([](TQuenEinstAnwenderDlg* d) {
        tippe(d->EditAnwenderName, QStringLiteral("SV Grün-Weiß Übach 1921 e.V."));
        QTest::keyClick(d->EditAnwenderName, Qt::Key_Return);
    });
    // The handler above is registered before the menu choice that opens the window, so it runs
    // while that window is shown; every imFenster below follows this order.
    QVERIFY(waehle(hauptmenue, {"&Stamm", "Einstellungen", "Anwendername"}));
    QCOMPARE(QuenForm1->windowTitle(), QStringLiteral("SV Grün-Weiß Übach 1921 e.V."));
    // The new user name appears both as the window title and in the main window's memo.
    QCOMPARE(QuenForm1->Memo1->toPlainText(), QStringLiteral("SV Grün-Weiß Übach 1921 e.V."));

    // Five participants typed into the master, field by field with Enter.
    bool stammGesehen = false;
    imFenster<TStammTlnDlg>([&](TStammTlnDlg* d) {
        stammGesehen = true;
        // The master window's title carries the user name set in the step before.
        QCOMPARE(d->windowTitle(), QStringLiteral("Stammteilnehmer SV Grün-Weiß Übach 1921 e.V."));
        QTest::keyClick(d, Qt::Key_F4);
        QCOMPARE(fokus(), d->MaskEditSNr);
        // felder types each value and presses Enter: an empty number keeps the proposed 1 and the
        // second empty entry keeps the default gender, read back as 0.
        felder({"", "", "Müller, Hans", "Hauptstraße 5", "12345", "Übersee", "01.02.1970"});
        QTest::keyClick(d, Qt::Key_F6);

        QTest::keyClick(d, Qt::Key_F4);
        QCOMPARE(d->MaskEditSNr->text(), QStringLiteral("2"));
        // After the proposed number 2, Right in the gender field picks "Frau", and the leading
        // empty entry of the next felder call keeps it (Geschlecht 1 after the restart).
        QTest::keyClick(fokus(), Qt::Key_Return);
        QTest::keyClick(fokus(), Qt::Key_Right); // "Frau"
        felder({"", "Schäfer, Anna", "Am Bach 2", "54321", "Köln", "3.4.1985"});
        // Down in the class field selects the second class, read back as Klasse 1.
        QTest::keyClick(fokus(), Qt::Key_Down); // the second class
        QTest::keyClick(d, Qt::Key_F6);

        // A birth date with letters keeps its digits and points; the class
        // beyond the classes named later.
        QTest::keyClick(d, Qt::Key_F4);
        // Street, postal code and town are left empty; the date "12a.05.19x80" is read back as
        // "12.05.1980".
        felder({"", "", "Größer, Jörg", "", "", "", "12a.05.19x80"});
        QTest::keyClick(fokus(), Qt::Key_Down);
        // Two Downs select the third class, beyond the two names set later; it is read back
        // clamped to 1.
        QTest::keyClick(fokus(), Qt::Key_Down);
        QTest::keyClick(d, Qt::Key_F6);

        // A number typed by hand.
        QTest::keyClick(d, Qt::Key_F4);
        // Selecting the proposed number first makes the typed 999 replace it rather than append to
        // it.
        d->MaskEditSNr->selectAll();
        felder({"999", "", "Weiß, Ärmin"});
        QTest::keyClick(d, Qt::Key_F6);

        // The lowest free number; a name longer than the field stops at 30.
        QTest::keyClick(d, Qt::Key_F4);
        // With 1, 2, 3 and 999 taken, the lowest free number 4 is proposed.
        QCOMPARE(d->MaskEditSNr->text(), QStringLiteral("4"));
        // The name is cut to its first 30 characters: "Großherzogin-Überlänge, Maximi".
        felder({"", "", "Großherzogin-Überlänge, Maximiliane"});
        QTest::keyClick(d, Qt::Key_F6);

        // The list is ordered by number, so 999 stands last although typed before 4.
        QCOMPARE(spalte0(d->ListView1), QStringList({"1", "2", "3", "4", "999"}));
        QTest::keyClick(d, Qt::Key_F2);
    });
    QVERIFY(waehle(hauptmenue, {"&Stamm", "Teilnehmer"}));
    QVERIFY(stammGesehen);

    // Class names with a gap: the names close up, classes beyond them are clamped.
    imFenster<TQuenLKlassenlDlg>([](TQuenLKlassenlDlg* d) {
        // With an empty second name, "Damen" moves up to index 1 and index 2 stays empty after the
        // restart; the list window then shows the rows Schüler, Damen and two empty ones.
        const QStringList namen = {"Schüler", "", "Damen", "", ""};
        for (int i = 0; i < namen.size(); ++i)
            tippe(d->Edits[i], namen[i]);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    QVERIFY(waehle(hauptmenue, {"&Stamm", "Einstellungen", "Klassenbezeichnungen"}));

    // Today's list: the overview, "Neu", the new-list dialog, then the list's window.
    bool listeGesehen = false;
    imFenster<TFormErgebnisListen>([&](TFormErgebnisListen* o) {
        // The folder is empty, so the overview starts without lists.
        QCOMPARE(o->ListView1->topLevelItemCount(), 0);
        imFenster<TQuenErgListNameDlg>([&](TQuenErgListNameDlg* n) {
            // Both proposals come from the fixed clock; the name is replaced at the end of this
            // handler, which opens the list window handled below.
            QCOMPARE(n->MaskEditErgListDatum->text(), QStringLiteral("07.03.26"));
            QCOMPARE(n->EditErgListName->text(),
                     QStringLiteral("X. Übungsschiessen am 07.03.2026"));
            imFenster<TQuenErgListDlg>([&](TQuenErgListDlg* l) {
                listeGesehen = true;
                // Label1 shows the name typed into the new-list dialog, Label3 the user name.
                QCOMPARE(l->Label1->text(), QStringLiteral("Vereinsmeisterschaft LG"));
                QCOMPARE(l->Label3->text(), QStringLiteral("SV Grün-Weiß Übach 1921 e.V."));
                // The new list takes all five master participants.
                QCOMPARE(ErgebnisListe.Count(), 5);
                QCOMPARE(spalte0(l->ListViewStatistik), QStringList({"Schüler", "Damen", "", ""}));
                QCOMPARE(kopfzeilen(l->ListViewStatistik).size(), 4);

                // A participant added in the list, copied into the master.
                imFenster<TQuenErgListXTlnDlg>([](TQuenErgListXTlnDlg* t) {
                    QTest::keyClick(t, Qt::Key_F4);
                    QCOMPARE(fokus(), t->MaskEditSNr);
                    t->MaskEditSNr->selectAll();
                    // The number 7 replaces the proposed one; the following Enter moves focus on
                    // to the name field.
                    felder({"7", ""});
                    QCOMPARE(fokus(), t->EditName); // it still shows the first participant
                    tippe(t->EditName, QStringLiteral("Neu, Nina"));
                    QTest::keyClick(t, Qt::Key_F6);
                    // The new participant shows in the list's participant window between 4 and
                    // 999.
                    QCOMPARE(spalte0(t->ListView1), QStringList({"1", "2", "3", "4", "7", "999"}));
                    QTest::keyClick(t, Qt::Key_F2);
                });
                QVERIFY(aktiviere(l));
                // F9 opens the participant window handled above; afterwards the list holds six
                // records.
                QTest::keyClick(l, Qt::Key_F9);
                QCOMPARE(ErgebnisListe.Count(), 6);

                // The heading: typing adds in front of the title.
                imFenster<TQuenErgListXKopfzlDlg>([](TQuenErgListXKopfzlDlg* k) {
                    tippeZeichen(k->Edit1, QStringLiteral("2. "));
                    // Return accepts the heading; Label1 then shows the typed prefix in front of
                    // the old title.
                    QTest::keyClick(k->Edit1, Qt::Key_Return);
                });
                QVERIFY(waehle(l->MainMenu1, {"Ein&stellungen", "Kopfzeile bearbeiten"}));
                QCOMPARE(l->Label1->text(), QStringLiteral("2. Vereinsmeisterschaft LG"));

                // A target of this list only.
                imFenster<TQuenErgListXScheibenDlg>([](TQuenErgListXScheibenDlg* s) {
                    QTest::mouseClick(s->ButtonNeu, Qt::LeftButton);
                    tippe(s->EditScheibenName, QStringLiteral("Zimmerstutzen Übung"));
                    QTest::mouseClick(s->ButtonSpeichern, Qt::LeftButton);
                    QTest::mouseClick(s->ButtonOk, Qt::LeftButton);
                });
                QVERIFY(waehle(l->MainMenu1, {"Ein&stellungen", "Scheiben und Kombinationen"}));
                // The target saved in the dialog becomes the fifth shown column of the statistics
                // and Scheiben[4] of the list file.
                QCOMPARE(kopfzeilen(l->ListViewStatistik).value(4),
                         QStringLiteral("Zimmerstutzen Übung"));

                // The registration list, in landscape, to the printer.
                imFenster<TQuenEinstAnmldListeDlg>([](TQuenEinstAnmldListeDlg* a) {
                    klicke(a->RadioGroupOr->button(1));
                    QTest::mouseClick(a->OKBtn, Qt::LeftButton);
                });
                QVERIFY(aktiviere(l)); // the keys go to the active window
                // F10 prints the registration list set up above; this is the one print dialog
                // counted after the day.
                QTest::keyClick(l, Qt::Key_F10);

                // Results typed by hand for three participants on the first target
                // and its combined Teiler target.
                imFenster<TQuenErgListXErgebniseingabeDlg>([](TQuenErgListXErgebniseingabeDlg* e) {
                    // The title joins "Ergebniseingabe" with the list's heading, including the "2.
                    // " added before.
                    QCOMPARE(e->windowTitle(),
                             QStringLiteral("Ergebniseingabe 2. Vereinsmeisterschaft LG"));
                    QCOMPARE(e->ComboBoxScheiben->currentText(),
                             QStringLiteral("Luftgewehr Meister"));
                    // Each shooter: number, series to type, and Teiler text, with an empty Teiler
                    // meaning none is entered.
                    const struct {
                        const char* nr;
                        QStringList serien;
                        const char* teiler;
                    } schuetzen[] = {{"1", {"95", "96", "97", "98"}, "23.4"},
                                     {"2", {"100", "99"}, ""},
                                     {"7", {"88"}, "104.9"}};
                    for (const auto& s : schuetzen) {
                        // Every round starts in the number field, because F9 of the round before
                        // returns there.
                        QCOMPARE(fokus(), e->EditSNr);
                        e->EditSNr->selectAll();
                        // Typing the number and Enter puts focus into the first series field
                        // Feld(0, 0).
                        felder({QString::fromLatin1(s.nr), ""});
                        QCOMPARE(fokus(), e->Feld(0, 0));
                        felder(s.serien);
                        if (*s.teiler) {
                            // The Teiler field of the second block is reached by click; the typed
                            // "23.4" is stored as 2340 and "104.9" as 10490.
                            QTest::mouseClick(e->Feld(1, entry_row::Teiler), Qt::LeftButton);
                            tippeZeichen(fokus(), QString::fromLatin1(s.teiler));
                        }
                        // F5 forms the annual result from the series: 95+96+97+98 = 386, 100+99 =
                        // 199, 88.
                        QTest::keyClick(e, Qt::Key_F5); // the annual result
                        QTest::keyClick(e, Qt::Key_F9); // to the next number: stored
                    }
                    QTest::keyClick(fokus(), Qt::Key_Escape);
                });
                QVERIFY(aktiviere(l));
                // F3 opens the result entry handled above.
                QTest::keyClick(l, Qt::Key_F3);

                // The ranking of the first target, saved as an HTML page and as text.
                ui.fileNames << ordner.file(QStringLiteral("rangliste"))
                             << ordner.file(QStringLiteral("rangliste"));
                // Each Datei1 trigger takes the next name and filter in order; the one base name
                // gets its extension from the filter, giving rangliste.html and then
                // rangliste.txt.
                ui.selectedFilters << QStringLiteral("Hypertext Markup Language(*.html)")
                                   << QStringLiteral("Textdatei(*.txt)");
                imFenster<TQuenErgListXSortAusgbDlg>([&](TQuenErgListXSortAusgbDlg* s) {
                    // The ranking opens on the list's first target.
                    QCOMPARE(s->ListBoxScheiben->currentItem()->text(),
                             QStringLiteral("Luftgewehr Meister"));
                    // Taken before saving, so the file checks compare against the rows the window
                    // showed.
                    rangZeilen = s->ListView1->topLevelItemCount();
                    s->Datei1->trigger();
                    s->Datei1->trigger();
                    s->Ende1->trigger();
                });
                QVERIFY(aktiviere(l));
                // F4 opens the ranking window handled above, F2 then closes the list window.
                QTest::keyClick(l, Qt::Key_F4);
                QVERIFY(aktiviere(l));
                QTest::keyClick(l, Qt::Key_F2);
            });
            // This name becomes the list's title once Return creates the list.
            tippe(n->EditErgListName, QStringLiteral("Vereinsmeisterschaft LG"));
            QTest::keyClick(n->EditErgListName, Qt::Key_Return);
        });
        QVERIFY(waehle(o->MainMenu1, {"Neu"}));
    });
    // The main menu opens the overview, whose handler starts the whole nested chain.
    QVERIFY(waehle(hauptmenue, {"Erge&bnislisten"}));
    QVERIFY(listeGesehen);
    QVERIFY(!FormErgebnisListen->isVisible()); // a new list returns to the main window
    QCOMPARE(ui.printDialogs, 1);
    // The only messages are the two save confirmations, in save order.
    QCOMPARE(ui.texts(), (QStringList{QStringLiteral("Datei\n%1\nerfolgreich gespeichert!")
                                          .arg(ordner.file(QStringLiteral("rangliste.html"))),
                                      QStringLiteral("Datei\n%1\nerfolgreich gespeichert!")
                                          .arg(ordner.file(QStringLiteral("rangliste.txt")))}));

    // The day ends.
    QuenForm1->ActionEnde->trigger();
    // After the program ends, the checks below read the files themselves.
    ProgrammBeenden();

    // What the files hold.
    const QByteArray liste = ordner.read(QStringLiteral("Ze260307.erg"));
    // A header of 1984 bytes and six records of 1044 bytes: 1984 + 6264 = 8248.
    QCOMPARE(liste.size(), 1984 + 6 * 1044);
    // The heading sits at offset 80 in Windows-1252: 26 characters and a terminating zero make 27
    // bytes.
    QCOMPARE(liste.mid(80, 27), platform::toWin1252(QStringLiteral("2. Vereinsmeisterschaft LG")) +
                                    QByteArray(1, '\0'));
    QCOMPARE(platform::fromFeld(
                 reinterpret_cast<const _ergkopf*>(liste.constData())->Scheiben[4].Scheibenname),
             QStringLiteral("Zimmerstutzen Übung"));
    // Records start right after the 1984-byte header.
    const auto* saetze = reinterpret_cast<const _ergsatz*>(liste.constData() + 1984);
    QList<int> nummern;
    for (int i = 0; i < 6; ++i)
        nummern << saetze[i].TlnNr;
    // The records are stored in number order, with the added 7 before 999.
    QCOMPARE(nummern, QList<int>({1, 2, 3, 4, 7, 999}));
    QCOMPARE(platform::fromFeld(saetze[4].Name), QStringLiteral("Neu, Nina"));
    // Per record: the five series of the first block, its annual result, and the first Teiler of
    // the second block.
    auto serien = [](const _ergsatz& s) {
        QList<int> w;
        for (int i = 0; i < 5; ++i)
            w << s.Bloecke[0].Serien[i];
        return w << s.Bloecke[0].JwErgebnis << s.Bloecke[1].Teiler[0];
    };
    QCOMPARE(serien(saetze[0]), QList<int>({95, 96, 97, 98, 0, 386, 2340}));
    QCOMPARE(serien(saetze[1]), QList<int>({100, 99, 0, 0, 0, 199, 0}));
    // Record 2 is participant 3, who got no results.
    QCOMPARE(serien(saetze[2]), QList<int>({0, 0, 0, 0, 0, 0, 0}));
    // Record 4 is participant 7: one series of 88, annual result 88, Teiler 104.9 stored as 10490.
    QCOMPARE(serien(saetze[4]), QList<int>({88, 0, 0, 0, 0, 88, 10490}));

    // The ranking as the files hold it: every ranked participant, and the page
    // with the list's title.
    const QString text = platform::fromWin1252(ordner.read(QStringLiteral("rangliste.txt")));
    // The text file is Windows-1252 with CRLF lines; "Beteiligung" counts the three shooters with
    // results.
    QVERIFY(text.startsWith(QStringLiteral("SV Grün-Weiß Übach 1921 e.V.\r\nErgebnisliste 2. "
                                           "Vereinsmeisterschaft LG\r\nBeteiligung: 3 Schützen\r\n"
                                           "Luftgewehr Meister\r\n")));
    QVERIFY(rangZeilen > 0);
    QCOMPARE(text.count(QStringLiteral("\tJW:")), rangZeilen);
    const QByteArray seite = ordner.read(QStringLiteral("rangliste.html"));
    QVERIFY(seite.contains("<h2>Ergebnisse vom 2. Vereinsmeisterschaft LG</h2>"));
    QVERIFY(seite.contains("Luftgewehr Meister, "));
    QCOMPARE(seite.count("style=\"width: 30px;"), rangZeilen);

    // The registration list fits one page, which carries the user name, heading, date and
    // participants.
    const QStringList seiten = pdfSeiten(pdf);
    QCOMPARE(seiten.size(), 1);
    for (const char* text :
         {"SV Grün-Weiß Übach 1921 e.V.", "Anmeldeliste 2. Vereinsmeisterschaft LG", "07/03/2026",
          "Schäfer, Anna", "Neu, Nina", "Weiß, Ärmin", "1000"})
        QVERIFY2(seiten[0].contains(QString::fromUtf8(text)), text);

    // A second start reads everything back.
    ResetEinstellungen();
    // Clearing the master as well makes the checks below see only what the second start reads from
    // the files.
    ResetStammTln();
    ProgrammStarten();
    QCOMPARE(QuenForm1->windowTitle(), QStringLiteral("SV Grün-Weiß Übach 1921 e.V."));
    QCOMPARE(platform::fromFeld(CnfDat.Klassenbezeichnungen[0]), QStringLiteral("Schüler"));
    QCOMPARE(platform::fromFeld(CnfDat.Klassenbezeichnungen[1]), QStringLiteral("Damen"));
    QCOMPARE(platform::fromFeld(CnfDat.Klassenbezeichnungen[2]), QString());

    QList<int> imStamm;
    // Every number 1 to 999 is scanned; a slot counts as used when its TlnNr is positive.
    for (int nr = 1; nr < 1000; ++nr)
        if (StammTln[nr].TlnNr > 0)
            imStamm << nr;
    QCOMPARE(imStamm, QList<int>({1, 2, 3, 4, 7, 999}));
    const _tln2& mueller = StammTln[1];
    QCOMPARE(name(mueller), QStringLiteral("Müller, Hans"));
    QCOMPARE(platform::fromFeld(mueller.Strasse), QStringLiteral("Hauptstraße 5"));
    QCOMPARE(platform::fromFeld(mueller.Plz), QStringLiteral("12345"));
    QCOMPARE(platform::fromFeld(mueller.Ort), QStringLiteral("Übersee"));
    QCOMPARE(platform::fromFeld(mueller.Geburtsdatum), QStringLiteral("01.02.1970"));
    QCOMPARE(int(mueller.Geschlecht), 0);
    QCOMPARE(int(mueller.Klasse), 0);
    QCOMPARE(name(StammTln[2]), QStringLiteral("Schäfer, Anna"));
    QCOMPARE(int(StammTln[2].Geschlecht), 1);
    QCOMPARE(int(StammTln[2].Klasse), 1);
    QCOMPARE(name(StammTln[3]), QStringLiteral("Größer, Jörg"));
    QCOMPARE(platform::fromFeld(StammTln[3].Strasse), QStringLiteral("Am Bach 2")); // kept from 2
    QCOMPARE(platform::fromFeld(StammTln[3].Geburtsdatum), QStringLiteral("12.05.1980"));
    QCOMPARE(int(StammTln[3].Klasse), 1); // class 3 clamped to the last named class
    QCOMPARE(name(StammTln[4]), QStringLiteral("Großherzogin-Überlänge, Maximi"));
    QCOMPARE(name(StammTln[7]), QStringLiteral("Neu, Nina"));
    QCOMPARE(name(StammTln[999]), QStringLiteral("Weiß, Ärmin"));

    // The overview lists the day's list under its new title and opens it again.
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
    bool wiederGeoeffnet = false;
    imFenster<TFormErgebnisListen>([&](TFormErgebnisListen* o) {
        // The overview finds the one file of the day, listed under its heading with the "2. "
        // prefix.
        QCOMPARE(o->ListView1->topLevelItemCount(), 1);
        QCOMPARE(o->ListView1->topLevelItem(0)->text(0), QStringLiteral("Ze260307.erg"));
        QCOMPARE(o->ListView1->topLevelItem(0)->text(1),
                 QStringLiteral("2. Vereinsmeisterschaft LG"));
        imFenster<TQuenErgListDlg>([&](TQuenErgListDlg* l) {
            wiederGeoeffnet = true;
            QCOMPARE(ErgebnisListe.Count(), 6);
            // After the restart the list still shows five target columns, the added one included.
            QCOMPARE(kopfzeilen(l->ListViewStatistik).size(), 5);
            QVERIFY(aktiviere(l));
            QTest::keyClick(l, Qt::Key_F2);
        });
        QVERIFY(aktiviere(o));
        // F3 opens the list handled above, then F2 closes the overview.
        QTest::keyClick(o, Qt::Key_F3);
        QVERIFY(aktiviere(o));
        QTest::keyClick(o, Qt::Key_F2);
    });
    // The tool button opens the overview handled above.
    QTest::mouseClick(QuenForm1->ToolButton2, Qt::LeftButton);
    QVERIFY(wiederGeoeffnet);
    QCOMPARE(ui.messages.size(), 2); // only the two saved rankings
    ProgrammBeenden();
}

QTEST_MAIN(TestWettkampftag)
#include "tst_wettkampftag.moc"
