#pragma once
// Settings of result entry: what it shows after a participant change, how the
// annual-ranking result is summed, and the combination switches.
#include "admin/SettingsDialog.h"
#include <cstdint>

class QCheckBox;
class QPushButton;
namespace platform {
class RadioGroup;
}

// The stored "after a participant change" choice as the dialog shows it: 0 or 1.
int BeiTlnWechselAnzeige(uint8_t gespeichert);

class TQuenEinstAnzgDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenEinstAnzgDlg(QWidget* parent = nullptr);

    platform::RadioGroup* RadioGroup3;
    QCheckBox* CheckBoxTlnName;
    QCheckBox* CheckBoxTlnKlasse;
    platform::RadioGroup* RadioGroup1;
    platform::RadioGroup* RadioGroup2;
    platform::RadioGroup* RadioGroup4;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

private:
    void FormShow() override;
    void OkClick() override;
};
