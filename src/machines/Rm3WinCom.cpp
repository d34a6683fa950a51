#include "machines/Rm3WinCom.h"

#include "platform/TextCodec.h"

#include <QDeadlineTimer>
#include <QThread>
#include <array>

// ---------------------------------------------------------------- framing and parsing

namespace rm3win {

char Pruefzeichen(const QByteArray& text) {
    uint8_t x = 0;
    for (char c : text)
        x ^= uint8_t(c);
    if (int8_t(x) < 32)
        x = uint8_t(x + 0x20);
    return char(x);
}

QByteArray Rahmen(const QString& text) {
    QByteArray bytes = platform::toWin1252(text);
    bytes.append(Pruefzeichen(bytes));
    bytes.append(CR);
    return bytes;
}

namespace {
// The text of a received line (the bytes before its CR), or nothing when its
// check character does not match: a fragment glued to the machine's repeat of
// the telegram, or a telegram garbled on the line. The check character follows
// the framing rule, so it is a control byte for texts whose bytes XOR to 0xE0
// and above: NUL, which the line discards (the line is then the text alone), or
// CR, which ends the line early (the line is the text; the telegram's own CR follows).
enum class Pruefung { Passt, OhneNul, CrAlsPruefzeichen, Falsch };
Pruefung pruefe(const QByteArray& line) {
    if (line.isEmpty())
        return Pruefung::Falsch; // a CR alone: no check character
    if (Pruefzeichen(line.chopped(1)) == line.back())
        return Pruefung::Passt;
    const char ganz = Pruefzeichen(line);
    if (ganz == '\0')
        return Pruefung::OhneNul;
    if (ganz == CR)
        return Pruefung::CrAlsPruefzeichen;
    return Pruefung::Falsch;
}
} // namespace

QList<QString> Empfangspuffer::feed(const QByteArray& bytes) {
    QList<QString> telegrams;
    for (char c : bytes) {
        if (c == 0)
            continue;
        if (std::exchange(m_crFolgt, false) && c == CR && m_line.isEmpty())
            continue; // the CR of a telegram whose check character was CR
        if (c == CR) {
            if (m_overflow) {
                ++m_dropped;
            } else {
                // A line that fails the check is neither handed on nor (by the
                // caller) acknowledged: the machine sends the telegram again whole.
                const Pruefung p = pruefe(m_line);
                switch (p) {
                case Pruefung::Passt:
                    telegrams.append(platform::fromWin1252(m_line.chopped(1)));
                    break;
                case Pruefung::CrAlsPruefzeichen:
                    m_crFolgt = true;
                    [[fallthrough]];
                case Pruefung::OhneNul:
                    telegrams.append(platform::fromWin1252(m_line));
                    break;
                case Pruefung::Falsch:
                    // Counted, so that a line that keeps failing (noise, a machine
                    // with another check character) does not pass for a silent machine.
                    if (++m_falschInFolge == FalschBisMeldung)
                        m_stoerung = true;
                    break;
                }
                if (p != Pruefung::Falsch)
                    m_falschInFolge = 0;
            }
            m_line.clear();
            m_overflow = false;
            continue;
        }
        if (m_line.isEmpty() && (c == STX || c == ACK || c == NAK))
            continue;
        if (m_overflow)
            continue;
        if (m_line.size() >= MaxZeile) {
            m_line.clear();
            m_overflow = true;
            continue;
        }
        m_line.append(c);
    }
    return telegrams;
}

void Empfangspuffer::verwerfeAngefangenes() {
    m_line.clear();
    m_overflow = false;
}

void Empfangspuffer::clear() {
    m_line.clear();
    m_overflow = false;
    m_crFolgt = false;
    m_dropped = 0;
    m_falschInFolge = 0;
    m_stoerung = false;
}

EditData ParseSchuss(const QString& telegram) {
    EditData shot;
    const QString rest = telegram.mid(4);
    const qsizetype first = rest.indexOf(QLatin1Char(';'));
    bool ok = false;
    const int nr = rest.left(first).toInt(&ok); // left(-1) is the whole text
    shot.Schussnr = ok ? nr : 10;
    if (first >= 0) {
        const qsizetype second = rest.indexOf(QLatin1Char(';'), first + 1);
        shot.Ringwert = rest.mid(first + 1, second < 0 ? -1 : second - first - 1);
    }
    shot.Status = telegram.endsWith(QLatin1Char('G')) ? 'U' : 'V';
    return shot;
}

bool IstEditAnforderung(const QString& telegram) {
    return telegram.startsWith(QLatin1String("WSC=")) && telegram.size() > 4 &&
           telegram[4] == QLatin1Char('-');
}

} // namespace rm3win

