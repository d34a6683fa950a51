/*
 * Plays the Rika machine on top of PolledSimulator's polling script. The constructor hands the
 * base its script bytes and starts its thread. Bytes the base does not handle arrive in
 * onOtherByte, which collects commands from ESC to CR and acknowledges each one.
 */
#include "RikaSimulator.h"

namespace {
constexpr char ESC = 0x1B, CR = 0x0D, ACK = 0x06;
}

RikaSimulator::RikaSimulator()
    : PolledSimulator({char(0xD3), char(0xD0), 0x16, 0x0C, 0x01, 0x04, QByteArray(1, 0x00), 0x00}) {
    // A millisecond per answer, as a serial line takes, not the instant
    // answer of a pseudo-terminal.
    setDelayMs(1);
    startThread();
}

RikaSimulator::~RikaSimulator() {
    stopThread();
}

void RikaSimulator::setVersion(const QByteArray& version) {
    QMutexLocker lock(&mutex());
    m_version = version;
}

QStringList RikaSimulator::commands() const {
    QMutexLocker lock(&mutex());
    return m_commands;
}

// Each new session drops a half-read command. An empty version means the start byte gets no
// answer.
void RikaSimulator::onSessionStart() {
    m_inCommand = false;
    if (!m_version.isEmpty())
        writeAfter(answerDelay(), m_version);
}

// A second ESC starts the command afresh. A CR outside a command, and any byte outside one, is
// ignored.
void RikaSimulator::onOtherByte(char c) {
    if (c == ESC) {
        m_inCommand = true;
        m_command.clear();
    } else if (m_inCommand && c == CR) {
        m_inCommand = false;
        m_commands.append(QString::fromLatin1(m_command));
        writeAfter(answerDelay(), QByteArray(1, ACK));
    } else if (m_inCommand) {
        m_command.append(c);
    }
}
