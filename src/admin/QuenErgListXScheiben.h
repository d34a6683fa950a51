#pragma once
// The targets of the open result list; removing one moves every record's results.
#include "admin/TargetEditorWindow.h"

class TQuenErgListXScheibenDlg : public TargetEditorWindow {
    Q_OBJECT
public:
    explicit TQuenErgListXScheibenDlg(QWidget* parent = nullptr);
    platform::RadioGroup* RadioGroupZehntel;

protected:
    QString titel() const override;
    QString hilfeThema() const override;
    void KombinationenOeffnen() override;
    void schreiben() override;
};
