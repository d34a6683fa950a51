#include "scoring/FieldTyping.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

void sendKey(QWidget* target, QChar c) {
    const int key = c.unicode() < 0x7F ? c.toUpper().unicode() : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &release);
}

// Text an input method commits (a dead key and the key after it, a compose
// sequence) goes key by key to the line edit of the field's window that has the
// focus, as typing would: a field that moves the focus on after a key hands the
// next character to the next field.
void typeAtFocus(QLineEdit* field, const QString& text) {
    QWidget* const window = field->window();
    for (const QChar c : text) {
        auto* target = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!target || target->window() != window)
            return;
        if (!isControl(c))
            sendKey(target, c);
    }
}

class PasteFilter : public QObject {
public:
    PasteFilter(QLineEdit* field, std::function<bool()> takesPaste)
        : QObject(field), m_field(field), m_takesPaste(std::move(takesPaste)) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (obj != m_field)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                return false;
            paste(QClipboard::Clipboard);
            return true;
        case QEvent::InputMethod:
            // Nothing is composed inside the field; what the input method
            // commits is typed through the filters.
            typeAtFocus(m_field, static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            m_field->deselect();
            m_field->setCursorPosition(m_field->cursorPositionAt(me->position().toPoint()));
            paste(QClipboard::Selection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool takesPaste() const { return !m_field->isReadOnly() && (!m_takesPaste || m_takesPaste()); }

    void paste(QClipboard::Mode mode) {
        if (takesPaste())
            typeIntoField(m_field, QGuiApplication::clipboard()->text(mode));
    }

    // The field's own menu, with its paste typing the clipboard.
    void contextMenu(const QPoint& pos) {
        QPointer<QMenu> menu = m_field->createStandardContextMenu();
        if (QAction* einfuegen = pasteAction(menu)) {
            einfuegen->setEnabled(einfuegen->isEnabled() && takesPaste());
            disconnect(einfuegen, &QAction::triggered, nullptr, nullptr);
            connect(einfuegen, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
        menu->exec(pos);
        delete menu;
    }

    QLineEdit* m_field;
    std::function<bool()> m_takesPaste;
};

} // namespace

QAction* pasteAction(const QMenu* menu) {
    // Newer Qt names the item; older Qt only gives it its translated text, to
    // which the shortcut may be added after a tab.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste") ||
            (!a->isSeparator() && a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")))
            return a;
    return nullptr;
}

bool isEditingKey(const QKeyEvent* ke) {
    const QString t = ke->text();
    return t.isEmpty() || isControl(t[0]) || (ke->modifiers() & Qt::ControlModifier);
}

void typeIntoField(QLineEdit* field, const QString& text) {
    const QPointer<QLineEdit> f = field;
    for (const QChar c : text) {
        if (!f)
            return;
        if (!isControl(c))
            sendKey(f, c);
    }
}

void pasteAsTyping(QLineEdit* field, std::function<bool()> takesPaste) {
    field->setAcceptDrops(false);
    field->installEventFilter(new PasteFilter(field, std::move(takesPaste)));
}
