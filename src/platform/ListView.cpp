#include "platform/ListView.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

void ScrollListViewToItem(QTreeWidgetItem* item, QTreeWidget* listView) {
    if (!item || !listView || item->treeWidget() != listView)
        return;
    // Distance from the top of the visible rows (where the top row starts).
    const int d = listView->visualItemRect(item).top();
    const int hoehe = listView->height();
    int pixel = 0;
    if (d > hoehe - 30)
        pixel = d - hoehe + 50;
    else if (d < 0)
        pixel = d;
    if (pixel == 0)
        return;
    QScrollBar* bar = listView->verticalScrollBar();
    if (listView->verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        bar->setValue(bar->value() + pixel);
        return;
    }
    // Scrolling by rows: whole rows, rounded away from the top row so the item shows.
    const int zeile = std::max(1, listView->visualItemRect(item).height());
    const int zeilen = pixel > 0 ? (pixel + zeile - 1) / zeile : -((-pixel + zeile - 1) / zeile);
    bar->setValue(bar->value() + zeilen);
}
