#pragma once
// Driving a window like a user: show it active, click list rows and buttons,
// retype an input, read a list's rows and selection.
#include <QList>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QListWidget;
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
