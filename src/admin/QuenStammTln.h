/*
 * Declares the master-participant window as a QDialog whose child widgets are public members, so
 * code outside the class can reach the list, each input, the buttons, the menu bar and the status
 * bar directly. The handlers for the buttons, menu entries and the number field are public as
 * well. The helpers that build the list, find or choose a row by number, show or take over a
 * participant and store the master are private. showEvent is overridden, so showing the window
 * runs the class's own code.
 */
#pragma once
// The participants master window: a list of all numbered participants, the
// input group, new/edit/save/remove, import and export. Every change is written
// to "QuenStammTln.dbf" at once.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace platform {
class RadioGroup;
}

class TStammTlnDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStammTlnDlg(QWidget* parent = nullptr);

    QTreeWidget* ListView1;
    QGroupBox* GroupBoxEingabe;
    QLineEdit* MaskEditSNr;
    platform::RadioGroup* RadioGroupGeschl;
    QLineEdit* EditName;
    QLineEdit* EditStr;
    QLineEdit* EditPlz;
    QLineEdit* EditOrt;
    QLabel* LabelVerein;
    QLineEdit* EditVerein;
    QLineEdit* EditGebDat;
    QLabel* LabelKlasse;
    QComboBox* ComboBoxKlasse;
    QPushButton* ButtonNeu;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonBearbeiten;
    QPushButton* ButtonEntfernen;
    QPushButton* ButtonBeenden;
    QMenuBar* MainMenu1;
    QStatusBar* StatusBar1;

    void ButtonNeuClick();
    void ButtonBearbeitenClick();
    void ButtonSpeichernClick();
    void ButtonEntfernenClick();
    void ImportClick();
    void ExportClick();
    void HilfeClick();
    void MaskEditSNrExit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void TlnListeAufbauen();
    int GewaehlteStammNr() const;
    void TlnAnzeigen(int nr);
    void TlnUebernehmen(int nr);
    int FreieStammNrSuchen();
    void EingabenFreigeben(bool an);
    QTreeWidgetItem* ZeileMitNr(int nr) const;
    void ZeileWaehlen(QTreeWidgetItem* item);
    bool StammSpeichern();
};
