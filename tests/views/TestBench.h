#pragma once

#include "DiagnosticCapture.h"
#include "FilePanels.h"
#include "FirmwareImage.h"
#include "ShownWhileLeaving.h"
#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QTemporaryDir>

#include <QQuickItem>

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
    // modelName, mount, firmwareType, customButtonCount, customSwitchStateCount, settingSupport,
    // ringAngleMin, ringAngleMax, pintoLimit, buttonFunctions (a list of supported codes),
    // longestFocusTime, afLimitFixedInf. The AF-limit table always has twelve entries.
    Q_INVOKABLE void setLens(const QVariantMap &fields);
    Q_INVOKABLE void setConnectStatus(int status);
    // The next reply is not sent ("silent"; a write is carried out all the same), sent `delayMs`
    // late ("late"), kept back until releaseHeldReplies() ("held"), or an error frame in its
    // place, the command not carried out ("errorReply").
    Q_INVOKABLE void addFault(const QString &kind, int delayMs = 0);
    Q_INVOKABLE void releaseHeldReplies();
    // Every frame the lens received since the last clear, as hex bytes ("0F 01 00 ...").
    Q_INVOKABLE QStringList receivedFrames() const;
    Q_INVOKABLE void clearReceivedFrames();
    Q_INVOKABLE bool portOpen() const;
    // The application's choice of procedure: "customize" or "firmwareUpdate".
    Q_INVOKABLE QString connectMode() const;

    // The lens's settings image from named fields (SettingsImageBuilder's): direction,
    // ringResponse, ringAngle, pinto, buttonFunctions (up to four codes), afLimitPresets (up to
    // six [near, far] pairs), focusTimes (up to four, in tenths of a second); every other byte 0.
    Q_INVOKABLE void setSettings(const QVariantMap &fields);
    // The settings byte the lens holds at `address`.
    Q_INVOKABLE int settingsByte(int address) const;
    // Every write of the settings image the lens received since the last clear, in order, as
    // its address and bytes in hex: "013:FD".
    Q_INVOKABLE QStringList receivedWrites() const;
    // The next reply refuses with `status` in its first data byte.
    Q_INVOKABLE void addRefusal(int status);

    // Answers `path` on the content server.
    Q_INVOKABLE void serve(const QString &path, const QString &body);
    // The content server answers the default lens's information file `delayMs` late, until reset().
    Q_INVOKABLE void delayLensInformation(int delayMs);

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

    // Function number and data of every frame the lens received ("F4 00 01 00 00 00").
    Q_INVOKABLE QStringList receivedCommands() const;
    // The lens's device goes away; reset() brings it back on a new path.
    Q_INVOKABLE void lensDisappear();

    // What a screen reader finds of `item`'s window under `item`, through Qt's accessibility
    // interfaces, in tree order: each node that shows, as {role (an Accessible role), name,
    // description, focused, focusable, checked, selected, expandable, expanded, checkable, width,
    // height (of the place it tells)}, with value, minimum and maximum for a node that has a value.
    Q_INVOKABLE QVariantList accessibleNodes(QQuickItem *item) const;
    // The same for `item` alone.
    Q_INVOKABLE QVariantMap accessibleNode(QQuickItem *item) const;
    // Does the accessible action `name` ("SetFocus", "Press", as QAccessibleActionInterface names
    // them) of `item`, as a screen reader does; false when its node does not offer it.
    Q_INVOKABLE bool doAccessibleAction(QQuickItem *item, const QString &name) const;
    // What the views told screen readers beyond Qt Quick (`ScreenReader`) since the last call,
    // in order: each focus moved, value changed and state changed event, as {event ("focus",
    // "value" or "state"), role, name, value (a value's), expanded (a state's, where that
    // changed)}. The first call starts listening.
    Q_INVOKABLE QVariantList screenReaderEvents();
    // From now on, and until the next call, the items of `item`'s window as they stand now are
    // watched for one that shows while it is being destroyed; itemsShownWhileLeaving() names
    // those that did, itemsDestroyedSinceWatching() counts those destroyed.
    Q_INVOKABLE void watchItemsLeaving(QQuickItem *item);
    Q_INVOKABLE QStringList itemsShownWhileLeaving() const { return leaving.shown(); }
    Q_INVOKABLE int itemsDestroyedSinceWatching() const { return leaving.destroyed(); }

    // Newer firmware for the default lens: its information file names `version` and a firmware
    // file of the images ({device, area, size}), which is served unless `withFile` is false.
    Q_INVOKABLE void offerFirmware(const QString &version, const QVariantList &images, bool withFile = true);
    // false: the content server stops answering at all (nothing listens at its address).
    Q_INVOKABLE void setContentServerReachable(bool reachable);
    // The loader answers the next data block with these bytes (hex) instead of ACK.
    Q_INVOKABLE void addBlockAnswer(const QString &hex);
    // What the loader received, image by image: {device, area, finished, matchesOffered} where
    // the last tells whether the data is that of the offered image of the same device and area.
    Q_INVOKABLE QVariantList firmwareImages() const;

    // The diagnostic lines printed since the last reset that start with `prefix`, in order.
    Q_INVOKABLE QStringList printedLines(const QString &prefix) const;

    // The settings file panels answer with these paths (empty: cancelled).
    Q_INVOKABLE void answerFilePanels(const QString &savePath, const QString &openPath);
    // A path of `name` in a temporary folder of the tests.
    Q_INVOKABLE QString temporaryPath(const QString &name) const;
    Q_INVOKABLE QString fileHex(const QString &path) const;
    // The lens's settings image as hex.
    Q_INVOKABLE QString settingsImageHex() const;

signals:
    void openedAddressesChanged();

private:
    void clearAddresses();

    std::unique_ptr<TestContentServer> server;
    std::unique_ptr<SimulatedLink> link;
    QStringList opened;
    bool probeRan = false;
    bool probeSawPanel = false;

    // The settings file panels, answered with the paths the test set.
    class AnsweringPanels : public FilePanels
    {
    public:
        QString savePath;
        QString openPath;
        QString proposedName;

        void chooseFileToSave(const QString &proposed, Chosen chosen) override
        {
            proposedName = proposed;
            chosen(savePath);
        }
        void chooseFileToOpen(Chosen chosen) override { chosen(openPath); }
    };

    AnsweringPanels panels;
    QTemporaryDir folder;
    QList<FirmwareImage> offered;
    bool lensGone = false;
    DiagnosticCapture diagnostics;
    ShownWhileLeaving leaving;
};
