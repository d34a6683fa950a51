// A dialog's button row: texts, names, order, Enter and help as asked.
#include "ModalDriver.h"
#include "platform/ButtonRow.h"
#include "platform/Hilfe.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestButtonRow : public QObject {
    Q_OBJECT
private slots:
    void buttonsInOrderWithTheirNames();
    void enterPressesTheDefaultOrTheFocusedButton_data();
    void enterPressesTheDefaultOrTheFocusedButton();
    void alignment_data();
    void alignment();
    void helpOnClickAndF1OnlyWhenAsked_data();
    void helpOnClickAndF1OnlyWhenAsked();
};

void TestButtonRow::buttonsInOrderWithTheirNames() {
    QDialog d;
    // Each entry is a text and an object name. With no options given, the first button is the
    // default.
    const platform::ButtonRow row =
        platform::buttonRow(&d, {{QStringLiteral("O&K"), QStringLiteral("OKBtn")},
                                 {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe")},
                                 {QStringLiteral("A&bbrechen"), QStringLiteral("CancelBtn")}});
    QCOMPARE(row.buttons.size(), std::size_t(3));
    // The stretch comes first and the buttons follow, which is why button i is at layout item i +
    // 1.
    QCOMPARE(row.layout->count(), 4); // the stretch and the three buttons
    const QStringList texts{"O&K", "&Hilfe", "A&bbrechen"};
    const QStringList names{"OKBtn", "ButtonHilfe", "CancelBtn"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(row[std::size_t(i)]->text(), texts[i]);
        QCOMPARE(row[std::size_t(i)]->objectName(), names[i]);
        QCOMPARE(row[std::size_t(i)]->parent(), &d);
        QCOMPARE(row.layout->itemAt(i + 1)->widget(), row[std::size_t(i)]);
        QCOMPARE(row[std::size_t(i)]->isDefault(), i == 0);
    }
    // The order given is the tab order.
    QCOMPARE(row[0]->nextInFocusChain(), row[1]);
    QCOMPARE(row[1]->nextInFocusChain(), row[2]);
}

void TestButtonRow::enterPressesTheDefaultOrTheFocusedButton_data() {
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<bool>("autoDefault");
    QTest::addColumn<bool>("focusOnSecond");
    QTest::addColumn<QString>("pressed");
    // The columns are the default button's index (-1 for none), autoDefault, where focus sits
    // before Enter, and the object name of the button Enter should press ("" for none).
    QTest::newRow("Vorgabe aus dem Feld") << 0 << true << false << "eins";
    QTest::newRow("Vorgabe zweiter Knopf") << 1 << true << false << "zwei";
    QTest::newRow("Fokus nimmt Enter") << 0 << true << true << "zwei";
    QTest::newRow("Fokus ohne autoDefault") << 0 << false << true << "zwei";
    QTest::newRow("ohne Vorgabe") << -1 << false << false << "";
}

void TestButtonRow::enterPressesTheDefaultOrTheFocusedButton() {
    QFETCH(int, defaultButton);
    QFETCH(bool, autoDefault);
    QFETCH(bool, focusOnSecond);
    QFETCH(QString, pressed);
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    auto* feld = new QLineEdit(&d);
    layout->addWidget(feld);
    const platform::ButtonRow row =
        platform::buttonRow(&d,
                            {{QStringLiteral("Eins"), QStringLiteral("eins")},
                             {QStringLiteral("Zwei"), QStringLiteral("zwei")}},
                            {.defaultButton = defaultButton, .autoDefault = autoDefault});
    layout->addLayout(row.layout);
    QString gedrueckt;
    for (QPushButton* b : row.buttons)
        connect(b, &QPushButton::clicked, &d, [&gedrueckt, b] { gedrueckt = b->objectName(); });
    d.show();
    // Focus and key events are only sent once the dialog is the active window.
    QVERIFY(waitUntilActive(&d));
    // The cast gives both branches of the conditional one type.
    QWidget* ziel = focusOnSecond ? static_cast<QWidget*>(row[1]) : feld;
    ziel->setFocus();
    // A focused button takes Enter even without autoDefault (the "Fokus ohne autoDefault" row).
    // With no default and focus in the field, nothing is pressed.
    QTest::keyClick(ziel, Qt::Key_Return);
    QCOMPARE(gedrueckt, pressed);
}

void TestButtonRow::alignment_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("stretchBefore");
    QTest::addColumn<bool>("stretchAfter");
    // Right puts a stretch only before the button, Center before and after, and Fill none, so the
    // button spans the row.
    QTest::newRow("rechts") << int(platform::RowAlign::Right) << true << false;
    QTest::newRow("mittig") << int(platform::RowAlign::Center) << true << true;
    QTest::newRow("ganze Breite") << int(platform::RowAlign::Fill) << false << false;
}

void TestButtonRow::alignment() {
    QFETCH(int, align);
    QFETCH(bool, stretchBefore);
    QFETCH(bool, stretchAfter);
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    const platform::ButtonRow row =
        platform::buttonRow(&d, {{QStringLiteral("OK"), QStringLiteral("OKBtn")}},
                            {.align = platform::RowAlign(align)});
    layout->addLayout(row.layout);
    // The 400-pixel width leaves room for any stretch to move the button well clear of the
    // margins.
    d.resize(400, 100);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
    const QRect r = row[0]->geometry();
    const int rand = d.layout()->contentsMargins().left();
    // The 10-pixel slack absorbs style spacing: a button within 10 pixels of the margin counts as
    // having no stretch on that side.
    QCOMPARE(r.left() > rand + 10, stretchBefore);
    QCOMPARE(r.right() < d.width() - rand - 10, stretchAfter);
}

void TestButtonRow::helpOnClickAndF1OnlyWhenAsked_data() {
    QTest::addColumn<bool>("onF1");
    QTest::addColumn<QStringList>("shown");
    const QString t = QStringLiteral("Quendo_2100_Ergebnislisten.html");
    // A click on the help button always shows the topic once. F1 adds a second showing only when
    // helpOnF1 is set.
    QTest::newRow("Knopf und F1") << true << QStringList{t, t};
    QTest::newRow("nur der Knopf") << false << QStringList{t};
}

void TestButtonRow::helpOnClickAndF1OnlyWhenAsked() {
    QFETCH(bool, onF1);
    QFETCH(QStringList, shown);
    QStringList gezeigt;
    // The hook collects every topic shown instead of opening help.
    platform::setHilfeHookForTests([&](const QString& t) { gezeigt << t; });
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    const platform::ButtonRow row =
        platform::buttonRow(&d,
                            {{QStringLiteral("O&K"), QStringLiteral("OKBtn")},
                             {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe")}},
                            {.helpButton = 1,
                             .helpTopic = QStringLiteral("Quendo_2100_Ergebnislisten.html"),
                             .helpOnF1 = onF1});
    layout->addLayout(row.layout);
    d.show();
    QVERIFY(waitUntilActive(&d));
    QTest::mouseClick(row[1], Qt::LeftButton);
    // F1 goes to the dialog itself, not to the help button.
    QTest::keyClick(&d, Qt::Key_F1);
    // The hook is cleared before the comparison. A failing QCOMPARE returns at once and would
    // otherwise leave the hook holding a reference to the dead local list.
    platform::setHilfeHookForTests({});
    QCOMPARE(gezeigt, shown);
    // Neither the help click nor F1 closes the dialog.
    QVERIFY(d.isVisible());
}

QTEST_MAIN(TestButtonRow)
#include "tst_buttonrow.moc"
