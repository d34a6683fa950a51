#pragma once
// Settings of the HTML outputs: the active style sheet, whether it is copied
// beside every page, and writing the sample style sheet.
#include "admin/SettingsDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TQuenEinstHtmlDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenEinstHtmlDlg(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* ButtonMusterCss;
    QLineEdit* EditActvesCssFile;
    QPushButton* ButtonAktivesCss;
    QCheckBox* CheckBox1;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

private:
    void FormShow() override;
    void ButtonMusterCssClick();
    void ButtonAktivesCssClick();
    void OkClick() override;
};
