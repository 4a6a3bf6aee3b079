/*
 * Runs a list window over one table in its own set of open tables: browsing, ordering, searching,
 * adding and removing. The record number m_current is the shared state; refresh re-reads the rows
 * in m_order, showcurrent moves the highlight to that record, and currentchanged follows.
 * m_loading mutes the selection signal while rows are loaded or showcurrent moves the highlight. A
 * search starts in gotosearch and ends when the box loses focus, which the event filter passes to
 * finishsearch. After setsnapshot the rows stay fixed, and questions about order go to the table
 * instead of the list.
 */
#include "lookupform.h"
#include "lookupdata.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "widgets/maskvalidator.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

lookupform::lookupform(const QString& table, std::vector<rowmodel::column> columns,
                       std::unique_ptr<store::tableset> set, QWidget* parent)
    : QWidget(parent), m_own(std::move(set)), m_set(*m_own), m_table(table)
{
    setAttribute(Qt::WA_DeleteOnClose);

    m_sequence = new QComboBox(this);
    m_sequence->setObjectName(QStringLiteral("sequence"));
    m_sequence->addItems(lookup::ordernames(table));
    // activated fires for a choice by the user, not for setCurrentIndex, so setorder can update
    // the box without being called again.
    connect(m_sequence, &QComboBox::activated, this, [this](int i) { setorder(m_sequence->itemText(i)); });
    auto* seqlabel = new QLabel(QStringLiteral("Current Sequence"), this);
    seqlabel->setBuddy(m_sequence);

    m_model = new rowmodel(std::move(columns), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("EMPLOOKGRID"));
    m_grid->setModel(m_model);
    m_grid->setWordWrap(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A read-only list: Tab goes on to the next control, the arrow keys move within the list.
    m_grid->setTabKeyNavigation(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setSortingEnabled(false);
    m_grid->installEventFilter(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                // Moves made while loading are ignored here, and in a snapshot a row picked in the
                // list does not become the current record.
                if (m_loading || m_snapshot)
                    return;
                const qint64 r = m_model->recnoat(now.row());
                if (r != m_current) {
                    m_current = r;
                    currentchanged();
                }
            });

    m_searcharea = new QFrame(this);
    m_searcharea->setObjectName(QStringLiteral("searcharea"));
    m_searcharea->setFrameShape(QFrame::StyledPanel);
    m_searchlabel = new QLabel(m_searcharea);
    m_searchlabel->setObjectName(QStringLiteral("searchlabel"));
    m_searchlabel->setTextFormat(Qt::PlainText);
    m_search = new QLineEdit(m_searcharea);
    m_search->setObjectName(QStringLiteral("searchbox"));
    widthvalidator::apply(m_search, 30);
    m_search->setFixedWidth(m_search->fontMetrics().averageCharWidth() * 34);
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            // setText puts the cursor at the end, so typing in mid-text needs the position
            // restored. It does not emit textEdited, so this does not call itself.
            const int at = m_search->cursorPosition();
            m_search->setText(t.toUpper());
            m_search->setCursorPosition(at);
        }
    });
    // Enter just moves the focus; the FocusOut that follows runs the search.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { m_grid->setFocus(); });
    auto* searchrow = new QHBoxLayout(m_searcharea);
    searchrow->addWidget(m_searchlabel);
    searchrow->addWidget(m_search);
    searchrow->addStretch(1);
    m_searcharea->hide();

    m_buttons = new QGridLayout;
    m_buttons->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->addWidget(seqlabel);
    top->addWidget(m_sequence);
    top->addStretch(1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_grid, 1);
    lay->addWidget(m_searcharea);
    lay->addLayout(m_buttons);
}

lookupform* lookupform::open(const std::function<lookupform*(std::unique_ptr<store::tableset>)>& make,
                             QWidget* opener)
{
    return workspace::open(
        [&] {
            lookupform* f = make(std::make_unique<store::tableset>(globals::get().z_data));
            f->start();
            f->ordertabs();
            return f;
        },
        false, opener);
}

lookupform::~lookupform()
{
    // The children go after the tables do: they must not call back into the form meanwhile.
    m_search->removeEventFilter(this);
    m_grid->removeEventFilter(this);
    disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
    m_searching = false;
}

store::row lookupform::currentrow()
{
    // A snapshot reads the record from the table; otherwise the loaded list answers without a
    // query. With no current record the result is an empty row.
    if (m_snapshot)
        return m_current > 0 ? *m_set.fetch(m_table, m_current) : store::row{};
    const int r = m_model->rowof(m_current);
    return r >= 0 ? m_model->rowat(r) : store::row{};
}

void lookupform::setheaderorders(bool on)
{
    QHeaderView* h = m_grid->horizontalHeader();
    h->setSectionsClickable(on);
    if (on)
        connect(h, &QHeaderView::sectionClicked, this, [this](int c) {
            const QString o = m_model->columnat(c).order;
            if (!o.isEmpty())
                setorder(o);
        });
}

