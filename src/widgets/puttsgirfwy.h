#pragma once
// puttsgirfwy: one hole's putts (0 to 9, starting at 2) with a fairway marker and a green marker
// of rounded corners, a panel of the golf group. A click on a marker turns it green when it is
// red, and red otherwise.
#include <QWidget>

class QSpinBox;
namespace lines {
class shape;
}

class puttsgirfwy : public QWidget {
    Q_OBJECT
public:
    explicit puttsgirfwy(QWidget* parent = nullptr);

    static constexpr int width = 44, height = 44;
    static inline const QColor red{255, 0, 0};
    static inline const QColor green{0, 255, 0};

    QSpinBox* putts;
    lines::shape* fairway; // "Fairway"
    lines::shape* gir;     // "Green in regulation"

signals:
    void changed();
};
