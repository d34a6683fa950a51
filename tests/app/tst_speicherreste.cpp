// What start-up leaves in the data folder: the temporary files of the program's
// own whole-file writes that a kill cut off go, every file a person made stays,
// however much its name looks like a temporary file, and so does the temporary
// file of a save that another copy of the program is still writing.
#include "ListenBuilder.h"
#include "PosixPausedSave.h"
#include "PosixWriteLimit.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "app/QuenStart.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "data/SaveLeftovers.h"
#include "data/UnreadableFiles.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <functional>

class TestSpeicherreste : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void startLeavesWhatAPersonMade_data();
    void startLeavesWhatAPersonMade();
    void startLeavesASaveInProgress_data();
    void startLeavesASaveInProgress();
};

namespace {

QStringList dateien(const QString& ordner) {
    QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    namen.sort();
    return namen;
}

// The file's last change `hours` back, as a file looks that long after it was
// written (or on a share whose computer's clock is that far ahead).
bool setLastChangeBack(const QString& path, int hours) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) &&
           f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-hours * 3600),
                         QFileDevice::FileModificationTime);
}

QStringList saveLeftovers(const QString& ordner) {
    return QDir(ordner).entryList({"*.~quendo-*.tmp"}, QDir::Files | QDir::Hidden);
}

} // namespace

void TestSpeicherreste::cleanup() {
    platform::setLocksRefused(false);
}

void TestSpeicherreste::startLeavesWhatAPersonMade_data() {
    QTest::addColumn<bool>("locks");
    QTest::newRow("folder with locks") << true;
    // A share that passes no locks on: the leftovers' age alone tells, and they go.
    QTest::newRow("share without locks") << false;
}

void TestSpeicherreste::startLeavesWhatAPersonMade() {
    QFETCH(bool, locks);
    platform::setLocksRefused(!locks);
    TestFolder ordner;
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();

    // Copies and other files a person made; each keeps its bytes.
    const QStringList vonHand{
        // A copy beside a data file, its ending in any case.
        "Quenstd.kfg.BackUp", "Ze260307.erg.VorFin", "Ze260307.erg.AltNeu",
        "QuenStammTln.dbf.KopieA", "Training.erg.qWeRtY", "ALT.ERG.xYzAbC", "Quenstd.kfg.backup",
        "QuenStammTln.dbf.KOPIEN", "Ze260307.erg.Sicher", "Ze260307.erg.Kopie1",
        // A file copy tool's temporary file, whose copy must not break.
        ".Ze260307.erg.aBcDeF",
        // The shape of an earlier version's temporary file: it cannot be told
        // from a copy.
        "Quenstd.kfg.jTGNzI", "Notizen.txt.jTGNzI",
        // The mark of the program's temporary files, but not as it writes it.
        "Quenstd.kfg.~QUENDO-AbC1Ef.tmp", "Quenstd.kfg.~Quendo-AbC1Ef.tmp",
        "Quenstd.kfg.~quendo-AbC1Ef.TMP", "Quenstd.kfg.~quendo-AbC1E.tmp",
        "Quenstd.kfg.~quendo-AbC1EfG.tmp", "Quenstd.kfg.~quendo-AbC_Ef.tmp",
        "Quenstd.kfg.~quendo-AbCdEf.tmp - Kopie", "Quenstd.kfg~quendo-AbC1Ef.tmp",
        ".Ze260307.erg.~quendo-AbC1Ef.tmp.XyZaBc", ".~quendo-AbC1Ef.tmp",
        // The data files themselves and a kept copy.
        "Ze260307.erg", "Ze260307.erg.bak"};
    for (const QString& name : vonHand)
        ordner.write(name, "von Hand: " + name.toUtf8());
    // A folder and a link of a temporary file's name are no file the writer made.
    QVERIFY(QDir(ordner.path()).mkdir("Quenstd.kfg.~quendo-Ordner.tmp"));
    QVERIFY(
        QFile::link(ordner.file("Ze260307.erg"), ordner.file("Ze260307.erg.~quendo-Link12.tmp")));
    const QStringList vorher = dateien(ordner.path());

    // Writes of the program cut off by a kill halfway: the settings, the master, a
    // whole list (also one named in capitals), a write over a file it could not
    // read, an output.
    platform::toFeld(ErgKopf.Kennung, ZintDat.ErgKennung0704);
    StammTln[4] = fixture::stammTln(fixture::Tln(4, QStringLiteral("Acker, Anton")));
    ordner.write("Unlesbar.erg", QByteArray(3000, 'u'));
    const std::function<void()> schreiber[] = {
        [&] { WriteEinstellungen(ordner.file("Quenstd.kfg")); },
        [&] { WriteStammTln(2, ordner.file("QuenStammTln.dbf")); },
        [&] { WriteErgebnisliste(ordner.file("Ze260308.erg")); },
        [&] { WriteErgebnisliste(ordner.file("ALT.ERG")); },
        [&] {
            markUnreadableIfPresent(ordner.file("Unlesbar.erg"));
            writeWholeKeepingUnreadable(ordner.file("Unlesbar.erg"), QByteArray(3000, 'n'));
        },
        [&] { WriteTextDatei(ordner.file("Rangliste.txt"), QByteArray(3000, 't')); },
    };
    for (const auto& schreibe : schreiber)
        QVERIFY(cutOffAtWriteLimit(100, schreibe));
    // The file it could not read went aside whole before the write began.
    QCOMPARE(ordner.read("Unlesbar.erg.bak"), QByteArray(3000, 'u'));
    QVERIFY(QFile::remove(ordner.file("Unlesbar.erg.bak")));
    QStringList reste = dateien(ordner.path());
    for (const QString& name : vorher)
        reste.removeOne(name);
    for (const QString& rest : reste)
        QCOMPARE(QFileInfo(ordner.file(rest)).size(), 100);
    // A start right after the kills cannot tell these from saves that another copy
    // is still writing: they stay and go at a later start.
    QCOMPARE(removeSaveLeftovers(ordner.path()), QStringList());
    for (const QString& rest : reste)
        QVERIFY(setLastChangeBack(ordner.file(rest), 25));

    RecordingUi ui;
    ResetEinstellungen();
    ProgrammStarten();
    QCOMPARE(ui.texts(), QStringList());
    QStringList fehlen;
    for (const QString& name : vonHand)
        if (ordner.read(name) != "von Hand: " + name.toUtf8())
            fehlen << name;
    QVERIFY2(fehlen.isEmpty(), qPrintable("lost: " + fehlen.join(", ")));
    QVERIFY(QFileInfo(ordner.file("Quenstd.kfg.~quendo-Ordner.tmp")).isDir());
    QCOMPARE(dateien(ordner.path()), vorher);
    // Each cut-off write had left its half-written file, which is gone now.
    QCOMPARE(reste.size(), qsizetype(std::size(schreiber)));
    ProgrammBeenden();
}

