#include "platform/FileIO.h"

#include "platform/NativeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <mutex>

namespace platform {
namespace {

std::atomic<qint64> gFaultAfter{-1};

// How many of `want` bytes the fault hook lets through (all when it is off).
qint64 allowedBytes(qint64 want) {
    qint64 left = gFaultAfter.load();
    if (left < 0)
        return want;
    const qint64 n = std::min(left, want);
    gFaultAfter.store(left - n);
    return n;
}

// A whole-file write's temporary file is named "<name>.~quendo-XXXXXX.tmp"
// (six letters or digits): a mark no person types, so that start-up can tell the
// program's own leftovers from every file a person made.
const QLatin1String kMarke(".~quendo-");
const QLatin1String kEnde(".tmp");
constexpr qsizetype kZufall = 6;

bool zufallsZeichen(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// The test hooks of the steps of a save, the reads and the permission copy.
std::mutex gHookMutex;
std::function<void(SaveStep)> gStepHook;
std::atomic<bool> gPermissionsRefused{false};
QString gReadFaultPath;
qint64 gReadFaultAt = -1;
int gReadFaultTimes = -1;
std::atomic<bool> gHardLinksRefused{false};

void schritt(SaveStep s) {
    std::function<void(SaveStep)> hook;
    {
        const std::lock_guard<std::mutex> lock(gHookMutex);
        hook = gStepHook;
    }
    if (hook)
        hook(s);
}

// Creates a new file of a free marked name beside `ziel`, opens it for writing,
// as a file the program creates is made (the system's default permissions), and
// marks it as being written before a byte goes in; false when none can be made.
bool oeffneTemporaer(const QString& ziel, QFile& f, std::optional<native::WriteMark>& mark) {
    static constexpr char zeichen[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        QString name = ziel + kMarke;
        for (qsizetype i = 0; i < kZufall; ++i)
            name += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(62)]);
        f.setFileName(name + kEnde);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!nameTaken(f.fileName()))
                return false; // not a taken name: the folder refuses new files
            continue;
        }
        schritt(SaveStep::Created);
        mark.emplace(f);
        if (mark->state() != native::WriteMark::State::Taken)
            return true;
        // A starting copy's clean-up holds the new file while it decides on it
        // (and leaves it, as it is empty): another name rather than waiting.
        mark.reset();
        f.close();
        f.remove();
    }
    return false;
}

// The written bytes reach the disk before the name changes, so that a power cut
// leaves the old file or the new one whole. A file system that cannot sync at all
// (some network shares) lets the write go on; any other error of the sync (a
// share that finds only now that it is full, a lost write-back) fails it.
bool syncWritten(QFile& f) {
    return native::syncFile(f) != native::SyncResult::Failed;
}

// The new file gets the old one's permissions where the file system lets it set
// them; a stick or share that keeps its own modes refuses, and the file then has
// those (nothing of the data depends on them). By name: a refusal leaves no
// error on the open file, whose error tells whether its bytes went out.
void copyPermissions(const QFile& f, const QFileInfo& alt) {
    if (!gPermissionsRefused.load())
        QFile::setPermissions(f.fileName(), alt.permissions());
}

// How many links the system follows before it calls a chain a loop.
constexpr int kMaxLinks = 40;

// The file `path` names at the end of its chain of links (itself when it is no
// link); nullopt for a chain that does not end.
std::optional<QString> endOfLinks(const QString& path) {
    QString p = path;
    for (int i = 0; i <= kMaxLinks; ++i) {
        const auto weiter = native::linkTarget(p);
        if (!weiter)
            return p;
        p = *weiter;
    }
    return std::nullopt;
}

QString folderOf(const QString& file) {
    const QString ordner = QFileInfo(file).path();
    return ordner.isEmpty() ? QStringLiteral(".") : ordner;
}

