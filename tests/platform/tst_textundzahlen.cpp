// The Windows-1252 field codec and the exact number texts.
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <cstring>

class TestTextUndZahlen : public QObject {
    Q_OBJECT
private slots:
    void codecRoundTrip_data();
    void codecRoundTrip();
    void codecAllBytesSurvive();
    void fieldCutAndFill_data();
    void fieldCutAndFill();
    void fieldReadIsBounded();
    void parseScaled_data();
    void parseScaled();
    void formatScaled_data();
    void formatScaled();
};

void TestTextUndZahlen::codecRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // bytes is what toWin1252 writes. back is what fromWin1252 reads from those bytes, which
    // differs from text once characters were replaced.
    QTest::addColumn<QString>("back"); // what reading the bytes gives
    QTest::newRow("ascii") << "Luftgewehr" << QByteArray("Luftgewehr") << "Luftgewehr";
    QTest::newRow("umlauts") << QString::fromUtf8("Übungsschießen äöü")
                             << QByteArray("\xDC"
                                           "bungsschie\xDF"
                                           "en \xE4\xF6\xFC")
                             << QString::fromUtf8("Übungsschießen äöü");
    QTest::newRow("euro and quotes")
        << QString::fromUtf8("€ „x“ – …") << QByteArray("\x80 \x84x\x93 \x96 \x85")
        << QString::fromUtf8("€ „x“ – …");
    // Each character missing from the code page becomes one '?'. ó exists in Windows-1252 and
    // survives as byte F3.
    QTest::newRow("not in code page") << QString::fromUtf8("Łódź → ☺")
                                      << QByteArray("?\xF3"
                                                    "d? ? ?")
                                      << QString::fromUtf8("?ód? ? ?");
    // The emoji is two UTF-16 units but still gives a single '?'.
    QTest::newRow("outside BMP is one ?") << QString::fromUtf8("a😀b") << QByteArray("a?b") << "a?b";
}

void TestTextUndZahlen::codecRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, back);
    QCOMPARE(platform::toWin1252(text), bytes);
    QCOMPARE(platform::fromWin1252(bytes), back);
}

void TestTextUndZahlen::codecAllBytesSurvive() {
    QByteArray all;
    // Every byte from 1 to 255 must come back unchanged from bytes to text to bytes. Byte 0 is
    // left out.
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    QCOMPARE(platform::toWin1252(platform::fromWin1252(all)), all);
}

void TestTextUndZahlen::fieldCutAndFill_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field"); // all 8 bytes of the field afterwards
    QTest::newRow("short") << "abc" << QByteArray("abc\0\0\0\0\0", 8);
    // A field of width 8 holds at most 7 text bytes and a terminating NUL. The rest is
    // zero-filled, and longer text is cut.
    QTest::newRow("exactly width-1") << "abcdefg" << QByteArray("abcdefg\0", 8);
    QTest::newRow("cut to width-1") << "abcdefghij" << QByteArray("abcdefg\0", 8);
    QTest::newRow("umlaut is one byte")
        << QString::fromUtf8("ÄÖÜäöüßx") << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF\0", 8);
    QTest::newRow("empty") << "" << QByteArray(8, '\0');
}

void TestTextUndZahlen::fieldCutAndFill() {
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    char f[8];
    // Filling with 'X' first shows which of the eight bytes toFeld wrote.
    std::memset(f, 'X', sizeof f);
    platform::toFeld(f, text);
    QCOMPARE(QByteArray(f, 8), field);
}

void TestTextUndZahlen::fieldReadIsBounded() {
    // An unterminated field is read up to its width and no further.
    struct {
        // The two arrays sit side by side, so a read that ran past feld would pick up "EFG".
        char feld[4];
        char danach[4];
    } s;
    std::memcpy(s.feld, "ABCD", 4);
    std::memcpy(s.danach, "EFG", 4);
    // feld has no NUL. Reading stops at its width of 4, and feldLaenge reports 4 as well.
    QCOMPARE(platform::fromFeld(s.feld), QStringLiteral("ABCD"));
    QCOMPARE(platform::feldLaenge(s.feld), std::size_t(4));
    char mitNul[6] = {'x', 'y', 0, 'z', 'z', 0};
    // The first NUL ends the text; what follows it in the array is ignored.
    QCOMPARE(platform::fromFeld(mitNul), QStringLiteral("xy"));
}

