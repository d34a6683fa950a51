#pragma once
// The heading of the open list: edits its title and writes the header in place.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TQuenErgListXKopfzlDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXKopfzlDlg(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* ButtonHilfe;
    QPushButton* CancelBtn;

    void OKBtnClick();
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
};
