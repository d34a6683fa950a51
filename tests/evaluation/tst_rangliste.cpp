// The ranking builders: which participants get a row, the values of each row and
// the order of the rows, for the standard, alternating and cup rankings.
#include "ListenFixture.h"
#include "data/QuenSortliste.h"
#include "evaluation/QuenRangliste.h"

#include <QtTest>
#include <cstring>
#include <functional>

using Aufbau = std::function<int()>; // builds a list, runs one builder, returns its rows
// Registering the builder type lets each data row carry its own setup closure, which the test
// function takes back with QFETCH and runs itself.
Q_DECLARE_METATYPE(Aufbau)

namespace {

// Holds one selection flag per class for the standard builder; the brace initialiser starts every
// flag at 0, so no class is chosen.
struct Klassenflags {
    uint8_t flags[15] = {};
};
// Sets every byte to 1, so no class filters out a row.
Klassenflags alleKlassen() {
    Klassenflags k;
    std::memset(k.flags, 1, sizeof k.flags);
    return k;
}
// Chooses only class c; c must lie in 0..14 to stay inside the flags.
Klassenflags nurKlasse(int c) {
    Klassenflags k;
    k.flags[c] = 1;
    return k;
}

// Builds the standard ranking for target index s and returns the number of rows; by default no
// class is excluded.
int standard(int s, const Klassenflags& k = alleKlassen()) {
    return ErstelleRangliste(s, k.flags);
}

// A choice of ring and Teiler targets by their ordinal among targets of their kind.
_wertungauswahl auswahl(std::initializer_list<int> ringe, std::initializer_list<int> teiler) {
    // The brace initialiser clears every target choice, so only the ordinals passed in are chosen.
    _wertungauswahl w{};
    for (int r : ringe)
        w.Ringscheiben[r] = 1;
    for (int t : teiler)
        w.Teilerscheiben[t] = 1;
    // Every class is chosen, so classes exclude nobody unless a row resets one of these flags.
    std::memset(w.Klassen, 1, sizeof w.Klassen);
    return w;
}

int alternierend(uint8_t wertungsart, const _wertungauswahl& w) {
    // The builder takes only the selection, so the mode is set here first; mode 1 starts with a
    // ring row and mode 2 with a Teiler row.
    ZintDat.Wertungsart = wertungsart;
    return ErstelleRanglisteAlternierend(w);
}

// The leading values a row is ranked by: the rings of a ring row, the Teiler of a
// Teiler row, and for a cup row its key, its best Teiler, its ring sum and values.
QList<int> werteVon(const _zsort& z, qsizetype anzahl) {
    QList<int> alle;
    if (z.Zeilenart == 0)
        alle = QList<int>(z.Ringe, z.Ringe + 13);
    else if (z.Zeilenart == 1)
        alle = QList<int>(z.Teiler, z.Teiler + 13);
    else
        alle = QList<int>{z.Teiler[0], z.Teiler[1]} + QList<int>(z.Ringe, z.Ringe + 13);
    // Taking at most the row's own count lets a check ask for more values than a row type holds
    // without asserting; a cup row has at most 15.
    return alle.first(std::min(anzahl, alle.size()));
}

// Mode 1 and 2 of the alternating ranking share this list: ring rows A > B > C and
// a Teiler row of D, one ring and one Teiler target.
int abwechselnd(uint8_t wertungsart) {
    ListenFixture f;
    const int ring = f.ringScheibe(QStringLiteral("Luftgewehr"));
    const int teiler = f.teilerScheibe(QStringLiteral("Teiler"));
    // Participants are added in the order 3, 1, 4, 2, so a result of 1, 4, 2, 3 comes from the
    // ranking and not from list order. Mode 1 gives A's ring row, then D's Teiler row, then the
    // remaining ring rows B and C.
    f.tln(3, QStringLiteral("C")).serien(ring, {90});
    f.tln(1, QStringLiteral("A")).serien(ring, {98});
    f.tln(4, QStringLiteral("D")).teiler(teiler, {1500});
    f.tln(2, QStringLiteral("B")).serien(ring, {95});
    return alternierend(wertungsart, auswahl({0}, {0}));
}

} // namespace

class TestRangliste : public QObject {
    Q_OBJECT

private slots:
    // A temporary fixture is built and dropped at once, so only the effects of its constructor and
    // destructor on the global lists carry into each test function.
    void init() { ListenFixture(); }

    void rankOrder_data();
    void rankOrder();
    void classLimit_data();
    void classLimit();
    void rowsTakeTheRecord();
    void shownTargetIsTheLastRingTarget();
    void alternatingDuplicateNumber_data();
    void alternatingDuplicateNumber();
};

