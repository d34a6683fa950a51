#pragma once
// The window of the open result list: reads the list when it is shown, shows its
// title, its user and the statistics of targets by classes, and opens result
// entry, the sorted outputs, the complete output and the list's dialogs.
#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QShortcut;
class QTreeWidget;

class TQuenErgListDlg : public QDialog {
    Q_OBJECT
public:
    TQuenErgListDlg();

    static QString hilfeThema() {
        return QStringLiteral("Quendo_2120_ErgebnislistenBearbErgliste.html");
    }

    // Builds the grid's columns (one per target slot) and rows (one per class).
    void StatistikSpaltenSetzen();
    // Counts the participants with results and fills the cells; other windows call
    // it after they stored results or participants.
    void StatistikAnzeigen();

    // Opens the list named by `ErgDateiPfad` modally. A list that cannot be read
    // is reported and not opened (result Rejected).
    int exec() override;
    // Whether the last exec() opened its list.
    bool ListeWarOffen() const { return m_offen; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QTreeWidget* ListViewStatistik;

    QMenuBar* MainMenu1;
    QAction* Ende1;
    QAction* Ergebniseingabe1;
    QMenu* SortierteAusgabe1;
    QAction* Standardwertung2;
    QAction* AlternierendeWertungbegmitRingen1;
    QAction* AlternierendeWertungbegmitTeiler1;
    QAction* DSBPokalWertung1;
    QAction* Komplettausgabe1;
    QAction* Teilnehmer1;
    QAction* AnmeldelisteF101;
    QAction* TrainingF111;
    QMenu* Einstellungen1;
    QAction* Kopfzeile1;
    QAction* ScheibenundKombinationen1;
    QMenu* HilfeF11;
    QAction* Hilfe1;
    QAction* ber1;
    // The cup scoring's key works although its item is hidden.
    QShortcut* PokalTaste;

public slots:
    void Ende1Click();
    void Ergebniseingabe1Click();
    void Standardwertung2Click();
    void AlternierendeWertungbegmitRingen1Click();
    void AlternierendeWertungbegmitTeiler1Click();
    void DSBPokalWertung1Click();
    void Komplettausgabe1Click();
    void Teilnehmer1Click();
    void AnmeldelisteF101Click();
    void TrainingF111Click();
    void Kopfzeile1Click();
    void ScheibenundKombinationen1Click();
    void Hilfe1Click();
    void ber1Click();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void done(int r) override;                  // FormClose

private:
    void SortierteAusgabe(int wertungsart);
    void MenueFreigeben();

    bool m_offen = false;
};
