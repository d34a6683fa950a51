// Texts of the list windows are not cut off: the list window's menu bar shows
// every item, the overview's status panel its whole text.
#include "ModalDriver.h"
#include "TestFolder.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListX.h"
#include "data/QuenEinstellungen.h"

#include <QLabel>
#include <QMenuBar>
#include <QtTest>

class TestFensterbreite : public QObject {
    Q_OBJECT
private slots:
    void listWindowShowsEveryMenuItem() {
        TQuenErgListDlg d;
        QVERIFY(d.width() >= d.MainMenu1->sizeHint().width());
    }
    void statusPanelHoldsItsText() {
        TestFolder dir;
        ResetEinstellungen();
        InitLaufzeitDaten();
        TFormErgebnisListen d;
        d.StatusPanel->setText(QStringLiteral("gesamt 400 Ergebnislisten gefunden"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
        const int noetig = d.StatusPanel->fontMetrics().horizontalAdvance(d.StatusPanel->text());
        QVERIFY2(d.StatusPanel->width() >= noetig,
                 qPrintable(QStringLiteral("%1 < %2").arg(d.StatusPanel->width()).arg(noetig)));
    }
};

QTEST_MAIN(TestFensterbreite)
#include "tst_fensterbreite.moc"