// Each row holds a closure that fills the global lists, runs one builder and returns its row
// count, the expected participant numbers in row order, and the expected leading values of the
// first rows.
void TestRangliste::rankOrder_data() {
    QTest::addColumn<Aufbau>("aufbau");
    QTest::addColumn<QList<int>>("tlnNr");
    QTest::addColumn<QList<QList<int>>>("werte"); // leading values per row; none = unchecked

    // ---- standard ranking, ring targets
    QTest::newRow("beste Serie gleich: zweitbeste, dann Listenfolge")
        << Aufbau([] { return standard(BaueVereinsabend().luftgewehr); }) << QList<int>{1, 5, 2}
        << QList<QList<int>>{{97, 95, 93, 0}, {97, 95, 93, 0}, {97, 95, 92, 0}};
    // Both sums of the first two series are 185. The third series, 97 against 97, is tied, so the
    // second decides: B's 95 beats A's 90. The values follow the sum in series order.
    QTest::newRow("Summe 2 der ersten Serien: Position 3, dann 2") << Aufbau([] {
        ListenFixture f;
        const int s = f.ringScheibe(QStringLiteral("LG"), 2, 0);
        f.tln(1, QStringLiteral("A")).serien(s, {95, 90, 97});
        f.tln(2, QStringLiteral("B")).serien(s, {90, 95, 97});
        return standard(s);
    }) << QList<int>{2, 1} << QList<QList<int>>{{185, 90, 95, 97, 0}, {185, 95, 90, 97, 0}};
    // D leads with a best series of 96. B and C tie at 95 and 92 and keep list order, and A's 90
    // comes last. The participant with number 0 gets no row, even with the best series.
    QTest::newRow("Summe 1: zweite Serie, dann Listenfolge") << Aufbau([] {
        ListenFixture f;
        const int s = f.ringScheibe(QStringLiteral("LG"), 1, 0);
        f.tln(1, QStringLiteral("A")).serien(s, {95, 90});
        f.tln(2, QStringLiteral("B")).serien(s, {95, 92});
        f.tln(3, QStringLiteral("C")).serien(s, {95, 92});
        f.tln(4, QStringLiteral("D")).serien(s, {96, 80});
        f.tln(0, QStringLiteral("ohne Nummer")).serien(s, {99, 99});
        return standard(s);
    }) << QList<int>{4, 2, 3, 1} << QList<QList<int>>{{96, 96, 80}, {95, 95, 92}, {}, {95, 95, 90}};
    // C's best two are 99 + 97 = 196. A (99 + 96) and B (98 + 97) both have 195, and the next best
    // decides: B's 90 beats A's 80. The row lists its series best first.
    QTest::newRow("Summe 2 der besten Serien: nächstbeste entscheidet")
        << Aufbau([] {
               ListenFixture f;
               const int s = f.ringScheibe(QStringLiteral("LG"), 2, 1);
               f.tln(1, QStringLiteral("A")).serien(s, {96, 99, 80});
               f.tln(2, QStringLiteral("B")).serien(s, {90, 98, 97});
               f.tln(3, QStringLiteral("C")).serien(s, {91, 97, 99});
               return standard(s);
           })
        << QList<int>{3, 2, 1}
        << QList<QList<int>>{{196, 99, 97, 91, 0}, {195, 98, 97, 90, 0}, {195, 99, 96, 80, 0}};
    // D has no year result and leads on the sum of its twelve series, 11 × 90 + 1 = 991. The other
    // three tie at a sum of 190. C and B, with a year result of 195, come ahead of A with 190, and
    // of these two C is expected first.
    for (const int m : {12, 15}) {
        QTest::addRow("Summe %d: Jahreswertung vor den Serien", m) << Aufbau([m] {
            ListenFixture f;
            const int s = f.ringScheibe(QStringLiteral("LG"), static_cast<uint8_t>(m), 0);
            f.tln(1, QStringLiteral("A")).serien(s, {90, 100}).jw(s, 190);
            f.tln(2, QStringLiteral("B")).serien(s, {100, 90}).jw(s, 195);
            f.tln(3, QStringLiteral("C")).serien(s, {95, 95}).jw(s, 195);
            f.tln(4, QStringLiteral("D"))
                .serien(s, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 1});
            return standard(s);
        }) << QList<int>{4, 3, 2, 1} << QList<QList<int>>{{991}, {190, 95, 95, 0}, {190}, {190}};
    }
    // The values here are tenths; the dBASE read-back shows this target's 2035 as 203.5.
    QTest::newRow("Zehntel, Summe 2: nur Nullen und nur Teiler ohne Zeile")
        << Aufbau([] { return standard(BaueVereinsabend().zehntel); }) << QList<int>{2, 1}
        << QList<QList<int>>{{2035, 1020, 1015, 1000}, {2035, 1015, 1020, 990}};

    // ---- standard ranking, Teiler targets
    QTest::newRow("Teiler ohne Bezugsteiler: im Satz aufsteigend, leer zuletzt") << Aufbau([] {
        ListenFixture f;
        const int s = f.teilerScheibe(QStringLiteral("T"));
        // A value of 0 is empty. The set is sorted ascending, 85 before 120, and the empty values
        // go last.
        f.tln(1, QStringLiteral("A")).teiler(s, {0, 120, 85});
        return standard(s);
    }) << QList<int>{1} << QList<QList<int>>{{85, 120, 0, 0}};
    QTest::newRow("Teiler mit Bezugsteiler: im Satz nach Abstand") << Aufbau([] {
        ListenFixture f;
        // With reference 100, 10500 comes ahead of 9000. This fits a distance measured from 10000:
        // 500 against 1000.
        const int s = f.teilerScheibe(QStringLiteral("T"), 100);
        f.tln(1, QStringLiteral("A")).teiler(s, {9000, 10500, 0});
        return standard(s);
    }) << QList<int>{1} << QList<QList<int>>{{10500, 9000, 0, 0}};
    // Participants 2 and 1 share a first value of 1210. The row with no second value ranks ahead
    // of the one with 3520, so here an empty value beats a real one.
    QTest::newRow("Teiler: gleicher erster Wert, ohne zweiten Wert zuerst")
        << Aufbau([] { return standard(BaueVereinsabend().teiler); }) << QList<int>{4, 2, 1}
        << QList<QList<int>>{{850, 0, 0}, {1210, 0, 0}, {1210, 3520, 0}};
    // The expected order fits a reference at 10000: 9800 and 10200 both lie 200 away and keep list
    // order.
    QTest::newRow("Bezugsteiler: nach Abstand, gleicher Abstand in Listenfolge")
        << Aufbau([] { return standard(BaueVereinsabend().bezugsteiler); }) << QList<int>{4, 1, 2}
        << QList<QList<int>>{{10000, 0}, {9800, 0}, {10200, 0}};
    // All three first values lie 100 from 10000, so the second values decide. An empty one counts
    // as a distance of 10000: B's 9000, 1000 away, beats A's empty value, and A's empty value
    // beats C's 21000, 11000 away.
    QTest::newRow("Bezugsteiler: ein leerer Wert zählt den Bezugsteiler als Abstand") << Aufbau([] {
        ListenFixture f;
        const int s = f.teilerScheibe(QStringLiteral("T"), 100);
        f.tln(1, QStringLiteral("A")).teiler(s, {9900});
        f.tln(2, QStringLiteral("B")).teiler(s, {9000, 10100});
        f.tln(3, QStringLiteral("C")).teiler(s, {21000, 10100});
        return standard(s);
    }) << QList<int>{2, 1, 3} << QList<QList<int>>{{10100, 9000, 0}, {9900, 0, 0}, {10100, 21000}};

    // ---- classes of the standard and cup rankings
    QTest::newRow("nicht gewählte Klasse ohne Zeile")
        << Aufbau([] { return standard(BaueVereinsabend().luftgewehr, nurKlasse(0)); })
        << QList<int>{2} << QList<QList<int>>{};
    // A's class 9 has no name among the five, so it is treated as the last named class, 4. A is
    // then chosen by that class, and B in class 3 is not.
    QTest::newRow("Klasse ohne Namen fällt in die letzte benannte") << Aufbau([] {
        ListenFixture f;
        f.klassen({"I", "II", "III", "IV", "V"});
        const int s = f.ringScheibe(QStringLiteral("LG"));
        f.tln(1, QStringLiteral("A"), 9).serien(s, {90});
        f.tln(2, QStringLiteral("B"), 3).serien(s, {99});
        return standard(s, nurKlasse(4));
    }) << QList<int>{1} << QList<QList<int>>{};
    // With class system 0 the standard and cup builders make no rows; the alternating builder
    // still does, as a later row shows.
    QTest::newRow("Klassensystem 0: Standard ohne Zeilen") << Aufbau([] {
        const int s = BaueVereinsabend().luftgewehr;
        CnfDat.Klassensystem = 0;
        return standard(s);
    }) << QList<int>{} << QList<QList<int>>{};
    QTest::newRow("Klassensystem 0: Pokal ohne Zeilen") << Aufbau([] {
        BaueVereinsabend();
        CnfDat.Klassensystem = 0;
        return ErstelleRanglistePokal(auswahl({0}, {0}));
    }) << QList<int>{} << QList<QList<int>>{};
    // Participants get the numbers 21, 1, 256 and 15 for the classes 20, 0, 255 and 14. Only
    // classes 0 and 14 are ranked, in list order, whichever builder is used.
    for (const char* builder : {"Standard", "alternierend", "Pokal"}) {
        QTest::addRow("keine Klasse benannt, %s: Klasse über 14 nie gewählt", builder)
            << Aufbau([b = QByteArray(builder)] {
                   ListenFixture f;
                   const int ring = f.ringScheibe(QStringLiteral("LG"));
                   const int teiler = f.teilerScheibe(QStringLiteral("T"));
                   for (const int klasse : {20, 0, 255, 14}) {
                       f.tln(klasse + 1, QStringLiteral("X"), static_cast<uint8_t>(klasse))
                           .serien(ring, {90})
                           .teiler(teiler, {300});
                   }
                   if (b == "Standard")
                       return standard(ring);
                   if (b == "Pokal")
                       return ErstelleRanglistePokal(auswahl({0}, {0}));
                   // The alternating case uses mode 1 with the ring target only.
                   return alternierend(1, auswahl({0}, {}));
               })
            << QList<int>{1, 15} << QList<QList<int>>{};
    }

    // ---- alternating ranking
    QTest::newRow("alternierend, Ringe zuerst")
        << Aufbau([] { return abwechselnd(1); }) << QList<int>{1, 4, 2, 3}
        << QList<QList<int>>{{98, 0}, {1500, 0}, {95, 0}, {90, 0}};
    // The same list in mode 2 starts with D's Teiler row, and the ring rows A, B, C follow.
    QTest::newRow("alternierend, Teiler zuerst")
        << Aufbau([] { return abwechselnd(2); }) << QList<int>{4, 1, 2, 3} << QList<QList<int>>{};
    // A has the best value on both sides. After A's ring row, the Teiler side skips A's 100 and
    // takes C's 900. The next ring row is B.
    QTest::newRow("alternierend: wer auf beiden Seiten steht, einmal") << Aufbau([] {
        ListenFixture f;
        const int ring = f.ringScheibe(QStringLiteral("LG"));
        const int teiler = f.teilerScheibe(QStringLiteral("T"));
        f.tln(1, QStringLiteral("A")).serien(ring, {99}).teiler(teiler, {100});
        f.tln(2, QStringLiteral("B")).serien(ring, {95});
        f.tln(3, QStringLiteral("C")).teiler(teiler, {900});
        return alternierend(1, auswahl({0}, {0}));
    }) << QList<int>{1, 3, 2} << QList<QList<int>>{{99, 0}, {900, 0}, {95, 0}};
    // The ring ordinals skip the Teiler target, so a is ring 0 and b is ring 1. The first 12
    // positive values in target order are a's eight plus b's 100, 99, 98 and 97. The row shows
    // them sorted, and b's larger 96 to 93 are dropped.
    QTest::newRow("alternierend: nur die ersten 12 positiven Ringwerte") << Aufbau([] {
        ListenFixture f;
        const int a = f.ringScheibe(QStringLiteral("LG 1"));
        f.teilerScheibe(QStringLiteral("T"));
        const int b = f.ringScheibe(QStringLiteral("LG 2"));
        f.tln(1, QStringLiteral("A"))
            .serien(a, {81, 0, 82, 83, 84, 85, 86, 87, 88})
            .serien(b, {100, 99, 98, 97, 96, 95, 94, 93});
        return alternierend(1, auswahl({0, 1}, {}));
    }) << QList<int>{1} << QList<QList<int>>{{100, 99, 98, 97, 88, 87, 86, 85, 84, 83, 82, 81, 0}};
    // Target t[2] is not chosen, so its small values do not count. The 11 nonzero values from
    // t[0], t[1], t[3] and t[4] are sorted ascending, and the 10 best are kept, dropping 1200;
    // t[0]'s empty value is ignored.
    QTest::newRow("alternierend: die 10 besten Teiler aus allen Teilerscheiben")
        << Aufbau([] {
               ListenFixture f;
               int t[5];
               for (int& s : t)
                   s = f.teilerScheibe(QStringLiteral("T"));
               f.tln(1, QStringLiteral("A"))
                   .teiler(t[0], {300, 0, 100})
                   .teiler(t[1], {1200, 1100, 1000})
                   .teiler(t[2], {20, 30, 40})
                   .teiler(t[3], {900, 400, 50})
                   .teiler(t[4], {60, 70, 80});
               return alternierend(2, auswahl({}, {0, 1, 3, 4}));
           })
        << QList<int>{1}
        << QList<QList<int>>{{50, 60, 70, 80, 100, 300, 400, 900, 1000, 1100, 0, 0, 0}};
    // C's sixth value, 550, beats 600. A and B are equal through six values and keep list order,
    // though A's seventh is worse than B's.
    QTest::newRow("alternierend: Teiler gleich bis zum sechsten Wert in Listenfolge") << Aufbau([] {
        ListenFixture f;
        int t[3];
        for (int& s : t)
            s = f.teilerScheibe(QStringLiteral("T"));
        f.tln(1, QStringLiteral("A"))
            .teiler(t[0], {100, 200, 300})
            .teiler(t[1], {400, 500, 600})
            .teiler(t[2], {900});
        f.tln(2, QStringLiteral("B"))
            .teiler(t[0], {100, 200, 300})
            .teiler(t[1], {400, 500, 600})
            .teiler(t[2], {700});
        f.tln(3, QStringLiteral("C")).teiler(t[0], {100, 200, 300}).teiler(t[1], {400, 500, 550});
        return alternierend(2, auswahl({}, {0, 1, 2}));
    }) << QList<int>{3, 1, 2} << QList<QList<int>>{};
    // The alternating builder still ranks with class system 0, unlike the standard and cup
    // builders.
    QTest::newRow("alternierend: auch mit Klassensystem 0") << Aufbau([] {
        BaueVereinsabend();
        CnfDat.Klassensystem = 0;
        return alternierend(1, auswahl({0}, {0}));
    }) << QList<int>{1, 4, 5, 2} << QList<QList<int>>{};
    // A's class 1 is excluded, B has number 0 and C has no values, so only D remains. D ranks in
    // mode 2 with a ring value alone.
    QTest::newRow("alternierend: Klasse nicht gewählt, Nummer 0, keine Werte") << Aufbau([] {
        ListenFixture f;
        const int ring = f.ringScheibe(QStringLiteral("LG"));
        const int teiler = f.teilerScheibe(QStringLiteral("T"));
        f.tln(1, QStringLiteral("A"), 1).serien(ring, {99}).teiler(teiler, {100});
        f.tln(0, QStringLiteral("B")).serien(ring, {98}).teiler(teiler, {200});
        f.tln(3, QStringLiteral("C"));
        f.tln(4, QStringLiteral("D")).serien(ring, {90});
        _wertungauswahl w = auswahl({0}, {0});
        w.Klassen[1] = 0;
        return alternierend(2, w);
    }) << QList<int>{4} << QList<QList<int>>{};

    // ---- cup ranking
    QTest::newRow("Pokal: Schlüssel D+T") << Aufbau([] {
        ListenFixture f;
        const int a = f.ringScheibe(QStringLiteral("LG 1"));
        const int t = f.teilerScheibe(QStringLiteral("T"));
        const int b = f.ringScheibe(QStringLiteral("LG 2"));
        f.tln(1, QStringLiteral("A")).serien(a, {100}).serien(b, {100}).teiler(t, {1200});
        f.tln(2, QStringLiteral("B")).serien(a, {96, 98}).teiler(t, {0, 3520, 4000});
        f.tln(3, QStringLiteral("C")).serien(a, {99, 0}).serien(b, {100}).teiler(t, {200});
        return ErstelleRanglistePokal(auswahl({0, 1}, {0}));
    }) << QList<int>{3, 1, 2}
                                          << QList<QList<int>>{{300, 200, 199, 99, 100, 0},
                                                               {1200, 1200, 200, 100, 100, 0},
                                                               {4120, 3520, 194, 96, 98, 0}};
    // A has no Teiler, B has no rings, and C has no positive ring value. D's Teiler of 1000000
    // gives no row, and 999999 still gives one. Number −1 is not ranked. E's key is (100 − 90) ×
    // 100 + 999999 = 1000999.
    QTest::newRow("Pokal: ohne Teiler oder ohne Ringe keine Zeile") << Aufbau([] {
        ListenFixture f;
        const int ring = f.ringScheibe(QStringLiteral("LG"));
        const int teiler = f.teilerScheibe(QStringLiteral("T"));
        f.tln(1, QStringLiteral("A")).serien(ring, {99});
        f.tln(2, QStringLiteral("B")).teiler(teiler, {100});
        f.tln(3, QStringLiteral("C")).serien(ring, {-5, 0}).teiler(teiler, {100});
        f.tln(4, QStringLiteral("D")).serien(ring, {90}).teiler(teiler, {1000000});
        f.tln(5, QStringLiteral("E")).serien(ring, {90}).teiler(teiler, {999999});
        f.tln(-1, QStringLiteral("ohne Nummer")).serien(ring, {99}).teiler(teiler, {100});
        return ErstelleRanglistePokal(auswahl({0}, {0}));
    }) << QList<int>{5} << QList<QList<int>>{{1000999, 999999, 90}};
    // The ring sum 1086 covers all twelve positive values, a's eight plus b's 81 to 84, while the
    // row lists only 11 of them. The key uses 12 × 100.
    QTest::newRow("Pokal: elf Ringwerte, die Summe über alle")
        << Aufbau([] {
               ListenFixture f;
               const int a = f.ringScheibe(QStringLiteral("LG 1"));
               const int b = f.ringScheibe(QStringLiteral("LG 2"));
               const int t = f.teilerScheibe(QStringLiteral("T"));
               f.tln(1, QStringLiteral("A"))
                   .serien(a, {91, 92, 93, 94, 95, 96, 97, 98})
                   .serien(b, {0, 81, 82, 83, 84})
                   .teiler(t, {500});
               return ErstelleRanglistePokal(auswahl({0, 1}, {0}));
           })
        << QList<int>{1}
        << QList<QList<int>>{{(1200 - 1086) * 100 + 500, 500, 1086, 91, 92, 93, 94, 95, 96, 97, 98,
                              81, 82, 83, 0}};
    // A: (200 − 198) × 100 + 100 = 300. B: 100 + 100 = 200. C: 0 + 200 = 200. B and C tie and keep
    // list order.
    QTest::newRow("Pokal: gleiche Schlüssel in Listenfolge") << Aufbau([] {
        ListenFixture f;
        const int ring = f.ringScheibe(QStringLiteral("LG"));
        const int teiler = f.teilerScheibe(QStringLiteral("T"));
        f.tln(1, QStringLiteral("A")).serien(ring, {99, 99}).teiler(teiler, {100});
        f.tln(2, QStringLiteral("B")).serien(ring, {100, 99}).teiler(teiler, {100});
        f.tln(3, QStringLiteral("C")).serien(ring, {100, 100}).teiler(teiler, {200});
        return ErstelleRanglistePokal(auswahl({0}, {0}));
    }) << QList<int>{2, 3, 1} << QList<QList<int>>{{200}, {200}, {300}};
}

