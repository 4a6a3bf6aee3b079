/*
 * Builds one hole's column of entry fields and keeps them in step through signals. The constructor
 * creates the fields, stacks them by row, then connects them, so that an edit first recolours its
 * field and then emits changed(). values() and penalties() store nothing: they read the fields at
 * the time of the call.
 */
#include "phole.h"
#include "golf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using golf::shown;
using golf::spin;

namespace {

QCheckBox* tick(const QString& name, QWidget* parent)
{
    auto* b = new QCheckBox(parent);
    b->setObjectName(name);
    return b;
}

} // namespace

phole::phole(QWidget* parent, int left, int top, int number, int holeyards, int holepar)
    : QWidget(parent), hole(number), m_par(holepar), m_yards(holeyards)
{
    holenum = new QLabel(QString::number(number), this);
    holenum->setObjectName(QStringLiteral("holenum"));
    holenum->setAlignment(Qt::AlignCenter);
    par = shown(QStringLiteral("par"), holepar, this);
    yards = shown(QStringLiteral("yards"), holeyards, this);
    // The box starts at par, but at no less than its minimum of 1 should holepar be 0.
    strokes = spin(QStringLiteral("strokes"), 1, 99, std::max(1, holepar), 1, this);
    putts = spin(QStringLiteral("putts"), 0, 9, 2, 1, this);
    putts->setToolTip(QStringLiteral("Putts"));
    drive = spin(QStringLiteral("drive"), 0, 999, 0, 5, this);
    fairway = tick(QStringLiteral("fairway"), this);
    fairway->setEnabled(holepar != 3);
    greens = tick(QStringLiteral("greens"), this);
    sand = tick(QStringLiteral("sand"), this);
    water = tick(QStringLiteral("water"), this);
    ob = tick(QStringLiteral("ob"), this);
    lostball = tick(QStringLiteral("lostball"), this);
    updown = new QComboBox(this);
    updown->setObjectName(QStringLiteral("updown"));
    updown->addItems({QStringLiteral("None"), QStringLiteral("Yes"), QStringLiteral("No")});
    misshit = spin(QStringLiteral("misshit"), 0, 9, 0, 1, this);

    int row = 0;
    // The order of this list is the order on screen, and its length has to agree with rows, which
    // sets the panel's height. The type is spelled out because the pointers differ in type.
    for (QWidget* w : std::initializer_list<QWidget*>{holenum, par, yards, strokes, putts, drive, fairway, greens, sand,
                                                      water, ob, lostball, updown, misshit}) {
        const bool box = qobject_cast<QCheckBox*>(w);
        // Check boxes stand in the middle of their column.
        w->setGeometry(box ? width / 2 - 8 : 0, rowtop(row++), box ? 18 : width, rowheight);
    }

    golf::followstrokes(strokes, putts, true);
    golf::followstrokes(strokes, misshit, false);
    // Strokes are marked by their distance from par, putts by their distance from two, and miss
    // hits by whether there are any: 5 strokes on a par 4 pass 1.
    connect(strokes, &QSpinBox::valueChanged, this, [this](int v) { golf::settext(strokes, golf::bymark(v - m_par)); });
    connect(putts, &QSpinBox::valueChanged, this, [this](int v) { golf::settext(putts, golf::bymark(v - 2)); });
    connect(misshit, &QSpinBox::valueChanged, this, [this](int v) { golf::settext(misshit, golf::bymark(v > 0 ? 1 : 0)); });
    connect(updown, &QComboBox::currentIndexChanged, this, [this](int i) {
        // "Yes" red, "No" teal, "None" black.
        golf::settext(updown, golf::bymark(i == 1 ? -1 : i == 2 ? 1 : 0));
    });
    // Connected after the colouring, as slots run in the order of connection: whoever hears
    // changed() finds the field already coloured.
    for (QSpinBox* b : {strokes, putts, drive, misshit})
        connect(b, &QSpinBox::valueChanged, this, &phole::changed);
    for (QCheckBox* b : {fairway, greens, sand, water, ob, lostball})
        connect(b, &QCheckBox::toggled, this, &phole::changed);
    connect(updown, &QComboBox::currentIndexChanged, this, &phole::changed);
    // A child made after its parent is on screen stays hidden until shown, hence the show() below.
    setGeometry(left, top, width, rowtop(rows));
    show();
}

// Drive, fairway, penalties and miss hits are not copied into the record here.
holevalues phole::values() const
{
    holevalues v;
    v.par = m_par;
    v.strokes = strokes->value();
    v.putts = putts->value();
    v.gir = greens->isChecked() ? 1 : 0;
    // The list's "None", "Yes", "No" as no chance, made, missed.
    const int i = updown->currentIndex();
    // The codes do not follow the list's order: "Yes", index 1, is 2 and "No", index 2, is 1. No
    // selection, index -1, counts as "None".
    v.updown = i == 1 ? 2 : i == 2 ? 1 : 0;
    // An unticked box gives 0, so a missed save is not told apart from no chance.
    v.sandsave = sand->isChecked() ? 2 : 0;
    return v;
}

// Each ticked box counts once, so the result runs from 0 to 3.
int phole::penalties() const { return int(water->isChecked()) + int(ob->isChecked()) + int(lostball->isChecked()); }
