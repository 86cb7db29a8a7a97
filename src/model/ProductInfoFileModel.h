#pragma once

#include "InfoFileModel.h"

// A lens model's information file: its newest firmware version, the key string that deciphers
// its firmware file, and that file's name.
class ProductInfoFileModel : public InfoFileModel
{
    Q_OBJECT
public:
    explicit ProductInfoFileModel(QObject *parent = nullptr);

    QString version() const { return m_version; }
    // The version as the firmware page shows it: the part before the first point, unless that
    // part is "0" or "00" ("02.01" shows as "02", "00.05" as "00.05").
    QString displayNewVersion() const { return m_displayNewVersion; }
    QString descriptionKey() const { return m_descriptionKey; }
    QString firmwareFileName() const { return m_firmwareFileName; }

protected:
    void resetFields() override;
    void assignField(const QString &key, const QString &text) override;
    bool isSecret(const QString &key) const override;

private:
    QString m_version = QStringLiteral("--");
    QString m_displayNewVersion = QStringLiteral("--");
    QString m_descriptionKey;
    QString m_firmwareFileName;
};
