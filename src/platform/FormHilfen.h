#pragma once
// Small behaviours that many windows share, so that each is written once:
// Enter moving to the next field, handlers for leaving a field, and window-wide
// function keys.
#include <QKeySequence>
#include <functional>

class QShortcut;
class QWidget;

namespace platform {

// Return/Enter in any child control of `form` moves the focus to the next
// control in tab order (buttons still take Enter as a click when they have the
// focus). `ausser` lists controls that keep Enter for themselves.
void enterWechseltFeld(QWidget* form, std::initializer_list<QWidget*> ausser = {});

// Calls `handler` when `feld` loses the focus to another control of its window.
// Losing it because another window was activated or a popup opened does not
// count: the user has not left the field.
void beimVerlassen(QWidget* feld, std::function<void()> handler);

// A key of the whole window (function keys, Esc, ...) that calls `handler`
// whichever control has the focus, also while the matching button is disabled.
QShortcut* fensterTaste(QWidget* form, const QKeySequence& taste, std::function<void()> handler);

// Esc no longer closes `form` (a dialog whose closing has consequences, closed
// only by its own command or the close box); Esc still works inside its
// controls (a drop-down list closes its popup).
void escSchliesstNicht(QWidget* form);

} // namespace platform
