/*
 * Asks for the number of shots per target card and keeps the answer in the ring counter's
 * `LabelSSB`, not in a field of its own. The counter window and its label are looked up again on
 * each use, so a missing counter or label only skips the move, the preset or the write. showEvent
 * places the dialog beside the counter and presets the edit from the label. OK turns the text into
 * a count through shotCountFromText, writes it and accepts; Abbrechen rejects and leaves the label
 * as it was.
 */
#include "scoring/QuenRzSchussSchb.h"

#include "forms/QuenForms.h"
#include "platform/ButtonRow.h"
#include "platform/Hilfe.h"
#include "scoring/DigitEdit.h"
#include "scoring/ScheibeModel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns null when the counter form is not there or has no child QLabel with the object name
// "LabelSSB"; every caller checks for it.
QLabel* counterLabelSSB() {
    QWidget* zaehler = Formular(QuenRingzl_TlDlg);
    return zaehler ? zaehler->findChild<QLabel*>(QStringLiteral("LabelSSB")) : nullptr;
}
} // namespace

TQuenRzSchussSchbDlg::TQuenRzSchussSchbDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("QuenRzSchussSchbDlg"));
    setWindowTitle(QStringLiteral("Schuss pro Scheibe"));
    buildControls();
    platform::setzeHilfeThema(this,
                              QStringLiteral("Quendo_2124_ErgebnislistenScheibenspiegel.html"));
}

void TQuenRzSchussSchbDlg::buildControls() {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    MaskEditSchpschb = digitEdit(Bevel1, QStringLiteral("MaskEditSchpschb"), 2);
    QPalette pal = MaskEditSchpschb->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // the tooltip background
    MaskEditSchpschb->setPalette(pal);
    Label2 = new QLabel(QStringLiteral("(1-x)"), Bevel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* feld = new QHBoxLayout(Bevel1);
    feld->addWidget(MaskEditSchpschb);
    feld->addWidget(Label2);
    feld->addStretch();

    const platform::ButtonRow knoepfe =
        platform::buttonRow(this,
                            {{QStringLiteral("OK"), QStringLiteral("OKBtn")},
                             {QStringLiteral("Abbrechen"), QStringLiteral("CancelBtn")}},
                            {.autoDefault = false, .align = platform::RowAlign::Fill});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1);
    layout->addLayout(knoepfe.layout);
    // The dialog cannot be resized and is at least 162 x 83.
    setFixedSize(sizeHint().expandedTo(QSize(162, 83)));

    connect(OKBtn, &QPushButton::clicked, this, &TQuenRzSchussSchbDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TQuenRzSchussSchbDlg::showEvent(QShowEvent* event) {
    if (QWidget* zaehler = Formular(QuenRingzl_TlDlg))
        move(zaehler->x() + 100, zaehler->y() + 120);
    // Each showing replaces the "(1-x)" placeholder with the range that OKBtnClick enforces.
    Label2->setText(QStringLiteral("1-15"));
    const QLabel* ssb = counterLabelSSB();
    MaskEditSchpschb->setText(ssb ? ssb->text() : QString());
    QDialog::showEvent(event);
    MaskEditSchpschb->setFocus();
    // The first three characters are selected, so that typing replaces the preset count.
    MaskEditSchpschb->setSelection(0, 3);
}

void TQuenRzSchussSchbDlg::OKBtnClick() {
    // 15 is passed to shotCountFromText as the upper bound, which matches the "1-15" shown beside
    // the edit.
    const int n = shotCountFromText(MaskEditSchpschb->text(), 15);
    if (QLabel* ssb = counterLabelSSB())
        ssb->setText(QString::number(n));
    accept();
}
