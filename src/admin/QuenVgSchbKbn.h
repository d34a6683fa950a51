#pragma once
// The combinations of the default targets of the settings.
#include "admin/CombinationEditorWindow.h"

class TQuenVgSchbKbnDlg : public CombinationEditorWindow {
    Q_OBJECT
public:
    explicit TQuenVgSchbKbnDlg(QWidget* parent = nullptr);
    QPushButton* ButtonOK;

protected:
    QString titel() const override;
};
