#include "admin/SettingsDialog.h"

#include "platform/Hilfe.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>

DialogButtons SettingsDialog::addButtons(QBoxLayout* layout, const DialogButtonNames& names,
                                         const QString& hilfeThema, bool systemButtons) {
    DialogButtons b;
    auto* zeile = new QHBoxLayout();
    zeile->addStretch(1);
    const auto knopf = [&](const QString& text, const QString& name) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(name);
        k->setAutoDefault(false);
        zeile->addWidget(k);
        return k;
    };
    b.ok = knopf(QStringLiteral("O&K"), names.ok);
    b.ok->setDefault(true);
    b.abbrechen = knopf(QStringLiteral("A&bbrechen"), names.abbrechen);
    b.hilfe = knopf(QStringLiteral("&Hilfe"), names.hilfe);
    connect(b.ok, &QPushButton::clicked, this, [this] {
        OkClick();
        accept();
    });
    connect(b.abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    if (!hilfeThema.isEmpty()) {
        connect(b.hilfe, &QPushButton::clicked, this,
                [this, hilfeThema] { platform::zeigeHilfe(hilfeThema, this); });
        platform::setzeHilfeThema(this, hilfeThema);
    }
    layout->addLayout(zeile);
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
