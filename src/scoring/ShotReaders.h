#pragma once
// What a shot of a ring-reading machine means to the windows that show it (the
// ring counter, training): a Disag shot telegram read into ring, Teiler and
// position, and a shot of a Rika SAG 1 or SAM 4000 frame turned into the queued
// reading `_rikadaten` (the frames themselves are read by machines/MachineFrames).
// Window-free.
#include "machines/MachineFrames.h"

#include <QString>
#include <cstdint>
#include <optional>

// One queued reading of a Rika SAG 1 or SAM 4000.
struct _rikadaten {
    int32_t Ring;        // whole ring, 0 = none
    int32_t RingZehntel; // ring x 10
    double TeilerWert;   // hundredths; 1000001.0 = not measured
    int32_t X;
    int32_t Y;
};
static_assert(sizeof(_rikadaten) == 24);

// The Teiler of a Disag telegram's Teiler text: leading integer and the first
// digit after the first "." (further digits ignored), of the first 14 characters;
// no digits give 0.
float TeilerAusText(const QString& text);

// The kinds of Disag telegrams the ring counter acts on, by their first three characters.
enum class DisagTelegram { Start, Shot, StripChange, StripEnd, Other };
DisagTelegram DisagTelegramArt(const QString& telegram);

// A Disag shot telegram "SCH=" nr ";" ring ";" Teiler ";" angle ";" ...
struct DisagSchuss {
    float ring = 0;                  // as read
    int ganz = 0;                    // whole ring, truncated
    float teiler = 10001.f;          // shown in the Teiler field (-1 for a miss)
    bool hatTeiler = false;          // a Teiler was read (it may lower the best Teiler)
    float gelesenerTeiler = 10001.f; // the Teiler before a miss sets -1
    int x = 0;
    int y = 0;
    int ringZehntel() const;       // ring in tenths, rounded
    int teilerHundertstel() const; // shown Teiler in hundredths, rounded
    int teilerZehntel() const;     // read Teiler in tenths, rounded
};
DisagSchuss ReadDisagSchuss(const QString& telegram);

// A frame shot as the ring counter queues it; `frage` tells that the Teiler was not
// measured (the question sound is played).
_rikadaten SamDaten(const machines::FrameShot& shot, bool* frage = nullptr);
_rikadaten RikaDaten(const machines::FrameShot& shot, bool* frage = nullptr);

// A queued Teiler as the counter keeps it: truncated and raised to the next
// multiple of 10 (1234 -> 1240).
int32_t TeilerAufZehner(double teilerWert);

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