// Two copies of the program on one folder: one starts while the other saves. The
// starting copy leaves the save's temporary file, wherever the save stands, and
// the save succeeds.
void TestSpeicherreste::startLeavesASaveInProgress_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("hoursBack");
    QTest::addColumn<bool>("locks");
    using platform::SaveStep;
    QTest::newRow("just written") << int(SaveStep::Written) << 0 << true;
    // A save on a stalled share, or on a share whose server's clock is ahead of
    // this computer's: only the mark the save holds tells.
    QTest::newRow("last change a day back") << int(SaveStep::Written) << 25 << true;
    // The save's file looks two days old to a copy whose clock runs that far
    // ahead: the mark holds through the close up to the rename...
    QTest::newRow("closed, before its rename") << int(SaveStep::Closed) << 48 << true;
    // ...and from the moment the file is made, before the save could mark it.
    QTest::newRow("just made, not yet marked") << int(SaveStep::Created) << 48 << true;
    // A share that passes no locks on, seen from a computer whose clock is hours
    // off (a wrong time zone): the age alone tells.
    QTest::newRow("share without locks, clock hours off") << int(SaveStep::Written) << 23 << false;
}

void TestSpeicherreste::startLeavesASaveInProgress() {
    QFETCH(int, step);
    QFETCH(int, hoursBack);
    QFETCH(bool, locks);
    TestFolder ordner;
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Alter Verein"));
    QCOMPARE(WriteEinstellungen(ordner.file("Quenstd.kfg")), 1);
    platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Neuer Verein"));
    const QByteArray neu(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
    // Both copies work on the same share.
    platform::setLocksRefused(!locks);

    const auto halt = static_cast<platform::SaveStep>(step);
    PausedSave speichern([&] { return WriteEinstellungen(ordner.file("Quenstd.kfg")); }, halt);
    QVERIFY(speichern.waitUntilPaused());
    const QStringList temporaer = saveLeftovers(ordner.path());
    QCOMPARE(temporaer.size(), 1);
    QCOMPARE(ordner.read(temporaer.first()),
             halt == platform::SaveStep::Created ? QByteArray() : neu);
    QVERIFY(setLastChangeBack(ordner.file(temporaer.first()), hoursBack));

    RecordingUi ui;
    ResetEinstellungen();
    ProgrammStarten();
    QCOMPARE(saveLeftovers(ordner.path()), temporaer);
    QCOMPARE(platform::fromFeld(CnfDat.AnwenderName), QStringLiteral("Alter Verein"));
    QCOMPARE(speichern.finish(), 1);
    QCOMPARE(ordner.read("Quenstd.kfg"), neu);
    QCOMPARE(saveLeftovers(ordner.path()), QStringList());
    QCOMPARE(ui.texts(), QStringList());
    ProgrammBeenden();
}

QTEST_MAIN(TestSpeicherreste)
#include "tst_speicherreste.moc"
