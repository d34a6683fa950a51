#pragma once
// A UiServices replacement for tests: records every box and dialog and answers
// from scripted queues. Install it for a test's scope:
//   RecordingUi ui;              // installs itself, removes itself on destruction
//   ui.answers << platform::Answer::Yes;
//   ... drive the window ...
//   QCOMPARE(ui.messages.at(0).title, "Fehler");
#include "platform/UiServices.h"

#include <QColor>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

class RecordingUi final : public platform::UiServices {
public:
    struct Message {
        QString title;
        QString text;
        platform::Icon icon;
        platform::Buttons buttons;
    };
    struct FileDialog {
        QString kind; // "open", "save", "dir"
        QString caption;
        QString dir;
        QString filter;
        QString suffix; // the default suffix of a save dialog
        platform::KeptEnding kept = platform::KeptEnding::AnyType; // a save dialog's rule
    };

    RecordingUi();
    ~RecordingUi() override;

    // Scripted answers; when empty, a message box answers Ok for Ok boxes, Cancel
    // for Ok/Cancel and No for Yes/No boxes (the choice that changes nothing).
    QQueue<platform::Answer> answers;
    // Scripted file and folder names (empty = the user cancelled); selected filters.
    QQueue<QString> fileNames;
    QQueue<QString> selectedFilters;
    QQueue<std::optional<QColor>> colors;
    QQueue<bool> printAnswers; // default true: print

    QList<Message> messages;
    // Runs for each box at the moment it would stand over the window, after it
    // is recorded: what the window shows beside a box is checked here.
    std::function<void(const Message&)> beiMeldung;
    QList<FileDialog> fileDialogs;
    int beeps = 0;
    int printDialogs = 0;

    QStringList texts() const;

    platform::Answer message(QWidget* parent, const QString& title, const QString& text,
                             platform::Icon icon, platform::Buttons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter, platform::KeptEnding kept,
                         const QString& defaultSuffix = QString()) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    bool printDialog(QWidget* parent, QPrinter* printer) override;
    void beep() override { ++beeps; }

private:
    QString nextFile(const QString& kind, const QString& caption, const QString& dir,
                     const QString& filter, QString* selectedFilter);
};
