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
namespace lines {
class totalbox;
}

class entercard : public QWidget {
    Q_OBJECT
public:
    // lsides: 0 all 18, 1 front nine, 2 back nine; lesc: the limit text ("double bogey", "7" ..
    // "10"); lhibefore: the index before the round. Works in globals::get().common.
    entercard(const cardround& round, int lsides, const QDate& ldate, int lgross, const QString& lesc,
              double lhibefore, QWidget* parent = nullptr);

    // The running totals; follows every change of a nine's totals.
    void strokesandputts();
    // Loads the tee's holes into the two nines.
    void setup();
    // Recomputes the figures of the Statistics page from its boxes.
    void calcstats();

    int sides() const { return m_sides; }
    QDate date() const { return m_date; }
    int score() const { return m_score; }
    QString esc() const { return m_esc; }
    double hibefore() const { return m_hibefore; }
    bool useesc() const { return m_useesc; }
    int holesplayed() const { return m_holesplayed; }
    bool posted() const { return m_posted; }
    int strokestotal() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void post();
    void leave();
    void pagechanged(int index);
    void fillstats(const card::cardcounts& c);
    card::cardcounts pagecounts() const;
    QWidget* makestats();
    QSpinBox* statbox(const char* name, int maximum, int step = 1);
    QLineEdit* figurebox(const char* name);

    cardround m_round;
    int m_sides = 0;
    QDate m_date;
    int m_score = 0;
    QString m_esc;
    double m_hibefore = 0;
    bool m_useesc = false;
    int m_holesplayed = 18;
    int m_config = 1;
    bool m_posted = false;
    bool m_centred = false;
    card::teeholes m_tee;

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
    QHash<QString, QSpinBox*> m_counts;
    QHash<QString, QLineEdit*> m_figures;
};
