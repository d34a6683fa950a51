#pragma once
// The class names dialog: the 15 names of the settings block.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

class TQuenLKlassenlDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenLKlassenlDlg(QWidget* parent = nullptr);

    std::array<QLineEdit*, 15> Edits; // Edit1 .. Edit15
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ButtonHilfe;

    void OKBtnClick();
    void ButtonHilfeClick();

protected:
    void showEvent(QShowEvent* event) override;
};
