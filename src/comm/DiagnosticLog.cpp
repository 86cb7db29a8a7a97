/*
 * Gathers a thread's held line and its new line into one buffer and writes them under a lock
 * shared by all threads. The held line lives in thread-local storage, so holding one back needs no
 * lock.
 */
#include "DiagnosticLog.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace {

std::mutex &logMutex()
{
    static std::mutex mutex;
    return mutex;
}

DiagnosticLog::Observer &observer()
{
    static DiagnosticLog::Observer current;
    return current;
}

// The line that this thread holds back, if any.
std::optional<QString> &heldLine()
{
    thread_local std::optional<QString> line;
    return line;
}

// Writes the held line, if any, and then `line` (if given), with one write to standard output.
void printWithHeld(const QString *line)
{
    // Empties the slot as it reads it, so a held line is written only once.
    const std::optional<QString> held = std::exchange(heldLine(), std::nullopt);
    QByteArray utf8;
    for (const QString *each : {held ? &*held : nullptr, line}) {
        if (each) {
            utf8 += each->toUtf8();
            utf8 += '\n';
        }
    }
    if (utf8.isEmpty())
        return;
    // Held through the observer calls too, so the observer gets lines in the order they were
    // written. The mutex is not recursive: an observer must not print or call setObserver.
    std::lock_guard lock(logMutex());
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fflush(stdout);
    if (!observer())
        return;
    if (held)
        observer()(*held);
    if (line)
        observer()(*line);
}

} // namespace

void DiagnosticLog::print(const QString &line)
{
    printWithHeld(&line);
}

void DiagnosticLog::printHeldBack(const QString &line)
{
    // There is one slot per thread, so an earlier held line is written out before the new one
    // replaces it.
    printWithHeld(nullptr);
    // Only this thread can write the line out, by printing again or by releasing it.
    heldLine() = line;
}

void DiagnosticLog::releaseHeldBack()
{
    printWithHeld(nullptr);
}

void DiagnosticLog::hexDump(const QString &label, const QByteArray &bytes)
{
    print(hexText(label, bytes));
}

QString DiagnosticLog::hexText(const QString &label, const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    QString line;
    // Two characters for the colon and blank, then three for each byte.
    line.reserve(label.size() + 2 + bytes.size() * 3);
    line += label;
    line += QLatin1String(": ");
    for (const char c : bytes) {
        const quint8 b = quint8(c);
        line += QLatin1Char(digits[b >> 4]);
        line += QLatin1Char(digits[b & 0x0F]);
        line += QLatin1Char(' ');
    }
    return line;
}

void DiagnosticLog::setObserver(Observer newObserver)
{
    std::lock_guard lock(logMutex());
    observer() = std::move(newObserver);
}
