#pragma once
// What the hole-by-hole cards share (entercard, scorestats): the round they are opened with, what
// was read of it before the window was built, and their caption, course line and limit line.
#include "newpost.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

class holecard : public QWidget {
    Q_OBJECT
public:
    store::sides sides() const { return m_open.sides; }
    QDate date() const { return m_open.date; }
    int score() const { return m_score; }
    QString esc() const { return m_open.esc; }
    double hibefore() const { return m_open.hibefore; }
    bool useesc() const { return m_useesc; }
    int holesplayed() const { return m_holesplayed; }

protected:
    // Works in s (the common set) until it closes.
    holecard(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent);
    // Reads what a card needs and opens the one make builds from it in the work area; null (after
    // saying why) when the store failed, and the round keeps its gross score only.
    static holecard* open(store::tableset& s, const cardopening& o, const QString& name,
                          const std::function<holecard*(const carddata::cardfacts&)>& make);

    // What a card's hole panels hold, in their order.
    template <class Panel>
    static std::vector<holevalues> valuesof(const std::vector<Panel*>& panels)
    {
        std::vector<holevalues> out;
        for (const Panel* p : panels)
            out.push_back(p->values());
        return out;
    }

    store::tableset& m_set;
    cardopening m_open;
    carddata::teeholes m_tee;
    int m_score = 0; // the gross score, forced to the strokes when the user agrees
    bool m_useesc = false;
    int m_holesplayed = 18;
    QLabel* m_courseline; // bold
    QLabel* m_limit;      // "Maximum strokes per hole - ", shown for a golfer who uses the limit
};
