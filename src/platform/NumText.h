#pragma once
// Number texts of the program: always "." as decimal point whatever the locale,
// decimals read exactly (never through a binary floating point value).
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

// Reads a decimal text ("4.1", "-0,25", " 12 ") and returns it scaled by
// 10^decimals, cutting further digits: "4.1" with 2 decimals is 410, "4.129" is 412.
// "," counts as ".". Leading and trailing blanks are allowed; anything else, no
// digit at all, or a value beyond ±10^15 gives nullopt.
std::optional<std::int64_t> parseScaled(QStringView text, int decimals);

// A whole number (optional sign, blanks around it); nullopt for anything else.
std::optional<std::int64_t> parseInt(QStringView text);

// The whole number at the start of a byte text, read as C's atoi does (leading
// blanks, optional sign, digits up to the first other byte), but never past `length`
// and never beyond the range of int; 0 when the text starts with no number.
int leadingInt(const char* text, qsizetype length);

// value / 10^decimals with exactly `decimals` digits after ".": (410, 2) -> "4.10".
QString formatScaled(std::int64_t value, int decimals);

// Switches number formatting of the C library to "." (call once the QApplication exists).
void useCNumericLocale();

} // namespace platform
