/*
 * Serves scripted HTTP replies to local clients through the Qt event loop. incoming() collects a
 * request until its headers are complete, records the target and passes the socket to serve(),
 * which takes one reply from the queue. That reply is sent at once, sent byte by byte or held back
 * until release(). Replies go out in the order requests are completed, so tests must queue them in
 * that order.
 */
#include "webserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace fixture {

webserver::webserver()
{
    // No port is given, so the system picks a free one; host() and port() are meaningful only
    // after this call.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &webserver::incoming);
}

QString webserver::host() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

webserver& webserver::answer(const reply& r)
{
    m_queue.push_back(r);
    return *this;
}

void webserver::incoming()
{
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        // A request may arrive in several pieces, so the buffer is shared by all calls for this
        // socket and outlives incoming().
        connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
            *buffer += s->readAll();
            if (!buffer->contains("\r\n\r\n"))
                return;
            // Request line: GET TARGET HTTP/1.1
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            // For "GET /a?b=1 HTTP/1.1" the second word, "/a?b=1", is recorded; a line without a
            // second word records an empty string.
            targets << QString::fromLatin1(line.value(1));
            buffer->clear();
            serve(s);
        });
    }
}

void webserver::serve(QTcpSocket* s)
{
    if (m_queue.empty()) {
        send(s, {reply::page, 500, "no reply queued"});
        return;
    }
    const reply r = m_queue.front();
    m_queue.pop_front();
    if (r.how == reply::silent)
        m_held << s;
    else if (r.how == reply::trickle)
        trickle(s, r);
    else
        send(s, r);
}

void webserver::release(const QByteArray& body)
{
    // A client that gave up has had its socket deleted, which leaves a null pointer here to be
    // skipped.
    for (const QPointer<QTcpSocket>& s : std::as_const(m_held))
        if (s)
            send(s, {reply::page, 200, body});
    m_held.clear();
}

namespace {
QByteArray head(const webserver::reply& r)
{
    const QByteArray reason = r.status == 200 ? "OK" : "Error";
    return "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason + "\r\nContent-Type: text/html\r\nContent-Length: " +
           QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n";
}
} // namespace

void webserver::send(QTcpSocket* s, const reply& r)
{
    // head() still announces the full length: a 10-byte body is announced as 10, but only 5 bytes
    // follow before the close.
    const QByteArray body = r.how == reply::cut ? r.body.left(r.body.size() / 2) : r.body;
    s->write(head(r) + body);
    s->flush();
    s->disconnectFromHost();
}

void webserver::trickle(QTcpSocket* s, const reply& r)
{
    s->write(head(r));
    s->flush();
    // The timer goes with the socket, so a client that gives up stops it.
    auto* timer = new QTimer(s);
    auto sent = std::make_shared<qsizetype>(0);
    // With a 3-byte body, ticks one to three send a byte each and the fourth closes the
    // connection.
    connect(timer, &QTimer::timeout, s, [s, timer, sent, body = r.body] {
        if (*sent >= body.size()) {
            timer->stop();
            s->disconnectFromHost();
            return;
        }
        s->write(body.mid((*sent)++, 1));
        s->flush();
    });
    timer->start(r.every);
}

} // namespace fixture
