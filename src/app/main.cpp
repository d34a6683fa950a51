/*
 * Hands the command line to QuendoMain and returns its exit code.
 */
#include "app/QuenStart.h"

int main(int argc, char** argv) {
    return QuendoMain(argc, argv);
}
