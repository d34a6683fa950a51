#pragma once
// "Sortierte Ausgabe Jahreswertung": how many best results count (N), what
// happens to participants with fewer (rule 0, 1 or 2) and the minimum M.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TQuenJwSortWahlDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenJwSortWahlDlg(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QLabel* StaticTextAZL;
    QLabel* StaticText2;
    QLineEdit* MaskEdit1;
    QLabel* Label1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLineEdit* MaskEdit2;
    QRadioButton* RadioButton3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

public slots:
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void baueSteuerelemente();
    void baueLayout();
    void FormShow();
};
