// The participants master: its dBASE file byte for byte, the older .dat, the CSV
// export and import, and the import of the old DOS file.
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "data/UnreadableFiles.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Left-justifies and, because the truncate flag is set, also cuts to width, giving a fixed-width
// dBASE field: pad("X", 3) becomes "X  ", a longer text loses its tail.
QByteArray pad(const QByteArray& text, int width) {
    return text.leftJustified(width, ' ', true);
}

// Little-endian, low byte first: 321 (0x0141) gives the bytes 0x41, 0x01.
QByteArray le16(int v) {
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>((v >> 8) & 0xFF);
    return b;
}

// Low 16 bits first, then the high 16 bits, so 2 becomes the bytes 02 00 00 00.
QByteArray le32(int v) {
    return le16(v & 0xFFFF) + le16((v >> 16) & 0xFFFF);
}

// The header of the master table as the format lays it out, with `count` records.
QByteArray dbfKopf(int yy, int mm, int dd, int count) {
    // Version byte 3, then the date as year in century, month and day, the record count, 321 and
    // 149; 321 is 32 + 9 × 32 + 1 header bytes up to the terminator, 149 the sum of the field
    // widths 3+4+30+30+10+30+30+10+2.
    QByteArray h;
    h += '\x03';
    h += static_cast<char>(yy);
    h += static_cast<char>(mm);
    h += static_cast<char>(dd);
    h += le32(count) + le16(321) + le16(149) + QByteArray(20, '\0');
    const struct {
        const char* name;
        char typ;
        int len;
    } felder[9] = {{"SNR", 'N', 3},      {"ANRD", 'C', 4},   {"NAME", 'C', 30},
                   {"STRASSE", 'C', 30}, {"PLZ", 'C', 10},   {"ORT", 'C', 30},
                   {"VEREIN", 'C', 30},  {"GEBTG", 'C', 10}, {"KLNR", 'N', 2}};
    // Each 32-byte field descriptor carries the name from byte 0, the type letter at byte 11 and
    // the width at byte 16; every other byte stays zero.
    for (const auto& f : felder) {
        QByteArray d(32, '\0');
        std::memcpy(d.data(), f.name, std::strlen(f.name));
        d[11] = f.typ;
        d[16] = static_cast<char>(f.len);
        h += d;
    }
    // After the terminator one more zero byte follows, so the records start at byte 322, the
    // offset the tests below add to record positions.
    h += '\x0D';
    h += '\0';
    return h;
}

// Concatenates the nine fields at their widths, 149 bytes in all, with no separator; numbers come
// already right-aligned from the caller, such as "  1".
QByteArray dbfSatz(const QByteArray& snr, const QByteArray& anrede, const QByteArray& name,
                   const QByteArray& strasse, const QByteArray& plz, const QByteArray& ort,
                   const QByteArray& verein, const QByteArray& geb, const QByteArray& klnr) {
    return pad(snr, 3) + pad(anrede, 4) + pad(name, 30) + pad(strasse, 30) + pad(plz, 10) +
           pad(ort, 30) + pad(verein, 30) + pad(geb, 10) + pad(klnr, 2);
}

} // namespace

// Every test works on the global tables StammTln, CnfDat and ZintDat, with a FreshGlobals emplaced
// anew in init, and on files in a temporary folder that the master path ZintDat.StammDbfPfad also
// points into, as the reads of QuenStammTln.dbf through m_folder show.
class TestStammDaten : public QObject {
    Q_OBJECT
    std::optional<FreshGlobals> m_frisch;

private:
    // Created in init and destroyed in cleanup; file() gives a path inside it, read() and write()
    // its raw bytes.
    std::unique_ptr<TestFolder> m_folder;

    // Participant 1 (third Tln argument 0, written as "Herr") has every field and classes 3 and 4;
    // participant 12 (argument 1, "Frau") has only a club and classes 0 and 2, so the two class
    // systems give different bytes.
    void zweiTeilnehmer() {
        using fixture::Tln;
        StammTln[1] = fixture::stammTln(Tln(1, QStringLiteral("Müller, Jürgen"), 0)
                                            .mitVerein(QStringLiteral("SG Edelweiß"))
                                            .mitGeburtsdatum(QStringLiteral("12.05.1970"))
                                            .mitKlasse(3, 4)
                                            .mitAdresse(QStringLiteral("Hauptstraße 5"),
                                                        QStringLiteral("83022"),
                                                        QStringLiteral("Rosenheim")));
        StammTln[12] = fixture::stammTln(Tln(12, QStringLiteral("Schmidt, Anna"), 1)
                                             .mitVerein(QStringLiteral("SG Edelweiß"))
                                             .mitKlasse(0, 2));
    }

    // Compares number, texts and sex only; callers check Klasse and Klasse2 themselves, since
    // which of them a reader fills depends on the format and the class system.
    static void vergleicheTln(const _tln2& ist, const _tln2& soll) {
        QCOMPARE(ist.TlnNr, soll.TlnNr);
        QCOMPARE(platform::fromFeld(ist.Name), platform::fromFeld(soll.Name));
        QCOMPARE(platform::fromFeld(ist.Strasse), platform::fromFeld(soll.Strasse));
        QCOMPARE(platform::fromFeld(ist.Plz), platform::fromFeld(soll.Plz));
        QCOMPARE(platform::fromFeld(ist.Ort), platform::fromFeld(soll.Ort));
        QCOMPARE(platform::fromFeld(ist.Verein), platform::fromFeld(soll.Verein));
        QCOMPARE(platform::fromFeld(ist.Geburtsdatum), platform::fromFeld(soll.Geburtsdatum));
        QCOMPARE(ist.Geschlecht, soll.Geschlecht);
    }

