#pragma once
// scorecard, "Print Score Card": prints a score card for one golfer on one tee of a course, with
// the strokes the golfer receives on each hole. It works in the common set of open tables beside
// the post-round wizard and the card, on ids of its own, so it never moves their records.
#include "forms/posting/postwidgets.h"
#include "handicap/tables.h"

#include <QWidget>
#include <memory>

class golferlist;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class scorecard : public QWidget {
    Q_OBJECT
public:
    // choices: what cards::load() gave for set; holes: what cards::holes() gave for them.
    scorecard(store::tableset& set, std::unique_ptr<posting::postchoices> choices, handicap::card holes,
              QWidget* parent = nullptr);
    ~scorecard() override;
    // Opens the form in the work area on the golfer given ("" for none): File > "Print Score Card"
    // and the golfer lookup's "Print Scorecard" (opener: the lookup, active again when this closes).
    // Null when the tables could not be opened.
    static scorecard* open(const QString& player, QWidget* opener = nullptr);

    const posting::postchoices& choices() const { return *m_choices; }

private:
    void refresh(); // reads the chosen tee's holes and shows what follows from the choices
    void showderived();
    void print(bool generic);

    store::tableset& m_set;
    std::unique_ptr<posting::postchoices> m_choices;
    handicap::card m_holes;

    QComboBox* m_player = nullptr;
    golferlist* m_golfers = nullptr;
    postui::choicecontrols* m_choice = nullptr;
    QLineEdit* m_par = nullptr;
    QLineEdit* m_rating = nullptr;
    QLineEdit* m_slope = nullptr;
    // Hidden working values: the index, course handicap, limit and total yards.
    QLineEdit* m_pcap = nullptr;
    QLineEdit* m_ccap = nullptr;
    QLineEdit* m_esc = nullptr;
    QLineEdit* m_yards = nullptr;
    QPushButton* m_print = nullptr;
};
