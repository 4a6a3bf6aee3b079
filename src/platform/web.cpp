#include "web.h"

#include <QDesktopServices>

namespace platform {

namespace {
std::function<void(const QUrl&)>& hook()
{
    static std::function<void(const QUrl&)> h;
    return h;
}
} // namespace

void setwebhook(std::function<void(const QUrl&)> h) { hook() = std::move(h); }

QUrl webaddress(const QString& host, const QByteArray& encoded)
{
    QByteArray url = host.trimmed().toUtf8();
    while (url.endsWith('/'))
        url.chop(1);
    return QUrl::fromEncoded(url + encoded, QUrl::StrictMode);
}

bool openweb(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    if (hook()) {
        hook()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace platform
