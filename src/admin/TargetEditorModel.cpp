/*
 * Edits one of two target tables in place, CnfDat.Scheiben of the settings or ErgKopf.Scheiben of
 * the open list, chosen by TargetTable, with a TargetPolicy holding every difference between them.
 * The window calls start, select for a row, shown to fill its inputs and save to write them back;
 * save clamps each value and returns the stored values in the same TargetInput. addNew and remove
 * change the slots, and write stores the file afterwards. m_selected, m_newSlot and m_blocksMoved
 * carry state between these calls.
 */
#include "admin/TargetEditorModel.h"

#include "data/QuenErgebnisliste.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr TargetPolicy kDefaults{
    .teilergrenzeMin = 100,
    .hasJwSerien = true,
    .writesBackAll = true,
    .marksImStamm = true,
    .protectsImStamm = false,
    .resetsClassesEverySave = true,
    .shiftsResultBlocks = false,
    .refusesTenthsWithResults = false,
    .summierungOnlyWithSum = true,
};
constexpr TargetPolicy kOpenList{
    .teilergrenzeMin = 10,
    .hasJwSerien = false,
    .writesBackAll = false,
    .marksImStamm = false,
    .protectsImStamm = true,
    .resetsClassesEverySave = false,
    .shiftsResultBlocks = true,
    .refusesTenthsWithResults = true,
    .summierungOnlyWithSum = false,
};

// A number typed into a masked input; blanks and nothing at all count as 0.
int zahl(const QString& text) {
    const auto v = platform::parseInt(text);
    if (!v)
        return 0;
    // Clamping before the cast keeps huge inputs within int: "99999999999" gives 1000000.
    return static_cast<int>(std::clamp<std::int64_t>(*v, -1000000, 1000000));
}

QString text(int value) {
    return QString::number(value);
}

// The class choice of a target: a Teiler target outputs every class, a ring target class 0.
void setzeKlassen(uint8_t (&flags)[15], bool teiler) {
    for (int c = 0; c < 15; ++c)
        flags[c] = (teiler || c == 0) ? 1 : 0;
}

} // namespace

const TargetPolicy& policyOf(TargetTable table) {
    return table == TargetTable::Defaults ? kDefaults : kOpenList;
}

_scheibe* scheibenOf(TargetTable table) {
    return table == TargetTable::Defaults ? CnfDat.Scheiben : ErgKopf.Scheiben;
}

TargetEditorModel::TargetEditorModel(TargetTable table) : m_table(table) {}

QString TargetEditorModel::name(int slot) const {
    if (slot < 0 || slot >= Slots)
        return {};
    return platform::fromFeld(scheibe(slot).Scheibenname);
}

void TargetEditorModel::start() {
    // Each opening starts on slot 0 with no unsaved new target and no moved result blocks.
    m_selected = 0;
    m_newSlot = -1;
    m_blocksMoved = false;
}

QStringList TargetEditorModel::names() {
    QStringList rows;
    for (int s = 0; s < Slots; ++s)
        if (!name(s).isEmpty())
            rows << name(s);
    if (m_selected == 0)
        scheibe(0).Anwaehlbar = 1;
    return rows;
}

int TargetEditorModel::rows() const {
    // save never stores an empty name and remove shifts later slots down, so the named slots run
    // from 0 and a row index doubles as the slot index.
    int n = 0;
    for (int s = 0; s < Slots; ++s)
        if (platform::feldLaenge(scheibe(s).Scheibenname) > 0)
            ++n;
    return n;
}

bool TargetEditorModel::canRemove() const {
    // Slot 0 can never be removed, nor the only target.
    return rows() >= 2 && m_selected > 0 && m_selected < Slots;
}

void TargetEditorModel::select(int row) {
    m_selected = row;
}

TargetInput TargetEditorModel::shown() const {
    TargetInput in;
    if (m_selected < 0 || m_selected >= Slots)
        return in;
    const _scheibe& s = scheibe(m_selected);
    in.name = name(m_selected);
    in.anwaehlbar = s.Anwaehlbar != 0;
    in.scheibenspiegel = s.Scheibenspiegel;
    in.streifentyp = s.Streifentyp;
    in.zehntel = s.Zehntelwertung;
    in.nachSumme = s.Sortierung >= 1;
    in.sortierung = in.nachSumme ? text(s.Sortierung) : QString();
    in.schuss = text(s.SchussProScheibe);
    in.spiegelAnzeigen = s.SpiegelAnzeigen != 0;
    in.teilereingabe = s.Teilereingabe;
    in.jwSerien = text(s.JwSerien);
    in.teilergrenze = text(s.Teilergrenze);
    in.bezugsteiler = text(s.Bezugsteiler);
    in.summierung = s.Summierung;
    return in;
}

