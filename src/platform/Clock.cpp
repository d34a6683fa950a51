/*
 * One mutex guards an optional fixed time; jetzt returns it when set, else the current local time,
 * from any thread.
 */
#include "platform/Clock.h"

#include <mutex>

namespace platform {
namespace {
std::mutex gMutex;
std::optional<QDateTime> gFixed;
} // namespace

QDateTime jetzt() {
    std::lock_guard lock(gMutex);
    return gFixed ? *gFixed : QDateTime::currentDateTime();
}

void setClockForTests(std::optional<QDateTime> fixed) {
    std::lock_guard lock(gMutex);
    gFixed = std::move(fixed);
}

} // namespace platform
