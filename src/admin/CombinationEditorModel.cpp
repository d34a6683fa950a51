/*
 * Keeps a working copy of every target's combination slots apart from the target table, so that
 * edits can be dropped or written back as a whole. start() copies the table's slots and sorts the
 * named targets into a left (selectable) and a right (combinable) row map. The other methods
 * translate between right-list rows and the slots of one target in the copy, and they check
 * factors and tenths settings. applyToTable() writes the copy back. start() must run before the
 * row-based methods, since they read the lists it fills.
 */
#include "admin/CombinationEditorModel.h"

#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kSlots = TargetEditorModel::Slots;
// Range check for slot and target indices into the table and m_copy; negative values, such as the
// -1 of an unused slot, fail it.
bool gueltig(int slot) {
    return slot >= 0 && slot < kSlots;
}
} // namespace

CombinationEditorModel::CombinationEditorModel(TargetTable table) : m_table(table) {}

_kombi* CombinationEditorModel::combinations(int t) {
    return gueltig(t) ? m_copy[t] : nullptr;
}
const _kombi* CombinationEditorModel::combinations(int t) const {
    return gueltig(t) ? m_copy[t] : nullptr;
}

QString CombinationEditorModel::name(int slot) const {
    return gueltig(slot) ? platform::fromFeld(scheibenOf(m_table)[slot].Scheibenname) : QString();
}

void CombinationEditorModel::start() {
    const _scheibe* tabelle = scheibenOf(m_table);
    // Each slot is copied whole, target and factor, so the table stays untouched until
    // applyToTable().
    for (int s = 0; s < kSlots; ++s)
        std::memcpy(m_copy[s], tabelle[s].Kombinationen, sizeof m_copy[s]);
    m_links.clear();
    m_rechts.clear();
    for (int s = 0; s < kSlots; ++s) {
        // Unnamed slots go into neither list and get no row; slots with Anwaehlbar set go left,
        // all others right.
        if (name(s).isEmpty())
            continue;
        (tabelle[s].Anwaehlbar ? m_links : m_rechts) << s;
    }
    for (int s : m_links)
        orderLikeList(m_copy[s]);
}

// The window gives a target's combinations back in the order of the right list,
// while each factor stays at its slot position. Slots stored in another order, or
// naming a target the right list does not hold, would hand the factors to other
// targets as soon as the target is shown. So the used slots are put into the
// right list's order first, each factor moving with its target; slots naming
// targets outside the list follow in their order.
void CombinationEditorModel::orderLikeList(_kombi* k) const {
    // Counts the used slots: slots naming 7, 3, -1 give benutzt 2, so only those two are sorted
    // and the unused tail stays where it is.
    int benutzt = 0;
    while (benutzt < MaxKombinationen && k[benutzt].Scheibe >= 0)
        ++benutzt;
    const auto zeile = [this](const _kombi& x) {
        // Targets outside the right list rank after every row: with right list [3,7,9], slots 9,
        // 3, 5 get keys 2, 0, 3 and become 3, 9, 5.
        const auto row = m_rechts.indexOf(x.Scheibe);
        return row >= 0 ? row : m_rechts.size();
    };
    std::stable_sort(k, k + benutzt,
                     [&](const _kombi& a, const _kombi& b) { return zeile(a) < zeile(b); });
}

QList<int> CombinationEditorModel::markedRows(int t) const {
    QList<int> zeilen;
    const _kombi* k = combinations(t);
    if (!k)
        return zeilen;
    // Stops at the first unused slot; a slot naming a target that is not in the right list yields
    // no row, so the window will not mark it.
    for (int i = 0; i < MaxKombinationen && k[i].Scheibe >= 0; ++i) {
        const int row = static_cast<int>(m_rechts.indexOf(k[i].Scheibe));
        if (row >= 0)
            zeilen << row;
    }
    return zeilen;
}

