/*
 * Filters typing in the value field: a blank key is swallowed, and a comma key is passed on as a
 * period key with the same modifiers and repeat state. Every text change is checked with
 * JwNachtragTextAllowed, and a rejected text is replaced by the last accepted one.
 */
#include "annual/ui/JwWertEdit.h"

#include "annual/JwNachtrag.h"

#include <QKeyEvent>
#include <algorithm>

TJwWertEdit::TJwWertEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TJwWertEdit::Edit1Change);
}

void TJwWertEdit::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QStringLiteral(" ")) {
        event->accept();
        return;
    }
    if (event->text() == QStringLiteral(",")) {
        QKeyEvent punkt(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&punkt);
        event->setAccepted(punkt.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TJwWertEdit::Edit1Change() {
    if (m_zuruecknehmen)
        return;
    const QString t = text();
    if (JwNachtragTextAllowed(t)) {
        m_letzterText = t;
        return;
    }
    const int caret = std::max(0, cursorPosition() - 1);
    // The flag is set around setText because setText fires textChanged again, which would
    // otherwise run this check on the restored text.
    m_zuruecknehmen = true;
    setText(m_letzterText); // also empties the undo history
    m_zuruecknehmen = false;
    setCursorPosition(std::min(caret, static_cast<int>(m_letzterText.size())));
}
