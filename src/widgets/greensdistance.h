#pragma once
// The rows "Greens in Regulation" and "1st Putt Dist." of one nine.
#include <QFrame>
#include <array>

class QSpinBox;
class gir;

class greensdistance : public QFrame {
    Q_OBJECT
public:
    explicit greensdistance(QWidget* parent = nullptr);
    gir* marker(int n) const { return m_gir[n - 1]; }
    QSpinBox* distancebox(int n) const { return m_pd[n - 1]; }

private:
    std::array<gir*, 9> m_gir{};
    std::array<QSpinBox*, 9> m_pd{};
};
