#pragma once
// A folder picker with the properties of the program's folder browser,
// over the platform's folder dialog (folders only). What Qt's dialog has a
// counterpart for is honoured: the caption (Caption, else Title), the start
// folder (SelectedDir, else the special folder of RootDir where Qt knows one),
// the chosen folder. Status text, the OK switch, the browser's options and its
// events during browsing have none: they are kept but change nothing.
#include <QObject>
#include <QString>
#include <cstdint>

class QWidget;

enum BffolderOption : uint32_t {
    bffReturnOnlyFSDirs = 0x1,
    bffDontGoBelowDomain = 0x2,
    bffStatusText = 0x4,
    bffReturnFSAncestors = 0x8,
    bffEditBox = 0x10,
    bffValidate = 0x20,
    bffNewDialogStyle = 0x40,
    bffUseNewUI = 0x50,
    bffBrowseIncludeURLs = 0x80,
    bffUsageHint = 0x100,
    bffNoNewFolderButton = 0x200,
    bffNoTranslateTargets = 0x400,
    bffBrowseForComputer = 0x1000,
    bffBrowseForPrinter = 0x2000,
    bffBrowseIncludeFiles = 0x4000,
    bffShareable = 0x8000,
};

// The roots of the browser's tree, in the program's order.
enum TBffRootDir : uint8_t {
    rdDesktop,
    rdInternet,
    rdPrograms,
    rdControlPanel,
    rdPrinters,
    rdPersonal,
    rdFavorites,
    rdStartup,
    rdRecent,
    rdSendTo,
    rdBitBucked,
    rdStartMenu,
    rdMyDocuments,
    rdMyMusic,
    rdMyVideo,
    rdDesktopDirectory,
    rdDrives,
    rdNetwork,
    rdNetHood,
    rdFonts,
    rdTemplates,
    rdCommonStartMenu,
    rdCommonPrograms,
    rdCommonStartup,
    rdCommonDesktopDirectory,
    rdAppData,
    rdPrintHood,
    rdLocalAppData,
    rdAltStartup,
    rdCommonAltStartup,
    rdCommonFavorites,
    rdInternetCache,
    rdCookies,
    rdHistory,
    rdCommonAppData,
    rdWindows,
    rdSystem,
    rdProgramFiles,
    rdMyPictures,
    rdProfile,
    rdSystemX86,
    rdProgramFilesX86,
    rdProgramFilesCommon,
    rdProgramFilesCommonX86,
    rdCommonTemplates,
    rdCommonDocuments,
    rdCommonAdmintools,
    rdAdmintools,
    rdConnections,
    rdCommonMusic,
    rdCommonPictures,
    rdCommonVideo,
    rdResources,
    rdRecourcesLocalized,
    rdCommonOemLinks,
    rdCDBurnArea,
    rdComputersNearMe,
    rdUseSelectedDir
};

// A chosen folder as SelectedDir keeps it: a trailing separator goes when the
// text is longer than 3 characters and names a drive ("C:\Daten\" -> "C:\Daten",
// "C:\" stays).
QString BffolderDirText(const QString& dir);
// The folder the tree starts at for `root` ("" where Qt knows no counterpart).
QString BffolderRootPath(TBffRootDir root);

class TBffolder : public QObject {
    Q_OBJECT
public:
    explicit TBffolder(QObject* parent = nullptr) : QObject(parent) {}

    QString Title;
    QString Caption;
    QString StatusText;
    bool EnableOK = true;
    uint32_t Options = bffStatusText;
    TBffRootDir RootDir = rdDesktop;

    QString SelectedDir() const { return m_selectedDir; }
    void SetSelectedDir(const QString& dir) { m_selectedDir = BffolderDirText(dir); }

    // Shows the folder dialog; true, and SelectedDir the chosen folder, when one was chosen.
    bool Execute(QWidget* parent = nullptr);

signals:
    void OnInitialized();
    void OnSelectionChanged(const QString& NewSel);
    void OnValidateFailed(const QString& NewSel, bool& Continue);

private:
    QString m_selectedDir;
};
