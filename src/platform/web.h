#pragma once
// Opening web pages in the user's browser.
#include <QUrl>
#include <functional>

namespace platform {

// Opens an http or https address in the default browser. Any other scheme, or an address without
// a host, is refused (false) and nothing is started. When no browser can be started a box says so
// and names the whole address, for the golfer to open it by hand; the answer is false then too.
bool openweb(const QUrl& url);

// An installation's host ("http://maps.example.com", with or without a closing "/") followed by
// a path and query whose parts the caller has percent-encoded.
QUrl webaddress(const QString& host, const QByteArray& encoded);

// Tests see the addresses instead of a browser starting, and answer whether a browser took it; an
// empty hook goes back to the browser.
void setwebhook(std::function<bool(const QUrl&)> hook);

} // namespace platform
