#pragma once
// "Jahreswertungsergebnis bearbeiten": the annual window's editor of one
// participant's value in one list of the period, written into that file at once.
#include "annual/QuenJahreswertungDaten.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TJwWertEdit;
namespace platform {
class RadioGroup;
}

class TQuenJwNachtragDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenJwNachtragDlg(QWidget* parent = nullptr);

    static QString hilfeThema() { return QStringLiteral("Quendo_2510_JahreswertungNachtrag.html"); }

    // The lists of the period that pass display filter 0, 1 or 2, oldest first.
    void FillListe(int filter);
    // Shows the participant's value in list `index` of the filtered ones and
    // remembers that list.
    void ShowWert(int index);
    const std::vector<_jergfilelist>& Listen() const { return m_listen; }

    QLabel* Label1;
    QComboBox* ComboBox1;
    platform::RadioGroup* RadioGroup1;
    QLabel* Label2;
    TJwWertEdit* Edit1;
    QCheckBox* CheckBoxEgSp;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

public slots:
    void RadioGroup1Click();
    void ComboBox1Change();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void baueSteuerelemente();
    void baueLayout();
    void verbinde();
    void FormShow();

    std::vector<_jergfilelist> m_listen;
    QString m_pfad; // the list shown last
};
