/*
 * Edits the names of the five print profiles in CnfDat.Druckprofile. The five line edits are
 * filled from the stored names each time the program shows the dialog. OK hands all five texts at
 * once to takeOverProfileNames and then closes, while Cancel closes without writing anything back.
 */
#include "evaluation/ui/QuenErgListXDruckProfilNamen.h"

#include "data/QuenEinstellungen.h"
#include "evaluation/PrintProfiles.h"
#include "platform/ButtonRow.h"
#include "platform/TextCodec.h"
#include "platform/WindowFocus.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

// The edits are created in a loop and stored through pointers to the members Edit1 to Edit5, so
// edit(i) and the named members refer to the same widgets.
TQuenListXEinstProfilNamenDlg::TQuenListXEinstProfilNamenDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenListXEinstProfilNamenDlg"));
    setWindowTitle(QStringLiteral("Profilnamen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* felder = new QFormLayout;
    const QString labels[] = {QStringLiteral("Nr. 1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5")};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setMaxLength(29);
        e->setMinimumWidth(220);
        *edits[i] = e;
        felder->addRow(labels[i], e);
    }
    // "OK" is the default: Enter in an edit presses it.
    const platform::ButtonRow knoepfe =
        platform::buttonRow(this, {{QStringLiteral("OK"), QStringLiteral("OKBtn")},
                                   {QStringLiteral("Abbrechen"), QStringLiteral("CancelBtn")}});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe.layout);
    connect(OKBtn, &QPushButton::clicked, this, &TQuenListXEinstProfilNamenDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Callers pass 0 to 4. The array is rebuilt from the members on each call, so it matches them even
// if a member is reassigned.
QLineEdit* TQuenListXEinstProfilNamenDlg::edit(int i) const {
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    return edits[i];
}

void TQuenListXEinstProfilNamenDlg::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a show requested by the program reloads the names, so names typed but not yet
    // confirmed are kept.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TQuenListXEinstProfilNamenDlg::FormShow() {
    for (int i = 0; i < 5; ++i)
        edit(i)->setText(platform::fromFeld(CnfDat.Druckprofile[i].Profilname));
    platform::focusField(Edit1);
}

void TQuenListXEinstProfilNamenDlg::OKBtnClick() {
    // All five texts are collected before the hand-over, so takeOverProfileNames gets the whole
    // set in one call.
    std::array<QString, 5> namen;
    for (int i = 0; i < 5; ++i)
        namen[static_cast<std::size_t>(i)] = edit(i)->text();
    takeOverProfileNames(namen);
    accept();
}
