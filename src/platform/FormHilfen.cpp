#include "platform/FormHilfen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace platform {
namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* form, std::initializer_list<QWidget*> ausser)
        : QObject(form), m_form(form), m_ausser(ausser) {}

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || w == m_form || qobject_cast<QAbstractButton*>(w))
            return false;
        for (QWidget* a : m_ausser)
            if (a == w)
                return false;
        if (w->window() != m_form)
            return false;
        // A Tab to the control moves the focus through the window's tab order.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        return true;
    }

private:
    QWidget* m_form;
    QList<QWidget*> m_ausser;
};

class VerlassenFilter : public QObject {
public:
    VerlassenFilter(QWidget* feld, std::function<void()> handler)
        : QObject(feld), m_handler(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(ev)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_handler();
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

// Swallows Esc once it reaches the window itself, that is after every control
// has passed it on.
class EscFilter : public QObject {
public:
    explicit EscFilter(QWidget* form) : QObject(form) {}

    bool eventFilter(QObject*, QEvent* ev) override {
        return ev->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Cancel);
    }
};

void installiereAufKindern(QWidget* form, QObject* filter) {
    for (QWidget* w : form->findChildren<QWidget*>())
        w->installEventFilter(filter);
}

} // namespace

void enterWechseltFeld(QWidget* form, std::initializer_list<QWidget*> ausser) {
    // Installed on every child that exists now; call after the controls are built.
    installiereAufKindern(form, new EnterFilter(form, ausser));
}

void escSchliesstNicht(QWidget* form) {
    form->installEventFilter(new EscFilter(form));
}

void beimVerlassen(QWidget* feld, std::function<void()> handler) {
    feld->installEventFilter(new VerlassenFilter(feld, std::move(handler)));
}

QShortcut* fensterTaste(QWidget* form, const QKeySequence& taste, std::function<void()> handler) {
    auto* s = new QShortcut(taste, form);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, form, std::move(handler));
    return s;
}

} // namespace platform
