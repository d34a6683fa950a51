// Enter to the next field, leaving a field, and window keys.
#include "ModalDriver.h"
#include "platform/FormHilfen.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Tests the form helpers with real key and focus events in shown windows. Each test waits for its
// window to become active before moving the focus.
class TestFormHilfen : public QObject {
    Q_OBJECT
private slots:
    void enterMovesToNextField();
    void leavingCallsHandlerOnlyForRealMoves();
    void windowKeyWorksWhileButtonDisabled();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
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
    // Leaves keep out of the Enter handling; the checks at the end show that Enter in it neither
    // moves the focus nor closes the dialog.
    platform::enterWechseltFeld(&d, {keep});
    d.show();
    // Focus changes and key clicks only take effect in the active window, so every test waits for
    // it first.
    QVERIFY(waitUntilActive(&d));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), b);
    // The keypad's Enter has to behave like Return.
    QTest::keyClick(b, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), keep);
    QTest::keyClick(keep, Qt::Key_Return); // keeps Enter: the focus stays
    QCOMPARE(QApplication::focusWidget(), keep);
    QVERIFY(d.isVisible());
}

// Only a focus-out that really moves the focus on may call the handler.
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
    // A popup opening and the window losing activation both send FocusOut, but the field keeps its
    // place, so neither may count.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(a, &popup);
    QFocusEvent aktiv(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &aktiv);
    QCOMPARE(verlassen, 0);
    // Tab is a real move to b, so it counts exactly once.
    QTest::keyClick(a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(verlassen, 1);
}

// fensterTaste ties F6 to the window itself, so the key works even while the button that shows F6
// is disabled.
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

void TestFormHilfen::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalter");
    // The rows cover a plain window, a main window and a dialog, with Return, plain Enter and
    // keypad Enter, each with a push button and with a tool button.
    QTest::addColumn<bool>("werkzeug"); // the focused button is a tool button
    QTest::newRow("Fenster, Return")
        << "QWidget" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Hauptfenster, Enter")
        << "QMainWindow" << int(Qt::Key_Enter) << int(Qt::NoModifier) << false;
    QTest::newRow("Dialog mit Vorgabeknopf, Return")
        << "QDialog" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    // The keypad's Enter, as the window system delivers it.
    QTest::newRow("Dialog mit Vorgabeknopf, Enter des Ziffernblocks")
        << "QDialog" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    // A file dialog's "Neuen Ordner erstellen", the print dialog's "...".
    QTest::newRow("Werkzeugknopf im Dialog mit Vorgabeknopf, Return")
        << "QDialog" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Werkzeugknopf im Dialog, Enter des Ziffernblocks")
        << "QDialog" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    // The main window's tool bar.
    QTest::newRow("Werkzeugknopf im Hauptfenster, Return")
        << "QMainWindow" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
}

// In every kind of window Enter on the button that has the focus presses that
// button, once; Enter in a field keeps the window's meaning (here: the next field).
void TestFormHilfen::enterPressesTheFocusedButton() {
    QFETCH(QString, fenster);
    QFETCH(int, taste);
    QFETCH(int, umschalter);
    QFETCH(bool, werkzeug);
    std::unique_ptr<QWidget> w;
    if (fenster == "QMainWindow")
        w = std::make_unique<QMainWindow>();
    else if (fenster == "QDialog")
        w = std::make_unique<QDialog>();
    else
        w = std::make_unique<QWidget>();
    // A main window needs a central widget to hold the layout; any other kind of window takes the
    // layout directly.
    auto* innen = new QWidget;
    if (auto* m = qobject_cast<QMainWindow*>(w.get()))
        m->setCentralWidget(innen);
    else
        innen = w.get();
    auto* l = new QVBoxLayout(innen);
    auto* feld = new QLineEdit(innen);
    auto* vorgabe = new QPushButton(QStringLiteral("O&K"), innen);
    QAbstractButton* knopf = nullptr;
    if (werkzeug) {
        knopf = new QToolButton(innen);
        knopf->setText(QStringLiteral("..."));
    } else {
        auto* p = new QPushButton(QStringLiteral("A&bbrechen"), innen);
        // Without autoDefault, a dialog would not make this button its default when it gets the
        // focus, so a press can only come from the helper.
        p->setAutoDefault(false);
        knopf = p;
    }
    for (QWidget* k : {static_cast<QWidget*>(feld), static_cast<QWidget*>(vorgabe),
                       static_cast<QWidget*>(knopf)})
        l->addWidget(k);
    vorgabe->setAutoDefault(false);
    // vorgabe is the dialog's default button, so the test shows that Enter presses the focused
    // button and not the default one.
    vorgabe->setDefault(true);
    platform::enterWechseltFeld(w.get());
    QStringList gedrueckt;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(vorgabe), knopf})
        connect(b, &QAbstractButton::clicked, w.get(), [&gedrueckt, b] { gedrueckt << b->text(); });
    w->show();
    QVERIFY(waitUntilActive(w.get()));
    knopf->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), knopf);
    QTest::keyClick(knopf, Qt::Key(taste), Qt::KeyboardModifiers(umschalter));
    // Exactly one press, and it is the focused button's.
    QCOMPARE(gedrueckt, QStringList{knopf->text()});
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key(taste), Qt::KeyboardModifiers(umschalter));
    // Enter in the field only moves the focus on to the next widget: vorgabe gets the focus but is
    // not pressed, so the count stays at one.
    QCOMPARE(QApplication::focusWidget(), vorgabe);
    QCOMPARE(gedrueckt.size(), 1);
}

QTEST_MAIN(TestFormHilfen)
#include "tst_formhilfen.moc"
