/*
 * Uses an unshown widget to carry a one-shot timer: the constructor starts it, and its timeout
 * reads the ZIP code, opens the page and closes the form.
 */
#include "weatherforecast.h"
#include "core/globals.h"
#include "core/install.h"
#include "platform/web.h"

#include <QTimer>

weatherforecast::weatherforecast(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("weatherforecast"));
    // The form is created without a parent, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(250);
    connect(m_timer, &QTimer::timeout, this, [this] {
        platform::openweb(address(QStringLiteral(PLOOM_WEATHER_HOST), globals::get().zs_zip));
        close();
    });
    m_timer->start();
}

weatherforecast* weatherforecast::open() { return new weatherforecast; }

QUrl weatherforecast::address(const QString& host, const QString& zip)
{
    return platform::webaddress(host, "/weather/tenday/" + QUrl::toPercentEncoding(zip.trimmed()));
}
