/*
 * Turns logind's PrepareForSleep signal into willSleep and didWake, and holds sleep locks as file
 * descriptors. A lock lasts as long as its descriptor stays open, so assigning an empty descriptor
 * to a member releases that lock. The constructor subscribes first and takes the delay lock only
 * if that worked; the slot then drops it before each sleep and takes it again after waking.
 */
#include "SleepNotifier.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

constexpr int CALL_TIMEOUT_MS = 2000;
constexpr const char *DELAY_REASON = "Releases the lens before sleeping";

} // namespace

SleepNotifier::SleepNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , bus(bus)
{
    if (!this->bus.isConnected())
        return;
    watching = this->bus.connect(QLatin1String(SERVICE), QLatin1String(PATH), QLatin1String(INTERFACE),
                                 QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    // Without the signal nothing would release this lock before a sleep, and it would only hold
    // the machine up.
    if (watching)
        delayLock = inhibit(QStringLiteral("delay"), QLatin1String(DELAY_REASON));
}

void SleepNotifier::setBlockingSleep(bool block)
{
    // A refused block lock leaves the descriptor invalid, so a later call with true asks again.
    if (block == blockLock.isValid())
        return;
    blockLock = block ? inhibit(QStringLiteral("block"), QStringLiteral("Lens firmware is being updated"))
                      : QDBusUnixFileDescriptor();
}

void SleepNotifier::onPrepareForSleep(bool start)
{
    if (start) {
        // Directly connected slots finish before this returns, so their work still runs under the
        // delay lock.
        emit willSleep();
        delayLock = QDBusUnixFileDescriptor(); // closing the descriptor lets the machine go
        return;
    }
    emit didWake();
    if (!delayLock.isValid())
        delayLock = inhibit(QStringLiteral("delay"), QLatin1String(DELAY_REASON));
}

QDBusUnixFileDescriptor SleepNotifier::inhibit(const QString &mode, const QString &why)
{
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QLatin1String(SERVICE)).value())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                                       QLatin1String(INTERFACE), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QCoreApplication::applicationName() << why << mode;
    // Blocks the calling thread for up to two seconds; an error or timeout yields an invalid
    // descriptor, which callers store as "no lock".
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    return reply.isValid() ? reply.value() : QDBusUnixFileDescriptor();
}
