#pragma once
// Shared pieces of the hole entry controls: the colours that carry meaning, a clickable shape
// whose hit area is its own outline, the spin box that shows 0 as empty, and the column grid that
// keeps the rows of one nine aligned.
#include <QColor>
#include <QLineEdit>
#include <QPolygonF>
#include <QSpinBox>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace lines {

inline const QColor hit{0, 102, 0};     // hit, made, a side that is on
inline const QColor miss{128, 0, 0};    // missed
inline const QColor off{Qt::white};     // a side that is off
inline const QColor na{128, 128, 128};  // a fairway marker out of use
inline const QColor chance{0, 255, 128}; // toggle background while no chance was made

// Widths of the grid every row of a nine shares.
constexpr int captionwidth = 132;
constexpr int holewidth = 50;

// A filled form that reports clicks only inside its outline (the widget's mask is the form).
class shape : public QWidget {
    Q_OBJECT
public:
    enum form { square, circle, rounded, polygon };
    explicit shape(form f, QWidget* parent = nullptr);
    void setform(form f);
    // For polygon: the corners as fractions of the widget's width and height.
    void setcorners(const QPolygonF& fractions);
    void setfill(const QColor& c);
    QColor fill() const { return m_fill; }
    // The outline drawn around the form; an invalid colour draws none.
    void setoutline(const QColor& c);
    QColor outline() const { return m_outline; }

signals:
    void clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPolygon corners() const;
    form m_form;
    QPolygonF m_fractions;
    QColor m_fill{Qt::white};
    QColor m_outline;
};

// A label drawn on a shape: clicks go through it to the shape below.
QLabel* letter(const QString& text, QWidget* parent, int pointsize = 0);
// A letter centred on a shape, named name.
QLabel* onshape(shape* s, const QString& text, const char* name, int pointsize = 0);
// Plain-text label colour.
void setcolour(QLabel* l, const QColor& c);
void setbackground(QWidget* w, const QColor& c);

// Shows 0 as an empty box; typed values outside the range are refused.
class spin : public QSpinBox {
public:
    spin(int maximum, int step, QWidget* parent = nullptr);

protected:
    QString textFromValue(int v) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

// A read-only number box that shows 0 as empty.
class totalbox : public QLineEdit {
public:
    explicit totalbox(QWidget* parent = nullptr);
    void setvalue(int v);
    int value() const { return m_value; }

private:
    int m_value = 0;
};

// The grid of a row: column 0 the captions, columns 1 to 9 the holes, column 10 the totals.
QGridLayout* grid(QWidget* row);
QLabel* caption(const QString& text, QWidget* parent);

} // namespace lines
