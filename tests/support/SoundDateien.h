#pragma once
// Sound folders for tests: every file holds a small WAV image whose samples
// name the file, so a test can tell which file an entry or a played buffer came from.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The 111 names the program looks for: "S_r_t.wav", "S_FS.wav", "S_r.wav".
QStringList alleSoundNamen();
// The content written for `name`.
QByteArray soundInhalt(const QString& name);
// Writes the files `names` into `dir`.
void schreibeSounds(const QString& dir, const QStringList& names);
