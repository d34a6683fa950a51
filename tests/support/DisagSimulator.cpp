/*
 * Plays the Disag machine's side of the serial line for tests. Incoming bytes go through onBytes,
 * which answers the configured ENQ of an exchange with STX, takes an ACK as confirmation of the
 * machine's pending telegram and hands each CR-ended line to telegrammEmpfangen, which records it
 * with its checksum result and answers ACK or NAK. onTick sends the front of the outgoing queue
 * when the line is free and repeats it until an ACK removes it. Setters and queries take mutex(),
 * as queue and counters are shared with the thread started in the constructor.
 */
#include "DisagSimulator.h"

#include <utility>

namespace {
constexpr char ENQ = 0x05, STX = 0x02, ACK = 0x06, NAK = 0x15, CR = 0x0D;
// Without a telegram for this long, the machine gives up waiting for one.
constexpr int kEmpfangsAbbruchMs = 3000;
} // namespace

DisagSimulator::DisagSimulator() {
    startThread();
}

DisagSimulator::~DisagSimulator() {
    stopThread();
}

// XOR of all text bytes; a result outside 0x20..0x7F is shifted up by 0x20 modulo 256, so 0x05
// becomes 0x25.
char DisagSimulator::pruefzeichen(const QByteArray& text) {
    unsigned x = 0;
    for (char c : text)
        x ^= uchar(c);
    if (x < 0x20 || x >= 0x80)
        x = (x + 0x20) & 0xFF;
    return char(x);
}

QByteArray DisagSimulator::rahmen(const QByteArray& text) {
    return text + pruefzeichen(text) + CR;
}

void DisagSimulator::setStxBeiEnq(int k) {
    QMutexLocker lock(&mutex());
    m_stxBeiEnq = k;
}

void DisagSimulator::setAntworten(const QList<Antwort>& a) {
    QMutexLocker lock(&mutex());
    m_antworten = a;
}

void DisagSimulator::setVerzoegerungMs(int ms) {
    QMutexLocker lock(&mutex());
    m_verzoegerungMs = ms;
}

void DisagSimulator::setZufall(quint32 seed, double nakAnteil, double spaetAnteil, int spaetMs) {
    QMutexLocker lock(&mutex());
    m_zufall = true;
    m_rng.seed(seed);
    m_nakAnteil = nakAnteil;
    m_spaetAnteil = spaetAnteil;
    m_spaetMs = spaetMs;
}

void DisagSimulator::setWiederholungMs(int ms) {
    QMutexLocker lock(&mutex());
    m_wiederholungMs = ms;
}

void DisagSimulator::setWiederholungNachStx(bool ja) {
    QMutexLocker lock(&mutex());
    m_wiederholungNachStx = ja;
}

void DisagSimulator::setAufgebenNach(int wiederholungen) {
    QMutexLocker lock(&mutex());
    m_aufgebenNach = wiederholungen;
}

void DisagSimulator::setNulDavor(bool nul) {
    QMutexLocker lock(&mutex());
    m_nulDavor = nul;
}

// With setNulDavor, every reply is preceded by one NUL byte.
void DisagSimulator::antworte(int ms, const QByteArray& bytes) {
    writeAfter(ms, m_nulDavor ? QByteArray(1, '\0') + bytes : bytes);
}

void DisagSimulator::setModell(const QByteArray& modell) {
    QMutexLocker lock(&mutex());
    m_modell = modell;
}

void DisagSimulator::setModellGestoert(bool gestoert) {
    QMutexLocker lock(&mutex());
    m_modellGestoert = gestoert;
}

void DisagSimulator::setWarteAufEinstellungen(bool warten) {
    QMutexLocker lock(&mutex());
    m_warteAufEinstellungen = warten;
}

void DisagSimulator::sende(const QByteArray& telegramm) {
    sende(QList<QByteArray>{telegramm});
}

void DisagSimulator::sende(const QList<QByteArray>& telegramme) {
    QMutexLocker lock(&mutex());
    for (const QByteArray& t : telegramme)
        m_ausgang.push_back({rahmen(t), 0});
}

// Only the first telegram waits ms after the last ACK; the rest follow as soon as each one before
// them is confirmed.
void DisagSimulator::sendeNachPause(int ms, const QList<QByteArray>& telegramme) {
    QMutexLocker lock(&mutex());
    for (const QByteArray& t : telegramme) {
        m_ausgang.push_back({rahmen(t), 0, ms});
        ms = 0;
    }
}

// A strip is STA=, the shot and WSC= after pauseMs, then WSE= after endePauseMs.
void DisagSimulator::sendeStreifen(int nr, const QByteArray& schuss, int pauseMs, int endePauseMs) {
    const QByteArray n = QByteArray::number(nr);
    sendeNachPause(pauseMs, {"STA=" + n, schuss, "WSC=" + n});
    sendeNachPause(endePauseMs, {"WSE=" + n});
}

