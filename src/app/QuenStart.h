#pragma once
// Start-up and shutdown of the program: the global data in a fixed order, every
// window once, the event loop, and at exit the settings written back.
#include <QApplication>
#include <exception>

// The application object: an exception that escapes an event handler is shown
// in a message box and the program goes on.
class TQuendoApplication : public QApplication {
public:
    TQuendoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an exception as the program's exception display: a box titled "Quendo".
void AusnahmeAnzeigen(std::exception_ptr ausnahme);

// Everything before the event loop: lists, run-time block, settings, master,
// the windows, the main window's caption; then a message for each data file that
// was there but could not be read. Needs the application object.
void ProgrammStarten();
// Everything after it: the settings written (only when they were loaded or
// defaulted, so that a failed start never overwrites a good settings file),
// the lists freed, the windows destroyed. Safe to call after a failed start.
void ProgrammBeenden();

// The whole program. Returns the exit code.
int QuendoMain(int argc, char** argv);
