// A simulated SAM 4000 to run by hand beside the program.
//
//   build/tests/sam_simulator
//   QUENDO_COM1=<the device it prints> scripts/run.sh
#include "SamSimulator.h"
#include "tools/PolledTool.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SamSimulator sim;
    return runPolledTool(
        sim, false, "SAM 4000", [](const QStringList&, const std::string&) { return false; }, "");
}
