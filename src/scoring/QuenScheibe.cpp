/*
 * Shows the target face and shots of the current participant in a square tool window. The picture
 * is drawn into the member image `m_bild`, and the child ScheibeImage only stretches that image
 * over the client area and moves the window when the target is pressed. The shot list lives in the
 * ScheibeModel base: AddSchuss and SelectSchuss draw only the touched shots over the image, while
 * DeleteSchuss and ClearSchuesse redraw the whole face through PaintScheibe, because a shot
 * already drawn cannot be taken off. PaintScheibe works only while the window is visible, so
 * showing and resizing repaint it. Size and position come from CnfDat when it is built, every
 * resize is forced square, and a hide that is not spontaneous writes them back and saves them.
 */
#include "scoring/QuenScheibe.h"

#include "admin/SettingsFile.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/Hilfe.h"
#include "platform/Screen.h"
#include "scoring/OwnedWindow.h"
#include "scoring/ScheibePainter.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The image control: shows the bitmap stretched (while the user drags a
// border the old picture stretches until the repaint) and moves the window
// when the target is dragged.
class ScheibeImage : public QWidget {
public:
    // Keeps a reference to the dialog's image, not a copy, so an image that PaintScheibe creates
    // anew is drawn without telling this widget.
    ScheibeImage(const QImage& bild, QWidget* parent) : QWidget(parent), m_bild(bild) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!m_bild.isNull())
            p.drawImage(rect(), m_bild);
    }
    void mousePressEvent(QMouseEvent*) override {
        // Pressing anywhere on the target moves the window through the platform's own move; before
        // the window has a native handle the press does nothing.
        if (QWindow* w = window()->windowHandle())
            w->startSystemMove();
    }

private:
    const QImage& m_bild;
};

// The smallest client edge, in pixels, on either axis.
constexpr int kMinEdge = 200;

void untickDisplayBox(QWidget* fenster) {
    if (!fenster)
        return;
    // The box is found by its object name; a window without it is left as it is.
    if (auto* box = fenster->findChild<QCheckBox*>(QStringLiteral("CheckBoxScheibe")))
        box->setChecked(false);
}

} // namespace

TQuenScheibeDlg::TQuenScheibeDlg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("QuenScheibeDlg"));
    setWindowTitle(QStringLiteral("QuenScheibeDlg"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x69, 0x69, 0x69)); // the 3D dark shadow
    setPalette(pal);
    setAutoFillBackground(true);
    buildControls();
    placeFromSettings();
    platform::setzeHilfeThema(this,
                              QStringLiteral("Quendo_2124_ErgebnislistenScheibenspiegel.html"));
}

