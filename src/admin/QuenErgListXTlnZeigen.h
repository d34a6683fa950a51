#pragma once
// The participant chooser of result entry: a sortable list of the open list's
// participants; AuswahlNr is the chosen number or -1.
#include <QDialog>

class QPushButton;
class QTreeWidget;

class TQuenErgListXTlnZeigenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXTlnZeigenDlg(QWidget* parent = nullptr);

    QTreeWidget* ListView1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    int SortSpalte = 0;
    int AuswahlNr = -1;

    void OKBtnClick();
    void CancelBtnClick();
    void ListView1ColumnClick(int spalte);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Sortieren();
};
