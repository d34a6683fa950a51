// The two prompts of the ring counter, driven offscreen by keys: the shots per
// target card written into the counter's label (corrected to 1..15), and the
// red scoring-problem prompt that only OK closes.
#include "FensterBedienung.h"
#include "ModalDriver.h"
#include "forms/QuenForms.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenRzSchussSchb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Stands in for the ring counter: its label of shots per target card.
struct Zaehler {
    // The window registered as QuenRingzl_TlDlg; the shots prompt is expected at (300, 270), which
    // is 100 to the right of and 120 below the (200, 150) this window is moved to.
    QWidget fenster;
    QLabel* ssb = new QLabel(QStringLiteral("10"), &fenster);
    Zaehler() {
        // The shots prompt's accepted value is expected in this label's text, and its starting 10
        // is the text the prompt is expected to show prefilled.
        ssb->setObjectName(QStringLiteral("LabelSSB"));
        fenster.move(200, 150);
        RegistriereFormular(&QuenRingzl_TlDlg, &fenster);
    }
    // Unregistering in the destructor body runs before fenster is destroyed, so the registration
    // never points at a destroyed window once a test ends.
    ~Zaehler() { RegistriereFormular(&QuenRingzl_TlDlg, nullptr); }
};
} // namespace

class TestShotPrompts : public QObject {
    Q_OBJECT
private slots:
    void shotsPerTarget_data();
    void shotsPerTarget();
    void shotsPerTargetCancelled();
    void scoringProblemHasNoCancel();
};

// Each row pairs the typed text with the label expected afterwards: below 1 or empty becomes 1,
// above 15 becomes 15, and the edit refuses letters, so ab leaves it empty and gives 1.
void TestShotPrompts::shotsPerTarget_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("label");
    QTest::newRow("7") << "7"
                       << "7";
    QTest::newRow("15") << "15"
                        << "15";
    QTest::newRow("0") << "0"
                       << "1";
    QTest::newRow("nothing") << ""
                             << "1";
    QTest::newRow("16") << "16"
                        << "15";
    QTest::newRow("99") << "99"
                        << "15";
    QTest::newRow("letters refused") << "ab"
                                     << "1";
}

void TestShotPrompts::shotsPerTarget() {
    QFETCH(QString, getippt);
    QFETCH(QString, label);
    Zaehler zaehler;
    TQuenRzSchussSchbDlg d;
    QString vorbelegt, bereich;
    bool allesMarkiert = false;
    // Runs once the prompt is shown inside exec below, recording its prefilled text, range label
    // and selection before any key is typed.
    onNextModal([&](QWidget*) {
        vorbelegt = d.MaskEditSchpschb->text();
        bereich = d.Label2->text();
        allesMarkiert = d.focusWidget() == d.MaskEditSchpschb &&
                        d.MaskEditSchpschb->selectedText() == vorbelegt;
        // Typing replaces the selected text; Enter is the default button.
        QTest::keyClick(d.MaskEditSchpschb, Qt::Key_Delete);
        QTest::keyClicks(d.MaskEditSchpschb, getippt);
        QTest::keyClick(d.MaskEditSchpschb, Qt::Key_Return);
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(vorbelegt, QStringLiteral("10"));
    QCOMPARE(bereich, QStringLiteral("1-15"));
    QVERIFY(allesMarkiert);
    QCOMPARE(d.pos(), QPoint(300, 270));
    QCOMPARE(zaehler.ssb->text(), label);
}

// Cancel and Escape both reject, and in both cases the typed 3 never reaches the label; the same
// dialog is run twice.
void TestShotPrompts::shotsPerTargetCancelled() {
    Zaehler zaehler;
    TQuenRzSchussSchbDlg d;
    onNextModal([&](QWidget*) {
        QTest::keyClicks(d.MaskEditSchpschb, QStringLiteral("3"));
        klicke(d.CancelBtn);
    });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QCOMPARE(zaehler.ssb->text(), QStringLiteral("10"));
    onNextModal([&](QWidget*) {
        QTest::keyClicks(d.MaskEditSchpschb, QStringLiteral("3"));
        QTest::keyClick(d.MaskEditSchpschb, Qt::Key_Escape);
    });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QCOMPARE(zaehler.ssb->text(), QStringLiteral("10"));
}

// The scoring-problem prompt stays open through Escape and close(), and only Return accepts it,
// keeping what was typed.
void TestShotPrompts::scoringProblemHasNoCancel() {
    TQuenRzSchussEditDlg d;
    d.Label1->setText(QStringLiteral("Schuss Nr. %1 prüfen!").arg(4));
    d.MaskEdit1->setText(QStringLiteral("9"));
    bool nachEscOffen = false;
    bool markiert = false;
    onNextModal([&](QWidget*) {
        markiert =
            d.focusWidget() == d.MaskEdit1 && d.MaskEdit1->selectedText() == QStringLiteral("9");
        QTest::keyClick(d.MaskEdit1, Qt::Key_Escape);
        d.close();
        nachEscOffen = d.isVisible();
        // The 9 was fully selected when the prompt opened, so typing replaces it and the edit ends
        // as 10.
        QTest::keyClicks(d.MaskEdit1, QStringLiteral("10"));
        QTest::keyClick(d.MaskEdit1, Qt::Key_Return);
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(markiert);
    QVERIFY(nachEscOffen);
    QCOMPARE(d.MaskEdit1->text(), QStringLiteral("10"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Wertungsproblem"));
    // The title bar offers no close button, in line with the prompt having no way to cancel.
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
}

QTEST_MAIN(TestShotPrompts)
#include "tst_ShotPrompts.moc"
