#pragma once

#include "FirmwareLoader.h"
#include "LensMemory.h"
#include "LensSimulator.h"

#include <QMutex>
#include <QQueue>
#include <QWaitCondition>
#include <optional>

// Everything about the simulated lens that the caller's thread and the simulator's thread both
// reach: its memory and configuration, the queued faults and what it has received. Every
// function takes the one lock.
class LensState
{
public:
    using Fault = LensSimulator::Fault;
    using FirmwareImage = LensSimulator::FirmwareImage;

    void setConnectStatus(quint8 status);
    quint8 connectStatus() const;

    // Runs `use` on the memory under the lock and returns what it returns.
    template<typename Use>
    auto withMemory(Use use)
    {
        QMutexLocker lock(&m_mutex);
        return use(m_memory);
    }

    void addFault(const Fault &fault);
    void setStandingFault(const Fault &fault);
    void clearFaults();
    // The fault for the next reply, to a command of `function`: the first queued one for it,
    // else the standing one if it is for it, else none.
    std::optional<Fault> takeFault(quint8 function);

    void recordFrame(const QByteArray &frame, qint32 baudRate);
    QList<QByteArray> frames() const;
    QList<qint32> frameRates() const;
    void clearFrames();
    bool waitForFrames(int count, int timeoutMs) const;

    void setDevicePath(const QString &path);
    QString devicePath() const;

    void setLoaderGreeting(const QByteArray &bytes);
    QByteArray loaderGreeting() const;
    void addBlockAnswer(const QByteArray &bytes);
    // The answer to the next intact block: the first queued one, else ACK.
    QByteArray takeBlockAnswer();
    void setEotAnswers(const QByteArray &first, const QByteArray &second);
    QByteArray eotAnswer(int eot) const;
    void setRestartsOnSystemUpdate(bool restarts);
    bool restartsOnSystemUpdate() const;

    void addImage(const FirmwareImage &image);
    // Runs `change` on the image in progress under the lock and wakes the waiters.
    template<typename Change>
    void changeLastImage(Change change)
    {
        QMutexLocker lock(&m_mutex);
        if (m_images.isEmpty())
            return;
        change(m_images.last());
        m_changed.wakeAll();
    }
    QList<FirmwareImage> images() const;
    bool waitForFinishedImages(int count, int timeoutMs) const;

private:
    // Waits until `done` holds under the lock, at most `timeoutMs`.
    template<typename Done>
    bool waitUntil(Done done, int timeoutMs) const;

    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    LensMemory m_memory;
    quint8 m_connectStatus = 1;
    QQueue<Fault> m_faults;
    std::optional<Fault> m_standingFault;
    QList<QByteArray> m_frames;
    QList<qint32> m_frameRates; // the device's rate when each frame arrived
    QString m_devicePath;
    QByteArray m_loaderGreeting = QByteArray(1, FirmwareLoader::crcRequest);
    QQueue<QByteArray> m_blockAnswers;
    QByteArray m_eotAnswers[2] = {QByteArray(1, FirmwareLoader::nak),
                                  QByteArray(1, FirmwareLoader::ack)};
    bool m_restartsOnSystemUpdate = false;
    QList<FirmwareImage> m_images;
};
