/*
 * Fills one of the 15-slot target tables that scheibenOf returns. Every slot is zeroed first. The
 * given targets then take the slots from 0, each with one shot and a Teilergrenze of 500. Every
 * combination of every slot is reset. The numbered and Teiler variants start from that and name
 * further slots.
 */
#include "ScheibenTabelle.h"

#include "platform/TextCodec.h"

#include <cstring>

void fuelleScheiben(TargetTable table, std::initializer_list<Ziel> ziele) {
    _scheibe* tab = scheibenOf(table);
    std::memset(tab, 0, sizeof(_scheibe) * 15);
    int s = 0;
    for (const Ziel& z : ziele) {
        platform::toFeld(tab[s].Scheibenname, QString::fromLatin1(z.name));
        tab[s].Teilereingabe = static_cast<uint8_t>(z.teiler);
        tab[s].Zehntelwertung = static_cast<uint8_t>(z.zehntel);
        tab[s].Anwaehlbar = static_cast<uint8_t>(z.anwaehlbar);
        tab[s].SchussProScheibe = 1;
        tab[s].Teilergrenze = 500;
        ++s;
    }
    // Covers all 15 slots, not only the filled ones, because zeroing alone would leave 0 where
    // each combination gets -1 and 100.
    for (int i = 0; i < 15; ++i)
        for (_kombi& k : tab[i].Kombinationen)
            k = {-1, {}, 100};
}

void fuelleNummeriert(TargetTable table, int anzahl) {
    fuelleScheiben(table, {});
    _scheibe* tab = scheibenOf(table);
    for (int s = 0; s < anzahl; ++s) {
        platform::toFeld(tab[s].Scheibenname, QStringLiteral("Z%1").arg(s));
        tab[s].Anwaehlbar = 1;
    }
}

void fuelleMitTeilern(TargetTable table, int anzahl) {
    fuelleScheiben(table, {{"LG", 0, 0, 1}});
    _scheibe* tab = scheibenOf(table);
    // Slot 0 holds LG, so Teiler targets start at slot 1 and stop at slot 14. For example, anzahl
    // 3 puts a, b and c in slots 1 to 3.
    for (int s = 1; s <= anzahl && s < 15; ++s) {
        platform::toFeld(tab[s].Scheibenname, QString(QChar(u'a' + s - 1)));
        tab[s].Teilereingabe = 1;
    }
}
