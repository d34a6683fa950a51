/*
 * Draws the target display with QPainter: a face of concentric rings taken from a per-face table,
 * shot holes scaled to the client width, and the value column with its running total and best
 * Teiler. paintScheibe fills the image white and draws the face at the image width. It then draws
 * every shot except the marked one, and finally the marked shot on top. paintSerienWert writes
 * into the same image and stores the row it wrote in the model, because the next call rewrites
 * that row without its highlight. All fonts are sized from the image width through timesFont.
 */
#include "scoring/ScheibePainter.h"

#include "data/QuenEinstellungen.h"
#include "platform/Farben.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// The rings and numbers of one face.
struct FaceRule {
    float r10;        // radius of ring 10 as a share of the edge
    int firstBlack;   // the first ring drawn black
    int numberLimit;  // the numbers below this are written
    bool innerTen;    // an inner ten of radius 0.018 x edge
    bool blackDisc;   // a black disc of radius 0.38 x edge where the black begins
    int sideNumberDy; // the left and right numbers stand this far above the centre
};

// paintFace indexes this table directly by spiegeltyp after checking it lies in 0..kFaceCount-1.
constexpr FaceRule kFaces[kFaceCount] = {
    {0.005f, 4, 9, false, false, 15}, // Luftgewehr
    {0.045f, 7, 9, true, false, 15},  // Luftpistole
    {0.04f, 6, 10, false, false, 8},  // Zimmerstutzen
    {0.045f, 4, 9, true, true, 15},   // KK Gewehr 50 m
    {0.005f, 4, 9, false, false, 15}, // KK Gewehr 100 m
};

const QColor kOutlineGrey(0x80, 0x80, 0x80);
const QColor kRowHighlight(0xE3, 0xE3, 0xE3); // the light 3D colour of the current row

// Fonts are given in points as on a screen of 96 dots per inch.
QFont timesFont(int points) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    // Points become pixels at 96 dpi, e.g. 10 pt gives 13.33, rounded to 13 px; an image narrower
    // than 50 px makes size / 50 zero, and max keeps the pixel size at 1.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    return f;
}

// The ellipse inside the box from (l, t) to (r, b), right and bottom excluded.
void ellipseInBox(QPainter& p, int l, int t, int r, int b) {
    // With a 1-pixel pen Qt's outline covers width + 1 pixels, so for l = 10, r = 20 the ellipse
    // spans pixels 10..19.
    p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
}

void circle(QPainter& p, int c, float radius) {
    ellipseInBox(p, int(c - radius), int(c - radius), int(c + radius), int(c + radius));
}

// A text with its top-left corner at (x, y) on a background of `bg`.
void textOut(QPainter& p, int x, int y, const QString& text, const QColor& bg) {
    const QFontMetrics fm(p.font());
    // Painting the text's box in bg first hides whatever lies under it, such as ring lines or an
    // earlier text at the same place.
    p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), bg);
    p.drawText(QRect(x, y, fm.horizontalAdvance(text) + 1, fm.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void ringNumbers(QPainter& p, int c, float radius, int n, int sideDy, const QColor& bg) {
    const QString t = QString::number(n);
    // Left, right, top and bottom of the ring, e.g. c = 200, radius = 100 puts the number at x =
    // 105 and x = 282 (raised by sideDy), and at y = 102 and y = 280.
    textOut(p, int(c - radius + 5), c - sideDy, t, bg);
    textOut(p, int(c + radius - 18), c - sideDy, t, bg);
    textOut(p, c - 3, int(c - radius + 2), t, bg);
    textOut(p, c - 3, int(c + radius - 20), t, bg);
}

// Scale (pixels per face unit) and hole diameter of a face at client width w.
void shotScale(int spiegeltyp, int w, float& scale, float& hole) {
    // The same ring spacing as paintFace uses, so holes line up with the rings; e.g. w = 360 gives
    // 19 px per ring, a Luftgewehr scale of 0.19 px per unit and a hole of 36.7 px, while the
    // other faces truncate the hole with integer division (360 / 32 = 11).
    const float ringStep = float(w) * 0.95f / 18.0f;
    switch (spiegeltyp) {
    case kFaceLuftgewehr:
        scale = ringStep * 0.01f;
        hole = float(w) * 5.0f / 49.0f;
        return;
    case kFaceLuftpistole:
        scale = ringStep / 325.0f;
        hole = float(w / 32);
        return;
    case kFaceZimmerstutzen:
        scale = ringStep / 180.0f;
        hole = float(w / 18);
        return;
    case kFaceKK50:
        scale = ringStep / 320.0f;
        hole = float(w / 33);
        return;
    case kFaceKK100:
        scale = ringStep * 0.01f;
        hole = float(w / 35);
        return;
    // Only reached for a spiegeltyp outside the five faces.
    default:
        scale = 1.0f;
        hole = float(w / 50);
    }
}

} // namespace

ShotColours shotColoursFromSettings() {
    ShotColours c;
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = platform::windowsFarbe(CnfDat.SchussFarben[i]);
    return c;
}

void paintFace(QPainter& p, int size, int spiegeltyp) {
    // Nothing is drawn, not even the white frame.
    if (spiegeltyp < 0 || spiegeltyp >= kFaceCount)
        return;
    const FaceRule& face = kFaces[spiegeltyp];
    const int c = size / 2;
    // One ring's width: ten rings step outwards from ring 10 by d, e.g. size 360 gives d = 19.
    const float d = 0.95f * float(size) / 18.0f;
    const float r10 = face.r10 * float(size);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(0, 0, size - 1, size - 1));
    p.setFont(timesFont(size / 50));
    QColor numberBg = Qt::white;

    for (int n = 1; n <= 10; ++n) {
        // From this ring on, every ring is filled black with a white outline and its numbers get a
        // black background.
        if (n == face.firstBlack) {
            p.setBrush(Qt::black);
            p.setPen(QPen(Qt::white, 1));
            numberBg = Qt::black;
            // For KK Gewehr 50 m ring 3 has radius 0.414 x size and ring 4 has 0.362 x size, so
            // the disc at 0.38 x size starts the black between them.
            if (face.blackDisc)
                circle(p, c, 0.38f * float(size));
        }
        // Ring 1 is the largest and is drawn first; each smaller filled circle covers the inside
        // of the one before, so this order is what leaves the rings visible.
        const float radius = r10 + float(10 - n) * d;
        circle(p, c, radius);
        // A limit of 9 writes the numbers 1..8, and the Zimmerstutzen limit of 10 writes 1..9.
        if (n < face.numberLimit)
            ringNumbers(p, c, radius, n, face.sideNumberDy, numberBg);
    }
    // Drawn with the brush still set by the loop; every table entry has firstBlack at or below 10,
    // so it is black with a white outline.
    if (face.innerTen)
        circle(p, c, 0.018f * float(size));
}

