#include "platform/UiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace platform {
namespace {

class QtUiServices final : public UiServices {
public:
    Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons) override {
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
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter,
                         const QString& defaultSuffix) override {
        if (defaultSuffix.isEmpty())
            return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
        QFileDialog dialog(parent, caption, dir, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        // A typed name without an extension takes the extension of the chosen
        // filter, so that the overwrite question is asked for the name that
        // is really written.
        auto folgeFilter = [&dialog, defaultSuffix](const QString& nameFilter) {
            static const QRegularExpression muster(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
            const auto treffer = muster.match(nameFilter);
            dialog.setDefaultSuffix(treffer.hasMatch() ? treffer.captured(1) : defaultSuffix);
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, folgeFilter);
        if (selectedFilter && !selectedFilter->isEmpty())
            dialog.selectNameFilter(*selectedFilter);
        folgeFilter(dialog.selectedNameFilter());
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        if (selectedFilter)
            *selectedFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().value(0);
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
