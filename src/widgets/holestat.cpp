#include "holestat.h"
#include "golf.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const QColor good(32, 255, 32), average(64, 255, 255), poor(255, 98, 98);

QLineEdit* shown(const QString& name, int value, QWidget* parent)
{
    auto* b = new QLineEdit(QString::number(value), parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    return b;
}

int capof(int par, const QString& esc)
{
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
    yards = shown(QStringLiteral("yards"), holeyards, this);
    par = shown(QStringLiteral("par"), holepar, this);
    strokes = new QSpinBox(this);
    strokes->setObjectName(QStringLiteral("strokes"));
    strokes->setRange(1, 99);
    strokes->setValue(std::max(1, holepar));
    putts = new QSpinBox(this);
    putts->setObjectName(QStringLiteral("putts"));
    putts->setRange(0, 9);
    putts->setValue(2);
    putts->setToolTip(QStringLiteral("Putts"));
    for (QSpinBox* b : {strokes, putts}) {
        b->setAlignment(Qt::AlignRight);
        b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    int row = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{holenum, yards, par, strokes, putts})
        w->setGeometry(0, rowtop(row++), width, rowheight);

    golf::followstrokes(strokes, putts, true);
    connect(strokes, &QSpinBox::valueChanged, this, [this](int v) {
        const int d = v - m_par;
        golf::setbase(strokes, d < 0 ? good : d <= 1 ? average : poor);
        emit changed();
    });
    connect(putts, &QSpinBox::valueChanged, this, [this](int v) {
        golf::setbase(putts, v < 2 ? good : v == 2 ? average : poor);
        emit changed();
    });
    setGeometry(left, top, width, rowtop(5));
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