// The first mal sends of this telegram go out with a corrupted check character.
void DisagSimulator::sendeGestoert(const QByteArray& telegramm, int mal) {
    QMutexLocker lock(&mutex());
    m_ausgang.push_back({rahmen(telegramm), mal});
}

// Ten shots numbered 1 to 10 with the given ring, Teiler 300.0 and angle 0.0.
QList<QByteArray> DisagSimulator::serie(const char* ring) {
    QList<QByteArray> s;
    for (int n = 1; n <= 10; ++n)
        s << QByteArray("SCH=") + QByteArray::number(n) + ';' + ring + ";300.0;0.0;G";
    return s;
}

// Writes at once, outside the queue, so nothing waits for an ACK or is repeated.
void DisagSimulator::sendeRoh(const QByteArray& bytes) {
    QMutexLocker lock(&mutex());
    write(bytes);
}

QList<DisagSimulator::Telegramm> DisagSimulator::empfangen() const {
    QMutexLocker lock(&mutex());
    return m_empfangen;
}

QList<QByteArray> DisagSimulator::empfangeneTexte() const {
    QList<QByteArray> texte;
    for (const Telegramm& t : empfangen())
        texte.append(t.text);
    return texte;
}

int DisagSimulator::enqAnzahl() const {
    QMutexLocker lock(&mutex());
    return m_enqGesamt;
}

int DisagSimulator::ausstehend() const {
    QMutexLocker lock(&mutex());
    return int(m_ausgang.size());
}

int DisagSimulator::quittiert() const {
    QMutexLocker lock(&mutex());
    return m_quittiert;
}

int DisagSimulator::wiederholt() const {
    QMutexLocker lock(&mutex());
    return m_wiederholt;
}

int DisagSimulator::aufgegeben() const {
    QMutexLocker lock(&mutex());
    return m_aufgegeben;
}

// Drops the front telegram once it has been repeated m_aufgebenNach times, with zero or less never
// giving up, and resets the send state for the next one.
bool DisagSimulator::frontAufgeben() {
    if (m_aufgebenNach <= 0 || m_frontWiederholt < m_aufgebenNach)
        return false;
    m_ausgang.pop_front();
    ++m_aufgegeben;
    m_gesendetMs = -1;
    m_frontGesendet = false;
    m_frontWiederholt = 0;
    return true;
}

QByteArray DisagSimulator::sendeFront() {
    // The first send of the front only marks it sent; each later one counts as a repetition.
    if (std::exchange(m_frontGesendet, true)) {
        ++m_wiederholt;
        ++m_frontWiederholt;
    }
    m_gesendetMs = nowMs();
    QByteArray t = m_ausgang.front().rahmen;
    // Flips the lowest bit of the check character, the byte just before CR.
    if (m_ausgang.front().gestoert > 0) {
        --m_ausgang.front().gestoert;
        t[t.size() - 2] = char(t[t.size() - 2] ^ 0x01); // still no control byte
    }
    return t;
}

int DisagSimulator::verzoegerung() {
    // With setZufall, a share m_spaetAnteil of replies is delayed by 1 to m_spaetMs ms; otherwise
    // the fixed delay applies.
    if (m_zufall && std::uniform_real_distribution<double>(0, 1)(m_rng) < m_spaetAnteil)
        return std::uniform_int_distribution<int>(1, std::max(m_spaetMs, 1))(m_rng);
    return m_verzoegerungMs;
}

void DisagSimulator::onBytes(const QByteArray& bytes) {
    for (char c : bytes) {
        if (c == ENQ) {
            ++m_enqGesamt;
            ++m_enqImAustausch;
            // The machine takes the line: its own telegram goes out again afterwards.
            if (!m_ausgang.empty())
                m_gesendetMs = -1;
            // Only the m_stxBeiEnq-th ENQ of an exchange and later ones get STX, so with 3 the
            // first two are ignored and 0 never answers; the count resets when the machine ACKs a
            // telegram or receive mode times out.
            if (m_stxBeiEnq > 0 && m_enqImAustausch >= m_stxBeiEnq) {
                m_empfangsModus = true;
                m_letzterEmpfangMs = nowMs();
                m_zeile.clear();
                const int d = verzoegerung();
                antworte(d, QByteArray(1, STX));
                // With setWiederholungNachStx, a telegram already sent and not confirmed goes out
                // again right behind the STX.
                if (m_wiederholungNachStx && !m_ausgang.empty() && m_frontGesendet &&
                    !frontAufgeben())
                    writeAfter(d, sendeFront());
                // onTick sends nothing until the delayed replies are due.
                m_belegtBisMs = std::max(m_belegtBisMs, nowMs() + d);
            }
            continue;
        }
        // Before a telegram's first character an ACK is no text: it answers the
        // machine's telegram, also while the machine waits for one of the program.
        if (c == ACK && m_zeile.isEmpty()) {
            // An ACK with nothing sent is ignored.
            if (!m_ausgang.empty() && m_frontGesendet) {
                const QByteArray quittiert = m_ausgang.front().rahmen;
                m_ausgang.pop_front();
                ++m_quittiert;
                m_gesendetMs = -1;
                m_frontGesendet = false;
                m_frontWiederholt = 0;
                m_quittiertMs = nowMs();
                // After WSC=- is confirmed, sending pauses for an edit; after WSE, for settings
                // when setWarteAufEinstellungen is on.
                if (quittiert.startsWith("WSC=-")) {
                    m_warten = Warten::Edit;
                    m_editOffen = -1;
                } else if (quittiert.startsWith("WSE") && m_warteAufEinstellungen) {
                    m_warten = Warten::Einstellungen;
                }
                m_wartenSeitMs = nowMs();
            }
            continue;
        }
        if (c == CR) {
            telegrammEmpfangen();
            continue;
        }
        m_zeile.append(c);
        m_letzterEmpfangMs = nowMs();
    }
}

