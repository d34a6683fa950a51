// The sorted output window driven as a scorer does: the choice on the left, the
// status line, the name order, the clipboard and the file export, and what it
// writes back into the list file.
#include "FensterBedienung.h"
#include "ListenFixture.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/SortedOutput.h"
#include "evaluation/ui/QuenErgListXSortAusgb.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

class TestSortAusgabeFenster : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_ordner = std::make_unique<TestFolder>();
        platform::setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(19, 5)));
        QVERIFY(BaueVereinsabendDatei(m_ordner->file(QStringLiteral("Ze240309.erg")), m_v));
        CnfDat.VereinsnameAnzeigen = 1;
    }
    void cleanup() {
        m_fenster.reset();
        m_ordner.reset();
        platform::setClockForTests(std::nullopt);
    }

    // Mode 0 on a Teiler target with a reference Teiler: the status line names it
    // until a line is chosen, then it names the participant of that line.
    void referenceTeilerAndStatusLine() {
        oeffne(0, m_v.bezugsteiler);
        QCOMPARE(f().windowTitle(), QStringLiteral("Sortierte Ergebnisausgabe Vereinsabend"));
        QCOMPARE(f().StatusBar1->currentMessage(),
                 QStringLiteral("Bezugsteiler Glücksscheibe = 100 ! Sortiert wurde nach der "
                                "Differenz Teilerergebnis - Bezugsteiler !"));
        QCOMPARE(spalte(2), (QStringList{"Weber Eva", "Huber Anna", "Maier Josef"}));
        QCOMPARE(spalte(3).first(), QStringLiteral(" 100.0") + QString(9 + 4 + 4, u' '));
        klickeZeile(0);
        QCOMPARE(f().StatusBar1->currentMessage(),
                 QStringLiteral("Platz 1, TlnNr: 4  Frau Weber, Eva, SG Tell "));
        // Another target: a ring target has the JW column and no reference Teiler.
        klicke(f().ListBoxScheiben, m_v.luftgewehr);
        QCOMPARE(ZintDat.AktuelleScheibe, m_v.luftgewehr);
        QCOMPARE(f().StatusBar1->currentMessage(), QString());
        QCOMPARE(f().ListView1->headerItem()->text(4), QStringLiteral("JW"));
        QCOMPARE(spalte(4), (QStringList{"285", "285", "284"}));
        f().grab().save(QDir(testOutputDir()).filePath(QStringLiteral("sortierte_ausgabe.png")));
    }

    // Switching the name order refills the names at once; the places stay. "Ende"
    // stores it in the list file, Esc does not.
    void nameOrderAndEnd() {
        oeffne(0, m_v.luftgewehr);
        QCOMPARE(spalte(2), (QStringList{"Huber Anna", "Müller Hans", "Maier Josef"}));
        f().VornamevorNachname1->trigger();
        QCOMPARE(spalte(2), (QStringList{"Anna Huber", "Hans Müller", "Josef Maier"}));
        QCOMPARE(spalte(1), (QStringList{"1", "5", "2"}));
        f().Einstellungen1->popup(QPoint(0, 0));
        QVERIFY(f().VornamevorNachname1->isChecked());
        QVERIFY(!f().NachnamevorVorname1->isChecked());
        f().Einstellungen1->hide();

        QTest::keyClick(&f(), Qt::Key_Escape);
        QVERIFY(!f().isVisible());
        QCOMPARE(gespeicherteNamensfolge(), 0);
        oeffne(0, m_v.luftgewehr);
        QCOMPARE(spalte(2).first(), QStringLiteral("Anna Huber")); // kept in memory
        f().Ende1->trigger();
        QVERIFY(!f().isVisible());
        QCOMPARE(gespeicherteNamensfolge(), 1);
    }

    // Choosing no class empties the list; the class choice belongs to the target.
    void classChoice() {
        oeffne(0, m_v.luftgewehr);
        QCOMPARE(zeilen(f().ListBoxKlassen),
                 (QStringList{"Schützenklasse", "Damenklasse", "Jugend"}));
        klicke(f().ListBoxKlassen, 1); // Damenklasse off
        QCOMPARE(spalte(2), (QStringList{"Müller Hans", "Maier Josef"}));
        QCOMPARE(ErgKopf.Scheiben[m_v.luftgewehr].Klassenauswahl[1], 0);
        klicke(f().ListBoxKlassen, 0);
        klicke(f().ListBoxKlassen, 2);
        QCOMPARE(f().ListView1->topLevelItemCount(), 0);
        QCOMPARE(f().Zeilenanzahl, 0);
    }

    // The alternating modes start at the first ring target at every opening.
    void alternatingBackAtTheStart() {
        oeffne(1, m_v.luftgewehr);
        QCOMPARE(f().windowTitle(),
                 QStringLiteral("Sortierte Ergebnisausgabe: Alternierende Wertung Vereinsabend"));
        QVERIFY(!f().ListBoxScheiben->isVisible());
        QCOMPARE(zeilen(f().ListBoxRingScheiben),
                 (QStringList{"Luftgewehr", "Luftgewehr Zehntel"}));
        QCOMPARE(zeilen(f().ListBoxTeilerScheiben),
                 (QStringList{"Luftgewehr Teiler", "Glücksscheibe"}));
        QCOMPARE(auswahl(f().ListBoxKlassen), (QList<int>{0, 1, 2}));
        klicke(f().ListBoxRingScheiben, 1);
        QCOMPARE(ZintDat.WertungAuswahlAltRinge.Ringscheiben[0], 0);
        QCOMPARE(ZintDat.WertungAuswahlAltRinge.Ringscheiben[1], 1);
        QCOMPARE(ZintDat.AnzeigeScheibe, m_v.zehntel);
        QCOMPARE(auswahl(f().ListBoxKlassen), (QList<int>{0, 1, 2}));
        QCOMPARE(spalte(2), (QStringList{"Maier Josef", "Weber Eva", "Huber Anna"}));
        QCOMPARE(spalte(3).first(),
                 QStringLiteral("102.0   101.5   100.0   ") + QString(9 * 3, u' '));
        f().close();
        oeffne(1, m_v.luftgewehr);
        QCOMPARE(auswahl(f().ListBoxRingScheiben), QList<int>{0});
        QCOMPARE(ZintDat.WertungAuswahlAltRinge.Ringscheiben[0], 1);
        QCOMPARE(ZintDat.WertungAuswahlAltRinge.Ringscheiben[1], 0);
        QCOMPARE(auswahl(f().ListBoxKlassen), (QList<int>{0, 1, 2}));
        QCOMPARE(spalte(2), (QStringList{"Huber Anna", "Weber Eva", "Müller Hans", "Maier Josef"}));
    }

    // A target index from another window (or -1) is clamped to a target of the list.
    void currentTargetLimited() {
        oeffne(0, -1);
        QCOMPARE(ZintDat.AktuelleScheibe, 0);
        f().close();
        oeffne(0, 9);
        QCOMPARE(ZintDat.AktuelleScheibe, 3);
        QCOMPARE(f().ListBoxScheiben->currentRow(), 3);
    }

    void clipboard() {
        oeffne(0, m_v.luftgewehr);
        f().Zwischenspeicher1->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.startsWith(
            QStringLiteral("\r\nErgebnisliste Vereinsabend\r\nBeteiligung: 3 Schützen\r\n"
                           "Luftgewehr\r\nAlle Klassen\r\n\r\n")));
        QVERIFY(text.contains(
            QStringLiteral("  3  Maier Josef \tSV Hubertus\t 97  95  92 \tJW:284\r\n")));
        QCOMPARE(text, f().AusgabeText);
    }

    // The export: the filter's extension, the box after writing, and the final
    // file refused outside the standard scoring.
    void export_() {
        RecordingUi ui;
        oeffne(0, m_v.luftgewehr);
        ui.fileNames << m_ordner->file(QStringLiteral("liste"));
        ui.selectedFilters << QStringLiteral("Textdatei(*.txt)");
        f().Datei1->trigger();
        QCOMPARE(ui.fileDialogs.at(0).caption, QStringLiteral("Ergebnisse speichern unter"));
        const QString pfad = m_ordner->file(QStringLiteral("liste.txt"));
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Info"));
        QCOMPARE(ui.messages.at(0).text,
                 QStringLiteral("Datei\n%1\nerfolgreich gespeichert!").arg(pfad));
        QCOMPARE(m_ordner->read(QStringLiteral("liste.txt")), platform::toWin1252(f().AusgabeText));

        ui.fileNames << m_ordner->file(QStringLiteral("final.ftn"));
        ui.selectedFilters << QStringLiteral("Textdatei(*.txt)");
        f().Datei1->trigger();
        QCOMPARE(m_ordner->read(QStringLiteral("final.ftn")).size(), 20 + 3 * 42);

        // A name without an extension and a type that is none of the four: nothing
        // is written, and the box says so.
        ui.fileNames << m_ordner->file(QStringLiteral("ohne"));
        ui.selectedFilters << QStringLiteral("Alle Dateien (*)");
        f().Datei1->trigger();
        QCOMPARE(ui.messages.last().text,
                 UnbekannterDateitypText(QStringLiteral("Alle Dateien (*)")));
        QCOMPARE(QDir(m_ordner->path()).entryList({QStringLiteral("ohne*")}, QDir::Files),
                 QStringList());

        // A folder of that name cannot be written.
        QDir(m_ordner->path()).mkdir(QStringLiteral("belegt.dbf"));
        ui.fileNames << m_ordner->file(QStringLiteral("belegt.dbf"));
        f().Datei1->trigger();
        QCOMPARE(ui.messages.last().title, QStringLiteral("Fehler"));
        QCOMPARE(ui.messages.last().text, QStringLiteral("Fehler beim Schreiben der Datei"));
        f().close();

        oeffne(3, m_v.luftgewehr);
        const int vorher = static_cast<int>(ui.messages.size());
        ui.fileNames << m_ordner->file(QStringLiteral("pokal.ftn"));
        f().Datei1->trigger();
        QCOMPARE(ui.messages.size(), vorher + 1);
        QCOMPARE(
            ui.messages.last().text,
            QStringLiteral(
                "In Finaldatei können nur Ringscheiben\nin Standardwertung gespeichert werden !"));
        QVERIFY(!QFile::exists(m_ordner->file(QStringLiteral("pokal.ftn"))));
    }

    // The reference-Teiler line stays through every refill of the list after a
    // line was chosen: the name order, a class click.
    void referenceTeilerLineKept_data() {
        QTest::addColumn<QString>("aenderung");
        QTest::newRow("Namensfolge") << "Namensfolge";
        QTest::newRow("Klasse") << "Klasse";
    }
    void referenceTeilerLineKept() {
        QFETCH(QString, aenderung);
        oeffne(0, m_v.bezugsteiler);
        klickeZeile(0);
        QVERIFY(f().StatusBar1->currentMessage().startsWith(QStringLiteral("Platz 1")));
        if (aenderung == QStringLiteral("Namensfolge"))
            QVERIFY(waehle(f().MainMenu1, {QStringLiteral("Einstellungen"),
                                           QStringLiteral("Vorname vor Nachname")}));
        else
            klicke(f().ListBoxKlassen, 1);
        QCOMPARE(f().StatusBar1->currentMessage(),
                 QStringLiteral("Bezugsteiler Glücksscheibe = 100 ! Sortiert wurde nach der "
                                "Differenz Teilerergebnis - Bezugsteiler !"));
    }

    // The arrow keys choose a target as a click does.
    void arrowKeysChooseTarget() {
        oeffne(0, m_v.luftgewehr);
        f().ListBoxScheiben->setFocus();
        QTest::keyClick(f().ListBoxScheiben, Qt::Key_Down);
        QCOMPARE(ZintDat.AktuelleScheibe, m_v.luftgewehr + 1);
        QCOMPARE(ZintDat.AnzeigeScheibe, m_v.luftgewehr + 1);
        f().close();
        oeffne(1, m_v.luftgewehr);
        f().ListBoxRingScheiben->setFocus();
        QTest::keyClick(f().ListBoxRingScheiben, Qt::Key_Down);
        QCOMPARE(ZintDat.WertungAuswahlAltRinge.Ringscheiben[0], 0);
        QCOMPARE(ZintDat.WertungAuswahlAltRinge.Ringscheiben[1], 1);
        QCOMPARE(ZintDat.AnzeigeScheibe, m_v.zehntel);
    }

    // A print into a file that cannot be written is reported.
    void printFailureReported() {
        RecordingUi ui;
        QDir(m_ordner->path()).mkdir(QStringLiteral("belegt.pdf"));
        druckeInPdf(m_ordner->file(QStringLiteral("belegt.pdf")));
        oeffne(0, m_v.luftgewehr);
        QVERIFY(waehle(f().MainMenu1, {QStringLiteral("Drucken")}));
        QCOMPARE(ui.printDialogs, 1);
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Fehler beim Schreiben der Datei")});
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Fehler"));
        // Printed whole, nothing is said.
        druckeInPdf(m_ordner->file(QStringLiteral("liste.pdf")));
        QVERIFY(waehle(f().MainMenu1, {QStringLiteral("Drucken")}));
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(pdfSeiten(m_ordner->file(QStringLiteral("liste.pdf")))
                    .value(0)
                    .contains(QStringLiteral("Ergebnisliste Luftgewehr")));
    }

private:
    TQuenErgListXSortAusgbDlg& f() { return *m_fenster; }
    void oeffne(uint8_t wertungsart, int scheibe) {
        if (!m_fenster)
            m_fenster = std::make_unique<TQuenErgListXSortAusgbDlg>();
        ZintDat.Wertungsart = wertungsart;
        ZintDat.AktuelleScheibe = scheibe;
        QVERIFY(zeigeAktiv(m_fenster.get()));
    }
    QStringList spalte(int c) const {
        QStringList s;
        for (int i = 0; i < m_fenster->ListView1->topLevelItemCount(); ++i)
            s << m_fenster->ListView1->topLevelItem(i)->text(c);
        return s;
    }
    void klickeZeile(int i) {
        QTreeWidget* l = m_fenster->ListView1;
        const QRect r = l->visualItemRect(l->topLevelItem(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    int gespeicherteNamensfolge() const {
        return static_cast<uint8_t>(m_ordner->read(QStringLiteral("Ze240309.erg")).at(40));
    }

    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<TQuenErgListXSortAusgbDlg> m_fenster;
    Vereinsabend m_v{};
};

QTEST_MAIN(TestSortAusgabeFenster)
#include "tst_sortausgabefenster.moc"
