#pragma once
// One row of chance toggles: "Sand Saves" unless the card names it "Up & Downs".
#include <QFrame>
#include <array>

class QLabel;
class yesnonone;

class updownsaves : public QFrame {
    Q_OBJECT
public:
    explicit updownsaves(QWidget* parent = nullptr);
    void setcaption(const QString& text);
    QString caption() const;
    yesnonone* toggle(int n) const { return m_yn[n - 1]; }

private:
    QLabel* m_caption;
    std::array<yesnonone*, 9> m_yn{};
};