// Writes `data` into the new temporary file `f` and closes it; true when every
// byte reached the disk.
bool writeTemporary(QFile& f, const QByteArray& data, const QFileInfo& alt) {
    if (alt.exists())
        copyPermissions(f, alt);
    const qint64 n = allowedBytes(data.size());
    // The device buffers small writes: a full disk shows only when the buffer
    // goes out, so the flush and the device's error are checked before the sync.
    bool ok = f.write(data.constData(), n) == n && n == data.size() && f.flush() &&
              f.error() == QFileDevice::NoError && syncWritten(f);
    if (ok)
        schritt(SaveStep::Written);
    // A share may report a lost write only at the close.
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

// How the file that a write replaces was kept.
enum class Behalten { Nicht, Verlinkt, Verschoben };

// Keeps the file `ziel` under the free name `keepAs` beside it: a second name
// where the file system makes hard links (the file stays under its own name too),
// else a rename. Nicht when the name is taken or the system refuses both.
Behalten behalte(const QString& ziel, const QString& keepAs) {
    if (!gHardLinksRefused.load() && !nameTaken(keepAs) && native::hardLink(ziel, keepAs)) {
        native::syncFolder(folderOf(keepAs));
        return Behalten::Verlinkt;
    }
    return moveAside(ziel, keepAs) ? Behalten::Verschoben : Behalten::Nicht;
}

// The whole-file write of writeWholeFile; with `keepAs` it keeps the file it
// replaces there (writeWholeFileKeeping).
KeepingWrite schreibeGanz(const QString& path, const QByteArray& data, ReadOnlyFile readOnly,
                          const QString* keepAs) {
    KeepingWrite r;
    if (readOnly == ReadOnlyFile::Clear)
        clearReadOnly(path);
    // Links are followed to the file at the end of their chain, which is replaced;
    // every link stays. A link to nothing gets a new file where it points.
    const auto ziel = endOfLinks(path);
    if (!ziel)
        return r;
    const QFileInfo alt(*ziel);
    if (alt.exists() && (!alt.isFile() || !(alt.permissions() & QFileDevice::WriteOwner)))
        return r;
    QFile f;
    std::optional<native::WriteMark> mark;
    if (!oeffneTemporaer(*ziel, f, mark))
        return r;
    // The mark holds the file until it has its new name: a starting copy's
    // clean-up sees a save at work up to the rename. A write that fails leaves the
    // old file as it was and its temporary file goes.
    bool ok = writeTemporary(f, data, alt);
    Behalten behalten = Behalten::Nicht;
    if (ok) {
        schritt(SaveStep::Closed);
        // The old file goes aside only now that the new one is whole, so that
        // where the name has to be empty for a moment, it is only between two
        // renames.
        if (keepAs && alt.exists()) {
            behalten = behalte(*ziel, *keepAs);
            ok = behalten != Behalten::Nicht;
            if (ok)
                schritt(SaveStep::Kept);
        }
    }
    if (ok)
        ok = native::replaceFile(f.fileName(), *ziel);
    if (!ok) {
        f.remove();
        // The folder as it was: a second name goes, a file renamed aside comes
        // back (it stays kept where its name has been taken meanwhile).
        if (behalten == Behalten::Verlinkt)
            QFile::remove(*keepAs);
        else if (behalten == Behalten::Verschoben && !moveAside(*keepAs, *ziel))
            r.kept = true;
    }
    mark.reset();
    if (!ok)
        return r;
    // The new file is in place under its name now and the old one gone, so a
    // failure to sync the folder cannot be told as a failed save: the data is
    // read back from there, and after a power cut the folder holds the old file or
    // the new one whole.
    native::syncFolder(folderOf(*ziel));
    r.written = true;
    r.kept = behalten != Behalten::Nicht;
    return r;
}

} // namespace

void setWriteFaultAfter(qint64 bytes) {
    gFaultAfter.store(bytes);
}

void setSyncHook(std::function<int()> hook) {
    native::setSyncAnswer(std::move(hook));
}

void setLocksRefused(bool refused) {
    native::setLocksRefused(refused);
}

void setSaveStepHook(std::function<void(SaveStep)> hook) {
    const std::lock_guard<std::mutex> lock(gHookMutex);
    gStepHook = std::move(hook);
}

void setReadFaultAt(const QString& path, qint64 atByte, int times) {
    const std::lock_guard<std::mutex> lock(gHookMutex);
    gReadFaultPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    gReadFaultAt = atByte;
    gReadFaultTimes = times;
}

void setHardLinksRefused(bool refused) {
    gHardLinksRefused.store(refused);
}

void setPermissionsRefused(bool refused) {
    gPermissionsRefused.store(refused);
}

bool removeSaveLeftover(const QString& path, const std::function<bool()>& leftover) {
    return native::removeUnlessMarked(path,
                                      [&] { return QFileInfo(path).size() > 0 && leftover(); });
}

void clearReadOnly(const QString& path) {
    QFile f(path);
    if (!f.exists())
        return;
    const auto p = f.permissions();
    const auto want = p | QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (p != want)
        f.setPermissions(want);
}

bool writeWholeFile(const QString& path, const QByteArray& data, ReadOnlyFile readOnly) {
    return schreibeGanz(path, data, readOnly, nullptr).written;
}

KeepingWrite writeWholeFileKeeping(const QString& path, const QByteArray& data,
                                   const QString& keepAs) {
    return schreibeGanz(path, data, ReadOnlyFile::Clear, &keepAs);
}

