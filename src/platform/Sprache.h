#pragma once
// The program speaks German also in the dialogs that Qt itself provides (file
// dialogs, the overwrite question, standard buttons).
class QCoreApplication;

namespace platform {

// Installs Qt's German translations into the application once; false when
// they are not installed on this machine (Qt's own dialogs then stay English).
bool deutscheQtTexte(QCoreApplication& app);

} // namespace platform
