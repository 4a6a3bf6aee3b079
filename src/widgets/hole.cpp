/*
 * Creates the parts of one chart column and switches their visibility and colour. It gives them no
 * position: the chart that owns the column sets the geometry of the bars and the number.
 */
#include "hole.h"

#include <QFrame>
#include <QLabel>

hole::hole(QWidget* parent, int number) : QWidget(parent)
{
    setObjectName(QStringLiteral("Hole%1").arg(number));
    spar = new QFrame(this);
    spar->setObjectName(QStringLiteral("spar"));
    spar->setStyleSheet(QStringLiteral("background: rgb(64, 128, 255);"));
    // Created after spar, so it is drawn over it where the two overlap.
    sscore = new QFrame(this);
    sscore->setObjectName(QStringLiteral("sscore"));
    lhole = new QLabel(QString::number(number), this);
    lhole->setObjectName(QStringLiteral("lhole"));
    lhole->setTextFormat(Qt::PlainText);
    lhole->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = lhole->font();
    f.setPointSize(8);
    f.setBold(true);
    lhole->setFont(f);
    setcurrent(false);
    // The bars stay hidden until they have been given a place and size.
    setbars(false);
}

void hole::setbars(bool visible)
{
    spar->setVisible(visible);
    sscore->setVisible(visible);
}

void hole::setcurrent(bool on)
{
    QPalette p = lhole->palette();
    p.setColor(QPalette::WindowText, on ? QColor(255, 0, 0) : QColor(0, 0, 0));
    lhole->setPalette(p);
}
