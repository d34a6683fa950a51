#pragma once
// The Disag ring-reading machines RM II and RM III / RM IV on a serial port.
//
// TRm3WinInitstring holds the settings the machine is sent and builds the
// settings telegram; TRm3WinCom speaks the machine's telegram protocol.
//
// Threads: one worker thread per open port does every read and write of it
// (the send handshake and the receive side alike). Readings, errors and edit
// requests reach the window thread as queued signals, in the order the machine
// sent them. Closing stops and joins the worker before the port closes.
#include "machines/MachineComponent.h"
#include "machines/PortWorker.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <cstdint>
#include <utility>

class TRm3WinCom;

enum TRm3WinScheibenTyp : uint8_t {
    stLG10,
    stLG5,
    stLGES,
    stLP,
    stZS,
    stLS1,
    stLS2,
    stKK50,
    stGK10,
    stGK5,
    stSCHFE,
    stUSE1,
    stUSE2
};
enum TRm3WinRingauswertung : uint8_t { raGR, raZR, raKR };
enum TRm3WinKaliber : uint8_t { kl22, kl32, kl33, kl9MM, kl357, kl36, kl38, kl44, kl45, kl58 };
enum TRm3WinRingberechnung : uint8_t { rbRB, rbMI };
enum TRm3WinTeilerauswertung : uint8_t { taKT, taZT, taHT };

// The settings the machine is sent. Every setter stores its value and has the
// owner send the whole telegram again (while its port is open and no edit
// exchange is pending), except where noted. The window thread sets values while
// the worker may build the telegram: every field is read and written under one lock.
class TRm3WinInitstring {
public:
    explicit TRm3WinInitstring(TRm3WinCom* owner = nullptr);

    TRm3WinScheibenTyp Scheibentyp() const;
    TRm3WinRingauswertung Ringauswertung() const;
    TRm3WinKaliber Kalibereinstellung() const;
    TRm3WinRingberechnung Ringberechnung() const;
    TRm3WinTeilerauswertung Teilerauswertung() const;
    QString Teilergrenze() const;
    QString Scheibenschusszahl() const; // the integer as decimal text
    QString Gesamtschusszahl() const;
    QString Zwischensummenschusszahl() const;
    bool Scheibenaufdruck() const;
    bool Teilermarkierung() const;
    QString Scheibentext() const;

    void SetScheibentyp(TRm3WinScheibenTyp value);
    void SetRingauswertung(TRm3WinRingauswertung value);
    void SetKalibereinstellung(TRm3WinKaliber value);
    void SetRingberechnung(TRm3WinRingberechnung value);
    void SetTeilerauswertung(TRm3WinTeilerauswertung value);
    // The texts lose CR, ";" and other control characters: they would end or
    // split the telegram.
    void SetTeilergrenze(const QString& value);
    // False, and the old value kept, when `value` is no integer.
    bool SetScheibenschusszahl(const QString& value);
    void SetGesamtschusszahl(const QString& value);
    void SetZwischensummenschusszahl(const QString& value);
    void SetScheibenaufdruck(bool value);       // sends only when switched off
    void SetTeilermarkierung(bool value);       // sends only when switched on
    void SetScheibentext(const QString& value); // sends only when not empty

    // The settings telegram, without check character and CR.
    QString BuildInitString() const;
    // Copies the twelve values into `dest` without its setters: nothing is sent.
    void AssignTo(TRm3WinInitstring& dest) const;

private:
    struct Werte {
        uint8_t Scheibentyp = stLG10;
        uint8_t Ringauswertung = raGR;
        uint8_t Kalibereinstellung = kl22;
        uint8_t Ringberechnung = rbRB;
        uint8_t Teilerauswertung = taKT;
        QString Teilergrenze;
        int32_t Scheibenschusszahl = 0;
        QString Gesamtschusszahl;
        QString Zwischensummenschusszahl;
        bool Scheibenaufdruck = true;
        bool Teilermarkierung = true;
        QString Scheibentext;
    };
    Werte werte() const;
    template <class F> void store(F&& change, bool send);

    TRm3WinCom* m_owner;
    mutable QMutex m_mutex;
    Werte m_werte;

    friend class TRm3WinCom;
};

// One shot of the current strip, kept for the machine's edit exchange.
struct EditData {
    int32_t Schussnr = 0;
    QString Ringwert;
    char Status = 'U'; // 'V' to be checked, 'U' checked or no check needed
};

// The waits and tries of the protocol, in one place so that tests can shorten them.
struct TRm3WinZeiten {
    int EnqVersuche = 10;     // ENQ tries before the machine counts as silent
    int EnqWarteMs = 200;     // pause after each ENQ before looking for STX
    int SendeVersuche = 5;    // writes of one telegram before giving up
    int AckWarteMs = 300;     // wait for the ACK of one write
    int TypAntwortMs = 100;   // wait for the model text after "TYP"
    int OeffnenWarteMs = 100; // pause after opening before the first ENQ
};