void lookupform::ordertabs()
{
    QWidget::setTabOrder(m_sequence, m_grid);
    QWidget* last = m_grid;
    for (int r = 0; r < m_buttons->rowCount(); ++r)
        for (int c = 0; c < m_buttons->columnCount(); ++c)
            if (QLayoutItem* item = m_buttons->itemAtPosition(r, c); item && item->widget()) {
                QWidget::setTabOrder(last, item->widget());
                last = item->widget();
            }
}

QPushButton* lookupform::button(const QString& caption, const QString& name, std::function<void()> act)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [act = std::move(act)] { act(); });
    return b;
}

void lookupform::fitwindow()
{
    const int columns = m_model->fitcolumns(m_grid);
    const int scrollbar = m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    const QMargins m = layout()->contentsMargins();
    // Room for the vertical scroll bar is added whether or not it shows. Columns of 400, a frame
    // of 1, a bar of 16 and side margins of 9 give 400 + 2 + 16 + 18 = 436.
    const int width = columns + 2 * m_grid->frameWidth() + scrollbar + m.left() + m.right();
    resize(std::max(width, minimumSizeHint().width()), 440);
}

void lookupform::setsnapshot(std::vector<store::row> rows)
{
    // The flag is set first and stays set: refresh no longer replaces these rows, and selecting
    // the first one below leaves m_current alone.
    m_snapshot = true;
    m_loading = true;
    m_model->setrows(std::move(rows));
    m_loading = false;
    if (m_model->rowCount() > 0)
        m_grid->selectionModel()->setCurrentIndex(m_model->index(0, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void lookupform::refresh()
{
    if (m_snapshot) {
        currentchanged();
        return;
    }
    auto rows = m_set.select(QStringLiteral("SELECT * FROM %1 %2").arg(m_table, store::tableset::orderby(m_table, m_order)));
    // A failed read leaves the old rows and the current record as they were.
    if (!rows)
        return;
    const qint64 keep = m_current;
    m_loading = true;
    m_model->setrows(std::move(*rows));
    m_loading = false;
    const int r = m_model->rowof(keep);
    // The same record stays current if it is still listed. If record 12 was current and is gone,
    // the first row takes its place.
    m_current = r >= 0 ? keep : m_model->recnoat(0);
    showcurrent();
    // Also when the same record stays current: another form may have changed it.
    currentchanged();
}

void lookupform::showcurrent()
{
    if (m_snapshot)
        return;
    const int r = m_model->rowof(m_current);
    m_loading = true;
    if (r >= 0) {
        const QModelIndex at = m_model->index(r, 0);
        m_grid->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_grid->scrollTo(at);
    } else {
        m_grid->selectionModel()->clear();
    }
    m_loading = false;
}

// Outside a snapshot the record must be in the loaded list, so after a change to the table refresh
// has to come first. A number not listed, such as 0, falls back to the first row; a snapshot takes
// a positive number as given.
void lookupform::setcurrent(qint64 recno)
{
    const bool changed = recno != m_current;
    if (m_snapshot)
        m_current = recno > 0 ? recno : firstrecno();
    else
        m_current = m_model->rowof(recno) >= 0 ? recno : m_model->recnoat(0);
    showcurrent();
    if (changed)
        currentchanged();
}

// m_order is kept in lower case while the box shows upper case. An order the table does not have
// is ignored. ordered() runs with the new order set but the old rows still in the list.
void lookupform::setorder(const QString& name)
{
    const QString o = name.toLower();
    if (!store::table(m_table) || !store::table(m_table)->findorder(o))
        return;
    m_order = o;
    const int i = m_sequence->findText(o.toUpper());
    if (i >= 0)
        m_sequence->setCurrentIndex(i);
    ordered();
    refresh();
    m_grid->setFocus();
}

// While the search is open allowescape is off, so Escape cannot close the form. Text kept from the
// last search is selected, so typing replaces it.
void lookupform::gotosearch()
{
    m_searchlabel->setText(m_order.toUpper());
    if (!m_keepsearch)
        m_search->clear();
    m_searcharea->show();
    m_searching = true;
    allowescape = false;
    m_search->setFocus();
    m_search->selectAll();
}

void lookupform::finishsearch()
{
    if (!m_searching)
        return;
    // Cleared before the box is hidden: hiding it or moving the focus can send another FocusOut,
    // which would run the search twice.
    m_searching = false;
    m_searcharea->hide();
    // The list is read again before the seek because setcurrent accepts a record found in the
    // table only if the list has it too.
    refresh();
    seekcurrent(lookup::searchkey(m_table, m_order, m_search->text()));
    if (!m_snapshot && m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(m_model->rowof(m_current), 0));
    m_grid->setFocus();
    allowescape = true;
}

void lookupform::seekcurrent(const QVariant& key)
{
    const qint64 r = m_set.seek(m_table, m_order, key);
    // A key that sorts after every key of the order leaves the list on its last row.
    if (r > 0)
        setcurrent(r);
    else if (r == 0)
        setcurrent(lastrecno());
}

void lookupform::top()
{
    // firstrecno looks at the loaded list, so the refresh has to come before it.
    refresh();
    setcurrent(firstrecno());
    m_grid->setFocus();
}

void lookupform::bottom()
{
    refresh();
    setcurrent(lastrecno());
    m_grid->setFocus();
}

void lookupform::addnew(store::idkind kind, const QString& inuse, const std::function<void(qint64)>& open)
{
    // Noted before the record is made, so that the list returns to the record the user was on and
    // not to the new one.
    const qint64 keep = current();
    const store::newid made = store::makenew(m_set, kind);
    if (made.result == store::newid::inuse)
        messages::information(inuse, QStringLiteral("Invalid Vendor Id"));
    else if (made.result == store::newid::added)
        open(made.recno);
    refresh();
    setcurrent(keep);
}

bool lookupform::removecurrent(const QStringList& tables, const std::function<bool()>& cascade)
{
    // The neighbour is looked up first, while the record still has its place in the order.
    const qint64 next = followingrecno();
    QStringList opened;
    for (const QString& t : tables)
        if (!m_set.isopen(t) && m_set.open(t))
            opened << t;
    const bool done = cascade();
    for (const QString& t : opened)
        m_set.close(t);
    refresh();
    if (done)
        setcurrent(next);
    m_grid->setFocus();
    return done;
}

// In an order 4, 9, 2 removing 9 leads to 2, and removing the last, 2, wraps to 4. A sole record
// gives 0, as no neighbour is left.
qint64 lookupform::followingrecno()
{
    const qint64 next = nextrecno(m_current);
    if (next > 0)
        return next;
    const qint64 first = firstrecno();
    return first == m_current ? 0 : first;
}

// The list holds the whole order, unless it is a snapshot: then the table answers.
qint64 lookupform::firstrecno()
{
    if (!m_snapshot)
        return m_model->recnoat(0);
    // No row and a failed query both end as a null value, which converts to 0.
    return m_set.scalar(QStringLiteral("SELECT recno FROM %1 %2 LIMIT 1").arg(m_table, store::tableset::orderby(m_table, m_order)))
        .value_or(QVariant())
        .toLongLong();
}

qint64 lookupform::lastrecno()
{
    if (!m_snapshot)
        return m_model->recnoat(m_model->rowCount() - 1);
    // orderby gives a finished clause that is not reversed here; the rows are numbered by it and
    // the highest number is the last record.
    const QString by = store::tableset::orderby(m_table, m_order);
    return m_set.scalar(QStringLiteral("SELECT recno FROM (SELECT recno, row_number() OVER (%2) AS pos FROM %1) "
                                       "ORDER BY pos DESC LIMIT 1")
                            .arg(m_table, by))
        .value_or(QVariant())
        .toLongLong();
}

qint64 lookupform::nextrecno(qint64 recno)
{
    if (!m_snapshot) {
        const int r = m_model->rowof(recno);
        return r >= 0 && r + 1 < m_model->rowCount() ? m_model->recnoat(r + 1) : 0;
    }
    const QString by = store::tableset::orderby(m_table, m_order);
    // A record without a position makes the inner SELECT null; the comparison then matches nothing
    // and the result is 0, as it is after the last position.
    return m_set.scalar(QStringLiteral("WITH n AS (SELECT recno, row_number() OVER (%2) AS pos FROM %1) "
                                       "SELECT recno FROM n WHERE pos > (SELECT pos FROM n WHERE recno = ?) "
                                       "ORDER BY pos LIMIT 1")
                            .arg(m_table, by),
                        {recno})
        .value_or(QVariant())
        .toLongLong();
}

bool lookupform::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_search) {
        // Escape does not drop the search: the change of focus runs it, as with Enter. Returning
        // true matters, because finishsearch has turned allowescape back on and the same key would
        // then close the form.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            m_grid->setFocus();
            return true;
        }
        if (e->type() == QEvent::FocusOut)
            finishsearch();
    } else if (watched == m_grid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The letters work without modifiers; Shift+A or Ctrl+A goes on to the grid. The keypad
        // flag is masked out and does not count as one.
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (k->key()) {
            case Qt::Key_G:
                gotosearch();
                return true;
            case Qt::Key_A:
                add();
                return true;
            case Qt::Key_E:
                edit();
                return true;
            case Qt::Key_X:
                if (m_exitkey) {
                    close();
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

void lookupform::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && allowescape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void lookupform::followsubwindow()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub == m_sub)
        return;
    // The old subwindow is let go first, so after a move it can no longer trigger a refresh here.
    if (m_sub)
        disconnect(m_sub, nullptr, this, nullptr);
    m_sub = sub;
    if (sub)
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &lookupform::activated);
}

void lookupform::activated()
{
    refresh();
    // Taking the focus during a search would end it through FocusOut.
    if (!m_searching)
        m_grid->setFocus();
}

bool lookupform::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
        followsubwindow();
        break;
    case QEvent::WindowActivate:
        // A window of its own (no work area): the same redraw on re-activation.
        if (isWindow())
            activated();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}
