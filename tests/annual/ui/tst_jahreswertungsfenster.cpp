// The annual ranking window with its worker thread and progress window, driven
// offscreen over a folder of generated lists.
#include "DbfLesen.h"
#include "FensterBedienung.h"
#include "FreshGlobals.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "annual/JwAnsicht.h"
#include "annual/JwAusgaben.h"
#include "annual/QuenJahreswertungDaten.h"
#include "annual/ui/QuenEinstJwBereich.h"
#include "annual/ui/QuenJahreswertung.h"
#include "annual/ui/QuenJwErgListThread.h"
#include "annual/ui/QuenJwFsAnzeige.h"
#include "annual/ui/QuenJwSortWahl.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

// Fresh globals in the current folder, replacing the ones before.
std::optional<FreshGlobals> gGlobals;
// The old FreshGlobals is destroyed before the new one is built, so the two never exist at once.
// Tests call this after creating their TestFolder, so the new globals belong to that folder.
void frisch() {
    gGlobals.reset();
    gGlobals.emplace();
}

// Counts how often a window is shown, and runs `beimZeigen` each time.
struct ZeigeZaehler : QObject {
    int gezeigt = 0;
    std::function<void()> beimZeigen;
    // Returning false lets the Show event reach the window, so the counter only watches.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            ++gezeigt;
            if (beimZeigen)
                beimZeigen();
        }
        return false;
    }
};

// These are the header titles as the view displays them, taken through DisplayRole.
QStringList kopfzeile(const TJwAnsichtModell* m) {
    QStringList t;
    for (int c = 0; c < m->columnCount(); ++c)
        t << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return t;
}

QStringList zeile(const TJwAnsichtModell* m, int r) {
    // A row the view does not have is no row to read (its table row may be freed).
    if (r < 0 || r >= m->rowCount())
        return {QStringLiteral("<keine Zeile %1 von %2>").arg(r).arg(m->rowCount())};
    // Cells are read through the model's own Text, the string the view draws.
    QStringList t;
    for (int c = 0; c < m->columnCount(); ++c)
        t << m->Text(r, c);
    return t;
}

// What the view shows: its column titles, then its rows.
QList<QStringList> ansicht(const TJwAnsichtModell* m) {
    // The header goes first, so one comparison of two snapshots covers both column titles and
    // rows.
    QList<QStringList> a{kopfzeile(m)};
    for (int r = 0; r < m->rowCount(); ++r)
        a << zeile(m, r);
    return a;
}

} // namespace

class TestJahreswertungsfenster : public QObject {
    Q_OBJECT
private slots:
    // Registering m_anzeige as the form behind JwFsAnzeigeDlg makes every computation in a test
    // show this one progress window, where event filters and checks can reach it. cleanup removes
    // the registration again.
    void init() {
        frisch();
        RegistriereFormular(&JwFsAnzeigeDlg, &m_anzeige);
    }
    void cleanup() {
        // An empty path with -1 clears any read fault a test armed, so the next test reads its
        // lists normally.
        platform::setReadFaultAt(QString(), -1);
        RegistriereFormular(&JwFsAnzeigeDlg, nullptr);
        platform::setClockForTests(std::nullopt);
        gGlobals.reset(); // before the globals themselves go at exit
    }

