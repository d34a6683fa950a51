/*
 * Asks for the primary screen only under a QGuiApplication, since QScreen needs one, and otherwise
 * falls back to a fixed size.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
QSize bildschirmGroesse() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return s->size();
    return QSize(1024, 768);
}
} // namespace platform
