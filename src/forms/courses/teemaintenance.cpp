/*
 * Shows one tee with its ratings, slopes and 18 holes, and saves it as a whole when asked. open()
 * reads the tee before the window exists and hands the form both the values and the table set. The
 * fields work on their own until save() collects them into m_tee, which still carries the record
 * numbers from the read, and passes it to teedata. Closing sends closed(), which the course form
 * uses to read its tee list again.
 */
#include "teemaintenance.h"
#include "coursedata.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "store/fields.h"
#include "widgets/coursehole.h"
#include "widgets/maskvalidator.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Where things stand: hole panels in two rows of nine, the row labels left of them.
constexpr int holeleft = 80, holestep = coursehole::step, frontrow = 116, backrow = 226;

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width = 66)
{
    auto* l = new QLabel(text, parent);
    // Keeps QLabel from guessing the format and reading a text as markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(left, top, width, coursehole::rowheight);
    return l;
}

} // namespace

// The fields are filled from the tee handed in, so nothing is read from the store here. m_set
// refers to the set that m_own holds, which therefore has to be initialised first.
teemaintenance::teemaintenance(std::unique_ptr<store::tableset> set, const teedata::teekey& key,
                               const teedata::tee& tee, const QString& coursename, bool viewonly, QWidget* parent)
    : QWidget(parent), cfig(key.cfigname), m_own(std::move(set)), m_set(*m_own), m_key(key), m_tee(tee),
      m_viewonly(viewonly)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_viewonly ? QStringLiteral("Tee Maintenance (View only)") : QStringLiteral("Tee Maintenance"));

    label(this, QStringLiteral("Course"), 10, 10, 60);
    box(QStringLiteral("coursename"), coursename, 260, true)->move(70, 10);
    label(this, QStringLiteral("Tee"), 345, 10, 30);
    QLineEdit* color = box(QStringLiteral("color"), QString(), 100, true);
    // The box is made empty and gets its text after the mask, so the text is set on a box that
    // already has its limits.
    maskvalidator::apply(color, QString(fields::tees::width::color, QLatin1Char('!')));
    color->setText(m_key.color.trimmed());
    color->move(375, 10);
    // A tee without a configuration has a key of blanks; label and box are then left out.
    if (!cfig.trimmed().isEmpty()) {
        label(this, QStringLiteral("Config."), 490, 10, 50);
        box(QStringLiteral("cfigname"), cfig.trimmed(), 170, true)->move(540, 10);
    }

    m_holes = coursehole::tee(this, holeleft, frontrow, backrow);

    // Ratings and slopes.
    label(this, QStringLiteral("Rating"), 70, 42, 60);
    label(this, QStringLiteral("Slope"), 140, 42, 60);
    label(this, QStringLiteral("Men"), 10, 64, 60);
    label(this, QStringLiteral("Women"), 10, 88, 60);
    // Same order as for the color: the mask first, then the value. These boxes are disabled when
    // viewing, while the ones made read-only stay enabled but take no focus.
    auto number = [this](const QString& name, const QString& mask, const QString& text, int left, int top) {
        QLineEdit* b = box(name, QString(), 60, false);
        maskvalidator::apply(b, mask);
        b->setText(text);
        b->move(left, top);
        b->setEnabled(!m_viewonly);
        return b;
    };
    m_rating = number(QStringLiteral("rating"), QStringLiteral("99.9"), QString::number(m_tee.rating, 'f', 1), 70, 64);
    m_slope = number(QStringLiteral("slope"), QStringLiteral("999"), QString::number(m_tee.slope), 140, 64);
    m_wrating = number(QStringLiteral("wrating"), QStringLiteral("99.9"), QString::number(m_tee.wrating, 'f', 1), 70, 88);
    m_wslope = number(QStringLiteral("wslope"), QStringLiteral("999"), QString::number(m_tee.wslope), 140, 88);

    const int yardsy = coursehole::rowtop(0), pary = coursehole::rowtop(1);
    for (int row : {frontrow, backrow})
        coursehole::rowlabels(this, 10, row, {QStringLiteral("Yards"), QStringLiteral("Par"), QStringLiteral("Handicap")});
    // Element h is hole h + 1, in the panels as in the three lists of m_tee.
    for (size_t h = 0; h < 18; ++h) {
        m_holes[h]->par->setstored(m_tee.par[h]);
        m_holes[h]->yards->setstored(m_tee.yards[h]);
        m_holes[h]->hand->setstored(m_tee.cap[h]);
        m_holes[h]->setEnabled(!m_viewonly);
    }

    // The sums as read; they do not follow later edits.
    const int sumleft = holeleft + 9 * holestep + 4;
    // Puts a caption over a yards box and a par box, lined up with the rows of the hole panels.
    // The object names are joined from two parts, such as "outyards" and "outpar".
    auto sums = [&](const QString& caption, const QString& name, int first, int last, int left, int row) {
        label(this, caption, left, row, 50)->setAlignment(Qt::AlignCenter);
        box(name + QStringLiteral("yards"), QString::number(teedata::holesum(m_tee.yards, first, last)), 50, true)
            ->move(left, row + yardsy);
        box(name + QStringLiteral("par"), QString::number(teedata::holesum(m_tee.par, first, last)), 50, true)
            ->move(left, row + pary);
    };
    sums(QStringLiteral("Out"), QStringLiteral("out"), 1, 9, sumleft, frontrow);
    sums(QStringLiteral("In"), QStringLiteral("in"), 10, 18, sumleft, backrow);
    sums(QStringLiteral("Total"), QStringLiteral("total"), 1, 18, sumleft + 56, backrow);

    m_save = new QPushButton(QStringLiteral("Save"), this);
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setGeometry(sumleft - 70, backrow + 124, 70, 26);
    m_save->setEnabled(!m_viewonly);
    connect(m_save, &QPushButton::clicked, this, &teemaintenance::save);
    auto* exitbutton = new QPushButton(QStringLiteral("Exit"), this);
    exitbutton->setObjectName(QStringLiteral("exit"));
    exitbutton->setGeometry(sumleft + 6, backrow + 124, 70, 26);
    connect(exitbutton, &QPushButton::clicked, this, &teemaintenance::exitform);

    // The size follows from what stands furthest out. The Total boxes begin at sumleft + 56 and
    // are 50 wide, so they end at sumleft + 106; the buttons end at backrow + 150. Both leave a
    // margin of 10.
    setFixedSize(sumleft + 116, backrow + 160);
}

