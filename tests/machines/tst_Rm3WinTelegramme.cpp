// The Disag telegrams without a port: the check character, the receive side fed
// in pieces, the shot records and the settings telegram.
#include "machines/Rm3WinCom.h"
#include "platform/TextCodec.h"

#include <QtTest>

using namespace rm3win;

class TestRm3WinTelegramme : public QObject {
    Q_OBJECT
private slots:
    void checkCharacter_data();
    void checkCharacter();
    void frame();
    void reception_data();
    void reception();
    void receptionOverflow();
    void shot_data();
    void shot();
    void settingsString_data();
    void settingsString();
    void shotsPerTarget_data();
    void shotsPerTarget();
    void textChecks();
    void assignTo();
};

// A text whose bytes XOR to `x`: "@" (0x40) followed by the byte x ^ 0x40.
static QByteArray xorText(uchar x) {
    // The two bytes XOR to x because 0x40 ^ (x ^ 0x40) == x, so a row can pick the XOR it needs
    // without hunting for a readable text, e.g. x = 0x03 gives "@" followed by 0x43, which is "C".
    return QByteArray("@") + char(x ^ 0x40);
}

// Each row pairs a text with the check character Pruefzeichen must give. TYP XORs to 0x54 ^ 0x59 ^
// 0x50 = 0x5D and keeps it. The xorText rows expect 0x03 to become 0x23, 0x85 to become 0xA5 and
// 0xF0 to become 0x10, while 0x20 and 0x7F stay as they are. Empty text expects 0x20.
void TestRm3WinTelegramme::checkCharacter_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("zeichen");
    QTest::newRow("TYP") << QByteArray("TYP") << 0x5D;
    QTest::newRow("xor 0x03") << xorText(0x03) << 0x23;
    QTest::newRow("xor 0x85") << xorText(0x85) << 0xA5;
    QTest::newRow("xor 0xF0") << xorText(0xF0) << 0x10;
    QTest::newRow("xor 0x20") << xorText(0x20) << 0x20;
    QTest::newRow("xor 0x1F") << xorText(0x1F) << 0x3F;
    QTest::newRow("xor 0x7F") << xorText(0x7F) << 0x7F;
    QTest::newRow("leer") << QByteArray() << 0x20;
}

void TestRm3WinTelegramme::checkCharacter() {
    QFETCH(QByteArray, text);
    QFETCH(int, zeichen);
    QCOMPARE(uchar(Pruefzeichen(text)), uchar(zeichen));
}

void TestRm3WinTelegramme::frame() {
    // A frame is the text, then its check character, then CR: "TYP" becomes T Y P, then 0x5D, then
    // 0x0D.
    QCOMPARE(Rahmen(QStringLiteral("TYP")), QByteArray("\x54\x59\x50\x5D\x0D"));
    // The Windows code page: "Ü" is one byte 0xDC.
    const QByteArray r = Rahmen(QStringLiteral("DRT=Ü"));
    QCOMPARE(r.left(5), QByteArray("DRT=\xDC"));
    // The 5 text bytes plus the check character and CR.
    QCOMPARE(r.size(), 7);
}

