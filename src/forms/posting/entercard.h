#pragma once
// The hole-by-hole card: the wizard opens it right after writing the round header. Two pages of
// hole entry controls keep the strokes total beside the gross score; "Post" stores the round's
// holes, statistics and the golfer's index, and the third page shows the round's figures.
#include "newpost.h"

#include <QDate>
#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class enter9;
class statspage;
namespace lines {
class totalbox;
}

class entercard : public QWidget {
    Q_OBJECT
public:
    // Built from what loadcard read; works in s (the common set) until it closes.
    entercard(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent = nullptr);
    // Reads what the card needs and opens it in the work area; null (after saying why) when the
    // store failed.
    static entercard* open(store::tableset& s, const cardopening& o);

    // The running totals; follows every change of a nine's totals.
    void strokesandputts();
    // Recomputes the figures of the Statistics page from its boxes.
    void calcstats();

    store::sides sides() const { return m_open.sides; }
    QDate date() const { return m_open.date; }
    int score() const { return m_score; }
    QString esc() const { return m_open.esc; }
    double hibefore() const { return m_open.hibefore; }
    bool useesc() const { return m_useesc; }
    int holesplayed() const { return m_holesplayed; }
    bool posted() const { return m_posted; }
    int strokestotal() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void setup();
    void post();
    void leave();
    void pagechanged(int index);

    store::tableset& m_set;
    cardopening m_open;
    int m_score = 0; // the gross score, forced to the strokes when the user agrees
    bool m_useesc = false;
    int m_holesplayed = 18;
    bool m_posted = false;
    bool m_centred = false;
    carddata::teeholes m_tee;

    QLabel* m_courseline;
    QTabWidget* m_pages;
    enter9* m_front;
    enter9* m_back;
    lines::totalbox* m_gross;
    QLabel* m_limit;
    lines::totalbox* m_out;
    lines::totalbox* m_totalputts;
    QPushButton* m_post;
    QPushButton* m_exit;
    statspage* m_stats;
};
