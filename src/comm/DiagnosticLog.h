#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Diagnostic lines on standard output: one line per event, flushed at once, never interleaved.
class DiagnosticLog
{
public:
    DiagnosticLog() = delete;

    static void print(const QString &line);
    // Prints `line` with the next line printed on this thread, just before it, or at
    // releaseHeldBack(), whichever comes first: the order of lines stays as printed, and work in
    // between is not held up by a write of its own.
    static void printHeldBack(const QString &line);
    static void releaseHeldBack();
    // "<label>: " followed by every byte as two upper-case hex digits and a blank.
    static void hexDump(const QString &label, const QByteArray &bytes);
    static QString hexText(const QString &label, const QByteArray &bytes);

    // Also hands every line to `observer` (tests use this to read the lines); empty removes it.
    using Observer = std::function<void(const QString &line)>;
    static void setObserver(Observer observer);
};
