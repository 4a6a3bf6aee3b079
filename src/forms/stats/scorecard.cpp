/*
 * Lets the user choose a golfer, course, configuration and tee, shows par, rating and slope for
 * them, and previews a score card. open() loads the choices and their holes before it builds the
 * window, so a failed read leaves no half-filled form. The choices object is the shared state:
 * after a change in the lists refresh() reads the holes for it again and showderived() fills the
 * boxes. print() builds its card from the same choices.
 */
#include "scorecard.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "reports/runner.h"
#include "reports/scorecard.h"
#include "scorecarddata.h"
#include "statsshared.h"
#include "forms/posting/postwidgets.h"
#include "widgets/golferlist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using postui::named;

scorecard::scorecard(store::tableset& set, std::unique_ptr<posting::postchoices> choices, handicap::card holes,
                     QWidget* parent)
    : QWidget(parent), m_set(set), m_choices(std::move(choices)), m_holes(std::move(holes))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("scorecard"));
    setWindowTitle(QStringLiteral("Print Score Card"));

    m_player = named(new QComboBox(this), "Comboplayer");
    m_golfers = new golferlist(m_player);
    // The wizard's course, configuration and tee lists under this form's names; it plays no holes.
    m_choice = new postui::choicecontrols(*m_choices, this);
    m_choice->course->setObjectName(QStringLiteral("Combocourse"));
    m_choice->course->setMaxVisibleItems(15);
    m_choice->cfig->setObjectName(QStringLiteral("Combocfig"));
    m_choice->tee->setObjectName(QStringLiteral("Combotee"));
    m_choice->cfiglabel->setText(QStringLiteral("Cfig"));
    m_choice->sethidecfiglabel(true);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(m_choice->holes18), static_cast<QWidget*>(m_choice->holes9),
                       static_cast<QWidget*>(m_choice->sidelabel), static_cast<QWidget*>(m_choice->side)})
        w->hide();
    // "Cfig" comes and goes with the course: its row keeps its room, so the form never has to grow.
    for (QWidget* w : {static_cast<QWidget*>(m_choice->cfiglabel), static_cast<QWidget*>(m_choice->cfig)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    m_par = postui::showbox("par", 40, this);
    m_rating = postui::showbox("rating", 50, this);
    m_slope = postui::showbox("slope", 40, this);
    // The hidden boxes are filled by showderived() together with the visible ones.
    m_pcap = postui::hiddenbox("pcap", this);
    m_ccap = postui::hiddenbox("ccap", this);
    m_esc = postui::hiddenbox("esc", this);
    m_yards = postui::hiddenbox("yards", this);

    auto* grid = new QGridLayout;
    grid->addWidget(postui::label("Player", this), 0, 0);
    grid->addWidget(m_player, 0, 1, Qt::AlignLeft);
    grid->addWidget(postui::label("Course", this), 1, 0);
    grid->addWidget(m_choice->course, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_choice->cfiglabel, 2, 0);
    grid->addWidget(m_choice->cfig, 2, 1, Qt::AlignLeft);
    grid->addWidget(postui::label("Tee", this), 3, 0);
    grid->addWidget(m_choice->tee, 3, 1, Qt::AlignLeft);
    auto* figures = new QHBoxLayout;
    // The std::pair in the first entry fixes the element type, and the other two braces convert to
    // it.
    for (auto [text, box] : {std::pair{"Par", m_par}, {"Rating", m_rating}, {"Slope", m_slope}}) {
        figures->addWidget(postui::label(text, this));
        figures->addWidget(box);
        figures->addSpacing(8);
    }
    figures->addStretch(1);
    grid->addLayout(figures, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    QHBoxLayout* buttons = statsshared::printrow(this, m_print);
    m_print->setToolTip(QStringLiteral("Print the score card; right-click for the card in two greens"));
    // With this policy a right-click emits customContextMenuRequested, which is connected below to
    // the card in two greens; no menu appears.
    m_print->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addStretch(1);
    lay->addLayout(buttons);

    // The lists are filled before the signals are connected, so setting the starting choice causes
    // no refresh. None is needed, since open() read the holes for these very choices.
    m_golfers->fill(m_choices->golfers(), m_choices->golfer());
    m_choice->fill();
    showderived();

    // The golfer goes into the choices first, so that the tee list and the figures are then worked
    // out for the new golfer and not the previous one.
    connect(m_golfers, &golferlist::chosen, this, [this](int i) {
        m_choices->choosegolfer(i);
        m_choice->filltees();
        refresh();
    });
    connect(m_choice, &postui::choicecontrols::changed, this, &scorecard::refresh);
    connect(m_print, &QPushButton::clicked, this, [this] { print(false); });
    connect(m_print, &QWidget::customContextMenuRequested, this, [this] { print(true); });
}

scorecard::~scorecard() = default;

scorecard* scorecard::open(const QString& player, QWidget* opener)
{
    const globals& g = globals::get();
    // Tested before the logo is touched, so a closed database leaves the work area as it was.
    if (!g.common) {
        messages::stop(QStringLiteral("The database is not open."), QStringLiteral("Print Score Card"));
        return nullptr;
    }
    workspace::setlogo(false);
    // The choices are read first; the window is built from them.
    return workspace::open(
        [&]() -> scorecard* {
            auto choices = cards::load(*g.common, g.zs_crslook, g.zs_defplyr, player);
            if (!choices)
                return nullptr;
            // The holes are read while the choices still belong to this lambda; both move into the
            // form together. If the read fails, the choices are freed here and no window opens.
            auto holes = cards::holes(*g.common, *choices);
            return holes ? new scorecard(*g.common, std::move(choices), std::move(*holes)) : nullptr;
        },
        true, opener);
}

void scorecard::refresh()
{
    // A failed read puts an empty card in place, so par and yards of the previous course do not
    // stay on show beside the new choice.
    m_holes = cards::holes(m_set, *m_choices).value_or(handicap::card{});
    showderived();
}

void scorecard::showderived()
{
    // Par and yards come from m_holes, the other values straight from the choices. After a change
    // m_holes therefore has to be read again before this runs, as refresh() does.
    m_par->setText(QString::number(m_holes.par));
    m_rating->setText(QString::number(m_choices->rating(), 'f', 1));
    m_slope->setText(QString::number(m_choices->slope()));
    m_pcap->setText(QString::number(m_choices->pcap(), 'f', 1));
    m_ccap->setText(QString::number(m_choices->ccap()));
    m_esc->setText(m_choices->esc());
    m_yards->setText(QString::number(m_holes.yards));
}

void scorecard::print(bool generic)
{
    // The card is built anew for each print from the current choices; m_holes serves only the
    // boxes.
    const auto card = cards::card(m_set, *m_choices);
    if (!card)
        return; // the store has reported why
    // Only the card in two greens closes the form. Closing may delete it, so the return follows at
    // once; after the ordinary card the form stays open for another choice.
    if (generic) {
        reports::preview(reports::genericstatcard2green(*card), this);
        workspace::close(this);
        return;
    }
    reports::preview(reports::statscorecard(*card), this);
}
