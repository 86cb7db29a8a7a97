#include "FakeLogind.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <poll.h>
#include <unistd.h>

namespace {

const QString SERVICE_CONNECTION = QStringLiteral("fake-logind");
const QString CLIENT_CONNECTION = QStringLiteral("client-under-test");

} // namespace

FakeLogind::FakeLogind() = default;

FakeLogind::~FakeLogind()
{
    if (thread.isRunning()) {
        // Off the bus from its own thread, then back to the thread that deletes it.
        QThread *owner = QCoreApplication::instance()->thread();
        QMetaObject::invokeMethod(this, [this, owner] {
            QDBusConnection service(SERVICE_CONNECTION);
            service.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
            service.unregisterService(QStringLiteral("org.freedesktop.login1"));
            moveToThread(owner);
        }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QDBusConnection::disconnectFromBus(CLIENT_CONNECTION);
    QDBusConnection::disconnectFromBus(SERVICE_CONNECTION);
    for (const Inhibitor &call : calls)
        ::close(call.heldEnd);
    // Asked to end, the daemon removes its socket from the temporary folder; killed, it cannot.
    daemon.terminate();
    if (!daemon.waitForFinished(5000)) {
        daemon.kill();
        daemon.waitForFinished(1000);
    }
}

bool FakeLogind::start()
{
    // The bus goes with the test, also when the test dies.
    daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000))
        return false;
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    thread.start();
    moveToThread(&thread);
    // Registered from its own thread, where the bus's helpers for it must live too.
    bool registered = false;
    QMetaObject::invokeMethod(this, [&] {
        QDBusConnection service = QDBusConnection::connectToBus(address, SERVICE_CONNECTION);
        registered = service.isConnected() && service.registerService(QStringLiteral("org.freedesktop.login1"))
                     && service.registerObject(QStringLiteral("/org/freedesktop/login1"), this,
                                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    }, Qt::BlockingQueuedConnection);
    return registered;
}

QDBusConnection FakeLogind::clientBus() const
{
    return QDBusConnection::connectToBus(address, CLIENT_CONNECTION);
}

void FakeLogind::sendPrepareForSleep(bool start)
{
    QMetaObject::invokeMethod(this, [this, start] { emit PrepareForSleep(start); }, Qt::QueuedConnection);
}

QList<FakeLogind::Inhibitor> FakeLogind::inhibitors() const
{
    QMutexLocker lock(&mutex);
    return calls;
}

QDBusUnixFileDescriptor FakeLogind::Inhibit(const QString &what, const QString &who, const QString &why,
                                            const QString &mode)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {};
    {
        QMutexLocker lock(&mutex);
        calls.append({what, who, why, mode, ends[1]});
    }
    // The descriptor object keeps a copy; the original read end goes at once.
    QDBusUnixFileDescriptor handedOut(ends[0]);
    ::close(ends[0]);
    return handedOut;
}

bool FakeLogind::isHeld(int index) const
{
    // The write end of a pipe reports an error once no read end is open anywhere.
    pollfd end{inhibitors().value(index).heldEnd, POLLOUT, 0};
    return ::poll(&end, 1, 0) >= 0 && !(end.revents & (POLLERR | POLLHUP));
}

int FakeLogind::heldCount(const QString &mode) const
{
    const QList<Inhibitor> all = inhibitors();
    int held = 0;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].mode == mode && isHeld(i))
            ++held;
    return held;
}
