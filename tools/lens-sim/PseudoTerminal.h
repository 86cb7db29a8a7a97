#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The master side of a pty in raw mode. It also holds the slave side open, so that the master
// never sees a hang-up while the application has the device closed. Lives on one thread: every
// function is called there.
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
    // The rate the device is set to (a pty keeps what its user sets on it), 0 when unknown.
    qint32 baudRate() const;
    // Queues the bytes; what the pty does not take at once is written when it can.
    void write(const QByteArray &bytes);

signals:
    void received(const QByteArray &bytes);

private:
    void readAvailable();
    void flush();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QByteArray m_output;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
};
