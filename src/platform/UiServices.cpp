#include "platform/UiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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

// Qt's own save dialog, which decides the name that is written (saveNameForType
// with the caller's rule) before it closes and asks about that very file. A
// platform's native dialog would ask about the name as typed, which may be
// another file, and then close.
//
// A change of the file type inside the dialog acts on what the dialog itself
// put into the name field, as a native dialog's does: its proposal or a file
// picked in its list takes the new type's extension in place of the old one's.
// What the user typed stays as typed: Qt's dialog would put the new type's
// extension in place of any typed one ("LISTE.DBF" becoming "LISTE.html"), so
// the type box is served here instead.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
               KeptEnding kept, const QString& defaultSuffix)
        : QFileDialog(parent, caption, dir, filter), m_filter(filter), m_kept(kept),
          m_defaultSuffix(defaultSuffix) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        m_typ = selectedNameFilter();
        m_feld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* typen = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!m_feld || !typen)
            return; // another make of the dialog: it keeps its own ways
        connect(m_feld, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_getippt = text; });
        disconnect(typen, &QComboBox::activated, this, nullptr);
        connect(typen, &QComboBox::activated, this,
                [this, typen](int i) { typWechseln(typen->itemText(i)); });
    }
    // The type the dialog starts with.
    void typVorwaehlen(const QString& typ) {
        selectNameFilter(typ);
        m_typ = selectedNameFilter();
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
            saveNameForType(eingabe, m_filter, selectedNameFilter(), m_kept, m_defaultSuffix);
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
    void typWechseln(const QString& neu) {
        const QString text = m_feld->text();
        const bool getippt = !m_getippt.isNull() && text == m_getippt;
        // Qt's own handling: the list shows the files of the new type.
        selectNameFilter(neu);
        m_feld->setText(getippt ? text : nameForChangedType(text, m_typ, neu));
        m_typ = neu;
    }

    QString m_filter;
    KeptEnding m_kept;
    QString m_defaultSuffix;
    QString m_name;
    QLineEdit* m_feld = nullptr;
    QString m_typ;     // the type chosen last
    QString m_getippt; // what the user typed into the name field last
};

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
                         const QString& filter, QString* selectedFilter, KeptEnding kept,
                         const QString& defaultSuffix) override {
        SaveDialog dialog(parent, caption, dir, filter, kept, defaultSuffix);
        if (selectedFilter && !selectedFilter->isEmpty())
            dialog.typVorwaehlen(*selectedFilter);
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
