#pragma once
// Qt's real save dialog of the UI service (platform::ui().saveFileName), driven
// on an X display as a person does: the name typed into its field key by key, the
// type chosen in its type box, the overwrite question answered by a click
// (XServerInput). The program's own boxes are recorded meanwhile.
#include "platform/UiServices.h"

#include <QMessageBox>
#include <QStringList>

class QFileDialog;
class QPushButton;

// Installs itself for its scope: message boxes are recorded and answered Ok,
// the file dialogs are the real ones.
class RealFileDialogs final : public platform::UiServices {
public:
    RealFileDialogs();
    ~RealFileDialogs() override;
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

    QStringList messages; // "title: text"

    platform::Answer message(QWidget*, const QString& title, const QString& text, platform::Icon,
                             platform::Buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter, platform::KeptEnding kept,
                         const QString& defaultSuffix) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    std::optional<QColor> color(QWidget*, const QColor&) override { return std::nullopt; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    void beep() override {}

private:
    platform::UiServices& m_qt;
};

// For the initTestCase of such a test: true when the program runs on an X
// display with xdotool (kSaveDialogTestsNeed says what it needs); the file
// dialog, which keeps its last folder in Qt's settings, then keeps the test's own.
bool saveDialogTestsCanRun();
constexpr const char* kSaveDialogTestsNeed =
    "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and xdotool";

// The box a window shows after a file was written ("Info: Datei ...").
QString savedMessage(const QString& path);

// The dialog's "Speichern" button.
QPushButton* acceptButton(QFileDialog* d);
// The text of the dialog's name field and its type box.
QString nameField(QFileDialog* d);
QString typeBox(QFileDialog* d);

// Waits for the dialog, then types `name` into its field in place of what it
// shows: a click into the field (a triple click, which selects the whole text,
// when it shows a name), then the keys.
void typeName(QFileDialog* d, const QString& name);
// Chooses the type `typ` in the dialog's type box: a click opens its list, the
// arrow keys move to the type, Return takes it.
void chooseType(QFileDialog* d, const QString& typ);
// Answers the next question box with `answer` by a click and keeps its text.
void answerNextQuestion(QStringList& questions, QMessageBox::StandardButton answer);
