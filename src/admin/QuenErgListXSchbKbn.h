#pragma once
// The combinations of the targets of the open result list.
#include "admin/CombinationEditorWindow.h"

class TQuenErgListXSchbKbnDlg : public CombinationEditorWindow {
    Q_OBJECT
public:
    explicit TQuenErgListXSchbKbnDlg(QWidget* parent = nullptr);
    QPushButton* OKBtn;

protected:
    QString titel() const override;
};
