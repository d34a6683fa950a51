// The sound tables: which files of a folder are read, into which entry, and
// what reloading and releasing leave behind.
#include "SoundDateien.h"
#include "data/QuenSounds.h"

#include <QTemporaryDir>
#include <QtTest>

// Each test writes named sound files into a fresh QTemporaryDir with schreibeSounds, loads them
// with LadeSounds and checks the global tables SoundRing, SoundRingZehntel and SoundFehlschuss
// against the bytes soundInhalt gives for each name.
class TestSounds : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, so each test starts from
    // released, empty tables and not from whatever the previous one loaded.
    void cleanup() { FreigebenSounds(); }

    void countsTheFilesFound_data() {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("empty folder") << QStringList() << 0;
        QTest::newRow("only the miss sound") << QStringList{"S_FS.wav"} << 1;
        // 111 is 10 whole-ring files, plus 10 × 10 tenth files, plus the one miss file.
        QTest::newRow("all files") << alleSoundNamen() << 111;
        // Skipping the first 101 names leaves 10, and all 10 of them must be counted.
        QTest::newRow("whole rings only") << alleSoundNamen().mid(101) << 10;
        // Ring 0, ring 11, tenth 10, a tenth on ring 0 and a name with an extra suffix: none of
        // these maps to an entry, so nothing is counted.
        QTest::newRow("names outside the tables")
            << QStringList{"S_0.wav", "S_11.wav", "S_9_10.wav", "S_0_5.wav", "S_FS.WAV.bak"} << 0;
    }
    void countsTheFilesFound() {
        QFETCH(QStringList, dateien);
        QFETCH(int, anzahl);
        QTemporaryDir dir;
        schreibeSounds(dir.path(), dateien);
        QCOMPARE(LadeSounds(dir.path()), anzahl);
    }

    void eachFileGoesToItsEntry() {
        QTemporaryDir dir;
        schreibeSounds(dir.path(), alleSoundNamen());
        QCOMPARE(LadeSounds(dir.path()), 111);
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(SoundRing[r], soundInhalt(QString::asprintf("S_%d.wav", r)));
            for (int t = 0; t <= 9; ++t)
                QCOMPARE(SoundRingZehntel[r][t],
                         soundInhalt(QString::asprintf("S_%d_%d.wav", r, t)));
        }
        QCOMPARE(SoundFehlschuss, soundInhalt("S_FS.wav"));
        // No file name maps to ring index 0, so it stays empty even with every file present.
        QVERIFY(SoundRing[0].isEmpty());
        for (const QByteArray& eintrag : SoundRingZehntel[0])
            QVERIFY(eintrag.isEmpty());
    }

    void reloadKeepsMissingEntriesAndReleaseEmptiesAll() {
        QTemporaryDir voll;
        schreibeSounds(voll.path(), alleSoundNamen());
        QTemporaryDir wenig;
        schreibeSounds(wenig.path(), {"S_FS.wav"});
        // Cutting the file to 20 bytes makes its content differ from the full folder's copy, so
        // the check below can tell which load the entry came from.
        QFile::resize(QDir(wenig.path()).filePath("S_FS.wav"), 20); // another content
        LadeSounds(voll.path());

        // The second load counts only the one file it finds and overwrites only the miss entry;
        // ring 9 still holds the bytes from the first load.
        QCOMPARE(LadeSounds(wenig.path()), 1);
        QCOMPARE(SoundFehlschuss, soundInhalt("S_FS.wav").first(20));
        QCOMPARE(SoundRing[9], soundInhalt("S_9.wav"));

        FreigebenSounds();
        QVERIFY(SoundFehlschuss.isEmpty());
        for (int r = 0; r <= 10; ++r) {
            QVERIFY(SoundRing[r].isEmpty());
            for (const QByteArray& eintrag : SoundRingZehntel[r])
                QVERIFY(eintrag.isEmpty());
        }
    }

    void lookUpsAreBounded_data() {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("zehntel");
        QTest::addColumn<QString>("datei"); // empty: no sound
        QTest::newRow("9") << 9 << -1 << "S_9.wav";
        QTest::newRow("9.5") << 9 << 5 << "S_9_5.wav";
        QTest::newRow("10.9") << 10 << 9 << "S_10_9.wav";
        QTest::newRow("1.0") << 1 << 0 << "S_1_0.wav";
        // From here on every lookup is out of range (ring 0 or 11, tenth 10, a tenth on ring 0, a
        // negative ring) and must give an empty array.
        QTest::newRow("0") << 0 << -1 << "";
        QTest::newRow("11") << 11 << -1 << "";
        QTest::newRow("10.10") << 10 << 10 << "";
        QTest::newRow("0.5") << 0 << 5 << "";
        QTest::newRow("-1.0") << -1 << 0 << "";
    }
    void lookUpsAreBounded() {
        QFETCH(int, ring);
        QFETCH(int, zehntel);
        QFETCH(QString, datei);
        QTemporaryDir dir;
        schreibeSounds(dir.path(), alleSoundNamen());
        LadeSounds(dir.path());
        // A tenth of -1 in the data selects the whole-ring lookup; every other row goes through
        // the ring-and-tenth lookup.
        const QByteArray& eintrag =
            zehntel < 0 ? SoundFuerRing(ring) : SoundFuerRingZehntel(ring, zehntel);
        QCOMPARE(eintrag, datei.isEmpty() ? QByteArray() : soundInhalt(datei));
    }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
