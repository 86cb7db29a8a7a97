#pragma once

#include "BasicInfoOwner.h"
#include "ClosedRange.h"
#include "HomeImageViewModel.h"
#include "LimitPosition.h"
#include "MenuId.h"
#include "MountType.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>

// The lens's 256-byte basic-information block and what it says: what the lens is (names, mount,
// firmware), what it has (custom button and switch, where its focus ring sits) and what it supports
// (setting items, button functions, value ranges, AF-limit distances). Decoding also starts the
// check for newer lens firmware and chooses the lens picture. Lives on the GUI thread, which is the
// only thread its published values change on.
class BasicInfoViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName NOTIFY productNameChanged)
    Q_PROPERTY(MountTypes::MountType mountType READ mountType NOTIFY mountTypeChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString displayCurrentVersion READ displayCurrentVersion
                   NOTIFY displayCurrentVersionChanged)
    Q_PROPERTY(int majorVersion READ majorVersion NOTIFY majorVersionChanged)
    Q_PROPERTY(QString newVersion READ newVersion NOTIFY newVersionChanged)
    Q_PROPERTY(QString displayNewVersion READ displayNewVersion NOTIFY displayNewVersionChanged)
    Q_PROPERTY(bool is_new READ is_new NOTIFY is_newChanged)
    Q_PROPERTY(int lensType READ lensType NOTIFY lensTypeChanged)
    Q_PROPERTY(int firmwareType READ firmwareType NOTIFY firmwareTypeChanged)
    Q_PROPERTY(int customButtonCount READ customButtonCount NOTIFY customButtonCountChanged)
    Q_PROPERTY(int customSwitchStateCount READ customSwitchStateCount
                   NOTIFY customSwitchStateCountChanged)
    Q_PROPERTY(int supportConnectType READ supportConnectType NOTIFY supportConnectTypeChanged)
    Q_PROPERTY(int specialSpecAFLimitFixedInf READ specialSpecAFLimitFixedInf
                   NOTIFY specialSpecAFLimitFixedInfChanged)
    Q_PROPERTY(ClosedRange ringAngleRange READ ringAngleRange NOTIFY ringAngleRangeChanged)
    Q_PROPERTY(int ringAngleMin READ ringAngleMin NOTIFY ringAngleMinChanged)
    Q_PROPERTY(int ringAngleMax READ ringAngleMax NOTIFY ringAngleMaxChanged)
    Q_PROPERTY(ClosedRange pintoRange READ pintoRange NOTIFY pintoRangeChanged)
    Q_PROPERTY(int focusSpeedMax READ focusSpeedMax NOTIFY focusSpeedMaxChanged)
    Q_PROPERTY(ClosedRange focusSpeedRange READ focusSpeedRange NOTIFY focusSpeedRangeChanged)
    Q_PROPERTY(int maxSec2 READ maxSec2 NOTIFY maxSec2Changed)
    Q_PROPERTY(QList<LimitPosition> limitPosition READ limitPosition NOTIFY limitPositionChanged)
    Q_PROPERTY(QList<LimitPosition> limitPositionsFar READ limitPositionsFar
                   NOTIFY limitPositionsChanged)
    Q_PROPERTY(QList<LimitPosition> limitPositionsNear READ limitPositionsNear
                   NOTIFY limitPositionsChanged)
    Q_PROPERTY(HomeImageViewModel *homeImageViewModel READ homeImageViewModel CONSTANT)

