#pragma once
// The ring counter: a modeless window beside result entry that reads a series
// shot by shot from the ring-reading machine (or typed by hand), shows it, and
// hands series sums and Teiler values over into result entry's mask, which then
// stores the record.
#include "scoring/RingCounterRules.h"
#include "scoring/ShooterHandOver.h"
#include "scoring/ShotReaders.h"

#include <QDialog>
#include <array>
#include <deque>
#include <memory>
#include <vector>

class MachineComponent;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQuenErgListXErgebniseingabeDlg;
class TQuenScheibeDlg;

// Waits of the window thread around the Disag machine's port (tests shorten them).
struct RingCounterTimings {
    int openWaitMs = 600;  // after opening a Disag port
    int resetWaitMs = 300; // between closing and opening again
};

class TQuenRingzl_TlDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenRingzl_TlDlg(QWidget* parent = nullptr);
    ~TQuenRingzl_TlDlg() override;

    static RingCounterTimings& Zeiten();
    // Forgets what the Disag telegrams told (tests start each case afresh).
    static void ResetDisagZustand();
    static QString hilfeThema() {
        return QStringLiteral("Quendo_2123_ErgebnislistenRingzaehler.html");
    }

    QGroupBox* GroupBoxAWM;
    QCheckBox* CheckBoxScheibendrucker;
    QComboBox* ComboBoxStreifentyp;
    QGroupBox* GroupBox3;
    QLabel* LabelSSB;
    QPushButton* ButtonEdit;
    QCheckBox* CheckBoxScheibe;
    QCheckBox* CheckBoxNameWindow;
    QLabel* Label1;
    QGroupBox* GroupBox2;
    std::array<QLineEdit*, 10> EditRinge{}; // Edit4..Edit13
    QLineEdit* EditRsum;
    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 10> EditTeiler{}; // EditT1..EditT10
    QPushButton* ButtonReset;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonUebernehmen;
    QPushButton* ButtonInfo;
    QPushButton* ButtonErgLoeschen;
    QPushButton* ButtonNeuerTln;
    QPushButton* CancelBtn;

    TeilerListe TeilerWerte{};
    int SchussIndex = 0;
    std::deque<_rikadaten> SchussListe;
    int SerienNr = 0;
    int Zeile = 0;
    int BesterTeiler = 1000001;
    int SchussProScheibe = 1;
    bool ZeileHalten = false;
    float RingSumme = 0;

    MachineComponent* Maschine() const { return m_maschine.get(); }
    // Opens the counter as a window of `owner` (result entry, which is modal).
    void showFor(QWidget* owner);

    void MaschineEinstellen(int scheibe);
    int BerechneRingsumme();
    void Uebernehmen();
    void ClearErgebnisse();
    void ResetSerienWerte();
    // The counter's part of a participant or target change in result entry.
    void ScheibeEinrichten(int scheibe, bool anzeigeEinrichten);
    // Result entry has its next participant (a number the scorer typed and
    // confirmed, or F2's choice): readings that waited for one since F9 or "neuer
    // Teilnehmer" are counted now, for that participant.
    void participantChosen();
    // F9 or "neuer Teilnehmer" handed over, and result entry has not chosen the
    // next participant yet, nor has the scorer gone on in the counter.
    bool awaitingParticipant() const { return m_handOver.awaitingParticipant(); }
    // The program ends: shots that wait for a participant (since F9, or while the
    // counter was closed) can be given to nobody. The scorer is told and may go
    // back (false) to choose the participant; true: they are dropped, or none wait.
    bool waitingShotsMayBeDropped(QWidget* over);

    // The machine's events.
    void Rm3WinCom1Data(const QString& text);
    void Rm3WinCom1Edit(int schussnr, QString& ringwert);
    // A frame of the Rika SAG 1 (type 2) or the SAM 4000 (3); by default of the
    // machine set up.
    void RahmenData(const QString& text, int maschinentyp = -1);
    void MaschineError(int fehler);

    void ButtonUebernehmenClick();
    void CancelBtnClick();
    void ButtonNeuerTlnClick();
    void ButtonErgLoeschenClick();
    void ButtonEditClick();
    void ButtonResetClick();
    void ButtonInfoClick();
    void ButtonHilfeClick();
    void ComboBoxStreifentypChange(int row);
    void CheckBoxScheibeClick();
    void CheckBoxScheibendruckerClick();
    void CheckBoxNameWindowClick();

