// A simulated Rika SAG 1 to run by hand beside the program.
//
//   build/tests/rika_simulator
//   QUENDO_COM1=<the device it prints> scripts/run.sh
#include "RikaSimulator.h"
#include "tools/PolledTool.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    RikaSimulator sim;
    return runPolledTool(
        sim, true, "Rika SAG 1",
        [&](const QStringList& w, const std::string& line) {
            if (w.value(0) != "version")
                return false;
            sim.setVersion(QString::fromStdString(line).section(' ', 1).toLatin1());
            return true;
        },
        "version [text]    the answer to the start byte (without text: none)\n");
}
