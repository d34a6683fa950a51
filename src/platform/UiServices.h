#pragma once
// Every message box and standard dialog of the program goes through this one
// service, so that texts and titles live in the callers and tests can replace
// the service by a recorder with scripted answers (tests/support/RecordingUi.h).
#include "platform/SaveName.h"

#include <QColor>
#include <QString>
#include <optional>

class QWidget;
class QPrinter;

namespace platform {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

class UiServices {
public:
    virtual ~UiServices() = default;
    virtual Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                           Buttons buttons) = 0;
    // File dialogs return an empty text when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, QString* selectedFilter) = 0;
    // The name returned is the file to be written: the typed name with the
    // extension it keeps by `kept`, else with the chosen type's appended
    // (saveNameForType), and the dialog asked about exactly that file when it
    // exists. `defaultSuffix` serves a type without an extension.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, QString* selectedFilter, KeptEnding kept,
                                 const QString& defaultSuffix = QString()) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption,
                                      const QString& dir) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;
    // The print dialog: true when the user chose to print.
    virtual bool printDialog(QWidget* parent, QPrinter* printer) = 0;
    virtual void beep() = 0;
};

// The service in use; the real dialogs unless a test installed another one.
UiServices& ui();
// Installs a replacement (nullptr: the real dialogs again). Not owned.
void setUiServices(UiServices* services);

// The program's standard boxes.
void fehler(const QString& text, QWidget* parent = nullptr);  // title "Fehler"
void meldung(const QString& text, QWidget* parent = nullptr); // title "Meldung"
void info(const QString& text, QWidget* parent = nullptr);    // title "Info"
Answer frage(const QString& title, const QString& text, Buttons buttons = Buttons::YesNo,
             QWidget* parent = nullptr);

// The common text for a failed write that the user caused.
inline QString schreibFehlerText() {
    return QStringLiteral("Fehler beim Schreiben der Datei!");
}
// The same, naming the file that could not be written.
inline QString schreibFehlerText(const QString& path) {
    return schreibFehlerText() + QLatin1Char('\n') + path;
}

} // namespace platform
