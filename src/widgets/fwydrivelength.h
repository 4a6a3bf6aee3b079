#pragma once
// The rows "Fairways Hit" and "Drive Length" of one nine. A par-3 hole shows "n/a" in place of
// its fairway marker and drive-length box.
#include <QFrame>
#include <array>

class QLabel;
class QSpinBox;
class fwy;

class fwydrivelength : public QFrame {
    Q_OBJECT
public:
    explicit fwydrivelength(QWidget* parent = nullptr);
    fwy* marker(int n) const { return m_fwy[n - 1]; }
    QSpinBox* drivebox(int n) const { return m_dl[n - 1]; }
    QLabel* nalabel(int n) const { return m_na[n - 1]; }
    // A hole without a drive (par 3): no fairway marker, no drive length.
    void setnodrive(int n, bool on);

private:
    std::array<fwy*, 9> m_fwy{};
    std::array<QSpinBox*, 9> m_dl{};
    std::array<QLabel*, 9> m_na{};
};
