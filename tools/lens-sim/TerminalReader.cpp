#include "TerminalReader.h"

#include "TerminalSpeed.h"

#include <cerrno>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

TerminalReader::TerminalReader(QObject *parent)
    : QObject(parent)
{
}

TerminalReader::~TerminalReader()
{
    stop();
}

bool TerminalReader::start(int master, int slave)
{
    stop();
    m_wake = ::eventfd(0, EFD_CLOEXEC);
    if (m_wake < 0)
        return false;
    ++m_generation;
    m_thread = std::thread(&TerminalReader::run, this, master, slave, m_wake, m_generation);
    // Refused without the right to it: the reader then competes like any other thread.
    sched_param priority{};
    priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(m_thread.native_handle(), SCHED_FIFO, &priority);
    return true;
}

void TerminalReader::stop()
{
    if (!m_thread.joinable())
        return;
    const quint64 one = 1;
    while (::write(m_wake, &one, sizeof one) < 0 && errno == EINTR) {
    }
    m_thread.join();
    ::close(m_wake);
    m_wake = -1;
    ++m_generation; // deliveries still queued belong to the reading that ended
}

void TerminalReader::run(int master, int slave, int wake, quint64 generation)
{
    pollfd watched[2] = {{master, POLLIN, 0}, {wake, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        char buffer[4096];
        QByteArray bytes;
        for (;;) {
            const ssize_t count = ::read(master, buffer, sizeof buffer);
            if (count <= 0)
                break;
            bytes.append(buffer, count);
        }
        // Read after the bytes: a rate set before any of them was written is never missed.
        const qint32 rate = TerminalSpeed::of(slave);
        if (bytes.isEmpty()) {
            // The slave side stays open, so there is no hang-up; anything else ends the reading.
            if (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL))
                return;
            continue;
        }
        QMetaObject::invokeMethod(this, [this, bytes, rate, generation] {
            if (generation == m_generation)
                emit received(bytes, rate);
        }, Qt::QueuedConnection);
    }
}
