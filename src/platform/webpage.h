#pragma once
// Reading a web page into the program (the map service's driving distances): one plain GET, always
// from the server and never from a cache, read in pieces of at most 8192 bytes, up to pagelimit.
#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace platform {

// The most a page may hold. A longer one fails as soon as it is known to be longer: a fast server
// could otherwise fill the memory before the deadline.
inline constexpr qint64 pagelimit = 4 * 1024 * 1024;

struct page {
    bool ok = false;  // the whole page arrived with a success status
    QByteArray body;  // empty unless ok: a partial or error page is never handed on
    QString problem;  // why not, for the log and the tests
};

class pagefetch : public QObject {
    Q_OBJECT
public:
    explicit pagefetch(QObject* parent = nullptr);
    ~pagefetch() override;

    // Starts a request, dropping one still running. done() follows once for it, also when the
    // address is refused (only http and https are fetched), unless cancel() comes first.
    void get(const QUrl& url);
    // Drops the running request: nothing more is read and done() does not follow.
    void cancel();
    bool busy() const { return m_reply != nullptr; }

signals:
    void done(const platform::page& p);

private:
    void read();
    void finish();
    void fail(const QString& problem);

    QNetworkAccessManager* m_net;
    QTimer* m_deadline;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_body;
    quint64 m_serial = 0; // tells a refusal queued for an older request from the current one
};

// How long a request may take, from sending it to its last byte, before it fails, in milliseconds:
// a page that trickles in fails as one that never comes. Tests shorten it; 0 restores the default.
void setfetchtimeout(int ms);
int fetchtimeout();

} // namespace platform
