#include "admin/QuenTlnListe.h"

#include <QHeaderView>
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
    return l;
}
