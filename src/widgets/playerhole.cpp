/*
 * Builds one column of a score card and colours its score and putts boxes by how well the hole was
 * played. The constructor places the caption and boxes with rowtop, which heightfor uses too, so
 * row spacing and panel height stay in step. setup fills and colours a hole, setsums fills in
 * numbers only, and clear undoes the colouring with the background saved at construction.
 */
#include "playerhole.h"

#include <QLabel>
#include <QLineEdit>

// A hole has six rows and needs 2 + 6 * 18 + 2 = 112 pixels; a sums panel shows no cap row and
// needs 94.
int playerhole::heightfor(kind k) { return rowtop(k == hole ? 6 : 5) + 2; }

int playerhole::rowtop(int row) { return 2 + row * (boxheight + 1); }

// On a par 4, 4 strokes give good, 5 average and 6 poor.
QColor playerhole::scorecolour(int strokes, int p)
{
    if (strokes <= p)
        return good();
    return strokes == p + 1 ? average() : poor();
}

QColor playerhole::puttscolour(int n)
{
    if (n < 2)
        return good();
    return n == 2 ? average() : poor();
}

playerhole::playerhole(QWidget* parent, kind k, const QString& caption) : QFrame(parent)
{
    const int w = k == hole ? width : sumwidth;
    if (k == hole)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont small = font();
    small.setPointSize(8);
    holenum = new QLabel(caption, this);
    holenum->setObjectName(QStringLiteral("holenum"));
    holenum->setTextFormat(Qt::PlainText);
    holenum->setAlignment(Qt::AlignCenter);
    holenum->setFont(small);
    holenum->setGeometry(1, rowtop(0), w - 2, boxheight);
    int row = 1;
    for (auto [box, name] : {std::pair{&score, "score"}, {&putts, "putts"}, {&par, "par"}, {&yards, "yards"}, {&cap, "cap"}}) {
        *box = new QLineEdit(this);
        (*box)->setObjectName(QLatin1String(name));
        (*box)->setReadOnly(true);
        (*box)->setFocusPolicy(Qt::NoFocus);
        (*box)->setAlignment(Qt::AlignCenter);
        (*box)->setFont(small);
        (*box)->setTextMargins(0, 0, 0, 0);
        (*box)->setGeometry(2, rowtop(row++), w - 4, boxheight);
    }
    // Must be read before the first paint, which would replace the colour that clear has to
    // restore.
    m_normal = score->palette().color(QPalette::Base);
    if (k == sums)
        cap->hide();
    resize(w, heightfor(k));
}

void playerhole::paint(QLineEdit* box, const QColor& c)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

void playerhole::setup(const store::scoredetrec& r)
{
    holenum->setText(QString::number(r.hole));
    score->setText(QString::number(r.strokes));
    putts->setText(QString::number(r.putts));
    par->setText(QString::number(r.par));
    yards->setText(QString::number(r.yards));
    cap->setText(QString::number(r.handicap));
    paint(score, scorecolour(r.strokes, r.par));
    paint(putts, puttscolour(r.putts));
}

void playerhole::setsums(int strokes, int n, int p, int y)
{
    score->setText(QString::number(strokes));
    putts->setText(QString::number(n));
    par->setText(QString::number(p));
    yards->setText(QString::number(y));
}

// The number at the top stays, so an empty panel still shows which hole it is.
void playerhole::clear()
{
    for (QLineEdit* b : {score, putts, par, yards, cap})
        b->clear();
    paint(score, m_normal);
    paint(putts, m_normal);
}
