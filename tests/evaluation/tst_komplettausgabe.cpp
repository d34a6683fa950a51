// The complete output: the grouping of a print profile, its text (table and
// running text), CSV and HTML, the clamps of the profile's number fields and the
// take-over of the profile names.
#include "ListenFixture.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "evaluation/CompleteOutput.h"
#include "evaluation/PrintProfiles.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QProcess>
#include <QtTest>
#include <cstring>

namespace {

// Profile 0 over one target: every class marked and output together.
_druckprofil& profil0() {
    // Returns a reference into the global settings, so every write through it changes print
    // profile 0 for all later calls in the same test.
    return CnfDat.Druckprofile[0];
}

void alleKlassenGemeinsam(int t) {
    // Marks the first 15 class entries of target t and sets the shared flag, so all marked classes
    // of that target come out as one block captioned "Alle Klassen" rather than one block per
    // class.
    std::memset(profil0().Klassen[t], 1, 15);
    profil0().KlassenGemeinsam[t] = 1;
}

// The Part's example: two participants, two values each, first name first.
void meisterschaft() {
    // Builds two classes and one ring target. Anna goes into class 1 (Damen) with 95 and 93, and
    // Bernd into class 0 (Schützen) with 90, 88 and an annual value of 178. The tests below reach
    // Anna as ErgebnisListe[0], Bernd as ErgebnisListe[1] and the target as index 0.
    ListenFixture f;
    f.klassen({QStringLiteral("Schützen"), QStringLiteral("Damen")});
    const int s = f.ringScheibe(QStringLiteral("Luftgewehr Meister"));
    f.tln(1, QStringLiteral("Adler, Anna"), 1).serien(s, {95, 93});
    f.tln(2, QStringLiteral("Bauer, Bernd"), 0).serien(s, {90, 88}).jw(s, 178);
    platform::toFeld(ErgKopf.ListenAnwender, QStringLiteral("SG Tell"));
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("09.03.24 Meisterschaft"));
    // Resetting the profile to its default first keeps flags set by an earlier test from leaking
    // into the expected outputs.
    profil0() = _druckprofil{};
    platform::toFeld(profil0().Profilname, QStringLiteral("Verein"));
    profil0().RingErgebnisse = 2;
    profil0().RingTeilnehmer = 10;
    profil0().TeilerErgebnisse = 3;
    profil0().TeilerTeilnehmer = 10;
    // With this flag the names print first name first, so "Adler, Anna" becomes "Anna Adler", as
    // every expected text shows.
    profil0().VornameVorNachname = 1;
    alleKlassenGemeinsam(s);
}

QString text() {
    // Reads profile 0 and the result data when it is called, so each test changes the globals
    // first and calls this afterwards.
    const CompleteOutputOptions o = CompleteOutputOptionsAusListe(0);
    return completeOutputText(completeOutputBlocks(o), o);
}

} // namespace

