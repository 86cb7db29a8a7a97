#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class TerminalReader;

// The master side of a pty in raw mode. It also holds the slave side open, so that the master
// never sees a hang-up while the application has the device closed. Lives on one thread: every
// function is called there, and what is read arrives there.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // Opens a new pty whose slave path is not `avoidPath` and not locked by a serial port that is
    // still closing; false when none could be had.
    bool open(const QString &avoidPath);
    void close();
    QString slavePath() const;
    // Queues the bytes; what the pty does not take at once is written when it can.
    void write(const QByteArray &bytes);

signals:
    // `rate`: what the device was set to (a pty keeps what its user sets on it) when the bytes
    // were read, 0 when unknown.
    void received(const QByteArray &bytes, qint32 rate);

private:
    void flush();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QByteArray m_output;
    TerminalReader *m_reader;
    QSocketNotifier *m_writeNotifier = nullptr;
};
