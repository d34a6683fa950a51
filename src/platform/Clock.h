#pragma once
// The program's clock: today's date and the time stamps of written files.
// Tests fix it so that dates in files are known.
#include <QDateTime>
#include <optional>

namespace platform {

QDateTime jetzt();
inline QDate heute() {
    return jetzt().date();
}

// Fixes the clock (nullopt: the real clock again).
void setClockForTests(std::optional<QDateTime> fixed);

} // namespace platform
