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
