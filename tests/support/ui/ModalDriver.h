#pragma once
// Drives a modal window that the test is about to open: the action runs once
// the window is shown (inside its own event loop), so the test can type into
// it and close it.
//   onNextModal([](QWidget* w) { ...; w->findChild<QPushButton*>("ButtonOK")->click(); });
//   window->someAction->trigger(); // returns after the modal window closed
//
// A modal window holds the test in its event loop until it closes. So that a
// fault ends the test with a failure within seconds, not at the test's timeout,
// every test that links this unit watches its modal windows: one that stays on
// top while no action acts in it (none was given, the action is done, or the
// window came too late for its driver) fails the test after a bound (15 s), and
// every modal window is closed. Once the test has failed, such a window and those
// below it close at once.
#include <QWidget>
#include <functional>

// How long the drivers wait at the most for a window to show or become active.
// They go on as soon as it does; the bound is generous because a loaded machine
// (a test run beside a build) can leave the program waiting for seconds.
constexpr int kFensterFristMs = 30000;
// How long a driver waits for a shown window to become active before it acts
// anyway: some never do (a progress window of their own stands above them), and
// the action's own checks then report. The watch leaves the window open meanwhile.
constexpr int kAktivFristMs = 5000;

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = kFensterFristMs);

// Waits until `window` is itself the active window, the one whose shortcuts keys
// reach (false when it is not within `timeoutMs`). QTest::qWaitForWindowActive
// does not tell that for a dialog: its window counts as active as soon as the
// window it belongs to is, before its own activation has arrived.
[[nodiscard]] bool waitUntilActive(QWidget* window, int timeoutMs = kFensterFristMs);

// Runs `action` with the modal `window` marked as driven, so that the watch
// leaves it open while the action works in it (the drivers call this).
void driveModal(QWidget* window, const std::function<void()>& action);

// Sets the watch's bound while it lives (for the tests of the watch itself).
class ModalCloseBound {
public:
    explicit ModalCloseBound(int ms);
    ~ModalCloseBound();
    ModalCloseBound(const ModalCloseBound&) = delete;
    ModalCloseBound& operator=(const ModalCloseBound&) = delete;

private:
    int m_before;
};
