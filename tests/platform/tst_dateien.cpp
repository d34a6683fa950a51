// Whole-file and in-place writes: a failed write never leaves a damaged file.
#include "TestFolder.h"
#include "platform/FileIO.h"

#include <QtTest>
#include <cerrno>

namespace {

// A file system that answers each read with at most `stueck` bytes (a share that
// hands data out in small pieces): every answer is good, only short.
class StueckweiseDatei : public QFile {
public:
    StueckweiseDatei(const QString& path, qint64 stueck) : QFile(path), m_stueck(stueck) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        return QFile::readData(data, m_stueck > 0 ? std::min(maxSize, m_stueck) : maxSize);
    }

private:
    qint64 m_stueck;
};

} // namespace

class TestDateien : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void wholeFileReplaces();
    void brokenWholeWriteKeepsOldFile_data();
    void brokenWholeWriteKeepsOldFile();
    void syncError_data();
    void syncError();
    void chainOfLinks_data();
    void chainOfLinks();
    void loopOfLinks();
    void permissionsRefused();
    void folderInPlaceOfFile();
    void writeAtChecksTheSlot_data();
    void writeAtChecksTheSlot();
    void writeAtSyncError_data();
    void writeAtSyncError();
    void writeAtNeedsAnExistingFile();
    void readOnlyIsCleared();
    void readFullyTakesEveryByte_data();
    void readFullyTakesEveryByte();
};

void TestDateien::cleanup() {
    platform::setWriteFaultAfter(-1);
    platform::setReadFaultAt(QString(), -1);
    platform::setSyncHook({});
    platform::setPermissionsRefused(false);
}

void TestDateien::wholeFileReplaces() {
    TestFolder dir;
    dir.write("a.bin", "old contents that are longer");
    // An execute bit, which no new file gets whatever the umask: only a copy of
    // the old file's permissions gives it.
    const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(dir.file("a.bin"), rechte));
    QVERIFY(platform::writeWholeFile(dir.file("a.bin"), "new"));
    QCOMPARE(dir.read("a.bin"), QByteArray("new"));
    // The replaced file keeps its permissions, and a link stays a link to the
    // file it names, which gets the bytes.
    QCOMPARE(QFile::permissions(dir.file("a.bin")) & 0x7077, rechte);
