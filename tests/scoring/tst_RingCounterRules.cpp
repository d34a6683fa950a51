// The ring counter's rules without its window: series sum, Teiler merge, the
// series put into the main row, and shots typed by hand.
#include "ListenFixture.h"
#include "scoring/RingCounterRules.h"

#include <QtTest>

class TestRingCounterRules : public QObject {
    Q_OBJECT
private slots:
    void ringSum_data();
    void ringSum();
    void bestTeiler_data();
    void bestTeiler();
    void mainRowTakeOver_data();
    void mainRowTakeOver();
    void handSchuss();
    void faceTypeFromStripType();
};

// Each row's fields go into the first slots and the rest stay "0 ". Without tenths only whole
// numbers count: "x" and "9.7" add 0, so 9 + 0 + 0 = 9. With tenths the sum is in tenths and
// "9.75" adds 97, so 97 + 90 + 97 + 104 = 388, shown as "38.8". The text is three characters wide
// either way.
void TestRingCounterRules::ringSum_data() {
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<bool>("zehntel");
    QTest::addColumn<int>("summe");
    QTest::addColumn<QString>("text");
    QTest::newRow("Hand: 9, +, 8") << QStringList{"9", "10", "8"} << false << 27 << " 27";
    QTest::newRow("gelöschte Felder") << QStringList(10, "0 ") << false << 0 << "  0";
    QTest::newRow("keine Zahl zählt 0") << QStringList{"9", "x", "9.7"} << false << 9 << "  9";
    QTest::newRow("Zehntel") << QStringList{"9.7", "9", "9.75", "10.4"} << true << 388 << "38.8";
    QTest::newRow("Zehntel leer") << QStringList(10, "0 ") << true << 0 << "0.0";
}

void TestRingCounterRules::ringSum() {
    QFETCH(QStringList, felder);
    QFETCH(bool, zehntel);
    QFETCH(int, summe);
    QFETCH(QString, text);
    RingFelder f;
    f.fill(QStringLiteral("0 "));
    for (int i = 0; i < felder.size(); ++i)
        f[i] = felder[i];
    QString t;
    QCOMPARE(BerechneRingsumme(f, zehntel, &t), summe);
    QCOMPARE(t, text);
}

void TestRingCounterRules::bestTeiler_data() {
    QTest::addColumn<QStringList>("maske");
    QTest::addColumn<QStringList>("zaehler");
    QTest::addColumn<int>("grenze");
    QTest::addColumn<double>("faktor");
    QTest::addColumn<int>("bezug");
    QTest::addColumn<QStringList>("ergebnis");
    QTest::newRow("ohne Bezugsteiler")
        << QStringList{"15.2", "0", "0"} << QStringList{"12.7", "18.0"} << 500 << 1.0 << 0
        << QStringList{"12.7", "15.2", "18.0"};
    QTest::newRow("Bezugsteiler 16") << QStringList{"15.2", "0", "0"} << QStringList{"12.7", "18.0"}
                                     << 500 << 1.0 << 16 << QStringList{"15.2", "18.0", "12.7"};
    QTest::newRow("Faktor 2.00") << QStringList{"0", "0", "0"} << QStringList{"12.7"} << 500 << 2.0
                                 << 0 << QStringList{"25.4", "0.0", "0.0"};
    QTest::newRow("über der Grenze, ohne Teiler, Fehlschuss")
        << QStringList{"0", "0", "0"} << QStringList{"600.0", "10001.0", "-1.0", "0.0", "499.9"}
        << 500 << 1.0 << 0 << QStringList{"499.9", "0.0", "0.0"};
    QTest::newRow("genau an der Grenze")
        << QStringList{"0", "0", "0"} << QStringList{"500.1", "500.0", "499.9"} << 500 << 1.0 << 0
        << QStringList{"499.9", "500.0", "0.0"};
    QTest::newRow("Faktor 2.00, genau an der Grenze")
        << QStringList{"0", "0", "0"} << QStringList{"250.1", "250.0", "12.7"} << 500 << 2.0 << 0
        << QStringList{"25.4", "500.0", "0.0"};
    // 17.0 and 15.0 both lie 1 from 16, so they keep the mask's order behind the exact 16.0.
    QTest::newRow("gleicher Abstand zum Bezugsteiler: Reihenfolge bleibt")
        << QStringList{"17.0", "15.0", "0"} << QStringList{"16.0"} << 500 << 1.0 << 16
        << QStringList{"16.0", "17.0", "15.0"};
}

