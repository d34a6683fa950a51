/*
 * Reads every ring sound file of a folder into fixed global tables and hands out entries by ring
 * value. LadeSounds tries 100 tenth files, the miss file and 10 whole-ring files, adding one for
 * each file read, while FreigebenSounds empties every entry. The look-ups check their indices and
 * give a shared empty array when out of range.
 */
#include "data/QuenSounds.h"

#include "platform/FileIO.h"

QByteArray SoundRingZehntel[11][10];
QByteArray SoundRing[11];
QByteArray SoundFehlschuss;

namespace {

bool ladeSound(const QString& folder, const QString& name, QByteArray& eintrag) {
    const std::optional<QByteArray> daten =
        platform::readWholeFile(platform::joinPath(folder, name));
    if (!daten)
        return false;
    eintrag = *daten;
    return true;
}

// The look-ups return this by reference, so it must live as long as the program does.
const QByteArray kLeer;

} // namespace

int LadeSounds(const QString& folder) {
    int anzahl = 0;
    for (int r = 1; r <= 10; ++r)
        for (int t = 0; t <= 9; ++t)
            anzahl +=
                ladeSound(folder, QString::asprintf("S_%d_%d.wav", r, t), SoundRingZehntel[r][t]);
    anzahl += ladeSound(folder, QStringLiteral("S_FS.wav"), SoundFehlschuss);
    for (int r = 1; r <= 10; ++r)
        anzahl += ladeSound(folder, QString::asprintf("S_%d.wav", r), SoundRing[r]);
    return anzahl;
}

void FreigebenSounds() {
    for (auto& ring : SoundRingZehntel)
        for (QByteArray& eintrag : ring)
            eintrag.clear();
    for (QByteArray& eintrag : SoundRing)
        eintrag.clear();
    SoundFehlschuss.clear();
}

const QByteArray& SoundFuerRing(int ring) {
    return ring >= 1 && ring <= 10 ? SoundRing[ring] : kLeer;
}

const QByteArray& SoundFuerRingZehntel(int ring, int zehntel) {
    return ring >= 1 && ring <= 10 && zehntel >= 0 && zehntel <= 9 ? SoundRingZehntel[ring][zehntel]
                                                                   : kLeer;
}
