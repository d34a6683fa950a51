#pragma once
// A Rika SAG 1 on the far end of a pseudo-terminal: it answers the start byte
// with its version text, SYN with SOH and a data frame (SOH, text, EOT, one
// more byte) or with 0x00, takes a frame with 0x0C, and answers every command
// (ESC, text, CR) with one byte. See PolledSimulator for the script.
#include "PolledSimulator.h"

#include <QStringList>

class RikaSimulator : public PolledSimulator {
public:
    RikaSimulator();
    ~RikaSimulator() override;

    void setVersion(const QByteArray& version); // the answer to the start byte; empty: none

    QStringList commands() const; // the command texts received, in order

protected:
    void onSessionStart() override;
    void onOtherByte(char c) override;

private:
    QByteArray m_version = "123";
    bool m_inCommand = false;
    QByteArray m_command;
    QStringList m_commands;
};
