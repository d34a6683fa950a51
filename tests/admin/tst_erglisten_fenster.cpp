// The result-list overview, the new-list dialog and the window of the open list,
// driven offscreen by keys and clicks over a data folder.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListName.h"
#include "admin/QuenErgListX.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "forms/QuenForms.h"
#include "platform/FileIO.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// A window that a later part of the program provides, standing in for it: it
// notes the value of the caller's global when it is shown, then closes.
class Platzhalter : public QDialog {
public:
    // Read once at each show; gesehen gets one entry per opening, or 0 when lesen is unset.
    std::function<int()> lesen;
    std::function<void()> aendern; // what the window changes before it closes
    QList<int> gesehen;

protected:
    // The global is read and changed before the base showEvent. Accept is queued with a zero
    // timer, so the caller's exec returns on the next pass of the event loop with the change
    // already made.
    void showEvent(QShowEvent* e) override {
        gesehen << (lesen ? lesen() : 0);
        if (aendern)
            aendern();
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// The same target layout as in the statistics tests: 0 a default ring target, 1 a default Teiler
// target, 2 the list's own target. "SV Tell" is the user text that Label3 shows.
_ergkopf listenKopf(const QString& kennung, const QString& titel) {
    _ergkopf k = fixture::ergKopf(kennung, titel);
    platform::toFeld(k.ListenAnwender, QStringLiteral("SV Tell"));
    platform::toFeld(k.Scheiben[0].Scheibenname, QStringLiteral("Luftgewehr Meister"));
    k.Scheiben[0].ImStamm = 1;
    platform::toFeld(k.Scheiben[1].Scheibenname, QStringLiteral("Luftgewehr Teiler"));
    k.Scheiben[1].Teilereingabe = 1;
    k.Scheiben[1].ImStamm = 1;
    platform::toFeld(k.Scheiben[2].Scheibenname, QStringLiteral("Eigene Scheibe"));
    return k;
}

// The texts of column c for every top-level row, in view order.
QStringList spalte(QTreeWidget* v, int c) {
    QStringList r;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        r << v->topLevelItem(i)->text(c);
    return r;
}

} // namespace

class TestErgListenFenster : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;

    std::unique_ptr<TestFolder> dir;
    std::unique_ptr<RecordingUi> ui;
    // The help page names passed to the hook set in init, in the order they were asked for.
    QStringList hilfe;

    // Waits until the overview is active so that the key clicks reach it. A timeout only warns;
    // the checks that follow then fail.
    TFormErgebnisListen* zeigeUebersicht() {
        FormErgebnisListen->show();
        FormErgebnisListen->activateWindow();
        if (!waitUntilActive(FormErgebnisListen))
            qWarning("overview not active");
        return FormErgebnisListen;
    }

    // Participants are numbered 1 to teilnehmer, each in one record of a V0704 list.
    void schreibeListe(const QString& name, const QString& titel, int teilnehmer) {
        std::vector<_ergsatz> s;
        for (int i = 1; i <= teilnehmer; ++i)
            s.push_back(fixture::ergSatz(fixture::Tln(i, QStringLiteral("Tln%1, A").arg(i))));
        dir->write(name, fixture::ergListe(listenKopf(fixture::kV0704, titel), s));
    }

private slots:
    // The global forms are created anew in each test, so none carries selection, contents or
    // registered callbacks from an earlier test.
    void init() {
        dir = std::make_unique<TestFolder>();
        ui = std::make_unique<RecordingUi>();
        m_frisch.emplace();
        hilfe.clear();
        platform::setHilfeHookForTests([this](const QString& t) { hilfe << t; });
        FormErgebnisListen = new TFormErgebnisListen;
        QuenErgListNameDlg = new TQuenErgListNameDlg;
        QuenErgListDlg = new TQuenErgListDlg;
    }
    void cleanup() {
        delete FormErgebnisListen;
        delete QuenErgListNameDlg;
        delete QuenErgListDlg;
        FormErgebnisListen = nullptr;
        QuenErgListNameDlg = nullptr;
        QuenErgListDlg = nullptr;
        m_frisch.reset(); // the stand-ins leave the registry
        platform::setHilfeHookForTests({});
        ui.reset();
        dir.reset();
    }

    // Four files, of which two are valid lists: the foreign identifier and the header cut to 30
    // bytes are not shown. The older V0601 list is listed with the rest.
    void overview() {
        schreibeListe("Ze160101.erg", "Neujahrsschiessen", 2);
        _ergsatz alt = fixture::ergSatz(fixture::Tln(4, "Alt, Otto"));
        dir->write("Ze991231.erg", fixture::ergListe0601(listenKopf(fixture::kV0601, "Silvester"),
                                                         {fixture::alsSatz0601(alt)}));
        dir->write("Ze200315.erg", fixture::ergListe(listenKopf("Fremde Datei", "fremd"), {}));
        const QByteArray voll = fixture::ergListe(listenKopf(fixture::kV0704, "kurz"), {});
        dir->write("Ze210101.erg", voll.left(30));

        TFormErgebnisListen* w = zeigeUebersicht();
        QCOMPARE(w->windowTitle(), "Ergebnislisten Testanwender");
        QCOMPARE(spalte(w->ListView1, 0), (QStringList{"Ze991231.erg", "Ze160101.erg"}));
        QCOMPARE(spalte(w->ListView1, 1), (QStringList{"Silvester", "Neujahrsschiessen"}));
        QCOMPARE(w->ListView1->headerItem()->text(0), "Datei");
        QCOMPARE(w->ListView1->headerItem()->text(1), "Liste");
        QCOMPARE(w->StatusPanel->text(), "gesamt 2 Ergebnislisten gefunden");
        QVERIFY(w->Bearbeiten1->isEnabled());
        QVERIFY(w->Enfernen1->isEnabled());
        // On opening, the first row is selected, which is what enables Bearbeiten1 and Enfernen1.
        QVERIFY(w->ListView1->topLevelItem(0)->isSelected());
        QVERIFY(w->width() >= 300 && w->width() <= 500);
        QVERIFY(w->height() >= 300);

        // No row selected: nothing to open or remove.
        w->ListView1->clearSelection();
        QVERIFY(!w->Bearbeiten1->isEnabled());
        QVERIFY(!w->Enfernen1->isEnabled());

        // F1 reaches the help hook with the overview's page; F2 hides the overview.
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(hilfe, QStringList{"Quendo_2100_Ergebnislisten.html"});
        QTest::keyClick(w, Qt::Key_F2);
        QVERIFY(!w->isVisible());
    }

