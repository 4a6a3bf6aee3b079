/*
 * Turns a code and a golfer into a painted trend graph. setup() loads the history and hands its
 * points to plot(), which has the trends functions compute summary, wording and picture, stores
 * them in members and fills the labels. paintEvent() and tooltipat() work from that stored
 * picture, so what is painted and what the mouse finds agree until the next plot(). Texts are
 * child labels, while axes, ticks, dots and the trend line are painted directly.
 */
#include "lineargraph.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

yscore::yscore(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Yscore"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void yscore::setup(const QString& text, int top, int height)
{
    // The old letters are deleted at once, so the names lab1, lab2 and so on are free again for
    // the new ones.
    qDeleteAll(findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    m_text = text.trimmed();
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < m_text.size(); ++i) {
        auto* lab = new QLabel(QString(m_text.at(i)), this);
        lab->setObjectName(QStringLiteral("lab%1").arg(i + 1));
        lab->setTextFormat(Qt::PlainText);
        lab->setFont(bold);
        lab->setAlignment(Qt::AlignCenter);
        lab->setAttribute(Qt::WA_TranslucentBackground);
        lab->setStyleSheet(QStringLiteral("color: rgb(128,0,0); background: transparent;"));
        lab->setGeometry(0, letterheight * i, letterwidth, letterheight);
        lab->show();
    }
    const int tall = letterheight * int(m_text.size());
    // Only the vertical place is computed; x stays where the owner moved the widget. Five letters
    // are 65 pixels tall, so with top 24 and height 124 they start at 24 + 59 / 2 = 53. A text
    // taller than the span sticks out at both ends.
    setGeometry(x(), top + (height - tall) / 2, letterwidth, tall);
}

namespace {

QLabel* label(QWidget* parent, const QString& name, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    return l;
}

} // namespace

lineargraph::lineargraph(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lineargraph"));
    setFixedSize(extent);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    const trends::frame& f = axes;
    m_title = label(this, QStringLiteral("title"), Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setGeometry(0, 2, width(), 18);
    m_title->hide();
    m_xscore = label(this, QStringLiteral("xscore"), Qt::AlignCenter);
    m_xscore->setGeometry(0, f.bottom + 40, width(), 18);
    m_yscore = new yscore(this);
    m_yscore->move(3, f.bottom - f.height);
    QFont small = font();
    small.setPointSize(8);
    for (int q = 0; q < 6; ++q) {
        m_ylab[q] = label(this, QStringLiteral("ylab%1").arg(q + 1), Qt::AlignRight | Qt::AlignVCenter);
        m_ylab[q]->setFont(small);
        m_xlab[q] = label(this, QStringLiteral("xlab%1").arg(q + 1), Qt::AlignHCenter | Qt::AlignTop);
        m_xlab[q]->setFont(small);
    }
    // An empty plot gives the ticks and labels their places, so the widget can be painted before
    // the first setup().
    plot(QString(), QString(), {});
}

bool lineargraph::setup(store::tableset& s, const QString& code, const QString& player, const QString& ycaption)
{
    const trends::kind* k = trends::find(code);
    std::optional<trends::history> h;
    // A code that trends::find() doesn't know loads nothing and plots an empty series, yet setup()
    // returns true: false is kept for a load that failed.
    if (k)
        h = trends::load(s, player, {k->from});
    plot(code, ycaption, h ? trends::points(code, *h) : trends::series{});
    return !k || h.has_value();
}

void lineargraph::plot(const QString& code, const QString& ycaption, trends::series pts)
{
    const trends::frame& f = axes;
    m_code = code;
    // The order matters from here on: the summary is computed from the stored points, the wording
    // from the summary, and the picture from both.
    m_points = std::move(pts);
    m_summary = trends::analyse(m_points);
    const trends::wording w = trends::settrend(m_summary.r, m_summary.n, code, false);
    m_xscoretitle = trends::xcaption(code);
    m_linecolor = w.line;
    m_posneg = w.posneg;
    m_picture = trends::draw(m_points, m_summary, code, ycaption, f);

    m_title->setText(w.caption);
    m_title->setToolTip(w.comment);
    m_title->setVisible(m_summary.n > 0);
    m_yscore->setup(ycaption, f.bottom - f.height, f.height);
    const int labelleft = 16;
    for (int q = 0; q < 6; ++q) {
        m_ylab[q]->setText(m_picture.ylabel[q]);
        // The box is 62 - 12 - 16 = 34 wide and ends at x 50, just short of the tick that starts
        // at 52. Its height of 14, moved up by 7, centres the text on the tick.
        m_ylab[q]->setGeometry(labelleft, m_picture.ytick[q] - 7, f.left - 12 - labelleft, 14);
        m_xlab[q]->setText(m_picture.xlabel[q]);
        m_xlab[q]->setGeometry(m_picture.xtick[q] - 24, f.bottom + 11, 48, 28);
    }
    m_xscore->setText(m_picture.summaryline);
    update();
}

QString lineargraph::tooltipat(const QPoint& pos) const
{
    const auto& dots = m_picture.dots;
    const int size = m_picture.dotsize;
    // Points are in x order: only those whose corner lies within one dot of pos can hold it.
    auto it = std::lower_bound(dots.begin(), dots.end(), pos.x() - size + 1,
                               [](const QPoint& p, int x) { return p.x() < x; });
    // The scan goes on after a match, so where dots overlap the last one in the list wins. With a
    // dot size of 5 and pos.x() 100, corners from 96 to 100 are looked at. The index found is used
    // on m_points too, so dots must hold one entry a point in the same order.
    int hit = -1;
    for (; it != dots.end() && it->x() <= pos.x(); ++it)
        if (pos.y() >= it->y() && pos.y() < it->y() + size)
            hit = int(it - dots.begin());
    return hit < 0 ? QString() : trends::tooltip(m_code, m_points[size_t(hit)]);
}

bool lineargraph::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QString tip = tooltipat(he->pos());
        // Over an empty spot the tip of the last point is taken down. Converting from plain text
        // keeps characters such as < from being read as markup and lets long tips wrap.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal), this);
        return true;
    }
    return QWidget::event(e);
}

