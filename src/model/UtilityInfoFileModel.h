#pragma once

#include "InfoFileModel.h"

#include <utility>

// Major and minor number of a version text of one or two hexadecimal digits, a point, and one or
// two hexadecimal digits ("1.a" is 1 and 10); (-1, -1) for any other text.
std::pair<int, int> formatVersion(const QString &text);

// The utility's information file: the newest utility version on the server.
class UtilityInfoFileModel : public InfoFileModel
{
    Q_OBJECT
public:
    explicit UtilityInfoFileModel(QObject *parent = nullptr);

    QString version() const { return m_version; }

    // The outcome of the utility check, which the application model publishes as its `is_new`
    // and `footer_message`.
    struct VersionCheck
    {
        bool isNew = false;
        QString footerMessage;
    };
    // `success` is the request's outcome, `currentVersion` the running utility's version.
    VersionCheck checkVersion(bool success, const QString &currentVersion) const;

protected:
    void resetFields() override;
    void assignField(const QString &key, const QString &text) override;

private:
    QString m_version = QStringLiteral("--");
};