using namespace rm3win;

// ---------------------------------------------------------------- settings object

namespace {

template <std::size_t N> QString enumText(const std::array<const char*, N>& texts, uint8_t value) {
    return value < N ? QLatin1String(texts[value]) : QString();
}

constexpr std::array<const char*, 13> kScheibenTypen = {"LG10",  "LG5",  "LGES", "LP",   "ZS",
                                                        "LS1",   "LS2",  "KK50", "GK10", "GK5",
                                                        "SCHFE", "USE1", "USE2"};
constexpr std::array<const char*, 3> kRingauswertungen = {"GR", "ZR", "KR"};
constexpr std::array<const char*, 10> kKaliber = {"22", "32", "33", "9MM", "357",
                                                  "36", "38", "44", "45",  "58"};
constexpr std::array<const char*, 2> kRingberechnungen = {"RB", "RB"};
constexpr std::array<const char*, 3> kTeilerauswertungen = {"KT", "ZT", "HT"};

// What a setting may carry into a telegram: CR would end it, ";" split it.
QString telegrammText(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == u';')
            continue;
        out.append(c);
    }
    return out;
}

} // namespace

TRm3WinInitstring::TRm3WinInitstring(TRm3WinCom* owner) : m_owner(owner) {
    SetScheibentyp(stLG10);
    SetRingauswertung(raGR);
    SetKalibereinstellung(kl22);
    SetRingberechnung(rbRB);
    SetTeilerauswertung(taKT);
    SetTeilergrenze(QStringLiteral("250"));
    SetScheibenschusszahl(QStringLiteral("1"));
    SetGesamtschusszahl(QStringLiteral("10"));
    SetZwischensummenschusszahl(QStringLiteral("0"));
    SetScheibenaufdruck(true);
    SetTeilermarkierung(true);
    SetScheibentext(QStringLiteral("Text"));
}

TRm3WinInitstring::Werte TRm3WinInitstring::werte() const {
    QMutexLocker lock(&m_mutex);
    return m_werte;
}

template <class F> void TRm3WinInitstring::store(F&& change, bool send) {
    {
        QMutexLocker lock(&m_mutex);
        change(m_werte);
    }
    if (send && m_owner)
        m_owner->Reset();
}

TRm3WinScheibenTyp TRm3WinInitstring::Scheibentyp() const {
    return TRm3WinScheibenTyp(werte().Scheibentyp);
}
TRm3WinRingauswertung TRm3WinInitstring::Ringauswertung() const {
    return TRm3WinRingauswertung(werte().Ringauswertung);
}
TRm3WinKaliber TRm3WinInitstring::Kalibereinstellung() const {
    return TRm3WinKaliber(werte().Kalibereinstellung);
}
TRm3WinRingberechnung TRm3WinInitstring::Ringberechnung() const {
    return TRm3WinRingberechnung(werte().Ringberechnung);
}
TRm3WinTeilerauswertung TRm3WinInitstring::Teilerauswertung() const {
    return TRm3WinTeilerauswertung(werte().Teilerauswertung);
}
QString TRm3WinInitstring::Teilergrenze() const {
    return werte().Teilergrenze;
}
QString TRm3WinInitstring::Scheibenschusszahl() const {
    return QString::number(werte().Scheibenschusszahl);
}
QString TRm3WinInitstring::Gesamtschusszahl() const {
    return werte().Gesamtschusszahl;
}
QString TRm3WinInitstring::Zwischensummenschusszahl() const {
    return werte().Zwischensummenschusszahl;
}
bool TRm3WinInitstring::Scheibenaufdruck() const {
    return werte().Scheibenaufdruck;
}
bool TRm3WinInitstring::Teilermarkierung() const {
    return werte().Teilermarkierung;
}
QString TRm3WinInitstring::Scheibentext() const {
    return werte().Scheibentext;
}

