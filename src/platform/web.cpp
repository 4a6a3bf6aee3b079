/*
 * Builds page addresses and passes http and https ones to the browser or an installed hook.
 */
#include "web.h"
#include "errors/messages.h"

#include <QDesktopServices>

namespace platform {

namespace {
std::function<bool(const QUrl&)>& hook()
{
    static std::function<bool(const QUrl&)> h;
    return h;
}
} // namespace

void setwebhook(std::function<bool(const QUrl&)> h) { hook() = std::move(h); }

QUrl webaddress(const QString& host, const QByteArray& encoded)
{
    // Closing slashes go, so that a host ending in "//" and a path "/a" join with a single slash.
    QByteArray url = host.trimmed().toUtf8();
    while (url.endsWith('/'))
        url.chop(1);
    // Strict parsing gives an invalid URL for malformed encoding, which openweb() then refuses.
    return QUrl::fromEncoded(url + encoded, QUrl::StrictMode);
}

bool openweb(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    // A hook that answers false leads to the same message box as a browser that would not start.
    if (hook() ? hook()(url) : QDesktopServices::openUrl(url))
        return true;
    // No browser on the machine, or none that would start: the golfer can still open it by hand.
    messages::exclamation(QStringLiteral("The page could not be opened in a web browser.\n\n"
                                         "To see it, open this address in your browser:\n") +
                              QString::fromUtf8(url.toEncoded()),
                          QStringLiteral("Open Web Page"));
    return false;
}

} // namespace platform
