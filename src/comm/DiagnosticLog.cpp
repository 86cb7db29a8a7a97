#include "DiagnosticLog.h"

#include <cstdio>
#include <mutex>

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

} // namespace

void DiagnosticLog::print(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    std::lock_guard lock(logMutex());
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (observer())
        observer()(line);
}

void DiagnosticLog::hexDump(const QString &label, const QByteArray &bytes)
{
    print(hexText(label, bytes));
}

QString DiagnosticLog::hexText(const QString &label, const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    QString line;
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
