/*
 * Fetches one web page at a time into memory and reports it through done(). get() drops any
 * earlier request and sends a new one under a single deadline; read() gathers the body piece by
 * piece, and finish() or fail() ends the request with a report. cancel() ends it silently.
 */
#include "webpage.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

namespace {
constexpr int defaulttimeout = 30000;
constexpr qint64 piece = 8192;

int& timeout()
{
    static int ms = defaulttimeout;
    return ms;
}

bool webscheme(const QUrl& url)
{
    const QString s = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (s == QLatin1String("http") || s == QLatin1String("https"));
}
} // namespace

// Zero or a negative value restores 30000 ms; a request under way keeps the deadline it started
// with.
void setfetchtimeout(int ms) { timeout() = ms > 0 ? ms : defaulttimeout; }
int fetchtimeout() { return timeout(); }

pagefetch::pagefetch(QObject* parent)
    : QObject(parent), m_net(new QNetworkAccessManager(this)), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("The page did not arrive within %1 ms.").arg(m_deadline->interval()));
    });
}

pagefetch::~pagefetch() { cancel(); }

void pagefetch::cancel()
{
    // Puts a refusal still queued by get() out of date, so that it is not emitted.
    ++m_serial;
    m_deadline->stop();
    if (QNetworkReply* r = m_reply) {
        // Cleared and disconnected before abort(), which can emit finished() at once and would
        // otherwise run finish() for a dropped request.
        m_reply = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    m_body.clear();
}

void pagefetch::get(const QUrl& url)
{
    cancel();
    if (!webscheme(url)) {
        page p;
        p.problem = QStringLiteral("Not a web address: ") + url.toString();
        // Queued so that this refusal does not arrive inside get(); the captured serial drops it
        // when cancel() or another get() comes first.
        QMetaObject::invokeMethod(
            this, [this, p, serial = m_serial] {
                if (serial == m_serial)
                    emit done(p);
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest rq(url);
    rq.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    rq.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    rq.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Parloom Golf Tracking"));
    m_reply = m_net->get(rq);
    // The whole request's deadline, not the silence between pieces (a transfer timeout), which a
    // server sending a byte now and then never reaches.
    m_deadline->start(timeout());
    // Limits what the reply buffers beyond m_body, so that a long page is stopped by the test in
    // read() and not held whole.
    m_reply->setReadBufferSize(piece);
    connect(m_reply, &QNetworkReply::readyRead, this, &pagefetch::read);
    connect(m_reply, &QNetworkReply::finished, this, &pagefetch::finish);
}

void pagefetch::read()
{
    if (!m_reply)
        return;
    while (m_reply->bytesAvailable() > 0) {
        const QByteArray bytes = m_reply->read(piece);
        if (bytes.isEmpty())
            break;
        // Tested before appending: a body of exactly pagelimit bytes passes, one byte more fails.
        if (m_body.size() + bytes.size() > pagelimit) {
            fail(QStringLiteral("The page is larger than %1 bytes.").arg(pagelimit));
            return;
        }
        m_body += bytes;
    }
}

void pagefetch::finish()
{
    QNetworkReply* r = m_reply;
    if (!r)
        return;
    // Bytes may still be waiting when finished() comes. A done() handler run from here may start a
    // new request, hence the comparison with r and not with null.
    read();
    if (m_reply != r)
        return; // too long: read() has dropped it and said so
    m_reply = nullptr;
    m_deadline->stop();
    r->deleteLater();

    page p;
    // A reply without a status reads as 0 and counts as a problem.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (r->error() != QNetworkReply::NoError)
        p.problem = r->errorString();
    else if (status < 200 || status > 299)
        p.problem = QStringLiteral("The server answered with status %1.").arg(status);
    else {
        p.ok = true;
        p.body = std::move(m_body);
    }
    m_body.clear();
    // Sent last, with the request's state reset, so that a handler can call get() again at once.
    emit done(p);
}

// Drops the request under way and says why; done() follows for it this once.
void pagefetch::fail(const QString& problem)
{
    cancel();
    page p;
    p.problem = problem;
    emit done(p);
}

} // namespace platform
