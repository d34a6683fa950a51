#pragma once
// Colours as the settings and the program's constants store them: Windows
// colour values 0x00BBGGRR (red in the lowest byte).
#include <QColor>
#include <cstdint>

namespace platform {

inline QColor windowsFarbe(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace platform