    // The selected list stands out in the selection colour, its texts readable.
    void chosenRowVisible() {
        schreibeListe("Ze160101.erg", "Neujahrsschiessen", 1);
        TFormErgebnisListen* w = zeigeUebersicht();
        QVERIFY(w->ListView1->topLevelItem(0)->isSelected());
        // Only the pixels of the first row are grabbed, so the header and empty space do not
        // count.
        const QRect zeile = w->ListView1->visualItemRect(w->ListView1->topLevelItem(0));
        const QImage bild = w->ListView1->viewport()->grab(zeile).toImage();
        const QColor markiert =
            w->ListView1->palette().color(QPalette::Active, QPalette::Highlight);
        int flaeche = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y); // the style shades the colour a little
                // A pixel counts when the three channel differences add up to less than 60; for
                // example 10 + 20 + 25 = 55 counts.
                flaeche += std::abs(c.red() - markiert.red()) +
                               std::abs(c.green() - markiert.green()) +
                               std::abs(c.blue() - markiert.blue()) <
                           60;
            }
        // More than half of the row area must be near the highlight colour; on failure the count
        // is printed.
        QVERIFY2(flaeche > bild.width() * bild.height() / 2, qPrintable(QString::number(flaeche)));
    }

    // Esc closes neither the overview nor the window of the open list (which
    // would empty the list): only "Ende F2" and the close box do.
    void escDoesNotClose() {
        schreibeListe("Ze160101.erg", "Neujahrsschiessen", 2);
        TFormErgebnisListen* w = zeigeUebersicht();
        // Esc is sent both to the view and to the window, since either could handle it.
        QTest::keyClick(w->ListView1, Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        bool gesehen = false;
        // The callback runs once the list window shows. Because the Return below comes back only
        // after the window has closed, gesehen can be checked right after it.
        wennSichtbar(QuenErgListDlg, [&] {
            gesehen = true;
            QTest::keyClick(QuenErgListDlg, Qt::Key_Escape);
            QVERIFY(QuenErgListDlg->isVisible());
            // After Esc the window is still open and still holds both records.
            QCOMPARE(ErgebnisListe.Count(), 2);
            QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
        });
        QTest::keyClick(w->ListView1, Qt::Key_Return);
        QVERIFY(gesehen);
        QVERIFY(!QuenErgListDlg->isVisible());
        QVERIFY(w->isVisible());
        // The overview is activated again because the closed list window had the focus.
        w->activateWindow();
        QVERIFY(waitUntilActive(w));
        QTest::keyClick(w, Qt::Key_F2);
        QVERIFY(!w->isVisible());
    }

    // Texts from a file are shown as they stand, never read as markup.
    void textsFromFilesShownAsText() {
        _ergkopf k = listenKopf(fixture::kV0704, "<b>Pokal</b> & <i>Preis</i>");
        platform::toFeld(k.ListenAnwender, QStringLiteral("<h1>SV</h1>"));
        dir->write("Ze160101.erg", fixture::ergListe(k, {}));
        // ErgDateiPfad is set directly, so exec opens this file without going through the
        // overview.
        ZintDat.ErgDateiPfad = dir->file("Ze160101.erg");
        bool gesehen = false;
        wennSichtbar(QuenErgListDlg, [&] {
            gesehen = true;
            for (QLabel* l : {QuenErgListDlg->Label1, QuenErgListDlg->Label3})
                QCOMPARE(l->textFormat(), Qt::PlainText);
            // The title shows its angle brackets and ampersand as written.
            QCOMPARE(QuenErgListDlg->Label1->text(), "<b>Pokal</b> & <i>Preis</i>");
            QuenErgListDlg->close();
        });
        QuenErgListDlg->exec();
        QVERIFY(gesehen);
    }

    // File names and titles are shown whole: the name column fits its names, a
    // long title wraps within the window.
    void wholeTexts() {
        const QString lang = QStringLiteral(
            "Vereinsmeisterschaft Luftgewehr und Luftpistole der Schützengesellschaft "
            "Tell mit Gästen");
        schreibeListe("Ze991231.erg", lang, 1);
        schreibeListe("Ze160101.erg", "Neujahr", 1);
        TFormErgebnisListen* w = zeigeUebersicht();
        QTreeWidget* l = w->ListView1;
        // The text and the item's margins on both sides, as the view measures them.
        const int rand = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
        const int name =
            l->fontMetrics().horizontalAdvance(QStringLiteral("Ze991231.erg")) + 2 * rand;
        QVERIFY2(l->columnWidth(0) >= name,
                 qPrintable(QStringLiteral("%1 < %2").arg(l->columnWidth(0)).arg(name)));
        // Both columns fit in the viewport, so the long title can only fit by wrapping, not by
        // scrolling.
        QVERIFY(l->columnWidth(0) + l->columnWidth(1) <= l->viewport()->width());
        const QRect zeile = l->visualItemRect(l->topLevelItem(0));
        // The height the title needs when wrapped at the column width less 8; the row must be at
        // least that tall.
        const int breite = l->columnWidth(1) - 8; // the item's margins
        const QRect noetig =
            l->fontMetrics().boundingRect(QRect(0, 0, breite, 1000), Qt::TextWordWrap, lang);
        QVERIFY2(zeile.height() >= noetig.height(),
                 qPrintable(QStringLiteral("%1 < %2").arg(zeile.height()).arg(noetig.height())));
        const QRect kurz = l->visualItemRect(l->topLevelItem(1));
        // The short title gives a lower row, so the row height follows the text.
        QVERIFY(kurz.height() < zeile.height());
    }

    void emptyFolder() {
        // The file has a list name but its content is no list header, so nothing is listed.
        dir->write("Ze160101.erg", "keine Liste");
        TFormErgebnisListen* w = zeigeUebersicht();
        QCOMPARE(w->ListView1->topLevelItemCount(), 0);
        QCOMPARE(w->StatusPanel->text(), "gesamt 0 Ergebnislisten gefunden");
        QVERIFY(!w->Bearbeiten1->isEnabled());
        QVERIFY(!w->Enfernen1->isEnabled());
    }

    void openAndTitle_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("F3") << "F3";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Doppelklick") << "Doppelklick";
    }
    void openAndTitle() {
        QFETCH(QString, weg);
        schreibeListe("Ze160101.erg", "Neujahrsschiessen", 2);
        schreibeListe("Ze160202.erg", "Februar", 1);
        TFormErgebnisListen* w = zeigeUebersicht();
        // Ze160202 is newer and sorts first, so Ze160101 is row 1.
        QTreeWidgetItem* zeile = w->ListView1->topLevelItem(1);
        QCOMPARE(zeile->text(0), "Ze160101.erg");
        w->ListView1->setCurrentItem(zeile);

        bool gesehen = false;
        wennSichtbar(QuenErgListDlg, [&] {
            gesehen = true;
            // The window title is the list's full path.
            QCOMPARE(QuenErgListDlg->windowTitle(), dir->file("Ze160101.erg"));
            QCOMPARE(QuenErgListDlg->Label1->text(), "Neujahrsschiessen");
            QCOMPARE(QuenErgListDlg->Label3->text(), "SV Tell");
            QCOMPARE(ErgebnisListe.Count(), 2);
            // The heading dialog of the list changes the title.
            platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Neujahr 2016"));
            QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
        });
        if (weg == "F3")
            QTest::keyClick(w->ListView1, Qt::Key_F3);
        else if (weg == "Enter")
            QTest::keyClick(w->ListView1, Qt::Key_Return);
        else {
            const QPoint p = w->ListView1->visualItemRect(zeile).center();
            // The click selects the row before the double click opens it.
            QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(w->ListView1->viewport(), Qt::LeftButton, {}, p);
        }
        QVERIFY(gesehen);
        QVERIFY(!QuenErgListDlg->isVisible());
        QCOMPARE(ErgebnisListe.Count(), 0); // closing the list empties the records
        QCOMPARE(zeile->text(1), "Neujahr 2016");
        // Only the opened list's row takes the new title.
        QCOMPARE(w->ListView1->topLevelItem(0)->text(1), "Februar");
        QVERIFY(w->isVisible());
    }

    // A list that cannot be read, or an older list whose conversion cannot be
    // written, is reported and its window does not open.
    void unreadableList_data() {
        QTest::addColumn<bool>("aelter");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Datei fehlt") << false << "Fehler beim Einlesen der Datei";
        QTest::newRow("Umwandlung scheitert") << true << "Fehler beim Schreiben der Datei!";
    }
    void unreadableList() {
        QFETCH(bool, aelter);
        QFETCH(QString, meldung);
        const _ergsatz satz = fixture::ergSatz(fixture::Tln(1, QStringLiteral("Alt, Anna")));
        const QByteArray alt =
            fixture::ergListe0601(listenKopf(fixture::kV0601, QStringLiteral("Neujahrsschiessen")),
                                  {fixture::alsSatz0601(satz)});
        dir->write("Ze160101.erg", alt);
        TFormErgebnisListen* w = zeigeUebersicht();
        // The write fault is set only after the overview has listed the file, so the conversion of
        // the older list fails when it writes. It is cleared after the Return.
        if (aelter)
            platform::setWriteFaultAfter(0);
        else
            QFile::remove(dir->file("Ze160101.erg"));
        bool gesehen = false;
        wennSichtbar(QuenErgListDlg, [&] {
            gesehen = true;
            QuenErgListDlg->close();
        });
        QTest::keyClick(w->ListView1, Qt::Key_Return);
        // The short wait gives a wrongly queued window the chance to show before gesehen is
        // checked.
        QTest::qWait(50);
        platform::setWriteFaultAfter(-1);
        QVERIFY(!gesehen);
        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages[0].title, "Fehler");
        QCOMPARE(ui->messages[0].text, meldung);
        QCOMPARE(ErgebnisListe.Count(), 0);
        QCOMPARE(w->ListView1->topLevelItem(0)->text(1), "Neujahrsschiessen");
        // The failed conversion leaves the file byte for byte as it was.
        if (aelter)
            QCOMPARE(dir->read("Ze160101.erg"), alt);
    }

    // A list that holds more than it can show opens with what it can: a list cut
    // inside a record with its whole records, an older list that repeats a number
    // converted without the repeated record. Before the window shows, the scorer
    // learns which file it was, what was left out and where the file as it was is
    // kept (the converted one at once, the cut one before the first whole write).
    void listWithLeftOutRecords_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<QString>("grund"); // the line naming the numbers left out
        QTest::addColumn<QString>("kopie");
        std::vector<_ergsatz> s;
        for (int i = 1; i <= 5; ++i)
            s.push_back(fixture::ergSatz(fixture::Tln(i, QStringLiteral("Tln%1, A").arg(i))));
        // Trace of 4572: header 1984 plus two records of 1044 is 4072, so 500 bytes of the third
        // record remain, and 2 whole records are shown.
        QTest::newRow("mitten im Satz abgeschnitten")
            << fixture::ergListe(listenKopf(fixture::kV0704, QStringLiteral("Neujahr")), s)
                   .left(4572) // inside the third record
            << 2 << QString() << "Sie wird vor dem ersten Speichern als\n%1.bak\naufbewahrt.";
        std::vector<_ergsatz0601> alt;
        // Number 11 appears twice. The second 11, Dritter, is left out, which leaves 3 shown and
        // the reason line naming Nr. 11.
        for (const auto& [nr, name] : {std::pair{10, "Erster, Zehn"},
                                       {11, "Zweiter, Elf A"},
                                       {11, "Dritter, Elf B"},
                                       {12, "Vierter, Zwölf"}})
            alt.push_back(
                fixture::alsSatz0601(fixture::ergSatz(fixture::Tln(nr, QString::fromUtf8(name)))));
        QTest::newRow("ältere Liste mit wiederholter Nummer")
            << fixture::ergListe0601(listenKopf(fixture::kV0601, QStringLiteral("Neujahr")), alt)
            << 3 << "Nicht übernommen, da die Nummer den Eintrag davor wiederholt:\nNr. 11\n\n"
            << "Die ursprüngliche Datei ist als\n%1.bak\naufbewahrt.";
    }
    void listWithLeftOutRecords() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, gezeigt);
        QFETCH(QString, grund);
        QFETCH(QString, kopie);
        dir->write("Ze160101.erg", inhalt);
        TFormErgebnisListen* w = zeigeUebersicht();
        int imFenster = -1;
        qsizetype meldungen = -1;
        wennSichtbar(QuenErgListDlg, [&] {
            imFenster = ErgebnisListe.Count();
            meldungen = ui->messages.size();
            QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
        });
        QTest::keyClick(w->ListView1, Qt::Key_Return);
        QCOMPARE(imFenster, gezeigt);
        // meldungen is read inside the callback, so 1 there proves that the report came before the
        // window.
        QCOMPARE(meldungen, 1); // before the window shows
        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages[0].title, "Fehler");
        const QString pfad = dir->file("Ze160101.erg");
        // The expected text is built from the read-error line, the path and a blank line, then the
        // reason (empty when the list was cut) and the note where the copy is kept.
        QCOMPARE(ui->messages[0].text,
                 QStringLiteral("Fehler beim Einlesen der Datei\n%1\n\n").arg(pfad) + grund +
                     kopie.arg(pfad));
        // A cut list is only copied before its first whole write, and F2 does not write, so the
        // file is unchanged. The converted list's original sits in the .bak.
        if (grund.isEmpty())
            QCOMPARE(dir->read("Ze160101.erg"), inhalt);
        else
            QCOMPARE(dir->read("Ze160101.erg.bak"), inhalt);
    }

    // Empty records (number 0) before the first participant and between two are
    // no loss: the list opens without a word and nothing is kept beside it.
    void emptyRecordsOpenWithoutAWord() {
        std::vector<_ergsatz> s;
        // The expected window contents are 1, 2, 0, 3: the leading empty record is not shown, and
        // the two between 2 and 3 come out as one.
        for (int nr : {0, 1, 2, 0, 0, 3})
            s.push_back(fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Tln%1, A").arg(nr))));
        const QByteArray inhalt =
            fixture::ergListe(listenKopf(fixture::kV0704, QStringLiteral("Neujahr")), s);
        dir->write("Ze160101.erg", inhalt);
        TFormErgebnisListen* w = zeigeUebersicht();
        QList<int> imFenster;
        wennSichtbar(QuenErgListDlg, [&] {
            for (int i = 0; i < ErgebnisListe.Count(); ++i)
                imFenster << ErgebnisListe[i].TlnNr;
            QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
        });
        QTest::keyClick(w->ListView1, Qt::Key_Return);
        QCOMPARE(imFenster, (QList<int>{1, 2, 0, 3}));
        // No message, the file unchanged, and no other file beside it.
        QCOMPARE(ui->texts(), QStringList());
        QCOMPARE(dir->read("Ze160101.erg"), inhalt);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"Ze160101.erg"});
    }

    void newList_data() {
        QTest::addColumn<QString>("datum");     // typed over the proposed date; empty keeps it
        QTest::addColumn<QString>("korrektur"); // typed after the box about the date
        QTest::addColumn<QString>("datei");
        QTest::newRow("heute") << ""
                               << ""
                               << "Ze160307.erg";
        QTest::newRow("getippt") << "24.12.25"
                                 << ""
                                 << "Ze251224.erg";
        // The refused date is selected after the box: the correction replaces it.
        QTest::newRow("ungültig, dann korrigiert") << "31.02.25"
                                                   << "24.12.25"
                                                   << "Ze251224.erg";
    }
    void newList() {
        QFETCH(QString, datum);
        QFETCH(QString, korrektur);
        QFETCH(QString, datei);
        // Fixing today's date makes the "heute" row expect Ze160307.erg.
        ZintDat.DatumHeuteKurz = "07.03.16";
        ZintDat.DatumHeute = "07.03.2016";
        ZintDat.AnwenderNameKopie = "SV Tell";
        platform::toFeld(CnfDat.VorgabeBezeichnung, QStringLiteral("Vereinsabend"));
        // Participants are stored in the order 9, 3, 5; the new list is expected to hold them by
        // number as 3, 5, 9.
        StammTln[9] = fixture::stammTln(fixture::Tln(9, "Zorn, Zoe", 1).mitKlasse(2));
        StammTln[3] = fixture::stammTln(fixture::Tln(3, "Acker, Anton").mitVerein("SV Tell"));
        StammTln[5] = fixture::stammTln(fixture::Tln(5, "Müller, Jürgen"));
        // An existing list of another date, so the overview has a row and the new name does not
        // clash.
        schreibeListe("Ze160101.erg", "Neujahrsschiessen", 1);

        TFormErgebnisListen* w = zeigeUebersicht();
        TQuenErgListNameDlg* d = QuenErgListNameDlg;
        bool dialog = false, liste = false;
        wennSichtbar(d, [&] {
            dialog = true;
            QCOMPARE(d->windowTitle(), "Neue Ergebnisliste");
            QCOMPARE(d->MaskEditErgListDatum->text(), "07.03.16");
            // The proposed title joins VorgabeBezeichnung, " am " and DatumHeute.
            QCOMPARE(d->EditErgListName->text(), "Vereinsabend am 07.03.2016");
            QCOMPARE(QApplication::focusWidget(), d->EditErgListName);
            if (!datum.isEmpty()) {
                d->MaskEditErgListDatum->setFocus();
                d->MaskEditErgListDatum->selectAll();
                // The dots are dropped because the mask supplies them: "24.12.25" is typed as
                // "241225".
                QTest::keyClicks(d->MaskEditErgListDatum, QString(datum).remove(u'.'));
            }
            QTest::mouseClick(d->ButtonHilfe, Qt::LeftButton);
            // Registered before OK, because OK opens the list window inside this callback.
            wennSichtbar(QuenErgListDlg, [&] {
                liste = true;
                QCOMPARE(ErgebnisListe.Count(), 3);
                QCOMPARE(ErgebnisListe[0].TlnNr, 3);
                QCOMPARE(ErgebnisListe[1].TlnNr, 5);
                QCOMPARE(ErgebnisListe[2].TlnNr, 9);
                QCOMPARE(QuenErgListDlg->Label1->text(), "Vereinsabend am 07.03.2016");
                QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
            });
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            // The correction is typed only when the date was refused, into the field that holds
            // the focus after the message.
            if (!korrektur.isEmpty() && d->isVisible()) {
                QCOMPARE(ui->texts(),
                         QStringList{"Ungültiges Dateidatum!\nBitte als TT.MM.JJ angeben."});
                QCOMPARE(fokus(), d->MaskEditErgListDatum);
                QTest::keyClicks(fokus(), QString(korrektur).remove(u'.'));
                QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            }
            if (d->isVisible()) { // refused: end the test instead of waiting
                qWarning() << d->MaskEditErgListDatum->text() << ui->texts();
                d->reject();
            }
        });
        // Triggering runs the whole chain of name dialog, list window and closing before it
        // returns.
        w->Neu1->trigger();
        QVERIFY(dialog);
        QVERIFY(liste);
        QCOMPARE(hilfe, QStringList{"Quendo_2110_ErgebnislistenNeueErgliste.html"});
        // Back to the main window: the overview is closed.
        QVERIFY(!w->isVisible());

        const QByteArray bytes = dir->read(datei);
        // Trace: a 1984-byte header plus 3 records of 1044 bytes gives 5116 bytes.
        QCOMPARE(bytes.size(), 1984 + 3 * 1044);
        _ergkopf k;
        std::memcpy(&k, bytes.constData(), sizeof k);
        QCOMPARE(platform::fromFeld(k.Kennung), fixture::kV0704);
        QCOMPARE(platform::fromFeld(k.Kopfzeile), "Vereinsabend am 07.03.2016");
        QCOMPARE(platform::fromFeld(k.ListenAnwender), "SV Tell");
        for (int i = 0; i < 3; ++i) {
            _ergsatz s;
            // Record i starts at 1984 + 1044 · i.
            std::memcpy(&s, bytes.constData() + 1984 + 1044 * i, sizeof s);
            QCOMPARE(s.TlnNr, (QList<int>{3, 5, 9}[i]));
        }
    }

    void existingList() {
        // Today's date proposes Ze160307.erg, the name of the older list already there.
        ZintDat.DatumHeuteKurz = "07.03.16";
        _ergsatz alt = fixture::ergSatz(fixture::Tln(4, "Alt, Otto"));
        const QByteArray vorher = fixture::ergListe0601(listenKopf(fixture::kV0601, "Alte Liste"),
                                                        {fixture::alsSatz0601(alt)});
        dir->write("Ze160307.erg", vorher);
        StammTln[3] = fixture::stammTln(fixture::Tln(3, "Acker, Anton"));

        TFormErgebnisListen* w = zeigeUebersicht();
        bool liste = false;
        wennSichtbar(QuenErgListDlg, [&] {
            liste = true;
            QuenErgListDlg->close();
        });
        wennSichtbar(QuenErgListNameDlg, [&] {
            // A list that turns up meanwhile is shown when the overview reloads.
            schreibeListe("Ze160101.erg", "Neujahrsschiessen", 1);
            // The list is written while the dialog is open, so it can only appear in the overview
            // if the overview reloads after the refusal.
            QTest::mouseClick(QuenErgListNameDlg->OKBtn, Qt::LeftButton);
        });
        w->Neu1->trigger();
        QVERIFY(!liste);
        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages[0].title, "Fehler");
        QVERIFY2(ui->messages[0].text.contains("bereits vorhanden"),
                 qPrintable(ui->messages[0].text));
        QCOMPARE(dir->read("Ze160307.erg"), vorher);
        QVERIFY(w->isVisible());
        // Alte Liste (160307) is newer than Neujahrsschiessen (160101), so it comes first.
        QCOMPARE(spalte(w->ListView1, 1), (QStringList{"Alte Liste", "Neujahrsschiessen"}));
    }

    // Only TT.MM.JJ with both digits and dots passes. 29.02.00 is accepted as a leap day while
    // 29.02.15 is not.
    void dateCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("gewoehnlich") << "07.03.16" << true;
        QTest::newRow("Schalttag") << "29.02.16" << true;
        QTest::newRow("Schalttag 2000") << "29.02.00" << true;
        QTest::newRow("kein Schalttag") << "29.02.15" << false;
        QTest::newRow("31. Februar") << "31.02.16" << false;
        QTest::newRow("Monat 13") << "07.13.16" << false;
        QTest::newRow("Tag 0") << "00.01.16" << false;
        QTest::newRow("halb getippt") << "16.03. 7" << false;
        QTest::newRow("ohne Nullen") << "7.3.16" << false;
        QTest::newRow("Schraegstriche") << "07/03/16" << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("Maske leer") << "__.__.__" << false;
    }
    void dateCheck() {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        // Only whether a value comes back is checked, not the date itself.
        QCOMPARE(ErgListDatumPruefen(text).has_value(), gueltig);
    }

    void invalidDateInDialog() {
        ZintDat.DatumHeuteKurz = "07.03.16";
        TQuenErgListNameDlg* d = QuenErgListNameDlg;
        int ergebnis = -1;
        wennSichtbar(d, [&] {
            d->MaskEditErgListDatum->setFocus();
            d->MaskEditErgListDatum->selectAll();
            // "310216" gives 31.02.16, which is refused.
            QTest::keyClicks(d->MaskEditErgListDatum, "310216");
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            QVERIFY(d->isVisible()); // stays open
            QCOMPARE(ui->messages.size(), 1);
            QCOMPARE(ui->messages[0].title, "Fehler");
            // After the refusal the focus is back on the date so that it can be typed over.
            QCOMPARE(QApplication::focusWidget(), d->MaskEditErgListDatum);
            d->MaskEditErgListDatum->selectAll();
            QTest::keyClicks(d->MaskEditErgListDatum, "280216");
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        ergebnis = d->exec();
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(ZintDat.ErgDateiPfad, dir->file("Ze160228.erg"));
        // The refused date created no file; only the accepted one exists.
        QCOMPARE(QDir(dir->path()).entryList({"*.erg"}), QStringList{"Ze160228.erg"});
    }

    void remove_data() {
        QTest::addColumn<QString>("fall");
        QTest::newRow("Ja") << "Ja";
        QTest::newRow("Nein") << "Nein";
        QTest::newRow("Loeschen scheitert") << "Fehler";
    }
    void remove() {
        QFETCH(QString, fall);
        schreibeListe("Ze160101.erg", "Neujahrsschiessen", 1);
        schreibeListe("Ze160202.erg", "Februar", 1);
        TFormErgebnisListen* w = zeigeUebersicht();
        // Row 1 is Ze160101, the older list.
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
        if (fall == "Fehler") {
            // Something the program cannot delete now stands under that name.
            QFile::remove(dir->file("Ze160101.erg"));
            // A non-empty folder under the list's name, so the deletion fails.
            QDir(dir->path()).mkpath("Ze160101.erg/inhalt");
        }
        // The queued answer is what the question box returns.
        ui->answers << (fall == "Nein" ? platform::Answer::No : platform::Answer::Yes);
        w->Enfernen1->trigger();

        QCOMPARE(ui->messages[0].title, "Ergebnisliste entfernen");
        QCOMPARE(ui->messages[0].icon, platform::Icon::Question);
        QCOMPARE(ui->messages[0].buttons, platform::Buttons::YesNo);
        if (fall != "Fehler")
            QCOMPARE(ui->messages[0].text,
                     "Achtung!\nDatei Ze160101.erg\nNeujahrsschiessen     \nendgültig entfernen ?");
        if (fall == "Ja") {
            QVERIFY(!QFile::exists(dir->file("Ze160101.erg")));
            QCOMPARE(spalte(w->ListView1, 0), QStringList{"Ze160202.erg"});
            QCOMPARE(w->Dateinamen(), QStringList{"Ze160202.erg"});
            QCOMPARE(w->StatusPanel->text(), "gesamt 1 Ergebnislisten gefunden");
            // After the removal the remaining row is selected, so Bearbeiten1 stays enabled.
            QVERIFY(w->ListView1->topLevelItem(0)->isSelected());
            QVERIFY(w->Bearbeiten1->isEnabled());
            // The last one too.
            ui->answers << platform::Answer::Yes;
            w->Enfernen1->trigger();
            QCOMPARE(w->ListView1->topLevelItemCount(), 0);
            QCOMPARE(w->StatusPanel->text(), "gesamt 0 Ergebnislisten gefunden");
            QVERIFY(!w->Bearbeiten1->isEnabled());
            QVERIFY(!w->Enfernen1->isEnabled());
        } else {
            if (fall == "Nein") {
                QCOMPARE(ui->messages.size(), 1);
                QVERIFY(QFile::exists(dir->file("Ze160101.erg")));
            } else {
                // The second message reports the failed deletion.
                QCOMPARE(ui->messages.size(), 2);
                QCOMPARE(ui->messages[1].title, "Fehler");
            }
            QCOMPARE(spalte(w->ListView1, 0), (QStringList{"Ze160202.erg", "Ze160101.erg"}));
            QCOMPARE(w->StatusPanel->text(), "gesamt 2 Ergebnislisten gefunden");
            // When nothing was removed, the row that was chosen stays selected.
            QVERIFY(w->ListView1->topLevelItem(1)->isSelected());
        }
    }

    // A list reported at its opening (kept before its first whole write) and then
    // removed in the overview: a new list of its date is written.
    void newListAfterRemovingAReportedList_data() {
        QTest::addColumn<QByteArray>("inhalt");
        std::vector<_ergsatz> s;
        for (int nr : {1, 2, 2, 3})
            s.push_back(fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Tln%1, A").arg(nr))));
        const _ergkopf k = listenKopf(fixture::kV0704, QStringLiteral("Neujahr"));
        // Cut at 4572 the list keeps 2 whole records; the other row repeats number 2 instead.
        QTest::newRow("mitten im Satz abgeschnitten") << fixture::ergListe(k, s).left(4572);
        QTest::newRow("wiederholte Nummer") << fixture::ergListe(k, s);
    }
    void newListAfterRemovingAReportedList() {
        QFETCH(QByteArray, inhalt);
        // Today's date gives the new list the removed list's name, Ze160101.erg.
        ZintDat.DatumHeuteKurz = "01.01.16";
        StammTln[7] = fixture::stammTln(fixture::Tln(7, "Neu, Nora"));
        dir->write("Ze160101.erg", inhalt);
        TFormErgebnisListen* w = zeigeUebersicht();
        wennSichtbar(QuenErgListDlg, [&] { QTest::keyClick(QuenErgListDlg, Qt::Key_F2); });
        QTest::keyClick(w->ListView1, Qt::Key_Return);
        QCOMPARE(ui->messages.size(), 1);
        QVERIFY(ui->messages[0].text.startsWith("Fehler beim Einlesen der Datei"));

        ui->answers << platform::Answer::Yes;
        w->Enfernen1->trigger();
        QVERIFY(!QFile::exists(dir->file("Ze160101.erg")));

        QList<int> inDerListe;
        // Nested as in newList, because OK opens the list window before the name dialog returns.
        wennSichtbar(QuenErgListNameDlg, [&] {
            wennSichtbar(QuenErgListDlg, [&] {
                for (int i = 0; i < ErgebnisListe.Count(); ++i)
                    inDerListe << ErgebnisListe[i].TlnNr;
                QTest::keyClick(QuenErgListDlg, Qt::Key_F2);
            });
            QTest::mouseClick(QuenErgListNameDlg->OKBtn, Qt::LeftButton);
        });
        w->Neu1->trigger();
        QCOMPARE(ui->messages.size(), 2); // the removal's question, nothing after it
        QCOMPARE(inDerListe, QList<int>{7});
        const QByteArray neu = dir->read("Ze160101.erg");
        // Header plus exactly one record, participant 7.
        QCOMPARE(neu.size(), 1984 + 1044);
        QCOMPARE(neu.left(40), inhalt.left(40)); // the current version text
        _ergsatz satz;
        std::memcpy(&satz, neu.constData() + 1984, sizeof satz);
        QCOMPARE(satz.TlnNr, 7);
        // The removed file was the person's choice: nothing of it is kept.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"Ze160101.erg"});
    }

    void statistics_data() {
        QTest::addColumn<int>("klassensystem");
        QTest::newRow("mit Klassen") << 1;
        QTest::newRow("ohne Klassen") << 0;
    }
    void statistics() {
        QFETCH(int, klassensystem);
        CnfDat.Klassensystem = static_cast<uint8_t>(klassensystem);
        platform::toFeld(CnfDat.Klassenbezeichnungen2[0], QStringLiteral("Offen"));
        // Both participants are in class 2: a has a series and JW in target 0, b a Teiler value in
        // target 1.
        _ergsatz a = fixture::ergSatz(fixture::Tln(1, "Acker, Anton").mitKlasse(2));
        a.Bloecke[0].Serien[0] = 95;
        a.Bloecke[0].JwErgebnis = 95;
        _ergsatz b = fixture::ergSatz(fixture::Tln(2, "Bauer, Berta").mitKlasse(2));
        b.Bloecke[1].Teiler[1] = 1234;
        dir->write("Ze160101.erg",
                   fixture::ergListe(listenKopf(fixture::kV0704, "Statistik"), {a, b}));
        ZintDat.ErgDateiPfad = dir->file("Ze160101.erg");

        TQuenErgListDlg* w = QuenErgListDlg;
        bool gesehen = false;
        wennSichtbar(w, [&] {
            gesehen = true;
            QTreeWidget* g = w->ListViewStatistik;
            QCOMPARE(w->Label2->text(), "  Anzahl Teilnehmer mit Ergebnissen:");
            // One column for the row names and one per target; the columns of targets 3 to 14 are
            // hidden because their names are empty.
            QCOMPARE(g->columnCount(), 16);
            QCOMPARE(g->headerItem()->text(1), "Luftgewehr Meister");
            QCOMPARE(g->headerItem()->text(3), "Eigene Scheibe");
            for (int c = 0; c < 16; ++c)
                QCOMPARE(g->isColumnHidden(c), c >= 4);
            // Without the class system there is only the "Offen" row with empty cells, as in
            // withoutClassSystem; F1 is not pressed there.
            if (klassensystem == 0) {
                QCOMPARE(spalte(g, 0), QStringList{"Offen"});
                QCOMPARE(spalte(g, 1), QStringList{""});
                w->close();
                return;
            }
            QCOMPARE(spalte(g, 0),
                     (QStringList{"Leistungsklasse I", "Leistungsklasse II", "Leistungsklasse III",
                                  "Leistungsklasse IV", "Leistungsklasse V", "", ""}));
            // Class 2 is row 2, the separator row 5 and the total row 6.
            QCOMPARE(spalte(g, 1), (QStringList{"", "", "1   JW:  1", "", "", "-----------------",
                                                "1   JW:  1"}));
            QCOMPARE(spalte(g, 2), (QStringList{"", "", "1", "", "", "---------", "1"}));
            QCOMPARE(g->topLevelItem(2)->textAlignment(1), int(Qt::AlignCenter));
            // Result entry stores a result and refreshes the grid.
            ErgebnisListe[1].Bloecke[0].Serien[3] = 80;
            w->StatistikAnzeigen();
            QCOMPARE(g->topLevelItem(2)->text(1), "2   JW:  1");
            QCOMPARE(g->topLevelItem(6)->text(1), "2   JW:  1");
            QTest::keyClick(w, Qt::Key_F1);
            QTest::keyClick(w, Qt::Key_F2);
        });
        // F2 closes with Rejected, and the list's records are emptied.
        QCOMPARE(w->exec(), int(QDialog::Rejected));
        QVERIFY(gesehen);
        QVERIFY(w->ListeWarOffen());
        QCOMPARE(ErgebnisListe.Count(), 0);
        if (klassensystem)
            QCOMPARE(hilfe, QStringList{"Quendo_2120_ErgebnislistenBearbErgliste.html"});
    }

    void functionKeys() {
        schreibeListe("Ze160101.erg", "Tasten", 1);
        ZintDat.ErgDateiPfad = dir->file("Ze160101.erg");
        TQuenErgListDlg* w = QuenErgListDlg;

        // While the sorted output is not part of the program its items are disabled;
        // the hidden cup scoring's key still sets the mode.
        wennSichtbar(w, [&] {
            QVERIFY(!w->Standardwertung2->isEnabled());
            QVERIFY(!w->Komplettausgabe1->isEnabled());
            QVERIFY(!w->DSBPokalWertung1->isVisible());
            QTest::keyClick(w, Qt::Key_F6);
            // F6 sets Wertungsart to 3 even though its item is hidden.
            QCOMPARE(ZintDat.Wertungsart, uint8_t(3));
            w->close();
        });
        w->exec();

        Platzhalter sortiert, anmeldung, training, eingabe, komplett, teilnehmer;
        sortiert.lesen = [] { return ZintDat.Wertungsart; };
        anmeldung.lesen = [] { return ZintDat.AnmeldelisteQuelle; };
        RegistriereFormular(&QuenErgListXSortAusgbDlg, &sortiert);
        RegistriereFormular(&QuenEinstAnmldListeDlg, &anmeldung);
        RegistriereFormular(&QuenTrainingDlg, &training);
        RegistriereFormular(&QuenErgListXErgebniseingabeDlg, &eingabe);
        RegistriereFormular(&QuenErgListXDruckAllDlg, &komplett);
        RegistriereFormular(&QuenErgListXTlnDlg, &teilnehmer);
        // Type 4 first, where TrainingF111 is disabled, then type 1, where only F11 is pressed.
        for (int maschine : {4, 1}) {
            CnfDat.Maschinentyp = static_cast<int8_t>(maschine);
            wennSichtbar(w, [&] {
                QVERIFY(w->Standardwertung2->isEnabled());
                QCOMPARE(w->TrainingF111->isEnabled(), maschine != 4);
                // Each key once the list window is active again.
                auto taste = [w](Qt::Key k, Qt::KeyboardModifiers m = {}) {
                    w->activateWindow();
                    QVERIFY(waitUntilActive(w));
                    QTest::keyClick(w, k, m);
                };
                if (maschine == 4) {
                    taste(Qt::Key_F4);
                    taste(Qt::Key_F5);
                    taste(Qt::Key_F5, Qt::ShiftModifier);
                    taste(Qt::Key_F6);
                    taste(Qt::Key_F10);
                    taste(Qt::Key_F11);
                    taste(Qt::Key_F3);
                    taste(Qt::Key_F8);
                    taste(Qt::Key_F9);
                } else {
                    taste(Qt::Key_F11);
                }
                w->close();
            });
            w->exec();
        }
        // Four openings of the sorted output saw Wertungsart 0, 1, 2 and 3 in turn.
        QCOMPARE(sortiert.gesehen, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(anmeldung.gesehen, QList<int>{1});
        // F11 is pressed under both machine types, but training opens only once.
        QCOMPARE(training.gesehen.size(), 1);
        QCOMPARE(eingabe.gesehen.size(), 1);
        QCOMPARE(komplett.gesehen.size(), 1);
        QCOMPARE(teilnehmer.gesehen.size(), 1);
    }

    // The heading and the targets dialogs of the list change the header; afterwards
    // the window shows the new title and the grid the new target columns.
    void settings() {
        _ergkopf k = listenKopf(fixture::kV0704, "Alter Titel");
        _ergsatz a = fixture::ergSatz(fixture::Tln(1, "Acker, Anton").mitKlasse(0));
        // The result is in block 3, whose target has no name yet, so column 4 starts hidden.
        a.Bloecke[3].Serien[0] = 90;
        dir->write("Ze160101.erg", fixture::ergListe(k, {a}));
        ZintDat.ErgDateiPfad = dir->file("Ze160101.erg");

        Platzhalter kopfzeile, scheiben;
        kopfzeile.aendern = [] {
            platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Neuer Titel"));
        };
        scheiben.aendern = [] {
            // Target 2 renamed, a target added in slot 3.
            platform::toFeld(ErgKopf.Scheiben[2].Scheibenname, QStringLiteral("Umbenannt"));
            platform::toFeld(ErgKopf.Scheiben[3].Scheibenname, QStringLiteral("Zusatz"));
        };
        RegistriereFormular(&QuenErgListXKopfzlDlg, &kopfzeile);
        RegistriereFormular(&QuenErgListXScheibenDlg, &scheiben);

        TQuenErgListDlg* w = QuenErgListDlg;
        bool gesehen = false;
        auto pruefen = [&] {
            gesehen = true;
            QTreeWidget* g = w->ListViewStatistik;
            // Column 3 is target 2, "Eigene Scheibe"; column 4 is target 3, still without a name.
            QVERIFY(!g->isColumnHidden(3));
            QVERIFY(g->isColumnHidden(4));

            w->Kopfzeile1->trigger();
            QCOMPARE(kopfzeile.gesehen.size(), 1);
            QCOMPARE(w->Label1->text(), "Neuer Titel");

            w->ScheibenundKombinationen1->trigger();
            QCOMPARE(scheiben.gesehen.size(), 1);
            QCOMPARE(g->headerItem()->text(3), "Umbenannt");
            QCOMPARE(g->headerItem()->text(4), "Zusatz");
            QVERIFY(!g->isColumnHidden(4));
            // Once target 3 is named, the class 0 row counts the block 3 result.
            QCOMPARE(g->topLevelItem(0)->text(4), "1");
        };
        wennSichtbar(w, [&] {
            pruefen();
            w->close();
        });
        w->exec();
        QVERIFY(gesehen);
    }
};

QTEST_MAIN(TestErgListenFenster)
#include "tst_erglisten_fenster.moc"
