#pragma once
// The sound settings: folder of the ring-value sounds, single or double tone,
// and two test buttons that load the folder and play a sound of it.
#include "admin/SettingsDialog.h"

class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

// The folder that the folder browser's choice stands for: a drive root ("C:\")
// loses its separator, because the sound files are joined to it; anything else,
// "/" included, stays as chosen.
QString SoundOrdnerAusAuswahl(const QString& gewaehlt);

class TQuenEinstSoundPfadDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenEinstSoundPfadDlg(QWidget* parent = nullptr);

    QLineEdit* EditPfadSound;
    QPushButton* ButtonSoundPfad;
    platform::RadioGroup* RadioGroup1;
    QPushButton* ButtonGR;
    QPushButton* ButtonZR;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe1;

private:
    void FormShow() override;
    void ButtonSoundPfadClick();
    void ButtonGRClick();
    void ButtonZRClick();
    void OkClick() override;
};
