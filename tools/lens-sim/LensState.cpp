/*
 * Holds what both threads share, each access under one mutex, with getters returning copies. The
 * session adds frames and images and wakes the waiters, which then check their own condition
 * again. Faults and block answers are queues that the session uses up one reply at a time, falling
 * back to a standing fault or an ACK.
 */
#include "LensState.h"

#include <QDeadlineTimer>
#include <algorithm>

template<typename Done>
bool LensState::waitUntil(Done done, int timeoutMs) const
{
    // The deadline is fixed once, so wake-ups for other changes do not extend the wait. A timeout
    // of -1 waits without limit.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (!done()) {
        // The wait releases the mutex and takes it again before returning, so the last check after
        // a time-out is still made under the lock and catches a change that came just then.
        if (!m_changed.wait(&m_mutex, deadline))
            return done();
    }
    return true;
}

void LensState::setConnectStatus(quint8 status)
{
    QMutexLocker lock(&m_mutex);
    m_connectStatus = status;
}

quint8 LensState::connectStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_connectStatus;
}

void LensState::addFault(const Fault &fault)
{
    QMutexLocker lock(&m_mutex);
    m_faults.enqueue(fault);
}

void LensState::setStandingFault(const Fault &fault)
{
    QMutexLocker lock(&m_mutex);
    // Replaces the previous standing fault; the queue is left as it is.
    m_standingFault = fault;
}

void LensState::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
    m_standingFault.reset();
}

std::optional<LensState::Fault> LensState::takeFault(quint8 function)
{
    QMutexLocker lock(&m_mutex);
    const auto applies = [function](const Fault &fault) {
        return fault.function == 0 || fault.function == function;
    };
    // The oldest matching fault is taken and those passed over keep their place. With a fault for
    // 0xF5 queued before one for function 0, a reply to another command takes the second, and the
    // first still waits for a write.
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (applies(*it)) {
            const Fault fault = *it;
            m_faults.erase(it);
            return fault;
        }
    }
    // Not removed, so it applies again to later replies until it is replaced or cleared.
    if (m_standingFault && applies(*m_standingFault))
        return m_standingFault;
    return std::nullopt;
}

void LensState::recordFrame(const QByteArray &frame, qint32 baudRate)
{
    QMutexLocker lock(&m_mutex);
    // Both lists grow and are cleared together under the lock, so the same index means the same
    // frame in each.
    m_frames.append(frame);
    m_frameRates.append(baudRate);
    m_changed.wakeAll();
}

QList<QByteArray> LensState::frames() const
{
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

QList<qint32> LensState::frameRates() const
{
    QMutexLocker lock(&m_mutex);
    return m_frameRates;
}

void LensState::clearFrames()
{
    QMutexLocker lock(&m_mutex);
    m_frames.clear();
    m_frameRates.clear();
}

bool LensState::waitForFrames(int count, int timeoutMs) const
{
    // Counts what is in the list now, so after clearFrames() the count starts from zero again.
    return waitUntil([&] { return m_frames.size() >= count; }, timeoutMs);
}

void LensState::setDevicePath(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_devicePath = path;
}

QString LensState::devicePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_devicePath;
}

void LensState::setLoaderGreeting(const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_loaderGreeting = bytes;
}

QByteArray LensState::loaderGreeting() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaderGreeting;
}

void LensState::addBlockAnswer(const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_blockAnswers.enqueue(bytes);
}

QByteArray LensState::takeBlockAnswer()
{
    QMutexLocker lock(&m_mutex);
    // The queue is tested, not the answer: a queued empty answer is returned as such and does not
    // become an ACK.
    return m_blockAnswers.isEmpty() ? QByteArray(1, FirmwareLoader::ack) : m_blockAnswers.dequeue();
}

void LensState::setEotAnswers(const QByteArray &first, const QByteArray &second)
{
    QMutexLocker lock(&m_mutex);
    m_eotAnswers[0] = first;
    m_eotAnswers[1] = second;
}

QByteArray LensState::eotAnswer(int eot) const
{
    QMutexLocker lock(&m_mutex);
    // The index is 0 for the first EOT and 1 for the second; other values lie outside the array.
    return m_eotAnswers[eot];
}

void LensState::setRestartsOnSystemUpdate(bool restarts)
{
    QMutexLocker lock(&m_mutex);
    m_restartsOnSystemUpdate = restarts;
}

bool LensState::restartsOnSystemUpdate() const
{
    QMutexLocker lock(&m_mutex);
    return m_restartsOnSystemUpdate;
}

void LensState::addImage(const FirmwareImage &image)
{
    QMutexLocker lock(&m_mutex);
    m_images.append(image);
    m_changed.wakeAll();
}

QList<LensState::FirmwareImage> LensState::images() const
{
    QMutexLocker lock(&m_mutex);
    return m_images;
}

bool LensState::waitForFinishedImages(int count, int timeoutMs) const
{
    return waitUntil(
        [&] {
            // Looks at the whole list, as an image that was given up stays in it unfinished: with
            // one given up and one completed, the count is 1.
            return std::count_if(m_images.cbegin(), m_images.cend(),
                                 [](const FirmwareImage &image) { return image.finished; })
                   >= count;
        },
        timeoutMs);
}
