#pragma once
// handicapspread, "Player Handicap Spread": prints a golfer's newest rounds with the
// differentials that make up the index marked, then closes. It works in a private set of open
// tables that closes with it.
#include "spreaddata.h"

#include <QWidget>
#include <memory>

class golferlist;

class handicapspread : public QWidget {
    Q_OBJECT
public:
    // set: the form's own set, closed with it; opening: what spreads::load() gave for it;
    // spreadpath: the work table in the program folder.
    handicapspread(std::unique_ptr<store::tableset> set, spreads::opening opening, QString spreadpath,
                   QWidget* parent = nullptr);
    ~handicapspread() override;
    // Opens the form in the work area (File > "Print Handicap Spread"). Null when the database
    // or its tables could not be opened.
    static handicapspread* open(QWidget* opener = nullptr);

private:
    void print();

    std::unique_ptr<store::tableset> m_set;
    QString m_cexplain;
    QString m_spreadpath;
    golferlist* m_golfers = nullptr;
};
