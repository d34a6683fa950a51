/*
 * Loads Qt's German qtbase translation from Qt's translations directory and installs it on the
 * application, once.
 */
#include "platform/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool deutscheQtTexte(QCoreApplication& app) {
    // The object name marks the installed translator, so a repeated call finds it and loads
    // nothing again.
    if (app.findChild<QTranslator*>(QStringLiteral("QtDeutsch")))
        return true;
    auto* uebersetzer = new QTranslator(&app);
    uebersetzer->setObjectName(QStringLiteral("QtDeutsch"));
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return app.installTranslator(uebersetzer);
}

} // namespace platform