namespace rm3win {
constexpr char ENQ = 0x05;
constexpr char STX = 0x02;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr char CR = 0x0D;

// XOR of all bytes; below 32 as a signed byte (0x00-0x1F, 0x80-0xFF) plus 0x20.
char Pruefzeichen(const QByteArray& text);
// Text in the Windows code page + check character + CR.
QByteArray Rahmen(const QString& text);

// Assembles the machine's telegrams from the received bytes. NUL bytes are
// skipped. A handshake byte (STX, ACK, NAK) before a telegram's first character
// is a late answer to an earlier send, not part of the telegram. A line whose
// check character does not match its text is dropped (not returned; a CR alone
// too), so is a line longer than MaxZeile; reading starts over after its CR.
class Empfangspuffer {
public:
    static constexpr int MaxZeile = 1024;
    // Lines in a row that fail the check before the scorer is told. A working
    // line fails once now and then (a fragment glued to the machine's repeat,
    // a bit turned); three in a row come before a machine that repeats a
    // telegram three times gives it up.
    static constexpr int FalschBisMeldung = 3;
    // The texts of the telegrams completed by `bytes` (check character dropped), in order.
    QList<QString> feed(const QByteArray& bytes);
    void clear();
    qsizetype size() const { return m_line.size(); }
    // No telegram begun: a handshake byte (STX, ACK, NAK) now is an answer, not text.
    bool zwischenTelegrammen() const { return m_line.isEmpty() && !m_overflow; }
    // Forgets the telegram begun (what stood unfinished for a whole wait).
    void verwerfeAngefangenes();
    // Overlong lines ended by a CR since the last call: each is acknowledged like
    // a telegram (the machine waits for the ACK of every line), but not read.
    int takeDropped() { return std::exchange(m_dropped, 0); }
    // True once for every run of FalschBisMeldung lines in a row that failed the
    // check (a line that passes ends the run), since the last call.
    bool takeStoerung() { return std::exchange(m_stoerung, false); }

private:
    QByteArray m_line;
    bool m_overflow = false;
    bool m_crFolgt = false; // the last telegram's check character was CR: its CR comes next
    int m_dropped = 0;
    int m_falschInFolge = 0;
    bool m_stoerung = false;
};

// The shot record of a "SCH=" telegram.
EditData ParseSchuss(const QString& telegram);
// The machine's edit request: "WSC=" with "-" as fifth character.
bool IstEditAnforderung(const QString& telegram);
} // namespace rm3win

class TRm3WinCom : public MachineComponent {
    Q_OBJECT
public:
    static constexpr qint32 Baudrate = 38400;
    // OnError's codes: the machine did not answer (the windows close the port),
    // and its telegrams keep failing the check (the port stays open: a telegram
    // that passes is read as usual).
    static constexpr int FehlerKeineAntwort = ErrorNoAnswer;
    static constexpr int FehlerPruefzeichen = ErrorDisturbed;
    // The shots kept for the edit exchange: one strip at most (ten positions of
    // up to 15 shots). Shots beyond it, when no start telegram came, push out the
    // oldest, so the list and an edit answer never grow without a bound.
    static constexpr int MaxEditSchuesse = 150;
    static TRm3WinZeiten& Zeiten();

    explicit TRm3WinCom(QObject* parent = nullptr);
    ~TRm3WinCom() override; // closes the port

    bool Connected() const override;
    // Opens (sending the settings telegram) or closes the port. False when the
    // port cannot be opened; OpenError() then says why.
    bool SetConnected(bool on) override;

    TRm3WinInitstring& Einstellstring() { return m_einstellstring; }
    const TRm3WinInitstring& Einstellstring() const { return m_einstellstring; }
    // Takes over the values of `source`; sends nothing.
    void SetEinstellstring(const TRm3WinInitstring& source) { source.AssignTo(m_einstellstring); }

    void Reset(); // sends the settings telegram while open and no edit is pending
    // On: the window runs the edit exchange (ProcessEdit) itself when it reads
    // the request's telegram from OnData, so that the request keeps its place
    // behind the shots that came before it. Off (the default): the component
    // runs it as the request arrives.
    void SetEditMitDaten(bool on);
    void ClearEditData();
    void ProcessEdit(); // window thread
    void SendEdit();

    QList<EditData> EditList() const;
    bool EditPending() const;

protected:
    qint32 baudRate() const override { return Baudrate; }
    // Asks the machine for its model: true when it acknowledged "TYP"; `reply`
    // is its model text, possibly empty.
    bool probe(platform::ComPort& port, QString& reply) override;

private:
    class Empfang;
    // Frames and sends one telegram: ENQ until STX, then the telegram until
    // ACK. `empfang` reads the machine's own telegrams that come meanwhile;
    // without it (the model probe) the input is cleared before each ENQ.
    static bool sendeTelegramm(platform::ComPort& port, const QByteArray& frame, int tries,
                               machines::PortWorker* worker, Empfang* empfang);
    void run(platform::ComPort& port, machines::PortWorker& worker);
    void empfangen(const QString& telegram);
    void sendEdit(const QList<EditData>& records);
    void post(const QString& telegram);
    void postError(int code = FehlerKeineAntwort); // OnError in the window thread

    // Before the settings object: its setters reach Reset() while it is built.
    mutable QMutex m_mutex; // guards the five that follow
    QList<EditData> m_editList;
    bool m_portOpen = false;
    bool m_editPending = false;
    bool m_editMitDaten = false;
    machines::PortWorker* m_worker = nullptr; // set while open

    TRm3WinInitstring m_einstellstring;

    // Window thread only: an edit exchange whose prompts are still open, and
    // the requests that came meanwhile.
    bool m_editLaeuft = false;
    int m_editWartend = 0;

    machines::PortWorker m_workerStorage;
};
