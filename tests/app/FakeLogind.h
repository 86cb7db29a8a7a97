#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QThread>

// A bus of the tests' own (a private dbus-daemon), and on it a logind that the tests drive: it
// sends PrepareForSleep when told and records every Inhibit call with whether its lock is still
// held (logind's lock lasts while any copy of the descriptor it handed out stays open). It answers
// on a thread of its own, so that the code under test may call it blocking from the GUI thread.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    struct Inhibitor
    {
        QString what;
        QString who;
        QString why;
        QString mode;
        int heldEnd = -1; // the write end of the pipe whose read end was handed out
    };

    FakeLogind();
    ~FakeLogind() override;

    // False when no private bus could be started.
    bool start();
    // A connection for the code under test to the private bus.
    QDBusConnection clientBus() const;

    void sendPrepareForSleep(bool start);
    QList<Inhibitor> inhibitors() const;
    // The lock of call `index` is still held by someone.
    bool isHeld(int index) const;
    // How many locks of `mode` are held now.
    int heldCount(const QString &mode) const;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode);

signals:
    void PrepareForSleep(bool start);

private:
    QProcess daemon;
    QString address;
    QThread thread;
    mutable QMutex mutex;
    QList<Inhibitor> calls;
};
