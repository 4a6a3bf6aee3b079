#pragma once
// A three-state toggle: each click moves "n/a" -> "Miss" -> "Made" -> "n/a".
#include <QFrame>

class QLabel;
namespace lines {
class shape;
}

class yesnonone : public QFrame {
    Q_OBJECT
public:
    explicit yesnonone(QWidget* parent = nullptr);
    // 0 no chance, 1 chance missed, 2 chance made.
    int state() const { return m_state; }
    QString caption() const;

signals:
    void changed();

private:
    void next();
    void restyle();
    lines::shape* m_shape;
    QLabel* m_caption;
    int m_state = 0;
};
