#pragma once
// The new-list dialog: date and title of a new result list. OK creates the list
// file from the participants master and names it in `ErgDateiPfad`.
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The list date "dd.mm.yy" as typed: a real day, every part two digits. Gives the
// date, or nullopt for anything else.
std::optional<QDate> ErgListDatumPruefen(const QString& text);

class TQuenErgListNameDlg : public QDialog {
    Q_OBJECT
public:
    TQuenErgListNameDlg();

    static QString hilfeThema() {
        return QStringLiteral("Quendo_2110_ErgebnislistenNeueErgliste.html");
    }

    QLabel* LabelDatum;
    QLineEdit* MaskEditErgListDatum;
    QLabel* LabelName;
    QLineEdit* EditErgListName;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ButtonHilfe;

public slots:
    void OKBtnClick();
    void ButtonHilfeClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
};
