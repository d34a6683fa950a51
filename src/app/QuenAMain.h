#pragma once
// The main window: menu and tool bar that open the administration dialogs, the
// result-list overview, training, the annual ranking and the info window, and a
// large text with the name of the club the program is set up for.
#include <QMainWindow>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QTextEdit;
class QToolBar;
class QToolButton;
class TQuenEinstAnwenderDlg;

class TQuenForm1 : public QMainWindow {
    Q_OBJECT
public:
    TQuenForm1();

    // The help topic of this window.
    static QString hilfeThema() { return QStringLiteral("Quendo_1000_Sinn und_Zweck.html"); }

    // Caption and large text from `AnwenderName`.
    void AnwenderNameAnzeigen();

    QMenu* Stamm1;
    QMenu* Drucken1;
    QMenu* Vorgaben1;
    QMenu* Einstellungen1;

    QAction* ActionEnde;
    QAction* ActionStammTeilnehmer;
    QAction* ActionDruckenanmeldeliste;
    QAction* ActionDruckListeStammTln;
    QAction* AdressetikettenStammTeilnehmer1;
    QAction* ActionVGBezErgListen;
    QAction* ActionVGScheibenKombinationen;
    QAction* ActionVGSortierteAusgaben;
    QAction* ActionEinstErgeingabe;
    QAction* ActionEinstAnzgVereinsname;
    QAction* ActionEinstSportjahrJW;
    QAction* ActionEinstRLM;
    QAction* ActionEinstKlassennamen;
    QAction* ActionEinstHtml;
    QAction* ActionEinstAnwendername;
    QAction* Pfadfr1;
    QAction* Scheibenspiegel;
    QAction* ActionErgebnislisten;
    QAction* ActionJahreswertung;
    QAction* ActionTraining; // tool button; always usable when training exists
    QAction* Training1;      // menu item; disabled while no machine is chosen
    QAction* ActionInfo;
    QAction* ActionHilfe1;

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;

    QTextEdit* Memo1;

    TQuenEinstAnwenderDlg* EinstAnwenderDlg; // edits `AnwenderName`

public slots:
    void ActionEndeExecute();
    void ActionStammTeilnehmerExecute();
    void ActionDruckenanmeldelisteExecute();
    void ActionDruckListeStammTlnExecute(); // the print dialog, then the master list
    void ActionVGBezErgListenExecute();
    void ActionVGScheibenKombinationenExecute();
    void ActionVGSortierteAusgabenExecute();
    void ActionEinstErgeingabeExecute();
    void ActionEinstAnzgVereinsnameExecute();
    void ActionEinstSportjahrJWExecute();
    void ActionEinstRLMExecute();
    void ActionEinstKlassennamenExecute();
    void ActionEinstHtmlExecute();
    void ActionEinstAnwendernameExecute();
    void Pfadfr1Click();
    void ScheibenspiegelClick();
    void ActionErgebnislistenExecute();
    void ActionJahreswertungExecute();
    void ActionTrainingExecute();
    void ActionInfoExecute();
    void ActionHilfe1Execute();

signals:
    // The window was closed (by "&Ende" or its close box): the program ends.
    void geschlossen();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* aktion(const QString& name, const QString& text);
    QToolButton* werkzeug(const QString& name, QAction* aktion, const QString& hinweis,
                          const QString& bild);
    // Connects an item to its handler; with a form variable, the item is usable
    // only while that window exists.
    template <class T> void oeffnet(QAction* a, T* const& formVariable, void (TQuenForm1::*h)());
    void FensterAktionenFreigeben();
    void TrainingMenueFreigeben();

    std::vector<std::pair<QAction*, const void*>> m_fensterAktionen;
};
