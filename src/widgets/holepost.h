#pragma once
// holepost: one hole's strokes (1 to 99) beside the putts and the two markers of puttsgirfwy, a
// panel of the golf group. The putts never go above the strokes they follow.
#include <QWidget>

class QSpinBox;
class puttsgirfwy;

class holepost : public QWidget {
    Q_OBJECT
public:
    explicit holepost(QWidget* parent = nullptr);

    QSpinBox* strokes;
    puttsgirfwy* marks;
    QSpinBox* putts; // the marks' putts

signals:
    void changed(); // the strokes changed: the host's totals follow
};
