#pragma once
// The printed page of one golf term: the term as a heading and its explanation below, running on
// to further pages when it is long.
#include "runner.h"

namespace reports {

class terminology : public layout {
public:
    terminology(QString term, QString desc);
    void draw(sheet& s) const override;

private:
    QString m_term;
    QString m_desc;
};

} // namespace reports
