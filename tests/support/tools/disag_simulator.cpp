// A simulated Disag machine to run by hand beside the program.
//
//   build/tests/disag_simulator
//   QUENDO_COM1=<the device it prints> scripts/run.sh
//
// Then type commands; every byte on the line is printed as it goes.
#include "DisagSimulator.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

const char* const kHilfe =
    "streifen [n] [pruefen]   start, n shots (default 10), strip change, strip end\n"
    "einzeln <n> [pause]      n strips of one shot each, `pause` ms apart (0: at once),\n"
    "                         the strip end 150 ms after the strip change\n"
    "schuss [ring] [pruefen]  one shot (ring value such as 9.8)\n"
    "telegramm <text>         any telegram (check character and CR added)\n"
    "roh <text>               bytes as they stand, once (no check character, no CR)\n"
    "gestoert <text>          a telegram sent first with a wrong check character\n"
    "falsch <n> <text>        a telegram sent n times with a wrong check character\n"
    "trennen                  the machine's end of the line closed\n"
    "stx <k>                  STX on the k-th ENQ (0: never)\n"
    "antwort ack|nak|still    answer to the program's next telegrams\n"
    "modell [text]            the answer to TYP (without text: none)\n"
    "nachstx                  an unacknowledged telegram again right behind the STX\n"
    "aufgeben <n>             a telegram given up after n repeats (0: never)\n"
    "weiter                   after a strip end, go on without waiting for the settings\n"
    "wiederholung <ms>        repeat an unacknowledged telegram after this\n"
    "ende                     quit\n";

// The number of the shot within the current strip. Each strip command sets it to 0, and schuss
// counts it up before using it, so the first shot is 1.
int g_schuss = 0;

// Builds a shot telegram from four parts: the shot number; the ring text as given; a random Teiler
// of 20 to 2999, written in tenths with one decimal; and a random whole angle of 0 to 359 followed
// by ".0". It ends with P when checked, else G. For example, the third shot with ring "9.8",
// Teiler 1234 and angle 45, unchecked, gives "SCH=3;9.8;123.4;45.0;G".
QByteArray schuss(const QByteArray& ring, bool pruefen) {
    ++g_schuss;
    const int teiler = QRandomGenerator::global()->bounded(20, 3000);
    const int winkel = QRandomGenerator::global()->bounded(0, 360);
    return "SCH=" + QByteArray::number(g_schuss) + ";" + ring + ";" +
           QByteArray::number(teiler / 10.0, 'f', 1) + ";" + QByteArray::number(winkel) + ".0;" +
           (pruefen ? "P" : "G");
}

