#pragma once

#include "CommandHandler.h"
#include "FaultShaper.h"
#include "FirmwareLoader.h"

#include <QObject>

class LensState;
class PseudoTerminal;
class QTimer;

// The lens at work on the simulator's thread: reads the pty, answers frames (as they are
// faulted), runs the firmware loader and restarts for a system update. Every function runs on
// the thread the session lives on.
class LensSession : public QObject
{
    Q_OBJECT
public:
    explicit LensSession(LensState &state, QObject *parent = nullptr);

    // A new pty on a path other than the last one; false when none could be had.
    bool open();
    // Closes the pty; pending replies, unread input and a transfer in progress are dropped.
    void close();
    void releaseHeldReplies();

signals:
    void frameReceived(const QByteArray &frame);
    void devicePathChanged(const QString &path);

private:
    void receive(const QByteArray &bytes, qint32 rate);
    void handleFrame(const QByteArray &wire);
    void handleFirmwareUpdate(const LensFrame &command);
    void startLoader(quint8 device, quint8 area);
    void handleLoaderUnit(const FirmwareLoader::Unit &unit);
    void restart();
    void deliver(const QList<FaultShaper::Delivery> &deliveries);

    LensState &m_state;
    CommandHandler m_handler;
    FirmwareLoader m_loader;
    PseudoTerminal *m_pty;
    QTimer *m_comeback;
    QList<QTimer *> m_pendingWrites;
    QList<QByteArray> m_heldReplies; // kept back by Held faults
    QByteArray m_input;
    qint32 m_inputRate = 0; // the device's rate when the last input was read
    QString m_lastPath;
    bool m_loaderActive = false;
    bool m_awaitingRepeatedUpdate = false;
};
