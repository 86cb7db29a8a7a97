/*
 * Sets up and steers a simulated lens and a local content server for the tests, and reports what
 * the application did with them. The constructor starts the server and puts its address and the
 * pass phrase in the environment before anything here touches the application model. Setters then
 * replace the lens's state or queue faults for its replies, and getters turn the frames, writes
 * and images it received into strings and maps. Offered firmware images are kept so that received
 * ones can be compared with them. Between tests reset() puts lens, server and application back;
 * the accessibility functions read the window's tree.
 */
#include "TestBench.h"

#include "AppViewModel.h"
#include "BasicInfoBlockBuilder.h"
#include "CommDataFormat.h"
#include "FirmwarePacker.h"
#include "LensClient.h"
#include "LensLink.h"
#include "ScreenReader.h"
#include "SettingsImageBuilder.h"
#include "WebLink.h"

#include <QAccessible>
#include <QFile>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <utility>

namespace {

// Made-up values: the real ones belong to the installation.
const QString FIRMWARE_PASS_PHRASE = QStringLiteral("LanternHarborQuietMaple");
// Used twice in offerFirmware(): written into the information file and given to the packer. The
// two must agree, or the served file would not belong to the key named for it.
const QString FIRMWARE_KEY = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f000112233445566778899aabbccddeeff");
const QString FIRMWARE_FILE = QStringLiteral("VL50SE_0200.bin");

// Gives repeatable bytes that differ by seed and position: seed 0 starts 0, 7, 14 and seed 1
// starts 53, 60, 67. The term i / 253 keeps the pattern from repeating every 256 bytes: with seed
// 0, byte 0 is 0 but byte 256 is (1792 + 1) & 0xFF = 1, so a block received in the wrong place
// shows up in a comparison.
QByteArray imageData(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + seed * 53 + i / 253) & 0xFF);
    return data;
}

} // namespace

TestBench::TestBench(QObject *parent)
    : QObject(parent)
    , server(std::make_unique<TestContentServer>())
    , link(std::make_unique<SimulatedLink>())
{
    // The server has to be running before its address is put in the environment below.
    if (!server->start())
        qFatal("no port for the content server");
    qputenv("VARNELO_CONTENT_SERVER", server->address().toUtf8());
    qputenv("VARNELO_FIRMWARE_PASSPHRASE", FIRMWARE_PASS_PHRASE.toUtf8());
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
    // The opener captures this object and the application holds a pointer to the member `panels`,
    // so both are taken back before the members are destroyed.
    WebLink::setOpener({});
    AppViewModel::shared().setFilePanels(nullptr);
}

void TestBench::setLens(const QVariantMap &fields)
{
    // A new block is built on each call, so a field left out goes back to its default here rather
    // than keeping the value of an earlier call. Numbers are cut to one byte: 256 would become 0.
    BasicInfoBlockBuilder block;
    block.productName(fields.value(QStringLiteral("productName"), QStringLiteral("Varnelo 50mm F1.4")).toByteArray())
        .modelName(fields.value(QStringLiteral("modelName"), QStringLiteral("VL50")).toByteArray())
        .mount(quint8(fields.value(QStringLiteral("mount"), 0).toInt()))
        .firmwareType(quint8(fields.value(QStringLiteral("firmwareType"), 0).toInt()))
        .firmwareVersion(0x01, 0x00)
        .customButtonCount(quint8(fields.value(QStringLiteral("customButtonCount"), 1).toInt()))
        .customSwitchStateCount(quint8(fields.value(QStringLiteral("customSwitchStateCount"), 3).toInt()))
        .lensSettingSupport(0, quint8(fields.value(QStringLiteral("settingSupport"), 0xFF).toInt()))
        .ringAngleLimits(quint8(fields.value(QStringLiteral("ringAngleMin"), 0).toInt()),
                         quint8(fields.value(QStringLiteral("ringAngleMax"), 3).toInt()))
        .pintoLimit(quint8(fields.value(QStringLiteral("pintoLimit"), 10).toInt()))
        .longestFocusTime(quint8(fields.value(QStringLiteral("longestFocusTime"), 250).toInt()))
        .afLimitFixedInf(quint8(fields.value(QStringLiteral("afLimitFixedInf"), 0).toInt()))
        .afLimitTable({0, 3, 5, 8, 10, 15, 20, 30, 50, 70, 100, 255});
    // These two have no default here: without the field the builder's own choice stands. An empty
    // buttonFunctions list is still passed on, and so is not the same as leaving it out.
    if (fields.contains(QStringLiteral("lensType")))
        block.lensType(quint8(fields.value(QStringLiteral("lensType")).toInt()));
    if (fields.contains(QStringLiteral("buttonFunctions"))) {
        QList<int> codes;
        for (const QVariant &code : fields.value(QStringLiteral("buttonFunctions")).toList())
            codes.append(code.toInt());
        block.supportedButtonFunctions(codes);
    }
    link->lens().setBasicInfo(block.build());
}

