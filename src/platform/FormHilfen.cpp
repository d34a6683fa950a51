#include "platform/FormHilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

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

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::FocusOut || m_weitergereicht)
            return false;
        const auto reason = static_cast<QFocusEvent*>(ev)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // The field takes its leaving first (a text field drops its selection
        // there), so that a handler that gives the focus back to it after a box
        // leaves its text selected, as a field reached with Tab shows it.
        m_weitergereicht = true;
        QCoreApplication::sendEvent(obj, ev);
        m_weitergereicht = false;
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
    bool m_weitergereicht = false;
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

// Remembers the current row when a mouse button goes down on the list, so that a
// click can tell whether it chose the row it landed on anew.
class RowPressFilter : public QObject {
public:
    explicit RowPressFilter(QListWidget* list) : QObject(list), m_list(list) {}

    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::MouseButtonPress)
            rowAtPress = m_list->currentRow();
        return false;
    }
    int rowAtPress = -1;

private:
    QListWidget* m_list;
};

// Enter on a push button or tool button that has the focus presses that button,
// in every window, as a focused button does on Windows; the keypad's Enter is
// Enter too. Qt lets a focused button take Enter only when it is an auto-default
// push button of a dialog; any other button (a tool button always: a file
// dialog's "Neuen Ordner erstellen", the print dialog's "...", a tool bar's
// buttons) passes the key on to its window, where the dialog's default button
// takes it (another button than the one the user chose) or nothing does (a
// plain window). Enter in any other control, a check box or a radio button
// too, keeps the meaning its window gives it.
class FocusedButtonEnter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(ev);
        if ((ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter) ||
            (ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(obj);
        if (!knopf || !(qobject_cast<QPushButton*>(knopf) || qobject_cast<QToolButton*>(knopf)) ||
            !knopf->hasFocus() || !knopf->isEnabled())
            return false;
        knopf->click();
        return true;
    }
};

// For the whole application from its start, before any window is made: the
// program and every test that makes its windows press buttons alike.
void installFocusedButtonEnter() {
    qApp->installEventFilter(new FocusedButtonEnter(qApp));
}

void installiereAufKindern(QWidget* form, QObject* filter) {
    for (QWidget* w : form->findChildren<QWidget*>())
        w->installEventFilter(filter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFocusedButtonEnter)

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

QLabel* plainLabel(QWidget* parent, const QString& objectName, const QString& text) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

void onRowChosen(QListWidget* list, std::function<void()> handler) {
    auto* filter = new RowPressFilter(list);
    list->viewport()->installEventFilter(filter);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [handler](int row) {
        if (row >= 0)
            handler();
    });
    // A changed row has been handled above; a click on the row that was current
    // already chooses it again.
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list, filter, handler](QListWidgetItem* item) {
                         if (list->row(item) == filter->rowAtPress)
                             handler();
                     });
}

QShortcut* fensterTaste(QWidget* form, const QKeySequence& taste, std::function<void()> handler) {
    auto* s = new QShortcut(taste, form);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, form, std::move(handler));
    return s;
}

QAction* menuAction(QWidget* window, QWidget* menu, const char* name, const QString& text,
                    const QKeySequence& key) {
    auto* a = new QAction(text, window);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    menu->addAction(a);
    window->addAction(a); // the key works wherever the focus is in the window
    return a;
}

} // namespace platform

// ---- texts shown whole ----------------------------------------------------------

namespace platform {
namespace {

class ButtonMarginStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_PushButton)
            s.rwidth() += pixelMetric(PM_ButtonMargin, option, widget);
        return s;
    }
};

