#include "XServerInput.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace {

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool xdotool(const QStringList& args) {
    return run(QStringLiteral("xdotool"), args);
}

// Clicks at the global position `g`. The pointer is moved without waiting for
// it to move: xdotool's wait does not end when it stands there already (a second
// click at the same place), and the server takes the move before the click anyway.
bool clickAt(const QPoint& g, int button, int times) {
    return xdotool({QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                    QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("click"),
                    QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
                    QStringLiteral("80"), QString::number(button)});
}

} // namespace

bool xServerInputAvailable() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool xClick(const QWidget* w, int button, int times) {
    return clickAt(w->mapToGlobal(w->rect().center()), button, times);
}

bool xClickAt(const QWidget* w, const QPoint& p) {
    return clickAt(w->mapToGlobal(p), 1, 1);
}

bool xActivate(const QWidget* w) {
    return xdotool({QStringLiteral("windowactivate"), QString::number(w->window()->winId())});
}

bool xKeys(const QStringList& keys) {
    return xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
}

bool xResize(const QWidget* w, const QSize& size) {
    return xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"),
                    QString::number(w->window()->winId()), QString::number(size.width()),
                    QString::number(size.height())});
}

bool xType(const QString& text) {
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool xCloseRequest(const QWidget* w) {
    return run(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(w->window()->winId())});
}
