/*
 * Supplies the shared button row and opening behaviour of the small settings dialogs: addButtons
 * wires OK and Abbrechen, showEvent calls FormShow, and setDialogFrame fixes the window's size.
 */
#include "admin/SettingsDialog.h"

#include "platform/ButtonRow.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>

DialogButtons SettingsDialog::addButtons(QBoxLayout* layout, const DialogButtonNames& names,
                                         const QString& hilfeThema, bool systemButtons) {
    const platform::ButtonRow row = platform::buttonRow(
        this,
        {{QStringLiteral("O&K"), names.ok},
         {QStringLiteral("A&bbrechen"), names.abbrechen},
         {QStringLiteral("&Hilfe"), names.hilfe}},
        {.autoDefault = false, .helpButton = 2, .helpTopic = hilfeThema, .helpOnF1 = true});
    const DialogButtons b{row[0], row[1], row[2]};
    // OkClick runs before accept(), so the settings are copied back before exec() returns
    // Accepted; Abbrechen only rejects.
    connect(b.ok, &QPushButton::clicked, this, [this] {
        OkClick();
        accept();
    });
    connect(b.abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(row.layout);
    setDialogFrame(this, systemButtons);
    return b;
}

void SettingsDialog::showEvent(QShowEvent* event) {
    // A window coming back from the task bar is no new opening.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void setDialogFrame(QDialog* dialog, bool systemButtons) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    if (!systemButtons)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    dialog->setWindowFlags(flags);
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}