void TRm3WinInitstring::SetScheibentyp(TRm3WinScheibenTyp value) {
    store([&](Werte& w) { w.Scheibentyp = value; }, true);
}
void TRm3WinInitstring::SetRingauswertung(TRm3WinRingauswertung value) {
    store([&](Werte& w) { w.Ringauswertung = value; }, true);
}
void TRm3WinInitstring::SetKalibereinstellung(TRm3WinKaliber value) {
    store([&](Werte& w) { w.Kalibereinstellung = value; }, true);
}
void TRm3WinInitstring::SetRingberechnung(TRm3WinRingberechnung value) {
    store([&](Werte& w) { w.Ringberechnung = value; }, true);
}
void TRm3WinInitstring::SetTeilerauswertung(TRm3WinTeilerauswertung value) {
    store([&](Werte& w) { w.Teilerauswertung = value; }, true);
}
void TRm3WinInitstring::SetTeilergrenze(const QString& value) {
    store([&](Werte& w) { w.Teilergrenze = telegrammText(value); }, true);
}
bool TRm3WinInitstring::SetScheibenschusszahl(const QString& value) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok)
        return false;
    store([&](Werte& w) { w.Scheibenschusszahl = n; }, true);
    return true;
}
void TRm3WinInitstring::SetGesamtschusszahl(const QString& value) {
    store([&](Werte& w) { w.Gesamtschusszahl = telegrammText(value); }, true);
}
void TRm3WinInitstring::SetZwischensummenschusszahl(const QString& value) {
    store([&](Werte& w) { w.Zwischensummenschusszahl = telegrammText(value); }, true);
}
void TRm3WinInitstring::SetScheibenaufdruck(bool value) {
    store([&](Werte& w) { w.Scheibenaufdruck = value; }, !value);
}
void TRm3WinInitstring::SetTeilermarkierung(bool value) {
    store([&](Werte& w) { w.Teilermarkierung = value; }, value);
}
void TRm3WinInitstring::SetScheibentext(const QString& value) {
    const QString text = telegrammText(value);
    store([&](Werte& w) { w.Scheibentext = text; }, !text.isEmpty());
}

QString TRm3WinInitstring::BuildInitString() const {
    const Werte w = werte();
    QString s;
    s += QLatin1String("SCH=") + enumText(kScheibenTypen, w.Scheibentyp) + QLatin1Char(';');
    s += QLatin1String("RIA=") + enumText(kRingauswertungen, w.Ringauswertung) + QLatin1Char(';');
    s += QLatin1String("KAL=") + enumText(kKaliber, w.Kalibereinstellung) + QLatin1Char(';');
    s += QLatin1String("RIB=") + enumText(kRingberechnungen, w.Ringberechnung) + QLatin1Char(';');
    s += QLatin1String("TEA=") + enumText(kTeilerauswertungen, w.Teilerauswertung) +
         QLatin1Char(';');
    s += QLatin1String("TEG=") + w.Teilergrenze;
    s += QLatin1String(";SSC=") + QString::number(w.Scheibenschusszahl);
    s += QLatin1String(";SGE=") + w.Gesamtschusszahl;
    s += QLatin1String(";SZI=") + w.Zwischensummenschusszahl;
    if (!w.Scheibenaufdruck)
        s += QLatin1String(";KSD");
    if (w.Teilermarkierung)
        s += QLatin1String(";TEM");
    if (!w.Scheibentext.isEmpty())
        s += QLatin1String(";DRT=") + w.Scheibentext;
    return s;
}

void TRm3WinInitstring::AssignTo(TRm3WinInitstring& dest) const {
    if (&dest == this)
        return;
    const Werte w = werte();
    QMutexLocker lock(&dest.m_mutex);
    dest.m_werte = w;
}

