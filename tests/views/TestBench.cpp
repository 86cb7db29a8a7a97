#include "TestBench.h"

#include "AppViewModel.h"
#include "BasicInfoBlockBuilder.h"
#include "LensClient.h"
#include "LensLink.h"
#include "SettingsImageBuilder.h"
#include "WebLink.h"

#include <QSettings>
#include <QTest>

TestBench::TestBench(QObject *parent)
    : QObject(parent)
    , server(std::make_unique<TestContentServer>())
    , link(std::make_unique<SimulatedLink>())
{
    if (!server->start())
        qFatal("no port for the content server");
    qputenv("VARNELO_CONTENT_SERVER", server->address().toUtf8());
    // A newer utility than the one under test, seen when the application model is made.
    serve(QStringLiteral("/varnelo/utility/VarneloInfoMac.xml"), QStringLiteral("<Info><Version>1.1</Version></Info>"));
    link->lens().setSettingsImage(SettingsImageBuilder().build());
    setLens({});
    WebLink::setOpener([this](const QUrl &address) {
        opened.append(address.toString());
        emit openedAddressesChanged();
    });
}

TestBench::~TestBench()
{
    WebLink::setOpener({});
}

void TestBench::setLens(const QVariantMap &fields)
{
    BasicInfoBlockBuilder block;
    block.productName(fields.value(QStringLiteral("productName"), QStringLiteral("Varnelo 50mm F1.4")).toByteArray())
        .modelName(fields.value(QStringLiteral("modelName"), QStringLiteral("VL50")).toByteArray())
        .mount(quint8(fields.value(QStringLiteral("mount"), 0).toInt()))
        .firmwareType(quint8(fields.value(QStringLiteral("firmwareType"), 0).toInt()))
        .firmwareVersion(0x01, 0x00)
        .customButtonCount(quint8(fields.value(QStringLiteral("customButtonCount"), 1).toInt()))
        .customSwitchStateCount(quint8(fields.value(QStringLiteral("customSwitchStateCount"), 3).toInt()))
        .lensSettingSupport(0, quint8(fields.value(QStringLiteral("settingSupport"), 0xFF).toInt()))
        .ringAngleLimits(0, 3)
        .pintoLimit(10)
        .longestFocusTime(250)
        .afLimitTable({0, 3, 5, 8, 10, 15, 20, 30, 50, 70, 100, 255});
    link->lens().setBasicInfo(block.build());
}

void TestBench::setConnectStatus(int status)
{
    link->lens().setConnectStatus(quint8(status));
}

void TestBench::addFault(const QString &kind, int delayMs)
{
    using Fault = LensSimulator::Fault;
    Fault fault = Fault::of(kind == QLatin1String("late") ? Fault::Kind::Late : Fault::Kind::Silent);
    fault.delayMs = delayMs;
    link->lens().addFault(fault);
}

void TestBench::clearFaults()
{
    link->lens().clearFaults();
}

QStringList TestBench::receivedFrames() const
{
    QStringList frames;
    for (const QByteArray &frame : link->lens().receivedFrames())
        frames.append(QString::fromLatin1(frame.toHex(' ').toUpper()));
    return frames;
}

void TestBench::clearReceivedFrames()
{
    link->lens().clearReceivedFrames();
}

bool TestBench::portOpen() const
{
    return LensLink::usbSerialInterface().isOpen();
}

QString TestBench::connectMode() const
{
    return AppViewModel::shared().connectMode() == ConnectStates::ConnectMode::customize
               ? QStringLiteral("customize")
               : QStringLiteral("firmwareUpdate");
}

void TestBench::serve(const QString &path, const QString &body)
{
    server->serve(path, TestContentServer::Status::Ok, body.toUtf8());
}

void TestBench::clearAddresses()
{
    opened.clear();
    emit openedAddressesChanged();
}

QVariant TestBench::setting(const QString &key) const
{
    return QSettings().value(key);
}

void TestBench::setSetting(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

void TestBench::clearSettings()
{
    QSettings().clear();
}

void TestBench::reset()
{
    AppViewModel &app = AppViewModel::shared();
    // Messages still queued come up one after another; answer each until none is left.
    QTest::qWait(50);
    while (app.message()->show_message()) {
        app.message()->answerOk();
        QTest::qWait(50);
    }
    link->lens().clearFaults();
    app.setLock(false);
    app.popup()->setShow_popup(false);
    app.setShow_menu(true);
    app.setFooterMessage(QString());
    app.setConnect_state(ConnectStates::ConnectState::NOT_CONNECT);
    app.setSelected_menu(MenuIds::MenuId::CONNECT);
    LensClient::waitUntilIdle(2000);
    link->lens().clearReceivedFrames();
    setLens({});
    setConnectStatus(1);
    clearAddresses();
}

void TestBench::showProbeMessage(const QString &key)
{
    probeRan = false;
    probeSawPanel = false;
    MessageViewModel *message = AppViewModel::shared().message();
    message->showMessage(key, [this, message] {
        probeRan = true;
        probeSawPanel = message->show_message();
    });
}

void TestBench::showQuestion(const QString &text)
{
    AppViewModel::shared().message()->showYesNoMessage(text, {}, {});
}

void TestBench::showFunctionTooltip(int funcId)
{
    AppViewModel::shared().message()->showButtonFunctionTooltip(0, funcId, {});
}

void TestBench::setFooter(const QString &text)
{
    AppViewModel::shared().setFooterMessage(text);
}
