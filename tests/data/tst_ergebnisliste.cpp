// Result list files: reading (with the conversion of the older layout), the three
// writers, and creating a new list from the master.
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <cstring>
#include <memory>
#include <optional>

using fixture::Tln;

namespace {

// The 0704 identifier, written as raw 8-bit bytes and padded with NULs to 40 bytes, matches the
// first 40 bytes of a rewritten current list.
const QByteArray kKennung0704 =
    QByteArray("Ergebnisdatei f\xFCr Quendo.exe, V0704").leftJustified(40, '\0');

// A record with results on every target that differ by record, target and field.
_ergsatz mitErgebnissen(const Tln& tln, int saat) {
    // Each value encodes its record, target and field. With saat 2 and target 3, series 5 is
    // 20305, JwErgebnis is 20350, and the Teiler are 20360..20362. Values stay distinct while saat
    // differs, because every offset stays below 100.
    _ergsatz s = fixture::ergSatz(tln);
    for (int k = 0; k < 15; ++k) {
        _ergblock& b = s.Bloecke[k];
        for (int i = 0; i < 12; ++i)
            b.Serien[i] = saat * 10000 + k * 100 + i;
        b.JwErgebnis = saat * 10000 + k * 100 + 50;
        for (int i = 0; i < 3; ++i)
            b.Teiler[i] = saat * 10000 + k * 100 + 60 + i;
    }
    return s;
}

// The raw bytes of a record: 1044 in these tests, after a 1984-byte header.
QByteArray bytesOf(const _ergsatz& s) {
    return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
}
QByteArray bytesOf(const _ergkopf& k) {
    return QByteArray(reinterpret_cast<const char*>(&k), sizeof k);
}

} // namespace

// Each test gets a fresh folder and fresh globals, because the list, the header and the master
// table are globals that the functions under test share.
class TestErgebnisliste : public QObject {
    Q_OBJECT
    std::optional<FreshGlobals> m_frisch;

private:
    std::unique_ptr<TestFolder> m_folder;
    QString pfad(const QString& name = QStringLiteral("Ze260307.erg")) const {
        return m_folder->file(name);
    }
    QByteArray datei(const QString& name = QStringLiteral("Ze260307.erg")) const {
        return m_folder->read(name);
    }
    void schreibe(const QByteArray& d, const QString& name = QStringLiteral("Ze260307.erg")) {
        m_folder->write(name, d);
    }
    // Fields are set away from the fixture defaults, so a conversion that fails to carry a header
    // field over shows in the byte comparison.
    static _ergkopf kopf(const QString& kennung) {
        _ergkopf k = fixture::ergKopf(kennung, QStringLiteral("Vereinsmeisterschaft"));
        k.Namensfolge = 1;
        platform::toFeld(k.ListenAnwender, QStringLiteral("SG Edelweiß"));
        platform::toFeld(k.Scheiben[0].Scheibenname, QStringLiteral("Luftgewehr"));
        k.Scheiben[14].Teilergrenze = 777;
        k.SatzAnzahl = 2;
        return k;
    }
    // The participant numbers in list order, compared against the expected lists in the rows.
    QList<int> nummern() const {
        QList<int> n;
        for (int i = 0; i < ErgebnisListe.Count(); ++i)
            n << ErgebnisListe[i].TlnNr;
        return n;
    }

private slots:
    void init() {
        m_folder = std::make_unique<TestFolder>();
        m_frisch.emplace();
    }
    // Fault injection is disarmed first, then the list is freed, before the globals and the folder
    // are destroyed.
    void cleanup() {
        platform::setWriteFaultAfter(-1);
        platform::setReadFaultAt(QString(), -1);
        FreeErgebnisListe();
        m_frisch.reset();
        m_folder.reset();
    }

