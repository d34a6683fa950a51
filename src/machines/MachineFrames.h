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
#include <utility>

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

// Whether the frame holds only what a machine's shots can be: a shot count that
// is a number, every stated shot whole in the frame, rings of 0 to 10.9 whose
// whole ring agrees with the tenths, Teiler and position fields that are numbers
// ("?" where the machine marks a value it did not measure; a shot without a
// Teiler has no position). A frame that fails was garbled on the line: it is
// neither taken nor handed on, so the machine sends it again.
bool rikaFrameSound(const QString& frame);
bool samFrameSound(const QString& frame);

// Follows the machine's answer to a poll byte by byte. A byte before a start
// byte is no frame (the machine's "nothing to send", or noise on the line).
// From the start byte the text is collected up to the end byte, CR as ";", and
// the frame is done after the trailer bytes that follow its end byte. A start
// byte inside the text begins the frame anew: the machine broke the frame off
// and sends it again, and what came before is dropped. A frame longer than the
// cap is dropped at its end byte (and its trailer).
class FrameCollector {
public:
    enum class Step {
        Outside,  // the byte is no part of a frame
        More,     // a frame (or its trailer) goes on
        Complete, // done: frame() holds its text
        Dropped,  // done: the frame was longer than the cap
    };
    FrameCollector(char startByte, char endByte, int trailerLength, qsizetype maxLength);
    Step feed(char byte);
    // Between the end byte and the last trailer byte.
    bool inTrailer() const { return m_state == State::Trailer; }
    // The trailer did not come: the frame ends at its end byte (Complete or
    // Dropped as feed() would have ended it). Outside the trailer: More.
    Step endWithoutTrailer();
    QString frame() const; // the completed frame, in the Windows code page
    void reset();          // between frames: the next byte is an answer to a poll

private:
    enum class State { Outside, Text, Overflow, Trailer };
    char m_start;
    char m_end;
    int m_trailerLength;
    qsizetype m_max;
    State m_state = State::Outside;
    bool m_overflowed = false;
    int m_trailerLeft = 0;
    QByteArray m_text;
};

// Whether a frame the collector finished goes to the windows. A garbled frame
// (values no shot can have, or longer than any count allows) is neither
// acknowledged nor handed on, so the machine sends it again; taken, its shots
// would be lost without a word. A working line garbles a frame now and then,
// and the repeat comes through: only GarbledBeforeReport frames in a row are
// reported, once for the run, which a sound frame ends.
class FrameGate {
public:
    // As the Disag's telegrams: three in a row come before a machine gives a
    // frame up.
    static constexpr int GarbledBeforeReport = 3;

    // True when the frame goes on; `report` is called when a run of refused
    // frames reaches GarbledBeforeReport.
    template <class Report> bool admit(FrameCollector::Step step, bool sound, Report&& report) {
        if (step == FrameCollector::Step::Complete && sound) {
            m_garbledInRow = 0;
            return true;
        }
        if (++m_garbledInRow == GarbledBeforeReport)
            report();
        return false;
    }

private:
    int m_garbledInRow = 0;
};

// How long the bytes after a frame's end byte are waited for: they follow it
// at once. A frame whose trailer does not come is taken all the same, never
// held until the machine counts as silent.
constexpr int kTrailerWaitMs = 100;

// Rika: the three-digit count allows 999 shots of 24 characters.
constexpr qsizetype kRikaMaxFrame = 32 + 24 * 1000;
// SAM: the two-digit count allows 99 shots.
constexpr qsizetype kSamMaxFrame = 31 + 24 * 100;

} // namespace machines
