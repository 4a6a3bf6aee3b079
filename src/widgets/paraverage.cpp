/*
 * Draws five shares as bars, each with a percentage above it and counts below. The constructor
 * makes all the widgets with the bars and values hidden; setup() and setupputtpercentage() are two
 * ways to fill the same widgets, and both leave the bars to draw(). They differ in the rows of
 * counts and in where the labels of short bars go. The names under the bars belong to neither and
 * stay until setnames() changes them.
 */
#include "paraverage.h"

#include "numbertext.h"
#include "store/decimal.h"

#include <QFrame>
#include <QLabel>
#include <cmath>

namespace {

const QColor barcolour(110, 175, 235);

// The parent owns the label. Plain text keeps a caption from being read as rich text.
QLabel* label(QWidget* parent, const QString& text, const QString& name, const QFont& font, Qt::Alignment a)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(a);
    return l;
}

} // namespace

// Rounded before the floor, so that a product a hair under a whole number does not lose a pixel.
int paraverage::barheight(double value) { return int(std::floor(decimal::round(value * 20, 6))); }

QString paraverage::valuetext(double value)
{
    return numbertext::masked(qint64(decimal::round(value * 100, 0)), QStringLiteral("999.9")) + QStringLiteral(" %");
}

paraverage::paraverage(QWidget* parent) : QWidget(parent)
{
    QFont small = font();
    small.setPointSize(8);
    const int width = left + bars * slot + 6;
    setFixedSize(width, m_base + 68);

    for (int k = 1; k <= 9; ++k) {
        auto* grid = new QFrame(this);
        grid->setGeometry(left - 4, m_base - 20 * k, bars * slot + 4, 1);
        grid->setStyleSheet(QStringLiteral("background: rgb(210, 210, 210);"));
        label(this, QString::number(10 * k), QStringLiteral("scale%1").arg(10 * k), small,
              Qt::AlignRight | Qt::AlignVCenter)
            ->setGeometry(0, m_base - 20 * k - 7, left - 8, 14);
    }
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("base"));
    line->setGeometry(left - 4, m_base + 1, bars * slot + 4, 1);
    line->setStyleSheet(QStringLiteral("background: black;"));

    // These three lists run in bar order; a name and its unit read as one caption, "0 -" over
    // "5ft".
    static const char* const valuenames[bars] = {"lp3", "lp4", "lp5", "lputts", "lputts2"};
    static const char* const names[bars] = {"0 -", "6 -", "11 -", "16 -", "21ft"};
    static const char* const units[bars] = {"5ft", "10ft", "15ft", "20ft", "Plus"};
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    for (int i = 0; i < bars; ++i) {
        const int x = left + i * slot;
        // A reference to the array's own pointer, so that the assignment below stores the new
        // frame in the member.
        auto*& b = m_bar[size_t(i)];
        b = new QFrame(this);
        b->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        b->setStyleSheet(QStringLiteral("background: %1;").arg(barcolour.name()));
        b->hide();
        auto*& v = m_value[size_t(i)];
        v = label(this, {}, QLatin1String(valuenames[i]), small, centre);
        // draw() later moves the label up and down but keeps this x and height.
        v->setGeometry(x, restingtop(), slot, 14);
        v->hide();
        m_name[size_t(i)] = label(this, QLatin1String(names[i]), QStringLiteral("name%1").arg(i + 1), small, centre);
        m_name[size_t(i)]->setGeometry(x, m_base + 4, slot, 13);
        m_unit[size_t(i)] = label(this, QLatin1String(units[i]), QStringLiteral("unit%1").arg(i + 1), small, centre);
        m_unit[size_t(i)]->setGeometry(x, m_base + 17, slot, 13);
        m_count[size_t(i)] = label(this, QStringLiteral("0"), QStringLiteral("lg%1").arg(i + 1), small, centre);
        m_count[size_t(i)]->setGeometry(x, m_base + 34, slot, 14);
        m_holed[size_t(i)] = label(this, QStringLiteral("0"), QStringLiteral("lgh%1").arg(i + 1), small, centre);
        m_holed[size_t(i)]->setGeometry(x, m_base + 50, slot, 14);
    }
    m_attempts = label(this, QStringLiteral("Attempts"), QStringLiteral("attempts"), small, Qt::AlignLeft | Qt::AlignTop);
    m_attempts->setGeometry(2, m_base + 34, left - 2, 14);
    m_holedcaption = label(this, QStringLiteral("Holed"), QStringLiteral("holed"), small, Qt::AlignLeft | Qt::AlignTop);
    m_holedcaption->setGeometry(2, m_base + 50, left - 2, 14);
}

void paraverage::setnames(const std::array<QString, bars>& top, const std::array<QString, bars>& under)
{
    for (size_t i = 0; i < size_t(bars); ++i) {
        m_name[i]->setText(top[i]);
        m_unit[i]->setText(under[i]);
    }
}

// Places and shows bars and labels for both fillings. A share of 0 hides its bar and label, while
// the counts below stay.
void paraverage::draw(const values& v, labelplace first)
{
    for (int i = 0; i < bars; ++i) {
        const double value = v[size_t(i)];
        const int height = barheight(value);
        QFrame* b = m_bar[size_t(i)];
        QLabel* l = m_value[size_t(i)];
        // The bar's last row is m_base, directly on the black line at m_base + 1.
        b->setGeometry(left + i * slot + (slot - barwidth) / 2, m_base - height + 1, barwidth, height);
        l->setText(valuetext(value));
        // A label stands just above its bar's top, where it covers no part of the bar; the labels
        // of short bars stand at their resting place, above any of them. A full bar leaves room for
        // its label inside the chart.
        const bool ontop = (first == always && i < 2) || decimal::round(value * 10, 6) > 15;
        // The two places nearly meet at the limit: a bar of 16 per cent is 32 pixels high and puts
        // its label at m_base - 47, one pixel below the resting place. At 15 per cent the label
        // rests, 5 pixels clear of the bar. With always, the first two labels follow their bars
        // however short these are.
        l->move(l->x(), ontop ? b->y() - l->height() - gap : restingtop());
        b->setVisible(value != 0);
        l->setVisible(value != 0);
        l->raise();
    }
}

// Undoes what setupputtpercentage() changes, the caption and the hidden row, so the two can be
// called in any order on one widget.
void paraverage::setup(const values& v, const counts& attempts, const counts& holed)
{
    draw(v, always);
    m_attempts->setText(QStringLiteral("Attempts"));
    m_holedcaption->show();
    for (size_t i = 0; i < size_t(bars); ++i) {
        m_count[i]->setText(QString::number(attempts[i]));
        m_holed[i]->setText(QString::number(holed[i]));
        m_holed[i]->show();
    }
}

// The row of attempts serves for the holes here, and the second row is hidden with its caption.
void paraverage::setupputtpercentage(const values& v, const counts& holes)
{
    draw(v, whentall);
    m_attempts->setText(QStringLiteral("Holes"));
    m_holedcaption->hide();
    for (size_t i = 0; i < size_t(bars); ++i) {
        m_count[i]->setText(QString::number(holes[i]));
        m_holed[i]->hide();
    }
}