void TQuenScheibeDlg::buildControls() {
    Image1 = new ScheibeImage(m_bild, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
}

void TQuenScheibeDlg::placeFromSettings() {
    const QSize frame = frameExtent(this);
    const QSize screen = platform::bildschirmGroesse();
    const DisplayPlacement p = displayPlacement(CnfDat.SpiegelGroesse, CnfDat.SpiegelLeft,
                                                CnfDat.SpiegelTop, frame, screen);
    // The corrected edge goes back into the settings at once, so that they hold the value the
    // screen allows even if the window is never hidden.
    CnfDat.SpiegelGroesse = p.edge;
    // The client area is never below 200 x 200; the window is kept on the
    // screen at the size it really gets.
    const int kante = std::max(p.edge, kMinEdge);
    // Placement is worked out again for the edge the window really gets; a stored edge of 150
    // becomes 200, and the new left and top keep that 200 px window on the screen.
    const DisplayPlacement q = displayPlacement(kante, p.left, p.top, frame, screen);
    setMinimumSize(kMinEdge, kMinEdge);
    // The largest client size is the largest outer size less the frame on each axis.
    setMaximumSize(p.maxOuter - frame.width(), p.maxOuter - frame.height());
    resize(kante, kante);
    move(q.left, q.top);
}

void TQuenScheibeDlg::showFor(QWidget* owner) {
    showOwnedBy(this, owner);
}

void TQuenScheibeDlg::AddSchuss(int x, int y, int wert, int teiler) {
    // add returns the index of a shot to redraw in the colour of the other shots, or a negative
    // value for none; the new shot, last in the list, is then drawn over it in the colour for its
    // value.
    const int alt = add({x, y, wert, teiler});
    const ShotColours farben = shotColoursFromSettings();
    if (alt >= 0)
        ZeichneSchuss(Schuesse[alt], farben[kColourOtherShots]);
    ZeichneSchuss(Schuesse.back(), farben[colourIndexForWert(wert)]);
}

int TQuenScheibeDlg::SelectSchuss(int index) {
    const int alt = select(index);
    const ShotColours farben = shotColoursFromSettings();
    // An old index outside the current list is not drawn.
    if (alt >= 0 && alt < count())
        ZeichneSchuss(Schuesse[alt], farben[kColourOtherShots]);
    // A negative MarkierterSchuss after select means no shot is highlighted.
    if (MarkierterSchuss >= 0) {
        const SchussDaten_t& s = Schuesse[MarkierterSchuss];
        ZeichneSchuss(s, farben[colourIndexForWert(s.Wert)]);
    }
    return alt;
}

void TQuenScheibeDlg::DeleteSchuss(int index) {
    // Only a removal that add/remove reports as done repaints; the face is drawn anew because the
    // deleted shot is part of the image.
    if (remove(index))
        PaintScheibe();
}

void TQuenScheibeDlg::ClearSchuesse() {
    clear();
    PaintScheibe();
}

void TQuenScheibeDlg::ZeichneSchuss(const SchussDaten_t& schuss, const QColor& farbe) {
    // The image is null until the first PaintScheibe of a visible window; until then a shot only
    // stays in the model.
    if (m_bild.isNull())
        return;
    QPainter p(&m_bild);
    paintShot(p, m_bild.width(), Spiegeltyp, schuss, farbe);
    p.end();
    Image1->update();
}

void TQuenScheibeDlg::ZeigeSerienWert(int zeile, int serienSumme, int besterTeiler, bool zehntel) {
    if (m_bild.isNull())
        return;
    SerienWertRow row;
    row.zeile = zeile;
    row.serienSumme = serienSumme;
    row.besterTeiler = besterTeiler;
    row.zehntel = zehntel;
    // Without a source set by the counter, the total shown is 0.
    row.ringSumme = RingSummeQuelle ? RingSummeQuelle() : 0.0f;
    // Only machine types 0 and 1 give Teiler in tenths.
    row.teilerInTenths = CnfDat.Maschinentyp == 0 || CnfDat.Maschinentyp == 1;
    paintSerienWert(m_bild, *this, row);
    Image1->update();
}

void TQuenScheibeDlg::PaintScheibe() {
    if (!isVisible())
        return;
    // The image is created again only when its size differs from the client area, which the image
    // control fills because the layout has no margins.
    if (m_bild.size() != size()) // the image control fills the client area
        m_bild = QImage(size(), QImage::Format_RGB32);
    paintScheibe(m_bild, *this, shotColoursFromSettings());
    // The title changes only for a face index inside the known faces.
    if (Spiegeltyp >= 0 && Spiegeltyp < kFaceCount)
        setWindowTitle(ScheibenspiegelName(Spiegeltyp));
    Image1->update();
}

void TQuenScheibeDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PaintScheibe();
}

void TQuenScheibeDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize frame = frameExtent(this);
    // The outer size is made square and the frame is taken off again; the result, kept within the
    // minimum and maximum, is the client size to have. When it differs, resize starts a new
    // resizeEvent that passes this check and repaints, so this one returns.
    const QSize aussen = squareOuterSize(event->size() + frame, frame);
    const QSize client = (aussen - frame).boundedTo(maximumSize()).expandedTo(minimumSize());
    if (client != event->size()) {
        resize(client);
        return;
    }
    // Only a real size change while visible repaints the face.
    if (isVisible() && m_bild.size() != size())
        PaintScheibe();
}

void TQuenScheibeDlg::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TQuenScheibeDlg::FormHide() {
    // Both the ring counter and the training window have a box that shows this display; each is
    // unticked when the display is hidden by code.
    untickDisplayBox(Formular(QuenRingzl_TlDlg));
    untickDisplayBox(Formular(QuenTrainingDlg));
    // The width alone is stored, because the window is kept square.
    CnfDat.SpiegelGroesse = width();
    CnfDat.SpiegelLeft = x();
    CnfDat.SpiegelTop = y();
    saveSettings(this);
}
