#include "internetstate.h"

#include <QNetworkInformation>

namespace {
std::function<int()>& installed()
{
    static std::function<int()> f;
    return f;
}
} // namespace

void setinternetstate(std::function<int()> f) { installed() = std::move(f); }

int internetstate()
{
    if (installed())
        return installed()();
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return 1;
    // A local or site network counts as connected, as it does for the system's own test.
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected ? 0 : 1;
}
