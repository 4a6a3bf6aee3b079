#pragma once
// The program's global values, read by name by every form. The zs_ values are the settings kept
// in the settings file ploom.mem.
#include <QDate>
#include <QObject>
#include <QString>

namespace store {
class tableset;
}

class globals : public QObject {
    Q_OBJECT
public:
    static globals& get();

    // Folders, each ending in "/".
    QString zzlocal;  // program folder
    QString z_data;   // data folder

    bool mz_special = false; // maintenance mode for shipped base courses
    QString pub_work = QStringLiteral("N");

    // Saved settings.
    QString zs_city;
    QString zs_state;
    QString zs_zip;
    QString zs_crslook = QStringLiteral("CITY");
    QDate zs_update;
    QDate zs_lastlive;
    int zs_runcount = 0;
    int zs_useimage = 1;
    QString zs_defplyr;
    bool zs_runmiles = false;

    // The menu lock: while any form holds it (a menulock), the pads Golfers, Courses and
    // PostScore are unavailable.
    bool zlockmenu() const { return m_menuholders > 0; }

    // The common set of open tables (post-round wizard, card, score card, report card,
    // course-data update). Owned by start-up; null before the database is opened.
    store::tableset* common = nullptr;

    // Every value back to its initial value (installation values from CMake; dates from today).
    void reset();

signals:
    void zlockmenuchanged(bool on);

private:
    friend class menulock;
    globals();
    void holdmenu(int by);
    int m_menuholders = 0;
    int m_menuepoch = 0; // reset() starts a new one: older holds no longer count
};

// One hold on the menu lock, for as long as it lives (or until release()). Each form that locks
// the menu holds one, so the menu unlocks only when the last of them lets go.
class menulock {
public:
    menulock();
    ~menulock() { release(); }
    menulock(const menulock&) = delete;
    menulock& operator=(const menulock&) = delete;
    void release();
    bool held() const { return m_held; }

private:
    bool m_held = true;
    int m_epoch;
};
