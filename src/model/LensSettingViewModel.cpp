#include "LensSettingViewModel.h"

#include "BasicInfoViewModel.h"
#include "DiagnosticLog.h"
#include "LocalizedText.h"

#include <algorithm>

namespace {

// Addresses in the settings image.
constexpr int RING_FUNCTION = 0x000;
constexpr int DIRECTION = 0x001;
constexpr int RING_RESPONSE = 0x002;
constexpr int RING_ANGLE = 0x003;
constexpr int AF_LIMIT_FIRST = 0x010;  // presets 0 to 2
constexpr int AF_LIMIT_SECOND = 0x0E0; // presets 3 to 5
constexpr int PINTO = 0x013;
constexpr int SW_FUNC = 0x040;
constexpr int BT_FUNC = 0x050;
constexpr int SPEED = 0x060;
constexpr int FOCUS_TIME = 0x120; // two bytes per position

constexpr int POSITIONS = 4;
constexpr int AF_LIMIT_PRESETS = 6;
constexpr int FOCUS_SPEED_LABELS = 8;

constexpr quint8 nearNibble(quint8 preset)
{
    return preset & 0x0F;
}

constexpr quint8 farNibble(quint8 preset)
{
    return preset >> 4;
}

QStringList focusSpeedLabels()
{
    QStringList labels;
    for (int k = 0; k < FOCUS_SPEED_LABELS; ++k)
        labels.append(LocalizedText::text(QStringLiteral("ButtonSelect_Speed%1").arg(k)));
    return labels;
}

} // namespace

LensSettingViewModel::LensSettingViewModel(QObject *parent)
    : QObject(parent), m_focus_speed_labels(focusSpeedLabels())
{
}

