#pragma once
// playerhole: one hole of a posted round, a bordered panel of the hole number over five read-only
// boxes: score, putts, par, yards and cap (the stroke index). Without a border and with the
// stroke index hidden it shows the sums of a nine or of the round.
#include "store/rows.h"

#include <QColor>
#include <QFrame>

class QLabel;
class QLineEdit;

class playerhole : public QFrame {
    Q_OBJECT
public:
    enum kind { hole, sums };
    playerhole(QWidget* parent, kind k = hole, const QString& caption = {});

    static constexpr int width = 36, sumwidth = 44, boxheight = 17;
    static int heightfor(kind k);
    // The top of each row within the panel: 0 the number, 1 to 5 the boxes.
    static int rowtop(int row);

    // Backgrounds of the score and putts boxes.
    static QColor good() { return QColor(32, 255, 32); }
    static QColor average() { return QColor(64, 255, 255); }
    static QColor poor() { return QColor(255, 98, 98); }
    static QColor scorecolour(int strokes, int par); // at or below par good, one over average
    static QColor puttscolour(int putts);            // under 2 good, 2 average, more poor

    // Shows a scoredet record: hole, strokes, putts, par, yards and the stroke index, coloured.
    void setup(const store::scoredetrec& r);
    // Shows sums (no colours).
    void setsums(int strokes, int putts, int par, int yards);
    // Empty boxes with their normal background.
    void clear();

    QLabel* holenum = nullptr;
    QLineEdit* score = nullptr;
    QLineEdit* putts = nullptr;
    QLineEdit* par = nullptr;
    QLineEdit* yards = nullptr;
    QLineEdit* cap = nullptr;

private:
    static void paint(QLineEdit* box, const QColor& c);
    QColor m_normal;
};
