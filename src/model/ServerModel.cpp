/*
 * Maps button-function codes to localized help links and holds the current lens's name and mount
 * code for the whole process. The setters write through references to two static strings, and the
 * getters hand out copies.
 */
#include "ServerModel.h"

#include "LocalizedText.h"

namespace {

QString &modelName()
{
    // Created on the first call, so it does not depend on the order in which globals of different
    // files are initialized.
    static QString value;
    return value;
}

QString &mountCode()
{
    static QString value;
    return value;
}

const char *helpKey(int functionCode)
{
    // Several codes share a page: 3, 4, 6 and 7 give the same key. A code without a case, such as
    // 0 or 10, gives null, which helpURL turns into an empty text.
    switch (functionCode) {
    case 1: case 2:
        return "HelpURL_AfMfSwitch";
    case 3: case 4: case 6: case 7:
        return "HelpURL_AFLimit";
    case 5:
        return "HelpURL_CameraFunction";
    case 8: case 22:
        return "HelpURL_FocusPreset";
    case 9: case 23:
        return "HelpURL_ABFocus";
    case 12: case 13:
        return "HelpURL_RingFunction";
    default:
        return nullptr;
    }
}

} // namespace

QString ServerModel::helpURL(int functionCode)
{
    const char *key = helpKey(functionCode);
    return key ? LocalizedText::text(QLatin1String(key)) : QString();
}

QString ServerModel::personalInformationURL()
{
    static const QString url = LocalizedText::text(QStringLiteral("VersionInfo_PersonalInformation_URL"));
    return url;
}

QString ServerModel::currentModelName()
{
    return modelName();
}

void ServerModel::setCurrentModelName(const QString &name)
{
    modelName() = name;
}

QString ServerModel::currentMountCode()
{
    return mountCode();
}

void ServerModel::setCurrentMountCode(const QString &code)
{
    mountCode() = code;
}
