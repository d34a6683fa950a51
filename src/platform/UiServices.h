#pragma once
// Every message box and standard dialog of the program goes through this one
// service, so that texts and titles live in the callers and tests can replace
// the service by a recorder with scripted answers (tests/support/RecordingUi.h).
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
    // The name returned is the file to be written: it carries the extension of
    // the chosen file type (saveNameForType), and the dialog asked about exactly
    // that file when it exists. `defaultSuffix` serves a type without an extension.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, QString* selectedFilter,
                                 const QString& defaultSuffix = QString()) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption,
                                      const QString& dir) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;
    // The print dialog: true when the user chose to print.
    virtual bool printDialog(QWidget* parent, QPrinter* printer) = 0;
    virtual void beep() = 0;
};

// The name a save dialog writes. Blanks around the typed file name and dots at
// its end are dropped (empty when nothing remains); the name then keeps an extension of the chosen
// type `typ` (an entry of `filter`, "Text(*.txt);;CSV (*.csv)"), in any case of letters; the
// extension of another type of `filter` is replaced by the chosen type's first one, and any other
// ending gets it appended. A type without an extension appends `defaultSuffix` to a name without
// one.
QString saveNameForType(const QString& name, const QString& filter, const QString& typ,
                        const QString& defaultSuffix = QString());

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