// Bytes fed in pieces and the telegrams that come out.
void TestRm3WinTelegramme::reception_data() {
    QTest::addColumn<QList<QByteArray>>("stuecke");
    QTest::addColumn<QStringList>("telegramme");
    // The pieces after which the scorer is told that the transmission is disturbed.
    QTest::addColumn<QList<int>>("gestoert");
    // Frames are built from Windows-1252 bytes so that rows can put any raw byte, control
    // characters included, into the text.
    auto rahmen = [](const QByteArray& text) { return Rahmen(platform::fromWin1252(text)); };
    const QByteArray schuss = rahmen("SCH=3;9.8;123.4;45.0;G");
    // The 22-character shot is cut at 8 and 22, so the last piece holds only the check character
    // and CR; the buffer must keep the partial line across feeds.
    QTest::newRow("Schuss mit G in Stücken")
        << QList<QByteArray>{schuss.left(8), schuss.mid(8, 14), schuss.mid(22)}
        << QStringList{"SCH=3;9.8;123.4;45.0;G"} << QList<int>{};
    // The "WS" at the end of the first piece must wait in the buffer until the second piece brings
    // "E", the check character and CR.
    QTest::newRow("zwei in einem Stück, Rest bleibt")
        << QList<QByteArray>{rahmen("STA") + rahmen("SCH=1;10.4;5.0;90.0;V") + "WS",
                             rahmen("WSE").mid(2)}
        << QStringList{"STA", "SCH=1;10.4;5.0;90.0;V", "WSE"} << QList<int>{};
    QTest::newRow("CR allein: ohne Prüfzeichen")
        << QList<QByteArray>{"\r"} << QStringList{} << QList<int>{};
    // NUL bytes are dropped wherever they fall, even between the text and its check character.
    QTest::newRow("NUL übersprungen")
        << QList<QByteArray>{QByteArray("ST\0A", 4), QByteArray(1, '\0') + rahmen("STA").mid(3)}
        << QStringList{"STA"} << QList<int>{};
    // ACK, STX and NAK in front of a telegram are handshake bytes that arrive late and are not
    // part of the line.
    QTest::newRow("späte Quittung vor dem Telegramm")
        << QList<QByteArray>{"\x06\x02\x15" + rahmen("STA")} << QStringList{"STA"} << QList<int>{};
    QTest::newRow("ACK im Text bleibt")
        << QList<QByteArray>{rahmen("A\x06B")} << QStringList{"A\x06B"} << QList<int>{};
    QTest::newRow("ohne CR nichts")
        << QList<QByteArray>{"SCH=1;9.0"} << QStringList{} << QList<int>{};
    // Flipping the lowest bit of the check character makes the line fail the check while keeping
    // its length and CR.
    const QByteArray falsch =
        schuss.left(schuss.size() - 2) + char(schuss.at(schuss.size() - 2) ^ 1) + "\r";
    QTest::newRow("falsches Prüfzeichen verworfen")
        << QList<QByteArray>{falsch, schuss} << QStringList{"SCH=3;9.8;123.4;45.0;G"}
        << QList<int>{};
    const QByteArray ganz = rahmen("SCH=2;8.7;150.0;90.0;G");
    // The fragment has no CR, so it merges with the next telegram into one line that fails the
    // check. Only the repeat comes out, and the scorer is not told.
    QTest::newRow("Bruchstück vor dem ganzen Telegramm verworfen, die Wiederholung gelesen")
        << QList<QByteArray>{"SCH=2;8.", ganz, ganz} << QStringList{"SCH=2;8.7;150.0;90.0;G"}
        << QList<int>{};
    // Texts whose bytes XOR to 0xE0 and 0xED get NUL and CR as check character.
    QTest::newRow("Prüfzeichen NUL, von der Leitung verworfen")
        << QList<QByteArray>{rahmen(xorText(0xE0))}
        << QStringList{platform::fromWin1252(xorText(0xE0))} << QList<int>{};
    // The first piece ends with the CR that is the check character. It must not be taken as the
    // end of the line, so the line ends only at the next piece's CR.
    QTest::newRow("Prüfzeichen CR")
        << QList<QByteArray>{rahmen(xorText(0xED)).chopped(1), "\r" + rahmen("STA")}
        << QStringList{platform::fromWin1252(xorText(0xED)), "STA"} << QList<int>{};
    // Lines failing the check now and then, each followed by one that passes,
    // are a working line; three in a row are told, once.
    const QByteArray sta = rahmen("STA");
    // The pairs of failures at 0–1 and 3–4 are each followed by a good STA and go untold. Indices
    // 6, 7 and 8 are three in a row, so only piece 8 is reported, and the fourth failure at 9 is
    // not reported again.
    QTest::newRow("Fehler verstreut, erst drei in Folge gemeldet")
        << QList<QByteArray>{falsch, falsch, sta,    falsch, falsch, sta,
                             falsch, falsch, falsch, falsch, sta}
        << QStringList{"STA", "STA", "STA"} << QList<int>{8};
}

void TestRm3WinTelegramme::reception() {
    QFETCH(QList<QByteArray>, stuecke);
    QFETCH(QStringList, telegramme);
    QFETCH(QList<int>, gestoert);
    Empfangspuffer puffer;
    QStringList got;
    QList<int> gemeldet;
    for (int i = 0; i < stuecke.size(); ++i) {
        got += puffer.feed(stuecke[i]);
        // takeStoerung is polled after each piece, so a report is tied to the index of the piece
        // that caused it.
        if (puffer.takeStoerung())
            gemeldet << i;
    }
    QCOMPARE(got, telegramme);
    QCOMPARE(gemeldet, gestoert);
}

