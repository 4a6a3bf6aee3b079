#pragma once
// The golfer list the forms share (post-round wizard, score card, handicap spread, report card,
// statistics, hole analysis, putting): every golfer by first name alone, in stored order,
// starting on the default golfer, then on the golfer passed in. First names repeat, so each row
// maps to its golfer's id and a choice is always an id.
#include "store/tableset.h"

#include <QObject>
#include <optional>
#include <vector>

class QComboBox;

struct golferrow {
    QString player;    // id, as stored
    QString firstname; // trimmed
    QString lastname;  // trimmed
    int gender = 1;    // 1 men, else women
    QString tee;       // preferred tee colour, trimmed
    QString favname;   // home course name, trimmed
    int useesc = 1;
};

class golferlist : public QObject {
    Q_OBJECT
public:
    // Every golfer on file, in stored order; empty when the store failed (it reported why).
    static std::optional<std::vector<golferrow>> load(store::tableset& s);
    // The row to start on: the first; the default golfer defplyr when listed; then the golfer
    // passed in when listed. -1 for an empty list.
    static int start(const std::vector<golferrow>& rows, const QString& defplyr, const QString& passed = {});
    // The row of a golfer id (blank padding ignored); -1 when not listed.
    static int find(const std::vector<golferrow>& rows, const QString& id);

    // Fills box, which the form owns and names; the list lives as long as the box.
    explicit golferlist(QComboBox* box);

    void fill(std::vector<golferrow> rows, int current);
    void fill(std::vector<golferrow> rows, const QString& defplyr, const QString& passed = {});

    const std::vector<golferrow>& rows() const { return m_rows; }
    int current() const;
    const golferrow* golfer() const; // null when the list is empty
    QString player() const;          // the chosen golfer's id, "" when none
    // Chooses a golfer by id as the user would (chosen() follows a change); false when not listed.
    bool choose(const QString& id);

signals:
    // The user chose another row; fill() does not signal.
    void chosen(int row);

private:
    QComboBox* m_box;
    std::vector<golferrow> m_rows;
    bool m_filling = false;
};
