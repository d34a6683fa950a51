#pragma once
// The editing rules of a target table, without a window. The same rules work on
// two tables: the default targets of the settings and the targets of the open
// result list. Where the two differ, the policy of the table says how.
//
// Table rule kept by every operation: a slot is free when its name is empty, the
// used slots lie together from slot 0, so a row of the target list is its slot;
// target 0 is always selectable; a non-selectable target has no combinations;
// slot i of a list header and block i of every record belong together.
#include "data/QuenEinstellungen.h"

#include <QString>
#include <QStringList>

enum class TargetTable { Defaults, OpenList };

struct TargetPolicy {
    int teilergrenzeMin;         // lower bound of the Teiler limit
    bool hasJwSerien;            // the annual series input exists
    bool writesBackAll;          // shots and reference Teiler are written back too
    bool marksImStamm;           // every save marks the target as a default target
    bool protectsImStamm;        // a default target cannot be removed; "Neu" clears the mark
    bool resetsClassesEverySave; // every save resets the class choice
    bool shiftsResultBlocks;     // removal moves every record's result blocks
    bool refusesTenthsWithResults;
    bool summierungOnlyWithSum; // "summiert werden" only with "nach der Summe von"
};
const TargetPolicy& policyOf(TargetTable table);
_scheibe* scheibenOf(TargetTable table);

// What the inputs of a target editor hold. Numbers are the texts as typed.
struct TargetInput {
    QString name;
    bool anwaehlbar = true;
    int scheibenspiegel = 0; // item index, -1 none
    int streifentyp = 0;
    QString schuss;
    bool spiegelAnzeigen = false;
    int teilereingabe = 0; // 0 rings, 1 Teiler
    int zehntel = 0;
    bool nachSumme = false; // "nach der Summe von"
    QString sortierung;     // the number of series summed
    int summierung = 0;
    QString jwSerien;
    QString teilergrenze;
    QString bezugsteiler;
};

// A decision about a changed tenths setting.
enum class TenthsChange {
    None,    // nothing to say (not a ring target, or no change)
    Warned,  // defaults: allowed with a warning
    Allowed, // open list: no results yet
    Refused  // open list: results exist, the stored setting stays
};

class TargetEditorModel {
public:
    static constexpr int Slots = 15;

    explicit TargetEditorModel(TargetTable table);

    TargetTable table() const { return m_table; }
    const TargetPolicy& policy() const { return policyOf(m_table); }
    _scheibe& scheibe(int slot) { return scheibenOf(m_table)[slot]; }
    const _scheibe& scheibe(int slot) const { return scheibenOf(m_table)[slot]; }
    QString name(int slot) const;

    // Shown: target 0 is chosen, nothing is new or moved yet.
    void start();

    // The names of the used slots, slot 0 upwards (the rows of the target list).
    // Choosing target 0 marks it selectable again.
    QStringList names();
    int rows() const;
    bool canAdd() const { return rows() < Slots; }
    // Removal and "not selectable" are open for a chosen target other than 0
    // when at least two targets exist.
    bool canRemove() const;

    int selectedSlot() const { return m_selected; }
    // The chosen target was opened by "Neu" and not saved since.
    bool isNew() const { return m_newSlot >= 0 && m_newSlot == m_selected; }
    bool blocksMoved() const { return m_blocksMoved; }
    // Another row is chosen. A target opened by "Neu" stays new until it is
    // saved, also when the user looks at another row in between.
    void select(int row);

    TargetInput shown() const;
    // Stores the inputs into the chosen target, clamped; the inputs get back
    // what the window shows afterwards. An empty name stores the proposal
    // "Scheibe %d". Returns false when no target is chosen.
    bool save(TargetInput& input);

    // Opens the first free slot for a new target; -1 when the table is full.
    int addNew();

    // The open list refuses to remove a target it took over from the defaults.
    bool removalLocked() const;
    // Removes the chosen target: later targets and their result blocks move
    // down, references of combinations follow. Chooses the same row or the last.
    void remove();

    // No counted results for the slot in the open list (a Teiler target never has any).
    static bool hasNoResults(int slot);
    TenthsChange tenthsChange(int neuerWert) const;

    // Writes the table where it belongs: the settings file, or the open list
    // (the header in place, the whole list after a removal moved result blocks).
    // 1 when written, 0 otherwise.
    int write() const;

    static QString suggestedName(int slot) { return QStringLiteral("Scheibe %1").arg(slot + 1); }

private:
    void resetClasses(int slot);
    void moveCombinations(int entfernt);

    TargetTable m_table;
    int m_selected = 0;
    int m_newSlot = -1; // the slot opened by "Neu" and not yet saved
    bool m_blocksMoved = false;
};
