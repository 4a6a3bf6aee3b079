/*
 * Loads the facts of a round first and, only when that succeeded, has a callback build the window,
 * which keeps those facts together with two filled labels that it leaves to its subclasses to
 * place.
 */
#include "holecard.h"

#include "core/workspace.h"
#include "errors/messages.h"

#include <QLabel>

// The table set is kept by reference, so it has to outlive the window.
holecard::holecard(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent)
    : QWidget(parent), m_set(s), m_open(o), m_tee(f.tee), m_score(o.gross), m_useesc(f.useesc),
      m_holesplayed(store::holes(o.sides)), m_courseline(new QLabel(this)), m_limit(new QLabel(this))
{
    // Closing the window deletes it, so a pointer got from open must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(carddata::caption(f, m_open.date));
    m_courseline->setObjectName(QStringLiteral("courseline"));
    // Names come from the database; plain text keeps characters such as < in them from being taken
    // as markup.
    m_courseline->setTextFormat(Qt::PlainText);
    QFont bold = m_courseline->font();
    bold.setBold(true);
    m_courseline->setFont(bold);
    m_courseline->setText(carddata::courseline(f, m_open.round));
    m_limit->setObjectName(QStringLiteral("limit"));
    m_limit->setTextFormat(Qt::PlainText);
    m_limit->setText(QStringLiteral("Maximum strokes per hole - ") + m_open.esc.trimmed());
    m_limit->setVisible(m_useesc);
}

holecard* holecard::open(store::tableset& s, const cardopening& o, const QString& name,
                         const std::function<holecard*(const carddata::cardfacts&)>& make)
{
    const auto facts = carddata::loadcard(s, o);
    if (!facts) {
        messages::exclamation(QStringLiteral("The %1 could not be opened. The round is posted with its gross score only.")
                                  .arg(name),
                              QStringLiteral("Post Round"));
        return nullptr;
    }
    return workspace::open([&] { return make(*facts); });
}