void TargetEditorModel::resetClasses(int slot) {
    setzeKlassen(scheibe(slot).Klassenauswahl, scheibe(slot).Teilereingabe >= 1);
}

bool TargetEditorModel::save(TargetInput& in) {
    const int t = m_selected;
    if (t < 0 || t >= Slots)
        return false;
    const TargetPolicy& p = policy();
    _scheibe& s = scheibe(t);

    // An empty name would free a slot between used ones; the proposal is stored instead.
    QString name = in.name.left(30);
    if (name.isEmpty())
        name = suggestedName(t);
    platform::toFeld(s.Scheibenname, name);
    in.name = name;

    if (t == 0)
        in.anwaehlbar = true;
    if (in.anwaehlbar) {
        s.Anwaehlbar = 1;
    } else {
        s.Anwaehlbar = 0;
        for (_kombi& k : s.Kombinationen) {
            k.Scheibe = -1;
            k.Teilerfaktor = 100;
        }
    }
    // A negative choice leaves the stored byte as it was.
    if (in.scheibenspiegel >= 0)
        s.Scheibenspiegel = static_cast<uint8_t>(in.scheibenspiegel);
    if (in.streifentyp >= 0)
        s.Streifentyp = static_cast<uint8_t>(in.streifentyp);

    // Every reader of a list expects 1 to 15 shots per target.
    s.SchussProScheibe = static_cast<uint8_t>(std::clamp(zahl(in.schuss), 1, 15));
    // "20" gives 15, an empty field 1.
    in.schuss = text(s.SchussProScheibe);

    s.SpiegelAnzeigen = in.spiegelAnzeigen ? 1 : 0;
    if (in.teilereingabe >= 0)
        s.Teilereingabe = static_cast<uint8_t>(in.teilereingabe);
    if (in.zehntel >= 0)
        s.Zehntelwertung = static_cast<uint8_t>(in.zehntel);

    if (p.resetsClassesEverySave)
        resetClasses(t);

    // A ranking sums at most the 12 series a record holds.
    if (in.nachSumme) {
        // An empty field gives 1 and "30" gives 12.
        s.Sortierung = static_cast<uint8_t>(
            in.sortierung.trimmed().isEmpty() ? 1 : std::clamp(zahl(in.sortierung), 1, 12));
        in.sortierung = text(s.Sortierung);
    } else {
        s.Sortierung = 0;
        in.sortierung.clear();
    }

    // The limit is at least twice the reference: in the defaults, a limit of "50" with a reference
    // of "80" becomes 100 by the clamp, then 160.
    int grenze = std::clamp(zahl(in.teilergrenze), p.teilergrenzeMin, 9999);
    const int bezug = std::clamp(zahl(in.bezugsteiler), 0, 999);
    if (2 * bezug > grenze)
        grenze = 2 * bezug;
    s.Teilergrenze = grenze;
    s.Bezugsteiler = static_cast<int16_t>(bezug);
    in.teilergrenze = text(grenze);
    // For the open list the typed reference text stays in the input.
    if (p.writesBackAll)
        in.bezugsteiler = text(bezug);

    if (in.summierung >= 0)
        s.Summierung = static_cast<uint8_t>(in.summierung);

    if (p.hasJwSerien) {
        s.JwSerien = static_cast<uint8_t>(std::clamp(zahl(in.jwSerien), 1, 12));
        in.jwSerien = text(s.JwSerien);
    }
    if (p.marksImStamm)
        s.ImStamm = 1;
    if (t == 0)
        s.Anwaehlbar = 1;

    const bool addNew = m_newSlot == t;
    // On the open list, classes reset only for a newly added slot, and then so do the slot's class
    // choices in all three print profiles.
    if (addNew && !p.resetsClassesEverySave) {
        resetClasses(t);
        for (int profil = 0; profil < 3; ++profil)
            setzeKlassen(CnfDat.Druckprofile[profil].Klassen[t], s.Teilereingabe >= 1);
    }
    if (addNew)
        m_newSlot = -1;
    return true;
}

int TargetEditorModel::addNew() {
    int t = -1;
    for (int s = 0; s < Slots && t < 0; ++s)
        if (name(s).isEmpty())
            t = s;
    if (t < 0)
        return -1;
    m_selected = t;
    for (_kombi& k : scheibe(t).Kombinationen) {
        k.Scheibe = -1;
        k.Teilerfaktor = 100;
    }
    // A new target on the open list does not count as taken from the master, so removalLocked does
    // not hold it.
    if (policy().protectsImStamm)
        scheibe(t).ImStamm = 0;
    m_newSlot = t;
    return t;
}