// 100 feeds of 100 bytes push 10000 bytes without a CR. The buffer must stay within MaxZeile, and
// each feed must give nothing.
void TestRm3WinTelegramme::receptionOverflow() {
    Empfangspuffer puffer;
    // Garbage without CR stays bounded ...
    for (int i = 0; i < 100; ++i)
        QVERIFY(puffer.feed(QByteArray(100, 'x')).isEmpty());
    QVERIFY(puffer.size() <= Empfangspuffer::MaxZeile);
    // ... is dropped whole at its CR, and the next telegram comes out clean.
    QCOMPARE(puffer.feed("\r" + Rahmen(QStringLiteral("STA"))),
             QList<QString>{QStringLiteral("STA")});
    // A fragment is gone after clear().
    puffer.feed("SCH=1;");
    // clear() must drop the half-read "SCH=1;"; otherwise it would prefix WSE and make that line
    // fail the check.
    puffer.clear();
    QCOMPARE(puffer.feed(Rahmen(QStringLiteral("WSE"))), QList<QString>{QStringLiteral("WSE")});
}

void TestRm3WinTelegramme::shot_data() {
    QTest::addColumn<QString>("telegramm");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QChar>("status");
    // The rows expect G to give status 'U' and P to give 'V'. A missing field leaves the ring
    // empty and the status 'V', and an unreadable or missing number comes back as 10.
    QTest::newRow("geprüft") << "SCH=3;9.8;123.4;45.0;G" << 3 << "9.8" << QChar('U');
    QTest::newRow("zu prüfen") << "SCH=12;10.4;5.0;90.0;P" << 12 << "10.4" << QChar('V');
    QTest::newRow("Nummer unlesbar") << "SCH=x;7.1;800.0;3.0;G" << 10 << "7.1" << QChar('U');
    QTest::newRow("ohne zweites Semikolon") << "SCH=4;8.5" << 4 << "8.5" << QChar('V');
    QTest::newRow("nur Nummer") << "SCH=5" << 5 << "" << QChar('V');
    QTest::newRow("kurz") << "SCH=" << 10 << "" << QChar('V');
}

void TestRm3WinTelegramme::shot() {
    QFETCH(QString, telegramm);
    QFETCH(int, nr);
    QFETCH(QString, ring);
    QFETCH(QChar, status);
    const EditData d = ParseSchuss(telegramm);
    QCOMPARE(d.Schussnr, nr);
    QCOMPARE(d.Ringwert, ring);
    QCOMPARE(QChar(d.Status), status);
}

using Setzer = std::function<void(TRm3WinInitstring&)>;
// QTest::addColumn needs a registered metatype, so the std::function setter can only travel
// through the data table once it is declared here.
Q_DECLARE_METATYPE(Setzer)

void TestRm3WinTelegramme::settingsString_data() {
    QTest::addColumn<Setzer>("setzen");
    QTest::addColumn<QString>("telegramm");
    // These are the defaults of a fresh object. TEM comes from the Teiler marking, DRT from a
    // non-empty text, and KSD is left out while printing on the target is on.
    QTest::newRow("Vorgaben") << Setzer([](TRm3WinInitstring&) {})
                              << "SCH=LG10;RIA=GR;KAL=22;RIB=RB;TEA=KT;TEG=250;SSC=1;SGE=10;"
                                 "SZI=0;TEM;DRT=Text";
    // With the marking switched off and the text empty, both TEM and DRT vanish, and the string
    // ends at SZI.
    QTest::newRow("Ringzähler LG5") << Setzer([](TRm3WinInitstring& e) {
        e.SetTeilerauswertung(taZT);
        e.SetTeilermarkierung(false);
        e.SetScheibentyp(stLG5);
        e.SetRingauswertung(raZR);
        e.SetTeilergrenze("500");
        e.SetScheibenschusszahl("5");
        e.SetScheibenaufdruck(true);
        e.SetScheibentext("");
    }) << "SCH=LG5;RIA=ZR;KAL=22;RIB=RB;TEA=ZT;TEG=500;SSC=5;SGE=10;SZI=0";
    QTest::newRow("alle anderen Werte") << Setzer([](TRm3WinInitstring& e) {
        e.SetScheibentyp(stUSE2);
        e.SetRingauswertung(raKR);
        e.SetKalibereinstellung(kl58);
        e.SetRingberechnung(rbMI);
        e.SetTeilerauswertung(taHT);
        e.SetGesamtschusszahl("40");
        e.SetZwischensummenschusszahl("10");
        // Switching printing off is what adds KSD in front of TEM.
        e.SetScheibenaufdruck(false);
        e.SetScheibentext("Verein");
    }) << "SCH=USE2;RIA=KR;KAL=58;RIB=RB;TEA=HT;TEG=250;SSC=1;SGE=40;SZI=10;KSD;TEM;DRT=Verein";
    QTest::newRow("Wert außerhalb der Liste") << Setzer([](TRm3WinInitstring& e) {
        // An enum value outside the known list is written as an empty value after its key, and the
        // other keys still follow.
        e.SetScheibentyp(TRm3WinScheibenTyp(13));
        e.SetKalibereinstellung(TRm3WinKaliber(200));
    }) << "SCH=;RIA=GR;KAL=;RIB=RB;TEA=KT;TEG=250;SSC=1;SGE=10;SZI=0;TEM;DRT=Text";
}

