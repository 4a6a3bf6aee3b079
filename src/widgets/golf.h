#pragma once
// What the older hole panels of the golf group share (holestat, phole, puttsgirfwy, holepost):
// a count that may not pass the hole's strokes, and the colours their figures take.
#include <QColor>

class QLineEdit;
class QSpinBox;
class QString;
class QWidget;

namespace golf {

// A read-only box of a hole's figure (par, yards), and a panel's spin box without arrows.
QLineEdit* shown(const QString& name, int value, QWidget* parent);
QSpinBox* spin(const QString& name, int lo, int hi, int start, int step, QWidget* parent);

// box (putts, miss hits) follows strokes: each time it takes the focus its upper limit becomes
// the strokes; with lower, a change of strokes that leaves it at or above them lowers it by one,
// not below 0.
void followstrokes(QSpinBox* strokes, QSpinBox* box, bool lower);

// The figures' colour of a value against its mark (strokes against par, putts against 2): red
// below, teal above, black at it.
QColor bymark(int diff);
void settext(QWidget* w, const QColor& c);
void setbase(QWidget* w, const QColor& c);

} // namespace golf
