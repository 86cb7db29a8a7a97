#pragma once

#include <QByteArray>
#include <QObject>
#include <thread>

// Reads the master side of a pty on a thread that does nothing else, and stamps what it read with
// the rate the device was set to right then. The rate is the one the bytes were sent at as long as
// the device's user does not change it before they are read: its user switches the rate a few
// milliseconds after a command, so the stamp must not wait for a busy thread's event loop. The
// thread runs at a real-time priority where the system allows it, so that a machine full of other
// work does not keep it from the bytes either. Owned and driven by one thread, which receives.
class TerminalReader : public QObject
{
    Q_OBJECT
public:
    explicit TerminalReader(QObject *parent = nullptr);
    ~TerminalReader() override;

    // Reads `master` until stopped; the rate is read off `slave`. Both stay the caller's.
    bool start(int master, int slave);
    // Returns once the thread has ended; nothing it read is delivered afterwards.
    void stop();

signals:
    void received(const QByteArray &bytes, qint32 rate);

private:
    void run(int master, int slave, int wake, quint64 generation);

    std::thread m_thread;
    int m_wake = -1;
    quint64 m_generation = 0; // of the reading now running; only the owner's thread touches it
};
