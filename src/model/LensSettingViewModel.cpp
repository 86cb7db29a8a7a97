#include "LensSettingViewModel.h"

#include "BasicInfoViewModel.h"
#include "CommDataFormat.h"
#include "DiagnosticLog.h"
#include "LensClient.h"
#include "LocalizedText.h"
#include "MessageViewModel.h"
#include "SettingsImageRead.h"

#include <QMetaObject>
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
// Reads of the settings image after a write without an answer before the connection is given up.
constexpr int READ_BACK_ATTEMPTS = 2;

// The byte written for an integer setting: its low eight bits.
QByteArray byteOf(int value)
{
    // Higher bits are dropped without a check: 300 (0x12C) would be sent as 0x2C.
    return QByteArray(1, char(quint8(value)));
}

// The byte written for a ring angle or an AF fine adjustment: truncated toward zero, as a signed
// byte (saturated, so that no value has an undefined conversion).
QByteArray signedByteOf(double value)
{
    // The clamp comes before the conversion: 200.0 becomes 127, while -3.7 is in range and becomes
    // -3, sent as 0xFD.
    return QByteArray(1, char(qint8(std::clamp(value, -128.0, 127.0))));
}

// A focus time in tenths of a second, low byte first.
QByteArray focusTimeBytes(int tenths)
{
    // 12.3 seconds are 123 tenths, sent as 7B 00; 99.9 seconds are 999 tenths, sent as E7 03.
    // focusTimeDigits reads the same order.
    const char bytes[] = {char(quint8(tenths)), char(quint8(tenths >> 8))};
    return QByteArray(bytes, sizeof bytes);
}

// The presets lie in two separate blocks: preset 2 is at 0x012 and preset 4 at 0x0E1. The caller
// checks that the preset is 0 to 5.
int afLimitAddress(int preset)
{
    return preset < 3 ? AF_LIMIT_FIRST + preset : AF_LIMIT_SECOND + (preset - 3);
}

// Which entry of `bt_func` an assignment writes: the highest of 1 to 3 that changed, else 0.
int changedButtonEntry(const QList<int> &before, const QList<int> &after)
{
    // Counting down makes the highest changed entry win. From 5,5,8,9 to 5,6,8,9 the result is 1.
    // Entry 0 is not compared, because 0 is also the answer when nothing differs.
    for (int k = std::min(before.size(), after.size()) - 1; k >= 1; --k) {
        if (before[k] != after[k])
            return k;
    }
    return 0;
}

constexpr quint8 nearNibble(quint8 preset)
{
    return preset & 0x0F;
}

constexpr quint8 farNibble(quint8 preset)
{
    return preset >> 4;
}

// Looks up the texts for the keys ending in 0 to 7, so that a label's index in the list is the
// speed it names.
QStringList focusSpeedLabels()
{
    QStringList labels;
    for (int k = 0; k < FOCUS_SPEED_LABELS; ++k)
        labels.append(LocalizedText::text(QStringLiteral("ButtonSelect_Speed%1").arg(k)));
    return labels;
}

} // namespace

// The labels are looked up once here and never again, in keeping with the CONSTANT property that
// hands them out.
LensSettingViewModel::LensSettingViewModel(QObject *parent)
    : QObject(parent), m_focus_speed_labels(focusSpeedLabels())
{
}

// Stores a value and emits its signal only on a real change, which keeps a binding that writes the
// same value back from looping. The field is set before the signal, so a slot that reads the
// property gets the new value.
template <typename T>
void LensSettingViewModel::assign(T &field, const T &value, Changed changed)
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

// The edit parameter is kept out of template deduction, so T comes from the lists alone and a null
// pointer is accepted for a list without edit tracking.
template <typename T>
void LensSettingViewModel::assignList(QList<T> &list, const QList<T> &value,
                                      std::type_identity_t<EditTracker<QList<T>>> *edit,
                                      Changed changed)
{
    // This has to precede the assignment: afterwards the old list would be gone and a refused
    // write could not restore it.
    if (edit)
        edit->recordBefore(list, isLocked());
    assign(list, value, changed);
}

