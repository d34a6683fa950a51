#include "TextFit.h"

#include "platform/FormHilfen.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

int breitesteZeile(const QFontMetrics& fm, const QString& text) {
    int b = 0;
    for (const QString& zeile : text.split(u'\n'))
        b = std::max(b, fm.horizontalAdvance(zeile));
    return b;
}

void pruefeLabel(const QLabel* l, QList<TextMisfit>& fehler) {
    if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;
    const QString text = l->buddy() ? platform::withoutShortcutMarks(l->text()) : l->text();
    // The label draws inside its contents rectangle, less its margin on both
    // sides and its indent on the side it is aligned to (with a frame and no
    // indent of its own, half an "x").
    int einzug = l->indent();
    if (einzug < 0 && l->frameWidth() > 0)
        einzug = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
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
    if (!b->icon().isNull())
        noetig += b->iconSize().width() + 4;
    int platz = 0;
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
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
    const int rand = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
            continue;
        const QString text = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int noetig = breitesteZeile(h->fontMetrics(), text);
        const int platz = h->sectionSize(c) - 2 * rand;
        if (noetig > platz) {
            const QString wo = h->parentWidget() ? h->parentWidget()->objectName() : QString();
            fehler.append({QStringLiteral("%1 Spalte %2").arg(wo).arg(c), text, noetig, platz});
        }
    }
}

} // namespace

QString TextMisfit::describe() const {
    return QStringLiteral("%1: \"%2\" braucht %3 px, hat %4 px")
        .arg(control, text)
        .arg(needed)
        .arg(room);
}

QList<TextMisfit> textsThatDoNotFit(QWidget* window) {
    QList<TextMisfit> fehler;
    const auto gezeigt = [window](const QWidget* w) {
        return (w == window || w->isVisibleTo(window)) && w->width() > 0;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!gezeigt(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            pruefeLabel(l, fehler);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            pruefeKnopf(b, fehler);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            pruefeKopf(h, fehler);
    }
    return fehler;
}
