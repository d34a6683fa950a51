#pragma once
// Result entry: one participant's results on one target of the open list and on
// the targets combined with it, stored back into the participant's record. The
// rules live in EntryMask; this window shows its texts and decides when to store.
#include "scoring/EntryMaskModel.h"

#include <QDialog>
#include <QPointer>
#include <array>

class CaptionPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class TQuenRingzl_TlDlg;

class TQuenErgListXErgebniseingabeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenErgListXErgebniseingabeDlg(QWidget* parent = nullptr);

    static QString hilfeThema() {
        return QStringLiteral("Quendo_2122_ErgebnislistenErgeingabe.html");
    }

    QMenuBar* MainMenu1;
    QAction* Ende1;
    QAction* Teilnehmer1;
    QAction* RingzhlerRinglesemaschineF31;
    QAction* JWaddierenF51;
    QAction* NeuerTlnF91;
    QAction* TrainingF111;
    QAction* JWNachtrag121;
    QAction* Hilfe1;

    QLineEdit* EditSNr;
    QLabel* StaticTextName;
    QLabel* StaticTextVerein;
    QLabel* StaticTextKlasse;
    QComboBox* ComboBoxScheiben;
    CaptionPanel* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    std::array<CaptionPanel*, 5> PanelK{};  // PanelK1..PanelK5
    std::array<CaptionPanel*, 5> PanelKE{}; // PanelKE1..PanelKE5
    std::array<QCheckBox*, 5> KombiSchalter{};

    QLineEdit* LetztesFeld = nullptr;
    std::array<int, 15> ComboScheibenIndex{};
    int AktuellerSatz = -1;
    int MaskeGeaendert = 0;

    // The row panel of row 0 (Panel1) or combination row 1..5, and its children.
    CaptionPanel* Zeilenpanel(int zeile) const;
    QWidget* Feld(int zeile, int child) const;
    const EntryMask& Maske() const { return m_maske; }

    void ErgMaskeAufbauen();
    void ErgMaskeFuellen();
    void ErgMaskeLoeschen();
    // True when nothing is left unstored: stored now, or nothing to store.
    bool ErgMaskeAuslesen();
    // Before the mask is given up for another participant or target, or the
    // window closes: stores it when it is marked. True when nothing is left
    // unstored; false when the counter's question was answered No or the store
    // failed and the scorer kept the values (the change must not happen then).
    // `zaehlerFragen` false: the scorer has just agreed to leave the counter's
    // results unassigned, so its question does not come again. Otherwise, with a
    // participant in the mask, the question comes (once for the change) also when
    // the mask is not marked: the counter's results would go to the next one.
    bool MaskeFreigeben(bool zaehlerFragen = true);
    void TeilerSortieren(int zeile);
    void EditSNrExit();
    void ComboBoxScheibenChange(int row);
    void NaechstesFeld(bool vorwaerts);
    // The annual addition asked for by the scorer (F5 here or in the counter):
    // a changed value marks the mask like typing.
    void JwAddieren();
    bool RingzaehlerPruefen(int modus);
    void KombiSchalterSetzen();
    void SerieUebernehmen(int zeile);
    // The ring counter's take-over: its series sum into the main row of a ring
    // target (the focused series, else the lowest), its Teiler into the main row
    // of a Teiler target, and both into the combination rows whose switch is on
    // (ring rows only while the counter is shown). A take-over that wrote a
    // field marks the mask for storing.
    void ZaehlerUebernahme(const QString& summe, const std::array<QString, 10>& teiler,
                           bool zaehlerSichtbar);

public slots:
    void Ende1Click();
    void Teilnehmer1Click();
    void RingzhlerRinglesemaschineF31Click();
    void JWaddierenF51Click();
    void NeuerTlnF91Click();
    void TrainingF111Click();
    void JWNachtrag121Click();
    void Hilfe1Click();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void hideEvent(QHideEvent* event) override; // FormHide
    void changeEvent(QEvent* event) override;   // FormActivate, FormDeactivate
    void reject() override;                     // FormCloseQuery
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void baueMenue();
    void baueKopf();
    void baueZeilen();
    void baueZeile(CaptionPanel* panel, int zeile);
    void verbinde();

    enum class Speicherung { Gespeichert, Abgelehnt, Fehler };
    Speicherung maskeSpeichern(bool zaehlerFragen, bool fehlerMelden, bool wechsel);
    void wechselAbgelehnt();
    void fokusAufNaechsteSerie();
    void zaehlerFrageVerneint();

    bool feldTaste(QLineEdit* feld, QKeyEvent* ke);
    void betreten(QWidget* w);
    void verlassen(QWidget* w);
    void EditEnter(QLineEdit* feld);
    // The scorer entered or typed into a field, or the counter wrote into one.
    void markEdited();
    // Some text of the mask differs from `vorher`.
    bool maskeAnders(const EntryMask& vorher) const;
    // The annual addition; true when it changed a value shown.
    bool jwAddieren();
    void EditExit(QLineEdit* feld);
    void farbenSetzen();
    void EditTeiler4Change(QLineEdit* feld);
    void zeigeScheibenzeile();
    int fokusFeldHauptzeile() const;
    void maskeAusFeldern();
    void felderAusMaske();
    bool zaehlerSichtbar() const;
    // The counter waits for the next participant and the number shows the one
    // left, as the hand-over left it (nothing typed into it since).
    bool nummerUnberuehrtNachUebergabe() const;
    // The counter is shown and holds a series sum or Teiler nobody took over.
    bool zaehlerHaeltErgebnisse() const;
    TQuenRingzl_TlDlg* zaehler() const;
    void statistikAnzeigen();

    EntryMask m_maske;
    std::array<std::array<QWidget*, entry_row::Fields>, 1 + EntryMask::KombiRows> m_felder{};
    bool m_setzt = false; // texts are being set by the program, not typed
    // The scorer answered Yes to the counter's question for the participant change
    // under way: storing the new participant's untouched mask as the focus moves
    // on from the number asks no second time. Nothing else carries it over.
    bool m_zaehlerFrageBeantwortet = false;
    // The control of this window whose enter handler ran last and whose exit
    // handler has not run yet. It stays while another window is active, so that
    // the exit and enter handlers run when the focus comes back to a different
    // control (the ring counter moves the focus here while it is active).
    QPointer<QWidget> m_fokus;
};
