#pragma once
// The rows "Hole", "Par", "Score" and "Putts" of one nine, with the nine's strokes and putts totals.
#include <QFrame>
#include <array>

class QLabel;
class QSpinBox;
namespace lines {
class totalbox;
}

class enterstrokesputts : public QFrame {
    Q_OBJECT
public:
    explicit enterstrokesputts(QWidget* parent = nullptr);
    // Entries are numbered 1 to 9 in hole order.
    QLabel* holelabel(int n) const { return m_h[n - 1]; }
    QLabel* parlabel(int n) const { return m_p[n - 1]; }
    QSpinBox* strokesbox(int n) const { return m_scr[n - 1]; }
    QSpinBox* puttsbox(int n) const { return m_putt[n - 1]; }
    QLabel* inout() const { return m_inout; }
    int tscore() const;
    int tputts() const;

    void calcscore();
    void calcputts();

signals:
    // Every write of tscore or tputts: the host's running totals follow it.
    void totalschanged();

private:
    std::array<QLabel*, 9> m_h{}, m_p{};
    std::array<QSpinBox*, 9> m_scr{}, m_putt{};
    QLabel* m_inout;
    lines::totalbox* m_tscore;
    lines::totalbox* m_tputts;
};
