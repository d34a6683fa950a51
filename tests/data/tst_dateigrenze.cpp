// Every writer of the data files on a disk that fills at every byte of what it
// writes, for real: the writer runs in a child process whose files may not grow
// past a limit (tests/support/PosixWriteLimit.h). Under each limit below what it
// needs, the writer reports the failure and every file stays byte for byte; with
// the room it needs, it writes.
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "PosixWriteLimit.h"
#include "TestFolder.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "data/UnreadableFiles.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <functional>

// Sets up the globals and the files of the folder a writer finds; returns the
// limit the writer needs (-1: the size of what it writes).
using Vorbereitung = std::function<qint64(TestFolder& dir)>;
// Runs the writer: 1 written, 0 failure reported.
using Schreiber = std::function<int(const TestFolder& dir)>;
Q_DECLARE_METATYPE(Vorbereitung)
Q_DECLARE_METATYPE(Schreiber)

namespace {

using fixture::Tln;

const QString kListe = QStringLiteral("Ze260307.erg");

void stammMitTeilnehmern() {
    for (int nr = 1; nr <= 4; ++nr)
        StammTln[nr] =
            fixture::stammTln(Tln(nr, QStringLiteral("Teilnehmerin%1, Johanna Maria").arg(nr), 1)
                                  .mitVerein(QStringLiteral("Schützengesellschaft Edelweiß"))
                                  .mitAdresse(QStringLiteral("Lange Straße 1"),
                                              QStringLiteral("12345"), QStringLiteral("Irgendwo")));
}

QByteArray einstellungsBild() {
    return QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
}

// A list of three records on disk and open in memory, read from the file so
// that each record has its slot; the second record and the title then change.
void offeneListe(TestFolder& dir) {
    std::vector<_ergsatz> saetze;
    for (int nr = 1; nr <= 3; ++nr) {
        _ergsatz s = fixture::ergSatz(Tln(nr, QStringLiteral("Alt, Anna")));
        s.Bloecke[0].Serien[0] = 90 + nr;
        saetze.push_back(s);
    }
    dir.write(kListe, fixture::ergListe(fixture::ergKopf(fixture::kV0704, "Alt"), saetze));
    QCOMPARE(ReadErgebnisliste(dir.file(kListe)), 1);
    ErgebnisListe[1].Bloecke[0].Serien[0] = 100;
    ErgebnisListe[1].Bloecke[0].Serien[1] = 99;
    platform::toFeld(ErgebnisListe[1].Name, QStringLiteral("Neu, Nina"));
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Neuer Titel"));
}

} // namespace

class TestDateigrenze : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<TestFolder>();
        m_frisch.emplace();
        platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(19, 30)));
    }
    void cleanup() {
        platform::setClockForTests(std::nullopt);
        resetUnreadableFiles();
        m_frisch.reset();
        m_folder.reset();
    }

    void fullDisksKeepEveryFile_data();
    void fullDisksKeepEveryFile();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::optional<FreshGlobals> m_frisch;
};

