/*
 * Checks a window for texts that do not fit their controls and for controls that overlap or reach
 * out of their parent. textsThatDoNotFit walks the window's shown descendants. For each one it
 * first looks for a text repeated twice, then picks one width check by the control's type. Each
 * width check measures the widest text line with the control's font metrics against the width its
 * style leaves, and appends misses to one shared list. overlappingControls compares, for each
 * parent, its shown direct children pairwise and against the parent's room. Both describe methods
 * format an entry as German text.
 */
#include "TextFit.h"

#include "platform/FormHilfen.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

namespace {

// Measures each line split at '\n' and keeps the widest, so "ab\ncdef" is measured as "cdef"; an
// empty text gives 0.
int breitesteZeile(const QFontMetrics& fm, const QString& text) {
    int b = 0;
    for (const QString& zeile : text.split(u'\n'))
        b = std::max(b, fm.horizontalAdvance(zeile));
    return b;
}

void pruefeLabel(const QLabel* l, QList<TextMisfit>& fehler) {
    // Wrapping labels and rich text are left out, because their drawn width is not one line's
    // horizontal advance.
    if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;
    // Only a label with a buddy has its text passed through platform::withoutShortcutMarks; any
    // other label is measured exactly as stored.
    const QString text = l->buddy() ? platform::withoutShortcutMarks(l->text()) : l->text();
    // The label draws inside its contents rectangle, less its margin on both
    // sides and its indent on the side it is aligned to (with a frame and no
    // indent of its own, half an "x").
    int einzug = l->indent();
    if (einzug < 0 && l->frameWidth() > 0)
        einzug = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // Example: contents width 100, margin 2, indent -1 and no frame gives 100 - 4 - 0 = 96 px of
    // room.
    const int platz = l->contentsRect().width() - 2 * l->margin() - std::max(einzug, 0);
    const int noetig = breitesteZeile(l->fontMetrics(), text);
    if (noetig > platz)
        fehler.append({l->objectName(), text, noetig, platz});
}

void pruefeKnopf(const QAbstractButton* b, QList<TextMisfit>& fehler) {
    if (b->text().isEmpty())
        return;
    const QString text = platform::withoutShortcutMarks(b->text());
    int noetig = breitesteZeile(b->fontMetrics(), text);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // An icon takes its width plus a 4 px gap, so 50 px of text beside a 16 px icon needs 70 px.
    if (!b->icon().isNull())
        noetig += b->iconSize().width() + 4;
    int platz = 0;
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        // The rectangle is computed with the same default-button feature the button is drawn with.
        if (p->autoDefault() || p->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        // The text keeps the style's button margin from the frame on either side,
        // else it seems to touch the frame.
        platz = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() -
                2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
    } else if (qobject_cast<const QCheckBox*>(b)) {
        platz = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
    } else if (qobject_cast<const QRadioButton*>(b)) {
        platz = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width();
    } else {
        return; // tool buttons show icons
    }
    if (noetig > platz)
        fehler.append({b->objectName(), text, noetig, platz});
}

void pruefeKopf(const QHeaderView* h, QList<TextMisfit>& fehler) {
    const QAbstractItemModel* m = h->model();
    if (!m || h->orientation() != Qt::Horizontal)
        return;
    // The header margin is taken once for all sections and subtracted on both sides of each one.
    const int rand = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < h->count(); ++c) {
        // Hidden or zero-width sections show no text, so they are not measured.
        if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
            continue;
        const QString text = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int noetig = breitesteZeile(h->fontMetrics(), text);
        const int platz = h->sectionSize(c) - 2 * rand;
        if (noetig > platz) {
            const QString wo = h->parentWidget() ? h->parentWidget()->objectName() : QString();
            // The entry is named "<parent> Spalte <c>" after the header's parent widget; without a
            // parent the name starts with an empty name.
            fehler.append({QStringLiteral("%1 Spalte %2").arg(wo).arg(c), text, noetig, platz});
        }
    }
}

// A drop-down box draws the chosen entry in its edit field, one pixel in from
// either side.
void pruefeAuswahl(const QComboBox* c, QList<TextMisfit>& fehler) {
    if (c->isEditable() || c->count() == 0)
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = c->hasFrame();
    const int platz =
        c->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
            .width() -
        2;
    QString breitester;
    int noetig = 0;
    // Every entry is measured and the first widest one is kept; if all entries are empty, noetig
    // stays 0 and no miss is reported.
    for (int i = 0; i < c->count(); ++i) {
        const int b = c->fontMetrics().horizontalAdvance(c->itemText(i));
        if (b > noetig) {
            noetig = b;
            breitester = c->itemText(i);
        }
    }
    if (noetig > platz)
        fehler.append({c->objectName(), breitester, noetig, platz});
}

