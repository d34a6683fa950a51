/*
 * Maps the browser's root choices onto Qt's standard locations and shows the platform folder
 * dialog through the UI services. Execute starts the dialog at the selected folder, else at the
 * root's location, and stores the chosen folder with native separators, trimmed by
 * BffolderDirText.
 */
#include "platform/Bffolder.h"

#include "platform/UiServices.h"

#include <QDir>
#include <QStandardPaths>

QString BffolderDirText(const QString& dir) {
    // Only drive paths are trimmed: "D:/x/" becomes "D:/x", while a relative "x/" with no colon
    // keeps its slash.
    if (dir.size() > 3 && dir.at(1) == u':' && (dir.endsWith(u'\\') || dir.endsWith(u'/')))
        return dir.left(dir.size() - 1);
    return dir;
}

QString BffolderRootPath(TBffRootDir root) {
    auto at = [](QStandardPaths::StandardLocation l) {
        // Qt gives an empty string where it cannot determine a location, and that empty start
        // reaches Execute unchanged.
        return QStandardPaths::writableLocation(l);
    };
    switch (root) {
    // The all-users roots share the per-user location, since QStandardPaths has only one of each.
    case rdDesktop:
    case rdDesktopDirectory:
    case rdCommonDesktopDirectory:
        return at(QStandardPaths::DesktopLocation);
    case rdPersonal:
    case rdMyDocuments:
    case rdCommonDocuments:
        return at(QStandardPaths::DocumentsLocation);
    case rdMyMusic:
    case rdCommonMusic:
        return at(QStandardPaths::MusicLocation);
    case rdMyVideo:
    case rdCommonVideo:
        return at(QStandardPaths::MoviesLocation);
    case rdMyPictures:
    case rdCommonPictures:
        return at(QStandardPaths::PicturesLocation);
    case rdFonts:
        return at(QStandardPaths::FontsLocation);
    case rdPrograms:
    case rdStartMenu:
    case rdCommonPrograms:
    case rdCommonStartMenu:
        return at(QStandardPaths::ApplicationsLocation);
    case rdAppData:
    case rdLocalAppData:
    case rdCommonAppData:
        return at(QStandardPaths::GenericDataLocation);
    case rdInternetCache:
        return at(QStandardPaths::GenericCacheLocation);
    case rdProfile:
        return at(QStandardPaths::HomeLocation);
    case rdDrives:
        return QDir::rootPath();
    // Every root not listed above yields "".
    default:
        return {};
    }
}

bool TBffolder::Execute(QWidget* parent) {
    QString start = m_selectedDir;
    // With rdUseSelectedDir and nothing selected, the start stays empty.
    if (start.isEmpty() && RootDir != rdUseSelectedDir)
        start = BffolderRootPath(RootDir);
    const QString caption = Caption.isEmpty() ? Title : Caption;
    const QString chosen = platform::ui().existingDirectory(parent, caption, start);
    // An empty answer returns false and leaves SelectedDir as it was.
    if (chosen.isEmpty())
        return false;
    // Separators are made native before trimming, so "C:/Daten/" is stored as "C:\Daten".
    SetSelectedDir(QDir::toNativeSeparators(chosen));
    return true;
}
