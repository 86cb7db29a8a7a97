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
    // "<label>: " followed by every byte as two upper-case hex digits and a blank.
    static void hexDump(const QString &label, const QByteArray &bytes);
    static QString hexText(const QString &label, const QByteArray &bytes);

    // Also hands every line to `observer` (tests use this to read the lines); empty removes it.
    using Observer = std::function<void(const QString &line)>;
    static void setObserver(Observer observer);
};
