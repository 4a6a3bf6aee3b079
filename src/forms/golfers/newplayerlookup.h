#pragma once
// newplayerlookup, the older "Golfer Lookup": a list of the golfers by last name, read once when
// the window opens, beside a current golfer that moves through the golfer table in the chosen
// order. Its buttons act on that current golfer, not on the highlighted row.
#include "forms/lookup/lookupform.h"

class newplayerlookup : public lookupform {
    Q_OBJECT
public:
    explicit newplayerlookup(std::unique_ptr<store::tableset> set, QWidget* parent = nullptr);
    // Opens the lookup over the data folder in the work area, its current golfer the first in
    // order first.
    static newplayerlookup* open(QWidget* opener = nullptr);

    // The list's rows: the golfers sorted by last name, each with its place in the list (pos).
    static std::vector<store::row> cplayer(store::tableset& s);

public slots:
    void addgolfer();
    void editgolfer();
    void deletegolfer();

protected:
    void start() override;
    void add() override { addgolfer(); }
    void edit() override { editgolfer(); }
};
