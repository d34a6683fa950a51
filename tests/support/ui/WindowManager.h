#pragma once
// A window manager (openbox) on the test's X display, as the program meets one
// on a club's PC. It frames, stacks and focuses the windows: a program's wish to
// activate a window becomes a message that the manager acts on later, in its own
// order, or not at all. Tests named tst_<name>_x11 run on an Xvfb of their own
// with no window manager; a test that needs one starts it before its windows are
// created and ends it after they are gone:
//   void initTestCase() { m_wm.emplace(); QVERIFY2(m_wm->manages(), qPrintable(m_wm->fehler())); }
//   void cleanupTestCase() { m_wm.reset(); }
#include <QProcess>
#include <QString>

class WindowManager {
public:
    // Starts openbox on the program's display and waits (at most `timeoutMs`)
    // until it manages windows: it has announced itself on the root window
    // (_NET_SUPPORTING_WM_CHECK) and has framed a window of this program.
    explicit WindowManager(int timeoutMs = 30000);
    // Ends it and waits until it is gone.
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool manages() const { return m_fehler.isEmpty(); }
    // Why it does not manage windows (empty when it does).
    QString fehler() const { return m_fehler; }

private:
    bool angekuendigt() const;
    bool rahmtFenster(int timeoutMs);

    QProcess m_openbox;
    QString m_fehler;
};
