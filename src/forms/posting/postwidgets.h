#pragma once
// The controls the posting forms share: the date with its calendar button, money boxes, the
// one-time course's boxes, the gross and adjusted scores, and the course, configuration, tee and
// holes choices that follow a postchoices.
#include "postchoices.h"
#include "postheader.h"

#include <QObject>
#include <QSignalBlocker>
#include <QColor>
#include <QComboBox>

class datebox;
class QCheckBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace postui {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
QLabel* label(const char* text, QWidget* parent);
// A read-only box of a computed value, and one that only carries it, hidden.
QLineEdit* showbox(const char* name, int width, QWidget* parent);
QLineEdit* hiddenbox(const char* name, QWidget* parent);
QDoubleSpinBox* moneybox(const char* name, double value, QWidget* parent);

// The date box (today's date) and beside it the calendar button that opens the date selector.
QHBoxLayout* daterow(datebox*& box, const char* name, QWidget* parent);

// The strokes entered differ from the round's score: asks whether the score is to be forced to
// the strokes total. True only on Yes.
bool forcescore(int total, int score);

// The strokes against par on the cards: red below, green above, white at par.
QColor toparcolour(int diff);

// Gives a box the focus as Tab would: a number box's text chosen, so that typing replaces it
// ("95" typed in front of a 0 would give 90).
void entry(QWidget* box);

// A changed gross score: the adjusted score becomes it, and may not go above it.
void followgross(QSpinBox* adjusted, int gross);

// The boxes of a round on a course that is not on file.
struct onetimeboxes {
    explicit onetimeboxes(QWidget* parent);
    QLineEdit* course; // as wide as the header's course name
    QLineEdit* par;    // "99", 72 at start
    QLineEdit* tee;    // ten upper-case characters
    QLineEdit* rating; // "99.9", 0 at start
    QLineEdit* slope;  // "999", 0 at start
    // What was typed, into a posting.
    void fill(posting::roundpost& r) const;
};

// A list rebuilt by the program, not chosen by the user: it tells nobody.
template <class List, class Text>
void refill(QComboBox* box, const List& items, int current, Text text)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& item : items)
        box->addItem(text(item).trimmed());
    box->setCurrentIndex(current);
}

// The course ("course"), configuration ("cfig" with its label), tee ("tee"), "18"/"9"
// ("holes18", "holes9") and side ("side" with its label) controls, made as children of parent
// for the form to lay out. A choice of the user goes to the choices and changed() follows.
class choicecontrols : public QObject {
    Q_OBJECT
public:
    choicecontrols(posting::postchoices& choices, QWidget* parent);

    QComboBox* course;
    QLabel* cfiglabel;
    QComboBox* cfig;
    QComboBox* tee;
    QRadioButton* holes18;
    QRadioButton* holes9;
    QLabel* sidelabel;
    QComboBox* side;

    // The configuration's label is hidden, not only dimmed, for a course without them.
    void sethidecfiglabel(bool on) { m_hidecfiglabel = on; }
    // Lists rebuilt from the choices: all of them, or those that follow a golfer's change.
    void fill();
    void filltees();
    // The program chooses a course, as the user would.
    void choosecourse(int i);

signals:
    void changed();

private:
    void fillconfigs();
    posting::postchoices& m_choices;
    bool m_hidecfiglabel = false;
};

} // namespace postui