template <typename T>
void LensSettingViewModel::assign(T &field, const T &value, void (LensSettingViewModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

template <typename T>
void LensSettingViewModel::assignAt(QList<T> &list, int position, const T &value,
                                    std::type_identity_t<EditTracker<QList<T>>> *edit,
                                    void (LensSettingViewModel::*changed)())
{
    if (position < 0 || position >= list.size())
        return;
    QList<T> updated = list;
    updated[position] = value;
    if (edit)
        edit->recordBefore(list, isLocked());
    assign(list, updated, changed);
}

int LensSettingViewModel::incrementFocusSec2(int digit) const
{
    const int longest = m_owner ? m_owner->basicInfo().maxSec2() : 0;
    return digit < 9 && digit < longest ? digit + 1 : digit;
}

int LensSettingViewModel::limitPositionCount() const
{
    return m_owner ? int(m_owner->basicInfo().limitPosition().size()) : 0;
}

int LensSettingViewModel::limitedIndex(int index) const
{
    const int count = limitPositionCount();
    if (count == 0)
        return 0;
    return std::min(index, count - 1);
}

int LensSettingViewModel::aflimNear(quint8 preset) const
{
    return limitedIndex(nearNibble(preset));
}

int LensSettingViewModel::aflimFar(quint8 preset) const
{
    return limitedIndex(farNibble(preset));
}

void LensSettingViewModel::applyE2P()
{
    if (m_e2p.size() < E2P_LOADED_SIZE || !m_owner)
        return;
    const BasicInfoViewModel &lens = m_owner->basicInfo();
    const auto byte = [this](int address) { return quint8(m_e2p.at(address)); };
    const auto signedByte = [this](int address) { return double(qint8(m_e2p.at(address))); };

    m_communication = false;

    setRing_function(byte(RING_FUNCTION));
    setDirection(byte(DIRECTION));
    setRing_response(byte(RING_RESPONSE));

    setRing_angle(signedByte(RING_ANGLE));
    ringAngleEdit.oldValue = m_ring_angle;
    setRing_angle(lens.ringAngleRange().clamp(m_ring_angle));

    for (int k = 0; k < AF_LIMIT_PRESETS; ++k) {
        const quint8 preset = byte(k < 3 ? AF_LIMIT_FIRST + k : AF_LIMIT_SECOND + (k - 3));
        setAflim_posAt(k, 0, aflimNear(preset));
        setAflim_posAt(k, 1, aflimFar(preset));
    }

    setPinto(signedByte(PINTO));
    pintoEdit.oldValue = m_pinto;
    setPinto(lens.pintoRange().clamp(m_pinto));

    setSw_func(byte(SW_FUNC));
    DiagnosticLog::print(QString::number(m_sw_func));

    for (int k = 0; k < POSITIONS; ++k)
        setBt_funcAt(k, byte(BT_FUNC + k));

    for (int i = 0; i < POSITIONS; ++i) {
        const FocusTimeDigits digits =
            focusTimeDigits(byte(FOCUS_TIME + 2 * i), byte(FOCUS_TIME + 2 * i + 1));
        setFocusSec2At(i, digits.tens);
        setFocusSec1At(i, digits.units);
        setFocusSec0At(i, digits.tenths);
    }

    for (int k = 0; k < POSITIONS; ++k)
        setSpeedAt(k, byte(SPEED + k));
    for (int k = 0; k < POSITIONS; ++k) {
        speedEdit.oldValue[k] = m_speed[k];
        setSpeedAt(k, lens.focusSpeedRange().clamp(m_speed[k]));
    }

    focusSec2Edit.oldValue = m_focusSec2;
    focusSec1Edit.oldValue = m_focusSec1;
    focusSec0Edit.oldValue = m_focusSec0;

    m_communication = true;
}

LensSettingViewModel::FocusTimeDigits LensSettingViewModel::focusTimeDigits(quint8 low,
                                                                            quint8 high) const
{
    const int tenths = high * 256 + low;
    const int longest = m_owner ? m_owner->basicInfo().maxSec2() : 0;
    if (tenths / 100 > longest)
        return {longest, 9, 9};
    return {tenths / 100, tenths % 100 / 10, tenths % 10};
}

QString LensSettingViewModel::focusSpeedLabel(int position) const
{
    if (position < 0 || position >= m_speed.size())
        return {};
    const int k = std::clamp(int(m_speed[position]), 0, int(m_focus_speed_labels.size()) - 1);
    return m_focus_speed_labels[k];
}

void LensSettingViewModel::setRing_function(int value)
{
    assign(m_ring_function, value, &LensSettingViewModel::ring_functionChanged);
}

void LensSettingViewModel::setDirection(int value)
{
    assign(m_direction, value, &LensSettingViewModel::directionChanged);
}

void LensSettingViewModel::setDirection_follow_camera(bool follow)
{
    setDirection(follow ? DIRECTION_FOLLOW_CAMERA : DIRECTION_DEFAULT);
}

void LensSettingViewModel::setRing_response(int value)
{
    assign(m_ring_response, value, &LensSettingViewModel::ring_responseChanged);
}

void LensSettingViewModel::setRing_angle(double value)
{
    ringAngleEdit.recordBefore(m_ring_angle, isLocked());
    assign(m_ring_angle, value, &LensSettingViewModel::ring_angleChanged);
}

void LensSettingViewModel::setPinto(double value)
{
    pintoEdit.recordBefore(m_pinto, isLocked());
    assign(m_pinto, value, &LensSettingViewModel::pintoChanged);
}

void LensSettingViewModel::setSw_func(int value)
{
    assign(m_sw_func, value, &LensSettingViewModel::sw_funcChanged);
}

void LensSettingViewModel::setBt_funcAt(int position, int code)
{
    assignAt(m_bt_func, position, code, nullptr, &LensSettingViewModel::bt_funcChanged);
}

void LensSettingViewModel::setSpeedAt(int position, double value)
{
    assignAt(m_speed, position, value, &speedEdit, &LensSettingViewModel::speedChanged);
}

void LensSettingViewModel::setFocusSec2At(int position, int digit)
{
    assignAt(m_focusSec2, position, digit, &focusSec2Edit, &LensSettingViewModel::focusSec2Changed);
}

void LensSettingViewModel::setFocusSec1At(int position, int digit)
{
    assignAt(m_focusSec1, position, digit, &focusSec1Edit, &LensSettingViewModel::focusSec1Changed);
}

void LensSettingViewModel::setFocusSec0At(int position, int digit)
{
    assignAt(m_focusSec0, position, digit, &focusSec0Edit, &LensSettingViewModel::focusSec0Changed);
}

void LensSettingViewModel::setAflim_posAt(int preset, int end, int index)
{
    if (preset < 0 || preset >= m_aflim_pos.size() || end < 0 || end > 1)
        return;
    QList<QList<int>> updated = m_aflim_pos;
    updated[preset][end] = index;
    assign(m_aflim_pos, updated, &LensSettingViewModel::aflim_posChanged);
}

QString focusTimeLabel(int tens, int units, int tenths)
{
    return QStringLiteral("%1.%2 [s]").arg(tens * 10 + units).arg(tenths);
}
