#pragma once
// Pasting through a field's context menu, as a scorer does with the right mouse
// button: the menu is opened and its paste item chosen as soon as it shows. And
// text an input method commits to the field with the focus.
#include "scoring/FieldTyping.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

inline void pasteThroughContextMenu(QLineEdit* field) {
    auto* search = new QTimer(field);
    QObject::connect(search, &QTimer::timeout, field, [search] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        search->stop();
        search->deleteLater();
        if (QAction* paste = pasteAction(menu))
            paste->trigger();
        menu->close();
    });
    search->start(10);
    const QPoint middle = field->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Keyboard, middle, field->mapToGlobal(middle));
    QApplication::sendEvent(field, &e);
}

// What an input method hands the field when a composition ends (a dead key and
// the key after it, on a German keyboard).
inline void commitThroughInputMethod(QLineEdit* field, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(field, &e);
}
