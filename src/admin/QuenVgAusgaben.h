#pragma once
// Defaults of the outputs: name order and the folder of sorted outputs.
#include "admin/SettingsDialog.h"

class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

class TQuenVgAusgabenDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenVgAusgabenDlg(QWidget* parent = nullptr);

    platform::RadioGroup* RadioGroup1;
    QLineEdit* Edit1;
    QPushButton* Button2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

private:
    void FormShow() override;
    void Button2Click();
    void OkClick() override;
};
