/*
 * Builds the sound file names the program looks for and writes each file as a minimal mono 8-bit
 * PCM WAV image whose sample bytes are the file's own name in Latin-1.
 */
#include "SoundDateien.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

QStringList alleSoundNamen() {
    QStringList namen;
    for (int r = 1; r <= 10; ++r)
        for (int t = 0; t <= 9; ++t)
            namen << QString::asprintf("S_%d_%d.wav", r, t);
    namen << QStringLiteral("S_FS.wav");
    for (int r = 1; r <= 10; ++r)
        namen << QString::asprintf("S_%d.wav", r);
    return namen;
}

QByteArray soundInhalt(const QString& name) {
    const QByteArray samples = name.toLatin1();
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto le16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    // PCM with one channel, 8000 samples a second, 8000 bytes a second, one byte per block and
    // eight bits per sample.
    QByteArray fmt = le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8);
    QByteArray wav = "WAVE" + QByteArray("fmt ") + le32(16) + fmt + "data" +
                     le32(static_cast<quint32>(samples.size())) + samples;
    // The RIFF size counts everything after itself. For "S_FS.wav" (8 sample bytes) that is 4 + 4
    // + 4 + 16 + 4 + 4 + 8 = 44.
    return "RIFF" + le32(static_cast<quint32>(wav.size())) + wav;
}

void schreibeSounds(const QString& dir, const QStringList& names) {
    for (const QString& name : names) {
        QFile f(QDir(dir).filePath(name));
        // A file that cannot be opened is skipped without a word.
        if (f.open(QIODevice::WriteOnly))
            f.write(soundInhalt(name));
    }
}
