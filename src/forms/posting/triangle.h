#pragma once
// triangle, "Form1": a trial of the miss-direction marker. Four triangles meet at the centre,
// each a polygon clickable over its whole area, with a round hit/miss marker over them and the
// side labels "p" (top), "t" (left), "q" (bottom) and "u" (right).
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
namespace lines {
class shape;
}

class triangle : public QWidget {
    Q_OBJECT
public:
    explicit triangle(QWidget* parent = nullptr);
    static triangle* open(QWidget* opener = nullptr);

    // A click on a side, "T", "B", "L" or "R": a white side turns red and its opposite white; a
    // red side turns white.
    void lineclick(QChar side);
    bool ison(QChar side) const; // red
    QString marker() const;      // "M" or "H"

    static inline const QColor red{255, 0, 0};

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void draw(); // what the hidden "Draw" button does, once at opening
    static int index(QChar side);

    std::array<lines::shape*, 4> m_sides{}; // top, bottom, left, right
    std::array<QLabel*, 4> m_labels{};
    lines::shape* m_marker = nullptr;
    QLabel* m_letter = nullptr;
    QPushButton* m_draw;
};
