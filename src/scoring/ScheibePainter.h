#pragma once
// Painting of the target display on any QPainter: the window paints into its
// bitmap with these, and tests render the same faces into an image.
#include "scoring/ScheibeModel.h"

#include <QColor>
#include <array>

class QImage;
class QPainter;

// [0..10] the highlighted shot by its whole ring value, [11] every other shot.
using ShotColours = std::array<QColor, 12>;
// The colours of the settings block (`SchussFarben`).
ShotColours shotColoursFromSettings();

// Draws face `spiegeltyp` onto a square of edge `size` from (0, 0); any value
// other than the five faces draws nothing.
void paintFace(QPainter& p, int size, int spiegeltyp);

// Draws one shot hole for a display of client width `width`. A shot with value
// 0, or at the centre exactly (X = Y = 0), is not drawn: it has no position.
void paintShot(QPainter& p, int width, int spiegeltyp, const SchussDaten_t& schuss,
               const QColor& colour);

// The whole repaint: white, the face, every shot in the other-shot colour and
// the highlighted one on top in its ring colour.
void paintScheibe(QImage& bild, const ScheibeModel& model, const ShotColours& colours);

// One row of the value column with the total and the best Teiler.
struct SerienWertRow {
    int zeile = 0;
    int serienSumme = 0;
    int besterTeiler = kNoBestTeiler;
    bool zehntel = false;
    float ringSumme = 0;         // the ring counter's running total
    bool teilerInTenths = false; // the Disag machines pass tenths, the others hundredths
};
// Writes the row into `bild` and remembers it in the model, so that the next
// row can take the highlight off it.
void paintSerienWert(QImage& bild, ScheibeModel& model, const SerienWertRow& row);
