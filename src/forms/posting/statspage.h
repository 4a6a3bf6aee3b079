#pragma once
// The "Statistics" page of the hole-by-hole cards: eight groups of counts, each a spin box named
// after its field of scorestat, and the percentages and averages computed from them (girpct,
// fwypct, udpct, sspct, misshitpct, penaltypct, puttspct, puttsavg), read-only.
#include "newpost.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class QSpinBox;

class statspage : public QWidget {
    Q_OBJECT
public:
    explicit statspage(QWidget* parent = nullptr);

    // The bases of the figures: the round's score and the holes played.
    void setbases(int score, int holesplayed);
    // A fairway hit while the driving holes are 0 sets them to n first (0: left alone). Greens
    // hit while none are available always make the holes played available.
    void setdriveholes(int n) { m_driveholes = n; }
    // Counts as a posting found them; a box's range binds only what the user types.
    void fill(const carddata::cardcounts& c);
    carddata::cardcounts counts() const;
    QSpinBox* box(const QString& field) const { return m_counts.value(field); }
    // Every change of a count recomputes the figures.
    void calcstats();

private:
    QSpinBox* statbox(const QString& name, int maximum, int step);
    QLineEdit* figurebox(const char* name);
    void fillwhenempty(const QString& hit, const QString& base, const int& with);

    int m_score = 0;
    int m_holesplayed = 18;
    int m_driveholes = 0;
    QHash<QString, QSpinBox*> m_counts;
    QHash<QString, QLineEdit*> m_figures;
};