#ifndef Q_OS_WIN // a link is a shortcut file there
    QVERIFY(QFile::link(dir.file("a.bin"), dir.file("link.bin")));
    QVERIFY(platform::writeWholeFile(dir.file("link.bin"), "newer"));
    QVERIFY(QFileInfo(dir.file("link.bin")).isSymbolicLink());
    QCOMPARE(dir.read("a.bin"), QByteArray("newer"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.bin", "link.bin"}));
#endif
}

void TestDateien::brokenWholeWriteKeepsOldFile_data() {
    QTest::addColumn<qint64>("failAfter");
    QTest::newRow("nothing written") << qint64(0);
    QTest::newRow("cut in the middle") << qint64(500);
    QTest::newRow("one byte short") << qint64(999);
}

void TestDateien::brokenWholeWriteKeepsOldFile() {
    QFETCH(qint64, failAfter);
    TestFolder dir;
    const QByteArray old(777, 'o');
    dir.write("a.bin", old);
    platform::setWriteFaultAfter(failAfter);
    QVERIFY(!platform::writeWholeFile(dir.file("a.bin"), QByteArray(1000, 'n')));
    QCOMPARE(dir.read("a.bin"), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"});
}

// A share that finds only at the sync that it is full or lost the write-back
// fails the save; one that cannot sync at all saves.
void TestDateien::syncError_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("saved");
    QTest::newRow("EIO") << EIO << false;
    QTest::newRow("ENOSPC") << ENOSPC << false;
#ifdef EDQUOT
    QTest::newRow("EDQUOT") << EDQUOT << false;
#endif
    // A disk that turned itself read-only after an error.
    QTest::newRow("EROFS") << EROFS << false;
    QTest::newRow("EINVAL") << EINVAL << true;
    QTest::newRow("ENOTSUP") << ENOTSUP << true;
    QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << true;
    QTest::newRow("ENOSYS") << ENOSYS << true;
}

void TestDateien::syncError() {
    QFETCH(int, error);
    QFETCH(bool, saved);
    TestFolder dir;
    dir.write("a.bin", "old");
    int syncs = 0;
    platform::setSyncHook([&] {
        ++syncs;
        return error;
    });
    QCOMPARE(platform::writeWholeFile(dir.file("a.bin"), "new"), saved);
    QCOMPARE(syncs, 1);
    QCOMPARE(dir.read("a.bin"), saved ? QByteArray("new") : QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bin"});
}

// Quenstd.kfg -> mid/Quenstd.kfg -> store/Quenstd.kfg: the file at the end gets
// the bytes and both links stay links.
void TestDateien::chainOfLinks_data() {
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("throughLinkedFolder");
    QTest::addColumn<bool>("endExists");
    QTest::newRow("relative") << false << false << true;
    QTest::newRow("absolute") << true << false << true;
    // The data folder is itself reached through a link: "../mid" is taken from
    // where the data folder really is, as the system does.
    QTest::newRow("relative, folder linked") << false << true << true;
    QTest::newRow("relative, no file at the end") << false << false << false;
}

void TestDateien::chainOfLinks() {
#ifdef Q_OS_WIN
    QSKIP("a link is a shortcut file there");
#else
    QFETCH(bool, absolute);
    QFETCH(bool, throughLinkedFolder);
    QFETCH(bool, endExists);
    TestFolder dir;
    const QDir top(dir.path());
    for (const char* ordner : {"club", "club/data", "club/mid", "club/store"})
        QVERIFY(top.mkpath(ordner));
    if (endExists)
        dir.write("club/store/Quenstd.kfg", "old");
    const QString mitte = absolute ? dir.file("club/store/Quenstd.kfg") : "../store/Quenstd.kfg";
    const QString erste = absolute ? dir.file("club/mid/Quenstd.kfg") : "../mid/Quenstd.kfg";
    QVERIFY(QFile::link(mitte, dir.file("club/mid/Quenstd.kfg")));
    QVERIFY(QFile::link(erste, dir.file("club/data/Quenstd.kfg")));
    QVERIFY(QFile::link(dir.file("club/data"), dir.file("daten")));
    const QString pfad =
        throughLinkedFolder ? dir.file("daten/Quenstd.kfg") : dir.file("club/data/Quenstd.kfg");

    QVERIFY(platform::writeWholeFile(pfad, "new"));
    QCOMPARE(dir.read("club/store/Quenstd.kfg"), QByteArray("new"));
    QCOMPARE(QFileInfo(dir.file("club/data/Quenstd.kfg")).symLinkTarget(),
             QFileInfo(dir.file("club/mid/Quenstd.kfg")).absoluteFilePath());
    QCOMPARE(QFileInfo(dir.file("club/mid/Quenstd.kfg")).symLinkTarget(),
             QFileInfo(dir.file("club/store/Quenstd.kfg")).absoluteFilePath());
    for (const char* ordner : {"club/data", "club/mid", "club/store"})
        QCOMPARE(
            QDir(dir.file(ordner))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"Quenstd.kfg"});
    QCOMPARE(top.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"club", "daten"}));
#endif
}

// A chain that comes back to itself names no file: nothing is written, every
// link stays.
void TestDateien::loopOfLinks() {
#ifdef Q_OS_WIN
    QSKIP("a link is a shortcut file there");
#else
    TestFolder dir;
    QVERIFY(QFile::link("b.bin", dir.file("a.bin")));
    QVERIFY(QFile::link("a.bin", dir.file("b.bin")));
    QVERIFY(!platform::writeWholeFile(dir.file("a.bin"), "new"));
    QVERIFY(QFileInfo(dir.file("a.bin")).isSymLink());
    QVERIFY(QFileInfo(dir.file("b.bin")).isSymLink());
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"a.bin", "b.bin"}));
#endif
}

// A stick or share that refuses to set permissions: the save goes on with the
// modes the file system gives.
void TestDateien::permissionsRefused() {
    TestFolder dir;
    dir.write("a.bin", "old");
    QVERIFY(QFile::setPermissions(dir.file("a.bin"),
                                  QFile::permissions(dir.file("a.bin")) | QFileDevice::ExeOwner));
    platform::setPermissionsRefused(true);
    QVERIFY(platform::writeWholeFile(dir.file("a.bin"), "new"));
    QCOMPARE(dir.read("a.bin"), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bin"});
}

void TestDateien::folderInPlaceOfFile() {
    TestFolder dir;
    QVERIFY(QDir(dir.path()).mkdir("a.bin"));
    QVERIFY(!platform::writeWholeFile(dir.file("a.bin"), "x"));
    QVERIFY(!platform::writeWholeFile(dir.file("nofolder/a.bin"), "x"));
}

void TestDateien::writeAtChecksTheSlot_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("inside") << qint64(2) << 3 << qint64(-1) << true << QByteArray("01XXX56789");
    QTest::newRow("at the end") << qint64(7) << 3 << qint64(-1) << true << QByteArray("0123456XXX");
    QTest::newRow("past the end") << qint64(8) << 3 << qint64(-1) << false
                                  << QByteArray("0123456789");
    QTest::newRow("far past the end")
        << qint64(5000) << 3 << qint64(-1) << false << QByteArray("0123456789");
    QTest::newRow("negative") << qint64(-1) << 3 << qint64(-1) << false << QByteArray("0123456789");
    // A write broken off after its first byte puts the old bytes back.
    QTest::newRow("short write") << qint64(2) << 3 << qint64(1) << false
                                 << QByteArray("0123456789");
}

