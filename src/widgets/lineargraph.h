#pragma once
// lineargraph: one measure of one golfer's game over time, as points, a trend line and a caption
// that words the trend; its tooltip comments on it. yscore spells the vertical caption downwards
// beside the vertical axis. What is drawn is computed in trends.h; the widget paints it.
#include "trends.h"

#include <QWidget>
#include <array>

class QLabel;

class yscore : public QWidget {
    Q_OBJECT
public:
    explicit yscore(QWidget* parent = nullptr);
    static constexpr int letterwidth = 12, letterheight = 13;
    // Spells the trimmed text, one label a letter ("lab1", "lab2"...), centred on the span of
    // height pixels that begins at top.
    void setup(const QString& text, int top, int height);
    QString text() const { return m_text; }

private:
    QString m_text;
};

class lineargraph : public QWidget {
    Q_OBJECT
public:
    explicit lineargraph(QWidget* parent = nullptr);

    static constexpr QSize extent{305, 208};
    // The axes: they meet at (62, 148); the horizontal one is 228 pixels long, the vertical 124.
    static constexpr trends::frame axes{62, 148, 228, 124};

    // Draws the kind for the golfer from the set's tables (scorehdr, scorestat and scoredet).
    // False when the store failed (it has reported why); the graph then shows no points.
    bool setup(store::tableset& s, const QString& code, const QString& player, const QString& ycaption);
    // Draws points already read.
    void plot(const QString& code, const QString& ycaption, trends::series pts);

    QString code() const { return m_code; }
    QString xscoretitle() const { return m_xscoretitle; }
    QColor linecolor() const { return m_linecolor; }
    QString posneg() const { return m_posneg; }
    const trends::series& points() const { return m_points; }
    const trends::summary& summary() const { return m_summary; }
    const trends::picture& picture() const { return m_picture; }
    // The tooltip of the point drawn topmost at pos, "" where there is none.
    QString tooltipat(const QPoint& pos) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QString m_code;
    QString m_xscoretitle = QStringLiteral("Rounds");
    QColor m_linecolor{255, 0, 0};
    QString m_posneg;
    trends::series m_points;
    trends::summary m_summary;
    trends::picture m_picture;

    QLabel* m_title = nullptr;
    QLabel* m_xscore = nullptr;
    yscore* m_yscore = nullptr;
    std::array<QLabel*, 6> m_ylab{};
    std::array<QLabel*, 6> m_xlab{};
};