void paintShot(QPainter& p, int width, int spiegeltyp, const SchussDaten_t& schuss,
               const QColor& colour) {
    if (schuss.Wert == 0 || (schuss.X == 0 && schuss.Y == 0))
        return;
    float scale = 1.0f;
    float hole = 1.0f;
    shotScale(spiegeltyp, width, scale, hole);
    const int m = width / 2;
    // Face units from the centre become pixels, e.g. width 360, Luftgewehr, X = 500 gives 180 +
    // 500 x 0.19 = 275.
    const float x = float(m) + float(schuss.X) * scale;
    const float y = float(m) + float(schuss.Y) * scale;
    // Saving and restoring keeps the caller's pen and brush unchanged by this shot's outline and
    // fill.
    p.save();
    p.setPen(QPen(kOutlineGrey, 1));
    p.setBrush(colour);
    ellipseInBox(p, int(x - hole / 2), int(y - hole / 2), int(x + hole / 2), int(y + hole / 2));
    p.restore();
}

void paintScheibe(QImage& bild, const ScheibeModel& model, const ShotColours& colours) {
    bild.fill(Qt::white);
    QPainter p(&bild);
    paintFace(p, bild.width(), model.Spiegeltyp);
    // The marked shot is skipped here and drawn last, so no other hole covers it.
    for (int i = 0; i < model.count(); ++i)
        if (i != model.MarkierterSchuss)
            paintShot(p, bild.width(), model.Spiegeltyp, model.Schuesse[i],
                      colours[kColourOtherShots]);
    // A MarkierterSchuss of -1 or past the last shot leaves no shot highlighted.
    if (model.MarkierterSchuss >= 0 && model.MarkierterSchuss < model.count()) {
        const SchussDaten_t& s = model.Schuesse[model.MarkierterSchuss];
        // The highlight colour comes from the slot that colourIndexForWert picks for the shot's
        // value.
        paintShot(p, bild.width(), model.Spiegeltyp, s, colours[colourIndexForWert(s.Wert)]);
    }
}

void paintSerienWert(QImage& bild, ScheibeModel& model, const SerienWertRow& row) {
    const int w = bild.width();
    const int h = bild.height();
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.setFont(timesFont(w / 17));
    QFontMetrics fm(p.font());
    // Rows are spaced at 0.85 of the font height, e.g. a height of 30 puts row 2 at y = 52.
    const auto rowY = [&](int z) { return int(fm.height() * 0.85 * z + 1); };
    const auto rightAligned = [&](const QString& t, int right, int z, const QColor& bg) {
        textOut(p, right - fm.horizontalAdvance(t), rowY(z), t, bg);
    };

    // A four-blank box in white clears the right edge of the row before its new value is drawn.
    rightAligned(QStringLiteral("    "), w - 1, row.zeile, Qt::white);
    // The previous row is redrawn on white to take its highlight off; for row 0 this step is
    // skipped.
    if (row.zeile > 0)
        rightAligned(model.LetzteZeileText, w - 2, model.LetzteZeile, Qt::white);
    const QString text = serienWertText(row.serienSumme, row.zehntel);
    rightAligned(text, w - 2, row.zeile, kRowHighlight);
    // Remembered for the next call, which uses them to remove this row's highlight.
    model.LetzteZeile = row.zeile;
    model.LetzteZeileText = text;

    const QString total = ringSummeText(row.ringSumme, row.zehntel);
    // The total stands 1 % of the width from the right edge at the bottom, with a 2-pixel rule 2
    // px above it reaching 3 px past its left end.
    const int xe = w - w / 100;
    const int y = h - fm.height() - 1;
    const int tw = fm.horizontalAdvance(total);
    textOut(p, xe - tw, y, total, Qt::white);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(xe - tw - 3, y - 2, xe, y - 2);
    p.setPen(Qt::black);

    // Without a best Teiler the label and its value are not drawn.
    if (row.besterTeiler >= kNoBestTeiler)
        return;
    p.setFont(timesFont(w / 35));
    const QString label = QStringLiteral("Bester Teiler:");
    // The label in the smaller font stands three of its line heights above the bottom.
    textOut(p, 4, h - 3 * QFontMetrics(p.font()).height(), label, Qt::white);
    p.setFont(timesFont(w / 17));
    const int yt = h - fm.height() - 1;
    // Twelve blanks on white wipe out a longer earlier value before the new one is written; fm
    // still measures the w / 17 font set again just above.
    textOut(p, 1, yt, QString(12, QLatin1Char(' ')), Qt::white);
    textOut(p, 1, yt, besterTeilerText(row.besterTeiler, row.teilerInTenths), Qt::white);
}