void TestRangliste::rankOrder() {
    QFETCH(Aufbau, aufbau);
    QFETCH(QList<int>, tlnNr);
    QFETCH(QList<QList<int>>, werte);

    const int n = aufbau();
    // The list keeps one slot per record, ranked or not.
    QCOMPARE(static_cast<int>(Sortliste.size()), ErgebnisListe.Count());
    QList<int> folge;
    for (int i = 0; i < n; ++i)
        folge << Sortliste[static_cast<std::size_t>(i)].TlnNr;
    QCOMPARE(folge, tlnNr);
    // An empty value list leaves that row unchecked.
    for (qsizetype i = 0; i < werte.size(); ++i) {
        if (!werte[i].isEmpty())
            QCOMPARE(werteVon(Sortliste[static_cast<std::size_t>(i)], werte[i].size()), werte[i]);
    }
    // After a build, no slot is marked as placed. Slots past the rows are cleared of number, name
    // and first values.
    for (std::size_t i = 0; i < Sortliste.size(); ++i) {
        const _zsort& z = Sortliste[i];
        QCOMPARE(z.Platziert, uint8_t(0));
        if (static_cast<int>(i) >= n)
            QVERIFY(z.TlnNr == 0 && z.Name.isEmpty() && z.Ringe[0] == 0 && z.Teiler[0] == 0);
    }
}

