#pragma once
// The participant list of the participant windows: a report-style list view
// with the columns "S-Nr." (38) and "Name" (185), whole rows selected, read-only.
class QTreeWidget;
class QWidget;

QTreeWidget* TeilnehmerListView(QWidget* parent, bool spaltenKlickbar = false);
