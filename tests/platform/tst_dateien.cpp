// Whole-file and in-place writes: a failed write never leaves a damaged file.
#include "TestFolder.h"
#include "platform/FileIO.h"

#include <QtTest>

class TestDateien : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setWriteFaultAfter(-1); }
    void wholeFileReplaces();
    void brokenWholeWriteKeepsOldFile_data();
    void brokenWholeWriteKeepsOldFile();
    void folderInPlaceOfFile();
    void writeAtChecksTheSlot_data();
    void writeAtChecksTheSlot();
    void writeAtNeedsAnExistingFile();
    void readOnlyIsCleared();
};

void TestDateien::wholeFileReplaces() {
    TestFolder dir;
    dir.write("a.bin", "old contents that are longer");
    const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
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

QTEST_GUILESS_MAIN(TestDateien)
#include "tst_dateien.moc"
