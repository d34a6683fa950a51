/*
 * Builds and fills the list views shared by the participant windows: TeilnehmerListView creates
 * the widget, ListenTeilnehmerZeigen refills it from ErgebnisListe, TlnZeileWaehlen selects one
 * row and TlnKnopf makes their buttons.
 */
#include "admin/QuenTlnListe.h"

#include "data/QuenErgebnisliste.h"
#include "platform/ListView.h"
#include "platform/TextCodec.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

QTreeWidget* TeilnehmerListView(QWidget* parent, bool spaltenKlickbar) {
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QStringLiteral("ListView1"));
    l->setColumnCount(2);
    l->setHeaderLabels({QStringLiteral("S-Nr."), QStringLiteral("Name")});
    l->setColumnWidth(0, 38);
    l->setColumnWidth(1, 185);
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setAllColumnsShowFocus(true);
    l->header()->setSectionsClickable(spaltenKlickbar);
    // The columns fit beside the vertical scroll bar, so a click on a name
    // never scrolls the number column out of sight.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both columns plus the vertical scroll bar and both frame edges; with a 17-pixel bar and a
    // 1-pixel frame that is 38 + 185 + 17 + 2 = 242.
    l->setMinimumWidth(38 + 185 + l->verticalScrollBar()->sizeHint().width() + 2 * l->frameWidth());
    return l;
}

void ListenTeilnehmerZeigen(QTreeWidget* listView) {
    // Blocking the tree's own signals keeps clear() and the refill from reporting current-item or
    // selection changes.
    const QSignalBlocker block(listView);
    listView->clear();
    QList<QTreeWidgetItem*> zeilen;
    // Records numbered 0 or less get no row; the rows are added in one call.
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        if (ErgebnisListe[i].TlnNr > 0)
            zeilen.append(new QTreeWidgetItem({QString::number(ErgebnisListe[i].TlnNr),
                                               platform::fromFeld(ErgebnisListe[i].Name)}));
    listView->addTopLevelItems(zeilen);
}

QPushButton* TlnKnopf(QWidget* parent, const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

void TlnZeileWaehlen(QTreeWidget* listView, QTreeWidgetItem* item) {
    // Clearing first means a nullptr leaves no row selected.
    listView->clearSelection();
    if (!item)
        return;
    listView->setCurrentItem(item);
    item->setSelected(true);
    ScrollListViewToItem(item, listView);
}
