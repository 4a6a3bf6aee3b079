#pragma once
// The weather page: a form that never shows. A quarter of a second after it opens it sends the
// browser to the ten-day forecast for the golfer's ZIP code and closes.
#include <QUrl>
#include <QWidget>

class QTimer;

class weatherforecast : public QWidget {
    Q_OBJECT
public:
    explicit weatherforecast(QWidget* parent = nullptr);

    static weatherforecast* open();

    // host + "/weather/tenday/" + the trimmed, percent-encoded ZIP code.
    static QUrl address(const QString& host, const QString& zip);

private:
    QTimer* m_timer; // a child, so its event runs as the routine weatherforecast.timer
};
