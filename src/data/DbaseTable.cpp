/*
 * Builds a table file in memory. Fields are declared first; each record is kept as one row of
 * Windows-1252 bytes, already padded with blanks to the field lengths. bytes() then writes the
 * header, the field descriptors and the rows into one buffer. recordLength and headerLength feed
 * both the header words and the descriptor offsets, so any change to the field list changes them
 * together.
 */
#include "data/DbaseTable.h"

#include "platform/TextCodec.h"

#include <algorithm>
#include <cstdint>

namespace {

// Little-endian: 0x1234 is stored as 0x34 then 0x12.
void putU16(QByteArray& b, int offset, uint16_t v) {
    b[offset] = static_cast<char>(v & 0xFF);
    b[offset + 1] = static_cast<char>(v >> 8);
}

void putU32(QByteArray& b, int offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

void DbaseTable::addField(const QString& name, Type type, int length, int decimals) {
    Field f;
    // The cut is by encoded bytes, not characters; byte 10 of the descriptor is never written, so
    // it stays zero from the zero-filled header.
    f.name = platform::toWin1252(name).left(10);
    f.type = type;
    // Lengths outside 0..254 are clamped, so 300 becomes 254 and -1 becomes 0, and each fits the
    // single byte bytes() writes.
    f.length = std::clamp(length, 0, 254);
    f.decimals = std::clamp(decimals, 0, 254);
    m_fields.push_back(f);
}

void DbaseTable::addRecord(const QStringList& values) {
    QByteArray record;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        QByteArray field(m_fields[i].length, ' ');
        if (static_cast<qsizetype>(i) < values.size()) {
            const QByteArray value = platform::toWin1252(values[static_cast<qsizetype>(i)]);
            std::copy_n(value.constData(), std::min<qsizetype>(value.size(), field.size()),
                        field.data());
        }
        record += field;
    }
    m_records.push_back(record);
}

int DbaseTable::recordLength() const {
    int laenge = 1;
    for (const Field& f : m_fields)
        laenge += f.length;
    return laenge;
}

int DbaseTable::headerLength() const {
    // The 33 is the 32-byte header plus the closing 0x0D, so two fields give 97.
    return 32 * static_cast<int>(m_fields.size()) + 33;
}

QByteArray DbaseTable::bytes(const QDate& date) const {
    QByteArray b(headerLength(), '\0');
    b[0] = 3;
    b[1] = static_cast<char>(date.year() % 100);
    b[2] = static_cast<char>(date.month());
    b[3] = static_cast<char>(date.day());
    putU32(b, 4, static_cast<uint32_t>(m_records.size()));
    putU16(b, 8, static_cast<uint16_t>(headerLength()));
    putU16(b, 10, static_cast<uint16_t>(recordLength()));
    for (std::size_t f = 0; f < m_fields.size(); ++f) {
        // Descriptor f starts after the header, so field 0 is at 32 and field 1 at 64. Within it,
        // the name is at +0, the type at +11, the length at +16 and the decimals at +17.
        const int at = 32 + 32 * static_cast<int>(f);
        const Field& field = m_fields[f];
        std::copy_n(field.name.constData(), field.name.size(), b.data() + at);
        b[at + 11] = static_cast<char>(field.type);
        b[at + 16] = static_cast<char>(field.length);
        b[at + 17] = static_cast<char>(field.decimals);
    }
    b[headerLength() - 1] = 0x0D;
    b.reserve(b.size() + static_cast<qsizetype>(m_records.size()) * recordLength() + 1);
    for (const QByteArray& record : m_records) {
        b += ' ';
        b += record;
    }
    b += '\x1A';
    return b;
}
