#pragma once
// The green marker: a square cut by its diagonals into four clickable triangles (top long, bottom
// short, left, right) with a centre shape that toggles "M" (green missed) and "G" (in regulation).
#include <QFrame>
#include <array>

class QLabel;
namespace lines {
class shape;
}

class gir : public QFrame {
    Q_OBJECT
public:
    enum triangle { top, bottom, left, right };
    explicit gir(QWidget* parent = nullptr);
    int mhgir() const { return m_mhgir; } // 1 green in regulation
    int glr() const { return m_glr; }     // 0 no side, 1 missed left, 2 missed right
    int gsl() const { return m_gsl; }     // 0 no length, 1 missed short, 2 missed long
    bool ingreen() const { return m_mhgir == 1; }

signals:
    void changed();

private:
    void toggle();
    void press(triangle t);
    bool ison(triangle t) const;
    void restyle();

    std::array<lines::shape*, 4> m_tri{};
    std::array<QLabel*, 4> m_dir{};
    lines::shape* m_centre;
    QLabel* m_letter;
    int m_mhgir = 0;
    int m_glr = 0;
    int m_gsl = 0;
};
