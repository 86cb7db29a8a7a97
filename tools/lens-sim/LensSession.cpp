/*
 * Turns the bytes read from the pty into answers. receive() collects input and passes it either to
 * the frame path or to the firmware loader, depending on m_loaderActive, which may switch between
 * two units of the same input. Replies go out at once, by timer or on release. close() resets all
 * transfer state, and open() begins with it, so anything that must outlast a reopening has to be
 * set afterwards.
 */
#include "LensSession.h"

#include "LensState.h"
#include "PseudoTerminal.h"

#include <QTimer>
#include <utility>

namespace {

constexpr int restartMs = 300;
constexpr quint8 systemDevice = 0;
constexpr quint8 systemArea = 2;

} // namespace

LensSession::LensSession(LensState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_handler(state)
    , m_pty(new PseudoTerminal(this))
    , m_comeback(new QTimer(this))
{
    connect(m_pty, &PseudoTerminal::received, this, &LensSession::receive);
    m_comeback->setSingleShot(true);
    m_comeback->setInterval(restartMs);
    connect(m_comeback, &QTimer::timeout, this, [this] {
        // Set after open(), because the close() inside it clears the flag.
        if (open())
            m_awaitingRepeatedUpdate = true;
    });
}

bool LensSession::open()
{
    close();
    // m_lastPath survives close(), so the path to avoid is still known here.
    if (!m_pty->open(m_lastPath))
        return false;
    m_lastPath = m_pty->slavePath();
    m_state.setDevicePath(m_lastPath);
    emit devicePathChanged(m_lastPath);
    return true;
}

void LensSession::close()
{
    // Deleting the timers cancels their writes, which would otherwise end up on the next pty.
    qDeleteAll(m_pendingWrites);
    m_pendingWrites.clear();
    m_heldReplies.clear();
    m_comeback->stop();
    m_pty->close();
    m_state.setDevicePath({});
    m_input.clear();
    m_loaderActive = false;
    m_awaitingRepeatedUpdate = false;
}

void LensSession::releaseHeldReplies()
{
    // The list is emptied before the first write, so each held reply is sent once.
    for (const QByteArray &reply : std::exchange(m_heldReplies, {}))
        m_pty->write(reply);
}

void LensSession::receive(const QByteArray &bytes, qint32 rate)
{
    m_input.append(bytes);
    m_inputRate = rate;
    // One read may hold several frames or blocks, or only part of one; the loop runs until no
    // complete unit is left, and the remainder waits in m_input.
    for (;;) {
        if (m_loaderActive) {
            const auto unit = m_loader.take(m_input);
            if (!unit)
                return;
            handleLoaderUnit(*unit);
        } else {
            const auto frame = LensFrame::cut(m_input);
            if (!frame)
                return;
            handleFrame(*frame);
        }
    }
}

void LensSession::handleFrame(const QByteArray &wire)
{
    // Recorded before decoding, so frames with a wrong CRC or end mark are listed too, although
    // they get no answer.
    m_state.recordFrame(wire, m_inputRate);
    emit frameReceived(wire);
    const auto command = LensFrame::decode(wire);
    if (!command)
        return;
    if (command->function == CommandHandler::functionFirmwareUpdate) {
        handleFirmwareUpdate(*command);
        return;
    }
    // Taken only here, so neither an undecodable frame nor a firmware update uses up a queued
    // fault. The fault must be known before the command is answered, since it decides whether the
    // command is carried out.
    const auto fault = m_state.takeFault(command->function);
    deliver(FaultShaper::shape(m_handler.answer(*command, FaultShaper::carriesOut(fault)), fault));
}

void LensSession::handleFirmwareUpdate(const LensFrame &command)
{
    if (command.data.size() < 2)
        return;
    const quint8 device = quint8(command.data[0]);
    const quint8 area = quint8(command.data[1]);
    // The first update command for device 0, area 2 restarts the lens; after the comeback the flag
    // is set, so the repeated one starts the loader. Any update command of at least two data bytes
    // clears the flag.
    const bool restarts = !m_awaitingRepeatedUpdate && device == systemDevice
                          && area == systemArea && m_state.restartsOnSystemUpdate();
    m_awaitingRepeatedUpdate = false;
    if (restarts)
        restart();
    else
        startLoader(device, area);
}

void LensSession::startLoader(quint8 device, quint8 area)
{
    m_loaderActive = true;
    m_loader.begin();
    LensSimulator::FirmwareImage image;
    image.device = device;
    image.area = area;
    // Added before any block arrives, since the later changes go to the last image in the list.
    m_state.addImage(image);
    m_pty->write(m_state.loaderGreeting());
}

void LensSession::handleLoaderUnit(const FirmwareLoader::Unit &unit)
{
    using Kind = FirmwareLoader::Unit::Kind;
    using Image = LensSimulator::FirmwareImage;
    switch (unit.kind) {
    case Kind::Block:
        if (!unit.intact) {
            m_state.changeLastImage([](Image &image) { ++image.badBlocks; });
            m_pty->write(QByteArray(1, FirmwareLoader::nak));
            break;
        }
        // The first intact block goes to zeroBlock whatever its number is; the number is appended
        // afterwards because the empty list marks that first block.
        m_state.changeLastImage([&](Image &image) {
            (image.blockNumbers.isEmpty() ? image.zeroBlock : image.data).append(unit.data);
            image.blockNumbers.append(unit.number);
            image.blockRates.append(m_inputRate);
        });
        m_pty->write(m_state.takeBlockAnswer());
        break;
    case Kind::FirstEot:
        m_pty->write(m_state.eotAnswer(0));
        break;
    case Kind::SecondEot:
        m_state.changeLastImage([](Image &image) { image.finished = true; });
        m_pty->write(m_state.eotAnswer(1));
        m_loaderActive = false;
        break;
    case Kind::Command:
        // The start mark is still in m_input, so the next pass of the loop in receive() cuts the
        // frame out. The image stays in the list, unfinished.
        m_loaderActive = false;
        break;
    }
}

void LensSession::restart()
{
    // This also empties m_input, so the loop in receive() ends after the restart.
    close();
    m_comeback->start();
}

void LensSession::deliver(const QList<FaultShaper::Delivery> &deliveries)
{
    for (const auto &delivery : deliveries) {
        if (delivery.atMs == FaultShaper::Delivery::held) {
            m_heldReplies.append(delivery.bytes);
            continue;
        }
        if (delivery.atMs <= 0) {
            m_pty->write(delivery.bytes);
            continue;
        }
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, timer, bytes = delivery.bytes] {
            m_pty->write(bytes);
            // Taken off the list before deletion, so close() does not delete the timer a second
            // time.
            m_pendingWrites.removeOne(timer);
            timer->deleteLater();
        });
        m_pendingWrites.append(timer);
        timer->start(delivery.atMs);
    }
}
