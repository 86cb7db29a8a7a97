#pragma once

#include "LensSettingOwner.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <type_traits>

// The lens's 512-byte settings image as last read, and one property per setting, which the home
// screen shows and the setting screens edit. Loading the image fills the properties without
// writing anything back; afterwards every change is written to the lens at once, one write at a
// time under the owner's lock, and a write the lens refuses is reported and, on OK, taken back in
// the model without writing; after a write without an answer, OK loads what the lens holds, or
// the connection ends when the lens cannot be read.
// Lives on the GUI thread, which is the only thread its properties change on.
class LensSettingViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList focus_speed_labels READ focus_speed_labels CONSTANT)
    Q_PROPERTY(int ring_function READ ring_function WRITE setRing_function
                   NOTIFY ring_functionChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(bool direction_follow_camera READ direction_follow_camera
                   WRITE setDirection_follow_camera NOTIFY directionChanged)
    Q_PROPERTY(int ring_response READ ring_response WRITE setRing_response
                   NOTIFY ring_responseChanged)
    Q_PROPERTY(double ring_angle READ ring_angle WRITE setRing_angle NOTIFY ring_angleChanged)
    Q_PROPERTY(double pinto READ pinto WRITE setPinto NOTIFY pintoChanged)
    Q_PROPERTY(int sw_func READ sw_func WRITE setSw_func NOTIFY sw_funcChanged)
    Q_PROPERTY(QList<int> bt_func READ bt_func WRITE setBt_func NOTIFY bt_funcChanged)
    Q_PROPERTY(QList<double> speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QList<int> focusSec2 READ focusSec2 WRITE setFocusSec2 NOTIFY focusSec2Changed)
    Q_PROPERTY(QList<int> focusSec1 READ focusSec1 WRITE setFocusSec1 NOTIFY focusSec1Changed)
    Q_PROPERTY(QList<int> focusSec0 READ focusSec0 WRITE setFocusSec0 NOTIFY focusSec0Changed)
    Q_PROPERTY(QList<QList<int>> aflim_pos READ aflim_pos NOTIFY aflim_posChanged)

public:
    // The image must reach the last byte a setting is read from.
    static constexpr int E2P_LOADED_SIZE = 0x128;

    // Values of `direction`.
    static constexpr int DIRECTION_DEFAULT = 0;
    static constexpr int DIRECTION_FOLLOW_CAMERA = 2;

    // A focus time split into its digits.
    struct FocusTimeDigits
    {
        int tens = 0;
        int units = 0;
        int tenths = 0;
        bool operator==(const FocusTimeDigits &) const = default;
    };

    // The result of a write (true: the lens took it), reported after the lock was released or
    // the error shown. Set by whoever wants the next result; never cleared by this model.
    using ResultCallback = std::function<void(bool success)>;

    explicit LensSettingViewModel(QObject *parent = nullptr);

    // Needed by every load and write; a model without an owner loads and writes nothing.
    void setOwner(LensSettingOwner *owner) { m_owner = owner; }

    // The image as last read, with every write that the lens took since.
    QByteArray e2p() const { return m_e2p; }
    void setE2P(const QByteArray &image) { m_e2p = image; }
    // False until the first load and while a load runs: changes are not written to the lens.
    bool communication() const { return m_communication; }

    // The tens digit raised by one, unless it already is 9 or the lens's longest focus time.
    Q_INVOKABLE int incrementFocusSec2(int digit) const;
    // The near (low nibble) and far (high nibble) index of a stored AF-limit preset, limited to the
    // lens's AF-limit table; 0 while the table is empty.
    int aflimNear(quint8 preset) const;
    int aflimFar(quint8 preset) const;
    // Loads every property from `e2p`; an image too short to hold them all changes nothing.
    void applyE2P();
    // A stored focus time (tenths of a second, low byte first) as digits; a time beyond the
    // lens's longest gives the longest tens digit with 9 and 9.
    FocusTimeDigits focusTimeDigits(quint8 low, quint8 high) const;
    // The name of the focus speed of a switch position.
    Q_INVOKABLE QString focusSpeedLabel(int position) const;

    // The end of an edit: each writes the value as it now is, unless a write is outstanding.
    // True for `editing` only begins an edit (the slider's drag) and writes nothing.
    Q_INVOKABLE void commitRingAngle(bool editing);
    Q_INVOKABLE void commitPinto(bool editing);
    // The focus time of a switch position (0 to 3).
    Q_INVOKABLE void commitFocusTime(int position);
    // An AF-limit preset (0 to 5), with its ends before the change, which a refusal puts back.
    Q_INVOKABLE void commitAFLimit(int preset, int oldNear, int oldFar);
    // Tells the user why a write failed. After a refusal (`replyData` holds its status) OK runs
    // `revert` with writing switched off and releases the owner's lock. Without an answer
    // (`replyData` empty) the lens may or may not have taken the value: OK reads the settings
    // image again, a second time if that fails, and loads it; when neither read succeeds, the
    // owner ends the connection, and its OK releases the lock. The read belongs to `connection`,
    // the one the write was sent on: while its lens is away the read waits until the port is back,
    // and once that connection has been left nothing is read and nothing it read is used.
    void showLensError(const QByteArray &replyData, std::function<void()> revert,
                       LensPresence::Connection connection);

    void setOnChangeRingDirection(ResultCallback callback) { onChangeRingDirection = std::move(callback); }
    void setOnChangeRingResponse(ResultCallback callback) { onChangeRingResponse = std::move(callback); }
    void setOnChangeRingAngle(ResultCallback callback) { onChangeRingAngle = std::move(callback); }
    void setOnChangeAdjustmentPinto(ResultCallback callback) { onChangeAdjustmentPinto = std::move(callback); }
    void setOnChangeButtonFunction(ResultCallback callback) { onChangeButtonFunction = std::move(callback); }
    void setOnChangeFocusDriveTime(ResultCallback callback) { onChangeFocusDriveTime = std::move(callback); }
    void setOnChangeAFLimit(ResultCallback callback) { onChangeAFLimit = std::move(callback); }

    QStringList focus_speed_labels() const { return m_focus_speed_labels; }
    int ring_function() const { return m_ring_function; }
    int direction() const { return m_direction; }
    bool direction_follow_camera() const { return m_direction == DIRECTION_FOLLOW_CAMERA; }
    int ring_response() const { return m_ring_response; }
    double ring_angle() const { return m_ring_angle; }
    double pinto() const { return m_pinto; }
    int sw_func() const { return m_sw_func; }
    QList<int> bt_func() const { return m_bt_func; }
    QList<double> speed() const { return m_speed; }
    QList<int> focusSec2() const { return m_focusSec2; }
    QList<int> focusSec1() const { return m_focusSec1; }
    QList<int> focusSec0() const { return m_focusSec0; }
    QList<QList<int>> aflim_pos() const { return m_aflim_pos; }

    void setRing_function(int value);
    void setDirection(int value);
    // True gives `direction` the follow-the-camera value, false the default one.
    void setDirection_follow_camera(bool follow);
    void setRing_response(int value);
    void setRing_angle(double value);
    void setPinto(double value);
    void setSw_func(int value);
    // Whole arrays of four entries; an array of another size is ignored.
    void setBt_func(const QList<int> &codes);
    void setFocusSec2(const QList<int> &digits);
    void setFocusSec1(const QList<int> &digits);
    void setFocusSec0(const QList<int> &digits);
    // One entry of an array, by switch position (0 to 3).
    Q_INVOKABLE void setBt_funcAt(int position, int code);
    Q_INVOKABLE void setSpeedAt(int position, double value);
    Q_INVOKABLE void setFocusSec2At(int position, int digit);
    Q_INVOKABLE void setFocusSec1At(int position, int digit);
    Q_INVOKABLE void setFocusSec0At(int position, int digit);
    // One end (0 near, 1 far) of an AF-limit preset (0 to 5).
    Q_INVOKABLE void setAflim_posAt(int preset, int end, int index);

    // Edits under way: set once an edit's first old value has been recorded, with that value.
    bool ring_angle_modify_now() const { return ringAngleEdit.modifyNow; }
    double ring_angle_oldValue() const { return ringAngleEdit.oldValue; }
    bool pinto_modify_now() const { return pintoEdit.modifyNow; }
    double pinto_oldValue() const { return pintoEdit.oldValue; }
    bool speed_modify_now() const { return speedEdit.modifyNow; }
    QList<double> speed_oldValue() const { return speedEdit.oldValue; }
    bool focusSec2_modify_now() const { return focusSec2Edit.modifyNow; }
    QList<int> focusSec2_oldValue() const { return focusSec2Edit.oldValue; }
    bool focusSec1_modify_now() const { return focusSec1Edit.modifyNow; }
    QList<int> focusSec1_oldValue() const { return focusSec1Edit.oldValue; }
    bool focusSec0_modify_now() const { return focusSec0Edit.modifyNow; }
    QList<int> focusSec0_oldValue() const { return focusSec0Edit.oldValue; }

signals:
    void ring_functionChanged();
    void directionChanged();
    void ring_responseChanged();
    void ring_angleChanged();
    void pintoChanged();
    void sw_funcChanged();
    void bt_funcChanged();
    void speedChanged();
    void focusSec2Changed();
    void focusSec1Changed();
    void focusSec0Changed();
    void aflim_posChanged();
    // Every property has just been loaded from the image read from the lens.
    void loaded();

private:
    // Remembers the value before the first assignment of an edit, so that a refused write can
    // put it back. Nothing is recorded while a write is outstanding.
    template <typename T>
    struct EditTracker
    {
        bool modifyNow = false;
        T oldValue{};

        void recordBefore(const T &before, bool locked)
        {
            if (locked || modifyNow)
                return;
            oldValue = before;
            modifyNow = true;
        }
    };

    using Changed = void (LensSettingViewModel::*)();
    // Which callback hears of a write's result; none for a property without one.
    using Callback = ResultCallback LensSettingViewModel::*;

    template <typename T>
    void assign(T &field, const T &value, Changed changed);
    template <typename T>
    void assignList(QList<T> &list, const QList<T> &value,
                    std::type_identity_t<EditTracker<QList<T>>> *edit, Changed changed);
    template <typename T>
    void assignAt(QList<T> &list, int position, const T &value,
                  std::type_identity_t<EditTracker<QList<T>>> *edit, Changed changed);
    void assignBtFunc(const QList<int> &codes);

    bool isLocked() const { return m_owner && m_owner->lock(); }
    bool canWrite() const { return m_owner && !m_owner->lock(); }
    // The write of an integer property after its assignment, when writing is on and no write is
    // outstanding; `line` is printed first unless it is empty.
    void observe(int address, int value, const QString &line, Callback callback,
                 std::function<void()> revert);
    // Sets the lock and sends the write; the result comes back on the GUI thread.
    void write(int address, const QByteArray &bytes, Callback callback,
               std::function<void()> revert, std::function<void()> onSuccess = {});
    void onWriteResult(bool success, const QByteArray &replyData, LensPresence::Connection connection,
                       Callback callback, const std::function<void()> &revert,
                       const std::function<void()> &onSuccess);
    void revertWithoutWriting(const std::function<void()> &revert);
    // `attempt` counts the reads of the image, from 1.
    void showWhatTheLensHolds(LensPresence::Connection connection, int attempt);
    void readBack(LensPresence::Connection connection, int attempt);
    // `removals` is the owner's count of removals when the read began.
    void onReadBack(bool ok, const QByteArray &result, LensPresence::Connection connection, int attempt,
                    int removals);
    // Entries of the AF-limit table; 0 without an owner.
    int limitPositionCount() const;
    int limitedIndex(int index) const;

    QByteArray m_e2p;
    bool m_communication = false;
    QStringList m_focus_speed_labels;
    int m_ring_function = 0;
    ResultCallback onChangeRingDirection;
    int m_direction = 0;
    ResultCallback onChangeRingResponse;
    int m_ring_response = 0;
    ResultCallback onChangeRingAngle;
    EditTracker<double> ringAngleEdit;
    double m_ring_angle = 0;
    ResultCallback onChangeAdjustmentPinto;
    EditTracker<double> pintoEdit;
    double m_pinto = 0;
    int m_sw_func = 0;
    ResultCallback onChangeButtonFunction;
    QList<int> m_bt_func{5, 5, 8, 9};
    EditTracker<QList<double>> speedEdit{false, {0, 0, 0, 0}};
    QList<double> m_speed{0, 1, 2, 3};
    ResultCallback onChangeFocusDriveTime;
    EditTracker<QList<int>> focusSec2Edit{false, {0, 0, 0, 0}};
    QList<int> m_focusSec2{0, 1, 2, 3};
    EditTracker<QList<int>> focusSec1Edit{false, {0, 0, 0, 0}};
    QList<int> m_focusSec1{0, 1, 2, 3};
    EditTracker<QList<int>> focusSec0Edit{false, {0, 0, 0, 0}};
    QList<int> m_focusSec0{0, 1, 2, 3};
    ResultCallback onChangeAFLimit;
    QList<QList<int>> m_aflim_pos{{0, 9}, {0, 3}, {4, 9}, {0, 3}, {0, 3}, {0, 3}};
    LensSettingOwner *m_owner = nullptr;
};

// Three focus-time digits as the screens show them: (1, 2, 3) gives "12.3 [s]".
QString focusTimeLabel(int tens, int units, int tenths);
