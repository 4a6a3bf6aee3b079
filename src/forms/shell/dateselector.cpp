/*
 * Runs a modal calendar that writes each picked day straight into the date box it serves. pick()
 * sets callingobject and runs the dialog; showEvent() and each window activation call takebox(),
 * which reads the box's date into the calendar. Clicks go through picked() to the box, and the
 * result is read from the box, not from the dialog's return code.
 */
#include "dateselector.h"
#include "widgets/datebox.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<QDate(QDate)>& script()
{
    static std::function<QDate(QDate)> f;
    return f;
}
} // namespace

dateselector::dateselector(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dateselector"));
    setWindowTitle(QStringLiteral("Select date"));
    setModal(true);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QPalette pal = m_calendar->palette();
    // The day grid takes the window's background colour in place of the usual white field.
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    m_calendar->setPalette(pal);

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    auto* cancelbutton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelbutton->setObjectName(QStringLiteral("cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancelbutton);
    buttons->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_calendar);
    lay->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A click on a new day can raise both this signal and clicked, so picked() must bear being
    // called twice with the same date.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { picked(m_calendar->selectedDate()); });
    // A click on the day already selected is a pick too (after leaving its month and coming back).
    connect(m_calendar, &QCalendarWidget::clicked, this, &dateselector::picked);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this] {
        // Another month or year: "Ok" waits for a day of it.
        if (!m_filling)
            m_ok->setEnabled(false);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbutton, &QPushButton::clicked, this, &dateselector::cancel);
}

void dateselector::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    takebox();
    m_ok->setEnabled(true);
    m_ok->setFocus();
}

bool dateselector::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        takebox();
        m_ok->setFocus();
    }
    return QDialog::event(e);
}

// On every activation: beside the box again, and the box's date as it stands now is the one the
// calendar shows and Cancel goes back to.
void dateselector::takebox()
{
    placebeside();
    // Picks made before a new activation become the date to go back to: with 3 May in the box,
    // picking 10 May, switching to another program and returning makes Cancel restore 10 May. For
    // a box without a date the calendar shows today, but origstartdate stays invalid.
    origstartdate = callingobject ? callingobject->date() : QDate();
    thedate = origstartdate.isValid() ? origstartdate : QDate::currentDate();
    // Setting the date and page raises the same signals as the user's clicks; the flag keeps them
    // from writing to the box or disabling "Ok".
    m_filling = true;
    m_calendar->setSelectedDate(thedate);
    m_calendar->setCurrentPage(thedate.year(), thedate.month());
    m_filling = false;
}

void dateselector::placebeside()
{
    // Level with the box's top, two pixels to its right.
    if (callingobject)
        move(callingobject->mapToGlobal(QPoint(callingobject->width() + 2, 0)));
}

void dateselector::picked(QDate d)
{
    if (m_filling || !d.isValid())
        return;
    thedate = d;
    if (callingobject)
        callingobject->setdate(d);
    m_ok->setEnabled(true);
}

// Only the "Cancel" button comes here. The close box and Escape go to reject() directly, so the
// last day picked stays in the box.
void dateselector::cancel()
{
    if (callingobject)
        callingobject->setdate(origstartdate);
    reject();
}

QDate dateselector::pick(datebox* box)
{
    if (script()) {
        box->setdate(script()(box->date()));
        return box->date();
    }
    dateselector d(box->window());
    d.callingobject = box;
    // Blocks until the dialog closes, so the dialog can live on the stack.
    d.exec();
    return box->date();
}

void dateselector::setscript(std::function<QDate(QDate)> f) { script() = std::move(f); }