void TestTextUndZahlen::parseScaled_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    // 4.1 has no exact double, so scaling a double by 100 and cutting off could give 409. This row
    // demands 410.
    QTest::newRow("4.1 x100 is 410, never 409") << "4.1" << 2 << true << qint64(410);
    QTest::newRow("comma is a point") << "4,1" << 2 << true << qint64(410);
    QTest::newRow("tenths") << "10.9" << 1 << true << qint64(109);
    // Surplus digits are cut, not rounded: 45.379 becomes 4537, not 4538.
    QTest::newRow("extra digits cut") << "45.379" << 2 << true << qint64(4537);
    QTest::newRow("no fraction") << "12" << 2 << true << qint64(1200);
    QTest::newRow("only fraction") << ".5" << 1 << true << qint64(5);
    QTest::newRow("trailing point") << "7." << 1 << true << qint64(70);
    QTest::newRow("blanks around") << "  3.25 " << 2 << true << qint64(325);
    QTest::newRow("negative") << "-0.25" << 2 << true << qint64(-25);
    QTest::newRow("whole number") << "999" << 0 << true << qint64(999);
    QTest::newRow("two points") << "1.2.3" << 2 << false << qint64(0);
    QTest::newRow("letters") << "4a" << 1 << false << qint64(0);
    QTest::newRow("empty") << "" << 1 << false << qint64(0);
    QTest::newRow("only point") << "." << 1 << false << qint64(0);
    QTest::newRow("inner blank") << "1 2" << 0 << false << qint64(0);
    // Twenty nines do not fit into qint64.
    QTest::newRow("too large") << "99999999999999999999" << 0 << false << qint64(0);
    // The limit holds for the scaled value: long digit strings never overflow.
    QTest::newRow("largest whole") << "999999999999999" << 0 << true << qint64(999999999999999);
    QTest::newRow("largest scaled") << "9999999999999.99" << 2 << true << qint64(999999999999999);
    // The same 15 nines with 2 decimals would scale to 99999999999999900, above the limit.
    QTest::newRow("too large scaled") << "999999999999999" << 2 << false << qint64(0);
    // 14 nines times 10^9 would exceed qint64 itself. The check must reject it rather than
    // overflow.
    QTest::newRow("too large, nine decimals") << "99999999999999" << 9 << false << qint64(0);
    // Scaled by 10^9, -10000000.5 has a magnitude of 10000000500000000, above the limit, so
    // negative values are bounded too.
    QTest::newRow("negative too large") << "-10000000.5" << 9 << false << qint64(0);
}

void TestTextUndZahlen::parseScaled() {
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    const auto v = platform::parseScaled(text, decimals);
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, value);
}

void TestTextUndZahlen::formatScaled_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("hundredths") << qint64(410) << 2 << "4.10";
    // The fraction keeps its leading zeros: 5 hundredths is 0.05, not 0.5.
    QTest::newRow("small") << qint64(5) << 2 << "0.05";
    QTest::newRow("tenths") << qint64(1045) << 1 << "104.5";
    // -25 hundredths keeps its sign with a zero whole part.
    QTest::newRow("negative") << qint64(-25) << 2 << "-0.25";
    QTest::newRow("whole") << qint64(97) << 0 << "97";
}

void TestTextUndZahlen::formatScaled() {
    QFETCH(qint64, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(platform::formatScaled(value, decimals), text);
    // Whatever the C library's locale says, the point stays a point.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    QCOMPARE(platform::formatScaled(value, decimals), text);
    // Puts the C numeric locale back so later rows and tests start from it.
    platform::useCNumericLocale();
}

QTEST_GUILESS_MAIN(TestTextUndZahlen)
#include "tst_textundzahlen.moc"
