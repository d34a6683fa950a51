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

bool mitTextformat(const QLabel* l) {
    return l->wordWrap() || l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

int breitesterText(const QFontMetrics& fm, const QStringList& texts) {
    int b = 0;
    for (const QString& t : texts)
        for (const QString& zeile : t.split(u'\n'))
            b = std::max(b, fm.horizontalAdvance(zeile));
    return b;
}

// The width a label, push button, check box or radio button needs for its own
// text and `also`; 0 for any other widget and for a label that wraps or shows rich text.
int noetigeBreite(const QWidget* w, const QStringList& also) {
    QStringList texte = also;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (mitTextformat(l))
            return 0;
        texte << (l->buddy() ? withoutShortcutMarks(l->text()) : l->text());
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w);
               b && (qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b) ||
                     qobject_cast<const QRadioButton*>(b))) {
        texte << withoutShortcutMarks(b->text());
    } else {
        return 0;
    }
    texte.removeAll(QString());
    return texte.isEmpty() ? 0 : widthShowingWhole(w, texte);
}

bool ueberlappenSenkrecht(const QRect& a, const QRect& b) {
    return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1;
}

// Widens the children of `container` that reached its right edge before it grew
// by `mehr`, and theirs in turn.
void rechtsAngelehnteMitwachsen(QWidget* container, int alteBreite, int mehr) {
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c->x() + c->width() != alteBreite)
            continue;
        const int vorher = c->width();
        c->resize(vorher + mehr, c->height());
        if (!c->layout())
            rechtsAngelehnteMitwachsen(c, vorher, mehr);
    }
}

// Lays out the children of a hand-placed container so that their texts fit and
// returns the width the container then needs (at least its present width).
int ordneNachTexten(QWidget* container, const QHash<const QWidget*, QStringList>& also) {
    QList<QWidget*> kinder;
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow())
            kinder << c;
    if (kinder.isEmpty() || container->layout())
        return container->width();
    std::stable_sort(kinder.begin(), kinder.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    int rechtsVorher = 0;
    for (const QWidget* c : kinder)
        rechtsVorher = std::max(rechtsVorher, c->x() + c->width());
    for (QWidget* c : kinder) {
        int mehr = 0;
        if (!c->layout() && !c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
            !qobject_cast<QAbstractButton*>(c)) {
            const int alt = c->width();
            mehr = ordneNachTexten(c, also) - alt;
            if (mehr > 0) {
                c->resize(alt + mehr, c->height());
                rechtsAngelehnteMitwachsen(c, alt, mehr);
            }
        } else {
            mehr = noetigeBreite(c, also.value(c)) - c->width();
            if (mehr > 0)
                c->resize(c->width() + mehr, c->height());
        }
        if (mehr <= 0)
            continue;
        const int rechtsAlt = c->x() + c->width() - mehr;
        for (QWidget* n : kinder)
            if (n != c && n->x() >= rechtsAlt && ueberlappenSenkrecht(n->geometry(), c->geometry()))
                n->move(n->x() + mehr, n->y());
    }
    int rechts = 0;
    for (const QWidget* c : kinder)
        rechts = std::max(rechts, c->x() + c->width());
    return std::max(container->width(), rechts + (container->width() - rechtsVorher));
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
    const int text = breitesterText(control->fontMetrics(), texts);
    if (auto* l = qobject_cast<const QLabel*>(control)) {
        // A label draws inside its contents rectangle, less its margin on both
        // sides and its indent on the side it is aligned to (with a frame and no
        // indent of its own, half an "x").
        int einzug = l->indent();
        if (einzug < 0 && l->frameWidth() > 0)
            einzug = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        return text + 2 * l->margin() + std::max(einzug, 0) + l->width() -
               l->contentsRect().width();
    }
    auto* b = qobject_cast<const QAbstractButton*>(control);
    if (!b)
        return control->width();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    QStyle* stil = b->style();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->autoDefault() || p->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect innen = stil->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        return text + icon + 2 * stil->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) + b->width() -
               innen.width();
    }
    const auto element = qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                              : QStyle::SE_CheckBoxContents;
    return text + icon + b->width() - stil->subElementRect(element, &opt, b).width();
}

void growToTexts(QWidget* form, const QHash<const QWidget*, QStringList>& also) {
    const int alt = form->width();
    const int neu = ordneNachTexten(form, also);
    if (neu <= alt)
        return;
    rechtsAngelehnteMitwachsen(form, alt, neu - alt);
    if (form->minimumWidth() == form->maximumWidth())
        form->setFixedWidth(neu);
    else
        form->resize(neu, form->height());
}

} // namespace platform