// The expected class bytes show the rules. The first class is clamped to the last named class of
// the active table. Only the standard builder clamps the second class byte too. With no name,
// nothing is clamped. The alternating builder does not clamp under class system 0.
void TestRangliste::classLimit_data() {
    QTest::addColumn<QByteArray>("builder");
    QTest::addColumn<int>("klassensystem");
    QTest::addColumn<int>("namen"); // classes named in the table of that system
    QTest::addColumn<int>("klasse");
    QTest::addColumn<int>("klasse2");

    QTest::newRow("Standard, Klassensystem 1") << QByteArray("Standard") << 1 << 5 << 4 << 4;
    QTest::newRow("Standard, Klassensystem 0") << QByteArray("Standard") << 0 << 2 << 1 << 1;
    QTest::newRow("Standard, keine Klasse benannt") << QByteArray("Standard") << 1 << 0 << 9 << 9;
    QTest::newRow("alternierend, Klassensystem 1")
        << QByteArray("alternierend") << 1 << 5 << 4 << 9;
    QTest::newRow("alternierend, Klassensystem 0")
        << QByteArray("alternierend") << 0 << 2 << 9 << 9;
    QTest::newRow("Pokal, Klassensystem 1") << QByteArray("Pokal") << 1 << 5 << 4 << 9;
    QTest::newRow("Pokal, keine Klasse benannt") << QByteArray("Pokal") << 1 << 0 << 9 << 9;
}

