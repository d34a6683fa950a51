/*
 * Edits the sound settings: the folder that holds the ring-value sounds, and the choice between
 * single and double tone. FormShow fills the fields from CnfDat, and OkClick writes them back.
 * OkClick then reloads the shared sound tables from the stored folder and keeps the number of
 * loaded sounds in SoundAnzahl. The two test buttons work on the folder as typed: each reloads the
 * sound tables, plays one sound and selects the tone option that belongs to it. They change the
 * loaded sounds at once, but CnfDat only changes on OK.
 */
#include "admin/QuenEinstSoundPfad.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenSounds.h"
#include "platform/RadioGroup.h"
#include "platform/SoundOutput.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Drops the last character only when the one before it is a colon. "C:\" has n = 3 and a colon at
// index 1, so it becomes "C:". "C:\Ton" and "/" come back unchanged.
QString SoundOrdnerAusAuswahl(const QString& gewaehlt) {
    const qsizetype n = gewaehlt.size();
    if (n >= 2 && gewaehlt.at(n - 2) == QLatin1Char(':'))
        return gewaehlt.first(n - 1);
    return gewaehlt;
}

TQuenEinstSoundPfadDlg::TQuenEinstSoundPfadDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstSoundPfadDlg"));
    setWindowTitle(QStringLiteral("Sound-Einstgellungen"));
    auto* layout = new QVBoxLayout(this);

    auto* pfad = new QGroupBox(QStringLiteral("Pfad der Sound-Dateien"), this);
    auto* pfadLayout = new QHBoxLayout(pfad);
    EditPfadSound = new QLineEdit(pfad);
    EditPfadSound->setObjectName(QStringLiteral("EditPfadSound"));
    // A typed path is capped at 499 characters before OK writes it into CnfDat.SoundPfad.
    EditPfadSound->setMaxLength(499);
    EditPfadSound->setMinimumWidth(360);
    pfadLayout->addWidget(EditPfadSound);
    ButtonSoundPfad = new QPushButton(QStringLiteral("Durchsuchen"), pfad);
    ButtonSoundPfad->setObjectName(QStringLiteral("ButtonSoundPfad"));
    pfadLayout->addWidget(ButtonSoundPfad);
    layout->addWidget(pfad);

    // Index 0 is "Einzelton" and index 1 is "Doppelton"; the two test buttons select these
    // indexes.
    RadioGroup1 = new platform::RadioGroup(
        QStringLiteral("Ton-Einstellungen"),
        {QStringLiteral("Einzelton"), QStringLiteral("Doppelton")}, 2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    layout->addWidget(RadioGroup1);

    auto* tests = new QHBoxLayout();
    ButtonGR = new QPushButton(QStringLiteral("Test für Ringwert 9"), this);
    ButtonGR->setObjectName(QStringLiteral("ButtonGR"));
    ButtonZR = new QPushButton(QStringLiteral("Test für Ringwert 9,5"), this);
    ButtonZR->setObjectName(QStringLiteral("ButtonZR"));
    tests->addWidget(ButtonGR);
    tests->addWidget(ButtonZR);
    tests->addStretch(1);
    layout->addLayout(tests);
    // With autoDefault off, Enter goes to the dialog's default button and not to a browse or test
    // button that has focus.
    for (QPushButton* k : {ButtonSoundPfad, ButtonGR, ButtonZR})
        k->setAutoDefault(false);

    // This dialog's help button has no topic.
    const DialogButtons b =
        addButtons(layout,
                   {QStringLiteral("ButtonOk"), QStringLiteral("ButtonAbbrechen"),
                    QStringLiteral("ButtonHilfe1")},
                   QString());
    ButtonOk = b.ok;
    ButtonAbbrechen = b.abbrechen;
    ButtonHilfe1 = b.hilfe;

    connect(ButtonSoundPfad, &QPushButton::clicked, this, [this] { ButtonSoundPfadClick(); });
    connect(ButtonGR, &QPushButton::clicked, this, [this] { ButtonGRClick(); });
    connect(ButtonZR, &QPushButton::clicked, this, [this] { ButtonZRClick(); });
}

void TQuenEinstSoundPfadDlg::FormShow() {
    EditPfadSound->setText(platform::fromFeld(CnfDat.SoundPfad));
    RadioGroup1->zeige(CnfDat.TonEinstellung);
    platform::focusField(EditPfadSound);
}

// An empty result means the folder browser was cancelled, so the field keeps its text.
void TQuenEinstSoundPfadDlg::ButtonSoundPfadClick() {
    const QString gewaehlt = platform::ui().existingDirectory(
        this, QStringLiteral("Verzeichnis der Sound-Dateien auswählen"), EditPfadSound->text());
    if (!gewaehlt.isEmpty())
        EditPfadSound->setText(SoundOrdnerAusAuswahl(gewaehlt));
}

// The tables are freed before loading, so a file missing from the typed folder cannot play a sound
// from an earlier folder. SoundRing[9] plays only when at least one file loaded. Single tone is
// selected whether a sound played or not.
void TQuenEinstSoundPfadDlg::ButtonGRClick() {
    FreigebenSounds();
    if (LadeSounds(EditPfadSound->text()) > 0)
        platform::spieleSound(SoundRing[9]);
    RadioGroup1->setItemIndex(0);
}

// Same steps as the 9 test, but it plays SoundRingZehntel[9][5] (ring value 9,5) and selects
// double tone, index 1.
void TQuenEinstSoundPfadDlg::ButtonZRClick() {
    FreigebenSounds();
    if (LadeSounds(EditPfadSound->text()) > 0)
        platform::spieleSound(SoundRingZehntel[9][5]);
    RadioGroup1->setItemIndex(1);
}

// The path is stored first and then read back for loading, so the sounds come from the folder
// exactly as saved. The returned count is narrowed to uint8_t for SoundAnzahl.
void TQuenEinstSoundPfadDlg::OkClick() {
    platform::toFeld(CnfDat.SoundPfad, EditPfadSound->text());
    RadioGroup1->speichere(CnfDat.TonEinstellung);
    // Always start from empty tables: a test of another folder may have left
    // its sounds behind, and a file missing here must not play the old one.
    FreigebenSounds();
    CnfDat.SoundAnzahl = static_cast<uint8_t>(LadeSounds(platform::fromFeld(CnfDat.SoundPfad)));
}
