#pragma once
// The one design of the two combination editors (default targets and targets of
// the open list): selectable targets on the left, the combinable ones on the
// right, and the conversion factor of every combined Teiler target. Changes go to
// a working copy; only "O&K" takes it into the table.
#include "admin/CombinationEditorModel.h"
#include "admin/SettingsDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CombinationEditorWindow : public SettingsDialog {
    Q_OBJECT
public:
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QGroupBox* GroupBoxTlUr;
    QLabel* StaticText6;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QComboBox* ComboBox1;
    QLabel* StaticText3;
    QLineEdit* Edit1;
    QLabel* StaticText4;
    QPushButton* OkButton; // "ButtonOK" or "OKBtn"
    QPushButton* CancelBtn;
    QPushButton* ButtonHilfe;

    const CombinationEditorModel& modell() const { return m_modell; }

protected:
    CombinationEditorWindow(TargetTable table, const QString& okName, const QString& hilfeThema,
                            QWidget* parent);
    // The caption, set when the window is shown.
    virtual QString titel() const = 0;
    void FormShow() override;
    void OkClick() override;

private:
    void KombiMarkieren(int t);
    void KombiUebernehmen(int t);
    void KombiAnzeigen(int t);
    void FaktorAnzeigen(int t);
    void ListBox1Click();
    void ListBox2Click();
    bool Edit1KeyPress(QKeyEvent* event);
    // Checks and takes the typed factor; false when it is no number.
    bool Edit1Exit();
    bool eventFilter(QObject* obj, QEvent* event) override;

    QList<int> rechteAuswahl() const;
    void setzeRechteAuswahl(const QList<int>& rows);
    int zielLinks(int row) const;
    int linkeScheibe() const { return zielLinks(AktuelleZeile); }

    CombinationEditorModel m_modell;
    int AktuelleZeile = -1;
    int FaktorZeile = 0;
    QList<int> FaktorZeilen;
    QList<int> m_auswahl; // the right list's selection before the latest click
    bool m_fuellt = false;
};