    // Neither Escape nor close() hides the progress window, and it has no close button. Only
    // Beenden ends it.
    void progressWindowCannotBeClosed() {
        TJwFsAnzeigeDlg dlg;
        dlg.Starten();
        QVERIFY(zeigeAktiv(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        dlg.close();
        QVERIFY(dlg.isVisible());
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        dlg.Beenden();
        QVERIFY(!dlg.isVisible());
    }

    void emptyPeriodOpensAndCloses() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        SammleJwErgebnislisten();
        // A title is set beforehand so the test can show that a run with no list leaves it
        // untouched.
        m_anzeige.ZeigeDatei(QStringLiteral("vorige Liste"));
        ZeigeZaehler zaehler;
        m_anzeige.installEventFilter(&zaehler);
        // One flag per class, all set, so that every class takes part.
        uint8_t alle[15];
        std::fill(std::begin(alle), std::end(alle), 1);
        // With no list in the period, the progress window is still shown once and hidden again.
        // The table holds one row for each of the three participants set up here.
        QCOMPARE(JwBerechnenMitFortschritt(JwEingabenAusGlobalen(0, alle, false), &m_anzeige), 1u);
        QCOMPARE(zaehler.gezeigt, 1);
        QVERIFY(!m_anzeige.isVisible());
        QCOMPARE(m_anzeige.ProgressBar1->maximum(), 3);
        // No list was read: the previous title stays.
        QCOMPARE(m_anzeige.StaticText1->text(), QStringLiteral("vorige Liste"));
        QCOMPARE(ZintDat.JwTlnAnzahl, 3);
        QCOMPARE(JwTabelle.size(), std::size_t(3));
    }

    void progressThrottled() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(999);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe vorlage("", "");
        for (int nr = 1; nr <= 999; ++nr)
            vorlage.wert(nr, nr % 100);
        for (int i = 0; i < 40; ++i) {
            // Names rise with i, and each list's header is its index, so the reported titles
            // should rise numerically and end with "39".
            fixture::JwListe l(QStringLiteral("Ze16%1.erg").arg(1010 + i), QString::number(i));
            l.saetze() = vorlage.saetze();
            l.schreibe(dir);
        }
        SammleJwErgebnislisten();
        uint8_t alle[15];
        std::fill(std::begin(alle), std::end(alle), 1);
        QuenJwErgListThread thread(JwEingabenAusGlobalen(0, alle, false));
        QStringList titel;
        int meldungen = 0;
        connect(
            &thread, &QuenJwErgListThread::Stand, this,
            [&](const QString& t, int, int) {
                ++meldungen;
                // A title is kept only when it differs from the last one kept. Repeated reports
                // for the same list add to the count but not to the titles.
                if (!t.isEmpty() && (titel.isEmpty() || titel.last() != t))
                    titel << t;
            },
            Qt::QueuedConnection);
        QSignalSpy fertig(&thread, &QuenJwErgListThread::Fertig);
        QElapsedTimer uhr;
        uhr.start();
        thread.start();
        // Fertig is awaited first and then the thread's end, so Berechnet is read only after the
        // worker has stopped.
        QVERIFY(fertig.wait(20000));
        QVERIFY(thread.wait(20000));
        const qint64 dauer = uhr.elapsed();
        // Stand reports still queued when the thread ended are delivered here; without this step
        // they would be missing from the count.
        QCoreApplication::processEvents();
        QCOMPARE(thread.Berechnet(), 1u);
        // 40 x 999 records, but only a few reports: at most one per 34 ms, plus the last.
        QVERIFY2(meldungen <= dauer / 34 + 2, qPrintable(QString::number(meldungen)));
        QCOMPARE(titel.last(), QStringLiteral("39")); // the newest list last
        for (int i = 1; i < titel.size(); ++i)
            QVERIFY(titel[i].toInt() > titel[i - 1].toInt()); // oldest to newest
    }

    void unsortedView() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(4);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        ZintDat.AnwenderNameKopie = QStringLiteral("SV Tell");
        CnfDat.Scheiben[0].Zehntelwertung = 1;
        ZintDat.AktuelleScheibe = 9; // from the sorted output: no settings target there
        fixture::JwListe("Ze160301.erg", "März")
            .wert(1, 955)
            .wert(2, 1000)
            .teiler(3, 12340, 1)
            .schreibe(dir);
        fixture::JwListe("Ze160101.erg", "Januar").wert(1, 945).teiler(3, 500, 1).schreibe(dir);

        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Jahreswertung SV Tell  von  01.01.16  bis  31.12.16"));
        // Opening the window resets the current target to the first one.
        QCOMPARE(ZintDat.AktuelleScheibe, 0);
        QCOMPARE(zeilen(w.ListBoxScheiben),
                 (QStringList{"Luftgewehr Meister", "Luftgewehr Teiler", "Luftpistole Meister",
                              "Luftpistole Teiler"}));
        QCOMPARE(w.ListBoxKlassen->count(), 5);
        QCOMPARE(auswahl(w.ListBoxKlassen), (QList<int>{0, 1, 2, 3, 4}));
        const TJwAnsichtModell* m = w.Modell();
        QCOMPARE(kopfzeile(m), (QStringList{"SNr", "Name", "Januar", "März", "Schnitt"}));
        QCOMPARE(m->rowCount(), 4);
        // With tenths scoring, 945 and 955 show as 94.5 and 95.5, and their average (94.5 + 95.5)
        // / 2 gives 95.00. Columns run oldest first, so Januar comes before März.
        QCOMPARE(zeile(m, 0), (QStringList{"1", "Schütze 1 Vorname", "94.5", "95.5", " 95.00"}));
        QCOMPARE(zeile(m, 1), (QStringList{"2", "Schütze 2 Vorname", "", "100.0", "100.00"}));
        QCOMPARE(zeile(m, 3), (QStringList{"4", "Schütze 4 Vorname", "", "", ""}));
        QCOMPARE(w.StatusPanel->text(),
                 QStringLiteral(
                     " Unsortierte Anzeige aller Ergebnisse der gewählten Scheibe und Klasse(n)"));
        QCOMPARE(ZintDat.JwAnzahlBeste, 2);
        QCOMPARE(ZintDat.JwMindestanzahl, 2);
        QCOMPARE(JwDateiListe[1].Spalte, 0); // the oldest list is the first column
        // A ring target's value columns are 35 wide; a Teiler target's are 60.
        QCOMPARE(w.ListView1->columnWidth(2), 35);

