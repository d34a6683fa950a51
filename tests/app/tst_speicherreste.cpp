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
#include <QDirIterator>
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
    void startAfterASaveOverAnUnreadableFileWasKilled_data();
    void startAfterASaveOverAnUnreadableFileWasKilled();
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

// The files below `ordner` (links not followed) that hold exactly `bytes`.
QStringList dateienMit(const QString& ordner, const QByteArray& bytes) {
    QStringList gefunden;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes)
            gefunden << QDir(ordner).relativeFilePath(pfad);
    }
    gefunden.sort();
    return gefunden;
}

} // namespace

void TestSpeicherreste::cleanup() {
    platform::setLocksRefused(false);
    platform::setHardLinksRefused(false);
    platform::setReadFaultAt(QString(), -1);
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
    // A list the program could not read, which a whole write replaces.
    ordner.write("Unlesbar.erg", QByteArray(3000, 'u'));
    const QStringList vorher = dateien(ordner.path());

    // Writes of the program cut off by a kill halfway: the settings, the master, a
    // whole list (also one named in capitals), a write over a file it could not
    // read, an output.
    platform::toFeld(ErgKopf.Kennung, ZintDat.ErgKennung0704);
    StammTln[4] = fixture::stammTln(fixture::Tln(4, QStringLiteral("Acker, Anton")));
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
    // The file it could not read stays under its name: it goes aside only once
    // the new file is whole.
    QCOMPARE(ordner.read("Unlesbar.erg"), QByteArray(3000, 'u'));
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

// A save over a settings file or master that could not be read, killed (a power
// cut, a crash) at each of its steps, and the next start: every byte of the file
// is still in the folder, under its name or its kept copy's, and the file's name
// is never empty, except where the file system makes no hard links and the kill
// came between the two renames: then the start tells that the file is missing and
// where its copy lies (and does not pass off an older master read in its place).
void TestSpeicherreste::startAfterASaveOverAnUnreadableFileWasKilled_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("hardLinks");
    QTest::addColumn<bool>("verweis"); // the file lies behind a link
    using platform::SaveStep;
    const QMap<SaveStep, const char*> schritte = {{SaveStep::Created, "made"},
                                                  {SaveStep::Written, "written"},
                                                  {SaveStep::Closed, "closed"},
                                                  {SaveStep::Kept, "kept"}};
    for (const QString& datei :
         {QStringLiteral("Quenstd.kfg"), QStringLiteral("QuenStammTln.dbf")}) {
        for (auto it = schritte.cbegin(); it != schritte.cend(); ++it)
            QTest::addRow("%s, %s", qPrintable(datei), it.value())
                << datei << int(it.key()) << true << false;
        QTest::addRow("%s, kept, no hard links", qPrintable(datei))
            << datei << int(SaveStep::Kept) << false << false;
        QTest::addRow("%s behind a link, kept, no hard links", qPrintable(datei))
            << datei << int(SaveStep::Kept) << false << true;
    }
    QTest::newRow("Quenstd.kfg behind a link, kept")
        << QStringLiteral("Quenstd.kfg") << int(SaveStep::Kept) << true << true;
}

void TestSpeicherreste::startAfterASaveOverAnUnreadableFileWasKilled() {
    QFETCH(QString, datei);
    QFETCH(int, step);
    QFETCH(bool, hardLinks);
    QFETCH(bool, verweis);
    const bool einstellungen = datei == QStringLiteral("Quenstd.kfg");
    const auto halt = static_cast<platform::SaveStep>(step);
    TestFolder ordner;
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    ResetStammTln();

    // The club's file, behind a link into "ablage/" or under its name.
    QByteArray original;
    if (einstellungen) {
        platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Alter Verein"));
        original = QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
    } else {
        for (int nr = 1; nr <= 3; ++nr)
            StammTln[nr] = fixture::stammTln(fixture::Tln(nr, QStringLiteral("Stamm, %1").arg(nr)));
        QCOMPARE(WriteStammTln(2, ordner.file("stamm.tmp")), 1);
        original = ordner.read("stamm.tmp");
        QVERIFY(QFile::remove(ordner.file("stamm.tmp")));
        // An older master beside, which the start reads when the master is missing.
        QByteArray dat = platform::toWin1252(ZintDat.StammDatKennung);
        dat += QByteArray(80 - dat.size(), '\0');
        const _ergsatz satz = fixture::ergSatz(fixture::Tln(7, QStringLiteral("Alt, Otto")));
        dat += QByteArray(reinterpret_cast<const char*>(&satz), 84);
        ordner.write("QuenStammTln.dat", dat);
    }
    const QString ort = verweis ? QStringLiteral("ablage/") + datei : datei;
    if (verweis) {
        QVERIFY(QDir(ordner.path()).mkpath("ablage"));
        QVERIFY(QFile::link(ort, ordner.file(datei)));
    }
    ordner.write(ort, original);
    // Every read of it fails: the stick or share stays as bad as it is.
    platform::setReadFaultAt(ordner.file(datei), 0);
    platform::setHardLinksRefused(!hardLinks);

    // A run that finds the file unreadable...
    ResetEinstellungen();
    InitLaufzeitDaten();
    resetUnreadableFiles();
    LadeEinstellungen(QSize(1024, 768));
    LoadStammTln();
    QCOMPARE(unreadableFiles(), QStringList{ordner.file(datei)});
    // ...is killed in its save over it.
    {
        PausedSave speichern(
            [&] {
                return einstellungen ? WriteEinstellungen(ZintDat.KfgDateiPfad)
                                     : WriteStammTln(2, ZintDat.StammDbfPfad);
            },
            halt);
        QVERIFY(speichern.waitUntilPaused());
    }
    QVERIFY(!dateienMit(ordner.path(), original).isEmpty());
    // The name is empty only between the two renames, where no hard links are made.
    const bool namensLeer = !QFileInfo::exists(ordner.file(datei));
    QCOMPARE(namensLeer, halt == platform::SaveStep::Kept && !hardLinks);

    // The next start names the file: as unreadable, or as missing with its copy.
    RecordingUi ui;
    ResetEinstellungen();
    ProgrammStarten();
    QCOMPARE(ui.messages.size(), 1);
    const QString text = ui.messages.constFirst().text;
    QVERIFY2(text.startsWith("Fehler beim Einlesen der Datei\n" + ordner.file(datei) + "\n"),
             qPrintable(text));
    if (namensLeer)
        QVERIFY2(
            text.endsWith("Die Datei fehlt. Aufbewahrt ist sie als\n" + ordner.file(ort + ".bak")),
            qPrintable(text));
    else
        QVERIFY2(text.contains("aufbewahrt"), qPrintable(text));

    // The first save after it: a file under the name again, the old one kept whole.
    if (!einstellungen)
        QCOMPARE(WriteStammTln(2, ZintDat.StammDbfPfad), 1);
    ProgrammBeenden();
    platform::setReadFaultAt(QString(), -1);
    QVERIFY(QFileInfo::exists(ordner.file(datei)));
    QCOMPARE(QFileInfo(ordner.file(datei)).isSymLink(), verweis);
    const QStringList kopien = dateienMit(ordner.path(), original);
    QVERIFY(!kopien.isEmpty());
    for (const QString& kopie : kopien)
        QVERIFY2(kopie.startsWith(ort + ".") && kopie.endsWith(".bak"), qPrintable(kopie));
}

QTEST_MAIN(TestSpeicherreste)
#include "tst_speicherreste.moc"
