#pragma once
// The combination rules of a target table, without a window: which targets can
// be combined with which, the working copy that "O&K" takes over and "A&bbrechen"
// drops, and the conversion factors of combined Teiler targets.
//
// A selectable target keeps up to five combined non-selectable targets in its
// slots 0.. (the first unused slot ends them). A factor belongs to its slot: it
// stays there when the slot's target changes.
#include "admin/TargetEditorModel.h"

#include <QList>
#include <QString>

// A factor text read: its value in hundredths, or not a number.
struct FactorParse {
    bool gueltig = false;
    int wert = 0;   // hundredths, 10..1000 when valid
    QString ersatz; // the bound that replaces an out-of-range text, else empty
};

class CombinationEditorModel {
public:
    static constexpr int MaxKombinationen = 5;

    explicit CombinationEditorModel(TargetTable table);

    // Takes a working copy of every target's combinations and sorts the named
    // targets into the selectable ones (left) and the combinable ones (right).
    // The combinations of a selectable target are put in the right list's order,
    // each factor with its target.
    void start();

    // Row maps: the target slot behind each row.
    const QList<int>& selectableRows() const { return m_links; }
    const QList<int>& combinableRows() const { return m_rechts; }
    QString name(int slot) const;

    // The right rows that the working slots of target t name, in slot order.
    QList<int> markedRows(int t) const;
    // The selected right rows, top to bottom, become t's slots 0, 1, ...; the
    // factors stay in their slots.
    void apply(int t, const QList<int>& rechteZeilen);
    // Of the selected right rows, those that cannot be combined with t: ring
    // targets whose tenths setting differs from that of a ring target t.
    QList<int> mismatchedRows(int t, const QList<int>& rechteZeilen) const;
    // The combined Teiler targets of t, in slot order (the rows of the factor box).
    QList<int> factorTargets(int t) const;

    // The factor of the slot of t that names `ziel`, as shown ("1.25"); empty
    // when it is 0 or less or no slot names it.
    QString factorText(int t, int ziel) const;
    // Stores a factor into the slot of t that names `ziel`; false when none does.
    bool setFactor(int t, int ziel, int wert);
    static FactorParse parseFactor(const QString& text);

    const _kombi (&combinationCopy() const)[15][5] { return m_copy; }
    // "O&K": the table's combinations := the working copy.
    void applyToTable() const;

private:
    _kombi* combinations(int t);
    const _kombi* combinations(int t) const;
    void orderLikeList(_kombi* k) const;

    TargetTable m_table;
    _kombi m_copy[15][5] = {};
    QList<int> m_links;
    QList<int> m_rechts;
};