// ---------------------------------------------------------------- the send handshake

// The worker's receive side. Every whole telegram of the machine that passes
// the check is acknowledged and handed on wherever the worker reads it: idle,
// or inside a handshake of its own, where the machine may send a telegram
// before it answers (its repeat of one the program has not acknowledged yet).
class TRm3WinCom::Empfang {
public:
    Empfang(TRm3WinCom& com, platform::ComPort& port) : m_com(com), m_port(port) {}

    // Takes bytes of the machine's telegrams in; returns how many telegrams they completed.
    qsizetype lesen(const QByteArray& bytes) {
        const QList<QString> telegrams = m_puffer.feed(bytes);
        for (int i = m_puffer.takeDropped(); i > 0; --i)
            m_port.write(QByteArray(1, ACK));
        for (const QString& telegram : telegrams) {
            m_port.write(QByteArray(1, ACK));
            m_com.empfangen(telegram);
        }
        if (m_puffer.takeStoerung())
            m_com.postError(FehlerPruefzeichen);
        return telegrams.size();
    }
    Empfangspuffer& puffer() { return m_puffer; }

private:
    TRm3WinCom& m_com;
    platform::ComPort& m_port;
    Empfangspuffer m_puffer; // the port's input was cleared as it opened
};

// Only the input is ever cleared, never the output: an ACK just written for the
// machine must reach it.
bool TRm3WinCom::sendeTelegramm(platform::ComPort& port, const QByteArray& frame, int tries,
                                machines::PortWorker* worker, Empfang* empfang) {
    const TRm3WinZeiten z = Zeiten();
    const std::atomic<bool>* stop = worker ? &worker->stopRequested() : nullptr;
    auto pause = [&](int ms) {
        if (worker)
            return worker->sleep(ms);
        QThread::msleep(quint64(ms));
        return true;
    };
    // The next answer to the telegram that waits (STX, ACK, NAK before a
    // telegram's first character), or 0 when none. What the machine sends after
    // its STX are its own telegrams: they go to the receive side, and
    // `telegramme` counts those completed. Without a receive side every byte
    // is an answer. NUL is discarded, as by the line.
    qsizetype telegramme = 0;
    auto antwort = [&]() -> char {
        while (port.inputCount() > 0) {
            const QByteArray b = port.read(1);
            if (b.isEmpty())
                break;
            const char c = b[0];
            if (c == '\0')
                continue;
            if (!empfang ||
                (empfang->puffer().zwischenTelegrammen() && (c == STX || c == ACK || c == NAK)))
                return c;
            telegramme += empfang->lesen(b);
        }
        return 0;
    };

    // Before each ENQ the input is cleared, and with it a telegram begun: what the
    // machine sent before it answers the ENQ, it has not seen acknowledged, and
    // sends again (right behind its STX, or once the exchange is done).
    // Acknowledged now as well, it would arrive twice. So after the ENQ
    // everything before the STX is passed over too.
    bool ready = false;
    for (int i = 0; i < tries && !ready; ++i) {
        if (stop && stop->load())
            return false;
        port.clearInput();
        if (empfang)
            empfang->puffer().verwerfeAngefangenes();
        port.write(QByteArray(1, ENQ));
        if (!pause(z.EnqWarteMs))
            return false;
        while (!ready) {
            const QByteArray b = port.read(1);
            if (b.isEmpty())
                break;
            ready = b[0] == STX;
        }
    }
    if (!ready)
        return false;

    for (int i = 0; i < z.SendeVersuche; ++i) {
        port.write(frame);
        QDeadlineTimer deadline(z.AckWarteMs);
        char answer = 0;
        for (;;) {
            if (!port.waitForInput(int(deadline.remainingTime()), stop)) {
                answer = 0;
                break;
            }
            const qsizetype vorher = telegramme;
            answer = antwort();
            // The machine sent a telegram of its own first: its answer to ours follows it.
            if (telegramme > vorher)
                deadline.setRemainingTime(z.AckWarteMs);
            if (answer == ACK)
                return true;
            // A STX here is a late answer to an earlier ENQ of this handshake, not
            // to the telegram: it must not make the machine get the telegram twice.
            if (answer != 0 && answer != STX)
                break;
        }
        // A telegram begun that stood unfinished for the whole wait is none: the
        // machine sends its telegrams whole, and the next answer must be seen.
        if (empfang && answer == 0)
            empfang->puffer().verwerfeAngefangenes();
        if (stop && stop->load())
            return false;
    }
    return false;
}

