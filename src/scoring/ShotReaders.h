#pragma once
// Readers of the Disag shot telegram for the windows that draw shots (the
// Rika and SAM frames are read by machines/MachineFrames). Window-free.
#include <QString>
#include <optional>

// The fields of a "SCH=" telegram ("SCH=<nr>;<ring>;<Teiler>;<angle>;..."),
// read with "." as the decimal point.
struct DisagShot {
    float ring = 0;          // as the machine wrote it: 9.8, or 9 with whole rings
    float teiler = 10001.0f; // 10001 when the Teiler field is no number ("---")
    float winkel = 0;        // degrees
    int x = 0;               // trunc(Teiler x sin(angle)): offset in Teiler units
    int y = 0;               // trunc(-Teiler x cos(angle))
};

// nullopt for any telegram that is not a shot.
std::optional<DisagShot> readDisagShot(const QString& telegram);
