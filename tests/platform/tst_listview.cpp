// Scrolling a report-style list view to one of its rows.
#include "ModalDriver.h"
#include "platform/ListView.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

class TestListView : public QObject {
    Q_OBJECT

    static bool sichtbar(QTreeWidget& v, QTreeWidgetItem* it) {
        // visualItemRect is in viewport coordinates. A row counts as visible only when its whole
        // rectangle lies between 0 and the viewport height, so a row scrolled off has a negative
        // top or a bottom past the height.
        const QRect r = v.visualItemRect(it);
        return r.top() >= 0 && r.bottom() <= v.viewport()->height();
    }

private slots:
    void scrolls_data() {
        QTest::addColumn<bool>("proPixel");
        QTest::newRow("zeilenweise") << false;
        QTest::newRow("pixelweise") << true;
    }
    void scrolls() {
        QFETCH(bool, proPixel);
        QTreeWidget v;
        v.setColumnCount(2);
        // Per item the scroll bar counts rows, per pixel it counts pixels. ScrollListViewToItem
        // must bring the row into view with either unit.
        v.setVerticalScrollMode(proPixel ? QAbstractItemView::ScrollPerPixel
                                         : QAbstractItemView::ScrollPerItem);
        for (int i = 0; i < 200; ++i)
            new QTreeWidgetItem(&v, {QString::number(i), QStringLiteral("Zeile")});
        // 200 rows in a view 200 pixels high, so row 120 starts far below what is shown.
        v.resize(300, 200);
        v.show();
        // Row rectangles mean nothing until the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&v, kFensterFristMs));

        QTreeWidgetItem* weit = v.topLevelItem(120);
        QVERIFY(!sichtbar(v, weit));
        ScrollListViewToItem(weit, &v);
        QVERIFY(sichtbar(v, weit));

        // Already visible: nothing moves.
        const int stand = v.verticalScrollBar()->value();
        // The row at viewport height 60 is visible after the scroll above. The scroll bar value
        // must not change.
        ScrollListViewToItem(v.itemAt(0, 60), &v);
        QCOMPARE(v.verticalScrollBar()->value(), stand);

        // Above the top row: scrolls back up to it.
        QTreeWidgetItem* erste = v.topLevelItem(3);
        // After scrolling down to row 120, row 3 lies above the top.
        QVERIFY(!sichtbar(v, erste));
        ScrollListViewToItem(erste, &v);
        QVERIFY(sichtbar(v, erste));

        // Missing item or view: nothing happens.
        const int jetzt = v.verticalScrollBar()->value();
        ScrollListViewToItem(nullptr, &v);
        ScrollListViewToItem(weit, nullptr);
        QCOMPARE(v.verticalScrollBar()->value(), jetzt);
    }
};

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
