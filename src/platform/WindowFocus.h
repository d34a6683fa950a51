#pragma once
// Handing the keyboard focus from one window of the program to another, also
// where a window manager decides which window has it.
//
// Qt asks for an activation in one of two ways: through the window manager
// (the _NET_ACTIVE_WINDOW message), or, when the window that has the focus is
// one of the target's own windows (a window it owns, as result entry owns the
// ring counter), by setting the X focus itself with the time of the last event
// it read. The manager acts on its messages later and in its own order: an
// activation of the window being left, asked for a moment before (a take-over
// focuses the counter), or the manager's own return of the focus after a closed
// box, then comes after the X focus was set and takes it back, and the keys
// typed next go to the window left. Asking the manager for the target puts the
// wish behind those. Without a window manager the X focus is set at once, as Qt
// does it.
class QWidget;

namespace platform {

// Makes the window of `window` (a shown one) the active window; it keeps the control it
// has the focus on.
void activateWindowOf(QWidget* window);
// Gives `field` the keyboard focus where the program moves it (after a take-over,
// a proposal, a box about the field's value). A text field selects its text, as
// one reached with Tab does, so what the scorer types next replaces it instead
// of being appended to it.
void focusField(QWidget* field);
// Makes the window of `field` the active window, with the keyboard focus in
// `field` (given as focusField gives it).
void focusInWindow(QWidget* field);

} // namespace platform