void TestBench::setConnectStatus(int status)
{
    link->lens().setConnectStatus(quint8(status));
}

void TestBench::addFault(const QString &kind, int delayMs)
{
    using Fault = LensSimulator::Fault;
    // "silent" has no branch of its own: any name other than these three ends there.
    const Fault::Kind chosen = kind == QLatin1String("late")         ? Fault::Kind::Late
                               : kind == QLatin1String("held")       ? Fault::Kind::Held
                               : kind == QLatin1String("errorReply") ? Fault::Kind::ErrorReply
                                                                     : Fault::Kind::Silent;
    // An error reply tells of a fault on the lens's side (status 0x81): nothing is carried out.
    Fault fault = Fault::of(chosen, chosen == Fault::Kind::ErrorReply ? 0x81 : 0);
    fault.delayMs = delayMs;
    link->lens().addFault(fault);
}

void TestBench::releaseHeldReplies()
{
    link->lens().releaseHeldReplies();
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
    // Any mode other than customize is told as "firmwareUpdate".
    return AppViewModel::shared().connectMode() == ConnectStates::ConnectMode::customize
               ? QStringLiteral("customize")
               : QStringLiteral("firmwareUpdate");
}

void TestBench::setSettings(const QVariantMap &fields)
{
    // A field that is not named counts as 0, and the image starts from a new builder, so each call
    // replaces the whole image and keeps nothing of the last one.
    const auto field = [&](const char *name) { return fields.value(QString::fromLatin1(name), 0).toInt(); };
    SettingsImageBuilder image;
    // Ring angle and pinto are signed: -3 is stored as the byte 0xFD, which settingsByte() tells
    // as 253.
    image.direction(quint8(field("direction")))
        .ringResponse(quint8(field("ringResponse")))
        .ringAngle(qint8(field("ringAngle")))
        .pinto(qint8(field("pinto")));
    const QVariantList functions = fields.value(QStringLiteral("buttonFunctions")).toList();
    for (int position = 0; position < functions.size(); ++position)
        image.buttonFunction(position, quint8(functions[position].toInt()));
    const QVariantList presets = fields.value(QStringLiteral("afLimitPresets")).toList();
    for (int preset = 0; preset < presets.size(); ++preset) {
        const QVariantList ends = presets[preset].toList();
        // value() gives an invalid variant past the end of a list, so a pair with a missing end
        // gets 0 for it.
        image.afLimitPreset(preset, quint8(ends.value(0).toInt()), quint8(ends.value(1).toInt()));
    }
    const QVariantList times = fields.value(QStringLiteral("focusTimes")).toList();
    // Focus times take two bytes, as tenths of a second soon pass 255: 30 seconds is 300.
    for (int position = 0; position < times.size(); ++position)
        image.focusTime(position, quint16(times[position].toInt()));
    link->lens().setSettingsImage(image.build());
}

int TestBench::settingsByte(int address) const
{
    // The address must lie within the image, as at() does not check it in a release build. The
    // cast keeps bytes from 0x80 up from coming out negative.
    return quint8(link->lens().settingsImage().at(address));
}

QStringList TestBench::receivedWrites() const
{
    QStringList writes;
    for (const QByteArray &frame : link->lens().receivedFrames()) {
        if (quint8(frame.at(CommDataFormat::OFFSET_FUNCTION)) != CommDataFormat::FUNC_WRITE)
            continue;
        // Within the data, bytes 2 and 3 are the address, high byte first, and byte 4 is the
        // number of bytes written, which follow the header. With 00 13 01 there and FD after the
        // header, the address is 0 * 256 + 19, hex 13, padded to three digits: "013:FD".
        const QByteArray data = frame.mid(CommDataFormat::OFFSET_DATA);
        const int address = quint8(data.at(2)) * 256 + quint8(data.at(3));
        const QByteArray bytes = data.mid(CommDataFormat::DATA_HEADER_SIZE, quint8(data.at(4)));
        writes.append(QStringLiteral("%1:%2").arg(QString::number(address, 16).rightJustified(3, QLatin1Char('0')).toUpper(),
                                                  QString::fromLatin1(bytes.toHex(' ').toUpper())));
    }
    return writes;
}