void TestDateien::writeAtChecksTheSlot() {
    QFETCH(qint64, offset);
    QFETCH(int, size);
    QFETCH(qint64, failAfter);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);
    TestFolder dir;
    dir.write("a.bin", "0123456789");
    platform::setWriteFaultAfter(failAfter);
    QCOMPARE(platform::writeAt(dir.file("a.bin"), offset, QByteArray(size, 'X').constData(), size),
             ok);
    QCOMPARE(dir.read("a.bin"), after);
}

// One record stored in place on a share that reports a lost write only at the
// sync: not stored, and the slot reads as before.
void TestDateien::writeAtSyncError_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("EIO") << EIO << false << QByteArray("0123456789");
    QTest::newRow("ENOSPC") << ENOSPC << false << QByteArray("0123456789");
    QTest::newRow("cannot sync") << EINVAL << true << QByteArray("01XXX56789");
}

void TestDateien::writeAtSyncError() {
    QFETCH(int, error);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);
    TestFolder dir;
    dir.write("a.bin", "0123456789");
    platform::setSyncHook([&] { return error; });
    QCOMPARE(platform::writeAt(dir.file("a.bin"), 2, "XXX", 3), ok);
    QCOMPARE(dir.read("a.bin"), after);
}

void TestDateien::writeAtNeedsAnExistingFile() {
    TestFolder dir;
    QVERIFY(!platform::writeAt(dir.file("missing.bin"), 0, "AB", 2));
    QVERIFY(!QFile::exists(dir.file("missing.bin")));
}

void TestDateien::readOnlyIsCleared() {
    TestFolder dir;
    dir.write("a.bin", "0123");
    QFile::setPermissions(dir.file("a.bin"), QFileDevice::ReadOwner);
    QVERIFY(platform::writeAt(dir.file("a.bin"), 0, "AB", 2));
    QVERIFY(platform::writeWholeFile(dir.file("a.bin"), "new"));
    QCOMPARE(dir.read("a.bin"), QByteArray("new"));
    QVERIFY(QFile::permissions(dir.file("a.bin")) & QFileDevice::WriteOwner);
    QVERIFY(!platform::readWholeFile(dir.file("missing.bin")).has_value());
}

// A read gets every byte it asks for however the system hands them out, and
// is a failed read when the file ends before them or the system fails it.
void TestDateien::readFullyTakesEveryByte_data() {
    QTest::addColumn<qint64>("stueck");     // bytes per answer of the system; 0: all at once
    QTest::addColumn<qint64>("kuerzerAuf"); // the file cut to this size once opened; -1: not
    QTest::addColumn<qint64>("fehlerBei");  // the system fails the read at this byte; -1: never
    QTest::addColumn<bool>("ganz");
    QTest::newRow("all at once") << qint64(0) << qint64(-1) << qint64(-1) << true;
    QTest::newRow("in small pieces") << qint64(7) << qint64(-1) << qint64(-1) << true;
    QTest::newRow("file ends early") << qint64(0) << qint64(3000) << qint64(-1) << false;
    QTest::newRow("small pieces, file ends early")
        << qint64(7) << qint64(3000) << qint64(-1) << false;
    QTest::newRow("system fails partway") << qint64(0) << qint64(-1) << qint64(3000) << false;
}

void TestDateien::readFullyTakesEveryByte() {
    QFETCH(qint64, stueck);
    QFETCH(qint64, kuerzerAuf);
    QFETCH(qint64, fehlerBei);
    QFETCH(bool, ganz);
    TestFolder dir;
    QByteArray inhalt(5000, Qt::Uninitialized);
    for (qsizetype i = 0; i < inhalt.size(); ++i)
        inhalt[i] = char(i * 7 + i / 251);
    dir.write("a.bin", inhalt);
    if (fehlerBei >= 0)
        platform::setReadFaultAt(dir.file("a.bin"), fehlerBei);
    StueckweiseDatei f(dir.file("a.bin"), stueck);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.seek(10));
    if (kuerzerAuf >= 0)
        QVERIFY(QFile::resize(dir.file("a.bin"), kuerzerAuf));
    QByteArray gelesen(4990, '\0');
    QCOMPARE(platform::readFully(f, gelesen.data(), gelesen.size()), ganz);
    if (ganz)
        QCOMPARE(gelesen, inhalt.mid(10));
}

QTEST_GUILESS_MAIN(TestDateien)
#include "tst_dateien.moc"
