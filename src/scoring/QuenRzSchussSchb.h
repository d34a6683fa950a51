#pragma once
// The prompt "Schuss pro Scheibe": the number of shots per target card that
// the ring counter expects (1 to 15), written into the counter's `LabelSSB`.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TQuenRzSchussSchbDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenRzSchussSchbDlg(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLineEdit* MaskEditSchpschb;
    QLabel* Label2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void OKBtnClick();
};
