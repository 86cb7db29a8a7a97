#pragma once

#include <QFile>
#include <QQuickWindow>
#include <QTextStream>

// Prints "first-frame RSS_KB" when `window` has shown its first frame, and ends the program:
// the benchmark measures the time to this line and reads the resident memory from it.
inline void reportFirstFrame(QQuickWindow &window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 residentKb = -1;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    residentKb = line.mid(6).trimmed().split(' ').first().toLongLong();
        }
        QTextStream(stdout) << "first-frame " << residentKb << Qt::endl;
        std::_Exit(0);
    }, Qt::DirectConnection);
}
