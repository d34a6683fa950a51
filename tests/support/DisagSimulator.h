#pragma once
// A Disag RM machine on the far end of a pseudo-terminal.
//
// Program -> machine: the machine answers ENQ with STX (on the k-th ENQ of an
// exchange, or never), checks each telegram's check character and answers ACK,
// NAK or nothing (from a script, at random, or ACK). After STX it takes no turn
// of its own until it has acknowledged the telegram, as the machine does.
// "TYP" is answered with the model text.
// Machine -> program: its telegrams go out one at a time; each is repeated
// until the program acknowledges it (after a pause, or at once when the program
// took the line with ENQ meanwhile; or, when asked for, right behind the STX it
// answers the program's ENQ with), and given up after a number of repeats when
// asked for. The program's ACK counts for the machine's telegram whenever it
// comes before a telegram's first character. After an edit request ("WSC=-") the machine
// waits for the checked values ("EDI=" and its "S=" telegrams), after a strip
// end ("WSE") for the settings, each at most the repeat pause.
#include "MachineSimulator.h"

#include <QStringList>
#include <deque>
#include <random>

class DisagSimulator : public MachineSimulator {
public:
    enum class Antwort { Ack, Nak, Schweigen };
    struct Telegramm {
        QByteArray text;     // without check character and CR
        bool pruefzeichenOk; // the program's check character was right
    };

    DisagSimulator();
    ~DisagSimulator() override;

    // The check character the machine expects (computed here on its own).
    static char pruefzeichen(const QByteArray& text);
    static QByteArray rahmen(const QByteArray& text); // text + check character + CR
    // The telegrams of a series of ten shots of `ring` each ("9.0"), Teiler 300.0.
    static QList<QByteArray> serie(const char* ring);

    // --- script
    void setStxBeiEnq(int k);                   // STX on the k-th ENQ of an exchange; 0: never
    void setAntworten(const QList<Antwort>& a); // for the next telegrams, then ACK again
    void setVerzoegerungMs(int ms);             // every STX and ACK/NAK this late
    // Seeded chance of a NAK for every telegram, and of a late answer (1 to
    // spaetMs, drawn) for every STX and telegram.
    void setZufall(quint32 seed, double nakAnteil, double spaetAnteil, int spaetMs);
    void setWiederholungMs(int ms);             // repeat an unacknowledged telegram after this
    void setModell(const QByteArray& modell);   // sent after "TYP"; empty: no reply
    void setModellGestoert(bool gestoert);      // the model text with a wrong check character
    void setWarteAufEinstellungen(bool warten); // after "WSE" (default: yes)
    // An unacknowledged telegram goes out again right behind the STX that
    // answers the program's ENQ, crossing the program's telegram on the line.
    void setWiederholungNachStx(bool ja);
    // A telegram repeated this often without an ACK is dropped; 0: never.
    void setAufgebenNach(int wiederholungen);
    void setNulDavor(bool nul);              // a NUL byte before every STX, ACK, NAK and model text
    void sende(const QByteArray& telegramm); // queue one of the machine's telegrams
    void sende(const QList<QByteArray>& telegramme);
    // The first of them goes out `ms` after the machine's telegram before it was
    // acknowledged (a strip fed in, a shot fired), the others right after it.
    void sendeNachPause(int ms, const QList<QByteArray>& telegramme);
    // A strip with one shot: fed in `pauseMs` after the telegram before, its
    // start, the shot and the strip change at once, its end `endePauseMs` later.
    void sendeStreifen(int nr, const QByteArray& schuss, int pauseMs, int endePauseMs);
    // Queues one whose first `mal` sendings have a wrong check character (a bit
    // turned on the line); it is repeated right after them.
    void sendeGestoert(const QByteArray& telegramm, int mal = 1);
    void sendeRoh(const QByteArray& bytes); // as they stand, once

    // --- what happened
    QList<Telegramm> empfangen() const;
    QList<QByteArray> empfangeneTexte() const;
    int enqAnzahl() const;
    int ausstehend() const; // own telegrams not yet acknowledged
    int quittiert() const;  // own telegrams acknowledged
    int wiederholt() const; // own telegrams sent again (timed out or line taken)
    int aufgegeben() const; // own telegrams dropped unacknowledged

protected:
    void onBytes(const QByteArray& bytes) override;
    void onTick() override;

private:
    int verzoegerung(); // for one answer
    void telegrammEmpfangen();

    int m_stxBeiEnq = 1;
    QList<Antwort> m_antworten;
    int m_verzoegerungMs = 0;
    bool m_zufall = false;
    std::mt19937 m_rng;
    double m_nakAnteil = 0;
    double m_spaetAnteil = 0;
    int m_spaetMs = 0;
    int m_wiederholungMs = 1000;
    QByteArray m_modell = "RM IV";
    bool m_modellGestoert = false;
    bool m_warteAufEinstellungen = true;
    bool m_nulDavor = false;
    bool m_wiederholungNachStx = false;
    int m_aufgebenNach = 0;
    void antworte(int ms, const QByteArray& bytes); // with the NUL when asked for

    // receiving
    QByteArray m_zeile;
    bool m_empfangsModus = false; // STX given, telegram not yet acknowledged
    qint64 m_letzterEmpfangMs = 0;
    int m_enqImAustausch = 0;
    int m_enqGesamt = 0;
    qint64 m_belegtBisMs = 0; // a late answer is still to go out
    QList<Telegramm> m_empfangen;

    // sending
    struct Ausgang {
        QByteArray rahmen;
        int gestoert;    // sendings still to carry a wrong check character
        int pauseMs = 0; // after the acknowledgement of the telegram before
    };
    std::deque<Ausgang> m_ausgang;
    qint64 m_gesendetMs = -1;     // -1: the front telegram is (again) to be sent
    bool m_frontGesendet = false; // the front telegram went out at least once
    enum class Warten { Nichts, Edit, Einstellungen } m_warten = Warten::Nichts;
    int m_editOffen = -1; // "S=" telegrams still expected, -1 before "EDI="
    qint64 m_wartenSeitMs = 0;
    int m_frontWiederholt = 0; // repeats of the front telegram
    qint64 m_quittiertMs = 0;  // when the last telegram was acknowledged
    int m_quittiert = 0;
    int m_wiederholt = 0;
    int m_aufgegeben = 0;
    // The front telegram as it goes out (a disturbed first sending included).
    QByteArray sendeFront();
    bool frontAufgeben(); // repeated as often as allowed: dropped
};
