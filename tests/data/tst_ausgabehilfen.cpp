// Names for outputs, HTML texts, text files, the sample style sheet and its copy,
// and the count of participants with results.
#include "TestFolder.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QtTest>
#include <cstring>

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, which reads them with QFETCH, once per row.
class TestAusgabeHilfen : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test row, so no row inherits another's settings, result records, fixed
    // clock or injected fault; -1 switches the write and read faults off, and nullopt restores the
    // real clock.
    void init() {
        ResetEinstellungen();
        ErgebnisListe.Clear();
        platform::setClockForTests(std::nullopt);
        platform::setWriteFaultAfter(-1);
        platform::setReadFaultAt(QString(), -1);
    }

    // The rows pin the order rule: folge 0 puts the surname first and 1 the first name first, any
    // value below 0 acts as 0 and any above 1 as 1 (-3 and 7). A trailing jun. or sen. stays last,
    // and a name without comma comes back unchanged. "Dr., Hans Meier" with 1 gives "Dr. Meier
    // Hans".
    void formatTlnName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("folge");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Nachname zuerst") << "Meier, Hans" << 0 << "Meier Hans";
        QTest::newRow("Vorname zuerst") << "Meier, Hans" << 1 << "Hans Meier";
        QTest::newRow("Folge unter 0") << "Meier, Hans" << -3 << "Meier Hans";
        QTest::newRow("Folge ueber 1") << "Meier, Hans" << 7 << "Hans Meier";
        QTest::newRow("jun.") << "Meier, Hans jun." << 1 << "Hans Meier jun.";
        QTest::newRow("sen.") << "Meier, Hans sen." << 1 << "Hans Meier sen.";
        QTest::newRow("jun. Nachname zuerst") << "Meier, Hans jun." << 0 << "Meier Hans jun.";
        QTest::newRow("zweiter Vorname") << "Meier, Hans Peter" << 1 << "Hans Peter Meier";
        QTest::newRow("ohne Komma 0") << "Meier" << 0 << "Meier";
        QTest::newRow("ohne Komma 1") << "Meier" << 1 << "Meier";
        QTest::newRow("Dr.") << "Dr., Hans Meier" << 1 << "Dr. Meier Hans";
        QTest::newRow("Leerzeichen im Nachnamen 1") << "von Berg, Hans" << 1 << "Hans von Berg";
        QTest::newRow("Leerzeichen im Nachnamen 0") << "von Berg, Hans" << 0 << "von Berg Hans";
        QTest::newRow("Leerzeichen im Nachnamen, Zusatz")
            << "von Berg, Hans jun." << 1 << "Hans von Berg jun.";
        QTest::newRow("drei Vornamen: Rest ohne Leerzeichen")
            << "Meier, Hans Karl Otto" << 1 << "Hans KarlOtto Meier";
        QTest::newRow("ohne Leerzeichen nach Komma") << "Meier,Hans" << 1 << "Hans Meier";
        QTest::newRow("leer") << "" << 1 << "";
        QTest::newRow("Umlaute") << "Müller, Jürgen" << 1 << "Jürgen Müller";
    }
    // Besides the exact text, no comma may survive in either order, whatever the input.
    void formatTlnName() {
        QFETCH(QString, name);
        QFETCH(int, folge);
        QFETCH(QString, erwartet);
        QCOMPARE(FormatTlnName(folge, name), erwartet);
        QVERIFY(!FormatTlnName(folge, name).contains(u','));
    }

    // Each row gives the input, the result of HtmlUmlaute and the result of HtmlDatenText.
    // HtmlUmlaute replaces only the seven German letters and leaves &, <, > and quotes as they
    // are.
    void htmlUmlaute_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("umlaute");
        QTest::addColumn<QString>("daten");
        QTest::newRow("Und-Zeichen bleibt") << "Müller & Söhne"
                                            << "M&uuml;ller & S&ouml;hne"
                                            << "M&uuml;ller &amp; S&ouml;hne";
        QTest::newRow("alle sieben") << "äÄöÖüÜß"
                                     << "&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig;"
                                     << "&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig;";
        QTest::newRow("Markup") << "<b>\"Kö\"</b>"
                                << "<b>\"K&ouml;\"</b>"
                                << "&lt;b&gt;&quot;K&ouml;&quot;&lt;/b&gt;";
        QTest::newRow("Entity im Namen bleibt Text") << "&uuml;"
                                                     << "&uuml;"
                                                     << "&amp;uuml;";
        // é, the apostrophe and digits pass both functions unchanged, so only the listed
        // characters are replaced.
        QTest::newRow("andere Zeichen") << "é ' 1.5"
                                        << "é ' 1.5"
                                        << "é ' 1.5";
    }
    // HtmlDatenText escapes &, <, > and " as well, yet the &-entities it makes for umlauts are not
    // escaped again. An entity already in the input becomes visible text: "&uuml;" turns into
    // "&amp;uuml;".
    void htmlUmlaute() {
        QFETCH(QString, text);
        QFETCH(QString, umlaute);
        QFETCH(QString, daten);
        QCOMPARE(HtmlUmlaute(text), umlaute);
        QCOMPARE(HtmlDatenText(text), daten);
    }

    // WriteTextDatei returns 1 on success and 0 on failure; the byte overload writes the bytes
    // unchanged, CR LF included.
    void writeTextDatei() {
        TestFolder dir;
        const QByteArray bytes("eins\r\nzwei\xfc\x00drei", 15);
        QCOMPARE(WriteTextDatei(dir.file("a.txt"), bytes), 1);
        QCOMPARE(dir.read("a.txt"), bytes);
        // Replaces a longer file completely.
        QCOMPARE(WriteTextDatei(dir.file("a.txt"), QStringLiteral("Kö")), 1);
        // The QString overload stores one byte per character, so "Kö" becomes 'K' followed by
        // 0xF6, and the shorter content leaves no tail of the older file.
        QCOMPARE(dir.read("a.txt"), QByteArray("K\xf6"));
        // No folder: 0.
        QCOMPARE(WriteTextDatei(dir.file("fehlt/a.txt"), bytes), 0);
        // A broken write keeps the old file whole and reports 0.
        platform::setWriteFaultAfter(3);
        QCOMPARE(WriteTextDatei(dir.file("a.txt"), bytes), 0);
        platform::setWriteFaultAfter(-1);
        QCOMPARE(dir.read("a.txt"), QByteArray("K\xf6"));
        // A write-protected file is not replaced.
        QFile::setPermissions(dir.file("a.txt"), QFileDevice::ReadOwner);
        QCOMPARE(WriteTextDatei(dir.file("a.txt"), bytes), 0);
        QFile::setPermissions(dir.file("a.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(dir.read("a.txt"), QByteArray("K\xf6"));
    }

    // The stamp writes day and month without leading zero and pads the hour with a space to two
    // places. 7.3.2026 at 9:05 gives "7.3.2026,  9:05", with two spaces after the comma, while
    // 24.12.2025 at 18:30 has one.
    void musterCss_data() {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QByteArray>("stempel");
        QTest::newRow("einstellig")
            << QDateTime(QDate(2026, 3, 7), QTime(9, 5)) << QByteArray("7.3.2026,  9:05");
        QTest::newRow("zweistellig")
            << QDateTime(QDate(2025, 12, 24), QTime(18, 30)) << QByteArray("24.12.2025, 18:30");
    }
    // The sample sheet must come out byte for byte, with its umlauts as single bytes and CR LF
    // line ends. The time in its header comes from the clock.
    void musterCss() {
        QFETCH(QDateTime, zeit);
        QFETCH(QByteArray, stempel);
        // Fixes the clock, so the header stamp is known in advance.
        platform::setClockForTests(zeit);
        // The sheet piece by piece, in Windows-1252 with CR LF.
        const char* const teile[] = {
            "/* QuenStandard.css erstellt am ",
            "@ von Quendo.exe, */\r\n",
            "/* einer Software f\xfcr den Schie\xdfsport von T\xf6lmanreiter */\r\n\r\n",
            "body {\r\n\tbackground-color: #bebebe;\r\n\tmargin-left: 5%;\r\n\tmargin-right: "
            "5%;\r\n\tmargin-top: 2%;\r\n\tmargin-bottom:auto;\r\n}\r\n\r\n",
            "a:link {                                     /* Link */\r\n",
            "\tfont-weight: normal;\r\n\tcolor: #0000E0;\r\n\ttext-decoration: none;\r\n}\r\n",
            "a:visited {                                  /* besuchter Link */\r\n",
            "\tfont-weight: normal;\r\n\tcolor: Gray;\r\n\ttext-decoration: none;\r\n}\r\n",
            "a:hover {                                    /* Link beim \xdc"
            "berfahren der Maus */\r\n",
            "\tfont-weight: normal;\r\n\tcolor: Red;\r\n\ttext-decoration: underline;\r\n}\r\n",
            "a:active {                                   /* angeklickter Link */\r\n",
            "\tfont-weight: normal;\r\n\tcolor: Green;\r\n\ttext-decoration: none\r\n}\r\n",
            "a:focus {                                    /* */\r\n",
            "\tfont-weight: normal;\r\n\tcolor: Blue;\r\n\ttext-decoration: none\r\n}\r\n\r\n",
            " h1{\t\t\t\t\t\t\t\t\t\t\t/* f\xfcr 1. Kopfzeile */\r\n",
            "\tfont-family: Verdana, Arial, Helvetica, sans-serif; \r\n",
            "\tfont-weight: bold;\r\n\tcolor: Black;\r\n\tfont-size: 20px;\r\n\tmargin: "
            "1;\r\n}\r\n",
            " h2{\t\t\t\t\t\t\t\t\t\t\t/* f\xfcr 2. Kopfzeile */\r\n",
            "\tfont-family: Verdana, Arial, Helvetica, sans-serif;\r\n",
            "\tfont-weight: bold;\r\n\tcolor: Black;\r\n\tfont-size: 16px;\r\n\tmargin: "
            "1;\r\n}\r\n",
            " h3{\t\t\t\t\t\t\t\t\t\t\t/* f\xfcr 3. Kopfzeile */\r\n",
            "\tfont-family: Verdana, Arial, Helvetica, sans-serif;\r\n",
            "\tfont-weight: bold;\r\n\tcolor: Black;\r\n\tfont-size: 14px;\r\n\tmargin: "
            "1;\r\n}\r\n",
            " h4{\t\t\t\t\t\t\t\t\t\t\t/* f\xfcr \xfc"
            "brige Texte */\r\n",
            "\tfont-family: Verdana, Arial, Helvetica, sans-serif;\r\n",
            "\tfont-weight: normal;\r\n\tfont-size: 12px;\r\n\tcolor: Black;\r\n\tmargin: "
            "1;\r\n}\r\n",
            " h5{\t\t\t\t\t\t\t\t\t\t\t/* Fusstext (C)-Meldung */\r\n",
            "\tfont-family: Verdana, Arial, Helvetica, sans-serif;\r\n",
            "\tfont-weight: bold;\r\n\tfont-size: 10px;\r\n\tcolor: Black;\r\n\tmargin: "
            "1;\r\n}\r\n",
            " td{\t\t\t\t\t\t\t\t\t\t\t/* Tabelleninhalt */\r\n",
            "\tfont-family: Verdana, Arial, Helvetica, sans-serif;\r\n",
            "\tfont-weight: normal;\r\n\tfont-size: 12px;\r\n\tcolor: Black;\r\n\tmargin: "
            "1;\r\n}\r\n",
            " td.head{\r\n\tbackground-color: #b0b0b0;\r\n}\r\n",
            " td.hell{\r\n\tbackground-color: #e0e0e0;\r\n}\r\n",
            " td.dunkel{\r\n\tbackground-color: #d0d0d0;\r\n}\r\n",
        };
        QByteArray erwartet;
        for (const char* t : teile)
            erwartet += t;
        // '@' appears only in the header piece and stands for the stamp of the current row.
        erwartet.replace('@', stempel);

        TestFolder dir;
        QCOMPARE(WriteMusterCss(dir.file("QuenStandard.css")), 1);
        const QByteArray geschrieben = dir.read("QuenStandard.css");
        QCOMPARE(geschrieben, erwartet);
        // Keeps a copy of the written sheet in the test output folder for inspection; if that file
        // cannot be opened, the test still passes.
        QFile out(testOutputDir() + "/QuenStandard.css");
        if (out.open(QIODevice::WriteOnly))
            out.write(geschrieben);
        // A target folder that does not exist gives 0.
        QCOMPARE(WriteMusterCss(dir.file("fehlt/QuenStandard.css")), 0);
    }

    // The rows show that no active sheet, a missing sheet or an empty sheet is still a success (1)
    // with nothing copied. Only a folder that cannot take the copy, or a read that fails, gives 0.
    void kopiereCss_data() {
        QTest::addColumn<QString>("css");   // the active sheet in "quelle"; empty: none set
        QTest::addColumn<qint64>("fehler"); // the system fails its read at this byte; -1: never
        QTest::addColumn<QString>("seite"); // the HTML page
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("kopiert");
        QTest::newRow("no active sheet") << "" << qint64(-1) << "seiten/liste.html" << 1 << false;
        QTest::newRow("missing sheet")
            << "fehlt.css" << qint64(-1) << "seiten/liste.html" << 1 << false;
        QTest::newRow("empty sheet")
            << "leer.css" << qint64(-1) << "seiten/liste.html" << 1 << false;
        QTest::newRow("copied byte for byte beside the page, under its own name")
            << "Mein.css" << qint64(-1) << "seiten/liste.html" << 1 << true;
        QTest::newRow("page in a folder that does not exist")
            << "Mein.css" << qint64(-1) << "gibtsnicht/liste.html" << 0 << false;
        // A sheet the system fails to read is no copy to write, and no success.
        QTest::newRow("read fails partway")
            << "Mein.css" << qint64(10) << "seiten/liste.html" << 0 << false;
        QTest::newRow("read fails at the first byte")
            << "Mein.css" << qint64(0) << "seiten/liste.html" << 0 << false;
    }
    // Builds a source folder with a filled and an empty sheet, plus the page folder "seiten". Then
    // it checks the result code and that "seiten" holds exactly the copy or nothing at all.
    void kopiereCss() {
        QFETCH(QString, css);
        QFETCH(qint64, fehler);
        QFETCH(QString, seite);
        QFETCH(int, ergebnis);
        QFETCH(bool, kopiert);
        TestFolder dir;
        QDir(dir.path()).mkdir("quelle");
        QDir(dir.path()).mkdir("seiten");
        const QByteArray inhalt("body {\r\n\tcolor: Red;\r\n}\xfc\x00", 24);
        dir.write("quelle/Mein.css", inhalt);
        dir.write("quelle/leer.css", QByteArray());
        // An empty css leaves AktivesCssFile as init reset it, so the row runs with no active
        // sheet.
        if (!css.isEmpty())
            platform::toFeld(CnfDat.AktivesCssFile, dir.file("quelle/" + css));
        // The fault applies to reads of the sheet file from the byte offset in the row, so offset
        // 0 fails the first read and 10 fails partway.
        if (fehler >= 0)
            platform::setReadFaultAt(dir.file("quelle/" + css), fehler);
        QCOMPARE(KopiereCssDatei(dir.file(seite)), ergebnis);
        // A failed copy must leave no partial file. For the page in a missing folder, "seiten"
        // must stay empty as well.
        QCOMPARE(QDir(dir.file("seiten")).entryList(QDir::Files),
                 kopiert ? QStringList{css} : QStringList());
        // The copy keeps the sheet's own file name and its exact bytes.
        if (kopiert)
            QCOMPARE(dir.read("seiten/" + css), inhalt);
    }

    // Zeroing each record first means only the field a case sets can make it count. Of the five
    // records, only a and b have a positive series value and a nonzero participant number, so the
    // count is 2.
    void zaehleTlnMitErgebnis() {
        auto satz = [](int nr) {
            _ergsatz s;
            std::memset(&s, 0, sizeof s);
            s.TlnNr = nr;
            return s;
        };
        // An empty result list counts 0.
        QCOMPARE(ZaehleTlnMitErgebnis(), 0);
        _ergsatz a = satz(1);
        a.Bloecke[0].Serien[0] = 95; // counts
        _ergsatz b = satz(2);
        b.Bloecke[14].Serien[11] = 1; // last series of the last target counts
        _ergsatz c = satz(3);
        c.Bloecke[1].Teiler[0] = 4530; // Teiler only: not counted
        c.Bloecke[1].JwErgebnis = 380; // annual value only: not counted
        // A record with participant number 0 is not counted, even with a series value.
        _ergsatz d = satz(0);
        d.Bloecke[0].Serien[0] = 90; // empty record: not counted
        _ergsatz e = satz(5);
        e.Bloecke[0].Serien[0] = -5; // negative: not counted
        for (const auto& s : {a, b, c, d, e})
            ErgebnisListe.Add(s);
        QCOMPARE(ZaehleTlnMitErgebnis(), 2);
    }

    // Every index tried gives true, -1 and 15 included as well as 0, 7 and 14.
    void hatKombinationen() {
        for (int i : {-1, 0, 7, 14, 15})
            QVERIFY(HatKombinationen(i));
    }
};

// QTEST_GUILESS_MAIN generates main() with a QCoreApplication and no GUI. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAusgabeHilfen)
#include "tst_ausgabehilfen.moc"
