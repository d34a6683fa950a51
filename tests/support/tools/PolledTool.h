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

inline const char* const kPolledHelp = "rahmen [n]        a data frame of n shots (default 10)\n"
                                       "halb [n]          half a frame, then nothing more of it\n"
                                       "halbganz [n]      half a frame, then the same frame whole\n"
                                       "trennen           the machine's end of the line closed\n"
                                       "still | laut      answer nothing / answer again\n"
                                       "spaet <ms>        every answer this late\n"
                                       "ende              quit\n";

// Runs the prompt until "ende"; `other` handles the family's own commands
// (true when it knew the command). Every byte on the line is printed as it goes.
inline int runPolledTool(PolledSimulator& sim, bool rika, const char* name,
                         const std::function<bool(const QStringList&, const std::string&)>& other,
                         const char* ownHelp) {
    if (!sim.ok()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    std::printf("%s on %s\nQUENDO_COM1=%s scripts/run.sh\n\n%s%s", name, qPrintable(sim.portPath()),
                qPrintable(sim.portPath()), kPolledHelp, ownHelp);
    std::fflush(stdout);
    std::atomic<bool> done{false};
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
    auto frame = [&](int n) {
        QList<machines::FrameShot> shots;
        auto* rng = QRandomGenerator::global();
        for (int i = 0; i < n; ++i)
            shots << frameShot(rng->bounded(70, 109), rng->bounded(0, 3000),
                               rng->bounded(-900, 900), rng->bounded(-900, 900));
        return rika ? buildRikaFrame(shots) : buildSamFrame(shots);
    };
    std::string line;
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
            const QByteArray f = frame(w.value(1, "10").toInt());
            sim.queueHalfFrame(f);
            sim.queueFrame(f);
        } else if (cmd == "trennen")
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
