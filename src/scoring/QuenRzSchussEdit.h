#pragma once
// The red prompt "Wertungsproblem": the scorer types the ring value of a shot
// that the machine flags as possibly misread. It has no cancel: OK closes it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TQuenRzSchussEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenRzSchussEditDlg(QWidget* parent = nullptr);

    QLabel* Label1;       // the caller writes the question into it
    QLineEdit* MaskEdit1; // preset by the caller, read back as the ring value
    QPushButton* Button1;

    // Presets the ring value as the counter shows it, whole: two places for a
    // whole ring, and a tenth after "." when the value has one.
    void Vorbelegen(const QString& ring);

    // Esc and the window's close do not cancel the prompt.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
};
