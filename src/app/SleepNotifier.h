#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// The computer's sleep and wake notices, from logind on the system bus. While it watches it holds
// a "delay" lock, so that whatever the sleep notice sends reaches the lens before the machine
// sleeps; the lock is let go once the notice was handled and taken again after waking. A
// "block" lock can be held on top, to keep the machine awake while it must not sleep at all.
// Without a bus, or without logind on it, there are no notices and no errors.
class SleepNotifier : public QObject
{
    Q_OBJECT
public:
    explicit SleepNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    bool isWatching() const { return watching; }
    // Keeps the machine from sleeping while `block` is true.
    void setBlockingSleep(bool block);

    static constexpr const char *SERVICE = "org.freedesktop.login1";
    static constexpr const char *PATH = "/org/freedesktop/login1";
    static constexpr const char *INTERFACE = "org.freedesktop.login1.Manager";

signals:
    // Handled before the delay lock is let go.
    void willSleep();
    void didWake();

private slots:
    void onPrepareForSleep(bool start);

private:
    // The lock's descriptor; invalid when logind did not grant one.
    QDBusUnixFileDescriptor inhibit(const QString &mode, const QString &why);

    QDBusConnection bus;
    bool watching = false;
    QDBusUnixFileDescriptor delayLock;
    QDBusUnixFileDescriptor blockLock;
};
