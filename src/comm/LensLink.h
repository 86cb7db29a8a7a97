#pragma once

#include "UsbSerialPortList.h"

class QSemaphore;
class QThreadPool;
class UsbSerialInterface;

// The long-lived state of the lens link, created on first use and kept for the life of the
// process: the one serial connection on its own thread, the accepted devices, the request
// semaphore and the worker queues of the request client.
class LensLink
{
public:
    LensLink() = delete;

    static UsbSerialInterface &usbSerialInterface();
    static UsbSerialPortList usbSerialPortList();
    // Replaces the accepted devices (tests; the list is read anew at every connect).
    static void setUsbSerialPortList(UsbSerialPortList list);
    // Admits one exchange (write plus reply wait) at a time.
    static QSemaphore &requestSemaphore();
    // The request worker: one thread, so requests reach the semaphore in the order they were made.
    static QThreadPool &requestQueue();
    // The firmware transfer worker: its steps run strictly one after another.
    static QThreadPool &firmwareQueue();
};
