// The files of the sorted output: text listing, HTML page, dBASE table and the
// final-participants file, compared byte for byte with reviewed files; the dBASE
// table read back by a real dBASE reader, the HTML page checked by an HTML parser.
#include "DbfLesen.h"
#include "ListenFixture.h"
#include "TestFolder.h"
#include "data/DbaseTable.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenSortliste.h"
#include "evaluation/QuenRangliste.h"
#include "evaluation/SortedOutput.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cstring>
#include <functional>

using Aufbau = std::function<int()>; // builds the club evening's ranking, returns its rows
// Registering the closure type lets QFETCH return it from the data rows.
Q_DECLARE_METATYPE(Aufbau)

namespace {

// A fixed clock keeps any date or time written into an output the same on every run, so the files
// can match byte for byte.
const QDateTime kZeitpunkt(QDate(2024, 3, 9), QTime(19, 5));

// Gives a view of the first n slots of the list without copying; n must not exceed the list's
// size.
std::span<const _zsort> zeilen(int n) {
    return {Sortliste.data(), static_cast<std::size_t>(n)};
}

_wertungauswahl auswahl(std::initializer_list<int> ringe, std::initializer_list<int> teiler) {
    _wertungauswahl w{};
    for (int r : ringe)
        w.Ringscheiben[r] = 1;
    for (int t : teiler)
        w.Teilerscheiben[t] = 1;
    std::memset(w.Klassen, 1, sizeof w.Klassen);
    return w;
}

// Mode 0 on one target of the club evening.
Aufbau standard(int Vereinsabend::*scheibe, bool verein = true) {
    // Capturing by value lets the closure run later inside the test function, where it builds the
    // club evening afresh.
    return [=] {
        const Vereinsabend v = BaueVereinsabend();
        // The club setting decides the club column. The dBASE read-back expects VEREIN for the
        // ring target and none for the tenths target.
        CnfDat.VereinsnameAnzeigen = verein ? 1 : 0;
        platform::toFeld(ErgKopf.ListenAnwender, QStringLiteral("SG Tell Übungsabend"));
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("09.03.24 Vereinsabend"));
        ZintDat.Wertungsart = 0;
        ZintDat.AktuelleScheibe = v.*scheibe;
        ZintDat.AnzeigeScheibe = v.*scheibe;
        // The target's own class choice from the header is passed, not the all-classes flags.
        return ErstelleRangliste(v.*scheibe, ErgKopf.Scheiben[v.*scheibe].Klassenauswahl);
    };
}

Aufbau alternierend(uint8_t wertungsart) {
    return [=] {
        BaueVereinsabend();
        CnfDat.VereinsnameAnzeigen = 0;
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("09.03.24 Vereinsabend"));
        ZintDat.Wertungsart = wertungsart;
        // The selection is stored in the ZintDat field for that mode, rings 0 and 1 and Teiler 0,
        // before the build.
        auto& w =
            wertungsart == 1 ? ZintDat.WertungAuswahlAltRinge : ZintDat.WertungAuswahlAltTeiler;
        w = auswahl({0, 1}, {0});
        return ErstelleRanglisteAlternierend(w);
    };
}

Aufbau pokal() {
    return [] {
        BaueVereinsabend();
        CnfDat.VereinsnameAnzeigen = 1;
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("09.03.24 Vereinsabend"));
        ZintDat.Wertungsart = 3;
        ZintDat.WertungAuswahlPokal = auswahl({0}, {0});
        // Class 2 is left out of the cup ranking.
        ZintDat.WertungAuswahlPokal.Klassen[2] = 0; // no Jugend
        return ErstelleRanglistePokal(ZintDat.WertungAuswahlPokal);
    };
}

// A reviewed file of tests/evaluation/golden. A missing one is written to the
// test output folder for review, and the test fails.
void vergleicheMitDatei(const QByteArray& ist, const QString& name) {
    QFile f(QStringLiteral(QUENDO_TEST_SOURCE "/golden/") + name);
    // With no readable reviewed file, the output is written to the test output folder and the test
    // fails.
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        QFile neu(QDir(testOutputDir()).filePath(name));
        QVERIFY(neu.open(QIODevice::WriteOnly));
        neu.write(ist);
        QFAIL(qPrintable(
            QStringLiteral("no reviewed file %1; written to %2").arg(name, neu.fileName())));
    }
    const QByteArray soll = f.readAll();
    // On a mismatch, the actual bytes are written out as well, so they can be compared with the
    // reviewed file before the QCOMPARE fails.
    if (ist != soll) {
        QFile neu(QDir(testOutputDir()).filePath(name));
        if (neu.open(QIODevice::WriteOnly))
            neu.write(ist);
    }
    QCOMPARE(ist, soll);
}

