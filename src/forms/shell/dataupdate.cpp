/*
 * Waits two seconds, merges the new course data once and shows how it went. The constructor starts
 * a single-shot timer that calls merge(), which works through upkeep::mergecourses() and then
 * enables "Finish". Closing the form before the timer fires stops it, so no merge takes place.
 */
#include "dataupdate.h"
#include "core/workspace.h"
#include "upkeep.h"

#include "core/globals.h"
#include "errors/messages.h"

#include "core/settings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

dataupdate::dataupdate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dataupdate"));
    setWindowTitle(QStringLiteral("Course Update"));
    m_text = new QLabel(QStringLiteral("New course data has been found. Please wait while your data is updated."), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(320);
    m_finish = new QPushButton(QStringLiteral("Finish"), this);
    m_finish->setObjectName(QStringLiteral("finish"));
    m_finish->setEnabled(false);
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_text);
    box->addWidget(m_finish, 0, Qt::AlignHCenter);
    connect(m_finish, &QPushButton::clicked, this, [this] { workspace::close(this); });

    m_timer.setObjectName(QStringLiteral("timer"));
    // One merge per form: the timer does not start itself again.
    m_timer.setSingleShot(true);
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &dataupdate::merge);
    // The wait starts at construction and leaves the event loop time to show the text before
    // merge() occupies it.
    m_timer.start();
}

dataupdate* dataupdate::open()
{
    auto* form = new dataupdate;
    workspace::showcentred(form, false);
    return form;
}

void dataupdate::closeEvent(QCloseEvent* e)
{
    // Closed while waiting: nothing is merged and zs_update stays, so start-up asks again.
    m_timer.stop();
    QWidget::closeEvent(e);
}

void dataupdate::merge()
{
    globals& g = globals::get();
    upkeep::mergeoutcome out;
    if (g.common)
        out = upkeep::mergecourses(*g.common, g.zzlocal);
    else
        out.problem = QStringLiteral("The database is not open.");
    if (out.ok) {
        // The date is set and saved only after a successful merge; a failed one leaves the old
        // value in place.
        g.zs_update = QDate::currentDate();
        savesettings();
        m_text->setText(QStringLiteral("You course data has been updated!"));
    } else {
        m_text->setText(QStringLiteral("Your course data has not been updated.\n") + out.problem);
        // A fault the global handler reported has had its box; a fault in a file's contents gets ours.
        if (!out.reported)
            messages::exclamation(out.problem + QStringLiteral("\n\nYour course data has not been updated."),
                                  QStringLiteral("Course Update"));
    }
    // A long report makes the window grow to show all of it.
    workspace::recentre(this);
    // Enabled after success and failure alike, and before setFocus(), because a disabled button
    // cannot take the focus.
    m_finish->setEnabled(true);
    m_finish->setFocus();
}
