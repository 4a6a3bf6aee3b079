#pragma once
// card, "Form1": a test score card of one tee. Eighteen score boxes, each starting at its hole's
// par and coloured against it, the nines' and the round's totals and the score against par,
// eighteen puttsgirfwy panels, one holepost panel and a few loose test controls. Reads the tee it
// is opened for in a set of its own; writes nothing.
#include "newpost.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class holepost;
class puttsgirfwy;

class card : public QWidget {
    Q_OBJECT
public:
    // Built from the tee read; keeps its set of open tables until it closes.
    card(std::unique_ptr<store::tableset> set, const carddata::teecard& read, QWidget* parent = nullptr);
    // Reads the tee (the course, configuration, 20 blanks for none, and colour of tee; its player
    // and header are not used) over the data folder and opens the card in the work area; a tee with nothing
    // on file gives an empty card. Null when the store failed.
    static card* open(const cardround& tee, QWidget* opener = nullptr);

    // The totals; a change of score box hole (1 to 18) also colours that box.
    void calcout(int hole = 0);

private:
    QLineEdit* box(const QString& name, int value, int left, int top);

    std::unique_ptr<store::tableset> m_set;
    carddata::teeholes m_tee;
    int m_totalpar = 0;
    std::array<QSpinBox*, 18> m_scores{};
    std::array<puttsgirfwy*, 18> m_marks{};
    holepost* m_holepost;
    QComboBox* m_list;
    QLineEdit* m_out;
    QLineEdit* m_in;
    QLineEdit* m_total;
    QLineEdit* m_topar;
};