void TestBench::addRefusal(int status)
{
    link->lens().addFault(LensSimulator::Fault::of(LensSimulator::Fault::Kind::Refuse, quint8(status)));
}

void TestBench::serve(const QString &path, const QString &body)
{
    server->serve(path, TestContentServer::Status::Ok, body.toUtf8());
}

void TestBench::delayLensInformation(int delayMs)
{
    // Only this one path is delayed, whatever model name setLens() gave the lens.
    server->delay(QStringLiteral("/varnelo/lens/VL50SE.xml"), delayMs);
}

void TestBench::clearAddresses()
{
    opened.clear();
    emit openedAddressesChanged();
}

QVariant TestBench::setting(const QString &key) const
{
    // A default QSettings opens the store of the application's own organization and name, and
    // objects on the same store in one process see each other's changes at once, so a temporary
    // one is enough here and below.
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
    // The order matters: messages are answered first, faults are cleared before waiting for the
    // client, and the frames are cleared only once it is idle. The settings store is left alone,
    // as are answers given through serve() for other paths; clearSettings() empties the store.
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
    // Commands still under way would otherwise reach the lens after its frames are cleared and be
    // counted in the next test.
    LensClient::waitUntilIdle(2000);
    link->lens().clearReceivedFrames();
    setLens({});
    setSettings({});
    setConnectStatus(1);
    clearAddresses();
    // The flag is dropped only when the lens did come back, so after a failure the next reset()
    // tries again.
    if (lensGone && link->lens().reappear()) {
        lensGone = false;
        link->followLens();
    }
    if (!offered.isEmpty()) {
        offered.clear();
        server->serve(QStringLiteral("/varnelo/lens/VL50SE.xml"), TestContentServer::Status::NotFound, {});
    }
    server->delay(QStringLiteral("/varnelo/lens/VL50SE.xml"), 0);
    link->lens().setSettingsImage(SettingsImageBuilder().build());
    link->lens().setLoaderGreeting(QByteArrayLiteral("C"));
    // In ASCII these are NAK and ACK.
    link->lens().setEotAnswers(QByteArray(1, '\x15'), QByteArray(1, '\x06'));
    setContentServerReachable(true);
    app.setDownloadState(UpdateStates::UpdateState::Idle);
    app.setDownloadProgress(0);
    // Done last, so that lines printed during the reset itself do not count for the next test.
    diagnostics.clear();
}

QStringList TestBench::printedLines(const QString &prefix) const
{
    return diagnostics.linesStartingWith(prefix);
}


QStringList TestBench::receivedCommands() const
{
    // Six bytes stand before the function number and three after the data, nine in all: a frame of
    // 15 bytes leaves 6, such as "F4 00 01 00 00 00".
    QStringList commands;
    // Start mark, packet, destination, reserved and length before; CRC and end mark after.
    for (const QByteArray &frame : link->lens().receivedFrames())
        commands.append(QString::fromLatin1(frame.mid(6, frame.size() - 9).toHex(' ').toUpper()));
    return commands;
}

void TestBench::lensDisappear()
{
    link->lens().disappear();
    // Remembered for reset(), which asks the lens to reappear only if it went away here.
    lensGone = true;
}