void TestDateigrenze::fullDisksKeepEveryFile_data() {
    QTest::addColumn<Vorbereitung>("vorbereitung");
    QTest::addColumn<Schreiber>("schreiber");

    const Vorbereitung einstellungen = [](TestFolder& dir) {
        QByteArray alt = einstellungsBild();
        alt.replace(95, 3, "Alt");
        dir.write("Quenstd.kfg", alt);
        platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Neu"));
        return qint64(-1);
    };
    const Schreiber schreibeEinstellungen = [](const TestFolder& dir) {
        return WriteEinstellungen(dir.file("Quenstd.kfg"));
    };
    QTest::newRow("Einstellungen") << einstellungen << schreibeEinstellungen;
    // A file that could not be read is first kept as ".bak", then replaced.
    QTest::newRow("Einstellungen über einer unlesbaren Datei") << Vorbereitung([](TestFolder& dir) {
        dir.write("Quenstd.kfg", QByteArray(3000, 'x'));
        markUnreadableIfPresent(dir.file("Quenstd.kfg"));
        return qint64(-1);
    }) << schreibeEinstellungen;

    QTest::newRow("ganze Liste") << Vorbereitung([](TestFolder& dir) {
        offeneListe(dir);
        ErgebnisListe.Add(fixture::ergSatz(Tln(4, QStringLiteral("Vier, Vera"))));
        return qint64(-1);
    }) << Schreiber([](const TestFolder& dir) { return WriteErgebnisliste(dir.file(kListe)); });
    QTest::newRow("ein Satz an seiner Stelle") << Vorbereitung([](TestFolder& dir) {
        offeneListe(dir);
        return ErgSatzOffset(1) + qint64(sizeof(_ergsatz));
    }) << Schreiber([](const TestFolder& dir) { return WriteErgebnisSatz(dir.file(kListe), 1); });
    QTest::newRow("Kopf an seiner Stelle") << Vorbereitung([](TestFolder& dir) {
        offeneListe(dir);
        return qint64(sizeof(_ergkopf));
    }) << Schreiber([](const TestFolder& dir) { return WriteErgebnislisteKopf(dir.file(kListe)); });
    // An existing list of another date stays; the new one is not left half.
    QTest::newRow("neue Liste") << Vorbereitung([](TestFolder& dir) {
        offeneListe(dir);
        stammMitTeilnehmern();
        return qint64(-1);
    }) << Schreiber([](const TestFolder&) {
        return ErgebnislisteAnlegen(QStringLiteral("08.03.26"), QStringLiteral("Neu")).ok ? 1 : 0;
    });
    // The older list is rewritten on opening; a failed rewrite opens nothing.
    QTest::newRow("Umwandlung V0601") << Vorbereitung([](TestFolder& dir) {
        const _ergsatz satz = fixture::ergSatz(Tln(4, QStringLiteral("Alt, Anna")));
        dir.write("Ze160101.erg",
                  fixture::ergListe0601(fixture::ergKopf(fixture::kV0601, QStringLiteral("Alt")),
                                        {fixture::alsSatz0601(satz)}));
        return qint64(-1);
    }) << Schreiber([](const TestFolder& dir) {
        const int r = ReadErgebnisliste(dir.file("Ze160101.erg"));
        if (r == -1)
            return ErgebnisListe.Count() == 0 ? 0 : 2;
        return r;
    });

    const Vorbereitung stamm = [](TestFolder& dir) {
        dir.write("QuenStammTln.dbf", QByteArray(700, 's'));
        stammMitTeilnehmern();
        return qint64(-1);
    };
    const Schreiber schreibeStamm = [](const TestFolder& dir) {
        return WriteStammTln(2, dir.file("QuenStammTln.dbf"));
    };
    QTest::newRow("Stamm dBASE") << stamm << schreibeStamm;
    QTest::newRow("Stamm dBASE über einer unlesbaren Datei")
        << Vorbereitung([stamm](TestFolder& dir) {
               stamm(dir);
               markUnreadableIfPresent(dir.file("QuenStammTln.dbf"));
               return qint64(-1);
           })
        << schreibeStamm;
    QTest::newRow("Stamm CSV-Export") << Vorbereitung([](TestFolder& dir) {
        dir.write("Stamm.csv", "alt;\r\n");
        stammMitTeilnehmern();
        return qint64(-1);
    }) << Schreiber([](const TestFolder& dir) { return WriteStammTln(1, dir.file("Stamm.csv")); });

    QTest::newRow("Muster-CSS") << Vorbereitung([](TestFolder& dir) {
        dir.write("QuenStandard.css", "/* alt */");
        return qint64(-1);
    }) << Schreiber([](const TestFolder& dir) {
        return WriteMusterCss(dir.file("QuenStandard.css"));
    });
    // The active style sheet copied beside an HTML page.
    QTest::newRow("CSS-Kopie") << Vorbereitung([](TestFolder& dir) {
        QDir(dir.path()).mkdir("vorlage");
        dir.write("vorlage/Verein.css", QByteArray("body { color: Black; }\r\n").repeated(40));
        platform::toFeld(CnfDat.AktivesCssFile, dir.file("vorlage/Verein.css"));
        dir.write("Verein.css", "/* alt */");
        return qint64(-1);
    }) << Schreiber([](const TestFolder& dir) { return KopiereCssDatei(dir.file("Liste.html")); });
    QTest::newRow("Textdatei") << Vorbereitung([](TestFolder& dir) {
        dir.write("Ausgabe.txt", "alt");
        return qint64(-1);
    }) << Schreiber([](const TestFolder& dir) {
        return WriteTextDatei(dir.file("Ausgabe.txt"),
                              QStringLiteral("Zeile mit Ümlaut\r\n").repeated(60));
    });
}

void TestDateigrenze::fullDisksKeepEveryFile() {
    if (!sweepInThisShard())
        QSKIP("swept by another shard");
    QFETCH(Vorbereitung, vorbereitung);
    QFETCH(Schreiber, schreiber);
    const qint64 bedarf = vorbereitung(*m_folder);
    if (QTest::currentTestFailed())
        return;
    const TestFolder& dir = *m_folder;
    const WriteLimitSweep r = sweepWriteLimits(
        dir.path(), [&] { return schreiber(dir); }, bedarf);
    QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure));
    QVERIFY(r.limits > 100);
}

QTEST_GUILESS_MAIN(TestDateigrenze)
#include "tst_dateigrenze.moc"