        // The Teiler target: hundredths, one decimal, six places; the average
        // scaled once although the target also counts tenths.
        CnfDat.Scheiben[1].Zehntelwertung = 1;
        klicke(w.ListBoxScheiben, 1);
        QCOMPARE(ZintDat.AktuelleScheibe, 1);
        // Teiler 500 and 12340 hundredths show as 5.0 and 123.4, and their average (5.0 + 123.4) /
        // 2 gives 64.20.
        QCOMPARE(zeile(m, 2),
                 (QStringList{"3", "Schütze 3 Vorname", "   5.0", " 123.4", " 64.20"}));
        QCOMPARE(w.ListView1->columnWidth(2), 60);

        // Only participants with a value.
        CnfDat.JwAusgabe = 1;
        // The window must be active for the F4 key click to reach it.
        QVERIFY(waitUntilActive(&w));
        QTest::keyClick(&w, Qt::Key_F4);
        QCOMPARE(m->rowCount(), 1);
        // Only participant 3 has a value under the Teiler target, so it is the single row left.
        QCOMPARE(m->Text(0, 0), QStringLiteral("3"));
    }

    void classChangeUpToF4() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(4);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "L").wert(1, 90).wert(2, 80).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QCOMPARE(w.Modell()->rowCount(), 4);
        QVERIFY(w.AnsichtAktuell());
        // A class change does not recompute. The view empties but keeps its four columns, shows
        // the F4 hint, and disables printing and export until F4.
        klicke(w.ListBoxKlassen, 1); // class 1 off
        QVERIFY(w.StaticText3->isVisible());
        QCOMPARE(w.StaticText3->text(), QStringLiteral("Anzeige mit F4 aktualisieren! "));
        QCOMPARE(w.Modell()->rowCount(), 0);
        QCOMPARE(w.Modell()->columnCount(), 4);
        QCOMPARE(ZintDat.JwKlassenAuswahl[1], uint8_t(0));
        QVERIFY(!w.AnsichtAktuell());
        QVERIFY(!w.Drucken1->isEnabled());
        QVERIFY(!w.Export1->menuAction()->isEnabled());
        // A target click rebuilds the view and leaves the hint.
        klicke(w.ListBoxScheiben, 0);
        QVERIFY(w.StaticText3->isVisible());
        QCOMPARE(w.Modell()->rowCount(), 3);
        klicke(w.ListBoxKlassen, 2);
        QCOMPARE(w.Modell()->rowCount(), 0);
        QVERIFY(waitUntilActive(&w));
        QTest::keyClick(w.ListView1, Qt::Key_F4);
        QVERIFY(!w.StaticText3->isVisible());
        // Turning off classes 1 and 2 leaves participants 3 and 4 once F4 recomputes.
        QCOMPARE(w.Modell()->rowCount(), 2); // participants 3 (class 3) and 4 (class 4)
        QVERIFY(w.AnsichtAktuell());
    }

    void sortedView() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        CnfDat.VereinsnameAnzeigen = 1;
        CnfDat.Scheiben[0].Zehntelwertung = 1;
        fixture::JwListe("Ze160101.erg", "A")
            .wert(1, 955)
            .wert(2, 950)
            .teiler(3, 4000, 1)
            .schreibe(dir);
        fixture::JwListe("Ze160102.erg", "B")
            .wert(1, 954)
            .wert(2, 960)
            .teiler(3, 8345, 1)
            .schreibe(dir);
        fixture::JwListe("Ze160103.erg", "C").wert(1, 955).wert(2, 954).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QVERIFY(w.Bearbeiten1->isVisible());
        ZintDat.JwSortiert = 1;
        ZintDat.JwAnzahlBeste = 3;
        // The sorted view is built directly from the values set above, without going through the
        // sort dialog.
        w.ZeigeSortierteJahreswertung(0);
        // "Bearbeiten" is offered only in the unsorted view.
        QVERIFY(!w.Bearbeiten1->isVisible());
        const TJwAnsichtModell* m = w.Modell();
        QCOMPARE(kopfzeile(m), (QStringList{"", "SNr", "Name", "Verein", "Summe(3)", "Schnitt(3)",
                                            "Ergebnisse", "Schnitt gesamt"}));
        // 955 + 954 + 955 = 2864 tenths gives 286.4, and 286.4 / 3 gives 95.47. Participant 2 sums
        // to the same 2864 and takes rank 2.
        QCOMPARE(zeile(m, 0), (QStringList{"1", "1", "Schütze 1 Vorname", "SV 1", "286.4", "95.47",
                                           "3", "95.47"}));
        QCOMPARE(zeile(m, 1).mid(0, 5),
                 (QStringList{"2", "2", "Schütze 2 Vorname", "SV 2", "286.4"}));
        QCOMPARE(
            w.StatusPanel->text(),
            QStringLiteral(
                " Sortierte Anzeige der besten 3 Ergebnisse der gewählten Scheibe und Klasse(n)"));
        // F4 stays in the sorted view.
        ZintDat.JwAnzahlBeste = 2;
        CnfDat.Scheiben[1].Zehntelwertung = 1;
        ZintDat.AktuelleScheibe = 1;
        QVERIFY(waitUntilActive(&w));
        QTest::keyClick(&w, Qt::Key_F4);
        QCOMPARE(m->rowCount(), 1);
        // Only participant 3 has Teiler values: 4000 + 8345 = 12345 hundredths gives 123.45, and
        // over two lists that averages to 61.73.
        QCOMPARE(zeile(m, 0), (QStringList{"1", "3", "Schütze 3 Vorname", "SV 3", "123.45", "61.73",
                                           "2", "61.73"}));
    }

    void exportToFile() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(2);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        platform::toFeld(CnfDat.DatenpfadAusgaben, dir.path());
        fixture::JwListe("Ze160101.erg", "L").wert(1, 90).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        RecordingUi ui;
        // A name with another extension keeps it; the chosen type decides the writer.
        ui.fileNames << dir.file("liste.CSV") << dir.file("tabelle");
        ui.selectedFilters << "Textdatei(*.txt)"
                           << "Dbase-Datei(*.dbf)";
        w.inDatei1->trigger();
        w.inDatei1->trigger();
        QCOMPARE(ui.fileDialogs.at(0).caption,
                 QStringLiteral("Ergebnisse Jahreswertung speichern unter"));
        // The dialog starts at QuenJErg inside the configured output folder.
        QCOMPARE(ui.fileDialogs.at(0).dir, dir.file("QuenJErg"));
        QVERIFY(dir.read("liste.CSV").startsWith("Testanwender\r\nErgebnisse Jahreswertung"));
        QVERIFY(QFile::exists(dir.file("tabelle.dbf")));
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Info"));
        QCOMPARE(ui.messages.at(0).text,
                 QStringLiteral("Datei\n%1\nerfolgreich gespeichert!").arg(dir.file("liste.CSV")));
        // A file that cannot be written is reported.
        ui.fileNames << dir.file("fehlt/x.txt");
        ui.selectedFilters << "Textdatei(*.txt)";
        w.inDatei1->trigger();
        QCOMPARE(ui.messages.last().title, QStringLiteral("Fehler"));
        QCOMPARE(ui.messages.last().text, QStringLiteral("Fehler beim Schreiben der Datei"));
    }

    // Each file type of the save dialog reaches its own writer, in both views:
    // every file is read back as its format. A type that is none of them is
    // reported and writes nothing.
    void exportEachType_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("endung");
        QTest::addColumn<bool>("sortiert");
        // Each type is paired by index with its extension, once for the unsorted and once for the
        // sorted view, giving eight rows.
        for (bool sortiert : {false, true}) {
            const QString ansicht = sortiert ? QStringLiteral(" sortiert") : QString();
            const QStringList typen = JwDateitypen();
            const QStringList endungen{".html", ".txt", ".csv", ".dbf"};
            for (int i = 0; i < typen.size(); ++i)
                QTest::addRow("%s%s", qPrintable(endungen[i]), qPrintable(ansicht))
                    << typen[i] << endungen[i] << sortiert;
        }
    }
    void exportEachType() {
        QFETCH(QString, filter);
        QFETCH(QString, endung);
        QFETCH(bool, sortiert);
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        platform::toFeld(CnfDat.DatenpfadAusgaben, dir.path());
        fixture::JwListe("Ze160101.erg", "A").wert(1, 90).wert(2, 85).schreibe(dir);
        fixture::JwListe("Ze160102.erg", "B").wert(1, 92).wert(3, 80).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        if (sortiert) {
            ZintDat.JwSortiert = 1;
            ZintDat.JwAnzahlBeste = 2;
            // The sorted view counts the best two results, one for each list in the folder.
            w.ZeigeSortierteJahreswertung(0);
        }
        RecordingUi ui;
        ui.fileNames << dir.file("x");
        ui.selectedFilters << filter;
        w.inDatei1->trigger();
        const QString pfad = dir.file("x" + endung);
        QCOMPARE(ui.texts(),
                 QStringList{QStringLiteral("Datei\n%1\nerfolgreich gespeichert!").arg(pfad)});
        const TJwAusgabeDaten d = JwAusgabeDatenAusGlobalen();
        const QByteArray bytes = dir.read("x" + endung);
        // The page is checked by xmllint, which must be on the PATH; any warning on stderr fails
        // the row.
        if (endung == ".html") {
            QVERIFY(bytes.startsWith("<!DOCTYPE HTML"));
            QVERIFY(bytes.contains("<table"));
            QProcess p;
            p.start(QStringLiteral("xmllint"),
                    {QStringLiteral("--html"), QStringLiteral("--noout"), pfad});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
        } else if (endung == ".txt") {
            QCOMPARE(bytes, platform::toWin1252(ErstelleJwText(d)));
        } else if (endung == ".csv") {
            QCOMPARE(bytes, platform::toWin1252(ErstelleJwCsv(d)));
        } else {
            // The dBASE file is first read by a reader independent of the writer, then compared
            // byte for byte with what the writer builds.
            const DbfGelesen g = LeseDbfUnabhaengig(pfad);
            QVERIFY2(g.ok, qPrintable(g.fehler));
            QCOMPARE(g.felder.value(1), QStringLiteral("NAME"));
            QCOMPARE(g.saetze.value(0).value(0), QStringLiteral("1"));
            QCOMPARE(bytes, ErstelleJwDbf(d));
        }
        // A type the dialog handed back that is none of the four writes nothing.
        ui.fileNames << dir.file("y");
        ui.selectedFilters << QStringLiteral("Alle Dateien (*)");
        w.inDatei1->trigger();
        QCOMPARE(ui.messages.last().title, QStringLiteral("Fehler"));
        QCOMPARE(ui.messages.last().text, UnbekannterDateitypText("Alle Dateien (*)"));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("y*")}, QDir::Files), QStringList());
    }

    // The window lives from start-up to exit: opened again, it shows the new
    // period's rows, and nothing reads the rows of the last opening while the
    // files are collected and computed again (the sanitizer build would stop).
    void reopened() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(60);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe a("Ze160101.erg", "Januar");
        for (int nr = 1; nr <= 60; ++nr)
            a.wert(nr, 80 + nr % 20);
        a.schreibe(dir);
        TQuenJahreswertungDlg w;
        // Whenever the progress window comes up, the view under it is drawn, as
        // the progress window's own loop does.
        ZeigeZaehler zaehler;
        zaehler.beimZeigen = [&w] { w.ListView1->viewport()->repaint(); };
        m_anzeige.installEventFilter(&zaehler);
        for (int oeffnung = 1; oeffnung <= 3; ++oeffnung) {
            QVERIFY(zeigeAktiv(&w));
            // The progress window is shown exactly once per opening.
            QTRY_COMPARE(zaehler.gezeigt, oeffnung);
            QTRY_VERIFY(!m_anzeige.isVisible());
            QTRY_VERIFY(w.AnsichtAktuell());
            QCOMPARE(w.Modell()->rowCount(), 60);
            QCOMPARE(zeile(w.Modell(), 59).mid(0, 3),
                     (QStringList{"60", "Schütze 60 Vorname", " 80"}));
            QVERIFY(waitUntilActive(&w));
            // "Ende" only hides the window, so the same object is shown again on the next pass.
            QVERIFY(waehle(w.MainMenu1, {QStringLiteral("Ende")}));
            QTRY_VERIFY(!w.isVisible());
        }
        m_anzeige.removeEventFilter(&zaehler);
    }

    // The arrow keys choose a target as a click does: the view, "Bearbeiten" and
    // the exports follow the highlighted target.
    void arrowKeysChooseTarget() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "L").wert(1, 90).teiler(2, 12340, 1).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QCOMPARE(ZintDat.AktuelleScheibe, 0);
        w.ListBoxScheiben->setFocus();
        // The arrow key moves to the Teiler target. The current and the displayed target both
        // follow, as the column width and the " 123.4" of participant 2's 12340 hundredths show.
        QTest::keyClick(w.ListBoxScheiben, Qt::Key_Down);
        QCOMPARE(w.ListBoxScheiben->currentRow(), 1);
        QCOMPARE(ZintDat.AktuelleScheibe, 1);
        QCOMPARE(ZintDat.AnzeigeScheibe, 1);
        QCOMPARE(w.ListView1->columnWidth(2), 60); // a Teiler target's column
        QCOMPARE(zeile(w.Modell(), 1).mid(0, 3), (QStringList{"2", "Schütze 2 Vorname", " 123.4"}));
        QVERIFY(waitUntilActive(&w));
        QTest::keyClick(w.ListBoxScheiben, Qt::Key_Up);
        QCOMPARE(ZintDat.AktuelleScheibe, 0);
        // Back on the ring target, participant 1's 90 shows as " 90".
        QCOMPARE(zeile(w.Modell(), 0).mid(0, 3), (QStringList{"1", "Schütze 1 Vorname", " 90"}));
    }

    // A list of the period that the system fails to read is named in a box each
    // time the ranking is computed, and none of its values is shown. The box
    // stands over the ranking just computed: the view must not show the rows of
    // the previous computation over the new table while the box is up.
    void unreadableListIsTold_data() {
        QTest::addColumn<bool>("f4");
        QTest::addColumn<bool>("sortiert");
        QTest::newRow("opening") << false << false;
        QTest::newRow("F4, unsorted") << true << false;
        QTest::newRow("F4, sorted") << true << true;
    }
    void unreadableListIsTold() {
        QFETCH(bool, f4);
        QFETCH(bool, sortiert);
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(2);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "Januar").wert(1, 91).wert(2, 81).schreibe(dir);
        fixture::JwListe("Ze160201.erg", "Februar").wert(1, 92).wert(2, 82).schreibe(dir);
        // A read fault is armed on the February list, so every computation in this test meets it.
        // cleanup clears it again.
        platform::setReadFaultAt(dir.file("Ze160201.erg"), 3000);
        RecordingUi ui;
        TQuenJahreswertungDlg w;
        QList<QList<QStringList>> beiDerMeldung;
        // The callback snapshots the view while the box is shown, and this is later compared with
        // the view the computation leaves behind.
        ui.beiMeldung = [&](const RecordingUi::Message&) { beiDerMeldung << ansicht(w.Modell()); };
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QCOMPARE(beiDerMeldung.size(), 1);
        QCOMPARE(beiDerMeldung.at(0), ansicht(w.Modell()));
        if (f4) {
            ZintDat.JwSortiert = sortiert ? 1 : 0;
            // Ranked by the sum over N = 2 lists whatever the count: with every
            // February result missing nobody has two, and "nicht mitwerten"
            // would rank no one.
            ZintDat.JwWenigerErgebnisse = 2;
            QVERIFY(waitUntilActive(&w));
            QTest::keyClick(&w, Qt::Key_F4);
            QCOMPARE(beiDerMeldung.size(), 2);
            QCOMPARE(beiDerMeldung.at(1), ansicht(w.Modell()));
        }
        const QString text =
            QStringLiteral("Fehler beim Einlesen der Datei\n%1").arg(dir.file("Ze160201.erg"));
        // One box per computation: one at opening, and one more after F4.
        QCOMPARE(ui.texts(), f4 ? (QStringList{text, text}) : (QStringList{text}));
        for (const auto& m : ui.messages)
            QCOMPARE(m.title, QStringLiteral("Fehler"));
        const TJwAnsichtModell* m = w.Modell();
        QCOMPARE(m->rowCount(), 2);
        if (sortiert)
            QCOMPARE(zeile(m, 0),
                     (QStringList{"1", "1", "Schütze 1 Vorname", "91", "45.50", "1", "91.00"}));
        else
            QCOMPARE(zeile(m, 0), (QStringList{"1", "Schütze 1 Vorname", " 91", "", " 91.00"}));
    }

    // Tab and Shift+Tab go from control to control: the view of rows is left
    // like the lists beside it, not walked cell by cell.
    void tabGoesThroughTheWindow() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "L").wert(1, 90).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        // With three focusable controls, Tab walks Scheiben, Klassen, the view, and wraps back to
        // Scheiben; Shift+Tab then goes the other way, to the view and then Klassen.
        w.ListBoxScheiben->setFocus(Qt::TabFocusReason);
        QList<QWidget*> erreicht;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            erreicht << QApplication::focusWidget();
        }
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            erreicht << QApplication::focusWidget();
        }
        QCOMPARE(erreicht, (QList<QWidget*>{w.ListBoxKlassen, w.ListView1, w.ListBoxScheiben,
                                            w.ListView1, w.ListBoxKlassen}));
    }

    // Both printouts report a print into a file that cannot be written.
    void printFailureReported_data() {
        QTest::addColumn<bool>("sortiert");
        QTest::newRow("unsortiert") << false;
        QTest::newRow("sortiert") << true;
    }
    void printFailureReported() {
        QFETCH(bool, sortiert);
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "L").wert(1, 90).wert(2, 80).schreibe(dir);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        if (sortiert) {
            ZintDat.JwSortiert = 1;
            w.ZeigeSortierteJahreswertung(0);
        }
        RecordingUi ui;
        // A folder named belegt.pdf stands where the PDF should go, so the print cannot write its
        // file.
        QDir(dir.path()).mkdir(QStringLiteral("belegt.pdf"));
        druckeInPdf(dir.file(QStringLiteral("belegt.pdf")));
        QVERIFY(waitUntilActive(&w));
        QVERIFY(waehle(w.MainMenu1, {QStringLiteral("Drucken")}));
        // The print dialog is shown once, and the failure is reported in a single error box.
        QCOMPARE(ui.printDialogs, 1);
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Fehler beim Schreiben der Datei")});
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Fehler"));
        druckeInPdf(dir.file(QStringLiteral("liste.pdf")));
        QVERIFY(waehle(w.MainMenu1, {QStringLiteral("Drucken")}));
        // The second print succeeds: no new box appears, and the first page names the ranking.
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(pdfSeiten(dir.file(QStringLiteral("liste.pdf")))
                    .value(0)
                    .contains(QStringLiteral("Jahreswertung")));
    }

    void sortDialog_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("enterIn"); // the field Enter is pressed in; empty: a click
        QTest::newRow("0 wird 1") << "0" << 1 << QString();
        QTest::newRow("über L wird L") << "99" << 3 << QString();
        QTest::newRow("leer wird L") << "" << 3 << QString();
        QTest::newRow("2") << "2" << 2 << QString();
        // Enter in a field presses "Sortierung starten", the dialog's default button.
        QTest::newRow("Enter in N") << "2" << 2 << "MaskEdit1";
        QTest::newRow("Enter in M") << "2" << 2 << "MaskEdit2";
    }
    void sortDialog() {
        QFETCH(QString, n);
        QFETCH(QString, enterIn);
        frisch();
        // Three entries make L = 3. The stored N of 100 is shown as 3, and an entered 0 becomes 1,
        // an entered 99 becomes 3 and an empty field becomes 3.
        JwDateiListe.assign(3, _jergfilelist{});
        ZintDat.JwAnzahlBeste = 100;
        ZintDat.JwWenigerErgebnisse = 1;
        TQuenJwSortWahlDlg d;
        QVERIFY(zeigeAktiv(&d));
        QCOMPARE(d.StaticTextAZL->text(), QStringLiteral("3"));
        QCOMPARE(d.MaskEdit1->text(), QStringLiteral("3")); // N above L shown as L
        // A stored JwWenigerErgebnisse of 1 checks RadioButton2. Clicking RadioButton3 makes it
        // store 2.
        QVERIFY(d.RadioButton2->isChecked());
        QVERIFY(d.GroupBox1->isVisible());
        klicke(d.RadioButton3);
        // M is typed first and then N, each after a click in its field. M = 2 gives the
        // JwMindestanzahl of 2.
        for (QLineEdit* feld : {d.MaskEdit2, d.MaskEdit1}) {
            QTest::mouseClick(feld, Qt::LeftButton);
            tippe(feld, feld == d.MaskEdit1 ? n : QStringLiteral("2"));
        }
        if (enterIn.isEmpty()) {
            klicke(d.OKBtn);
        } else {
            auto* feld = d.findChild<QLineEdit*>(enterIn);
            QTest::mouseClick(feld, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), feld);
            QTest::keyClick(feld, Qt::Key_Return);
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QTEST(ZintDat.JwAnzahlBeste, "erwartet");
        QCOMPARE(ZintDat.JwMindestanzahl, 2);
        QCOMPARE(ZintDat.JwWenigerErgebnisse, uint8_t(2));
        // A Teiler target hides the treatment of fewer results.
        ZintDat.AktuelleScheibe = 1;
        d.show();
        QCOMPARE(d.StaticText2->text(), QStringLiteral("Mindestanzahl Ergebnislisten:"));
        QVERIFY(!d.GroupBox1->isVisible());
        // The three entries set up at the start are removed again.
        JwDateiListe.clear();
    }

    void periodDialog_data() {
        QTest::addColumn<bool>("enter"); // Enter in the month field, else a click on O&K
        QTest::newRow("O&K geklickt") << false;
        // O&K is the dialog's default button.
        QTest::newRow("Enter im Monat") << true;
    }
    void periodDialog() {
        QFETCH(bool, enter);
        TestFolder dir;
        frisch();
        ZintDat.KfgDateiPfad = dir.file("Quenstd.kfg");
        // A fixed clock of 10.03.2016 decides the dates computed from the season's start month and
        // from the system date.
        platform::setClockForTests(QDateTime(QDate(2016, 3, 10), QTime(12, 0)));
        CnfDat.SportjahrBeginnMonat = 0;
        CnfDat.JwBeginnSportjahr = 1;
        CnfDat.JwBisSystemdatum = 0;
        fixture::setzeJwPeriode("01.01.01", "31.12.15");
        TQuenJwBereichDlg d;
        QVERIFY(zeigeAktiv(&d));
        // With the start taken from the season, the start field is disabled: month 1 with March
        // 2016 gives 01.01.16.
        QCOMPARE(d.MaskEditBgSpj->text(), QStringLiteral("1"));
        QCOMPARE(d.MaskEdit1->text(), QStringLiteral("01.01.16"));
        QVERIFY(!d.MaskEdit1->isEnabled());
        QVERIFY(d.MaskEdit2->isEnabled());
        // Month 13 becomes 12 when the field is left; the start follows at once.
        tippe(d.MaskEditBgSpj, QStringLiteral("13"));
        QTest::keyClick(d.MaskEditBgSpj, Qt::Key_Tab);
        QCOMPARE(d.MaskEditBgSpj->text(), QStringLiteral("12"));
        // Month 12, counted back from March 2016, falls in the year before, so the start becomes
        // 01.12.15.
        QCOMPARE(d.MaskEdit1->text(), QStringLiteral("01.12.15"));
        klicke(d.CheckBox1); // bis Systemdatum
        // "bis Systemdatum" sets the end to the fixed clock's date and locks the field.
        QCOMPARE(d.MaskEdit2->text(), QStringLiteral("10.03.16"));
        QVERIFY(!d.MaskEdit2->isEnabled());
        // Index 1 of this group is stored as JwAusgabe = 1 in the settings file.
        d.RadioGroup2->setItemIndex(1);
        if (enter) {
            QTest::mouseClick(d.MaskEditBgSpj, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), d.MaskEditBgSpj);
            QTest::keyClick(d.MaskEditBgSpj, Qt::Key_Return);
        } else {
            klicke(d.OKBtn);
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QByteArray kfg = dir.read("Quenstd.kfg");
        QCOMPARE(kfg.size(), 7820);
        // Each date is stored as 9 bytes, 8 characters and a NUL: the start at 3152 and the end at
        // 3164.
        QCOMPARE(kfg.mid(3152, 9), QByteArray("01.12.15\0", 9));
        QCOMPARE(kfg.mid(3164, 9), QByteArray("10.03.16\0", 9));
        QCOMPARE(int(kfg[3177]), 1);  // JwBisSystemdatum
        QCOMPARE(int(kfg[3179]), 12); // SportjahrBeginnMonat
        QCOMPARE(int(kfg[3180]), 1);  // JwAusgabe
    }

private:
    // A single progress window serves the whole class. It is registered anew in each init, so
    // tests can filter its events and read its bar and title.
    TJwFsAnzeigeDlg m_anzeige;
};

QTEST_MAIN(TestJahreswertungsfenster)
#include "tst_jahreswertungsfenster.moc"
