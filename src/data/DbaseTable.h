#pragma once
// A table in the standard dBASE III layout, as spreadsheets and dBASE readers
// open it: the 32-byte header, one 32-byte descriptor per field, the byte 0x0D,
// then every record as a deletion-flag byte (a blank) and its field values back
// to back, and the end-of-file byte 0x1A. Every export of the program that
// writes dBASE (sorted output, annual ranking) builds its bytes here; the master
// file "QuenStammTln.dbf" keeps its own stored layout and is not written here.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class DbaseTable {
public:
    enum class Type : char { Character = 'C', Numeric = 'N' };

    struct Field {
        QByteArray name; // at most 10 bytes are stored
        Type type = Type::Character;
        int length = 0; // 0..254
        int decimals = 0;
    };

    // Fields are added before the first record.
    void addField(const QString& name, Type type, int length, int decimals = 0);
    // One value per field, in field order (missing values stay blank). Each value
    // is stored in Windows-1252 from the field's first byte, cut at the field's
    // length; the rest of the field is blank.
    void addRecord(const QStringList& values);

    const std::vector<Field>& fields() const { return m_fields; }
    int recordLength() const; // the deletion-flag byte and every field
    int headerLength() const; // 32 x fields + 33

    // The whole file, dated `date` (year modulo 100, month, day).
    QByteArray bytes(const QDate& date) const;

private:
    std::vector<Field> m_fields;
    std::vector<QByteArray> m_records; // each without its deletion-flag byte
};
