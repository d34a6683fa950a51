#include "scoring/FieldTyping.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

class PasteFilter : public QObject {
public:
    explicit PasteFilter(QLineEdit* field) : QObject(field), m_field(field) {}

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
    void paste(QClipboard::Mode mode) {
        if (!m_field->isReadOnly())
            typeIntoField(m_field, QGuiApplication::clipboard()->text(mode));
    }

    // The field's own menu, with its paste typing the clipboard.
    void contextMenu(const QPoint& pos) {
        QPointer<QMenu> menu = m_field->createStandardContextMenu();
        if (auto* einfuegen = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            disconnect(einfuegen, &QAction::triggered, nullptr, nullptr);
            connect(einfuegen, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
        menu->exec(pos);
        delete menu;
    }

    QLineEdit* m_field;
};

} // namespace

bool isEditingKey(const QKeyEvent* ke) {
    const QString t = ke->text();
    return t.isEmpty() || isControl(t[0]) || (ke->modifiers() & Qt::ControlModifier);
}

void typeIntoField(QLineEdit* field, const QString& text) {
    const QPointer<QLineEdit> f = field;
    for (const QChar c : text) {
        if (!f)
            return;
        if (isControl(c))
            continue;
        const int key = c.unicode() < 0x7F ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(f, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(f, &release);
    }
}

void pasteAsTyping(QLineEdit* field) {
    field->setAcceptDrops(false);
    field->installEventFilter(new PasteFilter(field));
}
