/*
 * Stacks a strokes box above a marker panel and makes that panel's putts follow the strokes.
 */
#include "holepost.h"
#include "golf.h"
#include "puttsgirfwy.h"

#include <QSpinBox>

holepost::holepost(QWidget* parent) : QWidget(parent)
{
    strokes = golf::spin(QStringLiteral("strokes"), 1, 99, 1, 1, this);
    strokes->setGeometry(0, 0, puttsgirfwy::width, 20);
    marks = new puttsgirfwy(this);
    marks->setObjectName(QStringLiteral("marks"));
    marks->move(0, 24);
    // Another name for the box that marks created; it must be set before followstrokes uses it.
    putts = marks->putts;
    golf::followstrokes(strokes, putts, true);
    connect(strokes, &QSpinBox::valueChanged, this, &holepost::changed);
    setFixedSize(puttsgirfwy::width, 24 + puttsgirfwy::height);
}