void DisagSimulator::telegrammEmpfangen() {
    // The last byte of the line is the check character, compared with one computed over the rest;
    // an empty line is dropped without a reply.
    const QByteArray zeile = m_zeile;
    m_zeile.clear();
    m_letzterEmpfangMs = nowMs();
    if (zeile.isEmpty())
        return;
    const QByteArray text = zeile.left(zeile.size() - 1);
    const bool ok = pruefzeichen(text) == zeile.back();
    m_empfangen.append({text, ok});

    // Scripted answers are used first, then random NAKs; a wrong check character always gets NAK.
    Antwort antwort = Antwort::Ack;
    if (!m_antworten.isEmpty())
        antwort = m_antworten.takeFirst();
    else if (m_zufall && std::uniform_real_distribution<double>(0, 1)(m_rng) < m_nakAnteil)
        antwort = Antwort::Nak;
    if (!ok)
        antwort = Antwort::Nak;

    const int d = verzoegerung();
    if (antwort == Antwort::Ack && ok) {
        // The wait after WSE ends with the first SCH=; the edit wait takes n from EDI=n and ends
        // after n S= telegrams, so EDI=2 needs two, and EDI=0 ends it at once.
        if (m_warten == Warten::Einstellungen && text.startsWith("SCH=")) {
            m_warten = Warten::Nichts;
        } else if (m_warten == Warten::Edit && text.startsWith("EDI=")) {
            m_editOffen = text.mid(4).split(';').value(0).toInt();
        } else if (m_warten == Warten::Edit && m_editOffen > 0 && text.startsWith("S=")) {
            --m_editOffen;
        }
        if (m_warten == Warten::Edit && m_editOffen == 0)
            m_warten = Warten::Nichts;
    }
    if (antwort == Antwort::Ack) {
        antworte(d, QByteArray(1, ACK));
        // A TYP query gets the model telegram after the ACK, with a corrupted check when
        // setModellGestoert is on.
        if (text == "TYP" && !m_modell.isEmpty()) {
            QByteArray modell = rahmen("TYP=" + m_modell);
            if (m_modellGestoert)
                modell[modell.size() - 2] = char(modell[modell.size() - 2] ^ 0x01);
            antworte(d, modell);
        }
        // A confirmed telegram ends the exchange, so the next ENQ counts from 1 again.
        m_empfangsModus = false;
        m_enqImAustausch = 0;
    } else if (antwort == Antwort::Nak) {
        antworte(d, QByteArray(1, NAK));
    }
    m_belegtBisMs = std::max(m_belegtBisMs, nowMs() + d);
}

void DisagSimulator::onTick() {
    const qint64 now = nowMs();
    // After 3000 ms without a byte the exchange is abandoned together with its partial line.
    if (m_empfangsModus && now - m_letzterEmpfangMs > kEmpfangsAbbruchMs) {
        m_empfangsModus = false;
        m_enqImAustausch = 0;
        m_zeile.clear();
    }
    // A wait for an edit or settings lasts at most m_wiederholungMs.
    if (m_warten != Warten::Nichts && now - m_wartenSeitMs > m_wiederholungMs)
        m_warten = Warten::Nichts;
    // The queue is served only when no exchange, wait, delay or pending reply holds the line.
    if (m_empfangsModus || m_warten != Warten::Nichts || now < m_belegtBisMs || repliesPending() ||
        m_ausgang.empty())
        return;
    // A sent telegram is repeated only after m_wiederholungMs without an ACK; an ENQ sets
    // m_gesendetMs to -1 so this wait is skipped.
    if (m_gesendetMs >= 0 && now - m_gesendetMs < m_wiederholungMs)
        return;
    if (m_frontGesendet && frontAufgeben())
        return;
    // The pause counts from the last ACK and applies only before the telegram's first send.
    if (!m_frontGesendet && now - m_quittiertMs < m_ausgang.front().pauseMs)
        return;
    // Like a serial line at 38400 Bd, the telegram arrives in pieces.
    const QByteArray t = sendeFront();
    // The first half goes now, the rest 1 ms later.
    const qsizetype mitte = t.size() / 2;
    write(t.left(mitte));
    writeAfter(1, t.mid(mitte));
}
