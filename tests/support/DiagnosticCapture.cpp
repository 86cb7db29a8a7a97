/*
 * Registers an observer with DiagnosticLog for the object's lifetime and keeps the lines it
 * receives, to be searched or waited for. Each access to the list takes the mutex.
 */
#include "DiagnosticCapture.h"

#include "DiagnosticLog.h"

#include <QTest>

DiagnosticCapture::DiagnosticCapture()
{
    DiagnosticLog::setObserver([this](const QString &line) {
        QMutexLocker lock(&mutex);
        captured.append(line);
    });
}

DiagnosticCapture::~DiagnosticCapture()
{
    // The observer captures this, so it is replaced by an empty one before the members go away.
    DiagnosticLog::setObserver({});
}

QStringList DiagnosticCapture::lines() const
{
    QMutexLocker lock(&mutex);
    return captured;
}

bool DiagnosticCapture::contains(const QString &line) const
{
    return count(line) > 0;
}

int DiagnosticCapture::count(const QString &line) const
{
    QMutexLocker lock(&mutex);
    // Counts whole-line matches only; linesStartingWith matches by prefix.
    return int(captured.count(line));
}

QStringList DiagnosticCapture::linesStartingWith(const QString &prefix) const
{
    QMutexLocker lock(&mutex);
    QStringList out;
    for (const QString &line : captured)
        if (line.startsWith(prefix))
            out.append(line);
    return out;
}

bool DiagnosticCapture::waitFor(const QString &line, int timeoutMs) const
{
    return waitForCount(line, 1, timeoutMs);
}

bool DiagnosticCapture::waitForCount(const QString &line, int times, int timeoutMs) const
{
    // The lock is held only inside count, so the observer can append between checks while qWaitFor
    // processes events.
    return QTest::qWaitFor([&] { return count(line) >= times; }, timeoutMs);
}

void DiagnosticCapture::clear()
{
    QMutexLocker lock(&mutex);
    captured.clear();
}
