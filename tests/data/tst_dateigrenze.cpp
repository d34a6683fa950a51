// Every whole-file writer on a full disk, for real: the writer runs in a child
// process whose files may not grow past a limit. The old file must stay byte for
// byte and the writer must report the failure; without the limit the same call
// writes the file.
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "PosixWriteLimit.h"
#include "TestFolder.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <functional>

// Sets up the globals a writer needs and returns the old content of its file.
using Vorbereitung = std::function<QByteArray(const QString& pfad)>;
// Runs the writer: 1 written, 0 failure reported.
using Schreiber = std::function<int(const QString& pfad)>;
Q_DECLARE_METATYPE(Vorbereitung)
Q_DECLARE_METATYPE(Schreiber)

namespace {

using fixture::Tln;

void stammMitTeilnehmern() {
    for (int nr = 1; nr <= 12; ++nr)
        StammTln[nr] =
            fixture::stammTln(Tln(nr, QStringLiteral("Teilnehmerin%1, Johanna Maria").arg(nr), 1)
                                  .mitVerein(QStringLiteral("Schützengesellschaft Edelweiß"))
                                  .mitAdresse(QStringLiteral("Lange Straße 1"),
                                              QStringLiteral("12345"), QStringLiteral("Irgendwo")));
}

QByteArray altesBild(char fuellung) {
    return QByteArray(5000, fuellung);
}

QByteArray alteListe() {
    return fixture::ergListe(fixture::ergKopf(fixture::kV0704, QStringLiteral("Alt")),
                             {fixture::ergSatz(Tln(1, QStringLiteral("Alt, Anna")))});
}

} // namespace

class TestDateigrenze : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<TestFolder>();
        m_frisch.emplace();
    }
    void cleanup() {
        m_frisch.reset();
        m_folder.reset();
    }

    void fullDisksKeepTheOldFile_data();
    void fullDisksKeepTheOldFile();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::optional<FreshGlobals> m_frisch;
};

void TestDateigrenze::fullDisksKeepTheOldFile_data() {
    QTest::addColumn<qint64>("grenze"); // bytes a file may grow to
    QTest::addColumn<QString>("datei");
    QTest::addColumn<Vorbereitung>("vorbereitung");
    QTest::addColumn<Schreiber>("schreiber");

    const Vorbereitung einstellungen = [](const QString&) {
        platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Neu"));
        QByteArray alt(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
        alt.replace(95, 3, "Alt");
        return alt;
    };
    const Vorbereitung liste = [](const QString&) {
        ErgKopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Neu"));
        for (int nr = 1; nr <= 3; ++nr)
            ErgebnisListe.Add(fixture::ergSatz(Tln(nr, QStringLiteral("Neu, Nina"))));
        return alteListe();
    };
    const Vorbereitung stamm = [](const QString&) {
        stammMitTeilnehmern();
        return altesBild('s');
    };
    const Vorbereitung alt0601 = [](const QString&) {
        const _ergsatz satz = fixture::ergSatz(Tln(4, QStringLiteral("Alt, Anna")));
        return fixture::ergListe0601(fixture::ergKopf(fixture::kV0601, QStringLiteral("Alt")),
                                     {fixture::alsSatz0601(satz)});
    };
    const Vorbereitung text = [](const QString&) { return altesBild('t'); };

    for (const qint64 grenze : {qint64(0), qint64(512)}) {
        const QByteArray bei = QByteArray::number(grenze);
        QTest::addRow("Einstellungen, %s Bytes frei", bei.constData())
            << grenze << "Quenstd.kfg" << einstellungen
            << Schreiber([](const QString& p) { return WriteEinstellungen(p); });
        QTest::addRow("ganze Liste, %s Bytes frei", bei.constData())
            << grenze << "Ze260307.erg" << liste
            << Schreiber([](const QString& p) { return WriteErgebnisliste(p); });
        QTest::addRow("Stamm dBASE, %s Bytes frei", bei.constData())
            << grenze << "QuenStammTln.dbf" << stamm
            << Schreiber([](const QString& p) { return WriteStammTln(2, p); });
        QTest::addRow("CSV-Export, %s Bytes frei", bei.constData())
            << grenze << "Stamm.csv" << stamm
            << Schreiber([](const QString& p) { return WriteStammTln(1, p); });
        QTest::addRow("Muster-CSS, %s Bytes frei", bei.constData())
            << grenze << "QuenStandard.css" << text
            << Schreiber([](const QString& p) { return WriteMusterCss(p); });
        QTest::addRow("Textdatei, %s Bytes frei", bei.constData())
            << grenze << "Ausgabe.txt" << text
            << Schreiber([](const QString& p) { return WriteTextDatei(p, QByteArray(3000, 'n')); });
        // The older list is rewritten on opening; a failed rewrite opens nothing.
        QTest::addRow("Umwandlung V0601, %s Bytes frei", bei.constData())
            << grenze << "Ze160101.erg" << alt0601 << Schreiber([](const QString& p) {
                   const int r = ReadErgebnisliste(p);
                   if (r == -1)
                       return ErgebnisListe.Count() == 0 ? 0 : 2;
                   return r;
               });
    }
}

void TestDateigrenze::fullDisksKeepTheOldFile() {
    QFETCH(qint64, grenze);
    QFETCH(QString, datei);
    QFETCH(Vorbereitung, vorbereitung);
    QFETCH(Schreiber, schreiber);
    const QString pfad = m_folder->file(datei);
    const QByteArray alt = vorbereitung(pfad);
    m_folder->write(datei, alt);

    QCOMPARE(runWithWriteLimit(grenze, [&] { return schreiber(pfad); }), 0);
    QCOMPARE(m_folder->read(datei), alt);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{datei});

    // The same call with room to write replaces the file.
    QCOMPARE(runWithWriteLimit(qint64(1) << 30, [&] { return schreiber(pfad); }), 1);
    QVERIFY(m_folder->read(datei) != alt);
    QVERIFY(m_folder->read(datei).size() > grenze);
}

QTEST_GUILESS_MAIN(TestDateigrenze)
#include "tst_dateigrenze.moc"
