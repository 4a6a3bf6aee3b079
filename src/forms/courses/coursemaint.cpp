/*
 * Shows a small form that enters one new tee for a course without configurations: course, tee,
 * rating and slope, plus 18 holes. The hole boxes do not exist until setup() lays them out; post()
 * reads whatever is there, hands it to teedata::entertee() and turns the result into a message.
 * The form works on the shared tableset from globals without owning it, so that set must outlive
 * the form.
 */
#include "coursemaint.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "store/fields.h"
#include "teedata.h"
#include "widgets/coursehole.h"
#include "widgets/maskvalidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int holeleft = 80, frontrow = 50, backrow = 160;

QLabel* label(QWidget* parent, const char* text, int left, int top, int width)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(left, top, width, coursehole::rowheight);
    return l;
}

} // namespace

coursemaint::coursemaint(store::tableset& s, QWidget* parent) : QWidget(parent), m_set(s)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("coursemaint"));
    setWindowTitle(QStringLiteral("Form1"));

    label(this, "course", 10, 12, 45);
    m_course = box("course", "!!!!!!", QString(), 55, 12, 70);
    label(this, "tee", 140, 12, 25);
    m_tee = box("tee", "!!!!!!", QString(), 165, 12, 70);
    label(this, "rating", 250, 12, 40);
    m_rating = box("rating", "99.9", QStringLiteral("67.2"), 290, 12, 50);
    label(this, "slope", 355, 12, 35);
    m_slope = box("slope", "999", QStringLiteral("117"), 390, 12, 50);

    for (int row : {frontrow, backrow})
        coursehole::rowlabels(this, 10, row, {QStringLiteral("yards"), QStringLiteral("par"), QStringLiteral("handicap")});

    const int right = holeleft + 9 * coursehole::step;
    const std::pair<const char*, void (coursemaint::*)()> buttons[] = {
        {"setup", &coursemaint::setup}, {"Post", &coursemaint::post}, {"exit", nullptr}};
    // Three buttons of width 70 at a pitch of 76 take 228, so the row starts 228 left of right and
    // its last button ends 6 short of it.
    int left = right - 3 * 76;
    for (const auto& [text, act] : buttons) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(text).toLower());
        b->setAutoDefault(false);
        b->setGeometry(left, backrow + coursehole::rowtop(3) + 12, 70, 26);
        left += 76;
        // exit has no member function in the table; its null pointer selects the plain close.
        if (act)
            connect(b, &QPushButton::clicked, this, act);
        else
            connect(b, &QPushButton::clicked, this, [this] { workspace::close(this); });
    }
    setFixedSize(right + 10, backrow + coursehole::rowtop(3) + 50);
}

coursemaint* coursemaint::open(QWidget* opener)
{
    store::tableset* s = globals::get().common;
    if (!s) {
        messages::stop(QStringLiteral("The database is not open."), QStringLiteral("Form1"));
        return nullptr;
    }
    // The tables are opened before the form is made, so on failure no form appears.
    if (!s->openall({fields::courseinfo::table, fields::tees::table, fields::course::table}))
        return nullptr;
    return workspace::open([&] { return new coursemaint(*s); }, false, opener);
}

QLineEdit* coursemaint::box(const char* name, const char* mask, const QString& text, int left, int top, int width)
{
    auto* b = new QLineEdit(this);
    b->setObjectName(QString::fromLatin1(name));
    maskvalidator::apply(b, QString::fromLatin1(mask));
    // QLineEdit::setText() is not checked by a validator, so a preset has to fit its mask by
    // itself, as 67.2 fits 99.9 and 117 fits 999.
    b->setText(text);
    b->setGeometry(left, top, width, coursehole::rowheight);
    return b;
}

void coursemaint::setup()
{
    // The first hole stands for all 18: without this test a second click would lay new boxes over
    // the old ones and lose the typed values.
    if (m_holes[0])
        return;
    m_holes = coursehole::tee(this, holeleft, frontrow, backrow);
}

void coursemaint::post()
{
    // The key carries nocfig(), so the tee goes in without a configuration; course and tee are
    // trimmed first, so blanks count as empty.
    const teedata::teekey k{m_course->text().trimmed(), key::nocfig(), m_tee->text().trimmed()};
    if (k.course.isEmpty() || k.color.isEmpty()) {
        messages::information(QStringLiteral("Enter the course id and the tee colour first."), QStringLiteral("Form1"));
        return;
    }
    teedata::tee t;
    // Text that is no number becomes 0, so an emptied rating or slope is posted as 0 and does not
    // stop the posting.
    t.rating = m_rating->text().trimmed().toDouble();
    t.slope = m_slope->text().trimmed().toInt();
    // Holes not laid out yet are posted as 0.
    for (size_t h = 0; h < 18; ++h)
        if (m_holes[h]) {
            t.par[h] = m_holes[h]->par->value();
            t.yards[h] = m_holes[h]->yards->value();
            t.cap[h] = m_holes[h]->hand->value();
        }
    // Only yes means that something was stored. The form stays open after each result with its
    // entries kept, so the user can correct them and post again.
    switch (teedata::entertee(m_set, k, t)) {
    case teedata::entered::yes:
        messages::notice(QStringLiteral("Posting done"));
        break;
    case teedata::entered::exists:
        messages::notice(QStringLiteral("Tee already exists"));
        break;
    case teedata::entered::nocourse:
        messages::information(QStringLiteral("There is no course %1 on file; nothing was posted.").arg(k.course),
                              QStringLiteral("Form1"));
        break;
    case teedata::entered::namedconfigs:
        messages::information(QStringLiteral("Course %1 has named configurations, and this form makes tees of courses "
                                             "without configurations; nothing was posted.")
                                  .arg(k.course),
                              QStringLiteral("Form1"));
        break;
    case teedata::entered::failed:
        messages::exclamation(QStringLiteral("The tee was not posted; nothing was stored."), QStringLiteral("Form1"));
        break;
    }
}
