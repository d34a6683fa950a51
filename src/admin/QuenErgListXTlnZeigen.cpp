/*
 * Lets the user pick one participant of the open list. On each show, showEvent resets AuswahlNr,
 * fills the tree, selects the row of the record that ZintDat.TlnAuswahlIndex indexes, sorts, and
 * scrolls to that row. Sortieren reorders the rows by SortSpalte, which a header click sets and
 * which stays for the next showing. OK and a double click write the selected row's number into
 * AuswahlNr and accept, while cancel stores -1 and rejects.
 */
#include "admin/QuenErgListXTlnZeigen.h"

#include "admin/QuenTlnListe.h"
#include "admin/QuenTlnLogik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/ButtonRow.h"
#include "platform/ListView.h"
#include "platform/TextCodec.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

TQuenErgListXTlnZeigenDlg::TQuenErgListXTlnZeigenDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXTlnZeigenDlg"));
    setWindowTitle(QStringLiteral("Teilnehmer"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    ListView1 = TeilnehmerListView(this, true);
    QPalette pal = ListView1->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // info-tip colour
    ListView1->setPalette(pal);
    ListView1->setMinimumSize(260, 320);

    const platform::ButtonRow knoepfe =
        platform::buttonRow(this,
                            {{QStringLiteral("O&K"), QStringLiteral("OKBtn")},
                             {QStringLiteral("A&bbrechen"), QStringLiteral("CancelBtn")}},
                            {.autoDefault = false});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];
    connect(OKBtn, &QPushButton::clicked, this, &TQuenErgListXTlnZeigenDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TQuenErgListXTlnZeigenDlg::CancelBtnClick);
    // A double click takes the same path as OK, so it reads the selection rather than the clicked
    // item.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TQuenErgListXTlnZeigenDlg::OKBtnClick);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &TQuenErgListXTlnZeigenDlg::ListView1ColumnClick);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(ListView1);
    haupt->addLayout(knoepfe.layout);
}

void TQuenErgListXTlnZeigenDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, not from the program, so it keeps the
    // current rows and choice.
    if (event->spontaneous())
        return;
    // Every way of closing other than a choice yields -1, also from another list.
    AuswahlNr = -1;
    ListenTeilnehmerZeigen(ListView1);
    // The caller names a record; its row is found by the record's number.
    const int i = ZintDat.TlnAuswahlIndex;
    // Column 0 holds the participant number. An index outside the list gives 0, so the loop visits
    // no row and nothing is selected.
    const int nr = i >= 0 && i < ErgebnisListe.Count() ? ErgebnisListe[i].TlnNr : 0;
    for (int row = 0; nr > 0 && row < ListView1->topLevelItemCount(); ++row)
        if (QTreeWidgetItem* item = ListView1->topLevelItem(row); item->text(0).toInt() == nr) {
            ListView1->setCurrentItem(item);
            item->setSelected(true);
            break;
        }
    // Sorting comes after the selection so that Sortieren can carry the chosen item into the new
    // order.
    Sortieren();
    const auto sel = ListView1->selectedItems();
    ScrollListViewToItem(sel.isEmpty() ? nullptr : sel.first(), ListView1);
    ListView1->setFocus();
}

void TQuenErgListXTlnZeigenDlg::Sortieren() {
    const auto sel = ListView1->selectedItems();
    QTreeWidgetItem* gewaehlt = sel.isEmpty() ? nullptr : sel.first();
    QList<QTreeWidgetItem*> zeilen;
    // Items are taken out, not deleted, so their pointers, including the chosen one, stay valid
    // while they are sorted and put back.
    while (ListView1->topLevelItemCount() > 0)
        zeilen.append(ListView1->takeTopLevelItem(0));
    const int spalte = SortSpalte;
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [spalte](QTreeWidgetItem* a, QTreeWidgetItem* b) {
                         // Column 0 compares numerically, so 9 sorts before 10. Any other column
                         // sorts by the name in column 1.
                         if (spalte == 0)
                             return a->text(0).toInt() < b->text(0).toInt();
                         return VergleicheTlnNamen(a->text(1), b->text(1)) < 0;
                     });
    ListView1->addTopLevelItems(zeilen);
    if (gewaehlt) {
        ListView1->setCurrentItem(gewaehlt);
        gewaehlt->setSelected(true);
    }
}

void TQuenErgListXTlnZeigenDlg::ListView1ColumnClick(int spalte) {
    SortSpalte = spalte;
    Sortieren();
}

void TQuenErgListXTlnZeigenDlg::OKBtnClick() {
    const auto sel = ListView1->selectedItems();
    if (!sel.isEmpty())
        AuswahlNr = sel.first()->text(0).toInt();
    accept();
}

void TQuenErgListXTlnZeigenDlg::CancelBtnClick() {
    AuswahlNr = -1;
    reject();
}
