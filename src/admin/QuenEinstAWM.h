#pragma once
// "Einstellung Ringlesemaschine": the ring-reading machine (`Maschinentyp`) and
// its serial port (`Schnittstelle`), with a test of the chosen machine and a
// search over every port present. The probes run on the machine components'
// worker threads; the window keeps painting under its busy cursor meanwhile.
#include "admin/SettingsDialog.h"

#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TRm3WinCom;
class TRikaCom;
class TSamCom;
namespace platform {
struct ComPortEntry;
}

// The COM number of a port box text ("COM12 (ttyUSB3)" -> 12), 0 when none.
int AwmPortNumber(const QString& text);
// A machine's reply as it may be shown: control bytes left out.
QString AwmPlainText(const QString& reply);
// The Rika version reply as the test shows it: "123" -> "V1.23" (no number: V1.00).
QString AwmRikaVersion(const QString& reply);

class TQuenEinstAWMDlg : public SettingsDialog {
    Q_OBJECT
public:
    explicit TQuenEinstAWMDlg(QWidget* parent = nullptr);
    ~TQuenEinstAWMDlg() override;

    // Tests: the ports the box offers in place of those present (nullptr: present ones).
    static void setPortListForTests(std::function<QList<platform::ComPortEntry>()> source);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QFrame* Bevel1;
    QComboBox* ComboBoxAWMTyp;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QComboBox* ComboBoxComnr;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonMaschTest;
    TRm3WinCom* Rm3WinCom1;
    TRikaCom* RikaCom1;
    TSamCom* SamCom1;
    QPushButton* ButtonMaschineSuchen;

private:
    void FormShow() override;
    void OkClick() override;
    void buildControls();
    void buildLayout();
    void fillPorts();
    QString selectedPort() const; // "COM9", empty when none
    void ComboBoxAWMTypChange(int index);
    void ButtonMaschTestClick();
    void ButtonMaschineSuchenClick();
};
