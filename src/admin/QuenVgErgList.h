/*
 * Declares the heading dialog: a SettingsDialog with a public edit field and buttons, filled by
 * FormShow, read by OkClick.
 */
#pragma once
// Default heading of new result lists (`VorgabeBezeichnung`).
#include "admin/SettingsDialog.h"

class QLineEdit;
class QPushButton;

class TQuenVgErgListDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenVgErgListDlg(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

private:
    void FormShow() override;
    void OkClick() override;
};
