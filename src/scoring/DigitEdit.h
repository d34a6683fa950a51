#pragma once
// The number inputs of live scoring: a few digit places, blanks allowed as the
// empty places of the fixed-width inputs the scorers know.
class QLineEdit;
class QString;
class QWidget;

QLineEdit* digitEdit(QWidget* parent, const QString& name, int places);
// The places of such an input; with `tenth` a "." and one digit may follow them.
void setDigitPlaces(QLineEdit* edit, int places, bool tenth);
