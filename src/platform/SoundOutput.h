#pragma once
// Sound output: plays a whole WAV file held in memory, asynchronously. A new
// sound stops the one still playing. Without an audio device (or with a WAV the
// device cannot play) the program stays silent and says nothing.
// Tests replace the output by a recorder (tests/support/RecordingSound.h).
#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts playing `wav` (a whole RIFF/WAVE file image) and returns at once.
    virtual void play(const QByteArray& wav) = 0;
};

// The output in use; the audio device unless a test installed another one.
SoundOutput& soundOutput();
// Installs a replacement (nullptr: the audio device again). Not owned.
void setSoundOutput(SoundOutput* output);

// Plays one entry of a sound table; an empty entry plays nothing.
void spieleSound(const QByteArray& wav);

// Where the samples of a WAV image lie and how they are laid out.
struct WavDaten {
    QAudioFormat format;
    qsizetype offset = 0; // first byte of the "data" chunk's samples
    qsizetype size = 0;   // bytes of samples present in the image
};
// Reads the RIFF header; nullopt when the image is no WAV of 8-, 16- or 32-bit
// integer or 32-bit float samples.
std::optional<WavDaten> parseWav(const QByteArray& wav);

} // namespace platform