    void olderListIsConvertedAndRewritten_data() {
        QTest::addColumn<int>("abgeschnitten");
        QTest::newRow("two whole records") << 0;
        // -5000 leaves only 17644 of the third older record's 22644 bytes, a cut record.
        QTest::newRow("third record cut short") << -5000;
    }
    void olderListIsConvertedAndRewritten() {
        QFETCH(int, abgeschnitten);
        const _ergsatz s1 = mitErgebnissen(
            Tln(3, QStringLiteral("Alt, Anna"), 1).mitVerein("SV Au").mitKlasse(2, 1), 1);
        const _ergsatz s2 =
            mitErgebnissen(Tln(8, QStringLiteral("Berg, Bert"), 0).mitGeburtsdatum("1.2.1960"), 2);
        QByteArray alt = fixture::ergListe0601(
            kopf(fixture::kV0601), {fixture::alsSatz0601(s1), fixture::alsSatz0601(s2)});
        // Appends a partial third record after the two whole ones.
        if (abgeschnitten) {
            const auto dritter = std::make_unique<_ergsatz0601>(fixture::alsSatz0601(s1));
            alt += QByteArray(reinterpret_cast<const char*>(dritter.get()), 22644)
                       .left(22644 + abgeschnitten);
        }
        schreibe(alt);

        // Reading an older list converts it and writes the converted list back at once.
        QCOMPARE(ReadErgebnisliste(pfad()), 1);

        // The converted file is one 1984-byte header and two 1044-byte records: 4072 bytes.
        const QByteArray soll = fixture::ergListe(kopf(fixture::kV0704), {s1, s2});
        QCOMPARE(soll.size(), 1984 + 2 * 1044);
        QCOMPARE(datei().left(40), kKennung0704);
        QCOMPARE(datei(), soll);
        QCOMPARE(bytesOf(ErgKopf), soll.left(1984));
        QCOMPARE(ErgebnisListe.Count(), 2);
        QCOMPARE(bytesOf(ErgebnisListe[0]), bytesOf(s1));
        QCOMPARE(bytesOf(ErgebnisListe[1]), bytesOf(s2));
        // After the conversion, list index and file slot coincide.
        QCOMPARE(ErgebnisListe.DateiSlot(1), 1);
        // A cut file is kept as it was before the conversion writes over it.
        QCOMPARE(QFile::exists(pfad() + ".bak"), abgeschnitten != 0);
        if (abgeschnitten)
            QCOMPARE(datei(QStringLiteral("Ze260307.erg.bak")), alt);
    }

    // The conversion drops a record repeating the number before it, as every later
    // opening of the rewritten file does: the open list, the file and the next
    // opening agree.
    void olderListWithRepeatedNumbers_data() {
        // A record is dropped when its number equals the previous record's, and the first record
        // is compared against 0. In {0, 5, 5, 5, 7, 5}, the leading 0 and the second and third 5
        // go. The last 5 stays because 7 precedes it.
        QTest::addColumn<QList<int>>("inDatei");
        QTest::addColumn<QList<int>>("liste");
        QTest::newRow("zweimal dieselbe Nummer") << QList<int>{3, 3, 8} << QList<int>{3, 8};
        QTest::newRow("leerer Satz vorn, eine Nummer dreimal")
            << QList<int>{0, 5, 5, 5, 7, 5} << QList<int>{5, 7, 5};
    }
    void olderListWithRepeatedNumbers() {
        QFETCH(QList<int>, inDatei);
        QFETCH(QList<int>, liste);
        std::vector<_ergsatz> saetze;
        std::vector<_ergsatz0601> alt;
        for (int i = 0; i < inDatei.size(); ++i) {
            saetze.push_back(mitErgebnissen(Tln(inDatei[i], QStringLiteral("Satz %1").arg(i)), i));
            alt.push_back(fixture::alsSatz0601(saetze.back()));
        }
        schreibe(fixture::ergListe0601(kopf(fixture::kV0601), alt));
        // The records kept: the first of each run of one number.
        std::vector<_ergsatz> behalten;
        // The same rule, with the first record compared against 0.
        for (int i = 0; i < inDatei.size(); ++i)
            if (inDatei[i] != (i == 0 ? 0 : inDatei[i - 1]))
                behalten.push_back(saetze[static_cast<std::size_t>(i)]);
        const QByteArray soll = fixture::ergListe(kopf(fixture::kV0704), behalten);

        QCOMPARE(ReadErgebnisliste(pfad()), 1);
        QCOMPARE(nummern(), liste);
        QCOMPARE(datei(), soll);
        for (int i = 0; i < ErgebnisListe.Count(); ++i)
            QCOMPARE(bytesOf(ErgebnisListe[i]), soll.mid(ErgSatzOffset(i), 1044));

        // Opening the rewritten file again gives the same list and leaves the file as it is.
        QCOMPARE(ReadErgebnisliste(pfad()), 1);
        QCOMPARE(nummern(), liste);
        for (int i = 0; i < ErgebnisListe.Count(); ++i)
            QCOMPARE(bytesOf(ErgebnisListe[i]), soll.mid(ErgSatzOffset(i), 1044));
        QCOMPARE(datei(), soll);
    }

