/*
 * Takes the putts and two yes-or-no marks of one hole and reports each edit through changed. A
 * marker has no separate flag: its fill colour is its state, so code that reads or sets a mark has
 * to use the red and green of the class.
 */
#include "puttsgirfwy.h"
#include "golf.h"
#include "lines.h"

#include <QSpinBox>

puttsgirfwy::puttsgirfwy(QWidget* parent) : QWidget(parent)
{
    putts = golf::spin(QStringLiteral("putts"), 0, 9, 2, 1, this);
    putts->setToolTip(QStringLiteral("Putts"));
    putts->setGeometry(0, 0, width, 20);
    fairway = new lines::shape(lines::shape::square, this);
    fairway->setObjectName(QStringLiteral("fairway"));
    fairway->setToolTip(QStringLiteral("Fairway"));
    fairway->setGeometry(2, 24, 18, 18);
    gir = new lines::shape(lines::shape::rounded, this);
    gir->setObjectName(QStringLiteral("gir"));
    gir->setToolTip(QStringLiteral("Green in regulation"));
    gir->setGeometry(24, 24, 18, 18);
    for (lines::shape* s : {fairway, gir}) {
        s->setfill(red);
        s->setoutline(Qt::black);
        // s is captured by value because the loop variable is gone when a click arrives.
        connect(s, &lines::shape::clicked, this, [this, s](Qt::MouseButton b) {
            if (b != Qt::LeftButton)
                return;
            s->setfill(s->fill() == red ? green : red);
            emit changed();
        });
    }
    // v - 2 is the distance from two putts: 1 putt gives -1, 3 putts give 1.
    connect(putts, &QSpinBox::valueChanged, this, [this](int v) {
        golf::settext(putts, golf::bymark(v - 2));
        emit changed();
    });
    setFixedSize(width, height);
}