void TestBench::offerFirmware(const QString &version, const QVariantList &images, bool withFile)
{
    offered.clear();
    for (const QVariant &entry : images) {
        const QVariantMap fields = entry.toMap();
        FirmwareImage image;
        image.device = quint8(fields.value(QStringLiteral("device")).toInt());
        image.area = quint8(fields.value(QStringLiteral("area")).toInt());
        // The number of images so far is the seed, so two images of equal size still differ and
        // cannot be taken for one another in firmwareImages().
        image.data = imageData(fields.value(QStringLiteral("size")).toInt(), int(offered.size()));
        offered.append(image);
    }
    const QString info = QStringLiteral("<Info><Version>%1</Version><DescriptionKey>%2</DescriptionKey>"
                                        "<FirmwareFileName>%3</FirmwareFileName></Info>")
                             .arg(version, FIRMWARE_KEY, FIRMWARE_FILE);
    server->serve(QStringLiteral("/varnelo/lens/VL50SE.xml"), TestContentServer::Status::Ok, info.toUtf8());
    // The pass phrase is the one the constructor put in the environment.
    const auto file = FirmwarePacker::pack(offered, FIRMWARE_KEY, FIRMWARE_PASS_PHRASE);
    server->serve(QStringLiteral("/varnelo/lens/") + FIRMWARE_FILE,
                  withFile ? TestContentServer::Status::Ok : TestContentServer::Status::NotFound,
                  withFile && file ? *file : QByteArray());
}

void TestBench::setContentServerReachable(bool reachable)
{
    // The server goes on running and keeps its answers; only the address in the environment
    // changes, so they are there again once it is switched back.
    qputenv("VARNELO_CONTENT_SERVER", (reachable ? server->address() : server->closedAddress()).toUtf8());
}

void TestBench::addBlockAnswer(const QString &hex)
{
    // fromHex() skips characters that are not hex digits, so the bytes may be written with spaces
    // between them.
    link->lens().addBlockAnswer(QByteArray::fromHex(hex.toLatin1()));
}

QVariantList TestBench::firmwareImages() const
{
    QVariantList images;
    for (const LensSimulator::FirmwareImage &received : link->lens().firmwareImages()) {
        bool matches = false;
        for (const FirmwareImage &image : offered) {
            // The loader keeps whole blocks: the image's data filled up with zeros.
            const QByteArray sent = received.data.left(image.data.size());
            // For 1000 bytes offered and 1024 received, the 24 left over must all be zeros: 24 ==
            // 1024 - 1000. If fewer bytes came than were offered, both sides are 0 and the
            // comparison of `sent` is what fails. qMin() keeps the right side from going negative.
            const bool padding = received.data.mid(image.data.size()).count('\0')
                                 == received.data.size() - qMin(received.data.size(), image.data.size());
            if (image.device == received.device && sent == image.data && padding)
                matches = true;
        }
        images.append(QVariantMap{{QStringLiteral("device"), received.device},
                                  {QStringLiteral("area"), received.area},
                                  {QStringLiteral("finished"), received.finished},
                                  {QStringLiteral("matchesOffered"), matches}});
    }
    return images;
}

void TestBench::answerFilePanels(const QString &savePath, const QString &openPath)
{
    panels.savePath = savePath;
    panels.openPath = openPath;
    // The application gets a pointer to the member, not a copy, so a later call with other paths
    // changes the answers at once.
    AppViewModel::shared().setFilePanels(&panels);
}

QString TestBench::temporaryPath(const QString &name) const
{
    // Only puts the path together; no file is created. The folder is removed with its contents
    // when the bench is destroyed.
    return folder.filePath(name);
}

QString TestBench::fileHex(const QString &path) const
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QString();
}

QString TestBench::settingsImageHex() const
{
    return QString::fromLatin1(link->lens().settingsImage().toHex());
}