// ---------------------------------------------------------------- the component

TRm3WinZeiten& TRm3WinCom::Zeiten() {
    static TRm3WinZeiten zeiten;
    return zeiten;
}

TRm3WinCom::TRm3WinCom(QObject* parent) : MachineComponent(parent), m_einstellstring(this) {}

TRm3WinCom::~TRm3WinCom() {
    SetConnected(false);
}

bool TRm3WinCom::Connected() const {
    QMutexLocker lock(&m_mutex);
    return m_worker != nullptr;
}

bool TRm3WinCom::SetConnected(bool on) {
    if (on) {
        if (Connected())
            return true;
        m_openError.clear();
        const bool opened = m_workerStorage.start(
            m_port, Baudrate,
            [this](platform::ComPort& port, machines::PortWorker& worker) { run(port, worker); },
            &m_openError, machines::PortWorker::AtOpen::ClearInput);
        if (!opened)
            return false;
        {
            QMutexLocker lock(&m_mutex);
            m_worker = &m_workerStorage;
            m_portOpen = true;
        }
        Reset();
        return true;
    }
    {
        // Taken out first, so that nothing is handed to a worker being stopped.
        QMutexLocker lock(&m_mutex);
        if (!m_worker)
            return true;
        m_portOpen = false;
        m_worker = nullptr;
    }
    m_workerStorage.stop();
    return true;
}

void TRm3WinCom::run(platform::ComPort& port, machines::PortWorker& worker) {
    Empfang empfang(*this, port);
    // The machine gets a moment after the line opens before the first ENQ; what
    // it sends meanwhile is taken in and acknowledged as always.
    const QDeadlineTimer ersteEnqAb(Zeiten().OeffnenWarteMs);
    while (!worker.stopRequested()) {
        // Cleared before the look for a job: a job posted from now on ends the wait below.
        worker.clearWake();
        // What the machine sent is taken in (and acknowledged) before the next
        // telegram of ours, whose handshake would clear it away.
        if (port.inputCount() > 0)
            empfang.lesen(port.read(port.inputCount()));
        if (port.lineLost()) {
            // The line went away (an adapter pulled out): reported once, as a
            // machine that does not answer; the window closes the port.
            postError();
            while (worker.sleep(100)) {
            }
            break;
        }
        if (auto frame = ersteEnqAb.hasExpired() ? worker.takeJob() : std::nullopt) {
            // A send that failed for the lost line is reported above, once.
            if (!sendeTelegramm(port, *frame, Zeiten().EnqVersuche, &worker, &empfang) &&
                !worker.stopRequested() && !port.lineLost())
                postError();
            continue;
        }
        if (port.inputCount() == 0)
            port.waitForInput(ersteEnqAb.hasExpired()
                                  ? 100
                                  : int(std::min<qint64>(100, ersteEnqAb.remainingTime())),
                              &worker.wakeRequested());
    }
}

void TRm3WinCom::postError(int code) {
    QMetaObject::invokeMethod(
        this, [this, code] { emit OnError(code); }, Qt::QueuedConnection);
}

