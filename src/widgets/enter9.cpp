/*
 * Stacks the seven entry rows of one nine and presents them as a single card. setup() writes the
 * hole numbers and pars into the rows, hole() gathers one column across all rows into a
 * holevalues, and the totals come from the strokes and putts row. The par is held nowhere but in
 * its label, so setup() has to run before hole() can return one.
 */
#include "enter9.h"
#include "enterstrokesputts.h"
#include "fwy.h"
#include "fwydrivelength.h"
#include "gir.h"
#include "greensdistance.h"
#include "penaltymisshits.h"
#include "updownsaves.h"
#include "yesnonone.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

enter9::enter9(QWidget* parent) : QFrame(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->setSpacing(4);
    m_sp = new enterstrokesputts(this);
    m_fd = new fwydrivelength(this);
    m_gd = new greensdistance(this);
    m_ud = new updownsaves(this);
    m_ud->setcaption(QStringLiteral("Up & Downs"));
    m_ss = new updownsaves(this);
    m_pen = new penaltymisshits(this);
    m_mh = new penaltymisshits(this);
    m_mh->setcaption(QStringLiteral("Miss Hits"));
    // The order here is the order on screen. The object names also tell apart the two rows of
    // class updownsaves and the two of class penaltymisshits.
    const std::pair<QWidget*, const char*> rows[] = {{m_sp, "sp"}, {m_fd, "fd"}, {m_gd, "gd"}, {m_ud, "ud"},
                                                     {m_ss, "ss"}, {m_pen, "pen"}, {m_mh, "mh"}};
    for (const auto& [w, name] : rows) {
        w->setObjectName(QLatin1String(name));
        lay->addWidget(w);
    }
    lay->addStretch(1);
    // One signal passed straight on to another; it covers changes of strokes and of putts.
    connect(m_sp, &enterstrokesputts::totalschanged, this, &enter9::totalschanged);
}

void enter9::setup(bool isback, const QString& partext)
{
    for (int n = 1; n <= 9; ++n) {
        // With "434543454", n = 2 takes "3", so that hole gets no drive. A text shorter than nine
        // leaves the remaining pars blank, and hole() then reads them as 0.
        const QString par = partext.mid(n - 1, 1);
        m_sp->parlabel(n)->setText(par);
        m_sp->holelabel(n)->setText(QString::number(isback ? n + 9 : n));
        // Called with false too, so that a new layout can lift the mark an earlier one set.
        m_fd->setnodrive(n, par == QLatin1String("3"));
    }
    m_sp->inout()->setText(isback ? QStringLiteral("In") : QStringLiteral("Out"));
}

// n is the place within this nine, also on the back: hole 14 is n = 5.
holevalues enter9::hole(int n) const
{
    holevalues v;
    v.par = m_sp->parlabel(n)->text().toInt();
    v.strokes = m_sp->strokesbox(n)->value();
    v.putts = m_sp->puttsbox(n)->value();
    v.fwy = m_fd->marker(n)->mhfwy();
    v.flr = m_fd->marker(n)->flr();
    v.drvlen = m_fd->drivebox(n)->value();
    v.gir = m_gd->marker(n)->mhgir();
    v.glr = m_gd->marker(n)->glr();
    v.gsl = m_gd->marker(n)->gsl();
    v.p1dist = m_gd->distancebox(n)->value();
    v.updown = m_ud->toggle(n)->state();
    v.sandsave = m_ss->toggle(n)->state();
    v.pen = m_pen->countbox(n)->value();
    v.mhit = m_mh->countbox(n)->value();
    return v;
}

int enter9::tscore() const { return m_sp->tscore(); }
int enter9::tputts() const { return m_sp->tputts(); }
