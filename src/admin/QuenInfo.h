#pragma once
// The info window: product, version, maker, user and data folder, with a picture.
#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QPushButton;

// The picture of the info window, decoded from the program's resources.
QImage InfoBild();

class TQuenInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenInfoDlg(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* StaticTextVersion;
    QLabel* StaticTextAnwender;
    QLabel* StaticTextPfad;
    QLabel* Image1;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};
