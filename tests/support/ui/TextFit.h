#pragma once
// Whether a window shows its texts whole: every visible label, push button, check
// box, radio button and column title of a window, measured with the font it is
// drawn in (QFontMetrics::horizontalAdvance) against the width its control
// leaves for the text.
#include <QList>
#include <QString>

class QWidget;

struct TextMisfit {
    QString control; // objectName of the control (the header's view for a column title)
    QString text;    // the text as shown
    int needed = 0;  // pixels the text takes
    int room = 0;    // pixels the control leaves for it

    QString describe() const;
};

// The texts of `window` (itself and every child shown within it) that do not fit
// their controls. Labels that wrap and rich text are not measured.
QList<TextMisfit> textsThatDoNotFit(QWidget* window);
