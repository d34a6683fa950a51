#pragma once
// The participant list of the participant windows: a report-style list view
// with the columns "S-Nr." (38) and "Name" (185), whole rows selected, read-only.
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

QTreeWidget* TeilnehmerListView(QWidget* parent, bool spaltenKlickbar = false);

// Fills the list view with one row per participant of the open list (number,
// name), in list order, without announcing a selection change.
void ListenTeilnehmerZeigen(QTreeWidget* listView);

// Makes `item` the one selected row (none for nullptr) and scrolls it into view.
void TlnZeileWaehlen(QTreeWidget* listView, QTreeWidgetItem* item);

// A button of the participant windows: Enter in an input never clicks it.
QPushButton* TlnKnopf(QWidget* parent, const char* text, const char* name);