void lineargraph::paintEvent(QPaintEvent*)
{
    const trends::frame& f = axes;
    QPainter p(this);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawLine(f.left, f.bottom - f.height, f.left, f.bottom); // yaxis
    p.drawLine(f.left, f.bottom, f.left + f.width, f.bottom);  // xaxis
    for (int q = 0; q < 6; ++q) {
        p.drawLine(f.left - 10, m_picture.ytick[q], f.left, m_picture.ytick[q]);
        p.drawLine(m_picture.xtick[q], f.bottom, m_picture.xtick[q], f.bottom + 10);
    }
    // Without dots the trend line is skipped as well, and only frame, axes and ticks are painted.
    if (m_picture.dots.empty())
        return;
    // One dot drawn once and copied to every place: tens of thousands of ellipses cost too much.
    const int d = m_picture.dotsize;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels: a dot of 5 at ratio 2 gets 10 by 10 pixels but still
    // covers 5 by 5 on the widget, so it stays sharp.
    QPixmap dot(QSize(d, d) * ratio);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    {
        // This painter lives in its own block so that it has finished with the pixmap before the
        // pixmap is drawn from.
        QPainter dp(&dot);
        dp.setRenderHint(QPainter::Antialiasing);
        dp.setPen(Qt::NoPen);
        dp.setBrush(QColor(0, 0, 255));
        dp.drawEllipse(QRectF(0, 0, d, d));
    }
    for (const QPoint& at : m_picture.unique)
        p.drawPixmap(at, dot);
    // Smoothing is switched on only now, which keeps the axes and ticks crisp and smooths the
    // sloping trend line.
    p.setRenderHint(QPainter::Antialiasing);
    if (m_picture.hasline) {
        p.setPen(QPen(m_linecolor, 1));
        p.drawLine(m_picture.from, m_picture.to);
    }
}
