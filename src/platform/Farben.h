#pragma once
// Colours as the settings and the program's constants store them: Windows
// colour values 0x00BBGGRR (red in the lowest byte).
#include <QColor>
#include <cstdint>

namespace platform {

inline QColor windowsFarbe(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The stored form of a colour, the inverse of windowsFarbe.
inline std::uint32_t windowsFarbwert(const QColor& c) {
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) |
           (std::uint32_t(c.blue()) << 16);
}

} // namespace platform
