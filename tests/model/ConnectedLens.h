#pragma once

// A real application model connected to the simulated lens over a pty, and the setting writes
// the lens received, for the tests of setting writes and of the popups' restore chains.
#include "AppViewModel.h"
#include "BasicInfoBlockBuilder.h"
#include "CommDataFormat.h"
#include "LensSettingViewModel.h"
#include "MessagePanel.h"
#include "SimulatedLink.h"

#include <QList>
#include <QTest>
#include <memory>

// The bytes of a write, as a test lists them.
inline QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray out;
    for (quint8 value : values)
        out.append(char(value));
    return out;
}

// One write of the settings image as the lens received it.
struct SettingWrite
{
    int address = 0;
    QByteArray bytes;
    int memory = CommDataFormat::SELECT_E2P;
    bool operator==(const SettingWrite &) const = default;
};
Q_DECLARE_METATYPE(SettingWrite)

inline char *toString(const SettingWrite &write)
{
    return qstrdup("memory " + QByteArray::number(write.memory) + ", 0x"
                   + QByteArray::number(write.address, 16) + ": " + write.bytes.toHex(' '));
}

class ConnectedLens
{
public:
    // What a write of ring_function, the setting no screen changes, looks like: every test ends
    // with it, so that a write that should not have happened would stand before it.
    static constexpr quint8 SENTINEL = 0xA5;

    // A lens with everything settable, ring angles 0 to 3, AF fine adjustment within ±10, focus
    // times up to 25.9 s and a twelve-entry AF-limit table, of the firmware type given.
    static QByteArray lensBlock(quint8 firmwareType = 0)
    {
        return BasicInfoBlockBuilder()
            .modelName("VL50")
            .firmwareType(firmwareType)
            .customButtonCount(1)
            .customSwitchStateCount(3)
            .lensSettingSupport(0, 0xFF)
            .ringAngleLimits(0, 3)
            .pintoLimit(10)
            .longestFocusTime(250)
            .afLimitTable({0, 3, 5, 8, 10, 15, 20, 30, 50, 70, 100, 255})
            .build();
    }

    explicit ConnectedLens(const QByteArray &image, quint8 firmwareType = 0)
    {
        link.lens().setBasicInfo(lensBlock(firmwareType));
        link.lens().setSettingsImage(image);
        app = std::make_unique<AppViewModel>();
    }
    ~ConnectedLens()
    {
        app.reset();
    }

    LensSimulator &lens() { return link.lens(); }
    LensSettingViewModel &setting() { return *app->lens_setting(); }

    // Connects and reads the lens; afterwards only the writes are received.
    bool connect()
    {
        app->connectLens(true);
        if (!QTest::qWaitFor([&] { return app->connect_state() == ConnectStates::ConnectState::CONNECT_COMPLETE; },
                             3000))
            return false;
        lens().clearReceivedFrames();
        return true;
    }

    // The write lock released: the last write's result has come back.
    bool settle()
    {
        return QTest::qWaitFor([&] { return !app->lock(); }, 3000);
    }

    QString shownMessage() const { return MessagePanel::shown(*app->message()); }
    bool waitForMessage(const QString &key, int timeoutMs = 3000)
    {
        return MessagePanel::waitFor(*app->message(), key, timeoutMs);
    }

    // Writes the sentinel and waits for it: every write sent before it has been received.
    bool writeSentinel()
    {
        if (app->lock())
            return false;
        setting().setRing_function(SENTINEL);
        return settle();
    }

    static SettingWrite sentinel() { return {0x000, QByteArray(1, char(SENTINEL))}; }

    // Every write command the lens received, in order.
    QList<SettingWrite> writes()
    {
        QList<SettingWrite> out;
        for (const QByteArray &frame : link.lens().receivedFrames()) {
            if (quint8(frame.at(CommDataFormat::OFFSET_FUNCTION)) != CommDataFormat::FUNC_WRITE)
                continue;
            const QByteArray data = frame.mid(CommDataFormat::OFFSET_DATA);
            const int address = quint8(data.at(2)) * 256 + quint8(data.at(3));
            out.append({address, data.mid(CommDataFormat::DATA_HEADER_SIZE, quint8(data.at(4))),
                        quint8(data.at(1))});
        }
        return out;
    }

    // How many reads the lens received.
    int reads()
    {
        int count = 0;
        for (const QByteArray &frame : link.lens().receivedFrames())
            count += quint8(frame.at(CommDataFormat::OFFSET_FUNCTION)) == CommDataFormat::FUNC_READ;
        return count;
    }

    SimulatedLink link;
    std::unique_ptr<AppViewModel> app;
};
