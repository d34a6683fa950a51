#pragma once
// Whether the club name is shown and output (`VereinsnameAnzeigen`).
#include "admin/SettingsDialog.h"

class QCheckBox;
class QPushButton;

class TQuenEinstVrNameDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenEinstVrNameDlg(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

private:
    void FormShow() override;
    void OkClick() override;
};
