// The list files of the data directory as the overview finds and orders them.
#include "TestFolder.h"
#include "admin/QuenErgListDateien.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QtTest>
#include <cstring>

namespace {
// Zeroes the whole header first, so every field but the identifier and the title, padding
// included, is zero; the returned bytes are the struct as it stands at the start of a list file.
QByteArray kopf(const QString& kennung, const QString& titel) {
    _ergkopf k;
    std::memset(&k, 0, sizeof k);
    platform::toFeld(k.Kennung, kennung);
    platform::toFeld(k.Kopfzeile, titel);
    return QByteArray(reinterpret_cast<const char*>(&k), sizeof k);
}
// Two identifiers that findsTheLists expects the search to accept; a header with any other text,
// such as "Fremde Datei", is left out.
const QString kV0704 = QStringLiteral("Ergebnisdatei für Quendo.exe, V0704");
const QString kV0601 = QStringLiteral("Ergebnisdatei für Quendo.exe, V0601");
} // namespace

class TestErgListDateien : public QObject {
    Q_OBJECT
private slots:
    // A negative sign means a sorts before b. The rows expect later dates first with 99 ahead of
    // 16, the day deciding when year and month match, case ignored, and a name without a full
    // six-digit date after every dated one.
    void compareByDate_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("vorzeichen");
        QTest::newRow("99 vor 16") << "Ze991231.erg"
                                   << "Ze160101.erg" << -1;
        QTest::newRow("16 nach 99") << "Ze160101.erg"
                                    << "Ze991231.erg" << 1;
        QTest::newRow("Tag entscheidet") << "Ze160102.erg"
                                         << "Ze160101.erg" << -1;
        QTest::newRow("gleich") << "Ze160101.erg"
                                << "ze160101.ERG" << 0;
        QTest::newRow("ohne Datum nach allen") << "Liste.erg"
                                               << "Ze000101.erg" << 1;
        QTest::newRow("halbes Datum nach allen") << "Ze1603 7.erg"
                                                 << "Ze000101.erg" << 1;
        QTest::newRow("beide ohne Datum") << "a.erg"
                                          << "b.erg" << 0;
    }
    // Only the sign is compared, so any magnitude passes: (r > 0) - (r < 0) turns -7 into -1 and 3
    // into 1.
    void compareByDate() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, vorzeichen);
        const int r = VergleicheErgDateiDatum(a, b);
        QCOMPARE((r > 0) - (r < 0), vorzeichen);
    }

    // Of the nine files and the folder, six are expected. Left out are the foreign identifier, the
    // header cut to 20 bytes, the .txt ending and the folder named like a list. Bytes after the
    // header, whether zeros or 0x01, do not stop a list from being found.
    void findsTheLists() {
        TestFolder dir;
        ResetEinstellungen();
        InitLaufzeitDaten();
        dir.write("Ze160101.erg", kopf(kV0704, "Neujahr") + QByteArray(2 * 1044, '\0'));
        dir.write("Ze991231.erg", kopf(kV0601, "Silvester"));
        dir.write("Ze200315.erg", kopf("Fremde Datei", "nicht zeigen"));
        dir.write("Ze210101.erg", kopf(kV0704, "abgeschnitten").left(20));
        dir.write("Ze190505.erg", kopf(kV0704, "Maifest") + QByteArray(500, '\1'));
        dir.write("Liste.ERG", kopf(kV0704, "ohne Datum"));
        dir.write("ZE180303.ERG", kopf(kV0704, "kopiert"));
        dir.write("ze180304.Erg", kopf(kV0704, "klein"));
        dir.write("Ze170101.txt", kopf(kV0704, "keine Liste"));
        // Made read-only before the search so that the check after it shows the search neither
        // needs write access nor changes the permissions.
        QFile::setPermissions(dir.file("Ze160101.erg"), QFileDevice::ReadOwner);
        QDir(dir.path()).mkdir("Ze180101.erg");

        const std::vector<TErgListDatei> l = ErgListenSuchen(ZintDat.Datenverzeichnis);
        QStringList namen, titel;
        for (const auto& e : l) {
            namen << e.name;
            titel << e.titel;
        }
        // The name is matched without regard to case, as a search on Windows does.
        QCOMPARE(namen, (QStringList{"Ze991231.erg", "Ze190505.erg", "ze180304.Erg", "ZE180303.ERG",
                                     "Ze160101.erg", "Liste.ERG"}));
        QCOMPARE(titel, (QStringList{"Silvester", "Maifest", "klein", "kopiert", "Neujahr",
                                     "ohne Datum"}));
        // The files are only read: a read-only list stays read-only.
        QVERIFY(!(QFileInfo(dir.file("Ze160101.erg")).permissions() & QFileDevice::WriteOwner));
        // Gives the owner write access back after the check, undoing the read-only setting made
        // before the search.
        QFile::setPermissions(dir.file("Ze160101.erg"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Neither an empty folder nor a path that does not exist is an error; both give an empty
    // result.
    void emptyFolder() {
        TestFolder dir;
        QVERIFY(ErgListenSuchen(dir.path()).empty());
        QVERIFY(ErgListenSuchen(dir.file("gibtsnicht")).empty());
    }
};

QTEST_GUILESS_MAIN(TestErgListDateien)
#include "tst_erglist_dateien.moc"
