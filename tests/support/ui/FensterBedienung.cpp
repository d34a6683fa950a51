#include "FensterBedienung.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <memory>

bool zeigeAktiv(QWidget* w) {
    w->show();
    return waitUntilActive(w);
}

void klicke(QListWidget* l, int row) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

// Near the left edge, where a radio button or check box has its indicator.
void klicke(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

void tippeZeichen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else // no key code of its own: the key event carries the character
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void tippe(QLineEdit* e, const QString& text) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    tippeZeichen(e, text);
}

QStringList zeilen(const QListWidget* l) {
    QStringList z;
    for (int r = 0; r < l->count(); ++r)
        z << l->item(r)->text();
    return z;
}

QList<int> auswahl(const QListWidget* l) {
    QList<int> rows;
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->isSelected())
            rows << r;
    return rows;
}

// Runs `aktion` once `fenster` is shown (inside its own event loop when it is modal).
void wennSichtbar(QWidget* fenster, std::function<void()> aktion) {
    auto* timer = new QTimer(fenster); // ends with the window
    // A loaded machine may take its time to show the window: the wait ends when
    // it shows, and only a window that never comes lets the deadline end it.
    const auto frist = std::make_shared<QDeadlineTimer>(kFensterFristMs);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (fenster->isVisible() || frist->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            if (fenster->isVisible()) {
                // Keys reach a window's shortcuts once it is the active window.
                driveModal(fenster, [&] {
                    fenster->activateWindow();
                    if (!waitUntilActive(fenster, kAktivFristMs))
                        qWarning() << "window not active:" << fenster->objectName();
                    aktion();
                });
            }
        }
    });
    timer->start();
}

static QAction* aktionMitText(const QList<QAction*>& aktionen, const QString& text) {
    for (QAction* a : aktionen)
        if (a->text() == text)
            return a;
    return nullptr;
}

bool waehle(QMenuBar* leiste, const QStringList& pfad) {
    QAction* a = aktionMitText(leiste->actions(), pfad.value(0));
    if (!a || !a->isEnabled())
        return false;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(a).center());
    for (int i = 1; i < pfad.size(); ++i) {
        QMenu* menue = a->menu();
        if (!menue || !QTest::qWaitFor([menue] { return menue->isVisible(); }, kFensterFristMs))
            return false;
        a = aktionMitText(menue->actions(), pfad[i]);
        if (!a || !a->isEnabled() || !a->isVisible())
            return false;
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
    }
    return true;
}

bool aktiviere(QWidget* w) {
    // Asked again while the closing window's own deactivation may still be on its way.
    const QDeadlineTimer frist(kFensterFristMs);
    do {
        w->activateWindow();
        if (waitUntilActive(w, 100))
            return true;
    } while (!frist.hasExpired());
    return false;
}

QWidget* fokus() {
    return QApplication::focusWidget();
}

void felder(const QStringList& texte) {
    for (const QString& t : texte) {
        if (!t.isEmpty())
            tippeZeichen(fokus(), t);
        QTest::keyClick(fokus(), Qt::Key_Return);
    }
}
