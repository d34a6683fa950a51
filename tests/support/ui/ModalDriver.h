#pragma once
// Drives a modal window that the test is about to open: the action runs once
// the window is shown (inside its own event loop), so the test can type into
// it and close it.
//   onNextModal([](QWidget* w) { ...; w->findChild<QPushButton*>("ButtonOK")->click(); });
//   window->someAction->trigger(); // returns after the modal window closed
#include <QWidget>
#include <functional>

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);
