/*
 * Plays WAV images through Qt Multimedia unless a test has installed another SoundOutput.
 * soundOutput() returns the installed output, a silent one when there is no application, or a
 * lazily created AudioSoundOutput owned by the application. play() checks the image with parseWav,
 * puts its sample bytes into a QBuffer and starts a QAudioSink on the default device, stopping and
 * deleting any earlier sink first.
 */
#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QtEndian>

namespace platform {
namespace {

quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// One sink at a time, owned by the application object so that it goes before Qt does.
class AudioSoundOutput final : public QObject, public SoundOutput {
public:
    explicit AudioSoundOutput(QObject* parent) : QObject(parent) {}

    void play(const QByteArray& wav) override {
        // Stopping first deletes the previous sink and closes the buffer, which is about to
        // receive new data.
        stop();
        const std::optional<WavDaten> daten = parseWav(wav);
        if (!daten)
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(daten->format))
            return;
        // Only the bytes of the "data" chunk go into the buffer, without the RIFF header.
        m_samples = wav.mid(daten->offset, daten->size);
        m_buffer.setData(m_samples);
        if (!m_buffer.open(QIODevice::ReadOnly))
            return;
        m_sink = new QAudioSink(device, daten->format, this);
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // The whole buffer went out: release the device until the next sound.
            if (state == QAudio::IdleState && m_sink)
                m_sink->stop();
        });
        m_sink->start(&m_buffer);
    }

private:
    void stop() {
        if (m_sink) {
            m_sink->stop();
            delete m_sink;
        }
        m_buffer.close();
    }

    // The QPointer turns null once the sink is deleted, which lets stop() and the idle handler
    // test it.
    QPointer<QAudioSink> m_sink;
    QBuffer m_buffer;
    QByteArray m_samples;
};

SoundOutput* gOutput = nullptr;

class SilentOutput final : public SoundOutput {
public:
    void play(const QByteArray&) override {}
};

} // namespace

SoundOutput& soundOutput() {
    if (gOutput)
        return *gOutput;
    static SilentOutput silent;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return silent;
    // The QPointer lets a later call build a new output if the application object, and with it the
    // old output as its child, was destroyed.
    static QPointer<QObject> audio;
    if (!audio)
        audio = new AudioSoundOutput(app);
    return *static_cast<AudioSoundOutput*>(audio.data());
}

void setSoundOutput(SoundOutput* output) {
    gOutput = output;
}

void spieleSound(const QByteArray& wav) {
    if (wav.isEmpty())
        return;
    soundOutput().play(wav);
}

std::optional<WavDaten> parseWav(const QByteArray& wav) {
    const char* p = wav.constData();
    const qsizetype n = wav.size();
    // A RIFF image starts with "RIFF", a 32-bit size and "WAVE". Chunks follow from byte 12, each
    // with a 4-byte id, a little-endian 32-bit size and then its body.
    if (n < 12 || wav.first(4) != "RIFF" || wav.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    for (qsizetype pos = 12; pos + 8 <= n;) {
        const QByteArray id = wav.sliced(pos, 4);
        const qsizetype size = le32(p + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > n)
                return std::nullopt;
            quint16 tag = le16(p + body);
            const int channels = le16(p + body + 2);
            const int rate = static_cast<int>(le32(p + body + 4));
            // Offsets within the fmt body: format tag at 0, channels at 2, sample rate at 4, and
            // bits per sample at 14.
            const int bits = le16(p + body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format GUID.
            if (tag == 0xFFFE && size >= 26 && body + 26 <= n)
                tag = le16(p + body + 24);
            QAudioFormat f;
            f.setChannelCount(channels);
            f.setSampleRate(rate);
            if (tag == 1 && bits == 8)
                f.setSampleFormat(QAudioFormat::UInt8);
            else if (tag == 1 && bits == 16)
                f.setSampleFormat(QAudioFormat::Int16);
            else if (tag == 1 && bits == 32)
                f.setSampleFormat(QAudioFormat::Int32);
            else if (tag == 3 && bits == 32)
                f.setSampleFormat(QAudioFormat::Float);
            else
                return std::nullopt;
            if (channels < 1 || rate < 1)
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            // A "data" chunk met before any "fmt " chunk cannot be interpreted, so it rejects the
            // image.
            if (!format)
                return std::nullopt;
            // A file cut short plays what it holds.
            return WavDaten{*format, body, std::min(size, n - body)};
        }
        // Example: a chunk of size 3 at pos 12 has its body at 20, and the next chunk starts at 20
        // + 3 + 1 = 24.
        pos = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace platform
