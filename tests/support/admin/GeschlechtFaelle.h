#pragma once
// The rows of a sex-byte table shared by the participant windows' tests: the
// stored byte and the radio button it shows (-1 none).
#include <QtTest>

inline void geschlechtFaelle() {
    QTest::addColumn<int>("geschlecht");
    QTest::addColumn<int>("knopf");
    QTest::newRow("Herr") << 0 << 0;
    QTest::newRow("Frau") << 1 << 1;
    QTest::newRow("out of range") << 2 << -1;
    QTest::newRow("255") << 255 << -1;
}