public:
    static constexpr int BLOCK_SIZE = 256;
    static constexpr int SETTINGS_FILE_HEADER_SIZE = 16;

    // Bits of `firmwareType`.
    static constexpr quint8 FM_APPLY_TIMING = 1; // reconnect by timer after the port went away
    static constexpr quint8 FM_INCLUDE_OS = 2;   // the firmware includes the lens's own system
    // Bits of `lensType`; with neither, a zoom lens whose focus ring is at the front.
    static constexpr quint8 LENS_TYPE_BACK_RING = 4;
    static constexpr quint8 LENS_TYPE_SINGLE = 2;

    explicit BasicInfoViewModel(QObject *parent = nullptr);

    // May stay unset: then decoding neither clears the footer nor asks for the information file,
    // and the AF fine adjustment is never visible.
    void setOwner(BasicInfoOwner *owner) { m_owner = owner; }

    // The block as the lens sent it, without the reply's status header.
    QByteArray rom() const { return m_rom; }
    void setRom(const QByteArray &rom) { m_rom = rom; }

    // The choices for the far and the near end of an AF-limit range.
    QList<LimitPosition> limitPositionsFar() const;
    QList<LimitPosition> limitPositionsNear() const;
    // The settings file's header: the 8 model-name bytes as stored, then the minor and the major
    // version byte, then zeros. Empty when `rom` is too short to hold them.
    QByteArray makeSettingsFileHeader() const;
    // Decodes `rom`; a block that is not exactly 256 bytes long changes nothing.
    void updateBasicInfo();
    // No newest version is known until the next decode's information file answers: the one of the
    // lens before, and an answer about it still to come, belong to another lens.
    void forgetNewVersion();
    // Codes 0 to 31; false for any other.
    Q_INVOKABLE bool isButtonFunctionSupported(int code) const;
    Q_INVOKABLE bool isAFCustomizeVisible() const;
    // Items 0 to 6: custom button, custom switch, a focus-ring item, ring direction, ring
    // response, ring angle, AF fine adjustment. False for any other.
    Q_INVOKABLE bool isLensSettingSupported(int item) const;
    // The lens has anything to set: a setting item 0 to 5, or a visible AF fine adjustment.
    bool hasSettableItem() const;
    // The first page after connecting: home when the lens has anything to set.
    MenuIds::MenuId initialMenu() const;

    QString productName() const { return m_productName; }
    MountTypes::MountType mountType() const { return m_mountType; }
    QString modelName() const { return m_modelName; }
    QString currentVersion() const { return m_currentVersion; }
    QString displayCurrentVersion() const { return m_displayCurrentVersion; }
    int majorVersion() const { return m_majorVersion; }
    QString newVersion() const { return m_newVersion; }
    QString displayNewVersion() const { return m_displayNewVersion; }
    bool is_new() const { return m_is_new; }
    int lensType() const { return m_lensType; }
    int firmwareType() const { return m_firmwareType; }
    int customButtonCount() const { return m_customButtonCount; }
    int customSwitchStateCount() const { return m_customSwitchStateCount; }
    int supportConnectType() const { return m_supportConnectType; }
    int specialSpecAFLimitFixedInf() const { return m_specialSpecAFLimitFixedInf; }
    ClosedRange ringAngleRange() const { return m_ringAngleRange; }
    int ringAngleMin() const { return m_ringAngleMin; }
    int ringAngleMax() const { return m_ringAngleMax; }
    ClosedRange pintoRange() const { return m_pintoRange; }
    int focusSpeedMax() const { return m_focusSpeedMax; }
    ClosedRange focusSpeedRange() const { return m_focusSpeedRange; }
    int maxSec2() const { return m_maxSec2; }
    QList<LimitPosition> limitPosition() const { return m_limitPosition; }
    HomeImageViewModel *homeImageViewModel() const { return m_homeImageViewModel; }

signals:
    void productNameChanged();
    void mountTypeChanged();
    void modelNameChanged();
    void currentVersionChanged();
    void displayCurrentVersionChanged();
    void majorVersionChanged();
    void newVersionChanged();
    void displayNewVersionChanged();
    void is_newChanged();
    void lensTypeChanged();
    void firmwareTypeChanged();
    void customButtonCountChanged();
    void customSwitchStateCountChanged();
    void supportConnectTypeChanged();
    void specialSpecAFLimitFixedInfChanged();
    void ringAngleRangeChanged();
    void ringAngleMinChanged();
    void ringAngleMaxChanged();
    void pintoRangeChanged();
    void focusSpeedMaxChanged();
    void focusSpeedRangeChanged();
    void maxSec2Changed();
    void limitPositionChanged();
    // The near and far choices, which follow the table and the fixed far end.
    void limitPositionsChanged();
    // What the lens supports (the answers of the support questions) may have changed.
    void supportChanged();

private:
    template <typename T>
    void publish(T &field, const T &value, void (BasicInfoViewModel::*changed)());

    void requestLensInfo();
    void onProductInfoLoaded(quint64 request, bool success, const QString &version,
                             const QString &displayNewVersion);
    void applyProductInfo(bool success, const QString &version, const QString &displayNewVersion);
    void publishNewVersion(const QString &version, const QString &displayNewVersion);
    QList<LimitPosition> decodeLimitPositions() const;
    void chooseLensPicture();

    QString m_productName;
    MountTypes::MountType m_mountType = MountTypes::MountType::SonyE;
    QString m_modelName;
    QString m_currentVersion;
    QString m_displayCurrentVersion;
    int m_majorVersion = 0;
    QString m_newVersion = QStringLiteral("--");
    QString m_displayNewVersion = QStringLiteral("--");
    bool m_is_new = false;
    int m_lensType = 0;
    int m_firmwareType = 0;
    int m_customButtonCount = 0;
    int m_customSwitchStateCount = 0;
    int m_supportConnectType = 1;
    int m_specialSpecAFLimitFixedInf = 1;
    ClosedRange m_ringAngleRange{-5, 5};
    int m_ringAngleMin = 0;
    int m_ringAngleMax = 0;
    ClosedRange m_pintoRange{-10, 10};
    int m_focusSpeedMax = 0;
    ClosedRange m_focusSpeedRange{0, 6};
    int m_maxSec2 = 0;
    std::array<quint8, 4> lensSettingSupport{};
    std::array<quint8, 8> customButtonSupport{};
    QByteArray m_rom;
    BasicInfoOwner *m_owner = nullptr;
    HomeImageViewModel *m_homeImageViewModel;
    QList<LimitPosition> m_limitPosition;
    // Numbers the lens information requests; only the latest one's answer is taken.
    quint64 lensInfoRequest = 0;
};
