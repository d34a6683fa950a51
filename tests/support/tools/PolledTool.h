/*
 * Drives a PolledSimulator from the keyboard for the Rika and SAM tools. A background thread
 * echoes the simulator's log every 50 ms. Meanwhile the main loop reads one command per line,
 * builds frames with random Teiler and coordinates through buildRikaFrame or buildSamFrame, and
 * either queues them or changes the simulator's behaviour. The `rika` flag picks the frame layout.
 * A command this loop does not know goes to the caller's `other` handler before the help is shown.
 */
#pragma once
// What the hand-run simulators of the polled machines share: a line printer
// and the commands for frames, silence and late answers.
#include "FrameBuilder.h"
#include "PolledSimulator.h"

#include <QRandomGenerator>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

inline const char* const kPolledHelp =
    "rahmen [n]        a data frame of n shots (default 10)\n"
    "halb [n]          half a frame, then nothing more of it\n"
    "halbganz [n]      half a frame, then the same frame whole\n"
    "ringe r...        a frame of these rings (in tenths: 100 91 92)\n"
    "abbruch k [r...]  the next frame (of these rings) broken off after\n"
    "                  k characters, then at once sent again whole\n"
    "kaputt [n]        a frame whose first shot has ring 11.5\n"
    "anzahlleer [n]    a frame of n shots whose shot count is blank\n"
    "fragezeichen r... a frame of these rings whose last shot has no Teiler\n"
    "                  and ends right after its \"?\"\n"
    "gestoert [k]      the next k sendings of frames garbled (default 3)\n"
    "streu [k]         k stray bytes behind the next frame (default 1: 0x7F)\n"
    "ohnenachspann [n] a frame of n shots whose bytes after the end byte are lost\n"
    "wiederholen | einmal  a frame not taken goes out at every poll / once\n"
    "trennen           the machine's end of the line closed\n"
    "still | laut      answer nothing / answer again\n"
    "spaet <ms>        every answer this late\n"
    "ende              quit\n";

// Runs the prompt until "ende"; `other` handles the family's own commands
// (true when it knew the command). Every byte on the line is printed as it goes.
inline int runPolledTool(PolledSimulator& sim, bool rika, const char* name,
                         const std::function<bool(const QStringList&, const std::string&)>& other,
                         const char* ownHelp) {
    // Without a pseudo-terminal there is no line to serve, so the tool ends with 1 before printing
    // anything else.
    if (!sim.ok()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    std::printf("%s on %s\nQUENDO_COM1=%s scripts/run.sh\n\n%s%s", name, qPrintable(sim.portPath()),
                qPrintable(sim.portPath()), kPolledHelp, ownHelp);
    std::fflush(stdout);
    std::atomic<bool> done{false};
    // The printer re-reads the whole log each pass and prints only the lines past `shown`, so it
    // relies on the log only growing. It holds `sim` and `done` by reference, which is why it is
    // joined before the function returns.
    std::thread printer([&] {
        qsizetype shown = 0;
        while (!done) {
            const QStringList log = sim.logText().split('\n', Qt::SkipEmptyParts);
            for (qsizetype i = shown; i < log.size(); ++i)
                std::printf("%s\n", qPrintable(log[i]));
            if (log.size() > shown)
                std::fflush(stdout);
            shown = log.size();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // Only the rings come from the caller. Each shot gets a random Teiler of 0 to 2999 and x and y
    // of -900 to 899.
    auto ofRings = [&](const QList<int>& rings) {
        QList<machines::FrameShot> shots;
        auto* rng = QRandomGenerator::global();
        for (int ring : rings)
            shots << frameShot(ring, rng->bounded(0, 3000), rng->bounded(-900, 900),
                               rng->bounded(-900, 900));
        return rika ? buildRikaFrame(shots) : buildSamFrame(shots);
    };
    auto frame = [&](int n, bool garbled = false) {
        QList<int> rings;
        for (int i = 0; i < n; ++i)
            rings << (garbled && i == 0 ? 115 : QRandomGenerator::global()->bounded(70, 109));
        return ofRings(rings);
    };
    auto ringsFrom = [&](const QStringList& w, int first) {
        QList<int> rings;
        for (qsizetype i = first; i < w.size(); ++i)
            rings << w[i].toInt();
        return rings;
    };
    std::string line;
    // The prompt is printed and flushed before each read. End of input ends the loop just as
    // "ende" does.
    while (std::printf("> "), std::fflush(stdout), std::getline(std::cin, line)) {
        const QStringList w = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
        const QString cmd = w.value(0);
        if (cmd == "ende")
            break;
        if (cmd == "rahmen")
            sim.queueFrame(frame(w.value(1, "10").toInt()));
        else if (cmd == "halb")
            sim.queueHalfFrame(frame(w.value(1, "10").toInt()));
        else if (cmd == "halbganz") {
            // The same bytes go out half and then whole, so the whole frame repeats the half
            // exactly.
            const QByteArray f = frame(w.value(1, "10").toInt());
            sim.queueHalfFrame(f);
            sim.queueFrame(f);
        } else if (cmd == "ringe")
            sim.queueFrame(ofRings(ringsFrom(w, 1)));
        else if (cmd == "abbruch") {
            // Without k the break comes after 40 characters. The rings are optional, and without
            // them no frame is queued here.
            sim.breakOffNextFrame(w.value(1, "40").toInt());
            if (w.size() > 2)
                sim.queueFrame(ofRings(ringsFrom(w, 2)));
        } else if (cmd == "kaputt")
            sim.queueFrame(frame(w.value(1, "10").toInt(), true));
        else if (cmd == "anzahlleer") {
            QByteArray f = frame(w.value(1, "10").toInt());
            // Blanks the shot count at byte 28, which is three characters wide in a Rika frame and
            // two in a SAM frame.
            f.replace(28, rika ? 3 : 2, rika ? "   " : "  ");
            sim.queueFrame(f);
        } else if (cmd == "fragezeichen") {
            const QList<int> rings = ringsFrom(w, 1);
            QList<machines::FrameShot> shots;
            for (qsizetype i = 0; i < rings.size(); ++i)
                shots << frameShot(rings[i], i + 1 < rings.size() ? 1000 : -1, 10, 20);
            QByteArray f = rika ? buildRikaFrame(shots) : buildSamFrame(shots);
            // Cuts everything behind the last "?". In a frame with no "?", lastIndexOf returns -1
            // and the frame is truncated to nothing.
            f.truncate(f.lastIndexOf('?') + 1);
            sim.queueFrame(f);
        } else if (cmd == "gestoert")
            sim.garbleNextSendings(w.value(1, "3").toInt());
        else if (cmd == "ohnenachspann") {
            sim.dropTrailerOfNextFrame();
            sim.queueFrame(frame(w.value(1, "10").toInt()));
        } else if (cmd == "streu")
            sim.strayAfterNextFrame(PolledSimulator::noise(w.value(1, "1").toInt()));
        else if (cmd == "wiederholen" || cmd == "einmal")
            sim.setRepeatUntaken(cmd == "wiederholen");
        else if (cmd == "trennen")
            sim.closeLine();
        else if (cmd == "still" || cmd == "laut")
            sim.setSilent(cmd == "still");
        else if (cmd == "spaet")
            sim.setDelayMs(w.value(1).toInt());
        else if (!cmd.isEmpty() && !other(w, line))
            std::printf("%s%s", kPolledHelp, ownHelp);
    }
    done = true;
    printer.join();
    return 0;
}