// Every record of the list is clamped, ranked or not; a class byte that is already
// in range is left alone.
void TestRangliste::classLimit() {
    QFETCH(QByteArray, builder);
    QFETCH(int, klassensystem);
    QFETCH(int, namen);
    QFETCH(int, klasse);
    QFETCH(int, klasse2);

    ListenFixture f;
    const QStringList alle{"I", "II", "III", "IV", "V"};
    f.klassen(alle.first(namen), static_cast<uint8_t>(klassensystem));
    // The other table names eight classes: it must not decide the clamp.
    auto& andere = klassensystem >= 1 ? CnfDat.Klassenbezeichnungen2 : CnfDat.Klassenbezeichnungen;
    for (int k = 0; k < 8; ++k)
        std::strcpy(andere[k], "andere");
    const int s = f.ringScheibe(QStringLiteral("LG"));
    f.tln(1, QStringLiteral("A"), 9).serien(s, {90});
    // Each satz() call follows its tln() and sets the second class byte of the record just added,
    // as the checks on records 0 and 1 show.
    f.satz().Klasse2 = 9;
    f.tln(2, QStringLiteral("B"), 0);
    f.satz().Klasse2 = 0;

    // Only the side effect on the records is checked, so the row count is ignored.
    if (builder == "Standard")
        standard(s);
    else if (builder == "Pokal")
        ErstelleRanglistePokal(auswahl({0}, {}));
    else
        ErstelleRanglisteAlternierend(auswahl({0}, {}));

    // Record 1 has class 0 in both bytes and must stay 0 under every builder.
    QCOMPARE(int(ErgebnisListe[0].Klasse), klasse);
    QCOMPARE(int(ErgebnisListe[0].Klasse2), klasse2);
    QCOMPARE(int(ErgebnisListe[1].Klasse), 0);
    QCOMPARE(int(ErgebnisListe[1].Klasse2), 0);
}

