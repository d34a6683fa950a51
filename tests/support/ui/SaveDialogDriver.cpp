/*
 * Runs the real file dialogs while recording the program's message boxes, and drives a
 * QFileDialog's child widgets through the X display. RealFileDialogs forwards the three
 * file-dialog calls to the services installed before it and answers every box Ok. The driver
 * functions find the dialog's widgets by the object names Qt gives them, send clicks and keys with
 * xClick, xType and xKeys, and then wait with QTRY macros until the dialog shows the change,
 * because X input arrives asynchronously. A failed QVERIFY returns from the helper at once and
 * marks the test failed.
 */
#include "SaveDialogDriver.h"

#include "ModalDriver.h"
#include "XServerInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

// m_qt takes platform::ui() before this object installs itself, so the forwarding calls reach the
// services that were active before, not this object.
RealFileDialogs::RealFileDialogs() : m_qt(platform::ui()) {
    platform::setUiServices(this);
}
RealFileDialogs::~RealFileDialogs() {
    platform::setUiServices(nullptr);
}

platform::Answer RealFileDialogs::message(QWidget*, const QString& title, const QString& text,
                                          platform::Icon, platform::Buttons) {
    // Each box is kept as "title: text" and answered Ok, whatever its icon and buttons.
    messages << title + QStringLiteral(": ") + text;
    return platform::Answer::Ok;
}
QString RealFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter, QString* selectedFilter) {
    return m_qt.openFileName(parent, caption, dir, filter, selectedFilter);
}
QString RealFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter, QString* selectedFilter,
                                      platform::KeptEnding kept, const QString& defaultSuffix) {
    return m_qt.saveFileName(parent, caption, dir, filter, selectedFilter, kept, defaultSuffix);
}
QString RealFileDialogs::existingDirectory(QWidget* parent, const QString& caption,
                                           const QString& dir) {
    return m_qt.existingDirectory(parent, caption, dir);
}

bool saveDialogTestsCanRun() {
    // Enabled before the X check, so it holds even when the tests are then skipped.
    QStandardPaths::setTestModeEnabled(true);
    return xServerInputAvailable();
}

QString savedMessage(const QString& path) {
    // Has to match the program's text exactly, line breaks included, for comparisons with messages
    // to succeed.
    return QStringLiteral("Info: Datei\n%1\nerfolgreich gespeichert!").arg(path);
}

QPushButton* acceptButton(QFileDialog* d) {
    // Without the box the loop runs over an empty list and the result is nullptr; otherwise it is
    // the first button whose role is AcceptRole.
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

QString nameField(QFileDialog* d) {
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The placeholder makes a failed comparison show that the widget is missing rather than an
    // empty text.
    return name ? name->text() : QStringLiteral("<kein Namensfeld>");
}

QString typeBox(QFileDialog* d) {
    auto* typ = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    return typ ? typ->currentText() : QStringLiteral("<keine Typenliste>");
}

void typeName(QFileDialog* d, const QString& name) {
    QVERIFY(d);
    QVERIFY(QTest::qWaitForWindowExposed(d, kFensterFristMs));
    auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(feld);
    const QString vorher = feld->text();
    // A triple click selects all of a shown name so that typing replaces it; an empty field needs
    // one click.
    QVERIFY(xClick(feld, 1, vorher.isEmpty() ? 1 : 3));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), feld, kFensterFristMs);
    // Confirms the whole old text is selected before any key is sent; for an empty field both
    // sides are empty.
    QTRY_COMPARE_WITH_TIMEOUT(feld->selectedText(), vorher, kFensterFristMs);
    QVERIFY(xType(name));
    QTRY_COMPARE_WITH_TIMEOUT(feld->text(), name, kFensterFristMs);
}

void chooseType(QFileDialog* d, const QString& typ) {
    auto* typen = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(typen);
    const int ziel = typen->findText(typ);
    QVERIFY2(ziel >= 0, qPrintable(typ));
    QVERIFY(xClick(typen));
    // Keys are sent only once the popup list is open, otherwise they would reach the closed box.
    QTRY_VERIFY_WITH_TIMEOUT(typen->view()->isVisible(), kFensterFristMs);
    QStringList tasten;
    // Only one of the two loops runs: from index 0 to target 2 the keys are Down, Down, Return; at
    // the target already only Return.
    for (int i = typen->currentIndex(); i < ziel; ++i)
        tasten << QStringLiteral("Down");
    for (int i = typen->currentIndex(); i > ziel; --i)
        tasten << QStringLiteral("Up");
    tasten << QStringLiteral("Return");
    QVERIFY(xKeys(tasten));
    QTRY_VERIFY_WITH_TIMEOUT(!typen->view()->isVisible(), kFensterFristMs);
    // Checks that the dialog itself took the type, not only the box's list.
    QTRY_COMPARE_WITH_TIMEOUT(d->selectedNameFilter(), typ, kFensterFristMs);
}

void answerNextQuestion(QStringList& questions, QMessageBox::StandardButton answer) {
    // `questions` is captured by reference and filled when the box opens later, so it has to live
    // until then; a failed QVERIFY leaves only the lambda.
    onNextModal([&questions, answer](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        // The text is kept before the click, while the box still exists.
        questions << box->text();
        QVERIFY(QTest::qWaitForWindowExposed(box, kFensterFristMs));
        QVERIFY(xClick(box->button(answer)));
    });
}
