/*
 * Shows one term at a time and finds its neighbours by asking terms for the record before or after
 * the one on screen. open() reads the first term before a form exists, then hands the table set
 * and that term to the constructor. From there each move goes through display(), the one place
 * that sets m_place, so boxes, buttons and the next seek agree.
 */
#include "terminology.h"
#include "core/globals.h"
#include "core/workspace.h"
#include "reports/terminology.h"
#include "store/fields.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

terminology::terminology(std::unique_ptr<store::tableset> set, const terms::place& start, QWidget* parent)
    : QWidget(parent), m_set(std::move(set))
{
    setObjectName(QStringLiteral("terminology"));
    setWindowTitle(QStringLiteral("Golf terminology and calculations"));
    setMaximumSize(662, 455);

    // The term box is for reading: what is typed there goes nowhere.
    m_term = new QLineEdit(this);
    m_term->setObjectName(QStringLiteral("term"));
    m_desc = new QPlainTextEdit(this);
    m_desc->setObjectName(QStringLiteral("desc"));
    m_desc->setReadOnly(true);

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    m_back = button(QStringLiteral("Back"), "back");
    m_next = button(QStringLiteral("Next"), "next");
    m_print = button(QStringLiteral("Print"), "print");
    QPushButton* exit = button(QStringLiteral("Exit"), "exit");

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_term, 0, 0, 1, 5);
    grid->addWidget(m_desc, 1, 0, 1, 5);
    grid->setColumnStretch(0, 1);
    grid->addWidget(m_back, 2, 1);
    grid->addWidget(m_next, 2, 2);
    grid->addWidget(m_print, 2, 3);
    grid->addWidget(exit, 2, 4);
    resize(560, 360);

    connect(m_next, &QPushButton::clicked, this, [this] { display(terms::next(*m_set, m_place.current)); });
    connect(m_back, &QPushButton::clicked, this, [this] { display(terms::previous(*m_set, m_place.current)); });
    connect(m_print, &QPushButton::clicked, this, &terminology::print);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    // Comes last because display() fills the boxes and switches the buttons created above.
    display(start);
}

terminology::~terminology() = default;

terminology* terminology::open(QWidget* opener)
{
    // One report for a failed opening, and no half-opened browser after it.
    store::opening watch;
    auto set = std::make_unique<store::tableset>(globals::get().z_data);
    if (!set->valid() || !set->open(fields::terminology::table))
        return nullptr;
    // An empty table still yields a place, with recno 0, so the browser opens blank; only a failed
    // read gives none.
    const auto start = terms::first(*set);
    if (!start || watch.failed())
        return nullptr;
    auto* form = new terminology(std::move(set), *start);
    workspace::showcentred(form, false, opener);
    return form;
}

void terminology::display(const std::optional<terms::place>& p)
{
    // A failed read leaves the term on screen and the buttons as they were.
    if (!p)
        return;
    m_place = *p;
    // Only the box gets the trimmed name; m_place keeps it as stored, because the next seek
    // compares it with the table's own values.
    m_term->setText(m_place.current.name.trimmed());
    m_desc->setPlainText(m_place.current.desc);
    m_next->setEnabled(m_place.after);
    m_back->setEnabled(m_place.before);
    // With recno 0 there is nothing to print, and before and after are false too, so all three
    // buttons go grey.
    m_print->setEnabled(m_place.current.recno != 0);
}

// The term shown, on its own: the browser stays on it, so Next and Back go on from there.
void terminology::print()
{
    if (m_place.current.recno == 0)
        return;
    const reports::terminology sheet(m_place.current.name, m_place.current.desc);
    reports::preview(sheet, this);
}