template <typename T>
void LensSettingViewModel::assignAt(QList<T> &list, int position, const T &value,
                                    std::type_identity_t<EditTracker<QList<T>>> *edit,
                                    Changed changed)
{
    if (position < 0 || position >= list.size())
        return;
    // The change is made on a copy, so that assignList still finds the old list for its record and
    // for the comparison that decides about the signal.
    QList<T> updated = list;
    updated[position] = value;
    assignList(list, updated, edit, changed);
}

int LensSettingViewModel::incrementFocusSec2(int digit) const
{
    const int longest = m_owner ? m_owner->basicInfo().maxSec2() : 0;
    // With a longest tens digit of 2, 1 becomes 2 and 2 stays 2. The test against 9 keeps the
    // result a single digit even if the lens reports more.
    return digit < 9 && digit < longest ? digit + 1 : digit;
}

int LensSettingViewModel::limitPositionCount() const
{
    return m_owner ? int(m_owner->basicInfo().limitPosition().size()) : 0;
}

int LensSettingViewModel::limitedIndex(int index) const
{
    const int count = limitPositionCount();
    // An empty table has no last entry; without this return the result would be -1.
    if (count == 0)
        return 0;
    return std::min(index, count - 1);
}

int LensSettingViewModel::aflimNear(quint8 preset) const
{
    return limitedIndex(nearNibble(preset));
}

// For a preset byte of 0x94 the far index is 9 and the near index 4; with a table of eight entries
// the far index becomes 7.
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
        const quint8 preset = byte(afLimitAddress(k));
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
    emit loaded();
}

// Low 0x7B and high 0x00 give 123 tenths, hence the digits 1, 2 and 3. The limit is compared with
// the tens digit only: with a longest digit of 2, 29.9 seconds pass and 30.0 seconds become 2, 9,
// 9.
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
    // The speed is cut to a whole number and held within the label list, so 2.9 takes label 2 and
    // a speed above 7 takes the last label.
    const int k = std::clamp(int(m_speed[position]), 0, int(m_focus_speed_labels.size()) - 1);
    return m_focus_speed_labels[k];
}

void LensSettingViewModel::setRing_function(int value)
{
    // Captured before the assignment for the revert, which calls this same setter. That call sends
    // nothing, since revertWithoutWriting has switched writing off by then.
    const int before = m_ring_function;
    assign(m_ring_function, value, &LensSettingViewModel::ring_functionChanged);
    observe(RING_FUNCTION, value, QStringLiteral("ring_function "), nullptr,
            [this, before] { setRing_function(before); });
}

void LensSettingViewModel::setDirection(int value)
{
    const int before = m_direction;
    assign(m_direction, value, &LensSettingViewModel::directionChanged);
    // observe runs even if the value is unchanged, in which case assign emits no signal but the
    // byte is still sent.
    observe(DIRECTION, value, QStringLiteral("direction "), &LensSettingViewModel::onChangeRingDirection,
            [this, before] { setDirection(before); });
}

void LensSettingViewModel::setDirection_follow_camera(bool follow)
{
    // Goes through setDirection to share its write, its revert and the signal that both direction
    // properties use.
    setDirection(follow ? DIRECTION_FOLLOW_CAMERA : DIRECTION_DEFAULT);
}

void LensSettingViewModel::setRing_response(int value)
{
    const int before = m_ring_response;
    assign(m_ring_response, value, &LensSettingViewModel::ring_responseChanged);
    observe(RING_RESPONSE, value, QStringLiteral("ring_response "),
            &LensSettingViewModel::onChangeRingResponse, [this, before] { setRing_response(before); });
}

// Only stores the angle, so a slider can call it for each step of a drag without a write;
// commitRingAngle sends the final value.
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
    const int before = m_sw_func;
    assign(m_sw_func, value, &LensSettingViewModel::sw_funcChanged);
    // Choosing the value already set sends nothing here, unlike the setters above.
    if (value != before)
        observe(SW_FUNC, value, QString(), nullptr, [this, before] { setSw_func(before); });
}

