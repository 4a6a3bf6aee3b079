#pragma once
// playerlookup, "Golfer Lookup": the list of golfers and the hub of the per-golfer forms.
#include "forms/golfers/pmaintenance.h"
#include "forms/lookup/lookupform.h"
#include "forms/stats/linearset.h"

class playerlookup : public lookupform {
    Q_OBJECT
public:
    explicit playerlookup(std::unique_ptr<store::tableset> set, QWidget* parent = nullptr);
    // Opens the lookup over the data folder in the work area, at its first golfer.
    static playerlookup* open(QWidget* opener = nullptr);

    // Deleting a golfer, as every golfer lookup does it: the golfer's rounds, hole records,
    // statistics and course history with the golfer (the rebuild flag set), and the default
    // golfer cleared and saved when it was this one. The tables the cascade needs beside player
    // and control are roundtables().
    static const QStringList& roundtables();
    static bool removegolfer(store::tableset& s, const QString& id);

public slots:
    void addgolfer();
    void editgolfer();
    void deletegolfer();

    // The forms this lookup opens; each is wired here when its form lands.
    void openpmaintenance(qint64 recno, pmaintenance::mode m);
    void openlinearset(qint64 recno, linearset::mode m);
    void openstatistics(const QString& player);
    void openpostscore(const QString& player);
    void opengraphmisc(const QString& player, const QString& name);
    void openapproach(const QString& player, const QString& name);
    void openscorecard(const QString& player);

protected:
    void start() override;
    void add() override { addgolfer(); }
    void edit() override { editgolfer(); }
    void ordered() override;

private:
    QString currentid();
    QString currentname();
};
