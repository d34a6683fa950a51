#pragma once
// Input that goes through the X server as a person's does (xdotool's fake mouse
// and keys): the window system delivers it to the window under the pointer or
// with the keyboard focus, and Qt applies its modality to it, unlike events sent
// to a widget. For tests that run on an X display (tests/<folder>/tst_<name>_x11.cpp).
#include <QStringList>

class QPoint;
class QSize;
class QWidget;

// True when the program runs on an X display and xdotool is there.
bool xServerInputAvailable();
// A click at the middle of `w`, with the left button or the one given (X's
// numbers: 2 the middle button); `times` clicks in quick succession (3: a
// triple click, which selects a field's whole text).
bool xClick(const QWidget* w, int button = 1, int times = 1);
// A left click at `p` of `w` (a menu bar's title, a menu's item).
bool xClickAt(const QWidget* w, const QPoint& p);
// Asks the window manager to activate the window of `w` (_NET_ACTIVE_WINDOW, as
// a taskbar or pager does): no key and no click reaches the program.
bool xActivate(const QWidget* w);
// Keys by their X names ("F3", "Return", "7"), one after another, to the window
// that has the keyboard focus.
bool xKeys(const QStringList& keys);
// Resizes the window of `w` to the client size `size` through the X server, as
// a person dragging its border does, and waits until the server has done it.
bool xResize(const QWidget* w, const QSize& size);
// Asks the window manager to close the window of `w` (_NET_CLOSE_WINDOW, as a
// taskbar's or pager's close does, through wmctrl): the window is not activated.
bool xCloseRequest(const QWidget* w);
// Types a text (ASCII) character by character to the window that has the
// keyboard focus.
bool xType(const QString& text);
