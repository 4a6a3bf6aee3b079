#pragma once
// One nine of the hole-by-hole card: seven rows with one entry per hole.
#include "holevalues.h"

#include <QFrame>

class enterstrokesputts;
class fwydrivelength;
class greensdistance;
class updownsaves;
class penaltymisshits;

class enter9 : public QFrame {
    Q_OBJECT
public:
    explicit enter9(QWidget* parent = nullptr);

    // Whether this is the back nine (holes 10 to 18, totals "In") and nine par digits in hole
    // order. A hole whose par is "3" has no drive to record.
    void setup(bool isback, const QString& partext);

    // Entry n (1 to 9) of every row.
    holevalues hole(int n) const;
    int tscore() const;
    int tputts() const;

    enterstrokesputts* sp() const { return m_sp; }
    fwydrivelength* fd() const { return m_fd; }
    greensdistance* gd() const { return m_gd; }
    updownsaves* ud() const { return m_ud; }
    updownsaves* ss() const { return m_ss; }
    penaltymisshits* pen() const { return m_pen; }
    penaltymisshits* mh() const { return m_mh; }

signals:
    void totalschanged();

private:
    enterstrokesputts* m_sp;
    fwydrivelength* m_fd;
    greensdistance* m_gd;
    updownsaves* m_ud;
    updownsaves* m_ss;
    penaltymisshits* m_pen;
    penaltymisshits* m_mh;
};
