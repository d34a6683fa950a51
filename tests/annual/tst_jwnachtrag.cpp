// Annual values set afterwards in the list files of the period: the bytes each
// write changes in both file versions, the lists each filter offers, the first
// free place, the open list kept in step, and failed writes.
#include "FreshGlobals.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "annual/JwNachtrag.h"
#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cstddef>

namespace {

// Offsets of the bytes in which two files differ (and of every byte one has beyond the other).
QList<qsizetype> unterschiede(const QByteArray& a, const QByteArray& b) {
    QList<qsizetype> d;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            d << i;
    return d;
}

int32_t wertBei(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<int32_t>(bytes.constData() + offset);
}

TJwNachtragZiel ziel(int nr, int scheibe) {
    ZintDat.NachtragTlnNr = nr;
    return JwNachtragZielAusGlobalen(scheibe);
}

QStringList namen(const std::vector<_jergfilelist>& l) {
    QStringList n;
    for (const auto& e : l)
        n << e.Dateiname;
    return n;
}

} // namespace

class TestJwNachtrag : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setWriteFaultAfter(-1); }

    // Exactly the four bytes of the value change, at the offsets of the file's
    // own version; a Teiler is stored in hundredths read exactly.
    void writesOnlyTheFourValueBytes_data() {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<int>("scheibe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<qint64>("offset");
        // Participant 7 is the second record; block 2 (ring) or 3 (Teiler).
        const qint64 v0704 = 1984 + 1044 + 84;
        const qint64 v0601 = 1984 + 22644 + 84;
        const qint64 jw = offsetof(_ergblock, JwErgebnis), teiler = offsetof(_ergblock, Teiler);
        const qint64 jwAlt = offsetof(_ergblock0601, JwErgebnis);
        const qint64 teilerAlt = offsetof(_ergblock0601, Teiler);
        QTest::newRow("V0704 Ringe") << fixture::kV0704 << 2 << "95" << 95 << v0704 + 2 * 64 + jw;
        QTest::newRow("V0704 Ringe abgeschnitten")
            << fixture::kV0704 << 2 << "95.99" << 95 << v0704 + 2 * 64 + jw;
        QTest::newRow("V0704 Teiler")
            << fixture::kV0704 << 3 << "123.45" << 12345 << v0704 + 3 * 64 + teiler;
        QTest::newRow("V0704 Teiler 1.15")
            << fixture::kV0704 << 3 << "1.15" << 115 << v0704 + 3 * 64 + teiler;
        QTest::newRow("V0601 Ringe")
            << fixture::kV0601 << 2 << "95" << 95 << v0601 + 2 * 1504 + jwAlt;
        QTest::newRow("V0601 Teiler")
            << fixture::kV0601 << 3 << "123.45" << 12345 << v0601 + 3 * 1504 + teilerAlt;
    }
    void writesOnlyTheFourValueBytes() {
        QFETCH(QString, kennung);
        QFETCH(int, scheibe);
        QFETCH(QString, text);
        QFETCH(int, gespeichert);
        QFETCH(qint64, offset);
        TestFolder dir;
        FreshGlobals g;
        fixture::JwListe liste("Ze160301.erg", "März", kennung);
        // Every byte of the old value differs from the new one.
        liste.wert(3, 90, scheibe).wert(7, -1, scheibe).wert(9, 77, scheibe);
        liste.saetze()[1].Bloecke[scheibe].Teiler[0] = -1;
        liste.schreibe(dir);
        const QByteArray vorher = dir.read("Ze160301.erg");

        const TJwNachtragZiel z = ziel(7, scheibe);
        QCOMPARE(z.teiler, scheibe == 3);
        const auto wert = JwNachtragWertAusText(text, z.teiler);
        QVERIFY(wert);
        QVERIFY(WriteJwNachtrag(dir.file("Ze160301.erg"), z, *wert));

        const QByteArray nachher = dir.read("Ze160301.erg");
        QCOMPARE(unterschiede(vorher, nachher),
                 (QList<qsizetype>{offset, offset + 1, offset + 2, offset + 3}));
        QCOMPARE(wertBei(nachher, offset), gespeichert);
        // Read back through the list reader: the same value in the participant's record.
        const auto stelle = JwNachtragStelle(dir.file("Ze160301.erg"), z);
        QVERIFY(stelle);
        QCOMPARE(stelle->satz, 1);
        QCOMPARE(stelle->wert, gespeichert);
    }

    void valueFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("teiler");
        QTest::addColumn<int>("wert"); // -1: nothing to store
        QTest::newRow("Teiler exakt") << "123.45" << true << 12345;
        QTest::newRow("Teiler 1.15") << "1.15" << true << 115;
        QTest::newRow("Teiler 0.29") << "0.29" << true << 29;
        QTest::newRow("Teiler wie angezeigt") << " 123.4" << true << 12340;
        QTest::newRow("Ringe ganz") << "95" << false << 95;
        QTest::newRow("Ringe abgeschnitten") << "955.9" << false << 955;
        QTest::newRow("leer") << "" << false << -1;
        QTest::newRow("kein Wert") << "." << true << -1;
    }
    void valueFromText() {
        QFETCH(QString, text);
        QFETCH(bool, teiler);
        QFETCH(int, wert);
        const auto w = JwNachtragWertAusText(text, teiler);
        QCOMPARE(w.has_value(), wert >= 0);
        if (w)
            QCOMPARE(*w, wert);
    }

    // The input filter of every value field.
    void inputFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("leer") << "" << true;
        QTest::newRow("ganz") << "95" << true;
        QTest::newRow("Punkt am Ende") << "12." << true;
        QTest::newRow("eine Stelle") << "12.5" << true;
        QTest::newRow("zwei Stellen") << "12.34" << true;
        QTest::newRow("drei Stellen") << "12.345" << false;
        QTest::newRow("Höchstwert") << "9999.99" << true;
        QTest::newRow("zu groß") << "10000" << false;
        QTest::newRow("Null") << "0" << true;
        QTest::newRow("negativ") << "-1" << false;
        QTest::newRow("Buchstabe") << "1a" << false;
        QTest::newRow("nur Punkt") << "." << false;
        QTest::newRow("zwei Punkte") << "1.2." << false;
    }
    void inputFilter() {
        QFETCH(QString, text);
        QFETCH(bool, erlaubt);
        QCOMPARE(JwNachtragTextAllowed(text), erlaubt);
    }

    // Filter 1 offers the lists whose record holds no value, filter 2 those with
    // one; only "alle" offers a list without the participant. Oldest first; the
    // older version is offered too.
    void displayFilter() {
        TestFolder dir;
        FreshGlobals g;
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "Januar").wert(5, 0).wert(7, 0).schreibe(dir);
        fixture::JwListe("Ze160201.erg", "Februar", fixture::kV0601).wert(7, 93).schreibe(dir);
        fixture::JwListe("Ze160301.erg", "März").wert(5, 91).schreibe(dir);
        fixture::JwListe("Ze160401.erg", "April").wert(7, 95).schreibe(dir);
        dir.write("Ze160501.erg", "kein Kopf");
        SammleJwErgebnislisten();
        const TJwNachtragZiel z = ziel(7, 0);
        QCOMPARE(namen(JwNachtragListen(JwDateiListe, JwNachtragFilter::Alle, z)),
                 (QStringList{"Ze160101.erg", "Ze160201.erg", "Ze160301.erg", "Ze160401.erg"}));
        QCOMPARE(namen(JwNachtragListen(JwDateiListe, JwNachtragFilter::OhneErgebnis, z)),
                 (QStringList{"Ze160101.erg"}));
        QCOMPARE(namen(JwNachtragListen(JwDateiListe, JwNachtragFilter::MitErgebnis, z)),
                 (QStringList{"Ze160201.erg", "Ze160401.erg"}));
        // A Teiler target looks at Teiler[0], not at the annual value.
        QCOMPARE(namen(JwNachtragListen(JwDateiListe, JwNachtragFilter::MitErgebnis, ziel(7, 1))),
                 QStringList{});
    }

    // Each value goes into the first list of the period, oldest first, whose
    // record holds none: a list with a value, a list of the older version and
    // lists outside the period stay untouched.
    void firstFreePlace() {
        TestFolder dir;
        FreshGlobals g;
        fixture::JwListe("Ze151231.erg", "Silvester").wert(7, 0).schreibe(dir);
        fixture::JwListe("Ze160110.erg", "Januar").wert(7, 90).schreibe(dir);
        fixture::JwListe("Ze160205.erg", "Februar", fixture::kV0601).wert(7, 0).schreibe(dir);
        fixture::JwListe("Ze160301.erg", "März").wert(3, 0).schreibe(dir); // without him
        fixture::JwListe("Ze160401.erg", "April").wert(3, 50).wert(7, 0).schreibe(dir);
        fixture::JwListe("Ze160601.erg", "Juni").wert(7, -5).schreibe(dir);
        fixture::JwListe("Ze170101.erg", "nächstes Jahr").wert(7, 0).schreibe(dir);
        QStringList alle = QDir(dir.path()).entryList({"*.erg"}, QDir::Files);
        std::map<QString, QByteArray> vorher;
        for (const QString& n : alle)
            vorher[n] = dir.read(n);

        const TJwNachtragZiel z = ziel(7, 0);
        QCOMPARE(JwFreierPlatz(160101, 161231, z), dir.file("Ze160401.erg"));
        QCOMPARE(SpeichereNachtrag(160101, 161231, z, 96), JwNachtragErgebnis::Gespeichert);
        QCOMPARE(SpeichereNachtrag(160101, 161231, z, 97), JwNachtragErgebnis::Gespeichert);
        QCOMPARE(SpeichereNachtrag(160101, 161231, z, 98), JwNachtragErgebnis::KeinPlatz);
        QVERIFY(JwFreierPlatz(160101, 161231, z).isEmpty());
        // The Teiler of the same target is a place of its own.
        QCOMPARE(JwFreierPlatz(160101, 161231, ziel(7, 1)), dir.file("Ze160110.erg"));

        for (const QString& n : alle) {
            const QByteArray jetzt = dir.read(n);
            if (n == "Ze160401.erg" || n == "Ze160601.erg") {
                const qint64 wertAb = JwNachtragStelle(dir.file(n), z)->offset;
                for (qsizetype i : unterschiede(vorher[n], jetzt))
                    QVERIFY(i >= wertAb && i < wertAb + 4);
            } else {
                QVERIFY2(jetzt == vorher[n], qPrintable(n));
            }
        }
        QCOMPARE(JwNachtragStelle(dir.file("Ze160401.erg"), z)->wert, 96);
        QCOMPARE(JwNachtragStelle(dir.file("Ze160601.erg"), z)->wert, 97);
    }

    // A value written into the list open in memory is kept there too, so the
    // next store of that record does not write the old value back.
    void openListKeepsTheValue() {
        TestFolder dir;
        FreshGlobals g;
        fixture::JwListe("Ze160301.erg", "März").wert(3, 80).wert(7, 0).schreibe(dir);
        QCOMPARE(ReadErgebnisliste(dir.file("Ze160301.erg")), 1);
        ZintDat.ErgDateiPfad = dir.file("Ze160301.erg");
        const TJwNachtragZiel z = ziel(7, 1);
        QCOMPARE(SpeichereNachtrag(160101, 161231, z, 12345), JwNachtragErgebnis::Gespeichert);
        QCOMPARE(ErgebnisListe[1].Bloecke[1].Teiler[0], 12345);
        QCOMPARE(ErgebnisListe[0].Bloecke[1].Teiler[0], 0);
        // Result entry stores the participant's record from memory.
        ErgebnisListe[1].Bloecke[0].Serien[0] = 95;
        QCOMPARE(WriteErgebnisSatz(ZintDat.ErgDateiPfad, 1), 1);
        const auto stelle = JwNachtragStelle(ZintDat.ErgDateiPfad, z);
        QCOMPARE(stelle->wert, 12345);

        // Another list of the period leaves the open one alone.
        fixture::JwListe("Ze160101.erg", "Januar").wert(7, 0).schreibe(dir);
        QCOMPARE(SpeichereNachtrag(160101, 161231, ziel(7, 0), 90),
                 JwNachtragErgebnis::Gespeichert);
        QCOMPARE(ErgebnisListe[1].Bloecke[0].JwErgebnis, 0);
    }

    // A write that fails is reported and changes nothing, neither the file nor the open list.
    void writeError() {
        TestFolder dir;
        FreshGlobals g;
        fixture::JwListe("Ze160301.erg", "März").wert(7, 0).schreibe(dir);
        QCOMPARE(ReadErgebnisliste(dir.file("Ze160301.erg")), 1);
        ZintDat.ErgDateiPfad = dir.file("Ze160301.erg");
        const QByteArray vorher = dir.read("Ze160301.erg");
        const TJwNachtragZiel z = ziel(7, 0);
        // A list the user made read-only is left as it is.
        QFile::setPermissions(dir.file("Ze160301.erg"), QFile::ReadOwner);
        QCOMPARE(SpeichereNachtrag(160101, 161231, z, 95), JwNachtragErgebnis::Schreibfehler);
        QFile::setPermissions(dir.file("Ze160301.erg"), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(dir.read("Ze160301.erg"), vorher);
        QCOMPARE(ErgebnisListe[0].Bloecke[0].JwErgebnis, 0);

        // A write cut short is reported, and the open list does not take the value.
        platform::setWriteFaultAfter(2);
        QCOMPARE(SpeichereNachtrag(160101, 161231, z, 95), JwNachtragErgebnis::Schreibfehler);
        platform::setWriteFaultAfter(-1);
        QCOMPARE(ErgebnisListe[0].Bloecke[0].JwErgebnis, 0);

        // A participant the list does not hold, or a file that is no list: nothing written.
        QVERIFY(!WriteJwNachtrag(dir.file("Ze160301.erg"), ziel(8, 0), 95));
        dir.write("Ze160401.erg", QByteArray(4000, 'x'));
        QVERIFY(!WriteJwNachtrag(dir.file("Ze160401.erg"), z, 95));
        QCOMPARE(dir.read("Ze160401.erg"), QByteArray(4000, 'x'));
        QVERIFY(!WriteJwNachtrag(dir.file("fehlt.erg"), z, 95));
    }
};

QTEST_GUILESS_MAIN(TestJwNachtrag)
#include "tst_jwnachtrag.moc"
