#include "platform/UiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace platform {
namespace {

// A message box with German button texts; `standard` is the button that Enter
// takes (none given: the box's own choice).
Answer zeigeBox(QWidget* parent, const QString& title, const QString& text, Icon icon,
                Buttons buttons, QMessageBox::StandardButton standard = QMessageBox::NoButton) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // Texts are the program's or a machine's, never markup: shown as they stand.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        break;
    }
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok:
        b = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(b);
    if (standard != QMessageBox::NoButton)
        box.setDefaultButton(standard);
    // German button texts whatever the installed Qt translations are.
    if (auto* w = box.button(QMessageBox::Yes))
        w->setText(QStringLiteral("&Ja"));
    if (auto* w = box.button(QMessageBox::No))
        w->setText(QStringLiteral("&Nein"));
    if (auto* w = box.button(QMessageBox::Cancel))
        w->setText(QStringLiteral("Abbrechen"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

// Qt's own save dialog, which decides the name that is written (the chosen
// type's extension, saveNameForType) before it closes and asks about that very
// file. A platform's native dialog would ask about the name as typed, which may
// be another file, and then close.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
               const QString& defaultSuffix)
        : QFileDialog(parent, caption, dir, filter), m_filter(filter),
          m_defaultSuffix(defaultSuffix) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
    }
    // The file to write, once the dialog was accepted.
    QString chosenName() const { return m_name; }

    void accept() override {
        const QString eingabe = selectedFiles().value(0);
        // Nothing typed, or a folder: the dialog moves into it.
        if (eingabe.isEmpty() || QFileInfo(eingabe).isDir()) {
            QFileDialog::accept();
            return;
        }
        const QString name =
            saveNameForType(eingabe, m_filter, selectedNameFilter(), m_defaultSuffix);
        if (name.isEmpty())
            return; // only blanks or dots typed: back to the dialog
        const QFileInfo ziel(name);
        if (ziel.isDir()) {
            setDirectory(name);
            return;
        }
        if (ziel.exists() &&
            zeigeBox(this, windowTitle(),
                     QStringLiteral("Die Datei %1 existiert bereits.\nSoll sie überschrieben "
                                    "werden?")
                         .arg(QDir::toNativeSeparators(name)),
                     Icon::Warning, Buttons::YesNo, QMessageBox::No) != Answer::Yes)
            return; // back to the dialog, which keeps what was typed
        m_name = name;
        QDialog::accept();
    }

private:
    QString m_filter;
    QString m_defaultSuffix;
    QString m_name;
};

// The extensions a file type names, in its order: "Bilder (*.png *.JPG)" gives
// "png", "JPG"; "Alle (*)" none.
QStringList typeExtensions(const QString& typ) {
    static const QRegularExpression muster(QStringLiteral("\\*\\.([^\\s;()*?]+)"));
    QStringList endungen;
    const qsizetype klammer = typ.lastIndexOf(u'(');
    auto treffer = muster.globalMatch(klammer < 0 ? typ : typ.mid(klammer));
    while (treffer.hasNext())
        endungen << treffer.next().captured(1);
    return endungen;
}

// The length of the extension of `typen` that `name` ends with (the dot
// included), the longest one; 0 when it ends with none.
qsizetype endingOf(const QString& name, const QStringList& typen) {
    qsizetype laenge = 0;
    for (const QString& typ : typen)
        for (const QString& endung : typeExtensions(typ))
            if (name.endsWith(u'.' + endung, Qt::CaseInsensitive))
                laenge = std::max(laenge, endung.size() + 1);
    return laenge;
}

// The typed file name without blanks around it and without dots at its end
// (Windows drops them too, so "liste." and "liste" are one file there); the
// folder stays as it is. Empty when nothing of the name remains.
QString typedName(const QString& path) {
    const qsizetype trenner = path.lastIndexOf(u'/');
    QString datei = path.mid(trenner + 1);
    for (QString vorher; datei != vorher;) {
        vorher = datei;
        datei = datei.trimmed();
        while (datei.endsWith(u'.'))
            datei.chop(1);
    }
    return datei.isEmpty() ? QString() : path.left(trenner + 1) + datei;
}

class QtUiServices final : public UiServices {
public:
    Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons) override {
        return zeigeBox(parent, title, text, icon, buttons);
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter,
                         const QString& defaultSuffix) override {
        SaveDialog dialog(parent, caption, dir, filter, defaultSuffix);
        if (selectedFilter && !selectedFilter->isEmpty())
            dialog.selectNameFilter(*selectedFilter);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        if (selectedFilter)
            *selectedFilter = dialog.selectedNameFilter();
        return dialog.chosenName();
    }
    QString existingDirectory(QWidget* parent, const QString& caption,
                              const QString& dir) override {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override {
        const QColor c = QColorDialog::getColor(initial, parent);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }
    bool printDialog(QWidget* parent, QPrinter* printer) override {
        QPrintDialog dlg(printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }
    void beep() override { QApplication::beep(); }
};

QtUiServices gQtUi;
UiServices* gUi = nullptr;

} // namespace

QString saveNameForType(const QString& eingabe, const QString& filter, const QString& typ,
                        const QString& defaultSuffix) {
    const QString name = typedName(eingabe);
    if (name.isEmpty())
        return name;
    const QStringList eigene = typeExtensions(typ);
    if (eigene.isEmpty()) {
        if (!defaultSuffix.isEmpty() && !QFileInfo(name).fileName().contains(u'.'))
            return name + u'.' + defaultSuffix;
        return name;
    }
    if (endingOf(name, {typ}) > 0)
        return name;
    QStringList andere = filter.split(QStringLiteral(";;"));
    andere.removeAll(typ);
    return name.chopped(endingOf(name, andere)) + u'.' + eigene.first();
}

UiServices& ui() {
    return gUi ? *gUi : gQtUi;
}
void setUiServices(UiServices* services) {
    gUi = services;
}

void fehler(const QString& text, QWidget* parent) {
    ui().message(parent, QStringLiteral("Fehler"), text, Icon::Error, Buttons::Ok);
}
void meldung(const QString& text, QWidget* parent) {
    ui().message(parent, QStringLiteral("Meldung"), text, Icon::Information, Buttons::Ok);
}
void info(const QString& text, QWidget* parent) {
    ui().message(parent, QStringLiteral("Info"), text, Icon::Information, Buttons::Ok);
}
Answer frage(const QString& title, const QString& text, Buttons buttons, QWidget* parent) {
    return ui().message(parent, title, text, Icon::Question, buttons);
}

} // namespace platform
