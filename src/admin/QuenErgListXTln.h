/*
 * Declares the dialog that edits the open list's participants: a tree of rows beside an input
 * group and a row of buttons. The widgets and the click handlers are public members. The show and
 * hide overrides frame each session. The private helpers build the list, move rows and records
 * into the inputs and back, and decide whether a copy into the master is allowed.
 */
#pragma once
// The participants of the open list: add, edit, remove, optionally copied into
// the master. The whole list file is written when the window is hidden.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace platform {
class RadioGroup;
}

class TQuenErgListXTlnDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXTlnDlg(QWidget* parent = nullptr);

    QTreeWidget* ListView1;
    QGroupBox* GroupBoxEingabe;
    QLineEdit* MaskEditSNr;
    platform::RadioGroup* RadioGroupGeschl;
    QLineEdit* EditName;
    QLabel* LabelVerein;
    QLineEdit* EditVerein;
    QLabel* LabelKlasse;
    QComboBox* ComboBoxKlasse;
    QCheckBox* CheckBox1;
    QPushButton* ButtonNeu;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonBearbeiten;
    QPushButton* ButtonEntfernen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonBeenden;

    void MaskEditSNrExit();
    void ButtonNeuClick();
    void ButtonBearbeitenClick();
    void ButtonSpeichernClick();
    void ButtonEntfernenClick();
    void ButtonHilfeClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TlnListeAufbauen();
    void TlnAnzeigen(int i);
    void TlnEingabeLeeren();
    bool TlnSpeichern();
    void EingabenFreigeben(bool an);
    void ZeileWaehlen(int row);
    void NrWaehlen(int nr);
    int GewaehlteZeile() const;
    int GewaehlterSatz() const;
    bool StammKopieErlaubt(int nr, const QString& bisher, const QString& neu);
    int Klassenwahl() const;
    // The elaborated type specifier declares _ergsatz in place, so this header needs no include
    // for it.
    void KlasseSetzen(const struct _ergsatz& satz);
};
