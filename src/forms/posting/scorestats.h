#pragma once
// scorestats, the strokes and putts card: an earlier design of the hole-by-hole card. Both nines
// on one page of holestat panels, each hole's strokes and putts, the round's results counted as
// they are entered; "Post Strokes" stores the holes, then the statistics are typed on the second
// page and stored by "Post Statistics". Works on the round the wizard has just written, in the
// set it is given, by the round's ids.
#include "holecard.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class holestat;
class statspage;

class scorestats : public holecard {
    Q_OBJECT
public:
    scorestats(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent = nullptr);
    // Reads what the card needs and opens it in the work area; null (after saying why) when the
    // store failed.
    static scorestats* open(store::tableset& s, const cardopening& o);

    // The totals and counts of every panel; follows each change of a panel.
    void calcout();
    // The figures of the Statistics page from its boxes.
    void calcstats();

    int puttstaken() const { return m_puttstaken; }
    int driveholes() const { return m_driveholes; }

public slots:
    void poststrokes();
    void poststats();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void setup();
    QWidget* makestrokes();
    QLineEdit* totalbox(const QString& name, QWidget* parent, int left, int top);

    int m_puttstaken = 0;
    int m_driveholes = 0;
    int m_totalpar = 0;

    QTabWidget* m_pages;
    QWidget* m_strokespage;
    statspage* m_stats;
    std::vector<holestat*> m_panels;
    QLineEdit* m_gross;
    QLineEdit* m_adjusted;
    QLineEdit* m_posted;
    QLabel* m_putts;
    QHash<QString, QLabel*> m_counts;
    QList<QWidget*> m_rowparts[2]; // the headings and totals of the front and the back row
    QWidget* m_totalline;
    std::array<QLineEdit*, 2> m_sideyards{}; // "Out" and "In"
    std::array<QLineEdit*, 2> m_sidepar{};
    QLineEdit* m_totalyards = nullptr;
    QLineEdit* m_totalparbox = nullptr;
    QLineEdit* m_out;
    QLineEdit* m_in;
    QLineEdit* m_total;
    QLineEdit* m_topar;
    QLabel* m_viewonly;
    QPushButton* m_poststrokes;
    QPushButton* m_poststats;
};