    // Converting an older list that leaves out a record repeating the number before
    // it keeps the older file beside, byte for byte, under a backup name that no
    // earlier copy holds, and says which numbers were left out and where the
    // original is.
    void conversionLeavingOutKeepsTheOlderFile_data() {
        QTest::addColumn<QStringList>("fruehereKopien");
        QTest::addColumn<QString>("kopie");
        QTest::newRow("keine frühere Kopie") << QStringList{} << "Ze260307.erg.bak";
        QTest::newRow("eine frühere Kopie")
            << QStringList{"Ze260307.erg.bak"} << "Ze260307.erg.1.bak";
        QTest::newRow("zwei frühere Kopien")
            << QStringList{"Ze260307.erg.bak", "Ze260307.erg.1.bak"} << "Ze260307.erg.2.bak";
    }
    void conversionLeavingOutKeepsTheOlderFile() {
        QFETCH(QStringList, fruehereKopien);
        QFETCH(QString, kopie);
        // Both records numbered 11 have different series values, so the bytes show that the first
        // one (elfA) is kept.
        _ergsatz zehn = fixture::ergSatz(Tln(10, QStringLiteral("Erster, Zehn")));
        _ergsatz elfA = fixture::ergSatz(Tln(11, QStringLiteral("Zweiter, Elf A")));
        elfA.Bloecke[0].Serien[0] = 81;
        elfA.Bloecke[0].Serien[1] = 82;
        _ergsatz elfB = fixture::ergSatz(Tln(11, QStringLiteral("Dritter, Elf B")));
        elfB.Bloecke[0].Serien[0] = 71;
        elfB.Bloecke[0].Serien[1] = 72;
        _ergsatz zwoelf = fixture::ergSatz(Tln(12, QStringLiteral("Vierter, Zwölf")));
        const QByteArray alt = fixture::ergListe0601(
            kopf(fixture::kV0601), {fixture::alsSatz0601(zehn), fixture::alsSatz0601(elfA),
                                    fixture::alsSatz0601(elfB), fixture::alsSatz0601(zwoelf)});
        schreibe(alt);
        // Earlier backups get distinct text, so overwriting any of them would show.
        for (const QString& k : fruehereKopien)
            schreibe("frühere Kopie " + k.toUtf8(), k);

        ListReadNotes befund;
        QCOMPARE(ReadErgebnisliste(pfad(), &befund), 1);
        QCOMPARE(nummern(), (QList<int>{10, 11, 12}));
        QCOMPARE(datei(), fixture::ergListe(kopf(fixture::kV0704), {zehn, elfA, zwoelf}));
        QCOMPARE(befund.leftOut, QList<int>{11});
        QCOMPARE(datei(kopie), alt);
        for (const QString& k : fruehereKopien)
            QCOMPARE(datei(k), "frühere Kopie " + k.toUtf8());
        // The message names the file, each number left out, and the backup path.
        QCOMPARE(listReadMessage(pfad(), befund),
                 QStringLiteral("Fehler beim Einlesen der Datei\n%1\n\n"
                                "Nicht übernommen, da die Nummer den Eintrag davor wiederholt:\n"
                                "Nr. 11\n\nDie ursprüngliche Datei ist als\n%2\naufbewahrt.")
                     .arg(pfad(), pfad(kopie)));

        // The rewritten file opens whole, with nothing more to say or to keep.
        QCOMPARE(ReadErgebnisliste(pfad(), &befund), 1);
        QVERIFY(!befund.any());
        QCOMPARE(nummern(), (QList<int>{10, 11, 12}));
        // Exactly one new backup is added beside the earlier ones.
        QCOMPARE(QDir(m_folder->path()).entryList({"*.bak"}).size(), fruehereKopien.size() + 1);
    }

    // A list cut inside a record opens with its whole records; the caller is told,
    // and the file as it was is kept beside before the first whole write over it.
    void listCutInsideARecordIsKept() {
        std::vector<_ergsatz> saetze;
        for (int nr = 1; nr <= 5; ++nr)
            saetze.push_back(mitErgebnissen(Tln(nr, QStringLiteral("Nr %1").arg(nr)), nr));
        // 4572 = 1984 + 2·1044 + 500, i.e. 500 bytes into the third record, which spans
        // 4072..5115.
        const QByteArray geschnitten =
            fixture::ergListe(kopf(fixture::kV0704), saetze).left(4572); // inside record 3
        schreibe(geschnitten);

        ListReadNotes befund;
        QCOMPARE(ReadErgebnisliste(pfad(), &befund), 1);
        QVERIFY(befund.cutInsideRecord);
        QVERIFY(befund.leftOut.isEmpty());
        QCOMPARE(nummern(), (QList<int>{1, 2}));
        // Reading a cut list neither rewrites nor backs it up.
        QCOMPARE(datei(), geschnitten);
        QVERIFY(!QFile::exists(pfad() + ".bak"));

        // Storing a record in place and the header leave the cut bytes alone.
        QCOMPARE(WriteErgebnisSatz(pfad(), 1), 1);
        QCOMPARE(WriteErgebnislisteKopf(pfad()), 1);
        QVERIFY(!QFile::exists(pfad() + ".bak"));

        // A whole write is the first to drop the cut bytes, so it keeps the old file as the backup
        // first. The new file is the header, the two whole records and the added one.
        ErgebnisListe.Add(mitErgebnissen(Tln(9, QStringLiteral("Neu")), 9));
        QCOMPARE(WriteErgebnisliste(pfad()), 1);
        QCOMPARE(datei(QStringLiteral("Ze260307.erg.bak")), geschnitten);
        QCOMPARE(datei(), bytesOf(ErgKopf) + bytesOf(saetze[0]) + bytesOf(saetze[1]) +
                              bytesOf(ErgebnisListe[2]));
        // Later writes leave the kept copy as it is.
        ErgebnisListe.Delete(2);
        QCOMPARE(WriteErgebnisliste(pfad()), 1);
        QCOMPARE(datei(QStringLiteral("Ze260307.erg.bak")), geschnitten);

        // A whole list is no cut one.
        QCOMPARE(ReadErgebnisliste(pfad(), &befund), 1);
        QVERIFY(!befund.any());
        QVERIFY(listReadMessage(pfad(), befund).isEmpty());
    }

