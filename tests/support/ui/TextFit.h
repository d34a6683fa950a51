#pragma once
// Whether a window shows its texts whole: every visible label, push button, check
// box, radio button, column title and drop-down box entry of a window, measured
// with the font it is drawn in (QFontMetrics::horizontalAdvance) against the width
// its control leaves for the text; and whether its controls stand apart. A text
// shown twice over ("(*.csv) (*.csv)", also as a drop-down entry) does not pass
// either.
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

struct TextMisfit {
    QString control;    // objectName of the control (the header's view for a column title)
    QString text;       // the text as shown
    int needed = 0;     // pixels the text takes
    int room = 0;       // pixels the control leaves for it
    bool twice = false; // the text is one text repeated, not too wide

    QString describe() const;
};

// The texts of `window` (itself and every child shown within it) that do not fit
// their controls. Labels that wrap and rich text are not measured. A drop-down
// box is measured with its widest entry, as any entry may be chosen.
QList<TextMisfit> textsThatDoNotFit(QWidget* window);

struct WidgetOverlap {
    // Two controls with one parent that cover part of each other (in their
    // parent's child order), or a control and its parent when it reaches out of
    // the room the parent gives its children.
    enum Kind { Covers, SticksOut };
    Kind kind = Covers;
    QString first; // objectNames
    QString second;
    QRect firstGeometry;  // in the parent
    QRect secondGeometry; // the second control, or the parent's room for children

    QString describe() const;
};

// The controls shown within `window` that cover part of another with the same
// parent (one hides the other's text or frame, or takes its clicks) or reach out
// of their parent (a group box gives the room inside its frame, below its title).
// Qt's own parts of a control (names beginning with "qt_") are not looked at.
QList<WidgetOverlap> overlappingControls(QWidget* window);
