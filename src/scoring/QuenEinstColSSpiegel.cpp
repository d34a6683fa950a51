/*
 * A settings dialog for the twelve shot-hole colours of the target display, each shown as a
 * clickable circle. Each time the dialog is shown, the circles are filled from
 * CnfDat.SchussFarben. A left click hatches the circle, opens the colour picker and writes a
 * confirmed colour both to the circle and to CnfDat straight away. OK and A&bbrechen only close
 * the dialog, so a colour taken in the picker stays either way.
 */
#include "scoring/QuenEinstColSSpiegel.h"

#include "data/QuenEinstellungen.h"
#include "platform/ButtonRow.h"
#include "platform/Farben.h"
#include "platform/UiServices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kHilfe = QStringLiteral("Quendo_2036_StammEinstellungenScheibenspiegel.html");
}

ShotColourCircle::ShotColourCircle(int index, QWidget* parent) : QWidget(parent), m_index(index) {
    setMinimumSize(32, 32);
    setCursor(Qt::PointingHandCursor);
}

void ShotColourCircle::setColour(const QColor& c) {
    m_colour = c;
    update();
}

void ShotColourCircle::setHatched(bool hatched) {
    m_hatched = hatched;
    // Repaints at once instead of queueing an update, so the hatching is drawn before this returns
    // and the colour picker opens.
    repaint();
}

void ShotColourCircle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QBrush(m_colour, m_hatched ? Qt::DiagCrossPattern : Qt::SolidPattern));
    // The smaller side minus 2, centred, keeps the one-pixel outline inside the widget: 40×32
    // gives d = 30 at (5, 1).
    const int d = std::min(width(), height()) - 2;
    p.drawEllipse(QRect((width() - d) / 2, (height() - d) / 2, d, d));
}

void ShotColourCircle::mousePressEvent(QMouseEvent* event) {
    // Every mouse button is reported; Shape8erMouseDown ignores all but the left one.
    emit pressed(m_index, event->button());
}

TQuenEinstColSSpiegelDlg::TQuenEinstColSSpiegelDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstColSSpiegelDlg"));
    setWindowTitle(QStringLiteral("Einstellungen Scheibenspiegel"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
}

void TQuenEinstColSSpiegelDlg::buildControls() {
    GroupBox1 = new QGroupBox(QStringLiteral("Farbeinstellungen der Einschüsse"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));

    auto* aktuell = new QGroupBox(QStringLiteral("----- aktueller Einschuss -----"), GroupBox1);
    aktuell->setObjectName(QStringLiteral("Panel1"));
    aktuell->setAlignment(Qt::AlignHCenter);
    auto* aktuellGitter = new QGridLayout(aktuell);
    auto* uebrige = new QGroupBox(QStringLiteral("übrige"), GroupBox1);
    uebrige->setObjectName(QStringLiteral("Panel2"));
    uebrige->setAlignment(Qt::AlignHCenter);
    auto* uebrigeGitter = new QGridLayout(uebrige);

    const auto kreis = [&](int index, const QString& name, const QString& text, QGroupBox* box,
                           QGridLayout* gitter, int spalte) {
        auto* c = new ShotColourCircle(index, box);
        c->setObjectName(name);
        auto* l = new QLabel(text, box);
        l->setAlignment(Qt::AlignHCenter);
        gitter->addWidget(c, 0, spalte, Qt::AlignHCenter);
        gitter->addWidget(l, 1, spalte, Qt::AlignHCenter);
        connect(c, &ShotColourCircle::pressed, this, &TQuenEinstColSSpiegelDlg::Shape8erMouseDown);
        // The circle's index is also its index into CnfDat.SchussFarben, which showEvent and
        // Shape8erMouseDown both rely on.
        Shapes[std::size_t(index)] = c;
    };
    // Counting down places 10er in column 0 and 0er in column 10, while each circle's index stays
    // its ring value.
    for (int k = 10; k >= 0; --k)
        kreis(k, QStringLiteral("Shape%1er").arg(k), QStringLiteral("%1er").arg(k), aktuell,
              aktuellGitter, 10 - k);
    kreis(11, QStringLiteral("Shapeuebr"), QString(), uebrige, uebrigeGitter, 0);

    auto* gruppe = new QHBoxLayout(GroupBox1);
    gruppe->addWidget(aktuell, 1);
    gruppe->addWidget(uebrige);

    const platform::ButtonRow knoepfe = platform::buttonRow(
        this,
        {{QStringLiteral("O&K"), QStringLiteral("ButtonOk")},
         {QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe1")},
         {QStringLiteral("A&bbrechen"), QStringLiteral("ButtonAbbrechen")}},
        {.autoDefault = false, .helpButton = 1, .helpTopic = kHilfe, .helpOnF1 = true});
    ButtonOk = knoepfe[0];
    ButtonHilfe1 = knoepfe[1];
    ButtonAbbrechen = knoepfe[2];
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(knoepfe.layout);
    // The layout's size, but never smaller than 726×181.
    resize(sizeHint().expandedTo(QSize(726, 181)));
}

void TQuenEinstColSSpiegelDlg::showEvent(QShowEvent* event) {
    // Colours are read again on every show, so the circles always match the settings as they are
    // then.
    for (ShotColourCircle* c : Shapes)
        c->setColour(platform::windowsFarbe(CnfDat.SchussFarben[c->index()]));
    QDialog::showEvent(event);
}

void TQuenEinstColSSpiegelDlg::Shape8erMouseDown(int index, Qt::MouseButton button) {
    if (button != Qt::LeftButton || index < 0 || index >= int(Shapes.size()))
        return;
    ShotColourCircle* c = Shapes[std::size_t(index)];
    c->setHatched(true);
    // The circle is unhatched whether or not a colour was chosen; an empty result means the picker
    // was cancelled and nothing changes.
    const std::optional<QColor> neu = platform::ui().color(this, c->colour());
    c->setHatched(false);
    if (!neu)
        return;
    c->setColour(*neu);
    // The settings change here, not on OK, and reject restores nothing.
    CnfDat.SchussFarben[index] = platform::windowsFarbwert(*neu);
}