    void readCurrentList_data() {
        QTest::addColumn<QList<int>>("inDatei");
        QTest::addColumn<int>("abgeschnitten");
        QTest::addColumn<QList<int>>("liste");
        QTest::addColumn<QList<int>>("dateiSlots");
        // Slots map list entries to file records. For {0, 5, 5, 7}, the leading 0 and the repeated
        // 5 in slot 2 go, leaving {5, 7} in slots 1 and 3. Inside {5, 0, 0, 6}, the second 0
        // repeats the first and is dropped.
        QTest::newRow("leading empty and repeated number dropped")
            << QList<int>{0, 5, 5, 7} << 0 << QList<int>{5, 7} << QList<int>{1, 3};
        QTest::newRow("empty records inside are kept")
            << QList<int>{5, 0, 0, 6} << 0 << QList<int>{5, 0, 6} << QList<int>{0, 1, 3};
        // Chopping 500 bytes leaves 544 bytes of the third record, which are ignored.
        QTest::newRow("partial last record ignored")
            << QList<int>{1, 2, 3} << 500 << QList<int>{1, 2} << QList<int>{0, 1};
        QTest::newRow("header only") << QList<int>{} << 0 << QList<int>{} << QList<int>{};
    }
    void readCurrentList() {
        QFETCH(QList<int>, inDatei);
        QFETCH(int, abgeschnitten);
        QFETCH(QList<int>, liste);
        QFETCH(QList<int>, dateiSlots);
        std::vector<_ergsatz> saetze;
        for (int nr : inDatei)
            saetze.push_back(mitErgebnissen(Tln(nr, QStringLiteral("Nr %1").arg(nr)), nr));
        QByteArray d = fixture::ergListe(kopf(fixture::kV0704), saetze);
        d.chop(abgeschnitten);
        schreibe(d);

        QCOMPARE(ReadErgebnisliste(pfad()), 1);
        QCOMPARE(nummern(), liste);
        for (int i = 0; i < ErgebnisListe.Count(); ++i) {
            QCOMPARE(ErgebnisListe.DateiSlot(i), dateiSlots[i]);
            // Each entry's bytes come from the file at its own slot, not at its list index.
            QCOMPARE(bytesOf(ErgebnisListe[i]), d.mid(ErgSatzOffset(dateiSlots[i]), 1044));
        }
        QCOMPARE(datei(), d); // reading never writes a current list
    }

    // An empty record (number 0 or less) holds nothing of a participant: one that
    // the rule for repeated numbers drops is not named and keeps no copy of the
    // file; a participant's record that it drops still is and does. A whole
    // rewrite then holds every participant's record byte for byte.
    void emptyRecordsAreNoLoss_data() {
        // Empty records (number 0 or less) that are dropped are neither reported nor backed up. In
        // {-1, -1, 6, -2, -2} the leading -1 stays because it is not 0, but each repeat goes. Only
        // the repeated 4 in the last row counts as left out.
        QTest::addColumn<QList<int>>("inDatei");
        QTest::addColumn<QList<int>>("liste");
        QTest::addColumn<QList<int>>("ausgelassen");
        QTest::newRow("leer vorn und zwei leere innen")
            << QList<int>{0, 1, 2, 0, 0, 3} << QList<int>{1, 2, 0, 3} << QList<int>{};
        QTest::newRow("drei leere innen, zwei leere am Ende")
            << QList<int>{4, 0, 0, 0, 5, 0, 0} << QList<int>{4, 0, 5, 0} << QList<int>{};
        QTest::newRow("negative Nummern")
            << QList<int>{-1, -1, 6, -2, -2} << QList<int>{-1, 6, -2} << QList<int>{};
        QTest::newRow("wiederholte Nummer zwischen leeren")
            << QList<int>{0, 0, 4, 4, 0, 0, 5} << QList<int>{4, 0, 5} << QList<int>{4};
    }
    void emptyRecordsAreNoLoss() {
        QFETCH(QList<int>, inDatei);
        QFETCH(QList<int>, liste);
        QFETCH(QList<int>, ausgelassen);
        std::vector<_ergsatz> saetze;
        for (int i = 0; i < inDatei.size(); ++i)
            saetze.push_back(mitErgebnissen(Tln(inDatei[i], QStringLiteral("Satz %1").arg(i)), i));
        const QByteArray d = fixture::ergListe(kopf(fixture::kV0704), saetze);
        schreibe(d);

        ListReadNotes befund;
        QCOMPARE(ReadErgebnisliste(pfad(), &befund), 1);
        QCOMPARE(nummern(), liste);
        QCOMPARE(befund.leftOut, ausgelassen);
        QCOMPARE(befund.any(), !ausgelassen.isEmpty());
        QCOMPARE(listReadMessage(pfad(), befund).isEmpty(), ausgelassen.isEmpty());

        // The whole rewrite creates a backup only when a participant's record was left out.
        QCOMPARE(WriteErgebnisliste(pfad()), 1);
        QCOMPARE(QFile::exists(pfad() + ".bak"), !ausgelassen.isEmpty());
        if (!ausgelassen.isEmpty())
            QCOMPARE(datei(QStringLiteral("Ze260307.erg.bak")), d);
        // Every participant's first record, as it stood in the file.
        const QByteArray neu = datei();
        QCOMPARE(neu.left(1984), d.left(1984));
        QList<int> imNeuen;
        // Walks the new file in 1044-byte steps. Each positive number's record must equal that
        // number's first record in the original file.
        for (qsizetype at = 1984; at + 1044 <= neu.size(); at += 1044) {
            const QByteArray satz = neu.mid(at, 1044);
            _ergsatz s;
            std::memcpy(&s, satz.constData(), sizeof s);
            imNeuen << s.TlnNr;
            if (s.TlnNr > 0)
                QCOMPARE(satz, d.mid(ErgSatzOffset(inDatei.indexOf(s.TlnNr)), 1044));
        }
        QCOMPARE(imNeuen, liste);
    }