bool showsFormattedText(const QLabel* l) {
    return l->wordWrap() || l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

int widestText(const QFontMetrics& fm, const QStringList& texts) {
    int b = 0;
    for (const QString& t : texts)
        for (const QString& line : t.split(u'\n'))
            b = std::max(b, fm.horizontalAdvance(line));
    return b;
}

// The width a label, push button, check box or radio button needs for its own
// text and `also`; 0 for any other widget and for a label that wraps or shows rich text.
int neededWidth(const QWidget* w, const QStringList& also) {
    QStringList texts = also;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (showsFormattedText(l))
            return 0;
        texts << (l->buddy() ? withoutShortcutMarks(l->text()) : l->text());
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w);
               b && (qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b) ||
                     qobject_cast<const QRadioButton*>(b))) {
        texts << withoutShortcutMarks(b->text());
    } else {
        return 0;
    }
    texts.removeAll(QString());
    return texts.isEmpty() ? 0 : widthShowingWhole(w, texts);
}

bool overlapVertically(const QRect& a, const QRect& b) {
    return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1;
}

// Widens the children of `container` that reached its right edge before it grew
// by `more`, and theirs in turn.
void growRightAligned(QWidget* container, int oldWidth, int more) {
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c->x() + c->width() != oldWidth)
            continue;
        const int before = c->width();
        c->resize(before + more, c->height());
        if (!c->layout())
            growRightAligned(c, before, more);
    }
}

// Lays out the children of a hand-placed container so that their texts fit and
// returns the width the container then needs (at least its present width).
int layOutForTexts(QWidget* container, const QHash<const QWidget*, QStringList>& also) {
    QList<QWidget*> children;
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow())
            children << c;
    if (children.isEmpty() || container->layout())
        return container->width();
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    int rightBefore = 0;
    for (const QWidget* c : children)
        rightBefore = std::max(rightBefore, c->x() + c->width());
    for (QWidget* c : children) {
        int more = 0;
        if (!c->layout() && !c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
            !qobject_cast<QAbstractButton*>(c)) {
            const int old = c->width();
            more = layOutForTexts(c, also) - old;
            if (more > 0) {
                c->resize(old + more, c->height());
                growRightAligned(c, old, more);
            }
        } else {
            more = neededWidth(c, also.value(c)) - c->width();
            if (more > 0)
                c->resize(c->width() + more, c->height());
        }
        if (more <= 0)
            continue;
        const int oldRight = c->x() + c->width() - more;
        for (QWidget* n : children)
            if (n != c && n->x() >= oldRight && overlapVertically(n->geometry(), c->geometry()))
                n->move(n->x() + more, n->y());
    }
    int right = 0;
    for (const QWidget* c : children)
        right = std::max(right, c->x() + c->width());
    return std::max(container->width(), right + (container->width() - rightBefore));
}

} // namespace

QString withoutShortcutMarks(const QString& text) {
    QString s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        s += text[i];
    }
    return s;
}

void installButtonMargins() {
    if (dynamic_cast<ButtonMarginStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(
        new ButtonMarginStyle(QStyleFactory::create(QApplication::style()->name())));
}

int widthShowingWhole(const QWidget* control, const QStringList& texts) {
    const int text = widestText(control->fontMetrics(), texts);
    if (auto* l = qobject_cast<const QLabel*>(control)) {
        // A label draws inside its contents rectangle, less its margin on both
        // sides and its indent on the side it is aligned to (with a frame and no
        // indent of its own, half an "x").
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        return text + 2 * l->margin() + std::max(indent, 0) + l->width() -
               l->contentsRect().width();
    }
    auto* b = qobject_cast<const QAbstractButton*>(control);
    if (!b)
        return control->width();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    QStyle* style = b->style();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->autoDefault() || p->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect inner = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        return text + icon + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) + b->width() -
               inner.width();
    }
    const auto element = qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                              : QStyle::SE_CheckBoxContents;
    return text + icon + b->width() - style->subElementRect(element, &opt, b).width();
}

void growToTexts(QWidget* form, const QHash<const QWidget*, QStringList>& also) {
    const int old = form->width();
    const int needed = layOutForTexts(form, also);
    if (needed <= old)
        return;
    growRightAligned(form, old, needed - old);
    if (form->minimumWidth() == form->maximumWidth())
        form->setFixedWidth(needed);
    else
        form->resize(needed, form->height());
}

} // namespace platform
