#pragma once
// A titled group of radio buttons with one selected item index, as the
// program's settings dialogs use them for byte fields of the settings block.
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <cstdint>

class QButtonGroup;
class QRadioButton;

namespace platform {

class RadioGroup : public QGroupBox {
public:
    // Items are laid out column by column, `columns` side by side.
    RadioGroup(const QString& title, const QStringList& items, int columns = 1,
               QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_buttons.size()); }
    QRadioButton* button(int index) const;
    // -1 when no item is selected.
    int itemIndex() const;
    // Selects an item; an index out of range selects none.
    void setItemIndex(int index);

    // A stored byte in, the selection out: with no item selected (the stored
    // byte was out of range and the user chose nothing) the field keeps its value.
    void zeige(uint8_t feld) { setItemIndex(feld); }
    void speichere(uint8_t& feld) const;

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
};

} // namespace platform
