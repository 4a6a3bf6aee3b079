/*
 * Makes the small controls that posting forms lay out, and keeps the course, configuration, tee
 * and holes controls in step with a postchoices. A user's pick goes into the choices first, then
 * the lists that depend on it are rebuilt from them, and changed() goes out last, so a listener
 * reads settled values. The rebuilding goes through refill(), which blocks the box's signals;
 * without that each rebuilt list would come back as a pick. A new choicecontrols has empty course,
 * configuration and tee lists until fill() is called.
 */
#include "postwidgets.h"

#include "errors/messages.h"
#include "forms/shell/dateselector.h"
#include "store/fields.h"
#include "widgets/datebox.h"
#include "widgets/maskvalidator.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace postui {

namespace {

QIcon calendaricon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(2, 3, 15, 14);
    p.fillRect(3, 4, 14, 4, QColor(192, 32, 32));
    p.setPen(QColor(96, 96, 96));
    // Two rows (y 10 and 13) of four dots (x 5, 8, 11 and 14) stand for the days.
    for (int y = 10; y <= 15; y += 3)
        for (int x = 5; x <= 14; x += 3)
            p.drawPoint(x, y);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(6, 1, 6, 5);
    p.drawLine(13, 1, 13, 5);
    return QIcon(pm);
}

QLineEdit* masked(const char* name, const char* mask, const QString& value, int width, QWidget* parent)
{
    auto* b = named(new QLineEdit(parent), name);
    maskvalidator::apply(b, QString::fromLatin1(mask));
    b->setText(value);
    b->setFixedWidth(width);
    return b;
}

} // namespace

QLabel* label(const char* text, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(QString::fromLatin1(text));
    return l;
}

