#include "PseudoTerminal.h"

#include "TerminalReader.h"

#include <QFile>
#include <QList>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Pty
{
    int master = -1;
    int slave = -1;
    QString path;

    void close()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
        *this = {};
    }
};

// A raw pty whose descriptors do not leak into child processes.
Pty openRawPty()
{
    Pty pty;
    char name[256] = {};
    termios settings{};
    cfmakeraw(&settings);
    if (::openpty(&pty.master, &pty.slave, name, &settings, nullptr) != 0)
        return {};
    pty.path = QString::fromLocal8Bit(name);
    ::fcntl(pty.master, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty.slave, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty.master, F_SETFL, ::fcntl(pty.master, F_GETFL) | O_NONBLOCK);
    return pty;
}

// QSerialPort closes a device before it removes its lock file. When that device was a pty whose
// master is gone, its number is free again in between, and a new pty with that number cannot be
// locked by its opener: such a number is skipped, as is the path the application used last.
QString lockFilePath(const QString &path)
{
    return QStringLiteral("/var/lock/LCK..")
           + QString(path).remove(QStringLiteral("/dev/")).replace(QLatin1Char('/'), QLatin1Char('_'));
}

constexpr int maxAttempts = 16;

} // namespace

PseudoTerminal::PseudoTerminal(QObject *parent)
    : QObject(parent)
    , m_reader(new TerminalReader(this))
{
    connect(m_reader, &TerminalReader::received, this, &PseudoTerminal::received);
}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(const QString &avoidPath)
{
    close();
    // The kernel hands out the lowest free number. Candidates are kept open while the next one is
    // tried, so that each try gets a new number.
    QList<Pty> skipped;
    Pty pty;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        pty = openRawPty();
        if (pty.master < 0 || (pty.path != avoidPath && !QFile::exists(lockFilePath(pty.path))))
            break;
        skipped.append(pty);
        pty = {};
    }
    for (Pty &other : skipped)
        other.close();
    if (pty.master < 0)
        return false;
    if (!m_reader->start(pty.master, pty.slave)) {
        pty.close();
        return false;
    }
    m_master = pty.master;
    m_slave = pty.slave;
    m_slavePath = pty.path;
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::flush);
    return true;
}

void PseudoTerminal::close()
{
    // Before the descriptors go: the reader must not read a number that may be reused.
    m_reader->stop();
    // The pty may be closed from a slot of its own notifier's signal: delete it later.
    if (m_writeNotifier) {
        m_writeNotifier->setEnabled(false);
        m_writeNotifier->deleteLater();
    }
    m_writeNotifier = nullptr;
    Pty{m_master, m_slave, m_slavePath}.close();
    m_master = -1;
    m_slave = -1;
    m_slavePath.clear();
    m_output.clear();
}

QString PseudoTerminal::slavePath() const
{
    return m_slavePath;
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    m_output.append(bytes);
    flush();
}

void PseudoTerminal::flush()
{
    while (!m_output.isEmpty()) {
        const ssize_t count = ::write(m_master, m_output.constData(), size_t(m_output.size()));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                m_output.clear();
            break;
        }
        m_output.remove(0, count);
    }
    m_writeNotifier->setEnabled(!m_output.isEmpty());
}