// Tenths from 70 to 108, since bounded excludes its upper end, written as "7.0" to "10.8".
QByteArray zufallsRing() {
    const int zehntel = QRandomGenerator::global()->bounded(70, 109);
    return QByteArray::number(zehntel / 10.0, 'f', 1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DisagSimulator sim;
    // Without a pseudo-terminal there is no device to print, so the program ends with 1.
    if (!sim.ok()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    std::printf("Disag machine on %s\nQUENDO_COM1=%s scripts/run.sh\n\n%s",
                qPrintable(sim.portPath()), qPrintable(sim.portPath()), kHilfe);
    std::fflush(stdout);

    // Prints what goes over the line, as it goes.
    std::atomic<bool> fertig{false};
    // Prints only the log lines past `gezeigt`, re-reading the whole log each pass, so it relies
    // on the log only growing. It uses `sim` by reference and is joined before `sim` goes out of
    // scope.
    std::thread drucker([&] {
        qsizetype gezeigt = 0;
        while (!fertig) {
            const QStringList log = sim.logText().split('\n', Qt::SkipEmptyParts);
            for (qsizetype i = gezeigt; i < log.size(); ++i)
                std::printf("%s\n", qPrintable(log[i]));
            if (log.size() > gezeigt)
                std::fflush(stdout);
            gezeigt = log.size();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    // Strip numbers count up over the whole session and are never reset, so each strip gets a new
    // number.
    int streifen = 0;
    std::string zeile;
    while (std::printf("> "), std::fflush(stdout), std::getline(std::cin, zeile)) {
        const QStringList w = QString::fromStdString(zeile).split(' ', Qt::SkipEmptyParts);
        const QString befehl = w.value(0);
        if (befehl == "ende")
            break;
        if (befehl == "streifen") {
            const int n = w.value(1, "10").toInt();
            const bool pruefen = w.contains("pruefen");
            ++streifen;
            g_schuss = 0;
            // One strip as a list: start, the shots, strip change and strip end, each carrying the
            // strip number. With pruefen, the shots at 0, 3, 6, ... are marked P and the strip
            // change reads "WSC=-" followed by the number.
            QList<QByteArray> t{"STA=" + QByteArray::number(streifen)};
            for (int i = 0; i < n; ++i)
                t << schuss(zufallsRing(), pruefen && i % 3 == 0);
            t << (pruefen ? "WSC=-" : "WSC=") + QByteArray::number(streifen);
            t << "WSE=" + QByteArray::number(streifen);
            sim.sende(t);
        } else if (befehl == "einzeln") {
            // The pause defaults to 1200 ms. The strip end follows 150 ms after the strip change,
            // or at once when the pause is 0.
            const int pause = w.value(2, "1200").toInt();
            for (int i = w.value(1, "10").toInt(); i > 0; --i) {
                ++streifen;
                g_schuss = 0;
                sim.sendeStreifen(streifen, schuss(zufallsRing(), false), pause,
                                  pause > 0 ? 150 : 0);
            }
        } else if (befehl == "nachstx") {
            sim.setWiederholungNachStx(true);
        } else if (befehl == "aufgeben") {
            sim.setAufgebenNach(w.value(1).toInt());
        } else if (befehl == "weiter") {
            sim.setWarteAufEinstellungen(false);
        } else if (befehl == "wiederholung") {
            sim.setWiederholungMs(w.value(1, "1000").toInt());
        } else if (befehl == "schuss") {
            // A second word other than "pruefen" is taken as the ring text exactly as typed;
            // otherwise a random ring is used.
            sim.sende(schuss(w.size() > 1 && w[1] != "pruefen" ? w[1].toLatin1() : zufallsRing(),
                             w.contains("pruefen")));
        } else if (befehl == "telegramm" && w.size() > 1) {
            // section keeps the rest of the raw line after the command, spaces included, rather
            // than the split words.
            sim.sende(QString::fromStdString(zeile).section(' ', 1).toLatin1());
        } else if (befehl == "roh" && w.size() > 1) {
            sim.sendeRoh(QString::fromStdString(zeile).section(' ', 1).toLatin1());
        } else if (befehl == "gestoert" && w.size() > 1) {
            sim.sendeGestoert(QString::fromStdString(zeile).section(' ', 1).toLatin1());
        } else if (befehl == "falsch" && w.size() > 2) {
            // Here the text starts after the count, in the third word.
            sim.sendeGestoert(QString::fromStdString(zeile).section(' ', 2).toLatin1(),
                              w[1].toInt());
        } else if (befehl == "trennen") {
            sim.closeLine();
        } else if (befehl == "stx") {
            sim.setStxBeiEnq(w.value(1).toInt());
        } else if (befehl == "antwort") {
            // Anything other than nak or still, including a missing word, means Ack.
            const auto a = w.value(1) == "nak"     ? DisagSimulator::Antwort::Nak
                           : w.value(1) == "still" ? DisagSimulator::Antwort::Schweigen
                                                   : DisagSimulator::Antwort::Ack;
            // The one answer repeated 100000 times, so it holds for that many of the program's
            // next telegrams.
            sim.setAntworten(QList<DisagSimulator::Antwort>(100000, a));
        } else if (befehl == "modell") {
            // Without text the answer is empty, which the help gives as no answer to TYP.
            sim.setModell(QString::fromStdString(zeile).section(' ', 1).toLatin1());
        } else if (!befehl.isEmpty()) {
            std::printf("%s", kHilfe);
        }
    }
    // The printer must stop before `sim` is destroyed at the end of main.
    fertig = true;
    drucker.join();
    return 0;
}
