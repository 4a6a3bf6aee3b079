#pragma once
// The hole-by-hole card: the wizard opens it right after writing the round header. Two pages of
// hole entry controls keep the strokes total beside the gross score; "Post" stores the round's
// holes, statistics and the golfer's index, and the third page shows the round's figures.
#include "holecard.h"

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

class entercard : public holecard {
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

    bool m_posted = false;
    bool m_centred = false;

    QTabWidget* m_pages;
    enter9* m_front;
    enter9* m_back;
    lines::totalbox* m_gross;
    lines::totalbox* m_out;
    lines::totalbox* m_totalputts;
    QPushButton* m_post;
    QPushButton* m_exit;
    statspage* m_stats;
};
