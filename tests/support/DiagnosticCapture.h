#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

// Collects the diagnostic lines printed while it lives.
class DiagnosticCapture
{
public:
    DiagnosticCapture();
    ~DiagnosticCapture();
    DiagnosticCapture(const DiagnosticCapture &) = delete;
    DiagnosticCapture &operator=(const DiagnosticCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &line) const;
    int count(const QString &line) const;
    // Lines starting with `prefix`, in order.
    QStringList linesStartingWith(const QString &prefix) const;
    // Spins the event loop until `line` was printed; false after `timeoutMs`.
    bool waitFor(const QString &line, int timeoutMs = 5000) const;
    // Spins the event loop until `line` was printed at least `times` times; false after `timeoutMs`.
    bool waitForCount(const QString &line, int times, int timeoutMs = 5000) const;
    void clear();

private:
    mutable QMutex mutex;
    QStringList captured;
};
