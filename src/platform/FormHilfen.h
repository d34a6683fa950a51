#pragma once
// Small behaviours that many windows share, so that each is written once:
// Enter moving to the next field, handlers for leaving a field, window-wide
// function keys, menu commands, labels for texts that come from files or the
// user, and texts shown whole.
//
// In every window of the application Enter on a push button or tool button that
// has the focus presses that button (installed as the application starts);
// Enter in another control is the window's.
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QShortcut;
class QWidget;

namespace platform {

// Return/Enter in any child control of `form` moves the focus to the next
// control in tab order (buttons still take Enter as a click when they have the
// focus). `ausser` lists controls that keep Enter for themselves.
void enterWechseltFeld(QWidget* form, std::initializer_list<QWidget*> ausser = {});

// Calls `handler` when `feld` loses the focus to another control of its window.
// Losing it because another window was activated or a popup opened does not
// count: the user has not left the field. The handler runs after the field has
// taken its leaving, so it may give the focus back to it (a box about the value)
// with the text selected.
void beimVerlassen(QWidget* feld, std::function<void()> handler);

// A key of the whole window (function keys, Esc, ...) that calls `handler`
// whichever control has the focus, also while the matching button is disabled.
QShortcut* fensterTaste(QWidget* form, const QKeySequence& taste, std::function<void()> handler);

// Calls `handler` whenever the user chooses a row of `list`: when its current row
// changes, by the mouse or by the arrow keys, and when the current row is clicked
// again. Once per choice: a click that changes the row calls it once.
void onRowChosen(QListWidget* list, std::function<void()> handler);

// Esc no longer closes `form` (a dialog whose closing has consequences, closed
// only by its own command or the close box); Esc still works inside its
// controls (a drop-down list closes its popup).
void escSchliesstNicht(QWidget* form);

// Texts are shown whole. Push buttons keep the style's button margin between
// their text and their frame on both sides (the style's own size leaves half of
// it on each side, so a long text seems to touch the frame). Installed once for
// the application, before any window is made.
void installButtonMargins();

// A button's text as it is shown: "&" marks the shortcut, "&&" stands for one "&".
QString withoutShortcutMarks(const QString& text);

// The width `control` (a label, push button, check box or radio button) needs to
// show each of `texts` whole in its font, with what it keeps around its text.
int widthShowingWhole(const QWidget* control, const QStringList& texts);

// For a window whose controls are placed by hand (no layout): every label, push
// button, check box and radio button that is too narrow for its text grows to
// it, keeping its left edge; the controls right of it in its row move right by as
// much, containers grow around their children, controls reaching a container's
// right edge grow with it, and the window grows last. `also` names texts a
// control must hold beside its own (the values a label is filled with later).
// Controls never shrink, so calling it again only grows what a longer text needs.
void growToTexts(QWidget* form, const QHash<const QWidget*, QStringList>& also = {});

// A label for a text read from a file or typed by the user (a name, a club, a
// target's name, a title): shown as it stands, so "<b>Huber</b>" is not bold and
// no tag changes the layout. Labels with the program's own texts need none.
QLabel* plainLabel(QWidget* parent, const QString& objectName, const QString& text = {});

// A menu command of `window`: the action `name` with `text` added to `menu` (the
// menu bar or one of its menus). Its key works wherever the focus is in the
// window; triggering it calls `handler` of the window.
QAction* menuAction(QWidget* window, QWidget* menu, const char* name, const QString& text,
                    const QKeySequence& key);
template <typename Window>
QAction* menuAction(Window* window, QWidget* menu, const char* name, const QString& text,
                    const QKeySequence& key, void (Window::*handler)()) {
    QAction* a = menuAction(static_cast<QWidget*>(window), menu, name, text, key);
    QObject::connect(a, &QAction::triggered, window, handler);
    return a;
}

} // namespace platform
