#include "LensClient.h"

#include "DiagnosticLog.h"
#include "LensLink.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

void LensClient::request(const CommDataFormat &frame, Completion completion)
{
    LensLink::requestQueue().start([frame, completion = std::move(completion)]() mutable {
        performRequest(frame, std::move(completion));
    });
}

void LensClient::reopenIfClosed()
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    if (!usb.isOpen())
        reconnect(); // a failed reopen shows up as a failed write
}

void LensClient::performRequest(const CommDataFormat &frame, Completion completion)
{
    reopenIfClosed();
    QSemaphore &semaphore = LensLink::requestSemaphore();
    semaphore.acquire();
    // The semaphore is held until the caller's completion has returned.
    Completion releasing = [completion = std::move(completion), &semaphore](bool ok, const QByteArray &data) {
        completion(ok, data);
        semaphore.release();
    };
    auto exchange = LensLink::usbSerialInterface().sendAndWait(frame, std::move(releasing), RESPONSE_TIMEOUT_MS);
    if (exchange.takenBack)
        exchange.takenBack(false, QByteArray());
}

void LensClient::sendWithoutReply(const CommDataFormat &frame, bool reopenClosedPort)
{
    if (reopenClosedPort)
        reopenIfClosed();
    QSemaphore &semaphore = LensLink::requestSemaphore();
    if (!semaphore.tryAcquire(1, SEND_WITHOUT_REPLY_WAIT_MS))
        return; // a request is still in flight; this command is not worth blocking the caller for
    auto exchange = LensLink::usbSerialInterface().sendAndWait(
        frame, [&semaphore](bool, const QByteArray &) { semaphore.release(); }, RESPONSE_TIMEOUT_MS);
    if (exchange.takenBack)
        exchange.takenBack(false, QByteArray());
}

bool LensClient::waitUntilIdle(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Queued requests first; then the one in flight, which holds the semaphore until its
    // completion has returned.
    if (!LensLink::requestQueue().waitForDone(timeoutMs))
        return false;
    QSemaphore &semaphore = LensLink::requestSemaphore();
    if (!semaphore.tryAcquire(1, int(qMax<qint64>(0, timeoutMs - clock.elapsed()))))
        return false;
    semaphore.release();
    return true;
}

void LensClient::checkResponseStatus(bool ok, const QByteArray &data, const Completion &completion)
{
    const bool refused = data.size() >= 2 && (quint8(data[0]) & CommDataFormat::bitStatusError);
    completion(ok && !refused, data);
}

bool LensClient::connect(RemovalCallback onRemove, bool *lackedPermission)
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    bool refused = false;
    for (const QString &path : LensLink::usbSerialPortList().findPorts()) {
        DiagnosticLog::print(QStringLiteral("path = ") + path);
        if (usb.open(path, onRemove)) {
            // Also when the port was open already: the caller's removal callback must be the one.
            usb.setOnRemove(std::move(onRemove));
            if (lackedPermission)
                *lackedPermission = false;
            return true;
        }
        refused = refused || usb.lastOpenLackedPermission();
    }
    if (lackedPermission)
        *lackedPermission = refused;
    return false;
}

bool LensClient::reconnect()
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    for (const QString &path : LensLink::usbSerialPortList().findPorts()) {
        DiagnosticLog::print(QStringLiteral("path = ") + path);
        if (usb.reOpen(path))
            return true;
    }
    return false;
}

void LensClient::closePort()
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    usb.clearOnRemove();
    if (!usb.isOpen())
        return;
    usb.closePort();
    const auto closed = [&usb] { return !usb.isOpen(); };
    bool done = false;
    for (int i = 0; i < 10 && !(done = closed()); ++i)
        QThread::msleep(10);
    for (int s = 0; s < CLOSE_GIVE_UP_SECONDS && !(done = closed()); ++s)
        QThread::sleep(1);
    if (!done)
        usb.dropPort(); // a port that never reports closed must not hang its caller
    DiagnosticLog::print(QStringLiteral("Port Close"));
}
