/*
 * Builds one hole's column of boxes and colours the strokes and putts as they change. Both boxes
 * report through changed(), after which the host can read the figures with values().
 */
#include "holestat.h"
#include "golf.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const QColor good(32, 255, 32), average(64, 255, 255), poor(255, 98, 98);

int capof(int par, const QString& esc)
{
    // Text that is not a number converts to 0 and gives par + 2, so par 4 has a cap of 6; "7"
    // gives 7 whatever the par.
    const int n = esc.trimmed().toInt(); // 0 for "double bogey"
    return n == 0 ? par + 2 : n;
}

} // namespace

holestat::holestat(QWidget* parent, int left, int top, int number, int holeyards, int holepar, const QString& esc, int cap)
    : QWidget(parent), hole(number), handicap(cap), holecap(capof(holepar, esc)), m_par(holepar)
{
    holenum = new QLabel(QString::number(number), this);
    holenum->setObjectName(QStringLiteral("holenum"));
    holenum->setAlignment(Qt::AlignCenter);
    yards = golf::shown(QStringLiteral("yards"), holeyards, this);
    par = golf::shown(QStringLiteral("par"), holepar, this);
    strokes = golf::spin(QStringLiteral("strokes"), 1, 99, std::max(1, holepar), 1, this);
    putts = golf::spin(QStringLiteral("putts"), 0, 9, 2, 1, this);
    putts->setToolTip(QStringLiteral("Putts"));
    int row = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{holenum, yards, par, strokes, putts})
        w->setGeometry(0, rowtop(row++), width, rowheight);

    // Connected before the handlers below, so putts lowered by a strokes change emit changed()
    // first and the strokes emit it again.
    golf::followstrokes(strokes, putts, true);
    connect(strokes, &QSpinBox::valueChanged, this, [this](int v) {
        // For par 4, 3 strokes are good, 4 and 5 average, 6 poor. The starting value was set
        // before this connection, so it brings no colour.
        const int d = v - m_par;
        golf::setbase(strokes, d < 0 ? good : d <= 1 ? average : poor);
        emit changed();
    });
    connect(putts, &QSpinBox::valueChanged, this, [this](int v) {
        golf::setbase(putts, v < 2 ? good : v == 2 ? average : poor);
        emit changed();
    });
    setGeometry(left, top, width, rowtop(5));
    // A child added to a parent already on screen stays hidden until it is shown.
    show();
}

holevalues holestat::values() const
{
    holevalues v;
    v.par = m_par;
    v.strokes = strokes->value();
    v.putts = putts->value();
    return v;
}