void TestRm3WinTelegramme::settingsString() {
    QFETCH(Setzer, setzen);
    QFETCH(QString, telegramm);
    TRm3WinInitstring e;
    setzen(e);
    QCOMPARE(e.BuildInitString(), telegramm);
}

void TestRm3WinTelegramme::shotsPerTarget_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("danach");
    // "05" is stored as "5". A text that is rejected leaves the earlier "3" in place and returns
    // false.
    QTest::newRow("05") << "05" << true << "5";
    QTest::newRow("12") << "12" << true << "12";
    QTest::newRow("keine Zahl") << "fünf" << false << "3";
    QTest::newRow("leer") << "" << false << "3";
    QTest::newRow("Dezimal") << "2.5" << false << "3";
    QTest::newRow("Semikolon") << "3;TEM" << false << "3";
}

void TestRm3WinTelegramme::shotsPerTarget() {
    QFETCH(QString, text);
    QFETCH(bool, angenommen);
    QFETCH(QString, danach);
    TRm3WinInitstring e;
    e.SetScheibenschusszahl("3");
    QCOMPARE(e.SetScheibenschusszahl(text), angenommen);
    QCOMPARE(e.Scheibenschusszahl(), danach);
    // The count must also reach the telegram, framed by semicolons on both sides.
    QVERIFY(e.BuildInitString().contains(";SSC=" + danach + ";"));
}

void TestRm3WinTelegramme::textChecks() {
    // CR would end the telegram and ";" open a new key: neither reaches it.
    TRm3WinInitstring e;
    // ACK and 0x01 are dropped too, while the Ü of the text stays; "2\r50" becomes "250" and
    // "10;KSD" becomes "10KSD".
    e.SetTeilergrenze("2\r50");
    e.SetGesamtschusszahl("10;KSD");
    e.SetZwischensummenschusszahl(QString("0") + QChar(0x06));
    e.SetScheibentext("Übung;TEM\x01");
    QCOMPARE(e.BuildInitString(),
             QStringLiteral("SCH=LG10;RIA=GR;KAL=22;RIB=RB;TEA=KT;TEG=250;SSC=1;SGE=10KSD;SZI=0;"
                            "TEM;DRT=ÜbungTEM"));
}

void TestRm3WinTelegramme::assignTo() {
    TRm3WinInitstring quelle;
    quelle.SetScheibentyp(stLP);
    quelle.SetTeilermarkierung(false);
    quelle.SetScheibentext("");
    quelle.SetScheibenschusszahl("2");
    TRm3WinInitstring ziel;
    // AssignTo must copy every setting, including the target type, the marking, the empty text and
    // the shot count, so both objects build the same string.
    quelle.AssignTo(ziel);
    QCOMPARE(ziel.BuildInitString(), quelle.BuildInitString());
    QCOMPARE(ziel.Scheibentyp(), stLP);
}

QTEST_GUILESS_MAIN(TestRm3WinTelegramme)
#include "tst_Rm3WinTelegramme.moc"
