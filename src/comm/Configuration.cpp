#include "Configuration.h"

#include "DiagnosticLog.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QUrl>
#include <QVariant>

namespace {

// A configuration value and the name it was found under: the environment variable, which
// overrides the setting, or the setting's key.
struct Found
{
    QString name;
    QVariant value; // invalid when unset
};

Found find(const char *env, const char *key)
{
    if (qEnvironmentVariableIsSet(env))
        return {QLatin1String(env), qEnvironmentVariable(env)};
    return {QLatin1String(key), QSettings().value(QLatin1String(key))};
}

// Says, once a run for each name and value, that the value is not what it should be and what the
// utility does instead; values are read again at every reconnection.
void reportUnreadable(const QString &name, const QString &shownValue, const QString &expected,
                      const QString &instead)
{
    const QString line = QStringLiteral("configuration: %1 is %2, not %3; going on %4")
                             .arg(name, shownValue, expected, instead);
    static QMutex mutex;
    static QSet<QString> reported;
    {
        QMutexLocker lock(&mutex);
        if (reported.contains(line))
            return;
        reported.insert(line);
    }
    DiagnosticLog::print(line);
}

// Between quotes, percent-encoded where it is no printable ASCII, so that a line break shows.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + QString::fromLatin1(QUrl::toPercentEncoding(text, " !\"#$&'()*+,/:;<=>?@[\\]^`{|}"))
           + QLatin1Char('"');
}

// The value as one text. QSettings reads an unquoted "a, b" as a list: no text, reported with
// `instead` (and the value only when it may be shown).
std::optional<QString> textOf(const Found &found, const QString &instead, bool secret = false)
{
    if (found.value.typeId() != QMetaType::QStringList)
        return found.value.toString();
    reportUnreadable(found.name,
                     secret ? QStringLiteral("a list (not shown)") : quoted(found.value.toStringList().join(", ")),
                     QStringLiteral("one text (double quotes keep a comma in it)"), instead);
    return std::nullopt;
}

// Decimal, also with leading zeros (never octal), or hexadecimal after 0x.
std::optional<quint16> vendorIdFrom(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(?:0[xX]([0-9A-Fa-f]+)|([0-9]+))$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool hexadecimal = match.hasCaptured(1);
    bool ok = false;
    const uint value = match.captured(hexadecimal ? 1 : 2).toUInt(&ok, hexadecimal ? 16 : 10);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

// A scheme and a host, to which the request paths are appended.
bool isServerAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty() && !url.hasQuery()
           && !url.hasFragment();
}

} // namespace

std::optional<quint16> Configuration::usbVendorId()
{
    const QString instead = QStringLiteral("without one: no USB device is taken for the lens");
    const Found found = find(USB_VENDOR_ID_ENV, USB_VENDOR_ID_KEY);
    const QString text = textOf(found, instead).value_or(QString()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const auto id = vendorIdFrom(text);
    if (!id)
        reportUnreadable(found.name, quoted(text),
                         QStringLiteral("a USB vendor ID (decimal, or hexadecimal after 0x, up to 0xFFFF)"), instead);
    return id;
}

QString Configuration::contentServerAddress()
{
    const QString instead = QStringLiteral("without one: no newer firmware or utility is looked for");
    const Found found = find(CONTENT_SERVER_ENV, CONTENT_SERVER_KEY);
    const QString text = textOf(found, instead).value_or(QString()).trimmed();
    if (text.isEmpty() || isServerAddress(text))
        return text;
    reportUnreadable(found.name, quoted(text),
                     QStringLiteral("a server address (a scheme and a host, as in https://content.example.com)"),
                     instead);
    return QString();
}

QString Configuration::firmwareBasePassPhrase()
{
    const Found found = find(PASS_PHRASE_ENV, PASS_PHRASE_KEY);
    return textOf(found, QStringLiteral("without one: no firmware file can be read"), true).value_or(QString());
}

QStringList Configuration::extraDevicePaths()
{
    if (qEnvironmentVariableIsSet(EXTRA_DEVICES_ENV))
        return qEnvironmentVariable(EXTRA_DEVICES_ENV).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return QSettings().value(QLatin1String(EXTRA_DEVICES_KEY)).toStringList();
}

void Configuration::reportUnreadableValues()
{
    usbVendorId();
    contentServerAddress();
    firmwareBasePassPhrase();
}