// The code stays −1 when the process does not finish within the wait or does not exit normally.
struct Prozess {
    int code = -1;
    QByteArray out, err;
};
Prozess starte(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    Prozess r;
    // waitForFinished also returns false when the program cannot be started, so a missing xmllint
    // gives −1 and fails the check.
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

class TestSortAusgabe : public QObject {
    Q_OBJECT
private slots:
    // Each test function starts with the fixed clock and an empty sorted list.
    void init() {
        platform::setClockForTests(kZeitpunkt);
        ResetSortliste();
    }
    void cleanupTestCase() { platform::setClockForTests(std::nullopt); }

    // Every format of every mode against its reviewed file.
    void files_data() {
        // Seven cases and three formats give 21 rows. Each one compares with the file
        // sort_<case>.<format>.
        QTest::addColumn<Aufbau>("aufbau");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("datei");
        const struct {
            const char* name;
            Aufbau aufbau;
        } faelle[] = {
            {"luftgewehr", standard(&Vereinsabend::luftgewehr)},
            {"zehntel", standard(&Vereinsabend::zehntel, false)},
            {"teiler", standard(&Vereinsabend::teiler)},
            {"bezugsteiler", standard(&Vereinsabend::bezugsteiler, false)},
            {"alternierend_ringe", alternierend(1)},
            {"alternierend_teiler", alternierend(2)},
            {"pokal", pokal()},
        };
        for (const auto& fall : faelle)
            for (const char* format : {"txt", "html", "dbf"})
                QTest::addRow("%s.%s", fall.name, format)
                    << fall.aufbau << QString::fromLatin1(format)
                    << QStringLiteral("sort_%1.%2")
                           .arg(QLatin1String(fall.name), QLatin1String(format));
    }
    void files() {
        QFETCH(Aufbau, aufbau);
        QFETCH(QString, format);
        QFETCH(QString, datei);
        const int n = aufbau();
        const SortedOutputOptions o = SortedOutputOptionsAusListe();
        QByteArray ist;
        // The text and HTML outputs are strings, converted to Windows-1252 bytes; the dBASE writer
        // already returns bytes.
        if (format == u"txt")
            ist = platform::toWin1252(sortedOutputText(zeilen(n), o));
        else if (format == u"html")
            ist = platform::toWin1252(sortedOutputHtml(zeilen(n), o));
        else
            ist = sortedOutputDbase(zeilen(n), o);
        vergleicheMitDatei(ist, datei);
    }

    // The dBASE tables open in a standard dBASE reader with every column and umlaut.
    void dbaseReadBack_data() {
        QTest::addColumn<Aufbau>("aufbau");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QStringList>("ersterSatz");
        // The NAME column shows "Huber Anna" without the comma of the record, and the tenths case
        // leaves JERG empty.
        QTest::newRow("Ringe mit Verein")
            << standard(&Vereinsabend::luftgewehr)
            << QStringList{"NR", "NAME", "VEREIN", "ERG 1", "ERG 2", "ERG 3", "JERG"}
            << QStringList{"1", "Huber Anna", "SG Tell", "97", "95", "93", "285"};
        QTest::newRow("Zehntel") << standard(&Vereinsabend::zehntel, false)
                                 << QStringList{"NR",    "NAME",  "ERG 1", "ERG 2",
                                                "ERG 3", "ERG 4", "JERG"}
                                 << QStringList{"1",     "Maier Josef", "203.5", "102.0",
                                                "101.5", "100.0",       ""};
        QTest::newRow("Pokal") << pokal()
                               << QStringList{"NR",    "NAME",  "VEREIN", "DIFF+TL", "TEILER",
                                              "ERG 1", "ERG 2", "ERG 3",  "ERG 4"}
                               << QStringList{"1",   "Huber Anna", "SG Tell", "27.1", "12.1",
                                              "285", "95",         "97",      "93"};
    }
    void dbaseReadBack() {
        QFETCH(Aufbau, aufbau);
        QFETCH(QStringList, felder);
        QFETCH(QStringList, ersterSatz);
        const int n = aufbau();
        // An umlaut in a name and a club, written in Windows-1252.
        Sortliste[n - 1].Name = QStringLiteral("Müller, Jürgen");
        Sortliste[n - 1].Verein = QStringLiteral("SV Öd");
        TestFolder ordner;
        ordner.write(QStringLiteral("liste.dbf"),
                     sortedOutputDbase(zeilen(n), SortedOutputOptionsAusListe()));
        const DbfGelesen d = LeseDbfUnabhaengig(ordner.file(QStringLiteral("liste.dbf")));
        QVERIFY2(d.ok, qPrintable(d.fehler));
        QCOMPARE(d.felder, felder);
        QCOMPARE(d.saetze.size(), n);
        QCOMPARE(d.saetze[0], ersterSatz);
        const QStringList& letzter = d.saetze[n - 1];
        // The expected name goes through the same formatting as the written one, with no place
        // number.
        QCOMPARE(letzter[1], FormatTlnName(0, QStringLiteral("Müller, Jürgen")));
        if (felder.contains(u"VEREIN"))
            QCOMPARE(letzter[2], QStringLiteral("SV Öd"));
    }

    // The table layout itself: deletion flag, lengths, the end byte.
    void dbaseLayout() {
        DbaseTable t;
        t.addField(QStringLiteral("NR"), DbaseTable::Type::Numeric, 3);
        t.addField(QStringLiteral("NAME"), DbaseTable::Type::Character, 20);
        t.addRecord(
            {QStringLiteral("  1"), QStringLiteral("Ä sehr langer Name der abgeschnitten wird")});
        const QByteArray b = t.bytes(QDate(2024, 3, 9));
        // 97 header bytes (32, plus two 32-byte field descriptors, plus the terminator), one
        // 24-byte record and the end byte.
        QCOMPARE(b.size(), 97 + 24 + 1);
        QCOMPARE(b.left(4), QByteArray("\x03\x18\x03\x09", 4));
        // The record count, 1, as a little-endian 32-bit value.
        QCOMPARE(b.mid(4, 4), QByteArray("\x01\0\0\0", 4));
        QCOMPARE(b.mid(8, 2), QByteArray("\x61\0", 2));  // 32 x 2 + 33
        QCOMPARE(b.mid(10, 2), QByteArray("\x18\0", 2)); // 1 + 3 + 20
        // 0x0D closes the field descriptors, at the last header byte.
        QCOMPARE(b.at(96), '\x0D');
        // A blank deletion flag, then NR as three characters, then NAME cut to 20 bytes; the Ä
        // takes a single Windows-1252 byte.
        QCOMPARE(b.mid(97, 24), QByteArray(" "
                                           "  1"
                                           "\xC4 sehr langer Name d"));
        // The file ends with 0x1A after the last record.
        QCOMPARE(b.back(), '\x1A');
    }

    // The ranking's 12 values with a 0 between them: the positions after it count.
    void zeroBetweenValues() {
        ListenFixture f;
        // The middle series is 0, and the one after it still shows in its own column.
        const int s = f.ringScheibe(QStringLiteral("LG"), 1);
        f.tln(1, QStringLiteral("Adler, Anna")).serien(s, {95, 0, 93});
        ZintDat.AktuelleScheibe = s;
        const int n = ErstelleRangliste(s, ErgKopf.Scheiben[s].Klassenauswahl);
        QCOMPARE(n, 1);
        const SortedOutputWidths w = sortedOutputWidths(zeilen(n));
        QCOMPARE(w.nR, 4); // sum, 95, 0, 93
        const QString text = sortedOutputText(zeilen(n), SortedOutputOptionsAusListe());
        // The 0 is left blank but keeps its column width. The year result follows after a tab, and
        // the line ends with CRLF.
        QVERIFY2(text.contains(QStringLiteral(" 95  95      93 \tJW:0\r\n")), qPrintable(text));
    }

    // The window's cells: a cup row shows its ring sum as the chosen ring target
    // counts, in tenths or whole, whatever target the list stands on, and its
    // single values whole; an empty Teiler value keeps its place.
    void windowCells_data() {
        QTest::addColumn<int>("aktuelle");
        QTest::addColumn<int>("zehntelScheibe");
        QTest::addColumn<int>("ringWahl"); // the ring target chosen, also its slot
        QTest::addColumn<int>("summe");
        QTest::addColumn<QString>("summenText");
        // The sum is written as tenths only when the chosen ring target counts tenths. In the
        // second row, 373 stays whole although the list stands on the tenths target. In the third,
        // 955 shows as 95.5 on a whole-ring list.
        QTest::newRow("Ringscheibe Zehntel") << 0 << 0 << 0 << 955 << "95.5    ";
        QTest::newRow("Ringscheibe ganz, Liste auf Zehntelscheibe")
            << 1 << 1 << 0 << 373 << "373    ";
        QTest::newRow("Ringscheibe Zehntel, Liste auf ganzer Scheibe")
            << 0 << 1 << 1 << 955 << "95.5    ";
    }
    void windowCells() {
        QFETCH(int, aktuelle);
        QFETCH(int, zehntelScheibe);
        QFETCH(int, ringWahl);
        QFETCH(int, summe);
        QFETCH(QString, summenText);
        SortedOutputOptions o;
        o.wertungsart = 3;
        o.aktuelleScheibe = aktuelle;
        // Only this target counts tenths.
        o.scheiben[static_cast<std::size_t>(zehntelScheibe)].Zehntelwertung = 1;
        o.auswahl.Ringscheiben[ringWahl] = 1;
        _zsort z;
        z.Zeilenart = 3;
        z.Teiler[0] = 4120;
        z.Teiler[1] = 3520;
        z.Ringe[0] = summe;
        z.Ringe[1] = 96;
        z.Ringe[2] = 98;
        // The key 4120 and the Teiler 3520 show as 41.2 and 35.2. The single ring values 96 and 98
        // stay whole.
        QCOMPARE(sortedViewCells(z, o).results,
                 QStringLiteral("  41.2        35.2      ") + summenText + " 96    98   ");
        _zsort t;
        t.Zeilenart = 1;
        t.Teiler[0] = 850;
        t.Teiler[2] = 12100;
        // The empty second Teiler keeps a blank cell, so 12100 stays in the third position as
        // 121.0.
        QCOMPARE(sortedViewCells(t, o).results, QStringLiteral("   8.5") + QString(9 + 4, u' ') +
                                                    QStringLiteral(" 121.0") + QString(9, u' '));
    }

    void finalFile_data() {
        QTest::addColumn<int>("teilnehmer");
        QTest::addColumn<int>("bytes");
        // With 42 bytes a place after the 20-byte tag, 146 is 20 + 3 × 42 and 818 is 20 + 19 × 42.
        // So 25 ranked participants give 19 places.
        QTest::newRow("25 Plätze") << 25 << 818;
        QTest::newRow("ohne Platz") << 0 << 20;
        QTest::newRow("3 Plätze") << 3 << 146;
    }
    void finalFile() {
        QFETCH(int, teilnehmer);
        QFETCH(int, bytes);
        ListenFixture f;
        const int s = f.ringScheibe(QStringLiteral("LG"));
        // Participant 1 is first with 70000, and the last one added, at 50 + teilnehmer, is
        // second.
        for (int i = 1; i <= teilnehmer; ++i)
            f.tln(i, QStringLiteral("Schütze %1, Hans").arg(i))
                .serien(s, {i == 1 ? 70000 : 50 + i});
        const int n = ErstelleRangliste(s, ErgKopf.Scheiben[s].Klassenauswahl);
        const QByteArray b = sortedOutputFinal(zeilen(n));
        QCOMPARE(b.size(), bytes);
        QCOMPARE(b.left(20), QByteArray("FinErgFileNurTln\0\0\0\0", 20));
        if (teilnehmer == 0)
            return;
        // Place 1: the stored name, NUL-filled to 40 bytes, and 70000 cut to 16 bits.
        QByteArray name = platform::toWin1252(QStringLiteral("Schütze 1, Hans"));
        name.append(40 - name.size(), '\0');
        QCOMPARE(b.mid(20, 40), name);
        QCOMPARE(b.mid(60, 2), QByteArray("\x70\x11", 2)); // 70000 & 0xFFFF = 0x1170
        // Second place's value follows the first 42-byte place and its own 40-byte name: 20 + 42 +
        // 40.
        QCOMPARE(b.mid(102, 2),
                 QByteArray::fromHex(QByteArray::number(50 + teilnehmer, 16)) + '\0');
    }

    void fileName_data() {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("filter"); // 1..4, 0 a type that is none of them
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("art");
        // The rows show the rules. A known extension in any case is kept. Otherwise the filter's
        // extension is appended: "a.htm" gets ".html" and "a.doc" gets ".dbf". The filters give
        // .html, .txt, .dbf and .ftn for 1 to 4.
        QTest::newRow("liste mit Textfilter")
            << "liste" << 2 << "liste.txt" << int(SortedFileKind::Text);
        QTest::newRow("LISTE.DBF mit HTML-Filter")
            << "LISTE.DBF" << 1 << "LISTE.DBF" << int(SortedFileKind::Dbase);
        QTest::newRow("Final") << "f" << 4 << "f.ftn" << int(SortedFileKind::Final);
        QTest::newRow("HTML gross") << "a.HTML" << 3 << "a.HTML" << int(SortedFileKind::Html);
        QTest::newRow("htm ist keine Endung")
            << "a.htm" << 1 << "a.htm.html" << int(SortedFileKind::Html);
        QTest::newRow("fremde Endung") << "a.doc" << 3 << "a.doc.dbf" << int(SortedFileKind::Dbase);
        // A type that is none of the four appends nothing, never another format.
        QTest::newRow("unbekannter Filter") << "liste" << 0 << "liste" << -1;
        QTest::newRow("unbekannter Filter, Endung") << "l.txt" << 0 << "l.txt" << 1;
    }
    void fileName() {
        QFETCH(QString, gewaehlt);
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(int, art);
        // Filter 0 stands for a type string that is none of the four output types.
        const QString typ = filter > 0 ? sortedOutputFileTypes().at(filter - 1)
                                       : QStringLiteral("Alle Dateien (*)");
        QCOMPARE(sortedOutputFileName(gewaehlt, typ), name);
        QCOMPARE(int(sortedFileKind(name).value_or(SortedFileKind(-1))), art);
    }

    // Data texts are escaped before the German letters become entities, and the
    // page passes an HTML parser without a complaint.
    void htmlEscaped() {
        ListenFixture f;
        // The target name, the participant's name and club, the list user, the header and the CSS
        // path all carry &, < or > to test each place where text is written.
        const int s = f.ringScheibe(QStringLiteral("Luftgewehr <Auflage>"));
        f.tln(1, QStringLiteral("Müller & <Söhne>, Max"), 0, QStringLiteral("\"Tell\" & Co"))
            .serien(s, {95});
        f.tln(2, QStringLiteral("Adler, Anna")).serien(s, {90});
        platform::toFeld(ErgKopf.ListenAnwender, QStringLiteral("SG <b>"));
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("A & B"));
        platform::toFeld(CnfDat.AktivesCssFile, QStringLiteral("/css/Vereins&farben.css"));
        CnfDat.VereinsnameAnzeigen = 1;
        ZintDat.AktuelleScheibe = s;
        const int n = ErstelleRangliste(s, ErgKopf.Scheiben[s].Klassenauswahl);
        const QString seite = sortedOutputHtml(zeilen(n), SortedOutputOptionsAusListe());
        // The umlauts become entities while & < > are escaped once. The comma of the stored name
        // is dropped.
        QVERIFY(seite.contains(QStringLiteral(
            "<td class=\"dunkel\">&nbsp;M&uuml;ller &amp; &lt;S&ouml;hne&gt; Max &nbsp;</td>")));
        QVERIFY(seite.contains(QStringLiteral("&quot;Tell&quot; &amp; Co")));
        QVERIFY(seite.contains(QStringLiteral(" <h1>SG &lt;b&gt;</h1>")));
        QVERIFY(seite.contains(QStringLiteral("Luftgewehr &lt;Auflage&gt;")));
        // Only the CSS file name is linked, without its folder, and its & is escaped.
        QVERIFY(seite.contains(QStringLiteral("href=\"Vereins&amp;farben.css\"")));
        QVERIFY(seite.contains(QStringLiteral("<td class=\"hell\" style")));
        TestFolder ordner;
        // xmllint checks the page in HTML mode. Exit code 0 with empty output and empty error
        // output means the parser raised no complaint.
        ordner.write(QStringLiteral("seite.html"), platform::toWin1252(seite));
        const Prozess p =
            starte(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"),
                                               ordner.file(QStringLiteral("seite.html"))});
        QCOMPARE(p.code, 0);
        QCOMPARE(p.err, QByteArray());
        QCOMPARE(p.out, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestSortAusgabe)
#include "tst_sortausgabe.moc"