    void storingOneRecordChangesOnlyItsOwnBytes() {
        std::vector<_ergsatz> saetze;
        // In {0, 5, 5, 7} the list is {5, 7}, so list entry 1 is file slot 3.
        for (int nr : {0, 5, 5, 7})
            saetze.push_back(mitErgebnissen(Tln(nr, QStringLiteral("Nr %1").arg(nr)), nr));
        const QByteArray vorher = fixture::ergListe(kopf(fixture::kV0704), saetze);
        schreibe(vorher);
        QCOMPARE(ReadErgebnisliste(pfad()), 1);
        QCOMPARE(ErgebnisListe[1].TlnNr, 7);

        ErgebnisListe[1].Bloecke[4].Serien[11] = 99;
        ErgebnisListe[1].Bloecke[0].Teiler[0] = 4530;
        // Only the 1044 bytes at slot 3 are replaced. The header, the dropped records and the
        // other slots keep their bytes.
        QCOMPARE(WriteErgebnisSatz(pfad(), 1), 1);

        QByteArray soll = vorher;
        soll.replace(ErgSatzOffset(3), 1044, bytesOf(ErgebnisListe[1]));
        QCOMPARE(datei(), soll);
        QVERIFY(soll != vorher);

        // Index -1, an index equal to the list count (2), and 1000 are all refused, and the file
        // stays the same.
        for (int index : {-1, 2, 1000})
            QCOMPARE(WriteErgebnisSatz(pfad(), index), 0);
        QCOMPARE(datei(), soll);
    }

    void recordBeyondEndOfFileIsNotWritten() {
        std::vector<_ergsatz> saetze;
        for (int nr : {1, 2, 3})
            saetze.push_back(mitErgebnissen(Tln(nr, QStringLiteral("Nr %1").arg(nr)), nr));
        schreibe(fixture::ergListe(kopf(fixture::kV0704), saetze));
        QCOMPARE(ReadErgebnisliste(pfad()), 1);
        // The file lost its last records meanwhile.
        const QByteArray kurz = fixture::ergListe(kopf(fixture::kV0704), {saetze[0]});
        schreibe(kurz);
        // Writes past the end are refused rather than extending the file, while slot 0 is still in
        // the file and accepted.
        QCOMPARE(WriteErgebnisSatz(pfad(), 2), 0);
        QCOMPARE(WriteErgebnisSatz(pfad(), 1), 0);
        QCOMPARE(datei(), kurz);
        QCOMPARE(WriteErgebnisSatz(pfad(), 0), 1);
        // A record that exists only in memory has no slot yet.
        ErgebnisListe.Add(mitErgebnissen(Tln(4, QStringLiteral("Neu")), 4));
        // A missing file is refused and not created. List entry 3 exists only in memory and has no
        // slot, so it is refused too.
        QCOMPARE(WriteErgebnisSatz(pfad(QStringLiteral("fehlt.erg")), 0), 0);
        QCOMPARE(WriteErgebnisSatz(pfad(), 3), 0);
        QCOMPARE(datei().size(), kurz.size());
        QVERIFY(!QFile::exists(pfad(QStringLiteral("fehlt.erg"))));
    }

