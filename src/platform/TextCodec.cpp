/*
 * Converts between QString and Windows-1252 bytes, and between text and fixed-width NUL-padded
 * char fields. Bytes below 0x80 and from 0xA0 map to the same code point, 0x80..0x9F go through
 * kHigh in both directions, and characters with no byte become '?'. The field helpers read up to
 * the first NUL and write truncated, zero-filled fields.
 */
#include "platform/TextCodec.h"

#include <cstring>

namespace platform {
namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 control of
// the same value, as Windows itself does, so they survive a round trip.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString fromWin1252(const char* bytes, qsizetype length) {
    // One byte always gives one UTF-16 unit, so the string is sized once and filled in place.
    QString out(length, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray toWin1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone surrogate goes to encodeOne and comes out as '?' like any other unmapped
        // character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?'); // one character outside the BMP is one '?'
            ++i;
            continue;
        }
        out.append(encodeOne(c.unicode()));
    }
    return out;
}

QByteArray cp437UmlautsToWin1252(QByteArray bytes) {
    // ä Ä ö Ö ü Ü ß
    static constexpr unsigned char kDos[7] = {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1};
    static constexpr unsigned char kWin[7] = {0xE4, 0xC4, 0xF6, 0xD6, 0xFC, 0xDC, 0xDF};
    // Each byte listed in kDos becomes the byte at the same index of kWin; all other bytes stay as
    // they are.
    for (char& c : bytes)
        for (int i = 0; i < 7; ++i)
            if (static_cast<unsigned char>(c) == kDos[i]) {
                c = static_cast<char>(kWin[i]);
                break;
            }
    return bytes;
}

std::size_t feldLaenge(const char* field, std::size_t width) {
    const void* nul = std::memchr(field, 0, width);
    // Works like strnlen: a field filled to its full width without a NUL has the full width as its
    // length.
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : width;
}

QString fromFeld(const char* field, std::size_t width) {
    return fromWin1252(field, static_cast<qsizetype>(feldLaenge(field, width)));
}

void bytesToFeld(char* field, std::size_t width, const QByteArray& bytes) {
    if (width == 0)
        return;
    std::size_t n = static_cast<std::size_t>(bytes.size());
    if (const void* nul = std::memchr(bytes.constData(), 0, n))
        n = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.constData());
    // One byte is kept for the terminator; with width 4, "ABCDE" stores "ABC" and a NUL.
    if (n > width - 1)
        n = width - 1;
    std::memcpy(field, bytes.constData(), n);
    // The rest of the field is zero-filled, so no bytes of an earlier value remain behind the new
    // text.
    std::memset(field + n, 0, width - n);
}

void toFeld(char* field, std::size_t width, const QString& text) {
    bytesToFeld(field, width, toWin1252(text));
}

} // namespace platform