void CombinationEditorModel::apply(int t, const QList<int>& rechteZeilen) {
    _kombi* k = combinations(t);
    if (!k)
        return;
    // Only Scheibe is rewritten and Teilerfaktor stays in its slot. With right list [3,7,9], rows
    // [2,0] give slots 9, 3, -1, -1, -1. Rows outside the list and rows past the fifth are
    // dropped.
    for (int i = 0; i < MaxKombinationen; ++i)
        k[i].Scheibe = -1;
    int i = 0;
    for (int row : rechteZeilen) {
        if (i >= MaxKombinationen)
            break;
        if (row >= 0 && row < m_rechts.size())
            k[i++].Scheibe = static_cast<int8_t>(m_rechts[row]);
    }
}

QList<int> CombinationEditorModel::mismatchedRows(int t, const QList<int>& rechteZeilen) const {
    QList<int> refused;
    if (!gueltig(t))
        return refused;
    const _scheibe* tabelle = scheibenOf(m_table);
    // A Teiler target t accepts any partner; only a ring target is checked.
    if (tabelle[t].Teilereingabe != 0)
        return refused;
    const bool zehntel = tabelle[t].Zehntelwertung != 0;
    for (int row : rechteZeilen) {
        if (row < 0 || row >= m_rechts.size())
            continue;
        const _scheibe& z = tabelle[m_rechts[row]];
        // Teiler partners are never refused; a ring partner is refused when its tenths flag,
        // compared as a boolean, differs from t's.
        if (z.Teilereingabe == 0 && (z.Zehntelwertung != 0) != zehntel)
            refused << row;
    }
    return refused;
}

QList<int> CombinationEditorModel::factorTargets(int t) const {
    QList<int> ziele;
    const _kombi* k = combinations(t);
    if (!k)
        return ziele;
    const _scheibe* tabelle = scheibenOf(m_table);
    // Scans all five slots without stopping at an unused one; slots whose target has Teilereingabe
    // 1 or more become factor rows.
    for (int i = 0; i < MaxKombinationen; ++i)
        if (gueltig(k[i].Scheibe) && tabelle[k[i].Scheibe].Teilereingabe >= 1)
            ziele << k[i].Scheibe;
    return ziele;
}

QString CombinationEditorModel::factorText(int t, int ziel) const {
    const _kombi* k = combinations(t);
    for (int i = 0; k && ziel >= 0 && i < MaxKombinationen; ++i)
        if (k[i].Scheibe == ziel)
            return k[i].Teilerfaktor > 0 ? platform::formatScaled(k[i].Teilerfaktor, 2) : QString();
    return {};
}

bool CombinationEditorModel::setFactor(int t, int ziel, int wert) {
    _kombi* k = combinations(t);
    // The first slot naming ziel takes the value; a negative ziel matches nothing, not even the -1
    // of unused slots.
    for (int i = 0; k && ziel >= 0 && i < MaxKombinationen; ++i) {
        if (k[i].Scheibe == ziel) {
            k[i].Teilerfaktor = wert;
            return true;
        }
    }
    return false;
}

FactorParse CombinationEditorModel::parseFactor(const QString& text) {
    FactorParse r;
    const auto v = platform::parseScaled(text, 2);
    if (!v)
        return r;
    r.gueltig = true;
    // Values are hundredths: below 10 becomes 10 with the text "0.10", and above 1000 becomes 1000
    // with "10.00"; for example, a parsed 5 stores 10.
    if (*v < 10) {
        r.wert = 10;
        r.ersatz = QStringLiteral("0.10");
    } else if (*v > 1000) {
        r.wert = 1000;
        r.ersatz = QStringLiteral("10.00");
    } else {
        r.wert = static_cast<int>(*v);
    }
    return r;
}

void CombinationEditorModel::applyToTable() const {
    _scheibe* tabelle = scheibenOf(m_table);
    for (int s = 0; s < kSlots; ++s)
        std::memcpy(tabelle[s].Kombinationen, m_copy[s], sizeof m_copy[s]);
}
