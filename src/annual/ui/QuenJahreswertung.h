#pragma once
// The annual ranking window: every master participant's values over the result
// lists of the period for one settings target, unsorted (one column per list)
// or ranked by the best N; the target and the classes are chosen on the left.
#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTableView;
class TJwAnsichtModell;

class TQuenJahreswertungDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenJahreswertungDlg(QWidget* parent = nullptr);

    static QString hilfeThema() { return QStringLiteral("Quendo_2500_Jahreswertung.html"); }

    // Run the computation and fill the unsorted or the sorted view of settings
    // target `scheibe`.
    void ZeigeJahreswertung(int scheibe);
    void ZeigeSortierteJahreswertung(int scheibe);

    TJwAnsichtModell* Modell() const { return m_modell; }
    // Whether the view shows the rows of the chosen classes (false after a class
    // change until F4): printing and exporting need it.
    bool AnsichtAktuell() const { return m_ansichtAktuell; }

    QMenuBar* MainMenu1;
    QAction* Ende1;
    QAction* EinstellungenN1;
    QAction* Bearbeiten1;
    QAction* Drucken1;
    QMenu* Export1;
    QAction* inDatei1;
    QAction* inZwischenspeicher1;
    QAction* SortieteAusgabe1;
    QAction* Aktualisieren1;
    QAction* Hilfe1;

    QLabel* StaticText1;
    QListWidget* ListBoxScheiben;
    QLabel* StaticText2;
    QListWidget* ListBoxKlassen;
    QLabel* StaticText3;
    QTableView* ListView1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel; // the status bar's one panel

public slots:
    void Ende1Click();
    void EinstellungenN1Click();
    void Bearbeiten1Click();
    void Drucken1Click();
    void inDatei1Click();
    void inZwischenspeicher1Click();
    void SortieteAusgabe1Click();
    void Aktualisieren1Click();
    void Hilfe1Click();
    void ListBoxScheibenClick();
    void ListBoxKlassenClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void resizeEvent(QResizeEvent* event) override;

private:
    void baueMenue();
    void baueSteuerelemente();
    void baueLayout();
    void verbinde();
    void FormShow();
    void ZeigeAktuelleAnsicht();
    void SpaltenBreitenSetzen();
    void NamensspalteBreiteSetzen();
    // After a computation, once the view shows its result: the window takes the
    // keys back and names each list that could not be read.
    void NachBerechnung(const QStringList& nichtGelesen);
    void ZeileWaehlen(int zeile);
    void AusgabenFreigeben();

    TJwAnsichtModell* m_modell;
    bool m_ansichtAktuell = false;
};
