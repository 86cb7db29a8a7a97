/*
 * Holds the process-wide state of the link: a serial interface living on its own thread, two
 * one-thread worker pools, a semaphore and the list of accepted devices. The state is created by
 * the first accessor called, but the link thread starts only when the serial interface is first
 * asked for. That same call registers the shutdown routine, provided an application object exists
 * by then.
 */
#include "LensLink.h"

#include "UsbSerialInterface.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace {

constexpr int SHUTDOWN_WAIT_MS = 3000;

QThreadPool *makeSerialPool()
{
    auto *pool = new QThreadPool;
    pool->setMaxThreadCount(1);
    // Without expiry the one worker thread stays alive between jobs instead of ending when idle.
    pool->setExpiryTimeout(-1);
    return pool;
}

struct LinkState
{
    QThread *thread = nullptr;
    UsbSerialInterface *usb = nullptr;
    QThreadPool *requests = makeSerialPool();
    QThreadPool *firmware = makeSerialPool();
    QSemaphore semaphore{1};
    QMutex listMutex;
    std::optional<UsbSerialPortList> portList;
};

LinkState &state()
{
    // Deliberately never destroyed: the link lives as long as the process.
    static LinkState *link = new LinkState;
    return *link;
}

// Lets pending requests end, closes the port and stops the link thread before the application
// object goes away.
void shutDownLink()
{
    LinkState &link = state();
    link.requests->waitForDone(SHUTDOWN_WAIT_MS);
    link.firmware->waitForDone(SHUTDOWN_WAIT_MS);
    if (link.thread) {
        // The port is dropped while the link thread's event loop still runs, since dropPort does
        // its work there; after quit nothing would serve that call.
        link.usb->dropPort();
        link.thread->quit();
        link.thread->wait(SHUTDOWN_WAIT_MS);
    }
}

} // namespace

UsbSerialInterface &LensLink::usbSerialInterface()
{
    static UsbSerialInterface *usb = [] {
        LinkState &link = state();
        link.thread = new QThread;
        link.thread->setObjectName(QStringLiteral("lens link"));
        link.usb = new UsbSerialInterface;
        link.usb->moveToThread(link.thread);
        link.thread->start();
        if (QCoreApplication::instance())
            qAddPostRoutine(shutDownLink);
        return link.usb;
    }();
    return *usb;
}

UsbSerialPortList LensLink::usbSerialPortList()
{
    LinkState &link = state();
    // The returned copy is made under the lock, so a caller can go through its list while another
    // thread sets a new one.
    QMutexLocker lock(&link.listMutex);
    if (!link.portList)
        link.portList = UsbSerialPortList::fromConfiguration();
    return *link.portList;
}

void LensLink::setUsbSerialPortList(UsbSerialPortList list)
{
    LinkState &link = state();
    QMutexLocker lock(&link.listMutex);
    link.portList = std::move(list);
}

QSemaphore &LensLink::requestSemaphore()
{
    return state().semaphore;
}

QThreadPool &LensLink::requestQueue()
{
    return *state().requests;
}

QThreadPool &LensLink::firmwareQueue()
{
    return *state().firmware;
}
