#pragma once
// "Sortierte Ergebnisausgabe": the ranking of the open list in one scoring mode
// (`Wertungsart`, set by the list window), with the choice of target(s) and
// classes on the left, one line per place on the right and a status line. Every
// change of the choice rebuilds the ranking. The menu prints it, copies it to
// the clipboard, saves it as a file and switches the list's name order.
#include "evaluation/SortedOutput.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class TQuenErgListXSortAusgbDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXSortAusgbDlg(QWidget* parent = nullptr);

    static QString hilfeThema() {
        return QStringLiteral("Quendo_2132_ErgebnislistenSortAusgabeEinzel.html");
    }

    // Rows of the current `Sortliste`.
    int Zeilenanzahl = 0;
    // The last text listing (clipboard and text file).
    QString AusgabeText;

    void FormShow();
    void ScheibenAuswahlAnzeigen();
    void WertungAuswahlAnzeigen();
    void ErgebnisseAnzeigen();
    void ListBoxScheibenClick();
    void ListBoxKlassenClick();
    void ListBoxRingScheibenClick();
    void ListBoxTeilerScheibenClick();
    void ListView1SelectItem();
    void Einstellungen1Click();
    void NachnamevorVorname1Click();
    void VornamevorNachname1Click();
    void Drucken1Click();
    void Zwischenspeicher1Click();
    void Datei1Click();
    void Hilfe1Click();
    void Ende1Click();

    void AusgabeTextErstellen(int scheibe);
    int TextdateiSpeichern(const QString& path);
    int HtmlDateiSpeichern(const QString& path, int scheibe);
    int DbfDateiSpeichern(const QString& path);
    int FinaldateiSpeichern(const QString& path);

    QTreeWidget* ListView1;
    QStatusBar* StatusBar1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QListWidget* ListBoxScheiben;
    QListWidget* ListBoxRingScheiben;
    QListWidget* ListBoxTeilerScheiben;
    QListWidget* ListBoxKlassen;
    QMenuBar* MainMenu1;
    QAction* Ende1;
    QMenu* Einstellungen1;
    QAction* NachnamevorVorname1;
    QAction* VornamevorNachname1;
    QAction* Drucken1;
    QMenu* Export1;
    QAction* Datei1;
    QAction* Zwischenspeicher1;
    QAction* Hilfe1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void baueMenue();
    void baueAuswahl();
    void baueListe();
    void verbinde();
    void neuAufbauen();
    _wertungauswahl& modusAuswahl();
    SortedOutputOptions optionen() const;
    std::span<const _zsort> zeilen() const;
    void setzeKlassenAuswahl(const uint8_t* flags);

    QWidget* m_auswahl = nullptr;
    bool m_fuellt = false; // the lists are being filled: no rebuild on their signals
};
