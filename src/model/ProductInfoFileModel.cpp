/*
 * Takes the key and text pairs of a lens model's information file one at a time and keeps three of
 * them; any other key is ignored. The short display version is derived in the same step that
 * stores the full one, so the two change together.
 */
#include "ProductInfoFileModel.h"

namespace {

const QString VERSION = QStringLiteral("Version");
const QString DESCRIPTION_KEY = QStringLiteral("DescriptionKey");
const QString FIRMWARE_FILE_NAME = QStringLiteral("FirmwareFileName");

QString displayVersion(const QString &version)
{
    const qsizetype point = version.indexOf(QLatin1Char('.'));
    if (point < 0)
        return version;
    // "1.10" has its point at index 1 and gives "1", while "0.05" comes back whole. A text that
    // begins with a point gives an empty head.
    const QString head = version.left(point);
    if (head == QLatin1String("0") || head == QLatin1String("00"))
        return version;
    return head;
}

} // namespace

ProductInfoFileModel::ProductInfoFileModel(QObject *parent)
    : InfoFileModel(QStringLiteral("start [modelName].xml parse"), parent)
{
}

void ProductInfoFileModel::resetFields()
{
    m_version = QStringLiteral("--");
    m_displayNewVersion = QStringLiteral("--");
    m_descriptionKey.clear();
    m_firmwareFileName.clear();
}

void ProductInfoFileModel::assignField(const QString &key, const QString &text)
{
    if (key == VERSION) {
        m_version = text;
        m_displayNewVersion = displayVersion(text);
    } else if (key == DESCRIPTION_KEY) {
        m_descriptionKey = text;
    } else if (key == FIRMWARE_FILE_NAME) {
        m_firmwareFileName = text;
    }
}

bool ProductInfoFileModel::isSecret(const QString &key) const
{
    return key == DESCRIPTION_KEY;
}
