/*
 * Looks up each installation value on every call, first in the environment and then in the
 * application's settings, so nothing is cached here.
 */
#include "Configuration.h"

#include <QDir>
#include <QSettings>

namespace {

std::optional<QString> fromEnvironment(const char *name)
{
    // Being set is what counts: a variable set to an empty text still overrides the stored
    // setting.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

QString textValue(const char *env, const char *key)
{
    if (auto value = fromEnvironment(env))
        return *value;
    return QSettings().value(QLatin1String(key)).toString();
}

} // namespace

std::optional<quint16> Configuration::usbVendorId()
{
    const QString text = textValue(USB_VENDOR_ID_ENV, USB_VENDOR_ID_KEY).trimmed();
    bool ok = false;
    // Base 0 also takes a leading zero as octal, so "010" gives 8.
    const uint value = text.toUInt(&ok, 0); // decimal, or hexadecimal with 0x
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

QString Configuration::contentServerAddress()
{
    return textValue(CONTENT_SERVER_ENV, CONTENT_SERVER_KEY).trimmed();
}

QString Configuration::firmwareBasePassPhrase()
{
    // Not trimmed, unlike the values above, because blanks at either end change the key.
    return textValue(PASS_PHRASE_ENV, PASS_PHRASE_KEY);
}

QStringList Configuration::extraDevicePaths()
{
    // An empty variable gives an empty list, which switches the stored paths off.
    if (auto value = fromEnvironment(EXTRA_DEVICES_ENV))
        return value->split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return QSettings().value(QLatin1String(EXTRA_DEVICES_KEY)).toStringList();
}