void TestBench::showProbeMessage(const QString &key)
{
    // Both flags are cleared first, so the result of an earlier probe is not taken for this one. A
    // false probeSawPanel means something only once probeRan is true.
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

namespace {

QVariantMap describe(QAccessibleInterface *node)
{
    // The state's members are bit-fields of an integer type; the casts to bool below make them
    // true and false in the map instead of 1 and 0.
    const QAccessible::State state = node->state();
    QVariantMap entry{{QStringLiteral("role"), int(node->role())},
        {QStringLiteral("name"), node->text(QAccessible::Name)},
        {QStringLiteral("description"), node->text(QAccessible::Description)},
        {QStringLiteral("focused"), bool(state.focused)}, {QStringLiteral("focusable"), bool(state.focusable)},
        {QStringLiteral("checked"), bool(state.checked)}, {QStringLiteral("selected"), bool(state.selected)},
        {QStringLiteral("expandable"), bool(state.expandable)}, {QStringLiteral("expanded"), bool(state.expanded)},
        {QStringLiteral("checkable"), bool(state.checkable)}, {QStringLiteral("width"), node->rect().width()},
        {QStringLiteral("height"), node->rect().height()}};
    // A node without a value has no such interface, and its map then lacks these three keys, which
    // a test can tell from a value of 0.
    if (QAccessibleValueInterface *value = node->valueInterface()) {
        entry.insert(QStringLiteral("value"), value->currentValue());
        entry.insert(QStringLiteral("minimum"), value->minimumValue());
        entry.insert(QStringLiteral("maximum"), value->maximumValue());
    }
    return entry;
}

// Climbs the visual parents from the object. The ancestor itself is not inside: it is met on the
// first step, where the object equals it. An object that is null or no item gives false.
bool isInside(QObject *object, const QQuickItem *ancestor)
{
    for (auto *item = qobject_cast<QQuickItem *>(object); item; item = item->parentItem()) {
        if (item == ancestor)
            return object != ancestor;
    }
    return false;
}

// The window's tree as Qt hands it to the platform, which leaves ignored items out; an item that
// does not show hides what it holds.
void collectShowing(QAccessibleInterface *node, const QQuickItem *under, QVariantList &nodes)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        // Nodes outside `under` are not listed but are still walked through, since the search
        // starts at the window and has to pass them to get there. Listing a node before its
        // children gives tree order.
        if (isInside(child->object(), under))
            nodes.append(describe(child));
        collectShowing(child, under, nodes);
    }
}

} // namespace

namespace {

// Stands outside the class because the receiver is a plain function with no bench to write to;
// whichever bench asks next takes what has gathered.
QVariantList toldScreenReaders;

// Besides the platform's accessibility, which the headless tests do not have.
void recordEvent(QAccessibleEvent *event)
{
    // May be null; the event is then still recorded, without role and name.
    QAccessibleInterface *node = event->accessibleInterface();
    QVariantMap entry;
    switch (event->type()) {
    case QAccessible::Focus: entry.insert(QStringLiteral("event"), QStringLiteral("focus")); break;
    case QAccessible::ValueChanged:
        entry.insert(QStringLiteral("event"), QStringLiteral("value"));
        entry.insert(QStringLiteral("value"), static_cast<QAccessibleValueChangeEvent *>(event)->value());
        break;
    case QAccessible::StateChanged: {
        entry.insert(QStringLiteral("event"), QStringLiteral("state"));
        // A state event names `expanded` only if that is what changed; its value is read from the
        // node as it is now.
        if (static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().expanded && node)
            entry.insert(QStringLiteral("expanded"), bool(node->state().expanded));
        break;
    }
    default: return;
    }
    if (node) {
        entry.insert(QStringLiteral("role"), int(node->role()));
        entry.insert(QStringLiteral("name"), node->text(QAccessible::Name));
    }
    // What leaves the window, as a page that goes, is on its way to being destroyed.
    const auto *item = qobject_cast<const QQuickItem *>(event->object());
    // An event from an object that is no item counts as in the window.
    entry.insert(QStringLiteral("inWindow"), !item || item->window());
    toldScreenReaders.append(entry);
}

} // namespace

QVariantList TestBench::screenReaderEvents()
{
    ScreenReader::setReceiver(recordEvent);
    // Hands the list over and leaves an empty one, so each event is told once. A call just before
    // the step under test drops the older events.
    return std::exchange(toldScreenReaders, {});
}

QVariantList TestBench::accessibleNodes(QQuickItem *item) const
{
    QVariantList nodes;
    // Starts from the window rather than the item, so a node shows up only if it can be reached
    // from the top, with no hidden node on the way.
    if (QAccessibleInterface *window = QAccessible::queryAccessibleInterface(item->window()))
        collectShowing(window, item, nodes);
    return nodes;
}

QVariantMap TestBench::accessibleNode(QQuickItem *item) const
{
    // Asks the item directly, so unlike accessibleNodes() this also describes one that does not
    // show.
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    return node ? describe(node) : QVariantMap();
}

bool TestBench::doAccessibleAction(QQuickItem *item, const QString &name) const
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface *actions = node ? node->actionInterface() : nullptr;
    // The name must match exactly, case included. True tells that the action was offered and asked
    // for, not that it had an effect.
    if (!actions || !actions->actionNames().contains(name))
        return false;
    actions->doAction(name);
    return true;
}

void TestBench::watchItemsLeaving(QQuickItem *item)
{
    // Watches from the window's root item, so items beside `item` are included. The item must
    // already be in a window.
    leaving.watch(item->window()->contentItem());
}
