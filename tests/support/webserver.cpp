#include "webserver.h"

#include <QTcpSocket>

namespace fixture {

webserver::webserver()
{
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
        connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
            *buffer += s->readAll();
            if (!buffer->contains("\r\n\r\n"))
                return;
            // Request line: GET TARGET HTTP/1.1
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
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
    else
        send(s, r);
}

void webserver::release(const QByteArray& body)
{
    for (const QPointer<QTcpSocket>& s : std::as_const(m_held))
        if (s)
            send(s, {reply::page, 200, body});
    m_held.clear();
}

void webserver::send(QTcpSocket* s, const reply& r)
{
    const QByteArray reason = r.status == 200 ? "OK" : "Error";
    const QByteArray body = r.how == reply::cut ? r.body.left(r.body.size() / 2) : r.body;
    s->write("HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason + "\r\nContent-Type: text/html\r\nContent-Length: " +
             QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    s->flush();
    s->disconnectFromHost();
}

} // namespace fixture