// The three rows of the club evening's ring target copy name, club, sex and year result from each
// participant's record.
void TestRangliste::rowsTakeTheRecord() {
    const Vereinsabend v = BaueVereinsabend();
    QCOMPARE(standard(v.luftgewehr), 3);
    const _zsort& anna = Sortliste[0];
    QCOMPARE(anna.Name, QStringLiteral("Huber, Anna"));
    QCOMPARE(anna.Verein, QStringLiteral("SG Tell"));
    QCOMPARE(anna.Geschlecht, uint8_t(1));
    QCOMPARE(anna.JwErgebnis, 285);
    QCOMPARE(anna.Zeilenart, uint8_t(0));
    QCOMPARE(Sortliste[1].Name, QStringLiteral("Müller, Hans"));
    QCOMPARE(Sortliste[2].JwErgebnis, 284);

    // The alternating rows take their texts from the participant's record too.
    ZintDat.Wertungsart = 2;
    // The second build reuses the club evening from the first. Eva's Teiler row comes first in
    // mode 2. Anna's ring row carries no year result here, though the standard row above shows
    // 285.
    QCOMPARE(ErstelleRanglisteAlternierend(auswahl({0}, {0})), 4);
    const _zsort& eva = Sortliste[0];
    QCOMPARE(eva.Name, QStringLiteral("Weber, Eva"));
    QCOMPARE(eva.Verein, QStringLiteral("SG Tell"));
    QCOMPARE(eva.Zeilenart, uint8_t(1));
    QCOMPARE(Sortliste[1].Name, QStringLiteral("Huber, Anna"));
    QCOMPARE(Sortliste[1].Zeilenart, uint8_t(0));
    QCOMPARE(Sortliste[1].JwErgebnis, 0);

    // A target index outside the header gives no rows.
    QCOMPARE(standard(15), 0);
    // Even with no rows, the list still has one slot per record.
    QCOMPARE(standard(-1), 0);
    QCOMPARE(static_cast<int>(Sortliste.size()), ErgebnisListe.Count());
}

