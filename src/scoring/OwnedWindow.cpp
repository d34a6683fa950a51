#include "scoring/OwnedWindow.h"

#include <QStyle>
#include <QWidget>

void showOwnedBy(QWidget* window, QWidget* owner) {
    QWidget* besitzer = owner ? owner->window() : nullptr;
    if (window->parentWidget() != besitzer) {
        const QPoint platz = window->pos();
        window->setParent(besitzer, window->windowFlags());
        window->move(platz);
    }
    window->show();
}

QSize frameExtent(const QWidget* window) {
    // Always the same estimate, never the frame the window manager drew: the
    // frame is unknown before a window is first shown, and a stored outer size
    // must give the same client size at the next start, or the window would
    // grow or shrink from session to session.
    const int rand = 4;
    return {2 * rand, 2 * rand + window->style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

QRect outerGeometry(const QWidget* window) {
    return {window->pos(), window->size() + frameExtent(window)};
}

void setOuterGeometry(QWidget* window, const QRect& outer) {
    const QSize client = outer.size() - frameExtent(window);
    window->resize(client.expandedTo(QSize(1, 1)));
    window->move(outer.topLeft());
}
