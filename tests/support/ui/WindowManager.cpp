#include "WindowManager.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace {

// What xprop tells of a property of window `id` ("-root" for the root window).
QString xprop(const QStringList& id, const QString& eigenschaft) {
    QProcess p;
    p.start(QStringLiteral("xprop"), id + QStringList{eigenschaft});
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLatin1(p.readAllStandardOutput());
}

// The window a property of window `id` names, or an empty text when it names none.
QString fensterAus(const QStringList& id, const QString& eigenschaft) {
    // "_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x400001"
    static const QRegularExpression muster(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
    const QRegularExpressionMatch m = muster.match(xprop(id, eigenschaft));
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

WindowManager::WindowManager(int timeoutMs) {
    QElapsedTimer uhr;
    uhr.start();
    if (angekuendigt()) {
        m_fehler = QStringLiteral("on this display a window manager runs already");
        return;
    }
    m_openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_openbox.waitForStarted(timeoutMs)) {
        m_fehler = QStringLiteral("openbox does not start: ") + m_openbox.errorString();
        return;
    }
    const bool da = QTest::qWaitFor(
        [&] { return angekuendigt() || m_openbox.state() == QProcess::NotRunning; }, timeoutMs);
    if (!da || m_openbox.state() == QProcess::NotRunning) {
        m_fehler = QStringLiteral("openbox has not announced itself on the root window");
        return;
    }
    if (!rahmtFenster(std::max<int>(timeoutMs - static_cast<int>(uhr.elapsed()), 1000)))
        m_fehler = QStringLiteral("openbox does not frame the windows of this program");
}

WindowManager::~WindowManager() {
    if (m_openbox.state() == QProcess::NotRunning)
        return;
    m_openbox.terminate();
    if (!m_openbox.waitForFinished(10000)) {
        m_openbox.kill();
        m_openbox.waitForFinished();
    }
}

// The root window names the manager's check window, and that window names
// itself: a manager that ended leaves the first without the second.
bool WindowManager::angekuendigt() const {
    const QString prop = QStringLiteral("_NET_SUPPORTING_WM_CHECK");
    const QString pruef = fensterAus({QStringLiteral("-root")}, prop);
    return !pruef.isEmpty() && fensterAus({QStringLiteral("-id"), pruef}, prop) == pruef;
}

// A window shown now gets a frame from the manager (it tells the frame's size in
// _NET_FRAME_EXTENTS). Shown under a manager, a window is mapped, and so exposed,
// only once the manager has taken it; the program has then read the events of
// the manager's start before (the X server hands them over in order), so its
// windows from now on are handled as under a window manager. A window shown
// while openbox is still starting may stay unmapped: it is shown again.
bool WindowManager::rahmtFenster(int timeoutMs) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < timeoutMs) {
        QWidget probe;
        probe.setWindowTitle(QStringLiteral("probe"));
        probe.setGeometry(100, 100, 120, 60);
        probe.show();
        const QStringList id{QStringLiteral("-id"), QString::number(probe.winId())};
        if (QTest::qWaitForWindowExposed(&probe, 3000) &&
            QTest::qWaitFor(
                [&] {
                    return xprop(id, QStringLiteral("_NET_FRAME_EXTENTS"))
                        .contains(QLatin1Char('='));
                },
                3000))
            return true;
    }
    return false;
}
