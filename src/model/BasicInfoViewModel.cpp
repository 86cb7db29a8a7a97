/*
 * Decodes the block of bytes a lens reports about itself into published values, and works out from
 * them what the lens can do and which newer firmware exists. updateBasicInfo drives the rest: it
 * reads the stored block, publishes each value, asks the owner for the lens's information file and
 * picks the home picture. That file's answer arrives later through a queued call and counts only
 * while its request number is still the latest. The support queries read the two bit arrays kept
 * from the last decoded block.
 */
#include "BasicInfoViewModel.h"

#include "LocalizedText.h"
#include "ServerModel.h"

#include <QMetaObject>
#include <utility>

namespace {

// Offsets in the block.
constexpr int LENS_TYPE = 0;
// Offsets, like the others here, count from the start of the block; the minor version byte lies
// before the major one.
constexpr int FIRMWARE_TYPE = 1;
constexpr int CUSTOM_BUTTON_COUNT = 3;
constexpr int CUSTOM_SWITCH_STATES = 4;
constexpr int MOUNT = 5;
constexpr int CONNECT_TYPES = 6;
constexpr int RING_ANGLE_LIMITS = 7;
constexpr int PINTO_LIMIT = 8;
constexpr int FOCUS_SPEED_LIMIT = 9;
constexpr int LONGEST_FOCUS_TIME = 10;
constexpr int AF_LIMIT_FIXED_INF = 15;
constexpr int MODEL_NAME = 16;
constexpr int MODEL_NAME_SIZE = 8;
constexpr int VERSION_MINOR = 24;
constexpr int VERSION_MAJOR = 25;
constexpr int LENS_SETTING_SUPPORT = 32;
constexpr int BUTTON_FUNCTION_SUPPORT = 48;
constexpr int MAX_BUTTON_FUNCTION_CODE = 31; // the support bits beyond it mean nothing
constexpr int AF_LIMIT_TABLE = 64;
constexpr int AF_LIMIT_TABLE_SIZE = 16;
constexpr int PRODUCT_NAME = 96;
constexpr int PRODUCT_NAME_SIZE = 64;

constexpr quint8 AF_LIMIT_INFINITY = 255;
constexpr quint8 AF_LIMIT_END = 0; // in entry 0: the minimum focusing distance

// Bits of the first setting-item support byte, by item.
constexpr std::array<quint8, 7> SETTING_ITEM_BITS{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x80};
// The bits of items 0 to 5 together. Item 6 (0x80) is left out because it also depends on a user
// setting, see isAFCustomizeVisible.
constexpr quint8 ANY_SETTABLE_ITEM = 0x3F;
// The newest version when none is known.
const QString UNKNOWN_VERSION = QStringLiteral("--");

// The offset must lie inside the block, which callers ensure by checking the size first. The cast
// keeps bytes from 0x80 up positive where char is signed, so 0xFF reads as 255 and not -1.
quint8 byteAt(const QByteArray &block, int offset)
{
    return quint8(block.at(offset));
}

// One character per byte (U+0000 to U+00FF), up to the first zero byte.
QString textAt(const QByteArray &block, int offset, int size)
{
    const QByteArray field = block.mid(offset, size);
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

// Each half of the byte becomes one digit: 0x12 gives "12" and 0x05 gives "05".
QString twoHexDigits(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

// Distances count tenths of a metre: 5 gives "0.5m", 10 gives "1m", and 35 gives "3m" because the
// division drops the rest. The two special values are tested first, as 0 would otherwise come out
// as "0.0m".
QString limitPositionName(quint8 distance)
{
    if (distance == AF_LIMIT_INFINITY)
        return LocalizedText::text(QStringLiteral("CustomSetting_AfInf"));
    if (distance == AF_LIMIT_END)
        return LocalizedText::text(QStringLiteral("CustomSetting_AfMod"));
    if (distance < 10)
        return QStringLiteral("0.%1m").arg(distance);
    return QStringLiteral("%1m").arg(distance / 10);
}

} // namespace

BasicInfoViewModel::BasicInfoViewModel(QObject *parent)
    : QObject(parent), m_homeImageViewModel(new HomeImageViewModel(this))
{
}

// Stores before emitting, so a slot that reads the property back gets the new value. An equal
// value emits nothing, which lets updateBasicInfo run again on the same block quietly.
template <typename T>
void BasicInfoViewModel::publish(T &field, const T &value, void (BasicInfoViewModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

// The choices for the far end of an AF limit. With four table entries these are entries 1 to 3, or
// entry 3 alone when bit 0 fixes the far end. Entry 0 is left to the near end.
QList<LimitPosition> BasicInfoViewModel::limitPositionsFar() const
{
    if (m_limitPosition.isEmpty())
        return {};
    if (m_specialSpecAFLimitFixedInf & 0x01)
        return {m_limitPosition.last()};
    return m_limitPosition.mid(1);
}

QList<LimitPosition> BasicInfoViewModel::limitPositionsNear() const
{
    if (m_limitPosition.isEmpty())
        return {};
    // The last entry can only be a far end. An empty table has to be caught above, since first(-1)
    // is out of range.
    return m_limitPosition.first(m_limitPosition.size() - 1);
}

// Lays out the raw name bytes, then minor and major version, then zeros up to
// SETTINGS_FILE_HEADER_SIZE. Returns an empty array when the block is too short to hold the
// version.
QByteArray BasicInfoViewModel::makeSettingsFileHeader() const
{
    if (m_rom.size() <= VERSION_MAJOR)
        return {};
    QByteArray header = m_rom.mid(MODEL_NAME, MODEL_NAME_SIZE);
    header.append(m_rom.at(VERSION_MINOR));
    header.append(m_rom.at(VERSION_MAJOR));
    header.append(SETTINGS_FILE_HEADER_SIZE - header.size(), '\0');
    return header;
}

void BasicInfoViewModel::updateBasicInfo()
{
    // A block of any other size leaves all values of the previous lens in place; every fixed
    // offset below relies on this check.
    if (m_rom.size() != BLOCK_SIZE)
        return;
    const QByteArray &rom = m_rom;
    // Taken before the flag is overwritten, to tell at the end whether the far-end choices
    // changed.
    const bool fixedFarEndBefore = m_specialSpecAFLimitFixedInf & 0x01;

    publish(m_lensType, int(byteAt(rom, LENS_TYPE)), &BasicInfoViewModel::lensTypeChanged);
    publish(m_firmwareType, int(byteAt(rom, FIRMWARE_TYPE)),
            &BasicInfoViewModel::firmwareTypeChanged);
    publish(m_customButtonCount, int(byteAt(rom, CUSTOM_BUTTON_COUNT)),
            &BasicInfoViewModel::customButtonCountChanged);
    publish(m_customSwitchStateCount, int(byteAt(rom, CUSTOM_SWITCH_STATES)),
            &BasicInfoViewModel::customSwitchStateCountChanged);
    publish(m_supportConnectType, int(byteAt(rom, CONNECT_TYPES)),
            &BasicInfoViewModel::supportConnectTypeChanged);
    publish(m_specialSpecAFLimitFixedInf, int(byteAt(rom, AF_LIMIT_FIXED_INF)),
            &BasicInfoViewModel::specialSpecAFLimitFixedInfChanged);

    // An unknown mount code keeps the mount of the lens before.
    if (const auto mount = MountTypes::mountTypeFromRaw(byteAt(rom, MOUNT)))
        publish(m_mountType, *mount, &BasicInfoViewModel::mountTypeChanged);
    // Runs for an unknown mount code too, passing on the mount that was kept.
    ServerModel::setCurrentMountCode(MountTypes::mountCode(m_mountType));

    const quint8 major = byteAt(rom, VERSION_MAJOR);
    const QString version = twoHexDigits(major) + QLatin1Char('.')
                            + twoHexDigits(byteAt(rom, VERSION_MINOR));
    publish(m_currentVersion, version, &BasicInfoViewModel::currentVersionChanged);
    publish(m_majorVersion, int(major), &BasicInfoViewModel::majorVersionChanged);
    // Bytes 0x01 and 0x05 give version "01.05", shown as "01"; with a major byte of 0 the full
    // "00.05" is shown.
    publish(m_displayCurrentVersion, major == 0 ? version : twoHexDigits(major),
            &BasicInfoViewModel::displayCurrentVersionChanged);

    publish(m_modelName, textAt(rom, MODEL_NAME, MODEL_NAME_SIZE),
            &BasicInfoViewModel::modelNameChanged);
    ServerModel::setCurrentModelName(m_modelName);

    // Clears an earlier lens's message before the request, whose answer may set a new one.
    if (m_owner)
        m_owner->setFooterMessage(QString());
    // Has to follow the mount and model name, which it passes on, and the current version, which
    // the answer is compared with.
    requestLensInfo();

    // One byte holds both limits: 0x29 means 2 to 9, while 0x52 ends up as the range 5 to 5.
    const quint8 angles = byteAt(rom, RING_ANGLE_LIMITS);
    publish(m_ringAngleMin, angles >> 4, &BasicInfoViewModel::ringAngleMinChanged);
    publish(m_ringAngleMax, angles & 0x0F, &BasicInfoViewModel::ringAngleMaxChanged);
    // A lens whose smallest angle exceeds its largest offers its smallest angle only.
    publish(m_ringAngleRange,
            ClosedRange{double(m_ringAngleMin), double(std::max(m_ringAngleMin, m_ringAngleMax))},
            &BasicInfoViewModel::ringAngleRangeChanged);

    // A limit of 0 is raised to 1, so the range is never a single point.
    const double pinto = std::max<quint8>(byteAt(rom, PINTO_LIMIT), 1);
    publish(m_pintoRange, ClosedRange{-pinto, pinto}, &BasicInfoViewModel::pintoRangeChanged);

    publish(m_focusSpeedMax, int(std::max<quint8>(byteAt(rom, FOCUS_SPEED_LIMIT), 1)),
            &BasicInfoViewModel::focusSpeedMaxChanged);
    publish(m_focusSpeedRange, ClosedRange{0, double(m_focusSpeedMax)},
            &BasicInfoViewModel::focusSpeedRangeChanged);

    publish(m_maxSec2, byteAt(rom, LONGEST_FOCUS_TIME) / 10, &BasicInfoViewModel::maxSec2Changed);

    // Copies of both arrays, so that one comparison after the loops decides on a single signal.
    const auto supportBefore = std::pair(lensSettingSupport, customButtonSupport);
    for (int i = 0; i < int(lensSettingSupport.size()); ++i)
        lensSettingSupport[i] = byteAt(rom, LENS_SETTING_SUPPORT + i);
    for (int i = 0; i < int(customButtonSupport.size()); ++i)
        customButtonSupport[i] = byteAt(rom, BUTTON_FUNCTION_SUPPORT + i);
    const bool supportChangedNow = supportBefore != std::pair(lensSettingSupport, customButtonSupport);

    const QList<LimitPosition> table = decodeLimitPositions();
    // Compared before publish overwrites the old table. The near and far lists depend on the table
    // and the fixed-end flag, so a change in either, or both, gives one signal.
    const bool tableChanged = table != m_limitPosition;
    publish(m_limitPosition, table, &BasicInfoViewModel::limitPositionChanged);
    if (tableChanged || fixedFarEndBefore != bool(m_specialSpecAFLimitFixedInf & 0x01))
        emit limitPositionsChanged();

    publish(m_productName, textAt(rom, PRODUCT_NAME, PRODUCT_NAME_SIZE),
            &BasicInfoViewModel::productNameChanged);

    // Uses the lens type and the button and switch counts published above.
    chooseLensPicture();
    // Last, so that whoever asks again sees every other value of this lens already.
    if (supportChangedNow)
        emit supportChanged();
}

// Eight codes share a byte, lowest bit first: code 10 is bit 2 of byte 1. Codes outside 0 to 31
// are unsupported.
bool BasicInfoViewModel::isButtonFunctionSupported(int code) const
{
    if (code < 0 || code > MAX_BUTTON_FUNCTION_CODE)
        return false;
    return customButtonSupport[code / 8] & (1 << (code % 8));
}

// Needs the lens's support bit, an owner and the user's setting together; without an owner it is
// false.
bool BasicInfoViewModel::isAFCustomizeVisible() const
{
    return isLensSettingSupported(6) && m_owner && m_owner->visibleAFCustomize();
}

bool BasicInfoViewModel::isLensSettingSupported(int item) const
{
    if (item < 0 || item >= int(SETTING_ITEM_BITS.size()))
        return false;
    return lensSettingSupport[0] & SETTING_ITEM_BITS[item];
}

bool BasicInfoViewModel::hasSettableItem() const
{
    return (lensSettingSupport[0] & ANY_SETTABLE_ITEM) || isAFCustomizeVisible();
}

MenuIds::MenuId BasicInfoViewModel::initialMenu() const
{
    return hasSettableItem() ? MenuIds::MenuId::HOME : MenuIds::MenuId::FIRMWARE_INFO;
}

void BasicInfoViewModel::requestLensInfo()
{
    if (!m_owner)
        return;
    // Raising the number makes the answers to all earlier requests stale.
    const quint64 request = ++lensInfoRequest;
    m_owner->requestProductInfo(
        m_modelName, MountTypes::lensInfoFileSuffix(m_mountType),
        [this, request](bool success, const QString &version, const QString &displayNewVersion) {
            onProductInfoLoaded(request, success, version, displayNewVersion);
        });
}

// The number is compared inside the queued call, so a request made while that call waits still
// discards this answer.
void BasicInfoViewModel::onProductInfoLoaded(quint64 request, bool success, const QString &version,
                                             const QString &displayNewVersion)
{
    // Called on the reader's thread; the published values change on this model's thread.
    QMetaObject::invokeMethod(
        this,
        [this, request, success, version, displayNewVersion] {
            // An answer about an earlier lens would name another lens's firmware.
            if (request == lensInfoRequest)
                applyProductInfo(success, version, displayNewVersion);
        },
        Qt::QueuedConnection);
}

void BasicInfoViewModel::forgetNewVersion()
{
    // Without this, an answer still on its way would bring the forgotten version back.
    ++lensInfoRequest;
    publishNewVersion(UNKNOWN_VERSION, UNKNOWN_VERSION);
}

void BasicInfoViewModel::applyProductInfo(bool success, const QString &version,
                                          const QString &displayNewVersion)
{
    publishNewVersion(success ? version : UNKNOWN_VERSION, success ? displayNewVersion : UNKNOWN_VERSION);
    if (m_owner)
        m_owner->setFooterMessage(
            success ? QString() : LocalizedText::text(QStringLiteral("Footer_FWCheckError")));
}

// The shown versions are compared, so is_new has to be computed after the new one is stored: "02"
// against "01" is new, "--" never is.
void BasicInfoViewModel::publishNewVersion(const QString &version, const QString &displayNewVersion)
{
    publish(m_newVersion, version, &BasicInfoViewModel::newVersionChanged);
    publish(m_displayNewVersion, displayNewVersion, &BasicInfoViewModel::displayNewVersionChanged);
    // Any difference counts as newer firmware, an older version on the server too.
    publish(m_is_new, m_displayNewVersion != UNKNOWN_VERSION && m_displayNewVersion != m_displayCurrentVersion,
            &BasicInfoViewModel::is_newChanged);
}

// Position 0 may hold 0, but a later 0 ends the table. Bytes 0, 30, 255, 0 give three entries:
// minimum distance, "3m" and infinity.
QList<LimitPosition> BasicInfoViewModel::decodeLimitPositions() const
{
    QList<LimitPosition> table;
    for (int i = 0; i < AF_LIMIT_TABLE_SIZE; ++i) {
        const quint8 distance = byteAt(m_rom, AF_LIMIT_TABLE + i);
        if (distance == AF_LIMIT_END && i > 0)
            break;
        table.append({i, limitPositionName(distance)});
    }
    return table;
}

void BasicInfoViewModel::chooseLensPicture()
{
    using Classification = HomeImageViewModel::LensClassification;
    // The family of the lens, then within it: switch (and button), button only, or neither.
    using Family = std::array<Classification, 3>;
    static constexpr Family single{Classification::Single_Switch_Button,
                                   Classification::Single_Button, Classification::Single_Nothing};
    static constexpr Family zoomBackRing{Classification::Zoom_Back_Ring_Switch_Button,
                                         Classification::Zoom_Back_Ring_Button,
                                         Classification::Zoom_Back_Ring_Nothing};
    static constexpr Family zoomFrontRing{Classification::Zoom_Front_Ring_Switch_Button,
                                          Classification::Zoom_Front_Ring_Button,
                                          Classification::Zoom_Front_Ring_Nothing};

    // The single-lens bit wins over the back-ring bit; with neither set, the front-ring family is
    // used.
    const Family &family = (m_lensType & LENS_TYPE_SINGLE)      ? single
                           : (m_lensType & LENS_TYPE_BACK_RING) ? zoomBackRing
                                                                : zoomFrontRing;
    // An index into the family: any switch state gives 0 whatever the button count, buttons alone
    // give 1, neither gives 2.
    const int parts = m_customSwitchStateCount != 0 ? 0 : m_customButtonCount != 0 ? 1 : 2;
    m_homeImageViewModel->selectLensType(family[parts]);
    m_homeImageViewModel->applyLensType();
}
