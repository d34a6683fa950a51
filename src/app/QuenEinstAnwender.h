#pragma once
// The name of the club or user the program is set up for (`AnwenderName`): the
// main window's caption and large text, the heads of printouts and the club of
// new participants. A small dialog of the main window's settings menu edits it.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// Sets `AnwenderName` (at most 69 characters) and its run-time copy.
void SetzeAnwenderName(const QString& name);

class TQuenEinstAnwenderDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenEinstAnwenderDlg(QWidget* parent);

    QLineEdit* EditAnwenderName;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ButtonOKClick();
};