    void unreadableFileEmptiesTheList_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<qint64>("lesefehlerBei"); // the byte where the system fails the read
        QTest::newRow("foreign header")
            << fixture::ergListe(kopf(QStringLiteral("Ergebnisdatei für Quendo.exe, V0999")),
                                 {mitErgebnissen(Tln(1, QStringLiteral("X")), 1)})
            << true << qint64(-1);
        QTest::newRow("shorter than a header")
            << kKennung0704 + QByteArray(100, '\0') << true << qint64(-1);
        QTest::newRow("empty file") << QByteArray() << true << qint64(-1);
        QTest::newRow("missing file") << QByteArray() << false << qint64(-1);
        // Sixty records make the file 1984 + 60·1044 = 64624 bytes, so offset 32768 falls inside
        // the records and 1000 inside the header.
        std::vector<_ergsatz> sechzig;
        for (int nr = 1; nr <= 60; ++nr)
            sechzig.push_back(mitErgebnissen(Tln(nr, QStringLiteral("Nr %1").arg(nr)), nr));
        const QByteArray liste = fixture::ergListe(kopf(fixture::kV0704), sechzig);
        QTest::newRow("read fails inside the records") << liste << true << qint64(32768);
        QTest::newRow("read fails at the last byte") << liste << true << qint64(liste.size() - 1);
        QTest::newRow("read fails inside the header") << liste << true << qint64(1000);
        QTest::newRow("read fails at the first byte") << liste << true << qint64(0);
        // An older list is read record by record: a failing record read is a
        // failed read too, and the list is neither opened nor converted.
        std::vector<_ergsatz0601> alte;
        for (int nr = 1; nr <= 3; ++nr)
            alte.push_back(fixture::alsSatz0601(
                mitErgebnissen(Tln(nr, QStringLiteral("Alt %1").arg(nr)), nr)));
        QTest::newRow("older list, read fails inside the second record")
            << fixture::ergListe0601(kopf(fixture::kV0601), alte) << true
            << qint64(1984 + sizeof(_ergsatz0601) + 100);
    }
    void unreadableFileEmptiesTheList() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, vorhanden);
        QFETCH(qint64, lesefehlerBei);
        // A good list from another file is opened first, so the failing read must also empty a
        // list that was populated.
        schreibe(fixture::ergListe(kopf(fixture::kV0704),
                                   {mitErgebnissen(Tln(4, QStringLiteral("Vorher")), 4)}),
                 QStringLiteral("Ze260101.erg"));
        QCOMPARE(ReadErgebnisliste(pfad(QStringLiteral("Ze260101.erg"))), 1);
        QCOMPARE(ErgebnisListe.Count(), 1);
        if (vorhanden)
            schreibe(inhalt);

        if (lesefehlerBei >= 0)
            platform::setReadFaultAt(pfad(), lesefehlerBei);
        ListReadNotes befund;
        QCOMPARE(ReadErgebnisliste(pfad(), &befund), 0);
        QCOMPARE(ErgebnisListe.Count(), 0);
        // A refused file leaves the header as 1984 zero bytes.
        QCOMPARE(bytesOf(ErgKopf), QByteArray(1984, '\0'));
        // A read the system failed is told with the file's name; nothing of it
        // was taken, so nothing of it can be written back.
        QCOMPARE(befund.readFailed, lesefehlerBei >= 0);
        if (befund.readFailed)
            QCOMPARE(listReadMessage(pfad(), befund),
                     QStringLiteral("Fehler beim Einlesen der Datei\n%1").arg(pfad()));

        // No writer stores the zeroed header over the file.
        QCOMPARE(WriteErgebnisliste(pfad()), 0);
        QCOMPARE(WriteErgebnislisteKopf(pfad()), 0);
        platform::setReadFaultAt(QString(), -1);
        QCOMPARE(QFile::exists(pfad()), vorhanden);
        if (vorhanden)
            QCOMPARE(datei(), inhalt);
    }

    void failedConversionKeepsTheOlderFile() {
        const _ergsatz s1 = mitErgebnissen(Tln(3, QStringLiteral("Alt, Anna"), 1), 1);
        const QByteArray alt =
            fixture::ergListe0601(kopf(fixture::kV0601), {fixture::alsSatz0601(s1)});
        schreibe(alt);
        // The rewrite after the conversion fails after 1000 bytes. This is reported as -1,
        // distinct from 0 for an unreadable file.
        platform::setWriteFaultAfter(1000);
        QCOMPARE(ReadErgebnisliste(pfad()), -1);
        platform::setWriteFaultAfter(-1);
        QCOMPARE(datei(), alt);
        // Nothing is open: no record and no header that a later write could store.
        QCOMPARE(ErgebnisListe.Count(), 0);
        // The zeroed header carries no known identifier, which is why the header writer below
        // refuses.
        QVERIFY(!ErgKennungBekannt(ErgKopf));
        QCOMPARE(WriteErgebnislisteKopf(pfad()), 0);
        QCOMPARE(datei(), alt);

        // The next opening converts it.
        QCOMPARE(ReadErgebnisliste(pfad()), 1);
        QCOMPARE(datei(), fixture::ergListe(kopf(fixture::kV0704), {s1}));
        QCOMPARE(WriteErgebnisSatz(pfad(), 0), 1);
    }

    void wholeListAndHeaderWriters() {
        const _ergsatz s1 = mitErgebnissen(Tln(1, QStringLiteral("Eins")), 1);
        const _ergsatz s2 = mitErgebnissen(Tln(2, QStringLiteral("Zwei")), 2);
        const QByteArray vorher = fixture::ergListe(kopf(fixture::kV0704), {s1, s2});
        schreibe(vorher);
        QCOMPARE(ReadErgebnisliste(pfad()), 1);

        // Header in place: the records stay as they are.
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Neuer Titel"));
        ErgKopf.Namensfolge = 0;
        QCOMPARE(WriteErgebnislisteKopf(pfad()), 1);
        // Only the first 1984 bytes change.
        QCOMPARE(datei(), bytesOf(ErgKopf) + vorher.mid(1984));

        // A broken whole write leaves the file as it was.
        const QByteArray mitKopf = datei();
        ErgebnisListe.Delete(0);
        // The whole write fails after 3000 bytes, past the header but short of the full list.
        platform::setWriteFaultAfter(3000);
        QCOMPARE(WriteErgebnisliste(pfad()), 0);
        platform::setWriteFaultAfter(-1);
        QCOMPARE(datei(), mitKopf);

        // Written whole, the list order is the file order again.
        ErgebnisListe.Insert(1, mitErgebnissen(Tln(9, QStringLiteral("Neun")), 9));
        QCOMPARE(WriteErgebnisliste(pfad()), 1);
        QCOMPARE(datei(), bytesOf(ErgKopf) + bytesOf(s2) + bytesOf(ErgebnisListe[1]));
        QCOMPARE(ErgebnisListe.DateiSlot(1), 1);
        ErgebnisListe[1].Bloecke[2].JwErgebnis = 321;
        QCOMPARE(WriteErgebnisSatz(pfad(), 1), 1);
        // An in-place write to the freshly assigned slot reaches the end of the file.
        QCOMPARE(datei().mid(ErgSatzOffset(1)), bytesOf(ErgebnisListe[1]));
    }

    void newListFromTheMaster() {
        ZintDat.AnwenderNameKopie = QStringLiteral("Schützenverein Edelweiß Oberau von 1888");
        CnfDat.NamenReihenfolgeVorgabe = 1;
        platform::toFeld(CnfDat.Scheiben[3].Scheibenname, QStringLiteral("Pokal"));
        // Participants are entered as 9, 2 and 5, but the new list holds them in ascending number.
        // The address fields set here do not appear in the expected records.
        StammTln[9] = fixture::stammTln(Tln(9, QStringLiteral("Neun, Nina"), 1)
                                            .mitVerein(QStringLiteral("SV Au"))
                                            .mitGeburtsdatum(QStringLiteral("01.02.1990"))
                                            .mitKlasse(2, 3)
                                            .mitAdresse("Weg 1", "83022", "Au"));
        StammTln[2] = fixture::stammTln(Tln(2, QStringLiteral("Zwei, Zeno")));
        StammTln[5] = fixture::stammTln(Tln(5, QStringLiteral("Fünf, Fritz")).mitKlasse(4));

        const NeueErgebnisliste r =
            ErgebnislisteAnlegen(QStringLiteral("07.03.26"), QStringLiteral("Frühjahrsschießen"));
        // The new list is created, but the global header stays zero: creating a list does not open
        // it.
        QVERIFY(r.ok);
        QCOMPARE(r.fehler, QString());
        // The file name is "Ze" followed by the two-digit year, month and day of the given date.
        QCOMPARE(ZintDat.ErgDateiPfad, pfad(QStringLiteral("Ze260307.erg")));
        QCOMPARE(bytesOf(ErgKopf), QByteArray(1984, '\0'));

        _ergkopf soll = fixture::ergKopf(fixture::kV0704, QStringLiteral("Frühjahrsschießen"));
        soll.Namensfolge = 1;
        // The user name is cut to 29 characters plus a NUL in the 30-byte field. The target table
        // is copied from the settings block.
        std::memcpy(soll.ListenAnwender, "Sch\xFCtzenverein Edelwei\xDF Obera", 30); // 29 + NUL
        std::memcpy(soll.Scheiben, CnfDat.Scheiben, sizeof soll.Scheiben);
        soll.SatzAnzahl = 3;
        const QByteArray erwartet = fixture::ergListe(
            soll, {fixture::ergSatz(Tln(2, QStringLiteral("Zwei, Zeno"))),
                   fixture::ergSatz(Tln(5, QStringLiteral("Fünf, Fritz")).mitKlasse(4)),
                   fixture::ergSatz(Tln(9, QStringLiteral("Neun, Nina"), 1)
                                        .mitVerein(QStringLiteral("SV Au"))
                                        .mitGeburtsdatum("01.02.1990")
                                        .mitKlasse(2, 3))});
        QCOMPARE(datei(), erwartet);

        QCOMPARE(ReadErgebnisliste(ZintDat.ErgDateiPfad), 1);
        QCOMPARE(nummern(), (QList<int>{2, 5, 9}));
    }

    void newListOverAnEmptyMaster() {
        const NeueErgebnisliste r = ErgebnislisteAnlegen(QStringLiteral("31.12.25"), "Leer");
        QVERIFY(r.ok);
        // An empty master gives a file with only the 1984-byte header.
        QCOMPARE(datei(QStringLiteral("Ze251231.erg")).size(), 1984);
        QCOMPARE(ReadErgebnisliste(pfad(QStringLiteral("Ze251231.erg"))), 1);
        QCOMPARE(ErgebnisListe.Count(), 0);
        QCOMPARE(platform::fromFeld(ErgKopf.Kopfzeile), QStringLiteral("Leer"));
    }

    void newListNeverOverwritesAList_data() {
        QTest::addColumn<QByteArray>("vorhanden");
        QTest::addColumn<qint64>("lesefehlerBei"); // the byte where the system fails the read
        QTest::addColumn<bool>("ok");
        const _ergsatz s = mitErgebnissen(Tln(1, QStringLiteral("Eins")), 1);
        const QByteArray liste = fixture::ergListe(kopf(fixture::kV0704), {s});
        // An existing current or older list is never replaced. A file with another identifier is
        // moved to the backup name, and the new list is written.
        QTest::newRow("current list") << liste << qint64(-1) << false;
        QTest::newRow("older list")
            << fixture::ergListe0601(kopf(fixture::kV0601), {fixture::alsSatz0601(s)}) << qint64(-1)
            << false;
        QTest::newRow("other content is kept beside")
            << fixture::ergListe(kopf(QStringLiteral("Ergebnisdatei für Quendo.exe, V07")), {s})
            << qint64(-1) << true;
        // A file whose header the system cannot read may well be that day's list.
        QTest::newRow("header not to be read") << liste << qint64(0) << false;
    }
    // A header the system cannot read is refused with the read error. A recognised list is refused
    // with the "already present" message. In both cases, no backup is made.
    void newListNeverOverwritesAList() {
        QFETCH(QByteArray, vorhanden);
        QFETCH(qint64, lesefehlerBei);
        QFETCH(bool, ok);
        StammTln[1] = fixture::stammTln(Tln(1, QStringLiteral("Eins")));
        schreibe(vorhanden);
        if (lesefehlerBei >= 0)
            platform::setReadFaultAt(pfad(), lesefehlerBei);
        const NeueErgebnisliste r = ErgebnislisteAnlegen(QStringLiteral("07.03.26"), "Neu");
        platform::setReadFaultAt(QString(), -1);
        QCOMPARE(r.ok, ok);
        if (ok) {
            // One header plus the single master record, 1984 + 1044 bytes. The previous content is
            // kept under the backup name.
            QCOMPARE(datei().size(), 1984 + 1044);
            QCOMPARE(datei(QStringLiteral("Ze260307.erg.bak")), vorhanden);
            return;
        }
        QCOMPARE(r.fehler, lesefehlerBei >= 0
                               ? QStringLiteral("Fehler beim Einlesen der Datei\n%1").arg(pfad())
                               : QStringLiteral("Achtung!\nDatei\n%1     \nbereits vorhanden!\n"
                                                "Geben Sie für die neue Ergebnisliste\n"
                                                "ein anderes Dateidatum an!")
                                     .arg(pfad()));
        QCOMPARE(datei(), vorhanden);
        QCOMPARE(QDir(m_folder->path()).entryList({"*.bak"}), QStringList());
    }

    void newListWriteFailure() {
        StammTln[1] = fixture::stammTln(Tln(1, QStringLiteral("Eins")));
        // The write fails after 10 bytes. Creation reports the write error, leaves no file behind
        // and opens nothing.
        platform::setWriteFaultAfter(10);
        const NeueErgebnisliste r = ErgebnislisteAnlegen(QStringLiteral("07.03.26"), "Neu");
        QVERIFY(!r.ok);
        QCOMPARE(r.fehler, QStringLiteral("Fehler beim Schreiben der Datei!"));
        QVERIFY(!QFile::exists(pfad()));
        QCOMPARE(ErgebnisListe.Count(), 0);
        QCOMPARE(bytesOf(ErgKopf), QByteArray(1984, '\0'));
    }
};

QTEST_GUILESS_MAIN(TestErgebnisliste)
#include "tst_ergebnisliste.moc"
