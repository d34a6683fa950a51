/*
 * Edits the title in the open result list's header. When the dialog is shown by the program, the
 * header is reloaded from the list's file into the shared ErgKopf and the edit is filled from it.
 * setVisible then moves the cursor to the start and clears the selection. OK writes the header
 * back, and if writing fails it restores the header that memory held before, so memory and file
 * keep the same title.
 */
#include "admin/QuenErgListXKopfzl.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/ButtonRow.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cstring>

TQuenErgListXKopfzlDlg::TQuenErgListXKopfzlDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXKopfzlDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(99);
    Edit1->setMinimumWidth(480);
    QPalette pal = Edit1->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // info-tip colour
    Edit1->setPalette(pal);

    // The help button is given as index 1 of the list, the "&Hilfe" entry. The three buttons come
    // back in list order, which the assignments below rely on.
    const platform::ButtonRow knoepfe = platform::buttonRow(
        this,
        {{QStringLiteral("O&K"), QStringLiteral("OKBtn")},
         {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe")},
         {QStringLiteral("A&bbrechen"), QStringLiteral("CancelBtn")}},
        {.autoDefault = false,
         .helpButton = 1,
         .helpTopic = QStringLiteral("Quendo_2171_ErgebnislisteEinstellungenKopfzl.html")});
    OKBtn = knoepfe[0];
    ButtonHilfe = knoepfe[1];
    CancelBtn = knoepfe[2];
    connect(OKBtn, &QPushButton::clicked, this, &TQuenErgListXKopfzlDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Edit1);
    haupt->addLayout(knoepfe.layout);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
}

void TQuenErgListXKopfzlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, skips the reload so that a title
    // being typed is not overwritten.
    if (event->spontaneous())
        return;
    // The window title uses the heading memory holds before the file is read below.
    setWindowTitle(QStringLiteral("Kopfzeile %1").arg(platform::fromFeld(ErgKopf.Kopfzeile)));
    // The title stored in the file counts, not what memory holds.
    if (const auto kopf = platform::readWholeFile(ZintDat.ErgDateiPfad, sizeof ErgKopf)) {
        // Zeroing first means that any bytes of the header past the end of a shorter read are zero
        // rather than left over from before.
        std::memset(&ErgKopf, 0, sizeof ErgKopf);
        std::memcpy(&ErgKopf, kopf->constData(), static_cast<std::size_t>(kopf->size()));
    }
    Edit1->setText(platform::fromFeld(ErgKopf.Kopfzeile));
    Edit1->setFocus();
}

void TQuenErgListXKopfzlDlg::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // Showing hands the title a tab focus, which selects all of it; the cursor goes
    // to the start with nothing selected, so typing adds to the title.
    if (visible) {
        Edit1->setCursorPosition(0);
        Edit1->deselect();
    }
}

void TQuenErgListXKopfzlDlg::OKBtnClick() {
    // The old header is kept so that a failed write can be undone in memory.
    const _ergkopf vorher = ErgKopf;
    platform::toFeld(ErgKopf.Kopfzeile, Edit1->text());
    if (!WriteErgebnislisteKopf(ZintDat.ErgDateiPfad)) {
        ErgKopf = vorher;
        platform::fehler(platform::schreibFehlerText(), this);
        return;
    }
    accept();
}
