#pragma once
// nextcard, the older hole-by-hole entry form: one phole panel per hole played on the pages
// "Front Side" and "Back Side", running totals and sixteen captions of the round's figures as
// each hole is entered, and "Post": the round header, the golfer's history at the course and one
// hole record per hole, under the golfer's own next round number. Posts no index.
#include "holecard.h"

#include <QHash>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class phole;

class nextcard : public holecard {
    Q_OBJECT
public:
    nextcard(store::tableset& s, const cardopening& o, const carddata::nextfacts& f, QWidget* parent = nullptr);
    // Opens the form in the work area for the round's golfer, course, configuration and tee, the
    // holes played and the date; null (after saying why) when the store failed or the course or
    // its tee is not on file.
    static nextcard* open(store::tableset& s, const cardround& r, store::sides sides, const QDate& date);

    bool posted() const { return m_posted; }

public slots:
    void setup(); // lays out the panels of the nines played, once
    void calcout();
    void post();

private:
    QWidget* makepage(bool back);
    QLineEdit* box(const QString& name, QWidget* parent);

    QString m_coursename;
    double m_rating;
    int m_slope;
    bool m_posted = false;
    int m_totalpar = 0;
    QTabWidget* m_pages;
    QWidget* m_side[2];
    std::vector<phole*> m_panels;
    QHash<QString, QLineEdit*> m_boxes;
    QHash<QString, QLabel*> m_captions;
    QPushButton* m_post;
};
