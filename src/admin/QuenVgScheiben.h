#pragma once
// The default targets of the settings; every new result list starts with a copy.
#include "admin/TargetEditorWindow.h"

class TQuenVgScheibenDlg : public TargetEditorWindow {
    Q_OBJECT
public:
    explicit TQuenVgScheibenDlg(QWidget* parent = nullptr);
    platform::RadioGroup* RadioGroupZehntelStamm;

protected:
    QString titel() const override;
    QString hilfeThema() const override;
    void KombinationenOeffnen() override;
    void schreiben() override;
};
