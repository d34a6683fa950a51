#include "scoring/QuenRzNameGross.h"

#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/Screen.h"
#include "scoring/OwnedWindow.h"
#include "scoring/ScheibeModel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHideEvent>
#include <QLabel>

TQuenRzNameGrossDlg::TQuenRzNameGrossDlg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("QuenRzNameGrossDlg"));
    setWindowTitle(QStringLiteral("Name"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1)); // the tooltip background
    setPalette(pal);
    setAutoFillBackground(true);

    LabelNameGross = platform::plainLabel(this, QStringLiteral("LabelNameGross"));
    LabelNameGross->setAlignment(Qt::AlignCenter);
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setBold(true);
    LabelNameGross->setFont(schrift);
    // The label covers the client area and is sized by the window, never the
    // window by the label: with a layout the label's size hint, which grows with
    // its font, would enlarge the window, and the font would follow the window.
    LabelNameGross->setGeometry(rect());

    // Geometry outside the screen is replaced in the settings as well.
    const NameWindowPlacement p =
        nameWindowPlacement(CnfDat.NameFensterPosition, platform::bildschirmGroesse());
    CnfDat.NameFensterPosition[0] = p.top;
    CnfDat.NameFensterPosition[1] = p.left;
    CnfDat.NameFensterPosition[2] = p.height;
    CnfDat.NameFensterPosition[3] = p.width;
    setOuterGeometry(this, QRect(p.left, p.top, p.width, p.height));
    platform::setzeHilfeThema(this,
                              QStringLiteral("Quendo_2124_ErgebnislistenScheibenspiegel.html"));
}

void TQuenRzNameGrossDlg::showFor(QWidget* owner) {
    showOwnedBy(this, owner);
}

void TQuenRzNameGrossDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TQuenRzNameGrossDlg::FormResize() {
    LabelNameGross->setGeometry(rect());
    LabelNameGross->setText(ZintDat.AktuellerTlnName);
    QFont schrift = LabelNameGross->font();
    schrift.setPixelSize(std::max(1, height())); // character cells as tall as the client area
    LabelNameGross->setFont(schrift);
}

void TQuenRzNameGrossDlg::closeEvent(QCloseEvent* event) {
    m_closedActive = isActiveWindow();
    QWidget::closeEvent(event);
}

void TQuenRzNameGrossDlg::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TQuenRzNameGrossDlg::FormHide() {
    const QRect aussen = outerGeometry(this);
    CnfDat.NameFensterPosition[0] = aussen.top();
    CnfDat.NameFensterPosition[1] = aussen.left();
    CnfDat.NameFensterPosition[2] = aussen.height();
    CnfDat.NameFensterPosition[3] = aussen.width();
    // Closed by the user: the counter's box follows, so the window stays hidden.
    // Hidden by the counter: its box is left alone.
    if (m_closedActive)
        if (QWidget* zaehler = Formular(QuenRingzl_TlDlg))
            if (auto* box = zaehler->findChild<QCheckBox*>(QStringLiteral("CheckBoxNameWindow")))
                box->setChecked(false);
    m_closedActive = false;
}
