#pragma once
// The sound tables: every ring-value sound of the sound folder, read whole into
// memory at start so that training can play a shot's sound at once. An entry
// is either empty or holds a whole WAV file as it lies on disk.
#include <QByteArray>
#include <QString>

// [r][t] holds "S_r_t.wav" (ring r = 1..10, tenth t = 0..9); row 0 stays empty.
extern QByteArray SoundRingZehntel[11][10];
// [r] holds "S_r.wav" (ring r = 1..10); entry 0 stays empty.
extern QByteArray SoundRing[11];
// "S_FS.wav", the sound of a shot below 1 ring.
extern QByteArray SoundFehlschuss;

// Reads every sound file of `folder` into its entry and returns how many were
// read. Missing or unreadable files are not reported and leave their entry as
// it was, so callers that reload release first.
int LadeSounds(const QString& folder);
// Empties every entry.
void FreigebenSounds();

// Bounded look-ups for a ring value read from a machine: out of range gives an empty entry.
const QByteArray& SoundFuerRing(int ring);
const QByteArray& SoundFuerRingZehntel(int ring, int zehntel);
