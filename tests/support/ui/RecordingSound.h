#pragma once
// A sound output for tests: records every buffer handed to it instead of playing.
//   RecordingSound sound;   // installs itself, removes itself on destruction
//   ... drive the window ...
//   QCOMPARE(sound.played, QList<QByteArray>{expected});
#include "platform/SoundOutput.h"

#include <QByteArray>
#include <QList>

class RecordingSound final : public platform::SoundOutput {
public:
    RecordingSound() { platform::setSoundOutput(this); }
    ~RecordingSound() override { platform::setSoundOutput(nullptr); }
    void play(const QByteArray& wav) override { played.append(wav); }

    QList<QByteArray> played;
};