void LensSettingViewModel::setBt_func(const QList<int> &codes)
{
    // The size check protects the indexing in assignBtFunc, and it keeps the list at four entries
    // for setBt_funcAt.
    if (codes.size() == POSITIONS)
        assignBtFunc(codes);
}

void LensSettingViewModel::setBt_funcAt(int position, int code)
{
    if (position < 0 || position >= POSITIONS)
        return;
    QList<int> codes = m_bt_func;
    codes[position] = code;
    assignBtFunc(codes);
}

// Sends one byte per assignment, at BT_FUNC plus the entry that changedButtonEntry picks: a change
// of entry 2 goes to 0x052. The revert restores that entry alone.
void LensSettingViewModel::assignBtFunc(const QList<int> &codes)
{
    const QList<int> before = m_bt_func;
    assign(m_bt_func, codes, &LensSettingViewModel::bt_funcChanged);
    const int k = changedButtonEntry(before, codes);
    observe(BT_FUNC + k, codes[k], QString(), &LensSettingViewModel::onChangeButtonFunction,
            [this, k, code = before[k]] { setBt_funcAt(k, code); });
}

void LensSettingViewModel::setSpeedAt(int position, double value)
{
    assignAt(m_speed, position, value, &speedEdit, &LensSettingViewModel::speedChanged);
}

void LensSettingViewModel::setFocusSec2(const QList<int> &digits)
{
    if (digits.size() == POSITIONS)
        assignList(m_focusSec2, digits, &focusSec2Edit, &LensSettingViewModel::focusSec2Changed);
}

void LensSettingViewModel::setFocusSec1(const QList<int> &digits)
{
    if (digits.size() == POSITIONS)
        assignList(m_focusSec1, digits, &focusSec1Edit, &LensSettingViewModel::focusSec1Changed);
}

