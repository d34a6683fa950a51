#include "platform/Hilfe.h"

#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {
namespace {
std::function<void(const QString&)> gHook;

class HilfeFenster : public QDialog {
public:
    HilfeFenster() {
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
} // namespace

void setHilfeHookForTests(std::function<void(const QString&)> hook) { gHook = std::move(hook); }

void zeigeHilfe(const QString& thema, QWidget* parent) {
    if (gHook) {
        gHook(thema);
        return;
    }
    static HilfeFenster* fenster = nullptr;
    if (!fenster)
        fenster = new HilfeFenster();
    Q_UNUSED(parent);
    const QString pfad = QStringLiteral(":/help/") + thema;
    if (QFile::exists(pfad))
        fenster->browser->setSource(QUrl(QStringLiteral("qrc") + pfad));
    else
        fenster->browser->setHtml(QStringLiteral("<p>Zu diesem Thema gibt es keine Hilfeseite.</p>"));
    fenster->show();
    fenster->raise();
}

} // namespace platform
