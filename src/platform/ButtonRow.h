#pragma once
// A dialog's row of push buttons (O&K, A&bbrechen, &Hilfe, ...), built in one
// place: every dialog whose buttons stand in one plain row gets it from here.
#include <QString>

#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace platform {

// One button of the row: its text with the '&' of its shortcut, and its objectName.
struct RowButton {
    QString text;
    QString name;
};

enum class RowAlign {
    Right,  // the buttons right-aligned after a stretch
    Center, // centred between two stretches
    Fill,   // no stretch: the buttons share the row's width
};

struct ButtonRowOptions {
    int defaultButton = 0; // index of the button Enter presses; -1 for none
    // true: Qt's own (in a dialog the focused button becomes the default one, and
    // without a default button the first one is); false: Enter in a field goes to
    // `defaultButton` only. A focused button takes Enter either way.
    bool autoDefault = true;
    RowAlign align = RowAlign::Right;
    int helpButton = -1;    // index of the help button, -1 for none
    QString helpTopic = {}; // with a help button: a click opens this topic
    bool helpOnF1 = false;  // F1 anywhere in the dialog opens the topic too
};

struct ButtonRow {
    QHBoxLayout* layout = nullptr;     // the row, for the caller to add to its layout
    std::vector<QPushButton*> buttons; // in the order given

    QPushButton* operator[](std::size_t i) const { return buttons[i]; }
};

// Creates the buttons as children of `dialog` in the order given (which is also
// their tab order) and lays them out in one row.
ButtonRow buttonRow(QWidget* dialog, std::initializer_list<RowButton> buttons,
                    const ButtonRowOptions& options = {});

} // namespace platform