// The ring ordinals count only ring targets, so LG 2 is ring 1 though it stands third in the
// header.
void TestRangliste::shownTargetIsTheLastRingTarget() {
    ListenFixture f;
    f.ringScheibe(QStringLiteral("LG 1"));
    f.teilerScheibe(QStringLiteral("T"));
    const int zweite = f.ringScheibe(QStringLiteral("LG 2"));
    f.ringScheibe(QStringLiteral("LG 3"));

    // With no ring target chosen, the shown target keeps its old value. With rings 0 and 1 it
    // moves to LG 2, the last chosen ring target, and not to the unchosen LG 3.
    ZintDat.AnzeigeScheibe = 7;
    ErstelleRanglisteAlternierend(auswahl({}, {0}));
    QCOMPARE(ZintDat.AnzeigeScheibe, 7);
    ErstelleRanglisteAlternierend(auswahl({0, 1}, {0}));
    QCOMPARE(ZintDat.AnzeigeScheibe, zweite);
}

// A list can hold one participant number twice (an older list keeps an adjacent
// repeat, a current one a repeat that is not adjacent). The alternating ranking
// places each number once, in the row of its best record, under that record's name,
// and never builds more rows than the list has records.
void TestRangliste::alternatingDuplicateNumber_data() {
    QTest::addColumn<QList<int>>("nummern");
    QTest::addColumn<int>("wertungsart");
    QTest::addColumn<QStringList>("zeilen");
    // Records 1 to 4 are 5, 6, 5, 6. Mode 1 takes record 3's 99 for number 5. The Teiler side
    // skips record 3's 200, because 5 is placed, and takes record 2's 300 for number 6. No number
    // remains for another ring row.
    QTest::newRow("5, 6, 5, 6, Ringe zuerst")
        << QList<int>{5, 6, 5, 6} << 1 << QStringList{"5 Satz 3 R99", "6 Satz 2 T300"};
    QTest::newRow("5, 6, 5, 6, Teiler zuerst")
        << QList<int>{5, 6, 5, 6} << 2 << QStringList{"5 Satz 3 T200", "6 Satz 2 R95"};
    // After the same two rows, the ring side skips 95 and 90, whose numbers are placed, and gives
    // number 7 the row of record 4's 80.
    QTest::newRow("5, 6, 5, 7, Ringe zuerst")
        << QList<int>{5, 6, 5, 7} << 1
        << QStringList{"5 Satz 3 R99", "6 Satz 2 T300", "7 Satz 4 R80"};
    // Here record 1 holds 99 and 200, so number 5 ranks under its name. Record 2, the adjacent
    // repeat, gets no row.
    QTest::newRow("5, 5 nebeneinander")
        << QList<int>{5, 5, 6, 7} << 1
        << QStringList{"5 Satz 1 R99", "6 Satz 3 T300", "7 Satz 4 R80"};
}

