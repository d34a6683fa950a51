/*
 * Runs the probe shared by all machine families in two ways: Test on a port opened and closed in
 * the calling thread, and StartTest on m_testWorker, handing the result back by a queued call.
 * TestOnWorker waits for that call in a nested event loop. createMachine maps a settings type
 * number to its family class.
 */
#include "machines/MachineComponent.h"

#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"

#include <QEventLoop>
#include <QThread>

MachineComponent::MachineComponent(QObject* parent) : QObject(parent) {}

MachineComponent::~MachineComponent() {
    m_testWorker.stop();
}

bool MachineComponent::Test() {
    QString reply;
    return Test(reply);
}

bool MachineComponent::Test(QString& reply) {
    reply.clear();
    // The open port belongs to its worker; no second thread may touch it.
    if (Connected() || TestRunning())
        return false;
    // Cleared first so a message from an earlier failure does not outlive a successful open.
    m_openError.clear();
    platform::ComPort port;
    if (!port.open(m_port, baudRate())) {
        m_openError = port.errorText();
        return false;
    }
    const bool found = probe(port, reply);
    port.close();
    return found;
}

bool MachineComponent::StartTest() {
    if (Connected() || TestRunning())
        return false;
    m_openError.clear();
    // The body runs on the worker thread and touches only the port and probe; the queued call with
    // this as context brings found and a copy of reply back to this object's thread.
    return m_testWorker.start(
        m_port, baudRate(),
        [this](platform::ComPort& port, machines::PortWorker&) {
            QString reply;
            const bool found = probe(port, reply);
            QMetaObject::invokeMethod(
                this,
                [this, found, reply] {
                    m_testWorker.stop(); // the body has ended: this only joins
                    emit TestFinished(found, reply);
                },
                Qt::QueuedConnection);
        },
        &m_openError);
}

bool MachineComponent::TestOnWorker(QString& reply) {
    reply.clear();
    QEventLoop loop;
    bool found = false;
    // Connected before StartTest, so the queued TestFinished cannot arrive unseen; the references
    // point to locals that outlive the loop.
    const auto connection =
        connect(this, &MachineComponent::TestFinished, &loop, [&](bool f, const QString& r) {
            found = f;
            reply = r;
            loop.quit();
        });
    // When StartTest fails no signal follows, so the loop is skipped and false is returned; during
    // the loop, user input is held back while painting continues.
    if (StartTest())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Without this, a later TestFinished would reach a lambda whose captured locals are gone.
    disconnect(connection);
    return found;
}

std::unique_ptr<MachineComponent> createMachine(int maschinentyp, QObject* parent) {
    // DisagRm2 and DisagRm3 share TRm3WinCom; an int outside the enum matches no case and gives
    // nullptr.
    switch (MachineType(maschinentyp)) {
    case MachineType::DisagRm2:
    case MachineType::DisagRm3:
        return std::make_unique<TRm3WinCom>(parent);
    case MachineType::RikaSag1:
        return std::make_unique<TRikaCom>(parent);
    case MachineType::Sam4000:
        return std::make_unique<TSamCom>(parent);
    case MachineType::None:
        break;
    }
    return nullptr;
}
