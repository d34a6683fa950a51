#pragma once
// The result-list overview: every result list of the data directory, newest
// first, with its title; opens, creates and deletes lists.
#include <QDialog>
#include <QStringList>

class QAction;
class QLabel;
class QMenuBar;
class QStatusBar;
class QTreeWidget;

class TFormErgebnisListen : public QDialog {
    Q_OBJECT
public:
    TFormErgebnisListen();

    static QString hilfeThema() { return QStringLiteral("Quendo_2100_Ergebnislisten.html"); }

    // Rebuilds the names and the list view from the data directory.
    void ErgListenEinlesen();
    // Opens the selected list in the list window.
    void ErgListeOeffnen();

    // The file names in display order (row i shows name i).
    const QStringList& Dateinamen() const { return m_namen; }

    QMenuBar* MainMenu1;
    QAction* Ende1;
    QAction* Neu1;
    QAction* Bearbeiten1;
    QAction* Enfernen1;
    QAction* Info1;
    QAction* Hilfe1;
    QTreeWidget* ListView1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel; // the status bar's one panel

public slots:
    void Ende1Click();
    void Neu1Click();
    void Bearbeiten1Click();
    void Enfernen1Click();
    void Info1Click();
    void Hilfe1Click();
    void ListView1DblClick();
    void ListView1SelectItem();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZeilenAktionenFreigeben(bool frei);
    void StatusSetzen();
    QString Pfad(const QString& name) const;

    QStringList m_namen;
};
