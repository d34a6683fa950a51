#pragma once
// What every fuzz target of the readers shares: a private data folder that is
// the current directory (the program addresses its files there), files written
// into it as the reader finds them on disk, fresh globals for each input, and a
// check that ends the run with a message when a reader breaks a promise.
#include "data/QuenStammDaten.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// The folder of this process (made on first use, in /dev/shm where there is one,
// removed at exit) and a file in it.
QString dataFile(const QString& name);

// Writes `size` bytes as the whole content of `path`.
void writeFile(const QString& path, const uint8_t* data, std::size_t size);
QByteArray readFile(const QString& path);

// Default settings, the run-time block of the folder, an empty master, no list.
void freshGlobals();

// Aborts with `what` (libFuzzer keeps the input as a crash).
[[noreturn]] void violated(const char* what);

} // namespace fuzz

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzz::violated(#cond);                                                               \
    } while (0)

namespace fuzz {

// What the program does with an open list (`ErgKopf`, `ErgebnisListe`) under the
// settings in `CnfDat`: every ranking, the list's statistics, the sorted output in
// every format and the complete output of each print profile. `choice` varies the
// choice of targets and classes the way a user might set them.
void evaluateList(uint64_t choice);

// A number derived from the input, for choices the file does not hold.
uint64_t inputHash(const uint8_t* data, std::size_t size);

} // namespace fuzz

namespace fuzz {

// What every reader of the master promises: slot n holds participant n or is
// free, and the classes lie inside the tables.
void checkMaster();

// The master written as dBASE, read back and written again: the same file.
void masterDbaseRoundTrip();

// The input written as the master file `path` and read by `reader` (1 = read). A
// refused file must leave the master as it was; a read master must keep what every
// reader promises (checkMaster). Returns whether the master was read.
bool readMaster(const QString& path, const uint8_t* data, std::size_t size,
                int (*reader)(const QString&));

} // namespace fuzz
