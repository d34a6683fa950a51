#pragma once
// Typing into the filtered number fields of live scoring: which keys edit rather
// than type, and text that comes from the clipboard, the middle button, a drop or
// an input method taking the way of keys typed one by one, so that the field's
// key filter sees every character of it.
#include <functional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QString;

// A key that edits or moves instead of typing a character: no text, a control
// character (Backspace, Enter, and Delete, which carries U+007F under X11), or a
// key held with Ctrl.
bool isEditingKey(const QKeyEvent* ke);

// Sends each printable character of `text` to the field as a key press and
// release, as if typed at the caret.
void typeIntoField(QLineEdit* field, const QString& text);

// The paste item of a line edit's standard context menu, or null.
QAction* pasteAction(const QMenu* menu);

// Every way of pasting into the field (Ctrl+V, Shift+Insert, the context menu,
// the middle button) types the pasted text instead; drops are not taken. While
// `takesPaste` (if given) says no, pasting changes nothing. Text from an input
// method (a dead key and a digit, a compose sequence) is typed key by key as
// well, whatever `takesPaste` says. Install after the field's key filter, so
// that this one sees the events first.
void pasteAsTyping(QLineEdit* field, std::function<bool()> takesPaste = {});
