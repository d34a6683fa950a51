/*
 * Shows help pages compiled in under the ":/help" resource path in one dialog with a text browser,
 * which is made on first use and moved under whichever window asked last. zeigeHilfe either passes
 * the topic to the test hook or readies the dialog, loads the page or a note, and brings the
 * dialog to the front. setzeHilfeThema binds F1 of a window to zeigeHilfe and calls the topic
 * function again at each press.
 */
#include "platform/Hilfe.h"

#include "platform/FormHilfen.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {
namespace {
// When set, zeigeHilfe reports the topic here and opens no window.
std::function<void(const QString&)> gHook;

class HilfeFenster : public QDialog {
public:
    explicit HilfeFenster(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("HilfeFenster"));
        setWindowTitle(QStringLiteral("Quendo - Hilfe"));
        auto* layout = new QVBoxLayout(this);
        browser = new QTextBrowser(this);
        browser->setObjectName(QStringLiteral("HilfeBrowser"));
        browser->setSearchPaths({QStringLiteral(":/help")});
        browser->setOpenLinks(true);
        layout->addWidget(browser);
        resize(700, 550);
    }
    QTextBrowser* browser;
};

// The one help window; it belongs to the window that last asked and goes with it.
QPointer<HilfeFenster> gFenster;
} // namespace

void setHilfeHookForTests(std::function<void(const QString&)> hook) {
    gHook = std::move(hook);
}

void zeigeHilfe(const QString& thema, QWidget* parent) {
    if (gHook) {
        gHook(thema);
        return;
    }
    QWidget* besitzer = parent ? parent->window() : nullptr;
    // gFenster turns null when its owning window is destroyed with it, so the next call makes a
    // new dialog; setParent keeps the window flags so the dialog stays a window of its own.
    if (!gFenster)
        gFenster = new HilfeFenster(besitzer);
    else if (gFenster->parentWidget() != besitzer)
        gFenster->setParent(besitzer, gFenster->windowFlags());
    QUrl seite;
    seite.setScheme(QStringLiteral("qrc"));
    seite.setPath(QStringLiteral("/help/") + thema);
    // Without this check a missing topic would leave the browser blank.
    if (QFile::exists(QStringLiteral(":/help/") + thema))
        gFenster->browser->setSource(seite);
    else
        gFenster->browser->setHtml(
            QStringLiteral("<p>Zu diesem Thema gibt es keine Hilfeseite.</p>"));
    // Also brings an already open dialog to the front.
    gFenster->show();
    gFenster->raise();
    gFenster->activateWindow();
}

void setzeHilfeThema(QWidget* fenster, const QString& thema) {
    setzeHilfeThema(fenster, [thema] { return thema; });
}

void setzeHilfeThema(QWidget* fenster, std::function<QString()> thema) {
    fensterTaste(fenster, QKeySequence(Qt::Key_F1),
                 [fenster, thema = std::move(thema)] { zeigeHilfe(thema(), fenster); });
}

} // namespace platform