bool TargetEditorModel::removalLocked() const {
    return policy().protectsImStamm && m_selected >= 0 && m_selected < Slots &&
           scheibe(m_selected).ImStamm == 1;
}

void TargetEditorModel::moveCombinations(int entfernt) {
    // Combinations name targets by slot: after the removal they must still name
    // the same targets, or results would be entered into the wrong target.
    for (int s = 0; s < Slots; ++s) {
        _kombi* k = scheibe(s).Kombinationen;
        // Removing slot 2: combinations naming 2 become -1, those naming 4 become 3; then {1, -1,
        // 3, -1, -1} becomes {1, 3, -1, -1, -1}.
        for (int i = 0; i < 5; ++i) {
            if (k[i].Scheibe == entfernt)
                k[i].Scheibe = -1;
            else if (k[i].Scheibe > entfernt)
                --k[i].Scheibe;
        }
        // The first unused slot ends a target's combinations: the used ones move
        // up together with their factors.
        std::stable_partition(k, k + 5, [](const _kombi& x) { return x.Scheibe >= 0; });
    }
}

void TargetEditorModel::remove() {
    const int t = m_selected;
    if (!canRemove())
        return;
    moveCombinations(t);

    if (policy().shiftsResultBlocks) {
        for (int r = 0; r < ErgebnisListe.Count(); ++r) {
            _ergsatz& satz = ErgebnisListe[r];
            if (satz.TlnNr <= 0)
                continue;
            // Each record numbered 1 or more shifts its later blocks down by one and zeroes the
            // last, so results stay with their target.
            std::memmove(&satz.Bloecke[t], &satz.Bloecke[t + 1],
                         sizeof(_ergblock) * static_cast<std::size_t>(Slots - 1 - t));
            std::memset(&satz.Bloecke[Slots - 1], 0, sizeof(_ergblock));
        }
        m_blocksMoved = true;
    }

    _scheibe* tabelle = scheibenOf(m_table);
    std::memmove(&tabelle[t], &tabelle[t + 1],
                 sizeof(_scheibe) * static_cast<std::size_t>(Slots - 1 - t));
    std::memset(&tabelle[Slots - 1], 0, sizeof(_scheibe));
    // Slots with an empty name are cleared and their combinations set to -1, since a zeroed
    // Scheibe of 0 would name slot 0.
    for (int s = 0; s < Slots; ++s) {
        if (!name(s).isEmpty())
            continue;
        std::memset(&tabelle[s], 0, sizeof(_scheibe));
        for (_kombi& k : tabelle[s].Kombinationen)
            k.Scheibe = -1;
    }
    // The slots move: a target opened by "Neu" and not saved is free and gone.
    m_newSlot = -1;
    const int n = rows();
    // With 3 targets, removing slot 2 leaves 2 targets and selects slot 1.
    m_selected = t < n ? t : n - 1;
}

// Always reads the open list, whatever table is edited; a slot out of range or a Teiler target
// counts as without results.
bool TargetEditorModel::hasNoResults(int slot) {
    if (slot < 0 || slot >= Slots)
        return true;
    if (ErgKopf.Scheiben[slot].Teilereingabe >= 1)
        return true;
    std::int64_t summe = 0;
    for (int r = 0; r < ErgebnisListe.Count(); ++r) {
        const _ergsatz& satz = ErgebnisListe[r];
        if (satz.TlnNr <= 0)
            continue;
        const _ergblock& b = satz.Bloecke[slot];
        for (int32_t serie : b.Serien)
            summe += serie;
        summe += b.JwErgebnis;
    }
    return summe < 1;
}

TenthsChange TargetEditorModel::tenthsChange(int neuerWert) const {
    if (m_selected < 0 || m_selected >= Slots)
        return TenthsChange::None;
    const _scheibe& s = scheibe(m_selected);
    // A Teiler target or an unchanged value needs nothing; the defaults only warn, and the open
    // list allows the change only while the slot has no results.
    if (s.Teilereingabe != 0 || s.Zehntelwertung == neuerWert)
        return TenthsChange::None;
    if (!policy().refusesTenthsWithResults)
        return TenthsChange::Warned;
    return hasNoResults(m_selected) ? TenthsChange::Allowed : TenthsChange::Refused;
}

int TargetEditorModel::write() const {
    // The defaults rewrite the settings file; the open list writes all records only after remove
    // shifted their blocks, otherwise just the header.
    if (m_table == TargetTable::Defaults)
        return WriteEinstellungen(ZintDat.KfgDateiPfad);
    return m_blocksMoved ? WriteErgebnisliste(ZintDat.ErgDateiPfad)
                         : WriteErgebnislisteKopf(ZintDat.ErgDateiPfad);
}
