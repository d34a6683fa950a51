/*
 * Builds the info window once. A white, sunken panel of fixed width holds three fixed text lines
 * and a grid for the user and the data folder, with a picture from the program's resources at its
 * bottom. A centred OK button sits below the panel. The user and folder texts are refreshed from
 * CnfDat and ZintDat each time the program opens the window.
 */
#include "admin/QuenInfo.h"

#include "admin/SettingsDialog.h"
#include "data/QuenEinstellungen.h"
#include "platform/ButtonRow.h"
#include "platform/FileIO.h"
#include "platform/FormHilfen.h"
#include "platform/JpegBild.h"
#include "platform/TextCodec.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

QImage InfoBild() {
    const std::optional<QByteArray> daten =
        platform::readWholeFile(QStringLiteral(":/images/QuenInfo.jpg"));
    // A resource that cannot be read gives a null image, which leaves the picture label empty.
    return daten ? platform::decodeJpeg(*daten) : QImage();
}

namespace {

// The user's name and the folder come from outside.
QLabel* text(QWidget* parent, const QString& name, const QString& inhalt = {}) {
    return platform::plainLabel(parent, name, inhalt);
}

constexpr int kPanelBreite = 360;

} // namespace

TQuenInfoDlg::TQuenInfoDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenInfoDlg"));
    setWindowTitle(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette weiss = Panel1->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(weiss);
    Panel1->setFixedWidth(kPanelBreite);
    auto* aussen = new QVBoxLayout(Panel1);
    // The outer layout has no margins so the picture meets the frame, while the text block keeps
    // its own 9-pixel margins.
    aussen->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QVBoxLayout();
    panel->setContentsMargins(9, 9, 9, 9);
    aussen->addLayout(panel);
    panel->addWidget(
        text(Panel1, QStringLiteral("LabelProdukt"), QStringLiteral("Produktname: Quendo.exe ")));
    panel->addWidget(
        text(Panel1, QStringLiteral("LabelVersion"), QStringLiteral("Version 04/2016")));
    panel->addWidget(text(Panel1, QStringLiteral("LabelHersteller"),
                          QStringLiteral("Ein Programm des Projekts Quendo")));
    panel->addSpacing(8);
    auto* anwender = new QGridLayout();
    StaticTextVersion = text(Panel1, QStringLiteral("StaticTextVersion"));
    StaticTextAnwender = text(Panel1, QStringLiteral("StaticTextAnwender"));
    StaticTextPfad = text(Panel1, QStringLiteral("StaticTextPfad"));
    // The folder path can be wider than the fixed panel, so it wraps and spans both grid columns.
    StaticTextPfad->setWordWrap(true);
    anwender->addWidget(StaticTextVersion, 0, 0);
    anwender->addWidget(StaticTextAnwender, 0, 1);
    anwender->addWidget(StaticTextPfad, 1, 0, 1, 2);
    anwender->setColumnStretch(1, 1);
    panel->addLayout(anwender);
    panel->addStretch(1);

    // The picture fills the bottom of the panel, stretched to the panel's inner width.
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QImage bild = InfoBild();
    // The inner width is the panel width less the frame on both sides, e.g. 360 - 2 * 1 = 358.
    const int breite = kPanelBreite - 2 * Panel1->frameWidth();
    if (!bild.isNull()) {
        // The height keeps the picture's proportions in integer steps: a 716 x 200 picture at
        // width 358 gets 358 * 200 / 716 = 100. The null check keeps this from dividing by a zero
        // width.
        const int hoehe = bild.height() * breite / bild.width();
        Image1->setPixmap(QPixmap::fromImage(
            bild.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        Image1->setFixedSize(breite, hoehe);
    }
    aussen->addWidget(Image1);
    layout->addWidget(Panel1);

    const platform::ButtonRow zeile =
        platform::buttonRow(this, {{QStringLiteral("OK"), QStringLiteral("OKButton")}},
                            {.align = platform::RowAlign::Center});
    OKButton = zeile[0];
    layout->addLayout(zeile.layout);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    setDialogFrame(this);
}

void TQuenInfoDlg::showEvent(QShowEvent* event) {
    // The texts are set before the base show runs, so they are in place when the window appears.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TQuenInfoDlg::FormShow() {
    // The label named for the version carries the caption for the user's name beside it.
    StaticTextVersion->setText(QStringLiteral("Anwender"));
    StaticTextAnwender->setText(platform::fromFeld(CnfDat.AnwenderName));
    StaticTextPfad->setText(ZintDat.Datenverzeichnis);
}