void LensSettingViewModel::setFocusSec0(const QList<int> &digits)
{
    if (digits.size() == POSITIONS)
        assignList(m_focusSec0, digits, &focusSec0Edit, &LensSettingViewModel::focusSec0Changed);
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

// AF limits have no edit tracker. The caller keeps the old ends itself and passes them to
// commitAFLimit.
void LensSettingViewModel::setAflim_posAt(int preset, int end, int index)
{
    if (preset < 0 || preset >= m_aflim_pos.size() || end < 0 || end > 1)
        return;
    QList<QList<int>> updated = m_aflim_pos;
    updated[preset][end] = index;
    assign(m_aflim_pos, updated, &LensSettingViewModel::aflim_posChanged);
}

// ---- writes and reverts -----------------------------------------------------------------------

void LensSettingViewModel::commitRingAngle(bool editing)
{
    // Cleared at the start of a drag as well as at its end, so the next assignment records a new
    // old value. Dragging from 90 to 100 and on to 120 records 90 once; the release then sends 120
    // and a refusal returns to 90.
    ringAngleEdit.modifyNow = false;
    if (editing || !canWrite())
        return;
    // The value to go back to may be one the lens stored out of range (kept from the load), which
    // the screens showed as its nearest angle: go back to that angle.
    write(RING_ANGLE, signedByteOf(m_ring_angle), &LensSettingViewModel::onChangeRingAngle,
          [this, before = ringAngleEdit.oldValue] {
              setRing_angle(m_owner->basicInfo().ringAngleRange().clamp(before));
          });
}

void LensSettingViewModel::commitPinto(bool editing)
{
    pintoEdit.modifyNow = false;
    if (editing || !canWrite())
        return;
    write(PINTO, signedByteOf(m_pinto), &LensSettingViewModel::onChangeAdjustmentPinto,
          [this, before = pintoEdit.oldValue] { setPinto(before); });
}

void LensSettingViewModel::commitFocusTime(int position)
{
    // The three digits form one edit and are closed together, even when nothing can be written.
    focusSec2Edit.modifyNow = false;
    focusSec1Edit.modifyNow = false;
    focusSec0Edit.modifyNow = false;
    if (position < 0 || position >= POSITIONS || !canWrite())
        return;
    const FocusTimeDigits written{m_focusSec2[position], m_focusSec1[position],
                                  m_focusSec0[position]};
    const int tenths = written.tens * 100 + written.units * 10 + written.tenths;
    // The old lists are copied into the lambda now, because a later edit may overwrite the
    // trackers before the reply arrives.
    const auto revert = [this, tens = focusSec2Edit.oldValue, units = focusSec1Edit.oldValue,
                         tenthsDigits = focusSec0Edit.oldValue] {
        setFocusSec2(tens);
        setFocusSec1(units);
        setFocusSec0(tenthsDigits);
    };
    // The lens now holds these digits: a later failed write must go back to them, also for the
    // digits that this edit did not touch and therefore never recorded.
    const auto remember = [this, position, written] {
        focusSec2Edit.oldValue[position] = written.tens;
        focusSec1Edit.oldValue[position] = written.units;
        focusSec0Edit.oldValue[position] = written.tenths;
    };
    write(FOCUS_TIME + 2 * position, focusTimeBytes(tenths),
          &LensSettingViewModel::onChangeFocusDriveTime, revert, remember);
}

void LensSettingViewModel::commitAFLimit(int preset, int oldNear, int oldFar)
{
    DiagnosticLog::print(QStringLiteral("old:%1,%2").arg(oldNear).arg(oldFar));
    if (preset < 0 || preset >= AF_LIMIT_PRESETS || !canWrite())
        return;
    const int nearIndex = m_aflim_pos[preset][0];
    const int farIndex = m_aflim_pos[preset][1];
    // Near goes into the low four bits and far into the high four, as nearNibble and farNibble
    // expect: near 4 and far 9 give 0x94.
    write(afLimitAddress(preset), byteOf((nearIndex & 0x0F) | ((farIndex & 0x0F) << 4)),
          &LensSettingViewModel::onChangeAFLimit, [this, preset, oldNear, oldFar] {
              setAflim_posAt(preset, 0, oldNear);
              setAflim_posAt(preset, 1, oldFar);
          });
}

void LensSettingViewModel::observe(int address, int value, const QString &line, Callback callback,
                                   std::function<void()> revert)
{
    // canWrite also guarantees the owner that write uses without a check.
    if (!m_communication || !canWrite())
        return;
    if (!line.isEmpty())
        DiagnosticLog::print(line + QString::number(value));
    write(address, byteOf(value), callback, std::move(revert));
}

void LensSettingViewModel::write(int address, const QByteArray &bytes, Callback callback,
                                 std::function<void()> revert, std::function<void()> onSuccess)
{
    m_owner->setLock(true);
    const LensPresence::Connection connection = m_owner->lensPresence().connection();
    CommDataFormat frame;
    frame.makeWriteCommand(true, quint8(address >> 8), quint8(address), quint8(bytes.size()), bytes);
    // The image stays what the lens holds: an import that fails writes it back.
    auto taken = [this, address, bytes, onSuccess = std::move(onSuccess)] {
        if (address + bytes.size() <= m_e2p.size())
            m_e2p.replace(address, bytes.size(), bytes);
        if (onSuccess)
            onSuccess();
    };
    auto onGuiThread = [this, connection, callback, revert = std::move(revert),
                        onSuccess = std::move(taken)](bool success, const QByteArray &data) {
        QMetaObject::invokeMethod(this, [=, this] {
            onWriteResult(success, data, connection, callback, revert, onSuccess);
        }, Qt::QueuedConnection);
    };
    LensClient::request(frame, [onGuiThread = std::move(onGuiThread)](bool ok, const QByteArray &data) {
        // A reply that failed validation is no answer: its bytes say nothing of the lens.
        LensClient::checkResponseStatus(ok, ok ? data : QByteArray(), onGuiThread);
    });
}

void LensSettingViewModel::onWriteResult(bool success, const QByteArray &replyData,
                                         LensPresence::Connection connection, Callback callback,
                                         const std::function<void()> &revert,
                                         const std::function<void()> &onSuccess)
{
    // Whatever a write of a connection already left ends in, nothing of the connection shown now
    // depends on it: no message, no lock let go, no value put back, and the callback waiting for
    // it is let go unanswered.
    if (!m_owner->lensPresence().isCurrent(connection)) {
        if (callback)
            this->*callback = nullptr;
        return;
    }
    if (success) {
        m_owner->setLock(false);
        if (onSuccess)
            onSuccess();
    } else {
        showLensError(replyData, revert, connection);
    }
    if (!callback)
        return;
    // A copy: the callback usually clears itself while it runs.
    const ResultCallback result = this->*callback;
    if (result)
        result(success);
}

void LensSettingViewModel::showLensError(const QByteArray &replyData, std::function<void()> revert,
                                         LensPresence::Connection connection)
{
    if (replyData.isEmpty()) {
        // Without an answer the lens may have taken the value: OK shows what it holds.
        m_owner->message()->showMessage(QStringLiteral("Common_LensCommunicationError"),
                                        [this, connection] { showWhatTheLensHolds(connection, 1); });
        return;
    }
    const QString key = quint8(replyData[0]) == CommDataFormat::STATUS_CAMERA_CONNECTION_ERROR
                            ? QStringLiteral("Connect_CameraConnectionStatusError")
                            : QStringLiteral("Common_LensError");
    m_owner->message()->showMessage(key, [this, revert = std::move(revert)] { revertWithoutWriting(revert); });
}

void LensSettingViewModel::revertWithoutWriting(const std::function<void()> &revert)
{
    // The lock is still set while `revert` runs, which keeps the edit trackers from recording the
    // restored values as a new edit. `revert` is called without a check and must hold a function.
    m_communication = false;
    revert();
    m_owner->setLock(false);
    m_communication = true;
}

void LensSettingViewModel::showWhatTheLensHolds(LensPresence::Connection connection, int attempt)
{
    // A lens that is away is read once its port is back; one whose connection was left, never.
    m_owner->lensPresence().whenThere(connection, [this, connection, attempt] { readBack(connection, attempt); });
}

void LensSettingViewModel::readBack(LensPresence::Connection connection, int attempt)
{
    const int removals = m_owner->lensPresence().removals();
    // The lock stays set until the image is in: nothing is written while it is read.
    SettingsImageRead::start(this, [this, connection, attempt, removals](bool ok, const QByteArray &result) {
        onReadBack(ok, result, connection, attempt, removals);
    });
}

void LensSettingViewModel::onReadBack(bool ok, const QByteArray &result, LensPresence::Connection connection,
                                      int attempt, int removals)
{
    const LensPresence &presence = m_owner->lensPresence();
    // Whatever the lens of a connection already left answers, nothing shown now depends on it.
    if (!presence.isCurrent(connection))
        return;
    if (ok) {
        m_e2p = result;
        applyE2P();
        m_owner->setLock(false);
    } else if (presence.removals() != removals) {
        // The device went away meanwhile, which says nothing of the lens: it is read afresh once
        // it is back.
        showWhatTheLensHolds(connection, 1);
    } else if (attempt < READ_BACK_ATTEMPTS) {
        showWhatTheLensHolds(connection, attempt + 1);
    } else {
        // Neither the old value nor the new one is known to be the lens's: the connection
        // ends, and the image is forgotten, so that none of it is shown or written back.
        m_e2p.clear();
        m_owner->endConnectionAfterReadError(result);
    }
}

// Tens and units are joined as a number, which drops a leading zero: (0, 5, 0) gives "5.0 [s]".
QString focusTimeLabel(int tens, int units, int tenths)
{
    return QStringLiteral("%1.%2 [s]").arg(tens * 10 + units).arg(tenths);
}
