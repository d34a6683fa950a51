#pragma once
// Help: every window's F1 or help command opens its topic (a German HTML page
// compiled in under :/help/, e.g. "Quendo_2100_Ergebnislisten.html") in the
// program's one help window.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Shows the topic in the help window, above the window that asked (so it stays
// usable while that window is modal). An unknown topic shows a short note.
void zeigeHilfe(const QString& thema, QWidget* parent = nullptr);

// Gives a window its topic: F1 anywhere in the window opens it.
void setzeHilfeThema(QWidget* fenster, const QString& thema);
// The same for a window whose topic depends on what it shows: `thema` is asked
// at every F1. Every window's F1 goes through one of these two.
void setzeHilfeThema(QWidget* fenster, std::function<QString()> thema);

// Test hook: when set, zeigeHilfe() only reports the topic to it.
void setHilfeHookForTests(std::function<void(const QString&)> hook);

} // namespace platform