bool eigenesTeil(const QWidget* w) {
    // Widgets whose name starts with "qt_" are left out of the overlap check.
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// "A A": the same text twice, one blank between.
bool repeatsItself(const QString& text) {
    // Example: "ab ab" has size 5 and half 2, text[2] is a blank, and "ab" equals "ab", so it
    // repeats. An even size, or a single character (half 0), never counts.
    const qsizetype haelfte = text.size() / 2;
    return text.size() % 2 == 1 && haelfte > 0 && text[haelfte] == u' ' &&
           QStringView(text).left(haelfte) == QStringView(text).mid(haelfte + 1);
}

void pruefeDoppelt(const QWidget* w, QList<TextMisfit>& fehler) {
    QStringList texte;
    // Label text is checked as stored, while button text has its shortcut marks removed first.
    if (auto* l = qobject_cast<const QLabel*>(w))
        texte << l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        texte << platform::withoutShortcutMarks(b->text());
    else if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            texte << c->itemText(i);
    else if (auto* h = qobject_cast<const QHeaderView*>(w); h && h->model())
        for (int i = 0; i < h->count(); ++i)
            texte << h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
    // Repeat entries carry needed and room 0 and twice set, so describe prints them as "doppelt".
    for (const QString& t : texte)
        if (repeatsItself(t))
            fehler.append({w->objectName(), t, 0, 0, true});
}

} // namespace

QString WidgetOverlap::describe() const {
    // Formats a rectangle as "x,y wxh".
    auto r = [](const QRect& g) {
        return QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    };
    const QString muster = kind == Covers ? QStringLiteral("%1 (%2) überdeckt %3 (%4)")
                                          : QStringLiteral("%1 (%2) ragt aus %3 (%4)");
    return muster.arg(first, r(firstGeometry), second, r(secondGeometry));
}

QList<WidgetOverlap> overlappingControls(QWidget* window) {
    QList<WidgetOverlap> ueber;
    // The window comes first, so its own direct children are compared as well.
    QList<QWidget*> eltern{window};
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(window) && !eigenesTeil(w))
            eltern << w;
    for (QWidget* e : eltern) {
        QList<QWidget*> kinder;
        // Only direct children are taken, so each compared pair shares one parent and one
        // coordinate system.
        for (QWidget* k : e->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isWindow() && k->isVisibleTo(window) && !eigenesTeil(k) &&
                !k->geometry().isEmpty())
                kinder << k;
        // A group box sets its contents margins to its frame and title.
        const QRect raum = qobject_cast<QGroupBox*>(e) ? e->contentsRect() : e->rect();
        for (qsizetype i = 0; i < kinder.size(); ++i) {
            // A child's geometry is in its parent's coordinates, the same ones as raum, so the
            // containment test needs no mapping.
            if (!raum.contains(kinder[i]->geometry()))
                ueber.append({WidgetOverlap::SticksOut, kinder[i]->objectName(), e->objectName(),
                              kinder[i]->geometry(), raum});
            // Starting j at i + 1 reports each pair once, with the earlier child in child order as
            // first.
            for (qsizetype j = i + 1; j < kinder.size(); ++j)
                if (kinder[i]->geometry().intersects(kinder[j]->geometry()))
                    ueber.append({WidgetOverlap::Covers, kinder[i]->objectName(),
                                  kinder[j]->objectName(), kinder[i]->geometry(),
                                  kinder[j]->geometry()});
        }
    }
    return ueber;
}

QString TextMisfit::describe() const {
    if (twice)
        return QStringLiteral("%1: \"%2\" doppelt").arg(control, text);
    return QStringLiteral("%1: \"%2\" braucht %3 px, hat %4 px")
        .arg(control, text)
        .arg(needed)
        .arg(room);
}

QList<TextMisfit> textsThatDoNotFit(QWidget* window) {
    QList<TextMisfit> fehler;
    const auto gezeigt = [window](const QWidget* w) {
        // Widgets with zero width are skipped, since they show no text.
        return (w == window || w->isVisibleTo(window)) && w->width() > 0;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!gezeigt(w))
            continue;
        // The repeat check runs for every shown widget. After it, at most one width check runs,
        // and a QLabel is matched before the button types.
        pruefeDoppelt(w, fehler);
        if (auto* l = qobject_cast<QLabel*>(w))
            pruefeLabel(l, fehler);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            pruefeKnopf(b, fehler);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            pruefeKopf(h, fehler);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            pruefeAuswahl(c, fehler);
    }
    return fehler;
}
