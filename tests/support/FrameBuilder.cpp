/*
 * Writes the text frames of the two machines: a header line with the name padded to 28 characters
 * and the shot count, then one fixed-width line per shot. buildRikaFrame and buildSamFrame share
 * header, right and fixed, and differ only in their field widths and in how they scale ring and
 * Teiler; buildFrame picks one of them by machine type.
 */
#include "FrameBuilder.h"

namespace {

// The name is cut or padded to 28 characters. The count is right-aligned in `width` and cut if it
// is wider, then followed by CR.
QByteArray header(const char* name, int count, int width) {
    QByteArray h = QByteArray(name).leftJustified(28, ' ', true);
    h += QByteArray::number(count).rightJustified(width, ' ', true);
    return h + '\r';
}

QByteArray right(const QByteArray& text, int width) {
    return text.rightJustified(width, ' ', true);
}

QByteArray fixed(double value, int width, int decimals) {
    return right(QByteArray::number(value, 'f', decimals), width);
}

} // namespace

machines::FrameShot frameShot(int ringZehntel, int teiler, int x, int y) {
    machines::FrameShot s;
    s.Ring = ringZehntel / 10;
    s.RingZehntel = ringZehntel;
    s.teilerMeasured = teiler >= 0;
    // A Teiler is given in hundredths; any negative value marks it as not measured.
    s.TeilerWert = teiler >= 0 ? double(teiler) : machines::kTeilerNotMeasured;
    s.X = x;
    s.Y = y;
    return s;
}

QByteArray buildRikaFrame(const QList<machines::FrameShot>& shots, int statedCount) {
    QByteArray f = header("RIKA SAG1", statedCount < 0 ? int(shots.size()) : statedCount, 3);
    for (const machines::FrameShot& s : shots) {
        // p: ring x 10 (3), Teiler / 10 (5), X (6), Y (6), blanks between, CR.
        f += right(QByteArray::number(s.RingZehntel), 3) + ' ';
        // Hundredths divided by 10 with one decimal: 1520 becomes "152.0", which fills the 5
        // characters. With its separators and CR, the line comes to 24 characters.
        f += (s.teilerMeasured ? fixed(s.TeilerWert / 10.0, 5, 1) : QByteArray("?    ")) + ' ';
        f += right(QByteArray::number(s.X), 6) + ' ';
        f += right(QByteArray::number(s.Y), 6) + '\r';
    }
    return f;
}

QByteArray buildSamFrame(const QList<machines::FrameShot>& shots, int statedCount) {
    QByteArray f = header("SAM 4000", statedCount < 0 ? int(shots.size()) : statedCount, 2);
    for (const machines::FrameShot& s : shots) {
        // p: ring with one decimal (4), Teiler / 100 (6), X (5), Y (5), blanks between, CR.
        f += (s.ringMissing ? QByteArray("?   ") : fixed(s.RingZehntel / 10.0, 4, 1)) + ' ';
        // Hundredths divided by 100: 1520 becomes " 15.20" in 6 characters.
        f += (s.teilerMeasured ? fixed(s.TeilerWert / 100.0, 6, 2) : QByteArray("?     ")) + ' ';
        f += right(QByteArray::number(s.X), 5) + ' ';
        f += right(QByteArray::number(s.Y), 5) + '\r';
    }
    return f;
}

QByteArray buildFrame(int maschinentyp, const QList<machines::FrameShot>& shots) {
    // Every type except 2 gets the SAM frame.
    return maschinentyp == 2 ? buildRikaFrame(shots) : buildSamFrame(shots);
}
