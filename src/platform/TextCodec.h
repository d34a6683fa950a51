#pragma once
// The one text codec of the program: stored texts are Windows-1252 bytes in
// fixed-width, NUL-terminated fields. Everything that turns such a field into a
// QString or back goes through here.
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace platform {

// Windows-1252 bytes -> QString (every byte maps to one character).
QString fromWin1252(const char* bytes, qsizetype length);
inline QString fromWin1252(const QByteArray& bytes) {
    return fromWin1252(bytes.constData(), bytes.size());
}

// QString -> Windows-1252 bytes; a character the code page cannot hold becomes '?'.
QByteArray toWin1252(const QString& text);

// Bytes of an old DOS text (code page 437): its German letters (ä Ä ö Ö ü Ü ß) become
// their Windows-1252 bytes; every other byte stays as it is.
QByteArray cp437UmlautsToWin1252(QByteArray bytes);

// Reads a field of `width` bytes up to its first NUL, never past `width`.
QString fromFeld(const char* field, std::size_t width);
// Writes `text` into a field of `width` bytes: at most width-1 bytes of text,
// then NUL bytes up to the end of the field.
void toFeld(char* field, std::size_t width, const QString& text);
// The same for raw Windows-1252 bytes.
void bytesToFeld(char* field, std::size_t width, const QByteArray& bytes);
// Length of the text in a field, bounded by its width.
std::size_t feldLaenge(const char* field, std::size_t width);

template <std::size_t N> QString fromFeld(const char (&field)[N]) {
    return fromFeld(field, N);
}
template <std::size_t N> void toFeld(char (&field)[N], const QString& text) {
    toFeld(field, N, text);
}
template <std::size_t N> void bytesToFeld(char (&field)[N], const QByteArray& bytes) {
    bytesToFeld(field, N, bytes);
}
template <std::size_t N> std::size_t feldLaenge(const char (&field)[N]) {
    return feldLaenge(field, N);
}

} // namespace platform