void TestRangliste::alternatingDuplicateNumber() {
    QFETCH(QList<int>, nummern);
    QFETCH(int, wertungsart);
    QFETCH(QStringList, zeilen);
    ListenFixture f;
    f.klassen({QStringLiteral("Schützenklasse")});
    const int ring = f.ringScheibe(QStringLiteral("LG"));
    const int teiler = f.teilerScheibe(QStringLiteral("LG Teiler"));
    // Record i (from 1) gets these values: record 3 the best ring and Teiler values
    // unless the repeat is adjacent, where record 1 holds them.
    const bool nebeneinander = nummern[0] == nummern[1];
    // Each pair is one record's ring value and Teiler value.
    const QList<std::pair<int32_t, int32_t>> werte =
        nebeneinander
            ? QList<std::pair<int32_t, int32_t>>{{99, 200}, {90, 500}, {95, 300}, {80, 900}}
            : QList<std::pair<int32_t, int32_t>>{{90, 500}, {95, 300}, {99, 200}, {80, 900}};
    for (int i = 0; i < nummern.size(); ++i)
        f.tln(nummern[i], QStringLiteral("Satz %1").arg(i + 1))
            .serien(ring, {werte[i].first})
            .teiler(teiler, {werte[i].second});

    const int n = alternierend(static_cast<uint8_t>(wertungsart), auswahl({0}, {0}));
    // The list has one slot per record, even when a repeat leaves fewer rows.
    QCOMPARE(static_cast<int>(Sortliste.size()), nummern.size());
    QStringList ist;
    for (int i = 0; i < n; ++i) {
        const _zsort& z = Sortliste[static_cast<std::size_t>(i)];
        // Each row is rendered as number, record name, row type R or T, and its first value, so
        // one string checks all four at once.
        ist << QStringLiteral("%1 %2 %3%4")
                   .arg(z.TlnNr)
                   .arg(z.Name)
                   .arg(z.Zeilenart == 0 ? "R" : "T")
                   .arg(z.Zeilenart == 0 ? z.Ringe[0] : z.Teiler[0]);
    }
    QCOMPARE(ist, zeilen);
}

QTEST_GUILESS_MAIN(TestRangliste)
#include "tst_rangliste.moc"
