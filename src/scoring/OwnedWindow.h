#pragma once
// The modeless windows of live scoring (ring counter, target display, name
// window) stand beside a window that is modal or opened from a modal one. Qt
// blocks every window outside the modal window's family, so they become windows
// of their owner while shown.
#include <QRect>

class QWidget;

// Makes `window` a window of `owner`'s top-level window (keeping its place) and shows it.
void showOwnedBy(QWidget* window, QWidget* owner);

// The size of the window frame (outer minus client size) as the stored
// geometry counts it: a title bar and thin borders.
QSize frameExtent(const QWidget* window);

// Left, top, width and height of the window with its frame, as the settings store them.
QRect outerGeometry(const QWidget* window);
void setOuterGeometry(QWidget* window, const QRect& outer);
