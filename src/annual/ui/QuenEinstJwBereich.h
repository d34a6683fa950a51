#pragma once
// "Einstellungen Sportjahr / Jahreswertung": the period of the annual ranking,
// the first month of the sport year and which participants are listed. The
// check boxes and the month take effect at once; OK stores everything and
// writes the settings file.
#include "admin/SettingsDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

class TQuenJwBereichDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenJwBereichDlg(QWidget* parent = nullptr);

    static QString hilfeThema() {
        return QStringLiteral("Quendo_2033_StammEinstellungenSportjahrJW.html");
    }

    QLineEdit* MaskEditBgSpj;
    QLineEdit* MaskEdit1;
    QCheckBox* CheckBox2;
    QLineEdit* MaskEdit2;
    QCheckBox* CheckBox1;
    platform::RadioGroup* RadioGroup2;
    QPushButton* OKBtn;
    QPushButton* ButtonHilfe;
    QPushButton* CancelBtn;

public slots:
    void CheckBox1Click();
    void CheckBox2Click();
    void MaskEditBgSpjExit();

protected:
    void FormShow() override;
    void OkClick() override;
};
