#pragma once
// "Nachtrag Jahreswertung" (F12 of result entry): an annual value for the
// current target and for each target combined with it, each stored in the first
// list of the period that still has a free place for the participant.
#include <QDialog>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class TJwWertEdit;

class TQuenErgListXJwNachtragDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXJwNachtragDlg(QWidget* parent = nullptr);

    static QString hilfeThema() { return QStringLiteral("Quendo_2510_JahreswertungNachtrag.html"); }

    // ZeitraumVon, ZeitraumBis := the period of the settings as yymmdd.
    void SetZeitraum();
    // 0 when a list of the period has a free place for the participant's value
    // of `scheibe`, else 1.
    int HatFreienPlatz(int scheibe) const;

    QLabel* LabelTln;
    QFrame* Panel1;
    QLabel* LabelHauptscheibe;
    TJwWertEdit* Edit1;
    QLabel* Label2;
    QFrame* Panel2;
    QLabel* LabelK1;
    QLabel* LabelK2;
    QLabel* LabelK3;
    QLabel* LabelK4;
    QLabel* LabelK5;
    QFrame* Panel4;
    TJwWertEdit* EditK1;
    TJwWertEdit* EditK2;
    TJwWertEdit* EditK3;
    TJwWertEdit* EditK4;
    TJwWertEdit* EditK5;
    QLabel* Label1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    int32_t ZeitraumVon = 0;
    int32_t ZeitraumBis = 0;

public slots:
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void baueSteuerelemente();
    void baueLayout();
    void FormShow();
    void zeigeFrei(TJwWertEdit* edit, bool frei);

    std::array<QLabel*, 5> m_labels{};
    std::array<TJwWertEdit*, 5> m_edits{};
    std::array<int, 5> m_zeilenScheibe{}; // target of each combination row, -1 unused
};
