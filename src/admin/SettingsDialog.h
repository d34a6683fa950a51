#pragma once
// What the small settings dialogs share: they copy their fields of the settings
// block into their controls every time they open, copy them back on "O&K" and
// leave the block alone on "A&bbrechen" (or Esc).
#include <QDialog>
#include <QString>

class QBoxLayout;
class QPushButton;
class QShowEvent;

struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
    QPushButton* hilfe = nullptr;
};

struct DialogButtonNames {
    QString ok;
    QString abbrechen;
    QString hilfe;
};

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr) : QDialog(parent) {}

protected:
    // Settings into the controls; runs whenever the dialog opens.
    virtual void FormShow() = 0;
    // Controls into the settings; "O&K" runs it and then closes the dialog with OK.
    virtual void OkClick() = 0;

    // Adds "O&K" (the default button), "A&bbrechen" and "&Hilfe" right-aligned at
    // the bottom of `layout` and fixes the dialog's frame. "&Hilfe" and F1 open
    // `hilfeThema`; with an empty topic they do nothing. Without system buttons
    // the frame has no close box.
    DialogButtons addButtons(QBoxLayout* layout, const DialogButtonNames& names,
                             const QString& hilfeThema, bool systemButtons = true);

    void showEvent(QShowEvent* event) override;
};

// A dialog frame that cannot be resized; without system buttons it has no close box.
void setDialogFrame(QDialog* dialog, bool systemButtons = true);
