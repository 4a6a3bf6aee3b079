#pragma once
// One row of count boxes (0 to 10): "Penalties" unless the card names it "Miss Hits".
#include <QFrame>
#include <array>

class QLabel;
class QSpinBox;

class penaltymisshits : public QFrame {
    Q_OBJECT
public:
    explicit penaltymisshits(QWidget* parent = nullptr);
    void setcaption(const QString& text);
    QString caption() const;
    QSpinBox* countbox(int n) const { return m_spn[n - 1]; }

private:
    QLabel* m_caption;
    std::array<QSpinBox*, 9> m_spn{};
};
