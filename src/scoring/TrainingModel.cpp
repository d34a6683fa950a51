/*
 * Keeps the training grid: columns of ten shot cells plus a sum and a total row, Teiler texts
 * ordered by value, and a write position made of AktuelleSpalte with one row counter per machine
 * kind. readDisag, readRika and readSam each parse a reading, write ring texts at that position
 * and advance it. Each returns a TrainingReading with the display shots, the cell to focus and the
 * number of question beeps. computeSums rebuilds the sum and total rows from the cell texts, so it
 * is needed after cells change.
 */
#include "scoring/TrainingModel.h"

#include "data/QuenSounds.h"
#include "machines/MachineFrames.h"
#include "platform/NumText.h"
#include "scoring/ShotReaders.h"

#include <algorithm>
#include <cmath>

namespace {

QString ringText(int ringZehntel, int ganzerRing, bool zehntel) {
    // Tenths mode prints e.g. 97 as " 9.7"; otherwise the whole ring is printed.
    return zehntel ? QString::asprintf("%4.1f", ringZehntel * 0.1) : QString::number(ganzerRing);
}

// A shot cell as tenths of a ring (0 when empty or no number).
std::int64_t zehntelAus(const QString& text) {
    return platform::parseScaled(text, 1).value_or(0);
}

int ganzzahl(QStringView text) {
    // Empty or unreadable text gives 0, and the result is limited to -1000..1000.
    return int(
        std::clamp<std::int64_t>(platform::parseInt(text.trimmed()).value_or(0), -1000, 1000));
}

} // namespace

QString TrainingGrid::cell(int column, int row) const {
    // Outside the grid an empty text comes back, so unread cells count as empty.
    if (column < 0 || column >= columnCount() || row < 0 || row >= kRows)
        return {};
    return m_columns[std::size_t(column)][std::size_t(row)];
}

void TrainingGrid::setCell(int column, int row, const QString& text) {
    // A column past the end grows the grid; a negative column or row is ignored.
    if (column < 0 || row < 0 || row >= kRows)
        return;
    growTo(column + 1);
    m_columns[std::size_t(column)][std::size_t(row)] = text;
}

QStringList TrainingGrid::teilerTexts() const {
    QStringList l;
    for (const auto& [wert, text] : m_teiler)
        l << text;
    return l;
}

void TrainingGrid::clear() {
    // Every column is dropped and the grid restarts with kStartColumns empty ones.
    m_columns.assign(kStartColumns, {});
    m_teiler.clear();
    AktuelleSpalte = ZeileDisag = ZeileSam = ZeileRika = 0;
    NeueSpalte = false;
}

void TrainingGrid::restartAtFirstEmptyColumn() {
    int spalte = 0;
    // Each cell adds its whole rings to a running int, truncated at each step: "9.7" then "0.4"
    // gives 9, then 9. If none of the first 100 columns sums to 0, the position becomes column
    // 100.
    for (; spalte < 100; ++spalte) {
        int summe = 0;
        for (int r = 0; r < 10; ++r)
            summe = int(summe + zehntelAus(cell(spalte, r)) / 10.0);
        if (summe == 0)
            break;
    }
    AktuelleSpalte = spalte;
    ZeileDisag = ZeileSam = ZeileRika = 0;
    NeueSpalte = false;
}

void TrainingGrid::computeSums(bool zehntel) {
    const auto text = [zehntel](std::int64_t tenths) {
        return zehntel ? QString::asprintf("%3.1f", double(tenths) / 10.0)
                       : QString::asprintf("%3d", int(tenths / 10));
    };
    std::int64_t gesamt = 0;
    for (int c = 0; c < columnCount(); ++c) {
        std::int64_t s = 0;
        for (int r = 0; r < 10; ++r) {
            const std::int64_t v = zehntelAus(cell(c, r));
            // Whole rings drop each cell's tenths before adding: 9.7 and 8.5 sum to " 17" instead
            // of "18.2".
            s += zehntel ? v : v / 10 * 10;
        }
        m_columns[std::size_t(c)][kSumRow] = text(s);
        gesamt += s;
        // Column 0's total row is left as it is; the totals start at column 1.
        if (c > 0)
            m_columns[std::size_t(c)][kTotalRow] = text(gesamt);
    }
}

void TrainingGrid::growTo(int columns) {
    if (columns > columnCount())
        m_columns.resize(std::size_t(columns));
}

void TrainingGrid::growForCurrent() {
    if (AktuelleSpalte > 4)
        growTo(AktuelleSpalte + 1);
}

void TrainingGrid::addTeiler(double value, const QString& text) {
    // By value: the texts alone would put "1000.00" before " 999.00".
    const auto pos = std::upper_bound(m_teiler.begin(), m_teiler.end(), value,
                                      [](double v, const auto& e) { return v < e.first; });
    m_teiler.insert(pos, {value, text});
}

