/*
 * Records each call of the UI services in public lists and answers from queues the test fills
 * beforehand. Construction installs the object as the platform's UiServices and destruction sets
 * none. The three file-dialog methods share nextFile, which records the call and takes the next
 * scripted file name and filter.
 */
#include "RecordingUi.h"

RecordingUi::RecordingUi() {
    platform::setUiServices(this);
}
RecordingUi::~RecordingUi() {
    platform::setUiServices(nullptr);
}

QStringList RecordingUi::texts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

platform::Answer RecordingUi::message(QWidget*, const QString& title, const QString& text,
                                      platform::Icon icon, platform::Buttons buttons) {
    // Records first, then runs beiMeldung, then answers; a scripted answer is used whatever
    // buttons the box has.
    messages.append({title, text, icon, buttons});
    if (beiMeldung)
        beiMeldung(messages.last());
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttons) {
    case platform::Buttons::Ok:
        return platform::Answer::Ok;
    case platform::Buttons::OkCancel:
        return platform::Answer::Cancel;
    // Any other button set answers No.
    default:
        return platform::Answer::No;
    }
}

QString RecordingUi::nextFile(const QString& kind, const QString& caption, const QString& dir,
                              const QString& filter, QString* selectedFilter) {
    // The suffix stays empty here; saveFileName fills suffix and kept afterwards through last(),
    // the entry just appended.
    fileDialogs.append({kind, caption, dir, filter, QString()});
    // A filter is taken from its queue only when the caller passes a pointer, so queued filters
    // pair with such calls; otherwise the caller's filter is left as it was.
    if (selectedFilter && !selectedFilters.isEmpty())
        *selectedFilter = selectedFilters.dequeue();
    // An empty queue gives an empty name, which the caller reads as a cancelled dialog.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString RecordingUi::openFileName(QWidget*, const QString& caption, const QString& dir,
                                  const QString& filter, QString* selectedFilter) {
    return nextFile(QStringLiteral("open"), caption, dir, filter, selectedFilter);
}

QString RecordingUi::saveFileName(QWidget*, const QString& caption, const QString& dir,
                                  const QString& filter, QString* selectedFilter,
                                  platform::KeptEnding kept, const QString& defaultSuffix) {
    const QString name = nextFile(QStringLiteral("save"), caption, dir, filter, selectedFilter);
    fileDialogs.last().suffix = defaultSuffix;
    fileDialogs.last().kept = kept;
    return name;
}

QString RecordingUi::existingDirectory(QWidget*, const QString& caption, const QString& dir) {
    return nextFile(QStringLiteral("dir"), caption, dir, QString(), nullptr);
}

// Color dialogs are not recorded; an empty queue answers nullopt, as a cancelled dialog does.
std::optional<QColor> RecordingUi::color(QWidget*, const QColor&) {
    return colors.isEmpty() ? std::nullopt : colors.dequeue();
}

bool RecordingUi::printDialog(QWidget*, QPrinter*) {
    ++printDialogs;
    // Counts every call, even those answered from the queue.
    return printAnswers.isEmpty() ? true : printAnswers.dequeue();
}
