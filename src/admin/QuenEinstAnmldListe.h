#pragma once
// The print dialog of the registration list: orientation and order, stored in
// the settings when "Drucken" is pressed (also when the printer choice is then
// cancelled), then the printer choice and the printout of the master.
#include <QDialog>

class QPushButton;
class QShowEvent;
namespace platform {
class RadioGroup;
}

class TQuenEinstAnmldListeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenEinstAnmldListeDlg(QWidget* parent = nullptr);

    platform::RadioGroup* RadioGroupOr = nullptr;
    platform::RadioGroup* RadioGroupSort = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* ButtonHilfe = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();
    void ButtonHilfeClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// The help topic of the dialog, by where it was opened from.
QString AnmeldelisteHilfeThema();
// The title the registration list carries: the open list's heading when the
// dialog was opened from a list, else nothing.
QString AnmeldelisteTitel();
