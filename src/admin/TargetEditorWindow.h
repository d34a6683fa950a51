#pragma once
// The one design of the two target editors (default targets of the settings and
// targets of the open list). The rules live in TargetEditorModel; this window
// shows a target, collects the inputs and asks what the user must decide.
#include "admin/TargetEditorModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace platform {
class RadioGroup;
}

class TargetEditorWindow : public QDialog {
    Q_OBJECT
public:
    QListWidget* ListBox1;
    QLabel* LabelScheibenName;
    QLineEdit* EditScheibenName;
    QRadioButton* RadioButtonSchbAZ;
    QRadioButton* RadioButtonSchbNAZ;
    QLabel* LabelSchbSpiegel;
    QComboBox* ComboBoxSchbSpiegel;
    QLabel* LabelStreifentyp;
    QComboBox* ComboBoxStreifentyp;
    QLabel* LabelSchussProScheibe;
    QLineEdit* MaskEditSchussProScheibe;
    QCheckBox* CheckBoxSchbAzg;
    platform::RadioGroup* RadioGroup1;
    platform::RadioGroup* RadioGroupZehntelWahl; // "RadioGroupZehntelStamm" or "RadioGroupZehntel"
    platform::RadioGroup* RadioGroupAuswertmodus;
    QLineEdit* MaskEdit1;
    QLabel* LabelSerien;
    platform::RadioGroup* RadioGroup2;
    QLabel* LabelJmErg = nullptr;       // default targets only
    QLineEdit* MaskEditJmErg = nullptr; // default targets only
    QLabel* LabelTeilergrenze;
    QLineEdit* MaskEditTeilergrenze;
    QLabel* LabelBezugsteiler;
    QLineEdit* MaskEditBezugsteiler;
    QLabel* StaticText8;
    QPushButton* ButtonNeu;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonEntfernen;
    QPushButton* ButtonKombinationen;
    QPushButton* ButtonOk;
    QPushButton* ButtonHilfe;

    const TargetEditorModel& modell() const { return m_modell; }

protected:
    TargetEditorWindow(TargetTable table, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Closing in any way writes the table where it belongs.
    void done(int result) override;

    virtual QString titel() const = 0;
    virtual QString hilfeThema() const = 0;
    virtual void KombinationenOeffnen() = 0;
    // Writes the table on closing.
    virtual void schreiben() = 0;

    void ScheibeSpeichern();
    TargetEditorModel m_modell;

private:
    void FormShow();
    void ListAufbauen();
    void ScheibeAnzeigen();
    void ListBox1Click();
    void ButtonNeuClick();
    void ButtonEntfernenClick();
    void AnwaehlbarClick();
    void RadioGroup1Click();
    void RadioGroupAuswertmodusClick();
    void ZehntelClick();
    void knoepfeFuerZeile(int row);
    TargetInput eingaben() const;

    bool m_fuellt = false;
    int m_zehntelGezeigt = -1; // the tenths choice shown, to see a click change it
};
