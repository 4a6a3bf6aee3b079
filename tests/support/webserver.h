#pragma once
// A small HTTP server on 127.0.0.1 for tests of the program's web requests: it records each
// request's target and answers from a queue.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <deque>

class QTcpSocket;

namespace fixture {

class webserver : public QObject {
    Q_OBJECT
public:
    struct reply {
        enum kind {
            page,   // the status line, headers and the whole body
            cut,    // announces the body's length, sends part of it and closes
            silent, // answers nothing (held until release())
            trickle, // announces the body's length and sends it a byte every `every` ms
        };
        kind how = page;
        int status = 200;
        QByteArray body;
        int every = 0;
    };

    webserver();
    // http://127.0.0.1:PORT, for the program's host settings.
    QString host() const;
    quint16 port() const { return m_server.serverPort(); }

    webserver& answer(const reply& r);
    webserver& page(const QByteArray& body) { return answer({reply::page, 200, body}); }
    webserver& status(int code) { return answer({reply::page, code, "<html>error page: Distance: 5 miles</html>"}); }
    webserver& cut(const QByteArray& body) { return answer({reply::cut, 200, body}); }
    webserver& silent() { return answer({reply::silent, 200, {}}); }
    webserver& trickle(const QByteArray& body, int every) { return answer({reply::trickle, 200, body, every}); }
    // Answers every held request with this page.
    void release(const QByteArray& body);
    // Stops listening: further requests are refused.
    void stop() { m_server.close(); }

    QStringList targets; // each request's target ("/prnt.php?..."), in order
    int left() const { return int(m_queue.size()); }

private:
    void incoming();
    void serve(QTcpSocket* s);
    static void send(QTcpSocket* s, const reply& r);
    static void trickle(QTcpSocket* s, const reply& r);

    QTcpServer m_server;
    std::deque<reply> m_queue;
    QList<QPointer<QTcpSocket>> m_held;
};

} // namespace fixture