teemaintenance* teemaintenance::open(const teedata::teekey& key, const QString& coursename, QWidget* opener)
{
    // The key is brought to its stored form once, so the course query, readtee() and the form work
    // with the same values.
    const teedata::teekey k{key::course(key.course), key::cfigname(key.cfigname), key::color(key.color)};
    return workspace::open(
        [&]() -> teemaintenance* {
            auto set = std::make_unique<store::tableset>(globals::get().z_data);
            if (!set->openall({fields::courseinfo::table, fields::tees::table, fields::course::table}))
                return nullptr;
            // The right to change the tee hangs on its course, so the course record is asked and
            // not the tee.
            const auto course = set->selectone(QStringLiteral("SELECT plbase FROM courseinfo WHERE course = ?"), {k.course});
            if (!course)
                return nullptr;
            const bool viewonly = coursedata::isbase(*course) && !globals::get().mz_special;
            // Has to come before the set is moved into the form on the next line. A tee with
            // missing rows still opens, showing zeros for them.
            const teedata::tee tee = teedata::readtee(*set, k);
            return new teemaintenance(std::move(set), k, tee, coursename, viewonly);
        },
        false, opener);
}

// The caller places the box; just its size is set here. A read-only box takes no focus, so Tab
// goes through the fields that can be typed in.
QLineEdit* teemaintenance::box(const QString& name, const QString& text, int width, bool readonly)
{
    auto* b = new QLineEdit(text, this);
    b->setObjectName(name);
    b->setReadOnly(readonly);
    if (readonly)
        b->setFocusPolicy(Qt::NoFocus);
    b->resize(width, 22);
    return b;
}

void teemaintenance::save()
{
    if (m_viewonly)
        return;
    // A blank box is stored as 0, because the conversion of empty text gives 0.
    m_tee.rating = m_rating->text().trimmed().toDouble();
    m_tee.slope = m_slope->text().trimmed().toInt();
    m_tee.wrating = m_wrating->text().trimmed().toDouble();
    m_tee.wslope = m_wslope->text().trimmed().toInt();
    for (size_t h = 0; h < 18; ++h) {
        m_tee.par[h] = m_holes[h]->par->value();
        m_tee.yards[h] = m_holes[h]->yards->value();
        m_tee.cap[h] = m_holes[h]->hand->value();
    }
    // On a failure the form stays open with the typed values still in the fields, so saving can be
    // tried again.
    if (!teedata::savetee(m_set, m_tee))
        return;
    messages::notice(QStringLiteral("Save Complete"), 500);
    close();
}

// Closes without collecting the fields, so edits since the form opened are dropped.
void teemaintenance::exitform() { close(); }

void teemaintenance::closeEvent(QCloseEvent* e)
{
    // The signal goes out after the base class has handled the event. The form still exists then,
    // and a save that led here is already committed, so a receiver can read the new values.
    QWidget::closeEvent(e);
    emit closed();
}