TrainingReading TrainingGrid::readDisag(const QString& telegram, bool zehntel, int teilergrenze) {
    TrainingReading out;
    const std::optional<DisagShot> s = readDisagShot(telegram);
    if (!s)
        return out;
    // After the tenth shot the column advances only when the next shot arrives, so the full column
    // stays current until then.
    if (NeueSpalte) {
        NeueSpalte = false;
        ++AktuelleSpalte;
    }
    growForCurrent();
    out.focus = {AktuelleSpalte, ZeileDisag};
    setCell(AktuelleSpalte, ZeileDisag,
            zehntel ? QString::asprintf("%4.1f", double(s->ring)) : QString::number(int(s->ring)));
    // A Teiler field with no number reads as 10001 and is listed only if teilergrenze reaches it.
    if (s->teiler <= float(teilergrenze))
        addTeiler(s->teiler, QString::asprintf("%6.1f", double(s->teiler)));
    // Tenths and hundredths as read: 9.7 is 97, never 96.
    const SchussDaten_t schuss{int(s->x * 0.4), int(s->y * 0.4), int(std::lround(s->ring * 10.0)),
                               int(std::lround(double(s->teiler) * 100.0))};
    // The shot's cell as column x 10 + row, e.g. column 2, row 3 gives 23.
    out.shots.push_back({schuss, AktuelleSpalte * 10 + ZeileDisag});
    if (++ZeileDisag == 10) {
        NeueSpalte = true;
        ZeileDisag = 0;
    }
    return out;
}

TrainingReading TrainingGrid::readRika(const QString& frame, bool zehntel, int teilergrenze) {
    TrainingReading out;
    growForCurrent();
    // Only the shots that stand whole in the frame.
    for (const machines::FrameShot& s : machines::readRikaFrame(frame)) {
        // Unlike Disag, a Rika column advances as soon as its tenth row is written.
        setCell(AktuelleSpalte, ZeileRika, ringText(s.RingZehntel, s.Ring, zehntel));
        out.focus = {AktuelleSpalte, ZeileRika};
        if (++ZeileRika > 9) {
            ZeileRika = 0;
            ++AktuelleSpalte;
            growForCurrent();
        }
        SchussDaten_t schuss{0, 0, s.RingZehntel, 0};
        if (!s.teilerMeasured) {
            ++out.questionBeeps;
        } else {
            const double t = s.TeilerWert;
            // The machine's hundredths become a value such as 1234 -> 12.34, printed as " 12.34".
            if (t * 0.01 <= teilergrenze)
                addTeiler(t * 0.01, QString::asprintf("%6.2f", t * 0.01));
            schuss = {int(s.X / 2.48), int(-s.Y / 2.48), s.RingZehntel, int(t)};
        }
        // Rika shots carry -1 instead of a cell index.
        out.shots.push_back({schuss, -1});
    }
    return out;
}

TrainingReading TrainingGrid::readSam(const QString& frame, bool zehntel, int teilergrenze,
                                      int stripIndex) {
    TrainingReading out;
    QList<machines::FrameShot> shots = machines::readSamFrame(frame);
    // At most ten shots of one frame are taken.
    if (shots.size() > 10)
        shots.resize(10);
    growForCurrent();
    out.focus = {AktuelleSpalte, 0};
    for (const machines::FrameShot& s : shots) {
        SchussDaten_t schuss{0, 0, 0, 0};
        // A shot without a ring writes no cell and stays all zeros, but its row is still used.
        if (!s.ringMissing) {
            setCell(AktuelleSpalte, ZeileSam, ringText(s.RingZehntel, s.Ring, zehntel));
            schuss.Wert = s.RingZehntel;
            if (!s.teilerMeasured) {
                ++out.questionBeeps;
            } else {
                const double t = s.TeilerWert;
                if (t * 0.01 <= teilergrenze)
                    addTeiler(t * 0.01, QString::asprintf("%6.1f", t * 0.01));
                // The air-rifle band strips lie across the machine: axes swapped.
                const bool band = stripIndex == 0 || stripIndex == 1;
                const int x = band ? -s.Y : s.X;
                const int y = band ? -s.X : -s.Y;
                // Both axes are scaled by 1 / 2.48 and truncated, e.g. 100 gives 40.
                schuss = {int(x / 2.48), int(y / 2.48), s.RingZehntel, int(t)};
            }
        }
        out.shots.push_back({schuss, AktuelleSpalte * 10 + ZeileSam});
        if (++ZeileSam > 9) {
            ZeileSam = 0;
            ++AktuelleSpalte;
            growForCurrent();
        }
    }
    return out;
}

const QByteArray& soundForCell(const QString& text, bool zehntel) {
    int ring = 0;
    int zehntelStelle = 0;
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    // "9.7" splits into ring 9 and tenth 7; text without a point, such as "10", is a whole ring.
    if (punkt >= 0) {
        ring = ganzzahl(QStringView(text).left(punkt));
        zehntelStelle = ganzzahl(QStringView(text).mid(punkt + 1));
    } else {
        ring = ganzzahl(text);
    }
    // Empty text, a 0.x value or a negative ring plays the miss sound.
    if (ring < 1)
        return SoundFehlschuss;
    // Bounded look-ups: a misread value plays nothing.
    return zehntel ? SoundFuerRingZehntel(ring, zehntelStelle) : SoundFuerRing(ring);
}

int trainingShotsFromText(const QString& text) {
    return shotCountFromText(text, 5);
}

int clampTrainingTeilergrenze(int value) {
    // A Teiler limit stays within 100..8000.
    return std::clamp(value, 100, 8000);
}

int trainingTeilergrenzeFromText(const QString& text) {
    const std::int64_t v = platform::parseInt(text.trimmed()).value_or(0);
    // The clamp is done on the 64-bit value, so e.g. "99999999999" gives 8000 and empty or
    // unreadable text gives 100.
    return int(std::clamp<std::int64_t>(v, 100, 8000));
}
