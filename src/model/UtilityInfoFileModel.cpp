/*
 * Decides whether the server's information file names a newer utility version than the running
 * one. The version text is stored as it arrives and parsed only for the comparison.
 */
#include "UtilityInfoFileModel.h"

#include "LocalizedText.h"

#include <QRegularExpression>

std::pair<int, int> formatVersion(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9A-Fa-f][0-9A-Fa-f]?)[.]([0-9A-Fa-f][0-9A-Fa-f]?)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {-1, -1};
    // The pattern admits at most two hexadecimal digits on each side, so both conversions succeed
    // and give 0 to 255.
    return {match.captured(1).toInt(nullptr, 16), match.captured(2).toInt(nullptr, 16)};
}

UtilityInfoFileModel::UtilityInfoFileModel(QObject *parent)
    : InfoFileModel(QStringLiteral("start VarneloInfo.xml parse"), parent)
{
}

UtilityInfoFileModel::VersionCheck UtilityInfoFileModel::checkVersion(bool success,
                                                                      const QString &currentVersion) const
{
    if (!success)
        return {false, LocalizedText::text(QStringLiteral("Footer_UtilityVersionCheckError"))};
    const auto [latestMajor, latestMinor] = formatVersion(m_version);
    const auto [currentMajor, currentMinor] = formatVersion(currentVersion);
    // The minor number counts only when the majors are equal: "1.9" against "1.a" compares 9 with
    // 10, so the latter is new. An unreadable latest version parses as -1 and is never new, while
    // an unreadable current one is older than any readable version.
    const bool isNew = currentMajor < latestMajor
                       || (currentMajor == latestMajor && currentMinor < latestMinor);
    return {isNew, QString()};
}

void UtilityInfoFileModel::resetFields()
{
    m_version = QStringLiteral("--");
}

void UtilityInfoFileModel::assignField(const QString &key, const QString &text)
{
    if (key == QLatin1String("Version"))
        m_version = text;
}
