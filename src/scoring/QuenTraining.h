#pragma once
// Training: the shooter practises on the ring-reading machine of the settings.
// Each shot goes into a grid of ten-shot series with their sums and running
// total, the Teiler values within the limit are listed, the shots are drawn
// on the target display, and selecting a cell plays its ring's sound. Nothing
// is stored in a result list; only the training settings change (in memory).
#include "scoring/TrainingModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class MachineComponent;
class TRikaCom;
class TRm3WinCom;
class TSamCom;

class TQuenTrainingDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenTrainingDlg(QWidget* parent = nullptr);
    ~TQuenTrainingDlg() override;

    TRm3WinCom* Rm3WinCom1;
    QPushButton* ButtonDeleteAll;
    QPushButton* ButtonReset;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    TRikaCom* RikaCom1;
    QListWidget* ListBoxTeiler;
    TSamCom* SamCom1;
    QGroupBox* GroupBoxAWM;
    QComboBox* ComboBoxStreifentyp;
    QLabel* StaticText4;
    QLineEdit* MaskEditSchussProScheibe;
    QCheckBox* CheckBoxDruck;
    QLabel* StaticText1;
    QLineEdit* MaskEditTlGr;
    QPushButton* ButtonEnde;
    QPushButton* ButtonHilfe;
    QCheckBox* CheckBoxScheibe;
    QCheckBox* CheckBoxZehntel;
    QTableWidget* StringGrid1;

    bool LeseDaten = false; // a reading is being entered: selections play nothing
    TrainingGrid Grid;      // the grid's content and the reading positions

    void EinstellungenLesen();
    void MaschineEinstellen();
    void SummenBerechnen();
    void ButtonDeleteAllClick();
    void ButtonResetClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildComponents();
    void buildControls();
    void buildLayout();
    void connectControls();
    void FormShow();
    void FormHide();
    void Rm3WinCom1Data(const QString& text);
    void RikaCom1Data(const QString& frame);
    void SamCom1Data(const QString& frame);
    void MaschineFehler(MachineComponent* component, int fehler);
    void ComboBoxStreifentypChange();
    void StringGrid1SelectCell(int column, int row);
    void zeigeLesung(const TrainingReading& lesung);
    void zeigeGitter();
    bool oeffne(MachineComponent* component);
    MachineComponent* maschine() const;
    QString portText() const;
    void resetKnopfNormal();
};
