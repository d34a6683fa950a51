#include "app/QuenStart.h"

#include "admin/SettingsFile.h"
#include "annual/QuenJahreswertungDaten.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "data/QuenSounds.h"
#include "data/QuenStammDaten.h"
#include "data/SaveLeftovers.h"
#include "data/UnreadableFiles.h"
#include "platform/FormHilfen.h"
#include "platform/NumText.h"
#include "platform/Screen.h"
#include "platform/Sprache.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QIcon>

namespace {
// Set once the settings block holds a read file or the defaults.
bool gEinstellungenGeladen = false;
} // namespace

TQuendoApplication::TQuendoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQuendoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        AusnahmeAnzeigen(std::current_exception());
    }
    return false;
}

void AusnahmeAnzeigen(std::exception_ptr ausnahme) {
    QString text = QStringLiteral("Unbekannter Fehler.");
    try {
        std::rethrow_exception(ausnahme);
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    platform::ui().message(nullptr, QStringLiteral("Quendo"), text, platform::Icon::Error,
                           platform::Buttons::Ok);
}

void ProgrammStarten() {
    gEinstellungenGeladen = false;
    // The global lists start empty.
    ResetSortliste();
    FreeJwTabelle();
    ErgebnisListe.Clear();
    CreateJwDateiListe();

    InitLaufzeitDaten();
    // What a cut-off save of an earlier run left beside the data files goes first.
    removeSaveLeftovers(ZintDat.Datenverzeichnis);
    resetUnreadableFiles();
    LadeEinstellungen(platform::bildschirmGroesse());
    gEinstellungenGeladen = true;
    RepariereSchussFarben();
    CnfDat.SoundAnzahl = static_cast<uint8_t>(LadeSounds(platform::fromFeld(CnfDat.SoundPfad)));
    ZintDat.NamenReihenfolge = CnfDat.NamenReihenfolgeVorgabe;
    LoadStammTln();

    QCoreApplication::setApplicationName(QStringLiteral("Quendo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quendo.png")));
    platform::installButtonMargins();
    ErzeugeFormulare();
    QuenForm1->setWindowTitle(platform::fromFeld(CnfDat.AnwenderName));
    // The program starts without what it could not read; the user hears which
    // file it was before any work can replace it.
    for (const QString& pfad : unreadableFiles())
        platform::fehler(unreadableFileMessage(pfad));
}

void ProgrammBeenden() {
    // A failed write is told once, and the program still ends.
    const SettingsWriteOccasion ende;
    if (gEinstellungenGeladen)
        saveSettings();
    gEinstellungenGeladen = false;
    // The lists are freed before the windows go.
    ErgebnisListe.Clear();
    FreeJwDateiListe();
    ResetSortliste();
    FreeJwTabelle();
    if (CnfDat.SoundAnzahl > 0)
        FreigebenSounds();
    ZerstoereFormulare();
}

int QuendoMain(int argc, char** argv) {
    TQuendoApplication app(argc, argv);
    platform::useCNumericLocale();
    platform::deutscheQtTexte(app);
    int ergebnis = 0;
    try {
        ProgrammStarten();
        QObject::connect(QuenForm1, &TQuenForm1::geschlossen, &app, &QCoreApplication::quit,
                         Qt::DirectConnection);
        QuenForm1->show();
        ergebnis = app.exec();
    } catch (...) {
        AusnahmeAnzeigen(std::current_exception());
    }
    try {
        ProgrammBeenden();
    } catch (...) {
        AusnahmeAnzeigen(std::current_exception());
    }
    return ergebnis;
}