bool nameTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString fileAtEndOfLinks(const QString& path) {
    const auto ende = endOfLinks(path);
    if (!ende || *ende == path)
        return path;
    // Named by its real folder, as a person finds it ("ablage/Quenstd.kfg", not
    // "zwischen/../ablage/Quenstd.kfg").
    const QFileInfo info(*ende);
    const QString ordner = QFileInfo(info.path()).canonicalFilePath();
    return ordner.isEmpty() ? *ende : QDir(ordner).filePath(info.fileName());
}

QString saveLeftoverTarget(const QString& fileName) {
    const qsizetype laenge = kMarke.size() + kZufall + kEnde.size();
    const qsizetype marke = fileName.size() - laenge;
    if (marke < 1 || !fileName.endsWith(kEnde) ||
        QStringView(fileName).mid(marke, kMarke.size()) != kMarke)
        return QString();
    for (qsizetype i = marke + kMarke.size(); i < fileName.size() - kEnde.size(); ++i)
        if (!zufallsZeichen(fileName.at(i).unicode()))
            return QString();
    return fileName.left(marke);
}

bool writeAt(const QString& path, qint64 offset, const void* data, qint64 size,
             ReadOnlyFile readOnly) {
    if (offset < 0 || size < 0)
        return false;
    if (readOnly == ReadOnlyFile::Clear)
        clearReadOnly(path);
    else if (!(QFileInfo(path).permissions() & QFileDevice::WriteOwner))
        return false;
    QFile f(path);
    // An in-place write never creates the file it was meant to change. Unbuffered:
    // each write goes out at once, so a failure shows at the write that caused it.
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    if (offset + size > f.size() || !f.seek(offset))
        return false;
    const QByteArray alt = f.read(size);
    if (alt.size() != size || !f.seek(offset))
        return false;
    const qint64 n = allowedBytes(size);
    // A share may take the bytes and find only at the sync (or the close) that it
    // cannot keep them: the record counts as written when they reached the disk.
    if (f.write(static_cast<const char*>(data), n) == n && n == size && syncWritten(f)) {
        f.close();
        return f.error() == QFileDevice::NoError;
    }
    // A write broken off midway (a full disk, a file-size limit) has replaced the
    // first part of the slot: the old bytes go back, so the slot holds the old
    // record whole instead of the start of the new one over the rest of the old.
    f.unsetError();
    if (f.seek(offset))
        f.write(alt);
    return false;
}

bool readFully(QFile& f, char* data, qint64 size) {
    qint64 bis = size;
    bool fehler = false;
    {
        const std::lock_guard<std::mutex> lock(gHookMutex);
        if (!gReadFaultPath.isEmpty() && gReadFaultTimes != 0 &&
            QFileInfo(f.fileName()).absoluteFilePath() == gReadFaultPath &&
            f.pos() + size > gReadFaultAt) {
            bis = std::max<qint64>(gReadFaultAt - f.pos(), 0);
            fehler = true;
            if (gReadFaultTimes > 0)
                --gReadFaultTimes;
        }
    }
    // Qt returns what it got before a failing call and no error, so the count
    // decides: a read that stops before `size` bytes did not read the file.
    for (qint64 gelesen = 0; gelesen < bis;) {
        const qint64 n = f.read(data + gelesen, bis - gelesen);
        if (n <= 0)
            return false;
        gelesen += n;
    }
    return !fehler && f.error() == QFileDevice::NoError;
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes) {
    std::optional<QByteArray> inhalt;
    readTryingAgain(path, [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const qint64 groesse = maxBytes >= 0 ? std::min(maxBytes, f.size()) : f.size();
        inhalt.emplace(groesse, Qt::Uninitialized);
        if (readFully(f, inhalt->data(), groesse))
            return true;
        inhalt.reset();
        return false;
    });
    return inhalt;
}

bool readTryingAgain(const QString& path, const std::function<bool()>& read) {
    // Short enough to wait for in the window thread, long enough for a share that
    // lost its connection for a moment.
    constexpr unsigned long kPausenMs[] = {50, 250};
    if (read())
        return true;
    for (const unsigned long pause : kPausenMs) {
        if (!QFileInfo::exists(path))
            return false; // a missing file is no failed read
        QThread::msleep(pause);
        if (read())
            return true;
    }
    return false;
}

bool moveAside(const QString& from, const QString& to) {
    // The system's rename replaces a file of the new name: a name taken since it
    // was chosen is left alone.
    if (nameTaken(to))
        return false;
    if (!native::replaceFile(from, to))
        return false;
    native::syncFolder(folderOf(to));
    return true;
}

QString joinPath(const QString& dir, const QString& name) {
    if (dir.isEmpty())
        return name;
    return QDir(dir).filePath(name);
}

} // namespace platform
