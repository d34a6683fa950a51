#pragma once
// The rules of the result entry mask, without a window: which rows and fields a
// target shows, the texts a record fills in, how typed texts are read back into
// the record, the Teiler order, the annual-result addition and putting a counted
// series into a row. The window keeps one text per field and copies them to and
// from an EntryMask around each of these operations.
#include "data/QuenErgebnisliste.h"

#include <QString>
#include <array>
#include <optional>

// Children of a row panel, in their fixed order.
namespace entry_row {
constexpr int Serien = 12;  // 0..11 series
constexpr int Jw = 12;      // annual result
constexpr int JwLabel = 13; // its label "JW"
constexpr int Teiler = 14;  // 14..16 Teiler
constexpr int Fields = 17;
} // namespace entry_row

// Which characters a field lets through.
enum class FieldFilter {
    Rings,  // digits and Backspace
    Decimal // "," to ".", digits, ".", Backspace, Enter
};

// One row of the mask: the main row (target t) or a combination row.
struct EntryRow {
    int scheibe = -1; // list target of the row; -1 = row not in use
    int slot = -1;    // combination slot of t (-1 for the main row)
    bool teiler = false;
    bool tenths = false;
    int bezugsteiler = 0;
    bool jwVisible = false; // the annual-result field and its label are shown
    int serieLength = 3;    // max length of a series field
    int jwLength = 5;
    FieldFilter serieFilter = FieldFilter::Rings;
    QString caption; // the row panel's caption
    QString title;   // the title panel (combination rows)
    QString hint;    // the title panel's hint
    std::array<QString, entry_row::Fields> texts;
    // The Teiler fields as filled from the record. The text shows one decimal of
    // a value stored in hundredths, so a field that still shows the text it was
    // filled with reads back as the stored value; only a changed text is read.
    std::array<QString, 3> teilerFilled;
    std::array<int32_t, 3> teilerStored{};

    bool inUse() const { return scheibe >= 0; }
    bool fieldVisible(int child) const;
    // Teiler field i (0..2) in hundredths.
    int32_t teilerValue(int i) const;
    // After the Teiler texts were rewritten (merged with the counter's): a field
    // showing the text of a field that still showed its filled text before takes
    // that stored value along.
    void carryTeilerFrom(const EntryRow& before);
};

// The record values as texts and back.
QString RingText(int32_t wert, bool tenths);
int32_t RingValue(const QString& text, bool tenths);
QString TeilerText(int32_t hundertstel);
int32_t TeilerValue(const QString& text);
// A text as tenths: its leading integer × 10 plus the first character after the
// first "." read as a digit ("95.47" 954, "95" 950, "x" 0).
int32_t TenthsFromText(const QString& text);
// The leading integer of a text (blanks before it skipped; none gives 0).
int32_t LeadingNumber(const QString& text);

// What a Teiler field accepts while typing: blank, or a number 0..9999.9 with at
// most one digit after ".".
bool TeilerInputAllowed(const QString& text);

// Sorts the three Teiler texts of a row: best (lowest, or nearest to the
// reference Teiler in whole units) first, empty ones last.
void TeilerSortieren(std::array<QString, entry_row::Fields>& texts, int bezugsteiler);
// The same on a row of the mask, by the values the fields stand for; the sorted
// fields keep their values.
void TeilerSortieren(EntryRow& row);

// How many characters typing may give an annual-result field: as many as the
// addition of twelve series gives at most, so that every value it puts there can
// be typed again (11988 whole rings, 11998.8 in tenths).
int JwTypingLength(bool tenths);

// The number of series of a target that count for the annual result (at most 12).
int JwSerieCount(const _scheibe& s);

class EntryMask {
public:
    static constexpr int KombiRows = 5;

    // Builds the rows for list target t of ErgKopf: every text blank.
    void build(int t);
    int scheibe() const { return m_t; }
    bool canAddJw() const { return m_canAddJw; }

    EntryRow& row(int i) { return m_rows[static_cast<std::size_t>(i)]; }
    const EntryRow& row(int i) const { return m_rows[static_cast<std::size_t>(i)]; }
    EntryRow& mainRow() { return m_rows[0]; }
    // Rows 1..5 are the combination rows, used ones from the top.
    int kombiRowCount() const;

    // Shows a record; Teiler or series and annual result of every used row.
    void fill(const _ergsatz& satz);
    // Every value of the used rows to "0".
    void clear();
    // Reads the texts back into the record (Teiler sorted first, the sorted texts
    // written back); the blocks of targets the mask does not show stay as they are.
    void readBack(_ergsatz& satz);

    // The annual-result addition. `mode` is JwSummierung; `focusField` the child
    // (0..12) of the main row that has the focus, or -1.
    void addJw(int mode, int focusField);

    // Index 0..11 of the main row's lowest series (the first empty one while one is).
    int lowestSerie() const;

    // Puts a counted series sum into a row: the first empty series, else over the
    // lowest when the new one is higher. Returns the child written, or -1.
    static int takeSerie(EntryRow& row, const QString& summe);

private:
    void buildRow(EntryRow& z, int s, bool isMain);
    std::array<EntryRow, 1 + KombiRows> m_rows{};
    int m_t = 0;
    bool m_canAddJw = false;
};

// The participant's class as shown in the mask ("" when the byte names no class).
QString KlasseText(const _ergsatz& satz);

// Index of the first record with this participant number, or -1.
int RecordIndexOfTln(int tlnNr);

// Reads record `index` of the open list back from its slot in the list file:
// true when the whole record was read (another window may have written it).
bool RereadRecord(const QString& path, int index);