void TestRingCounterRules::bestTeiler() {
    QFETCH(QStringList, maske);
    QFETCH(QStringList, zaehler);
    QFETCH(int, grenze);
    QFETCH(double, faktor);
    QFETCH(int, bezug);
    QFETCH(QStringList, ergebnis);
    std::array<QString, entry_row::Fields> zeile;
    for (int i = 0; i < 3; ++i)
        zeile[entry_row::Teiler + i] = maske[i];
    std::array<QString, 10> z;
    // Unused counter places hold "0.0", which the merge leaves out, as the first row's result
    // shows.
    z.fill(QStringLiteral("0.0"));
    for (int i = 0; i < zaehler.size(); ++i)
        z[i] = zaehler[i];
    BesteTeilerUebernehmen(zeile, z, grenze, faktor, bezug);
    QCOMPARE((QStringList{zeile[14], zeile[15], zeile[16]}), ergebnis);
}

// With all twelve series filled, a sum is compared with the focused field 5 ("91"). The higher 94
// replaces it, while an equal 91 changes nothing and yields -1. With focus -1 the sum goes to the
// first empty field, here 2. While empty fields remain, a focused filled field is overwritten
// without comparison: 80 replaces 95. An empty sum "  0" is never taken.
void TestRingCounterRules::mainRowTakeOver_data() {
    QTest::addColumn<QStringList>("serien");
    QTest::addColumn<int>("aktiv");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<int>("feld");
    const QStringList voll{"95", "96", "97", "98", "99", "91", "92", "93", "94", "95", "96", "97"};
    QTest::newRow("alle voll, höher ersetzt die fokussierte") << voll << 5 << " 94" << 5;
    QTest::newRow("alle voll, gleich ersetzt nichts") << voll << 5 << " 91" << -1;
    QTest::newRow("Fokus auf der Nummer: niedrigste, erste leere")
        << QStringList{"95", "96"} << -1 << " 90" << 2;
    QTest::newRow("leere übrig, Fokus auf gefüllter: ohne Vergleich")
        << QStringList{"95", "96"} << 0 << " 80" << 0;
    QTest::newRow("leere Summe") << QStringList{"95"} << -1 << "  0" << -1;
}

void TestRingCounterRules::mainRowTakeOver() {
    QFETCH(QStringList, serien);
    QFETCH(int, aktiv);
    QFETCH(QString, summe);
    QFETCH(int, feld);
    ListenFixture f;
    const int t = f.ringScheibe(QStringLiteral("LG"));
    EntryMask m;
    m.build(t);
    m.clear();
    for (int i = 0; i < serien.size(); ++i)
        m.mainRow().texts[i] = serien[i];
    const auto vorher = m.mainRow().texts;
    QCOMPARE(TakeIntoMainRow(m, aktiv, summe), feld);
    // Only the returned field may change, and it holds the sum trimmed, so " 94" is stored as
    // "94". Every other field must equal the copy taken before.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(m.mainRow().texts[i], i == feld ? summe.trimmed() : vorher[i]);
}

// A digit is taken as itself, while '+' and U+00DF both stand for 10. Any other character, such as
// a letter, gives no shot.
void TestRingCounterRules::handSchuss() {
    QCOMPARE(HandSchuss(QLatin1Char('9')), std::optional<QString>(QStringLiteral("9")));
    QCOMPARE(HandSchuss(QLatin1Char('+')), std::optional<QString>(QStringLiteral("10")));
    QCOMPARE(HandSchuss(QChar(0x00DF)), std::optional<QString>(QStringLiteral("10")));
    QCOMPARE(HandSchuss(QLatin1Char('a')), std::nullopt);
}

// Strip types 0 to 2 give face 0 and 3 to 6 give faces 1 to 4. Types 7, 8 and any value beyond,
// such as 255, give 9.
void TestRingCounterRules::faceTypeFromStripType() {
    const QList<int> erwartet{0, 0, 0, 1, 2, 3, 4, 9, 9};
    for (int st = 0; st < erwartet.size(); ++st)
        QCOMPARE(SpiegeltypAusStreifentyp(st), erwartet[st]);
    QCOMPARE(SpiegeltypAusStreifentyp(255), 9);
}

// The rules need no window, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestRingCounterRules)
#include "tst_RingCounterRules.moc"
