/*
 * Builds the red prompt that asks the scorer for a shot's ring value: a bold, wrapped label for
 * the question, a digit edit of two places and one centred OK button that accepts the dialog. The
 * caller presets the edit through Vorbelegen, which adds a tenth place when the value contains a
 * ".", then shows the dialog. On each showing, showEvent centres it on the screen and puts the
 * focus on the edit with its text selected.
 */
#include "scoring/QuenRzSchussEdit.h"

#include "platform/ButtonRow.h"
#include "platform/Hilfe.h"
#include "platform/Screen.h"
#include "scoring/DigitEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TQuenRzSchussEditDlg::TQuenRzSchussEditDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("QuenRzSchussEditDlg"));
    setWindowTitle(QStringLiteral("Wertungsproblem"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::red);
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Schussnr "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedWidth(230);
    Label1->setWordWrap(true);
    QFont gross = Label1->font();
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    Label1->setFont(gross);
    MaskEdit1 = digitEdit(this, QStringLiteral("MaskEdit1"), 2);
    const platform::ButtonRow knopf =
        platform::buttonRow(this, {{QStringLiteral("OK"), QStringLiteral("Button1")}},
                            {.align = platform::RowAlign::Center});
    Button1 = knopf[0];
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(MaskEdit1, 0, Qt::AlignHCenter);
    layout->addLayout(knopf.layout);
    // The dialog cannot be resized; it is never smaller than 242 x 146, even when the layout asks
    // for less.
    setFixedSize(sizeHint().expandedTo(QSize(242, 146)));
    platform::setzeHilfeThema(this,
                              QStringLiteral("Quendo_2124_ErgebnislistenScheibenspiegel.html"));
}

void TQuenRzSchussEditDlg::Vorbelegen(const QString& ring) {
    // The place count is set before the text, so that a value such as "9.7" fits the edit when it
    // is written.
    setDigitPlaces(MaskEdit1, 2, ring.contains(QLatin1Char('.')));
    MaskEdit1->setText(ring);
}

void TQuenRzSchussEditDlg::showEvent(QShowEvent* event) {
    const QSize screen = platform::bildschirmGroesse();
    // Centred on the size from bildschirmGroesse before the base showEvent, so that the window
    // appears there at once; for example a 1920 x 1080 screen and the 242 x 146 dialog give (839,
    // 467).
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    QDialog::showEvent(event);
    MaskEdit1->setFocus();
    // The whole value is selected, so that typing replaces it.
    MaskEdit1->setSelection(0, std::max<int>(3, MaskEdit1->text().size()));
}
