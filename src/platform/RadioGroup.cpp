/*
 * A QGroupBox of radio buttons in an exclusive QButtonGroup whose ids are the item indices, so
 * checkedId gives the selected index or -1, and a stored byte maps straight to a button.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace platform {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    const int spalten = std::max(1, columns);
    // Rows are the item count divided by the columns, rounded up. Button i goes to row i % rows
    // and column i / rows, so 5 items in 2 columns put items 0..2 down the first column and 3..4
    // down the second.
    const int zeilen = (static_cast<int>(items.size()) + spalten - 1) / spalten;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        m_group->addButton(b, i);
        m_buttons.append(b);
        grid->addWidget(b, i % std::max(1, zeilen), i / std::max(1, zeilen));
    }
}

QRadioButton* RadioGroup::button(int index) const {
    return index >= 0 && index < count() ? m_buttons.at(index) : nullptr;
}

int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QRadioButton* b = button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button; lift that for a moment.
    m_group->setExclusive(false);
    for (QRadioButton* b : m_buttons)
        b->setChecked(false);
    m_group->setExclusive(true);
}

void RadioGroup::speichere(uint8_t& feld) const {
    const int index = itemIndex();
    if (index >= 0)
        feld = static_cast<uint8_t>(index);
}

} // namespace platform