// Worker thread: acts on one received telegram and hands it to the window thread.
void TRm3WinCom::empfangen(const QString& telegram) {
    if (telegram.startsWith(QLatin1String("WSE"))) {
        Reset();
    } else if (telegram.startsWith(QLatin1String("STA"))) {
        ClearEditData();
    } else if (IstEditAnforderung(telegram)) {
        bool mitDaten = false;
        {
            QMutexLocker lock(&m_mutex);
            m_editPending = true;
            mitDaten = m_editMitDaten;
        }
        if (!mitDaten)
            QMetaObject::invokeMethod(
                this, [this] { ProcessEdit(); }, Qt::QueuedConnection);
    } else if (telegram.startsWith(QLatin1String("SCH="))) {
        const EditData shot = ParseSchuss(telegram);
        QMutexLocker lock(&m_mutex);
        if (m_editList.size() >= MaxEditSchuesse && !m_editPending)
            m_editList.removeFirst();
        if (m_editList.size() < MaxEditSchuesse)
            m_editList.append(shot);
    }
    QMetaObject::invokeMethod(
        this, [this, telegram] { emit OnData(telegram); }, Qt::QueuedConnection);
}

void TRm3WinCom::post(const QString& telegram) {
    // Called with m_mutex held.
    if (m_worker)
        m_worker->post(Rahmen(telegram));
}

void TRm3WinCom::Reset() {
    QMutexLocker lock(&m_mutex);
    if (!m_worker || !m_portOpen || m_editPending)
        return;
    post(m_einstellstring.BuildInitString());
}

void TRm3WinCom::SetEditMitDaten(bool on) {
    QMutexLocker lock(&m_mutex);
    m_editMitDaten = on;
}

void TRm3WinCom::ClearEditData() {
    QMutexLocker lock(&m_mutex);
    if (!m_editPending)
        m_editList.clear();
}

void TRm3WinCom::ProcessEdit() {
    if (m_editLaeuft) {
        // A prompt of the running exchange is open: this request waits for it.
        ++m_editWartend;
        return;
    }
    m_editLaeuft = true;
    for (;;) {
        QList<EditData> records = EditList();
        for (EditData& r : records) {
            if (r.Status == 'V')
                emit OnEdit(r.Schussnr, r.Ringwert);
            r.Status = 'U';
        }
        {
            // The worker may only have appended meanwhile: a pending edit keeps the list.
            QMutexLocker lock(&m_mutex);
            for (qsizetype i = 0; i < records.size() && i < m_editList.size(); ++i)
                m_editList[i] = records[i];
        }
        sendEdit(records);
        if (m_editWartend == 0)
            break;
        --m_editWartend;
    }
    m_editLaeuft = false;
    QMutexLocker lock(&m_mutex);
    m_editPending = false;
}

void TRm3WinCom::SendEdit() {
    sendEdit(EditList());
}

void TRm3WinCom::sendEdit(const QList<EditData>& records) {
    QMutexLocker lock(&m_mutex);
    if (!m_worker)
        return;
    const QString n = QString::number(records.size());
    post(QStringLiteral("EDI=%1;%1").arg(n));
    for (const EditData& r : records) {
        // One pass over the pattern: a ring text is never read as a placeholder.
        post(QStringLiteral("S=%1;%2;%2;%3")
                 .arg(QString::number(r.Schussnr), r.Ringwert, QString(QLatin1Char(r.Status))));
    }
}

QList<EditData> TRm3WinCom::EditList() const {
    QMutexLocker lock(&m_mutex);
    return m_editList;
}

bool TRm3WinCom::EditPending() const {
    QMutexLocker lock(&m_mutex);
    return m_editPending;
}

bool TRm3WinCom::probe(platform::ComPort& port, QString& reply) {
    const TRm3WinZeiten z = Zeiten();
    QThread::msleep(quint64(z.OeffnenWarteMs));
    const bool ok =
        sendeTelegramm(port, Rahmen(QStringLiteral("TYP")), z.EnqVersuche, nullptr, nullptr);
    if (ok) {
        QThread::msleep(quint64(z.TypAntwortMs));
        // The reply ("TYP=" + model) is read like every telegram of the machine:
        // only one that passes the check is acknowledged and names the model; a
        // garbled one (or none) leaves the model empty.
        Empfangspuffer empfang;
        const QList<QString> telegramme = empfang.feed(port.read(port.inputCount()));
        for (const QString& telegramm : telegramme) {
            port.write(QByteArray(1, ACK));
            if (reply.isEmpty())
                reply = telegramm.mid(4);
        }
    }
    return ok;
}
