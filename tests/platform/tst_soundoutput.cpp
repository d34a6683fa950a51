// Sound output: what the audio sink is told about a WAV image, and that an
// empty table entry never reaches the output.
#include "RecordingSound.h"
#include "platform/SoundOutput.h"

#include <QtEndian>
#include <QtTest>

namespace {

// RIFF stores every number little-endian. le16 and le32 write the low byte first.
QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// Builds a chunk: four-byte id, four-byte size, body, and a zero pad byte after an odd body. The
// sentinel 0xFFFFFFFF means the size is the body's real size. Any other value lets a header claim
// a length the body does not have, e.g. 1000 for 10 bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body, quint32 declared = 0xFFFFFFFF) {
    QByteArray c = id + le32(declared == 0xFFFFFFFF ? body.size() : declared) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}
QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 subTag = 0) {
    // Block align is channels * bits / 8, e.g. 2 * 16 / 8 = 4. The byte rate follows as rate *
    // block, 44100 * 4 = 176400.
    const quint16 block = channels * bits / 8;
    QByteArray body =
        le16(tag) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(bits);
    // These 24 extra bytes make the fmt body 40 bytes instead of 16. That is why the data of the
    // extensible row starts at 68: 12 + 8 + 40 + 8.
    if (tag == 0xFFFE) // size, valid bits, channel mask, sub-format GUID
        body += le16(22) + le16(bits) + le32(0) + le16(subTag) + QByteArray(14, '\x01');
    return chunk("fmt ", body);
}
QByteArray riff(const QByteArray& chunks) {
    // The RIFF size counts "WAVE" and the chunks but not the eight bytes of "RIFF" and the size
    // itself.
    return "RIFF" + le32(chunks.size() + 4) + "WAVE" + chunks;
}

} // namespace

class TestSoundOutput : public QObject {
    Q_OBJECT
private slots:
    void readsWavHeader_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<int>("kanaele");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("groesse");
        // The ten samples are recognisable bytes. The test's last check reads them back through
        // the reported offset and size.
        const QByteArray samples(10, '\x42');
        // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data header put the samples at offset
        // 44.
        QTest::newRow("16-bit mono") << riff(fmt(1, 1, 22050, 16) + chunk("data", samples)) << true
                                     << int(QAudioFormat::Int16) << 1 << 22050 << 44 << 10;
        QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 8000, 8) + chunk("data", samples)) << true
                                      << int(QAudioFormat::UInt8) << 2 << 8000 << 44 << 10;
        QTest::newRow("32-bit integer")
            << riff(fmt(1, 1, 48000, 32) + chunk("data", samples)) << true
            << int(QAudioFormat::Int32) << 1 << 48000 << 44 << 10;
        QTest::newRow("float") << riff(fmt(3, 2, 44100, 32) + chunk("data", samples)) << true
                               << int(QAudioFormat::Float) << 2 << 44100 << 44 << 10;
        QTest::newRow("extensible PCM")
            << riff(fmt(0xFFFE, 1, 44100, 16, 1) + chunk("data", samples)) << true
            << int(QAudioFormat::Int16) << 1 << 44100 << 68 << 10;
        // "abc" is odd and padded to four bytes, so the LIST chunk takes 12 and the data moves
        // from 44 to 56.
        QTest::newRow("odd chunk before fmt is padded")
            << riff(chunk("LIST", "abc") + fmt(1, 1, 8000, 16) + chunk("data", samples)) << true
            << int(QAudioFormat::Int16) << 1 << 8000 << 56 << 10;
        // The data chunk claims 1000 bytes but only 10 follow. The size reported is what the
        // buffer holds, not what the header claims.
        QTest::newRow("file cut short plays what it holds")
            << riff(fmt(1, 1, 8000, 16) + chunk("data", samples, 1000)) << true
            << int(QAudioFormat::Int16) << 1 << 8000 << 44 << 10;
        // A plain PCM tag, but 24-bit samples give no result.
        QTest::newRow("24-bit is not playable")
            << riff(fmt(1, 1, 8000, 24) + chunk("data", samples)) << false << 0 << 0 << 0 << 0 << 0;
        // Tag 2 is not PCM or float, so there is no result.
        QTest::newRow("compressed is not playable")
            << riff(fmt(2, 1, 8000, 4) + chunk("data", samples)) << false << 0 << 0 << 0 << 0 << 0;
        // A data chunk met before fmt is not accepted, even though fmt follows later.
        QTest::newRow("data before fmt")
            << riff(chunk("data", samples) + fmt(1, 1, 8000, 16)) << false << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("no data chunk")
            << riff(fmt(1, 1, 8000, 16)) << false << 0 << 0 << 0 << 0 << 0;
        // Zero channels would make block align 0, and there is no result.
        QTest::newRow("no channels")
            << riff(fmt(1, 0, 8000, 16) + chunk("data", samples)) << false << 0 << 0 << 0 << 0 << 0;
        // The fmt chunk claims 16 bytes, but the file ends after two.
        QTest::newRow("fmt cut short")
            << riff("fmt " + le32(16) + le16(1)) << false << 0 << 0 << 0 << 0 << 0;
        // Only the "RIFF" id is accepted.
        QTest::newRow("not RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) << false << 0 << 0 << 0 << 0
                                  << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0 << 0 << 0;
    }
    void readsWavHeader() {
        QFETCH(QByteArray, wav);
        QFETCH(bool, gueltig);
        const std::optional<platform::WavDaten> daten = platform::parseWav(wav);
        QCOMPARE(daten.has_value(), gueltig);
        if (!gueltig)
            return;
        QFETCH(int, sampleFormat);
        QFETCH(int, kanaele);
        QFETCH(int, rate);
        QFETCH(int, offset);
        QFETCH(int, groesse);
        QCOMPARE(int(daten->format.sampleFormat()), sampleFormat);
        QCOMPARE(daten->format.channelCount(), kanaele);
        QCOMPARE(daten->format.sampleRate(), rate);
        QCOMPARE(daten->offset, qsizetype(offset));
        QCOMPARE(daten->size, qsizetype(groesse));
        // Offset and size must select exactly the ten sample bytes, not just match the expected
        // numbers.
        QCOMPARE(wav.mid(offset, groesse), QByteArray(10, '\x42'));
    }

    void emptyEntryIsNotPlayed() {
        RecordingSound sound;
        // "xyz" is odd, so the data chunk ends with a pad byte.
        const QByteArray klang = riff(fmt(1, 1, 8000, 8) + chunk("data", "xyz"));
        platform::spieleSound(QByteArray());
        platform::spieleSound(klang);
        // RecordingSound keeps what reaches the output. The empty entry must leave no trace, so
        // only the valid sound is recorded.
        QCOMPARE(sound.played, QList<QByteArray>{klang});
    }
};

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
