/*
 * Turns a text into a checked web address and passes it on, either to the desktop's browser or to
 * a replacement shared by the whole process; localized keys are first resolved to text and then
 * take the same path.
 */
#include "WebLink.h"

#include "LocalizedText.h"

#include <QDesktopServices>

namespace {

WebLink::Opener &currentOpener()
{
    // A function-local static is built on first use, so the opener exists whenever it is first
    // asked for.
    static WebLink::Opener opener;
    return opener;
}

} // namespace

WebLink::WebLink(QObject *parent)
    : QObject(parent)
{
}

void WebLink::setOpener(Opener opener)
{
    currentOpener() = std::move(opener);
}

std::optional<QUrl> WebLink::webAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

bool WebLink::open(const QString &address) const
{
    const auto url = webAddress(address);
    if (!url)
        return false;
    if (currentOpener())
        currentOpener()(*url);
    else
        QDesktopServices::openUrl(*url);
    return true;
}

bool WebLink::openLocalized(const QString &key) const
{
    return open(LocalizedText::text(key));
}
