#pragma once
// Training without its window: the grid of ten-shot series with their sums and
// running total, the Teiler list, the readings of the three machine families
// and what they hand to the target display, the sound of a selected cell, and
// the training settings' readings. Window-free, so tests drive it directly.
#include "scoring/ScheibeModel.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What one reading asks of the window besides the grid.
struct TrainingReading {
    struct DisplayShot {
        SchussDaten_t schuss;
        int select = -1; // SelectSchuss with this index after adding; -1: none
    };
    std::vector<DisplayShot> shots; // for the target display, when it is shown
    int questionBeeps = 0;          // shots whose Teiler the machine could not measure
    QPoint focus{-1, -1};           // grid cell (column, row) to move to; -1: stay
};

class TrainingGrid {
public:
    static constexpr int kRows = 12; // rows 0..9 shots, 10 series sum, 11 running total
    static constexpr int kSumRow = 10;
    static constexpr int kTotalRow = 11;
    static constexpr int kStartColumns = 5;

    TrainingGrid() { clear(); }

    int AktuelleSpalte = 0; // the column that receives the next reading
    int ZeileDisag = 0;
    int ZeileSam = 0;
    int ZeileRika = 0;
    bool NeueSpalte = false; // a Disag reading completed a column

    int columnCount() const { return int(m_columns.size()); }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // The Teiler texts in numeric order.
    QStringList teilerTexts() const;

    // Empties cells and Teiler list, back to 5 columns and the first cell.
    void clear();
    // The next reading starts at the top of the first empty column.
    void restartAtFirstEmptyColumn();
    void computeSums(bool zehntel);

    // The readings; `stripIndex` is the chosen strip (SAM swaps the axes of the
    // air-rifle band strips 0 and 1). Sums are not computed here.
    TrainingReading readDisag(const QString& telegram, bool zehntel, int teilergrenze);
    TrainingReading readRika(const QString& frame, bool zehntel, int teilergrenze);
    TrainingReading readSam(const QString& frame, bool zehntel, int teilergrenze, int stripIndex);

private:
    void growTo(int columns);
    void growForCurrent();
    void addTeiler(double value, const QString& text);

    std::vector<std::array<QString, kRows>> m_columns;
    std::vector<std::pair<double, QString>> m_teiler; // sorted by value
};

// The sound of a selected shot cell: its ring (with tenths when `zehntel`),
// the miss sound below 1 ring and for an empty cell; an empty buffer for a
// value outside the tables.
const QByteArray& soundForCell(const QString& text, bool zehntel);

// The training settings from the window's inputs: shots per strip 1..5 (1 for
// a text that is no number), Teiler limit 100..8000 (0 for no number, then 100).
int trainingShotsFromText(const QString& text);
int trainingTeilergrenzeFromText(const QString& text);
int clampTrainingTeilergrenze(int value);