QLineEdit* showbox(const char* name, int width, QWidget* parent)
{
    auto* b = named(new QLineEdit(parent), name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(width);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QLineEdit* hiddenbox(const char* name, QWidget* parent)
{
    auto* b = named(new QLineEdit(parent), name);
    b->setReadOnly(true);
    b->hide();
    return b;
}

// The range is set before the value: a spin box starts with a maximum of 99.99 and would cut a
// value of 150 down to it.
QDoubleSpinBox* moneybox(const char* name, double value, QWidget* parent)
{
    auto* b = named(new QDoubleSpinBox(parent), name);
    b->setDecimals(2);
    b->setRange(0, 999.99);
    b->setValue(value);
    b->setAlignment(Qt::AlignRight);
    return b;
}

// The caller's pointer is set through box, and the returned row has no parent yet, so the caller
// must add it to a layout.
QHBoxLayout* daterow(datebox*& box, const char* name, QWidget* parent)
{
    box = named(new datebox(parent), name);
    box->setdate(QDate::currentDate());
    auto* calendar = named(new QToolButton(parent), "calendar");
    calendar->setIcon(calendaricon());
    calendar->setToolTip(QStringLiteral("Pick the date from a calendar"));
    // The lambda takes a copy of the pointer, since box refers to the caller's variable. With the
    // date box as context, the connection ends when that box is destroyed.
    datebox* b = box;
    QObject::connect(calendar, &QToolButton::clicked, b, [b] { dateselector::pick(b); });
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(calendar);
    row->addStretch(1);
    return row;
}

bool forcescore(int total, int score)
{
    // The first arg() fills both %1 marks: 85 strokes against a score of 83 asks whether to force
    // the round score to 85.
    const QString text = QStringLiteral("Total recorded strokes, %1, does not match\r\nthe round score of %2."
                                        "\r\n\r\nForce the round score to %1?")
                             .arg(total)
                             .arg(score);
    return messages::choice(text, QStringLiteral("Strokes - Score Miss Match")) == messages::answer::yes;
}

QColor toparcolour(int diff)
{
    return diff < 0 ? QColor(255, 0, 0) : diff > 0 ? QColor(0, 255, 0) : QColor(255, 255, 255);
}

void entry(QWidget* box)
{
    box->setFocus();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
}

// The maximum moves first: going from 80 to 90, a value set under the old maximum would stay at
// 80.
void followgross(QSpinBox* adjusted, int gross)
{
    adjusted->setMaximum(gross);
    adjusted->setValue(gross);
}

onetimeboxes::onetimeboxes(QWidget* parent)
    : course(named(new QLineEdit(parent), "onecourse")), par(masked("onepar", "99", QStringLiteral("72"), 40, parent)),
      tee(masked("onetee", "!!!!!!!!!!", QString(), 100, parent)),
      rating(masked("onerating", "99.9", QStringLiteral("0.0"), 50, parent)),
      slope(masked("oneslope", "999", QStringLiteral("0"), 50, parent))
{
    widthvalidator::apply(course, fields::scorehdr::width::coursename);
    course->setMinimumWidth(260);
    for (QLineEdit* b : {par, rating, slope})
        b->setAlignment(Qt::AlignRight);
}

// Nothing is checked here: an empty or unreadable number becomes 0.
void onetimeboxes::fill(posting::roundpost& r) const
{
    r.coursename = course->text().trimmed();
    r.tee = tee->text().trimmed();
    r.par = par->text().toInt();
    r.rating = rating->text().toDouble();
    r.slope = slope->text().toInt();
}

// The controls belong to parent, while choices is held by reference and must outlive this object.
// The starting states are set before any connect, so adding "Front", which selects it, does not
// reach the choices.
choicecontrols::choicecontrols(posting::postchoices& choices, QWidget* parent)
    : QObject(parent), course(named(new QComboBox(parent), "course")), cfiglabel(label("Course Configuration", parent)),
      cfig(named(new QComboBox(parent), "cfig")), tee(named(new QComboBox(parent), "tee")),
      holes18(named(new QRadioButton(QStringLiteral("18"), parent), "holes18")),
      holes9(named(new QRadioButton(QStringLiteral("9"), parent), "holes9")), sidelabel(label("Side", parent)),
      side(named(new QComboBox(parent), "side")), m_choices(choices)
{
    course->setMinimumWidth(240);
    cfig->setMinimumWidth(180);
    tee->setMinimumWidth(120);
    holes18->setChecked(true);
    side->addItems({QStringLiteral("Front"), QStringLiteral("Back")});
    sidelabel->hide();
    side->hide();
    // The choice comes before the refills, because both read their lists and current index from
    // m_choices.
    connect(course, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_choices.choosecourse(i);
        fillconfigs();
        filltees();
        emit changed();
    });
    connect(cfig, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_choices.chooseconfig(i);
        filltees();
        emit changed();
    });
    connect(tee, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_choices.choosetee(i);
        emit changed();
    });
    // Listening to one button is enough: the two exclude each other, so going back to 18 unchecks
    // this one. The side box keeps its pick while hidden.
    connect(holes9, &QRadioButton::toggled, this, [this](bool nine) {
        sidelabel->setVisible(nine);
        side->setVisible(nine);
        m_choices.setholes(nine ? 9 : 18);
        emit changed();
    });
    connect(side, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_choices.setback(i == 1);
        emit changed();
    });
}

// Does not emit changed(); a form that shows values derived from the choices must refresh them
// itself.
void choicecontrols::fill()
{
    refill(course, m_choices.courses(), m_choices.course(), [](const auto& c) { return c.name; });
    fillconfigs();
    filltees();
}

void choicecontrols::fillconfigs()
{
    refill(cfig, m_choices.configs(), m_choices.config(), [](const QString& c) { return c; });
    const bool has = m_choices.hasconfigs();
    cfig->setVisible(has);
    cfig->setEnabled(has);
    cfiglabel->setEnabled(has);
    if (m_hidecfiglabel)
        cfiglabel->setVisible(has);
}

void choicecontrols::filltees()
{
    refill(tee, m_choices.tees(), m_choices.tee(), [](const auto& t) { return t.color; });
}

// The refill is quiet, so changed() is emitted by hand, and it goes out even if i was already the
// chosen course.
void choicecontrols::choosecourse(int i)
{
    m_choices.choosecourse(i);
    fill();
    emit changed();
}

} // namespace postui