protected:
    void showEvent(QShowEvent* event) override;   // FormShow
    void hideEvent(QHideEvent* event) override;   // FormHide
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery: hides
    void changeEvent(QEvent* event) override;     // FormActivate, FormDeactivate
    void reject() override;                       // Esc: CancelBtn
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void baueMaschinengruppe();
    void baueFelder();
    void baueKnoepfe();
    void baueTasten();
    void baueLayout();
    void platzieren(); // at opening, below result entry
    void knopfHoehe(QPushButton* knopf);
    // The captions of the buttons while the window is active and while it is not.
    struct Beschriftung {
        QPushButton* knopf;
        const char* aktiv;
        const char* inaktiv;
    };
    std::vector<Beschriftung> beschriftungen() const;
    void maschineAnlegen();
    bool maschineOeffnen();
    void maschineSchliessen();
    void SetStreifentyp(int streifentyp);
    // The take-over; F9 and "neuer Teilnehmer" leave the focus where it is,
    // since they hand it to result entry's number right after (in between, the
    // counter's window would become the active one, and the number lose its
    // selection).
    void uebernehmen(bool fokusImZaehler);
    // The reset button offers to sign a polled machine on again after its error.
    bool signOnOffered() const;
    // While one lives, the machine's readings wait; when the last one ends, those
    // that arrived meanwhile are handled in their order.
    class HeldReadings {
    public:
        explicit HeldReadings(TQuenRingzl_TlDlg* counter);
        ~HeldReadings();
        HeldReadings(const HeldReadings&) = delete;
        HeldReadings& operator=(const HeldReadings&) = delete;

    private:
        TQuenRingzl_TlDlg* m_counter;
    };
    // A reading or error of the machine as it arrives: handled now, or queued
    // while held or while readings wait before it.
    void readingArrived(const QString& text);
    void errorArrived(int code);
    void eventArrived(const ShooterHandOver::Event& e);
    void handleEvent(const ShooterHandOver::Event& e);
    // A reading, by the reader of the machine that sent it.
    void handleReading(const QString& text, int maschinentyp);
    // Handles what the hand-over lets go, in order, until something holds it again.
    void handleWaiting();
    // What the hand-over let go is handled after the event under way (result
    // entry's change of participant, the scorer's key), as if it came now.
    void handleReleased(const ShooterHandOver::Outcome& o);
    // A character typed into, or a click on, a ring or Teiler field: the same
    // shooter goes on.
    void shotFieldInput(QObject* feld, QEvent* event);
    // The window over which a box of the machine stands, and where the keys go
    // after it.
    QWidget* fehlerFenster();
    void fehlerFensterZurueck(QWidget* fenster);
    void verarbeiteRahmenSchuesse();
    // The first `anzahl` queued readings into the fields, the best Teiler and the
    // display, and the series sum.
    void zeigeRahmenSchuesse(std::size_t anzahl);
    void anzeigeLeeren();
    void ringfeldGeaendert(QLineEdit* feld);
    void teilerGeaendert(QLineEdit* feld);
    bool zehntel() const;
    bool teilerScheibe() const;
    TQuenErgListXErgebniseingabeDlg* eingabe() const;
    TQuenScheibeDlg* anzeige() const;
    bool anzeigeSichtbar() const;

    std::unique_ptr<MachineComponent> m_maschine;
    int m_maschinentyp = -1;
    int m_gezeichnet = 0; // queued readings already on the display
    bool m_setzt = false;
    bool m_uebernommen = false; // CancelBtn took over before closing
    // What the machine reported and the counter has not handled yet, and whose it is.
    ShooterHandOver m_handOver;
    int m_handledLater = 0; // waiting readings handled so far
};