class TestKomplettausgabe : public QObject {
    Q_OBJECT
private slots:
    // The clock is pinned before every test, but it is released only once after the last one.
    void init() { platform::setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(19, 5))); }
    void cleanupTestCase() { platform::setClockForTests(std::nullopt); }

    void plainText() {
        meisterschaft();
        // Running text puts each block on one line: the target and class caption with the row
        // count, then the ranked rows separated by commas. The word "Ringe" follows the first
        // row's values.
        profil0().Fliesstext = 1;
        QCOMPARE(text(), QStringLiteral("SG Tell\r\nErgebnisse vom 09.03.24 Meisterschaft\r\n"
                                        "Beteiligung: 2 Schützen\r\n"
                                        "Luftgewehr Meister/Alle Klassen (2) 1. Anna Adler 95/93 "
                                        "Ringe, 2. Bernd Bauer 90/88.\r\n"));
        // One row: the block ends with the word and a full stop.
        profil0().RingTeilnehmer = 1;
        // With room for only one participant, the row count caption still reads from the data, but
        // the block closes right after the first row.
        QVERIFY(text().endsWith(QStringLiteral("1. Anna Adler 95/93 Ringe.\r\n")));
    }

    // The table: names padded to 30, a 0 between values keeps its four blanks, the
    // annual value also when it is 0, and the classes captioned one by one.
    void table() {
        meisterschaft();
        // Series in entry order after their sum: a 0 between two values.
        ErgKopf.Scheiben[0].Sortierung = 1;
        ErgebnisListe[0].Bloecke[0].Serien[1] = 0;
        ErgebnisListe[0].Bloecke[0].Serien[2] = 93;
        profil0().RingErgebnisse = 4;
        // The annual value column is printed even for Anna, who has none, as "JW:   0". Clearing
        // the shared flag splits the target into one captioned block per class.
        profil0().JwDrucken = 1;
        profil0().KlassenGemeinsam[0] = 0;
        // The club column is padded to 30 characters. Bernd's club is "X", and Anna's empty club
        // becomes 30 blanks.
        CnfDat.VereinsnameAnzeigen = 1;
        ErgebnisListe[1].Verein[0] = 'X';
        const QString name30 = QStringLiteral("Anna Adler").leftJustified(30);
        QCOMPARE(text(), QStringLiteral("SG Tell\r\nErgebnisse vom 09.03.24 Meisterschaft\r\n"
                                        "Beteiligung: 2 Schützen\r\n"
                                        "\r\nLuftgewehr Meister\r\nSchützen: (1) \r\n\r\n"
                                        "   1. ") +
                             QStringLiteral("Bernd Bauer").leftJustified(30) + u'\t' +
                             QStringLiteral("X").leftJustified(30) +
                             QStringLiteral("\t 90  90  88     \tJW: 178 \r\n\r\n"
                                            "\r\nLuftgewehr Meister\r\nDamen: (1) \r\n\r\n"
                                            "   1. ") +
                             name30 + QStringLiteral("\t") + QString(30, u' ') +
                             QStringLiteral("\t 95  95      93 \tJW:   0 \r\n\r\n"));
    }

    void csv() {
        meisterschaft();
        ErgKopf.Scheiben[0].Sortierung = 1;
        ErgebnisListe[0].Bloecke[0].Serien[1] = 0;
        ErgebnisListe[0].Bloecke[0].Serien[2] = 93;
        profil0().RingErgebnisse = 4;
        // The semicolon inside the name comes out as a comma ("Bernd Bauer,Meier"), so the row
        // keeps its cell layout. Lines in this format end in a lone carriage return.
        platform::toFeld(ErgebnisListe[1].Name, QStringLiteral("Bauer;Meier, Bernd"));
        const CompleteOutputOptions o = CompleteOutputOptionsAusListe(0);
        QCOMPARE(completeOutputCsv(completeOutputBlocks(o), o),
                 QStringLiteral("SG Tell\rErgebnisse vom 09.03.24 Meisterschaft\r"
                                "Beteiligung: 2 Schützen\r\r"
                                "Luftgewehr Meister Alle Klassen (2): \r;Ringe\r"
                                "   1. Anna Adler;  95,  95 ,  93\r"
                                "   2. Bernd Bauer,Meier;  90,  90,  88 \r\r"));
    }

    // A page of Teiler targets only: every row gets as many cells as the largest
    // number of values any row has, and the page passes an HTML parser.
    void htmlTeiler() {
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        // The target name and the participant name carry &, < and >. The HTML assertions check
        // that they come out as entities, with the umlauts as named entities.
        const int a = f.teilerScheibe(QStringLiteral("Teiler <A>"));
        const int b = f.teilerScheibe(QStringLiteral("Teiler B"));
        f.tln(1, QStringLiteral("Müller & <Söhne>, Max"))
            .teiler(a, {850, 0, 1210})
            .teiler(b, {300});
        f.tln(2, QStringLiteral("Adler, Anna")).teiler(a, {900});
        profil0() = _druckprofil{};
        profil0().TeilerErgebnisseAlle = 1;
        profil0().TeilerTeilnehmerAlle = 1;
        alleKlassenGemeinsam(a);
        alleKlassenGemeinsam(b);
        const CompleteOutputOptions o = CompleteOutputOptionsAusListe(0);
        const auto bloecke = completeOutputBlocks(o);
        // The first target needs two value columns and the second needs one. The page is expected
        // to hold six cells spanning two columns.
        QCOMPARE(completeOutputColumns(bloecke[0], o.profil), 2);
        QCOMPARE(completeOutputColumns(bloecke[1], o.profil), 1);
        const QString seite = completeOutputHtml(bloecke, o);
        QCOMPARE(seite.count(QStringLiteral("<td colspan=\"2\"")), 3 * 2);
        QVERIFY(seite.contains(QStringLiteral("<b>Teiler &lt;A&gt;, Alle Klassen: (2)</b>")));
        QVERIFY(seite.contains(
            QStringLiteral("&nbsp;M&uuml;ller &amp; &lt;S&ouml;hne&gt; Max &nbsp;")));
        QVERIFY(seite.contains(QStringLiteral(
            "    <td colspan=\"2\" class=\"hell\" align=\"right\" > &nbsp;</td>\r\n")));
        TestFolder ordner;
        ordner.write(QStringLiteral("seite.html"), platform::toWin1252(seite));
        QProcess p;
        // The page is written in Windows-1252 and checked by xmllint. It must finish within 60
        // seconds with exit code 0 and nothing on standard error, so the test needs xmllint on the
        // PATH.
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"),
                                            ordner.file(QStringLiteral("seite.html"))});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
    }

    // Without any marked class every target is skipped.
    void withoutClasses() {
        meisterschaft();
        // With no class marked on any target, only the three heading lines remain.
        std::memset(profil0().Klassen, 0, sizeof profil0().Klassen);
        QCOMPARE(text(), QStringLiteral("SG Tell\r\nErgebnisse vom 09.03.24 Meisterschaft\r\n"
                                        "Beteiligung: 2 Schützen\r\n"));
    }

    void numberFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<int>("wert");
        // Each row gives the field text, the upper bound and the expected value. "15" against 12
        // clamps to 12, and "0" rises to 1. Empty text and non-numbers fall back to 1. A bound of
        // 0 leaves the value unbounded, so "42 " yields 42 after the surrounding blanks are
        // ignored.
        QTest::newRow("Ringergebnisse 0") << "0" << 12 << 1;
        QTest::newRow("Ringergebnisse 15") << "15" << 12 << 12;
        QTest::newRow("Teilerergebnisse 7") << "7" << 3 << 3;
        QTest::newRow("Teilnehmer leer") << "" << 0 << 1;
        QTest::newRow("Teilnehmer 0") << " 0" << 0 << 1;
        QTest::newRow("Teilnehmer 42") << "42 " << 0 << 42;
        QTest::newRow("keine Zahl") << "x" << 12 << 1;
    }
    void numberFields() {
        QFETCH(QString, text);
        QFETCH(int, hoechstens);
        QFETCH(int, wert);
        QCOMPARE(profileNumber(text, hoechstens), wert);
    }

    void profileNames_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("danach");
        QTest::addColumn<QList<int>>("herkunft"); // former index of each slot, -1 zeroed
        QTest::newRow("1 und 2 geleert")
            << QStringList{"A", "", "", "D", "E"} << QStringList{"A", "D", "E", "", ""}
            << QList<int>{0, 3, 4, -1, -1};
        QTest::newRow("alle geleert")
            << QStringList{"", "", "", "", ""} << QStringList{"Standardprofil", "", "", "", ""}
            << QList<int>{-1, -1, -1, -1, -1};
        QTest::newRow("erster geleert")
            << QStringList{"", "B", "C", "D", "E"} << QStringList{"B", "C", "D", "E", ""}
            << QList<int>{1, 2, 3, 4, -1};
    }
    void profileNames() {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, danach);
        QFETCH(QList<int>, herkunft);
        ResetEinstellungen();
        for (int i = 0; i < 5; ++i) {
            platform::toFeld(CnfDat.Druckprofile[i].Profilname, QStringLiteral("P%1").arg(i));
            // Each profile gets 10+i as a marker, so the checks below can tell which former
            // profile ended up in each slot.
            CnfDat.Druckprofile[i].RingTeilnehmer = static_cast<int8_t>(10 + i);
        }
        // Empty names drop their profiles, and the rest move up in order. For example,
        // {"A","","","D","E"} leaves the former profiles 0, 3 and 4 with markers 10, 13 and 14.
        // The freed slots get an empty name and 0. If every name is empty, slot 0 is named
        // "Standardprofil" and its marker is also zeroed.
        takeOverProfileNames({namen[0], namen[1], namen[2], namen[3], namen[4]});
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(platform::fromFeld(CnfDat.Druckprofile[i].Profilname), danach[i]);
            QCOMPARE(int(CnfDat.Druckprofile[i].RingTeilnehmer),
                     herkunft[i] < 0 ? 0 : 10 + herkunft[i]);
        }
        // The used names are the non-empty names in slot order, so the empty entries are removed
        // before comparing.
        danach.removeAll(QString());
        QCOMPARE(usedProfileNames(), danach);
    }
};

QTEST_GUILESS_MAIN(TestKomplettausgabe)
#include "tst_komplettausgabe.moc"