    // The second class table (`Klasse2`) names its first `anzahl` classes.
    static void zweiteKlassen(int anzahl) {
        // Clearing the whole table first leaves every entry from `anzahl` on empty, so the named
        // ones are "Gruppe 0" up to "Gruppe anzahl-1".
        std::memset(CnfDat.Klassenbezeichnungen2, 0, sizeof CnfDat.Klassenbezeichnungen2);
        for (int k = 0; k < anzahl; ++k)
            platform::toFeld(CnfDat.Klassenbezeichnungen2[k], QStringLiteral("Gruppe %1").arg(k));
    }

    // The raw bytes of the whole table, padding included, so a refused read can be shown to change
    // nothing at all, not only the fields a comparison would look at.
    static QByteArray stammBytes() {
        return QByteArray(reinterpret_cast<const char*>(StammTln.data()),
                          static_cast<qsizetype>(sizeof(_tln2) * StammTln.size()));
    }

private slots:
    // The fixed clock of 7 March 2026 is what puts 26, 3, 7 into the header of every written dBASE
    // file; five named second-table classes make Klasse2 values up to 4 valid.
    void init() {
        m_folder = std::make_unique<TestFolder>();
        m_frisch.emplace();
        zweiteKlassen(5);
        platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(9, 30)));
    }
    // Injected write and read faults, the unreadable-file list and the fixed clock are global, so
    // they are undone here before the next test; dropping the folder last removes its files.
    void cleanup() {
        platform::setWriteFaultAfter(-1);
        platform::setReadFaultAt(QString(), -1);
        resetUnreadableFiles();
        platform::setClockForTests(std::nullopt);
        m_folder.reset();
    }

    void dbfByteForByte_data() {
        QTest::addColumn<int>("klassensystem");
        QTest::addColumn<QByteArray>("klnr1");
        QTest::addColumn<QByteArray>("klnr12");
        // Participant 1 has Klasse 3 and Klasse2 4, participant 12 has 0 and 2, so the two rows
        // expect "3 " and "0 " or " 4" and " 2" in the two-byte KLNR field.
        QTest::newRow("class system: left-aligned Klasse")
            << 1 << QByteArray("3 ") << QByteArray("0 ");
        QTest::newRow("no class system: right-aligned Klasse2")
            << 0 << QByteArray(" 4") << QByteArray(" 2");
    }
    void dbfByteForByte() {
        QFETCH(int, klassensystem);
        QFETCH(QByteArray, klnr1);
        QFETCH(QByteArray, klnr12);
        CnfDat.Klassensystem = static_cast<uint8_t>(klassensystem);
        zweiTeilnehmer();

        // The first argument 2 selects the dBASE write; 1 means success.
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);

        // The bytes 0xFC and 0xDF are ü and ß in Windows-1252; the literal is split after \xDF
        // because a following "e" would otherwise be read as part of the hex escape.
        const QByteArray soll =
            dbfKopf(26, 3, 7, 2) +
            dbfSatz("  1", "Herr", "M\xFCller, J\xFCrgen",
                    "Hauptstra\xDF"
                    "e 5",
                    "83022", "Rosenheim", "SG Edelwei\xDF", "12.05.1970", klnr1) +
            dbfSatz(" 12", "Frau", "Schmidt, Anna", "", "", "", "SG Edelwei\xDF", "", klnr12);
        QCOMPARE(m_folder->read(QStringLiteral("QuenStammTln.dbf")), soll);
        // 322 header bytes plus two records of 149 bytes gives 620.
        QCOMPARE(soll.size(), 322 + 2 * 149);

        // Read back: every participant in his slot, the class in the class system's byte.
        const TStammTabelle vorher = StammTln;
        ResetStammTln();
        // A participant missing from the file must disappear: reading replaces the whole table
        // instead of merging into it.
        StammTln[500] = fixture::stammTln(fixture::Tln(500, QStringLiteral("Alt, Wird")));
        QCOMPARE(ReadStammTlnDbf(ZintDat.StammDbfPfad), 1);
        vergleicheTln(StammTln[1], vorher[1]);
        vergleicheTln(StammTln[12], vorher[12]);
        QCOMPARE(StammTln[500].TlnNr, -1);
        // The class comes back into the byte the class system selects: 3 and 0 into Klasse, or 4
        // and 2 into Klasse2.
        const uint8_t klasse1 = klassensystem ? StammTln[1].Klasse : StammTln[1].Klasse2;
        const uint8_t klasse12 = klassensystem ? StammTln[12].Klasse : StammTln[12].Klasse2;
        QCOMPARE(klasse1, klassensystem ? 3 : 4);
        QCOMPARE(klasse12, klassensystem ? 0 : 2);
    }

    void dbfClassClamped_data() {
        QTest::addColumn<int>("namen");
        QTest::addColumn<QByteArray>("klnr");
        QTest::addColumn<int>("klasse");
        QTest::newRow("7 with five names gives 4") << 5 << QByteArray("7 ") << 4;
        QTest::newRow("negative gives 0") << 5 << QByteArray("-3") << 0;
        QTest::newRow("no names gives 0, not 255") << 0 << QByteArray("3 ") << 0;
        QTest::newRow("blank gives 0") << 5 << QByteArray("  ") << 0;
        QTest::newRow("in range kept") << 5 << QByteArray("2 ") << 2;
    }
    void dbfClassClamped() {
        QFETCH(int, namen);
        QFETCH(QByteArray, klnr);
        QFETCH(int, klasse);
        // Emptying the first table's names from index `namen` on leaves exactly `namen` classes,
        // so the largest valid class is namen − 1.
        for (int k = namen; k < 15; ++k)
            CnfDat.Klassenbezeichnungen[k][0] = '\0';
        // The trailing blanks of the name are trimmed on reading, and "Frau" gives sex 1.
        m_folder->write(QStringLiteral("t.dbf"),
                        dbfKopf(26, 1, 1, 1) +
                            dbfSatz(" 17", "Frau", "Beer, Eva  ", "", "", "", "", "", klnr));
        QCOMPARE(ReadStammTlnDbf(m_folder->file(QStringLiteral("t.dbf"))), 1);
        QCOMPARE(StammTln[17].TlnNr, 17);
        QCOMPARE(platform::fromFeld(StammTln[17].Name), QStringLiteral("Beer, Eva"));
        QCOMPARE(StammTln[17].Geschlecht, uint8_t(1));
        QCOMPARE(int(StammTln[17].Klasse), klasse);
        QCOMPARE(int(StammTln[17].Klasse2), 0);
    }

    void dbfRefused_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<qint64>("lesefehlerBei"); // the byte where the system fails the read
        const QByteArray satz = dbfSatz("  3", "Herr", "X", "", "", "", "", "", "1");
        QByteArray andereSatzlaenge = dbfKopf(26, 1, 1, 1) + satz;
        // Offset 10 holds the record length; 150 no longer matches the nine fields.
        andereSatzlaenge.replace(10, 2, le16(150));
        QByteArray mehrFelder = dbfKopf(26, 1, 1, 1) + satz;
        // Offset 8 holds the header length; 353 = 321 + 32 claims one more field descriptor than
        // the file has.
        mehrFelder.replace(8, 2, le16(353));
        QTest::newRow("record length 150") << andereSatzlaenge << qint64(-1);
        QTest::newRow("ten fields") << mehrFelder << qint64(-1);
        QTest::newRow("shorter than the header") << dbfKopf(26, 1, 1, 1).left(200) << qint64(-1);
        QTest::newRow("empty file") << QByteArray() << qint64(-1);
        QByteArray ganz = dbfKopf(26, 1, 1, 3);
        for (const char* snr : {"  7", "  8", "  9"})
            ganz += dbfSatz(snr, "Herr", "Name", "", "", "", "", "", "1");
        // Byte 500 lies in the second record, which spans bytes 471 to 619.
        QTest::newRow("read fails inside the records") << ganz << qint64(500);
        QTest::newRow("read fails at the first byte") << ganz << qint64(0);
    }
    // Every case, and a missing file as well, returns 0 and must leave the table byte for byte as
    // it was, so a failed read never leaves a half-filled master.
    void dbfRefused() {
        QFETCH(QByteArray, datei);
        QFETCH(qint64, lesefehlerBei);
        zweiTeilnehmer();
        const QByteArray vorher = stammBytes();
        m_folder->write(QStringLiteral("t.dbf"), datei);
        if (lesefehlerBei >= 0)
            platform::setReadFaultAt(m_folder->file(QStringLiteral("t.dbf")), lesefehlerBei);
        QCOMPARE(ReadStammTlnDbf(m_folder->file(QStringLiteral("t.dbf"))), 0);
        QCOMPARE(ReadStammTlnDbf(m_folder->file(QStringLiteral("fehlt.dbf"))), 0);
        QCOMPARE(stammBytes(), vorher);
    }

    // The records the header counts, as far as the file holds them whole. A file
    // that holds fewer (cut inside a record, or a cut copy whose records end early)
    // is told, and the master's own file is kept whole before the first save.
    void dbfReadsTheCountedWholeRecords_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("saetze");
        QTest::addColumn<int>("abgeschnitten");
        QTest::addColumn<QList<int>>("gelesen");
        QTest::addColumn<int>("ganze"); // records the file holds whole of those counted
        QList<int> bis26;
        for (int nr = 1; nr <= 26; ++nr)
            bis26 << nr;
        // With count 4, records 4, 0, 5, 6 and the last 49 bytes cut, records 4, 0 and 5 are whole
        // and 6 is not; number 0 is not kept, so only 4 and 5 end up in the table.
        QTest::newRow("last record cut short")
            << 4 << QList<int>{4, 0, 5, 6} << 49 << QList<int>{4, 5} << 3;
        // With count 2 only records 4 and 0 are read; records 5 and 6 beyond the count are
        // ignored, and the file does not count as short.
        QTest::newRow("records beyond the count")
            << 2 << QList<int>{4, 0, 5, 6} << 0 << QList<int>{4} << 2;
        QTest::newRow("header counts 60, records end at 26") << 60 << bis26 << 0 << bis26 << 26;
    }
    void dbfReadsTheCountedWholeRecords() {
        QFETCH(int, anzahl);
        QFETCH(QList<int>, saetze);
        QFETCH(int, abgeschnitten);
        QFETCH(QList<int>, gelesen);
        QFETCH(int, ganze);
        // The file is short when it holds fewer whole records than the header counts.
        const bool weniger = ganze < anzahl;
        QByteArray datei = dbfKopf(26, 1, 1, anzahl);
        for (int nr : saetze)
            datei += dbfSatz(QByteArray::number(nr).rightJustified(3, ' '), "Herr", "Name", "", "",
                             "", "", "", "1");
        // Chopping 49 bytes leaves 100 of the last 149-byte record.
        datei.chop(abgeschnitten);
        m_folder->write(QStringLiteral("t.dbf"), datei);
        TStammUmfang umfang;
        QCOMPARE(ReadStammTlnDbf(m_folder->file(QStringLiteral("t.dbf")), &umfang), 1);
        QCOMPARE(umfang.abgeschnitten(), weniger);
        QCOMPARE(umfang.angegeben, qint64(anzahl));
        QCOMPARE(umfang.gelesen, qint64(ganze));
        // Each slot holds the participant of its own number or stays at -1.
        for (int nr = 0; nr < kStammSlots; ++nr)
            QCOMPARE(StammTln[nr].TlnNr, gelesen.contains(nr) ? nr : -1);

        // As the master at start-up: read as far as it goes, named, kept whole.
        resetUnreadableFiles();
        // The unreadable list is cleared first so that only this load's report appears in it.
        m_folder->write(QStringLiteral("QuenStammTln.dbf"), datei);
        // LoadStammTln still returns 1 for a short master, but it names the master's path in the
        // unreadable list.
        QCOMPARE(LoadStammTln(), 1);
        for (int nr = 0; nr < kStammSlots; ++nr)
            QCOMPARE(StammTln[nr].TlnNr, gelesen.contains(nr) ? nr : -1);
        QCOMPARE(unreadableFiles(), weniger ? QStringList{ZintDat.StammDbfPfad} : QStringList());
        // The first save after a short load keeps the file as it was loaded in
        // QuenStammTln.dbf.bak; after a full load no .bak is written.
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);
        QCOMPARE(m_folder->read(QStringLiteral("QuenStammTln.dbf.bak")),
                 weniger ? datei : QByteArray());
        QCOMPARE(QFile::exists(ZintDat.StammDbfPfad + ".bak"), weniger);
    }

    void dbfOverlongFieldsStayInTheirColumns() {
        // A class byte beyond two digits and a birth date of 11 characters must not
        // spill into the next record.
        StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("A"))
                                            .mitGeburtsdatum(QStringLiteral("01.01.19999"))
                                            .mitKlasse(200));
        StammTln[2] = fixture::stammTln(fixture::Tln(2, QStringLiteral("B")));
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);
        const QByteArray d = m_folder->read(QStringLiteral("QuenStammTln.dbf"));
        QCOMPARE(d.size(), 322 + 2 * 149);
        // The birth date column starts at record offset 137 (3+4+30+30+10+30+30); the 11-character
        // date is cut to "01.01.1999", class 200 to its first two digits "20", and the next record
        // starts with "  2".
        QCOMPARE(d.mid(322 + 137, 12), QByteArray("01.01.199920"));
        QCOMPARE(d.mid(322 + 149, 3), QByteArray("  2"));
    }

    void failedWriteKeepsOldFile() {
        zweiTeilnehmer();
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);
        QCOMPARE(WriteStammTln(1, m_folder->file(QStringLiteral("x.csv"))), 1);
        const QByteArray dbf = m_folder->read(QStringLiteral("QuenStammTln.dbf"));
        const QByteArray csv = m_folder->read(QStringLiteral("x.csv"));
        StammTln[3] = fixture::stammTln(fixture::Tln(3, QStringLiteral("Neu, Nina")));
        // A fault after 100 written bytes, and then after 10 bytes for the CSV, makes each write
        // return 0; both old files must read back unchanged below.
        platform::setWriteFaultAfter(100);
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 0);
        platform::setWriteFaultAfter(10);
        QCOMPARE(WriteStammTln(1, m_folder->file(QStringLiteral("x.csv"))), 0);
        platform::setWriteFaultAfter(-1);
        QCOMPARE(m_folder->read(QStringLiteral("QuenStammTln.dbf")), dbf);
        QCOMPARE(m_folder->read(QStringLiteral("x.csv")), csv);
        // A first argument of 3, used by neither the CSV (1) nor the dBASE (2) write here, also
        // gives 0.
        QCOMPARE(WriteStammTln(3, ZintDat.StammDbfPfad), 0);
    }

    void csvExportBytes() {
        zweiTeilnehmer();
        StammTln[7] = fixture::stammTln(fixture::Tln(7, QStringLiteral("Semi;kolon, Sepp"))
                                            .mitVerein(QStringLiteral("A;B"))
                                            .mitKlasse(12));
        QCOMPARE(WriteStammTln(1, m_folder->file(QStringLiteral("s.csv"))), 1);
        // Lines end with CR alone and come in slot order; semicolons inside texts become commas so
        // they cannot split fields, and the class, here Klasse, is right-aligned in two
        // characters.
        QCOMPARE(m_folder->read(QStringLiteral("s.csv")),
                 QByteArray("  1;Herr;M\xFCller, J\xFCrgen;Hauptstra\xDF"
                            "e 5;83022;Rosenheim;"
                            "SG Edelwei\xDF;12.05.1970; 3;\r"
                            "  7;Herr;Semi,kolon, Sepp;;;;A,B;;12;\r"
                            " 12;Frau;Schmidt, Anna;;;;SG Edelwei\xDF;; 0;\r"));
        // With class system 0 the export takes Klasse2 instead, so participant 12 shows 2 in place
        // of 0.
        CnfDat.Klassensystem = 0;
        QCOMPARE(WriteStammTln(1, m_folder->file(QStringLiteral("s.csv"))), 1);
        QVERIFY(m_folder->read(QStringLiteral("s.csv")).endsWith("Edelwei\xDF;; 2;\r"));
    }

    void csvRoundTrip_data() {
        QTest::addColumn<QByteArray>("zeilenende");
        QTest::addColumn<bool>("letzteOhneEnde");
        QTest::newRow("CR") << QByteArray("\r") << false;
        QTest::newRow("CR LF") << QByteArray("\r\n") << false;
        QTest::newRow("LF") << QByteArray("\n") << false;
        QTest::newRow("last line without line end") << QByteArray("\r\n") << true;
    }
    void csvRoundTrip() {
        QFETCH(QByteArray, zeilenende);
        QFETCH(bool, letzteOhneEnde);
        zweiTeilnehmer();
        StammTln[999] =
            fixture::stammTln(fixture::Tln(999, QStringLiteral("Letzter, Lutz"), 1).mitKlasse(4));
        const TStammTabelle vorher = StammTln;
        const QString pfad = m_folder->file(QStringLiteral("s.csv"));
        QCOMPARE(WriteStammTln(1, pfad), 1);
        QByteArray d = m_folder->read(QStringLiteral("s.csv"));
        // Every CR the export wrote is swapped for the row's line end, so the import must accept
        // CR, CR LF and LF alike.
        d.replace("\r", zeilenende);
        if (letzteOhneEnde)
            d.chop(zeilenende.size());
        m_folder->write(QStringLiteral("s.csv"), d);

        ResetStammTln();
        // A participant planted to show that the import replaces the whole table.
        StammTln[50] = fixture::stammTln(fixture::Tln(50, QStringLiteral("Weg, Willi")));
        QCOMPARE(ImportStammTlnCsv(pfad), 1);
        for (int nr : {1, 12, 999}) {
            vergleicheTln(StammTln[nr], vorher[nr]);
            QCOMPARE(StammTln[nr].Klasse, vorher[nr].Klasse);
            // The CSV line carries one class, which the import writes into both Klasse and
            // Klasse2.
            QCOMPARE(StammTln[nr].Klasse2, vorher[nr].Klasse);
        }
        QCOMPARE(StammTln[50].TlnNr, -1);
        int belegt = 0;
        for (const _tln2& t : StammTln)
            belegt += t.TlnNr > 0;
        // Only the three exported participants remain.
        QCOMPARE(belegt, 3);
    }

    void csvImportRules() {
        // Number 17 twice: the later line wins. Numbers outside 1..999, an empty line
        // and fields without a following ";" are left out; classes are clamped.
        m_folder->write(QStringLiteral("s.csv"),
                        " 17;Herr;Erster, Ernst;;;;;;1;\r\n"
                        "  0;Herr;Null;;;;;;1;\r"
                        "1000;Herr;Tausend;;;;;;1;\r"
                        " 17;herr;Zweiter, Zeno;Str;PLZ1234567890;Ort;Verein;01.01.2000;9;\r"
                        "  3;Herr;Kurz, Karl;Gasse\r"
                        " 18;Herr;Lang, Lena;;;;;;2;mehr;felder;\r");
        QCOMPARE(ImportStammTlnCsv(m_folder->file(QStringLiteral("s.csv"))), 1);
        // For 17, lower-case "herr" gives sex 1, the postcode is cut to the nine characters
        // "PLZ123456" and class 9 is clamped to 4; participant 3 loses "Gasse", and 18's extra
        // fields are ignored.
        QCOMPARE(platform::fromFeld(StammTln[17].Name), QStringLiteral("Zweiter, Zeno"));
        QCOMPARE(StammTln[17].Geschlecht, uint8_t(1));
        QCOMPARE(platform::fromFeld(StammTln[17].Plz), QStringLiteral("PLZ123456"));
        QCOMPARE(StammTln[17].Klasse, uint8_t(4));
        QCOMPARE(StammTln[17].Klasse2, uint8_t(4));
        QCOMPARE(platform::fromFeld(StammTln[3].Name), QStringLiteral("Kurz, Karl"));
        QCOMPARE(platform::fromFeld(StammTln[3].Strasse), QString());
        QCOMPARE(StammTln[18].Klasse, uint8_t(2));
        QCOMPARE(StammTln[0].TlnNr, -1);
    }

    void csvBadFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("ergebnis");
        const QByteArray gut = "  5;Herr;Gut, Gustav;;;;;;1;\r";
        // With 8 or 10 separators in the first line instead of the 9 in `gut`, the import returns
        // 1 but takes no line at all.
        QTest::newRow("first line with 8 ;") << QByteArray("  5;Herr;Gut;;;;;1;\r") + gut << 1;
        QTest::newRow("first line with 10 ;") << QByteArray("  5;Herr;Gut;;;;;;;1;\r") + gut << 1;
        // A line over 300 bytes anywhere, with or without a line end after it, fails the whole
        // import with 0, even though the lines before it were valid.
        QTest::newRow("later line longer than 300 bytes")
            << gut + "  6;Herr;" + QByteArray(300, 'x') + ";;;;;;1;\r" + gut << 0;
        QTest::newRow("last line longer than 300 bytes")
            << gut + "  6;Herr;" + QByteArray(300, 'x') + ";;;;;;1;" << 0;
    }
    void csvBadFileChangesNothing() {
        QFETCH(QByteArray, datei);
        QFETCH(int, ergebnis);
        zweiTeilnehmer();
        const QByteArray vorher = stammBytes();
        m_folder->write(QStringLiteral("s.csv"), datei);
        QCOMPARE(ImportStammTlnCsv(m_folder->file(QStringLiteral("s.csv"))), ergebnis);
        // Compared as raw bytes: neither outcome may alter the table, and a missing file returns
        // 0.
        QCOMPARE(stammBytes(), vorher);
        QCOMPARE(ImportStammTlnCsv(m_folder->file(QStringLiteral("fehlt.csv"))), 0);
        QCOMPARE(stammBytes(), vorher);
    }

    void csvLineOfExactly300Bytes() {
        QByteArray zeile = "  6;Herr;Voll;;;;;;1;";
        // Filled to exactly 300 bytes before the CR: a line at the limit itself is still accepted.
        zeile += QByteArray(300 - zeile.size(), 'y');
        m_folder->write(QStringLiteral("s.csv"), zeile + "\r");
        QCOMPARE(ImportStammTlnCsv(m_folder->file(QStringLiteral("s.csv"))), 1);
        QCOMPARE(StammTln[6].TlnNr, 6);
    }

    // `Klasse2` indexes the second class table: every reader clamps it to the
    // classes named there, not to those of the first table.
    void secondClassByItsOwnTable_data() {
        QTest::addColumn<QString>("leser");
        QTest::addColumn<int>("klasseInDatei");
        QTest::addColumn<int>("klasse2");
        for (const char* leser : {"dat", "csv", "dos", "dbf"}) {
            QTest::addRow("%s, Klasse 7", leser) << leser << 7 << 7;
            QTest::addRow("%s, Klasse 12", leser) << leser << 12 << 7;
        }
    }
    void secondClassByItsOwnTable() {
        QFETCH(QString, leser);
        QFETCH(int, klasseInDatei);
        QFETCH(int, klasse2);
        // Eight names make 7 the largest Klasse2, while the first table's five cap Klasse at 4, so
        // class 12 shows the two limits apart.
        zweiteKlassen(8); // the first table names five
        const QString pfad = m_folder->file(QStringLiteral("stamm"));
        const QByteArray k = QByteArray::number(klasseInDatei);
        if (leser == "dat") {
            _ergsatz s = fixture::ergSatz(fixture::Tln(9, QStringLiteral("Neun, Nora")));
            s.Klasse = s.Klasse2 = static_cast<uint8_t>(klasseInDatei);
            // The .dat starts with the identifier in Windows-1252, zero-padded to 80 bytes,
            // followed by raw 84-byte records; ReadStammTlnDat reports success with 0.
            QByteArray d = platform::toWin1252(ZintDat.StammDatKennung);
            d += QByteArray(80 - d.size(), '\0');
            m_folder->write(QStringLiteral("QuenStammTln.dat"),
                            d + QByteArray(reinterpret_cast<const char*>(&s), 84));
            QCOMPARE(ReadStammTlnDat(), 0);
        } else if (leser == "csv") {
            m_folder->write(QStringLiteral("stamm"), "  9;Frau;Neun, Nora;;;;;;" + k + ";\r");
            QCOMPARE(ImportStammTlnCsv(pfad), 1);
        } else if (leser == "dos") {
            // The DOS file starts with a 144-byte block before its first record.
            m_folder->write(QStringLiteral("stamm"),
                            QByteArray(144, 'K') +
                                fixture::dosSatz(9, "Neun, Nora", "Frau", klasseInDatei));
            QCOMPARE(ImportStammTlnAltDat(pfad), 1);
        } else {
            // With class system 0 the dBASE reader fills Klasse2 only, so Klasse is not checked
            // for it.
            CnfDat.Klassensystem = 0;
            m_folder->write(QStringLiteral("stamm"),
                            dbfKopf(26, 1, 1, 1) + dbfSatz("  9", "Frau", "Neun, Nora", "", "", "",
                                                           "", "", k.rightJustified(2)));
            QCOMPARE(ReadStammTlnDbf(pfad), 1);
        }
        QCOMPARE(StammTln[9].TlnNr, 9);
        QCOMPARE(int(StammTln[9].Klasse2), klasse2);
        if (leser != "dbf")
            QCOMPARE(int(StammTln[9].Klasse), 4); // the first table still clamps `Klasse`
    }

    // Reading a file leaves its read-only attribute; so does the CSV export, which
    // refuses a read-only target. Only the program's own master is made writable at
    // start, as it is written again after every change.
    void writeProtectionStays_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("bleibtGeschuetzt");
        QTest::newRow("dBASE-Import") << "dbf" << 1 << true;
        QTest::newRow("DOS-Import") << "dos" << 1 << true;
        QTest::newRow("CSV-Import") << "csvImport" << 1 << true;
        QTest::newRow("CSV-Export") << "csvExport" << 0 << true;
        QTest::newRow("eigener Stamm beim Start") << "start" << 1 << false;
    }
    void writeProtectionStays() {
        QFETCH(QString, art);
        QFETCH(int, ergebnis);
        QFETCH(bool, bleibtGeschuetzt);
        zweiTeilnehmer();
        QString pfad = m_folder->file(QStringLiteral("quelle"));
        // For dbf and start the file is written as dBASE, start using the master's own path; dos
        // writes a DOS file; both CSV cases start from a CSV export.
        if (art == "dbf" || art == "start") {
            if (art == "start")
                pfad = ZintDat.StammDbfPfad;
            QCOMPARE(WriteStammTln(2, pfad), 1);
        } else if (art == "dos") {
            m_folder->write(QStringLiteral("quelle"),
                            QByteArray(144, 'K') + fixture::dosSatz(4, "Vier, Vera", "Frau", 1));
        } else {
            QCOMPARE(WriteStammTln(1, pfad), 1);
        }
        // The content is kept to prove that neither reading nor the refused export altered the
        // file.
        const QByteArray vorher = platform::readWholeFile(pfad).value_or(QByteArray());
        // Owner read only, so the file is write-protected.
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner));

        // -2 matches none of the expected results, so a case that took no branch fails the
        // comparison.
        int r = -2;
        if (art == "dbf")
            r = ReadStammTlnDbf(pfad);
        else if (art == "dos")
            r = ImportStammTlnAltDat(pfad);
        else if (art == "csvImport")
            r = ImportStammTlnCsv(pfad);
        else if (art == "csvExport")
            r = WriteStammTln(1, pfad);
        else
            r = LoadStammTln();
        QCOMPARE(r, ergebnis);
        // Every case but start must leave the protection in place; only loading the master at
        // start clears it.
        QCOMPARE(!(QFile::permissions(pfad) & QFileDevice::WriteOwner), bleibtGeschuetzt);
        QCOMPARE(platform::readWholeFile(pfad).value_or(QByteArray()), vorher);
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A file whose records are not participants (a program, a picture) is refused
    // as a whole; the master stays as it was.
    void dosImportOnlyParticipantFiles_data() {
        QTest::addColumn<QByteArray>("datei");
        // The test program's own executable gives a file whose bytes are not participant records.
        QTest::newRow("Programmdatei")
            << platform::readWholeFile(QCoreApplication::applicationFilePath()).value();
        // A control byte in the second record's name refuses the whole file, so even the valid
        // first record is not taken.
        QTest::newRow("Steuerzeichen im zweiten Satz")
            << QByteArray(144, 'K') + fixture::dosSatz(4, "Vier, Vera", "Frau", 1) + '\x1A' +
                   fixture::dosSatz(5, "F\x01nf", "Herr", 1);
    }
    void dosImportOnlyParticipantFiles() {
        QFETCH(QByteArray, datei);
        zweiTeilnehmer();
        const QByteArray vorher = stammBytes();
        m_folder->write(QStringLiteral("alt.dat"), datei);
        // The DOS import reports a refused or missing file with -1, not 0.
        QCOMPARE(ImportStammTlnAltDat(m_folder->file(QStringLiteral("alt.dat"))), -1);
        QCOMPARE(stammBytes(), vorher);
    }

    void dosImport() {
        platform::toFeld(CnfDat.AnwenderName,
                         QStringLiteral("Schützengesellschaft Hubertus Oberau e.V."));
        // Cutting the first table after four names makes 3 the largest class, so class 200 becomes
        // 3.
        CnfDat.Klassenbezeichnungen[4][0] = '\0'; // four classes
        StammTln[40] = fixture::stammTln(fixture::Tln(40, QStringLiteral("Bleibt, Bernd")));
        StammTln[2] = fixture::stammTln(fixture::Tln(2, QStringLiteral("Alt, Anton"))
                                            .mitVerein(QStringLiteral("Alter Verein")));

        QByteArray d(144, 'K');
        // DOS bytes for German letters, such as 0x81 for ü and 0x8E for Ä, are turned into
        // Windows-1252; 0x82 and 0xE9 have no such mapping and pass through unchanged.
        d += fixture::dosSatz(2, "M\x81ller, J\x81rgen", "Herr", 2,
                              "\x8E"
                              "schau \x82\xE9");
        // Records are separated by 0x1A; the numbers 0 and 1000 lie outside 1..999 and are
        // skipped.
        d += '\x1A' + fixture::dosSatz(0, "Null", "Herr", 1);
        d += '\x1A' + fixture::dosSatz(1000, "Tausend", "Herr", 1);
        d += '\x1A' + fixture::dosSatz(5,
                                       "\x99"
                                       "del, \x9A"
                                       "te \x84\x94\xE1",
                                       "Frau", 200, " ", "");
        // Record 6 cut to 147 bytes is incomplete, so it is counted but not read.
        d += '\x1A' + fixture::dosSatz(6, "Kurz", "Herr", 1).left(147);
        m_folder->write(QStringLiteral("alt.dat"), d);

        TStammUmfang umfang;
        QCOMPARE(ImportStammTlnAltDat(m_folder->file(QStringLiteral("alt.dat")), &umfang), 1);
        // The last record is cut short: four of five were read.
        QCOMPARE(umfang.gelesen, qint64(4));
        QCOMPARE(umfang.angegeben, qint64(5));
        QCOMPARE(platform::fromFeld(StammTln[2].Name), QStringLiteral("Müller, Jürgen"));
        // Only the German letters are converted; every other byte stays as it is.
        QCOMPARE(QByteArray(StammTln[2].Ort), QByteArray("\xC4schau \x82\xE9"));
        QCOMPARE(platform::fromFeld(StammTln[2].Strasse), QStringLiteral("Weg 1"));
        QCOMPARE(platform::fromFeld(StammTln[2].Plz), QStringLiteral("83022"));
        QCOMPARE(platform::fromFeld(StammTln[2].Geburtsdatum), QStringLiteral("01.02.1960"));
        // The club expected here is the configured user name cut to 25 characters, and it
        // overwrites the club participant 2 had before.
        QCOMPARE(platform::fromFeld(StammTln[2].Verein),
                 QStringLiteral("Schützengesellschaft Hube"));
        QCOMPARE(StammTln[2].Geschlecht, uint8_t(0));
        QCOMPARE(StammTln[2].Klasse, uint8_t(2));
        QCOMPARE(StammTln[2].Klasse2, uint8_t(2));

        QCOMPARE(platform::fromFeld(StammTln[5].Name), QStringLiteral("Ödel, Üte äöß"));
        QCOMPARE(StammTln[5].Geschlecht, uint8_t(1));
        QCOMPARE(StammTln[5].Klasse, uint8_t(3));
        QCOMPARE(platform::fromFeld(StammTln[5].Ort), QStringLiteral(" ")); // first stays
        QCOMPARE(platform::fromFeld(StammTln[5].Geburtsdatum), QStringLiteral(" "));

        // The DOS import merges into the table: participant 40, absent from the file, stays.
        QCOMPARE(StammTln[40].TlnNr, 40);
        QCOMPARE(StammTln[6].TlnNr, -1);
        QCOMPARE(StammTln[0].TlnNr, -1);
        QCOMPARE(ImportStammTlnAltDat(m_folder->file(QStringLiteral("fehlt.dat"))), -1);
    }

    void datFileAndStartUp() {
        QByteArray d = platform::toWin1252(ZintDat.StammDatKennung);
        d += QByteArray(80 - d.size(), '\0');
        // Each record is the first 84 bytes of an _ergsatz built from the fixture, with sex 1,
        // club SV, a birth date and classes (klasse, 1).
        auto satz = [](int nr, const QString& name, int klasse) {
            _ergsatz s = fixture::ergSatz(fixture::Tln(nr, name, 1)
                                              .mitVerein(QStringLiteral("SV"))
                                              .mitGeburtsdatum(QStringLiteral("03.04.1985"))
                                              .mitKlasse(klasse, 1));
            return QByteArray(reinterpret_cast<const char*>(&s), 84);
        };
        // Numbers 1200 and -4 lie outside the table and are skipped, class 77 is clamped to 4, and
        // record 12, only 40 bytes long, is dropped.
        d += satz(9, QStringLiteral("Neun, Nora"), 2) + satz(1200, QStringLiteral("Zu groß"), 1) +
             satz(-4, QStringLiteral("Leer"), 1) + satz(11, QStringLiteral("Elf, Egon"), 77) +
             satz(12, QStringLiteral("Halb"), 1).left(40);
        m_folder->write(QStringLiteral("QuenStammTln.dat"), d);

        // No .dbf: start-up falls back to the .dat.
        StammTln[30] = fixture::stammTln(fixture::Tln(30, QStringLiteral("Vorher")));
        // Loading replaces the whole table, so the participant 30 planted before it is gone.
        QCOMPARE(LoadStammTln(), 1);
        QCOMPARE(StammTln[30].TlnNr, -1);
        QCOMPARE(StammTln[9].TlnNr, 9);
        QCOMPARE(platform::fromFeld(StammTln[9].Name), QStringLiteral("Neun, Nora"));
        QCOMPARE(platform::fromFeld(StammTln[9].Verein), QStringLiteral("SV"));
        QCOMPARE(platform::fromFeld(StammTln[9].Geburtsdatum), QStringLiteral("03.04.1985"));
        QCOMPARE(StammTln[9].Geschlecht, uint8_t(1));
        QCOMPARE(StammTln[9].Klasse, uint8_t(2));
        QCOMPARE(StammTln[11].Klasse, uint8_t(4));
        QCOMPARE(StammTln[12].TlnNr, -1);

        // Once saved, the .dbf is read and the .dat no longer.
        StammTln[9].TlnNr = -1;
        // Participant 9 is removed before the save, so the saved .dbf differs from the .dat, which
        // still holds 9.
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);
        QCOMPARE(LoadStammTln(), 1);
        QCOMPARE(StammTln[9].TlnNr, -1);
        QCOMPARE(StammTln[11].TlnNr, 11);

        // A .dat with another header is refused.
        m_folder->write(QStringLiteral("QuenStammTln.dat"),
                        QByteArray(80, 'x') + satz(3, QStringLiteral("X"), 0));
        // A wrong header gives -1; once the .dbf is removed, start-up falls back to this refused
        // .dat, still returns 1 and leaves every slot empty.
        QCOMPARE(ReadStammTlnDat(), -1);
        QVERIFY(QFile::remove(ZintDat.StammDbfPfad));
        QCOMPARE(LoadStammTln(), 1);
        for (const _tln2& t : StammTln)
            QCOMPARE(t.TlnNr, -1);
    }
};

QTEST_GUILESS_MAIN(TestStammDaten)
#include "tst_stammdaten.moc"
