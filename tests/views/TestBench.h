#pragma once

#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// What the QML tests reach besides the application: the simulated lens over a real pty (what it
// holds, its faults, the frames it received), the content server on 127.0.0.1, the addresses the
// window asked the browser to open, and the application's settings store.
class TestBench : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedAddresses READ openedAddresses NOTIFY openedAddressesChanged)

public:
    explicit TestBench(QObject *parent = nullptr);
    ~TestBench() override;

    QStringList openedAddresses() const { return opened; }

    // The lens's basic information from named fields (BasicInfoBlockBuilder's): productName,
    // modelName, mount, firmwareType, customButtonCount, customSwitchStateCount, settingSupport.
    Q_INVOKABLE void setLens(const QVariantMap &fields);
    Q_INVOKABLE void setConnectStatus(int status);
    // The next reply is not sent ("silent"), or sent `delayMs` late ("late").
    Q_INVOKABLE void addFault(const QString &kind, int delayMs = 0);
    Q_INVOKABLE void clearFaults();
    // Every frame the lens received since the last clear, as hex bytes ("0F 01 00 ...").
    Q_INVOKABLE QStringList receivedFrames() const;
    Q_INVOKABLE void clearReceivedFrames();
    Q_INVOKABLE bool portOpen() const;
    // The application's choice of procedure: "customize" or "firmwareUpdate".
    Q_INVOKABLE QString connectMode() const;

    // Answers `path` on the content server.
    Q_INVOKABLE void serve(const QString &path, const QString &body);
    Q_INVOKABLE void clearAddresses();

    Q_INVOKABLE QVariant setting(const QString &key) const;
    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value);
    Q_INVOKABLE void clearSettings();

    // Puts the application back where it starts: no lens, no message, no popup, connection page.
    Q_INVOKABLE void reset();
    // Queues an OK message whose action records whether the panel was still shown when it ran.
    Q_INVOKABLE void showProbeMessage(const QString &key);
    Q_INVOKABLE bool probeActionRan() const { return probeRan; }
    Q_INVOKABLE bool panelShownDuringProbeAction() const { return probeSawPanel; }
    // A Yes/No question with `text` as it stands; a function's tooltip; the footer line.
    Q_INVOKABLE void showQuestion(const QString &text);
    Q_INVOKABLE void showFunctionTooltip(int funcId);
    Q_INVOKABLE void setFooter(const QString &text);

signals:
    void openedAddressesChanged();

private:
    std::unique_ptr<TestContentServer> server;
    std::unique_ptr<SimulatedLink> link;
    QStringList opened;
    bool probeRan = false;
    bool probeSawPanel = false;
};
