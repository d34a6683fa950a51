#pragma once
// Helpers for the report-style list views of the program (QTreeWidget).
class QTreeWidget;
class QTreeWidgetItem;

// Scrolls the list view so that the item is visible: when the item lies more than
// the view's height less 30 pixels below the top row, the view scrolls down by
// that distance less the height plus 50 pixels; when it lies above the top row it
// scrolls up to it. Does nothing when either is missing.
void ScrollListViewToItem(QTreeWidgetItem* item, QTreeWidget* listView);
