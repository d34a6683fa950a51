#pragma once
// Builds the data frames of the Rika SAG 1 and the SAM 4000 as the machines
// send them between their start and end bytes (a header line, then one
// 24-character line per shot, each line ended by CR), for the simulators and for
// the tests of every window that reads them.
//
// A shot is given as the readers return it (machines::FrameShot): Ring is not
// used (the whole ring is RingZehntel / 10), a Teiler not measured is written "?".
#include "machines/MachineFrames.h"

#include <QByteArray>
#include <QList>

// `statedCount` is the count written into the header (-1: the number of shots).
QByteArray buildRikaFrame(const QList<machines::FrameShot>& shots, int statedCount = -1);
QByteArray buildSamFrame(const QList<machines::FrameShot>& shots, int statedCount = -1);
// The frame of the machine type `maschinentyp` (2 Rika SAG 1, 3 SAM 4000).
QByteArray buildFrame(int maschinentyp, const QList<machines::FrameShot>& shots);

// A shot for the builders: ring in tenths, Teiler in hundredths (-1: not measured).
machines::FrameShot frameShot(int ringZehntel, int teiler, int x, int y);
