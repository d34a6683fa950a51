#pragma once
// The target display without its window: the shots with their highlight, the
// geometry rules of the square display window, and the small rules of the
// shot prompts and the name window. No Widgets here, so tests run them as
// plain functions with a given screen.
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

// One shot as the machines deliver it.
struct SchussDaten_t {
    int32_t X;      // offset from the target centre in face units, positive to the right
    int32_t Y;      // offset in face units, positive downwards
    int32_t Wert;   // ring value x 10 (95 = 9.5 rings)
    int32_t Teiler; // Teiler x 100 as the caller delivers it; never drawn
};
static_assert(sizeof(SchussDaten_t) == 16);

// The faces the display draws (`Spiegeltyp`); any other value draws none.
enum ScheibeFace : int {
    kFaceLuftgewehr = 0,
    kFaceLuftpistole = 1,
    kFaceZimmerstutzen = 2,
    kFaceKK50 = 3,
    kFaceKK100 = 4,
    kFaceNone = 9, // what the openers set for a strip type without a face
};
inline constexpr int kFaceCount = 5;

// The face for a target's strip type (`Streifentyp`).
int spiegeltypForStreifentyp(int streifentyp);

// Index into `SchussFarben` of a highlighted shot: its whole ring value, kept
// to 0..10 whatever a machine delivered.
int colourIndexForWert(int wert);
inline constexpr int kColourOtherShots = 11; // the colour of every other shot

// What the callers pass as best Teiler while there is none.
inline constexpr int kNoBestTeiler = 1000001;

// The texts of the value column: a series sum ("%3.1f" of tenths or "%d"),
// the ring total, and the best Teiler ("%6.1f"; the Disag machines pass
// tenths, the others hundredths).
QString serienWertText(int serienSumme, bool zehntel);
QString ringSummeText(float ringSumme, bool zehntel);
QString besterTeilerText(int besterTeiler, bool inTenths);

// The shot list of the display and its highlight. The operations say what the
// window must redraw, so that a new shot costs two hole drawings, not a repaint.
class ScheibeModel {
public:
    int MarkierterSchuss = -1;           // index of the highlighted shot; -1 = none
    int LetzteZeile = 0;                 // row of the value column written last
    QString LetzteZeileText;             // the text written into that row
    std::vector<SchussDaten_t> Schuesse; // in the order they were added
    int Spiegeltyp = kFaceLuftgewehr;    // the face to draw, set by the opener

    int count() const { return int(Schuesse.size()); }
    // Appends a shot and highlights it; returns the former highlight (-1: none).
    int add(const SchussDaten_t& schuss);
    // Moves the highlight; an index outside the list clears it. Returns the
    // former highlight.
    int select(int index);
    // Removes one shot and keeps the highlight inside the list; an index
    // outside the list changes nothing and gives false.
    bool remove(int index);
    void clear();
};

// Where the display window goes at creation, from the stored settings.
struct DisplayPlacement {
    int edge; // client edge, written back into SpiegelGroesse
    int left;
    int top;
    int maxOuter; // largest outer width and height
};
// `frame` is the outer size minus the client size of the window.
DisplayPlacement displayPlacement(int edge, int left, int top, QSize frame, QSize screen);

// The square rule: from a proposed outer size the outer size that keeps the
// client area square; the larger proposed outer side decides.
QSize squareOuterSize(QSize proposed, QSize frame);

// The shots-per-target prompt's reading: a trimmed whole number, 1 when it is
// none, kept to 1..max.
int shotCountFromText(const QString& text, int max);

// The name window's stored geometry (Top, Left, Height, Width) with every
// value outside the screen replaced by its default.
struct NameWindowPlacement {
    int top;
    int left;
    int height;
    int width;
};
NameWindowPlacement nameWindowPlacement(const int32_t (&stored)[4], QSize screen);
