#pragma once
// The participant list of the participant windows: a report-style list view
// with the columns "S-Nr." (38) and "Name" (185), whole rows selected, read-only.
class QPushButton;
class QTreeWidget;
class QWidget;

QTreeWidget* TeilnehmerListView(QWidget* parent, bool spaltenKlickbar = false);

// Fills the list view with one row per participant of the open list (number,
// name), in list order, without announcing a selection change.
void ListenTeilnehmerZeigen(QTreeWidget* listView);

// A button of the participant windows: Enter in an input never clicks it.
QPushButton* TlnKnopf(QWidget* parent, const char* text, const char* name);
