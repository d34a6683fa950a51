#pragma once
// The data frames of the polled machines (Rika SAG 1, SAM 4000): how the
// component collects one from the line, and how the windows read its shots.
//
// Frame layout, positions counted from 1, each field read after trimming blanks:
//   Rika: shot count at 29-31; shot k at p = 33 + 24k: whole ring p..p+1,
//         ring x 10 p..p+2, Teiler p+4..p+8 ("?" at p+4: not measured; ten times
//         the value is the Teiler in hundredths), X p+10..p+15, Y p+17..p+22.
//   SAM:  shot count at 29-30; shot k at p = 32 + 24k: "?" at p: no ring value;
//         whole ring p..p+1, ring with one decimal p..p+3, Teiler p+5..p+10 ("?"
//         at p+5: not measured; a hundred times the value is the Teiler in
//         hundredths), X p+12..p+16, Y p+18..p+22.
#include <QByteArray>
#include <QList>
#include <QString>

namespace machines {

// A shot's Teiler (in hundredths) when the machine did not measure it.
constexpr double kTeilerNotMeasured = 1000001.0;

// One shot of a frame, its values as the machine wrote them (fallbacks for
// fields that are no number: rings 0, X and Y 1000).
struct FrameShot {
    bool ringMissing = false; // SAM: "?" in place of the ring value
    int Ring = 0;             // whole ring
    int RingZehntel = 0;      // ring x 10
    bool teilerMeasured = true;
    double TeilerWert = kTeilerNotMeasured; // hundredths
    int X = 1000;
    int Y = 1000;

    bool operator==(const FrameShot&) const = default;
};

// The shot count the frame states (0 when it is no number).
int rikaShotCount(const QString& frame);
int samShotCount(const QString& frame);
// The shots of a frame: at most the stated count, and only shots whose fields
// are all present in the frame. A Teiler that is no number counts as not measured.
QList<FrameShot> readRikaFrame(const QString& frame);
QList<FrameShot> readSamFrame(const QString& frame);

// Collects one frame from the bytes that follow its start byte, up to its end
// byte; CR becomes ";". A frame longer than the cap is dropped; reading starts
// over at the next start byte, and the end byte then closes nothing.
class FrameCollector {
public:
    enum class Step { More, Complete, Dropped };
    FrameCollector(char startByte, char endByte, qsizetype maxLength);
    Step feed(char byte);
    QString frame() const; // the completed frame, in the Windows code page
    void reset();

private:
    char m_start;
    char m_end;
    qsizetype m_max;
    QByteArray m_text;
    bool m_overflow = false;
};

// Rika: the three-digit count allows 999 shots of 24 characters.
constexpr qsizetype kRikaMaxFrame = 32 + 24 * 1000;
// SAM: the two-digit count allows 99 shots.
constexpr qsizetype kSamMaxFrame = 31 + 24 * 100;

} // namespace machines
