#pragma once
// "Profilnamen": the names of the five print profiles. An emptied name clears
// its profile, and the emptied profiles move behind the named ones.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TQuenListXEinstProfilNamenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenListXEinstProfilNamenDlg(QWidget* parent = nullptr);

    void FormShow();
    void OKBtnClick();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* edit(int i) const;
};
