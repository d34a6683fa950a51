#pragma once
// Driving a window like a user: show it active, click list rows, buttons and
// menus, retype an input, read a list's rows and selection, drive the next
// modal window.
#include "ModalDriver.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QWidget;

// Shows the window and waits until it is active (false when it never is).
[[nodiscard]] bool zeigeAktiv(QWidget* w);
void klicke(QListWidget* l, int row);
void klicke(QAbstractButton* b);
// Types a text key by key into a widget, umlauts and other characters beyond
// ASCII included.
void tippeZeichen(QWidget* w, const QString& text);
// Replaces the text of an input by typing.
void tippe(QLineEdit* e, const QString& text);
QStringList zeilen(const QListWidget* l);
QList<int> auswahl(const QListWidget* l);
// Runs `aktion` once `fenster` is shown (inside its own event loop when it is
// modal), with the window made active so that keys reach its shortcuts.
void wennSichtbar(QWidget* fenster, std::function<void()> aktion);

// Clicks through a menu bar as a user does: the title in the bar, then the items
// of the menus that open. The window of the last item opens inside this call.
bool waehle(QMenuBar* leiste, const QStringList& pfad);
// The window under a closed modal one is active again, as after the user's click
// on it (the offscreen platform leaves no window active).
bool aktiviere(QWidget* w);
// The widget that has the keyboard focus.
QWidget* fokus();
// Types into the field that has the focus, then Enter moves on to the next field;
// an empty text keeps what the field shows.
void felder(const QStringList& texte);

// Drives the next modal window, which must be a T. When something fails, the
// window is closed (by the watch of ModalDriver.h) so that the test goes on
// instead of waiting in it.
template <class T, class F> void imFenster(F aktion) {
    onNextModal([aktion](QWidget* w) {
        if (!aktiviere(w)) // keys and focus belong to the active window
            QTest::qFail("Fenster nicht aktiv", __FILE__, __LINE__);
        else if (auto* d = qobject_cast<T*>(w))
            aktion(d);
        else
            QTest::qFail(qPrintable(QStringLiteral("unerwartetes Fenster ") + w->objectName()),
                         __FILE__, __LINE__);
    });
}
