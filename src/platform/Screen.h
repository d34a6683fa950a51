#pragma once
#include <QSize>

namespace platform {
// Size of the primary screen; 1024 x 768 when the program runs without one.
QSize bildschirmGroesse();
} // namespace platform
