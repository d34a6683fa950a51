/*
 * Builds a horizontal layout of push buttons parented to the dialog, with stretches placed by the
 * alignment, then marks the default button and wires the help button to its topic.
 */
#include "platform/ButtonRow.h"

#include "platform/Hilfe.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace platform {

ButtonRow buttonRow(QWidget* dialog, std::initializer_list<RowButton> buttons,
                    const ButtonRowOptions& options) {
    ButtonRow row;
    row.layout = new QHBoxLayout();
    // Right and Center get a leading stretch; only Center also gets a trailing one.
    if (options.align != RowAlign::Fill)
        row.layout->addStretch(1);
    for (const RowButton& b : buttons) {
        auto* k = new QPushButton(b.text, dialog);
        k->setObjectName(b.name);
        if (!options.autoDefault)
            k->setAutoDefault(false);
        row.layout->addWidget(k);
        row.buttons.push_back(k);
    }
    if (options.align == RowAlign::Center)
        row.layout->addStretch(1);
    // defaultButton and helpButton must be valid indexes into the buttons given.
    if (options.defaultButton >= 0)
        row[std::size_t(options.defaultButton)]->setDefault(true);
    if (options.helpButton >= 0 && !options.helpTopic.isEmpty()) {
        // The topic is copied into the lambda, so the connection does not depend on `options`
        // outliving the call.
        const QString topic = options.helpTopic;
        QObject::connect(row[std::size_t(options.helpButton)], &QPushButton::clicked, dialog,
                         [dialog, topic] { zeigeHilfe(topic, dialog); });
        if (options.helpOnF1)
            setzeHilfeThema(dialog, topic);
    }
    return row;
}

} // namespace platform
