#pragma once
// "Ausgabe aller Ergebnisse sortiert": edits the five print profiles of the
// complete output (participants and values per target kind, the annual value,
// the name order, table or running text, and per target the classes and whether
// they are output together) and sends the complete output of the open list to
// the printer, a file or the clipboard.
#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
namespace platform {
class RadioGroup;
}

class TQuenErgListXDruckAllDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXDruckAllDlg(QWidget* parent = nullptr);

    static QString hilfeThema() {
        return QStringLiteral("Quendo_2134_ErgebnislistenSortAusgabeKplhtml.html");
    }

    QString AusgabeText;
    int LetzteScheibe = 0;

    void FormShow();
    void ProfilAnzeigen(int p);
    void ProfilUebernehmen(int p);
    void KlassenauswahlUebernehmen(int t);
    void WertungsartAnzeigen(int w);
    void ComboBoxProfilChange();
    void ListBoxAllScheibenClick();
    void ListBoxKlassenClick();
    void DruckenBtnClick();
    void DateiButtonClick();
    void ZAButtonClick();
    void Profilnamen1Click();
    void Hilfe1Click();

    void KomplettausgabeText();
    void KomplettausgabeCsv();
    int KomplettausgabeTextSpeichern(const QString& path);
    int KomplettausgabeCsvSpeichern(const QString& path);
    int KomplettausgabeHtml(const QString& path);

    QComboBox* ComboBoxProfil;
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox1;
    QLineEdit* MaskEditTlnRKl;
    QCheckBox* CheckBoxAllRTln;
    QLineEdit* MaskEditErgRKl;
    QCheckBox* CheckBoxAllRErg;
    QGroupBox* GroupBox2;
    QLineEdit* MaskEditTlnTKl;
    QCheckBox* CheckBoxAllTTln;
    QLineEdit* MaskEditErgTKl;
    QCheckBox* CheckBoxAllTErg;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBoxJWErg;
    QGroupBox* GroupBox4;
    QLabel* StaticTextScheiben;
    QListWidget* ListBoxAllScheiben;
    QListWidget* ListBoxKlassen;
    platform::RadioGroup* RadioGroupAmK;
    QRadioButton* RadioButtonTabelle;
    QRadioButton* RadioButtonFliesstext;
    QPushButton* DruckenBtn;
    QPushButton* DateiButton;
    QPushButton* ZAButton;
    QLabel* StaticText7;
    QMenuBar* MainMenu1;
    QAction* Ende1;
    QAction* Profilnamen1;
    QAction* Hilfe1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void baueMenue();
    void baueProfil();
    void baueKlassen();
    void baueKnoepfe();
    void verbinde();
    void profilListeFuellen();
    void klassenZeigen();
    int aktuellesProfil() const;

    bool m_fuellt = false;
};
