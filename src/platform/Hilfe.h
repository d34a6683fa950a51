#pragma once
// Help: every window's F1 or help button opens its topic (a German HTML page
// compiled in under :/help/, e.g. "Quendo_2100_Ergebnislisten.html") in the
// program's help window.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

void zeigeHilfe(const QString& thema, QWidget* parent = nullptr);

// Test hook: when set, zeigeHilfe() only reports the topic to it.
void setHilfeHookForTests(std::function<void(const QString&)> hook);

} // namespace platform
