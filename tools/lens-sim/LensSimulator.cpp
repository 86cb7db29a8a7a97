/*
 * Forwards the public calls to two places: settings and records go straight to the locked
 * LensState on the caller's thread, while whatever touches the pty is run on the simulator's
 * thread and waited for. The constructor starts that thread with the session already moved to it,
 * and the destructor stops it before the shared state goes away.
 */
#include "LensSimulator.h"

#include "LensSession.h"
#include "LensState.h"

#include <QThread>

class LensSimulator::Private
{
public:
    // Runs `run` on the simulator's thread and returns its result; directly when already there.
    bool onSimulatorThread(const std::function<bool()> &run)
    {
        // A blocking queued call to the own thread would wait for itself forever.
        if (QThread::currentThread() == &thread)
            return run();
        bool result = false;
        QMetaObject::invokeMethod(session, run, Qt::BlockingQueuedConnection, &result);
        return result;
    }

    // Declared before the thread and so destroyed after it; the session holds a reference to this
    // state.
    LensState state;
    QThread thread;
    LensSession *session = nullptr; // lives on `thread`, which deletes it when it finishes
};

LensSimulator::LensSimulator(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Created without a parent, since an object with a parent cannot be moved to another thread.
    // Its pty and restart timer are its children and move along.
    d->session = new LensSession(d->state);
    d->session->moveToThread(&d->thread);
    connect(&d->thread, &QThread::finished, d->session, &QObject::deleteLater);
    // Queued: the signals reach their receivers on this object's thread, as QSignalSpy needs.
    connect(d->session, &LensSession::frameReceived, this, &LensSimulator::frameReceived);
    connect(d->session, &LensSession::devicePathChanged, this, &LensSimulator::devicePathChanged);
    d->thread.setObjectName(QStringLiteral("lens-sim"));
    d->thread.start();
}

LensSimulator::~LensSimulator()
{
    d->thread.quit();
    // A QThread must not be destroyed while it runs, so the destructor blocks until the event loop
    // has ended.
    d->thread.wait();
}

bool LensSimulator::start()
{
    return d->onSimulatorThread([this] { return d->session->open(); });
}

QString LensSimulator::devicePath() const
{
    return d->state.devicePath();
}

void LensSimulator::setConnectStatus(quint8 status)
{
    d->state.setConnectStatus(status);
}

void LensSimulator::setBasicInfo(const QByteArray &block)
{
    // The change is made under the lock, so a command being answered sees either the old block or
    // the new one through withMemory().
    d->state.withMemory([&](LensMemory &memory) { memory.setBasicInfo(block); });
}

void LensSimulator::setSettingsImage(const QByteArray &image)
{
    d->state.withMemory([&](LensMemory &memory) { memory.setSettingsImage(image); });
}

void LensSimulator::setDefaultSettingsImage(const QByteArray &image)
{
    d->state.withMemory([&](LensMemory &memory) { memory.setDefaultSettingsImage(image); });
}

QByteArray LensSimulator::settingsImage() const
{
    // The lambda returns by value, so the image is still valid after the lock is released.
    return d->state.withMemory([](const LensMemory &memory) { return memory.settingsImage(); });
}

void LensSimulator::addFault(const Fault &fault)
{
    d->state.addFault(fault);
}

void LensSimulator::setStandingFault(const Fault &fault)
{
    d->state.setStandingFault(fault);
}

void LensSimulator::clearFaults()
{
    d->state.clearFaults();
}

void LensSimulator::releaseHeldReplies()
{
    d->onSimulatorThread([this] {
        d->session->releaseHeldReplies();
        // The value is unused; onSimulatorThread() takes functions that return bool.
        return true;
    });
}

QList<QByteArray> LensSimulator::receivedFrames() const
{
    return d->state.frames();
}

QList<qint32> LensSimulator::receivedFrameRates() const
{
    return d->state.frameRates();
}

void LensSimulator::clearReceivedFrames()
{
    d->state.clearFrames();
}

bool LensSimulator::waitForFrames(int count, int timeoutMs) const
{
    // Blocks the calling thread only, so frames keep being received meanwhile.
    return d->state.waitForFrames(count, timeoutMs);
}

void LensSimulator::setLoaderGreeting(const QByteArray &bytes)
{
    d->state.setLoaderGreeting(bytes);
}

void LensSimulator::addBlockAnswer(const QByteArray &bytes)
{
    d->state.addBlockAnswer(bytes);
}

void LensSimulator::setEotAnswers(const QByteArray &first, const QByteArray &second)
{
    d->state.setEotAnswers(first, second);
}

void LensSimulator::setRestartsOnSystemUpdate(bool restarts)
{
    d->state.setRestartsOnSystemUpdate(restarts);
}

QList<LensSimulator::FirmwareImage> LensSimulator::firmwareImages() const
{
    return d->state.images();
}

bool LensSimulator::waitForFirmwareImages(int count, int timeoutMs) const
{
    return d->state.waitForFinishedImages(count, timeoutMs);
}

void LensSimulator::disappear()
{
    d->onSimulatorThread([this] {
        // Also stops a pending restart, so the lens stays away until it is opened again. The path
        // is already empty when this function returns.
        d->session->close();
        return true;
    });
}

bool LensSimulator::reappear()
{
    return start();
}
