// Enter to the next field, leaving a field, and window keys.
#include "ModalDriver.h"
#include "platform/FormHilfen.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestFormHilfen : public QObject {
    Q_OBJECT
private slots:
    void enterMovesToNextField();
    void leavingCallsHandlerOnlyForRealMoves();
    void windowKeyWorksWhileButtonDisabled();
};

void TestFormHilfen::enterMovesToNextField() {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* a = new QLineEdit(&d);
    auto* b = new QLineEdit(&d);
    auto* keep = new QLineEdit(&d);
    auto* c = new QLineEdit(&d);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b),
                       static_cast<QWidget*>(keep), static_cast<QWidget*>(c)})
        l->addWidget(w);
    platform::enterWechseltFeld(&d, {keep});
    d.show();
    QVERIFY(waitUntilActive(&d));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), keep);
    QTest::keyClick(keep, Qt::Key_Return); // keeps Enter: the focus stays
    QCOMPARE(QApplication::focusWidget(), keep);
    QVERIFY(d.isVisible());
}

void TestFormHilfen::leavingCallsHandlerOnlyForRealMoves() {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* a = new QLineEdit(&d);
    auto* b = new QLineEdit(&d);
    l->addWidget(a);
    l->addWidget(b);
    int verlassen = 0;
    platform::beimVerlassen(a, [&] { ++verlassen; });
    d.show();
    QVERIFY(waitUntilActive(&d));
    a->setFocus();
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(a, &popup);
    QFocusEvent aktiv(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &aktiv);
    QCOMPARE(verlassen, 0);
    QTest::keyClick(a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(verlassen, 1);
}

void TestFormHilfen::windowKeyWorksWhileButtonDisabled() {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* e = new QLineEdit(&d);
    auto* knopf = new QPushButton(QStringLiteral("&Speichern F6"), &d);
    knopf->setEnabled(false);
    l->addWidget(e);
    l->addWidget(knopf);
    int gedrueckt = 0;
    platform::fensterTaste(&d, Qt::Key_F6, [&] { ++gedrueckt; });
    d.show();
    QVERIFY(waitUntilActive(&d));
    e->setFocus();
    QTest::keyClick(e, Qt::Key_F6);
    QCOMPARE(gedrueckt, 1);
}

QTEST_MAIN(TestFormHilfen)
#include "tst_formhilfen.moc"
