/*
 * Holds the one set of program-wide values and counts the holds on the menu lock, signalling only
 * when the lock goes from free to held or back.
 */
#include "globals.h"
#include "core/install.h"

globals& globals::get()
{
    static globals g;
    return g;
}

globals::globals() { reset(); }

void globals::reset()
{
    zzlocal.clear();
    z_data.clear();
    mz_special = false;
    pub_work = QStringLiteral("N");
    zs_city = QStringLiteral(PLOOM_DEFAULT_CITY);
    zs_state = QStringLiteral(PLOOM_DEFAULT_STATE);
    zs_zip = QStringLiteral(PLOOM_DEFAULT_ZIP);
    zs_crslook = QStringLiteral("CITY");
    zs_update = QDate::currentDate().addDays(-1);
    zs_lastlive = QDate::currentDate().addDays(10);
    zs_runcount = 0;
    zs_useimage = 1;
    zs_defplyr.clear();
    zs_runmiles = false;
    ++m_menuepoch;
    holdmenu(-m_menuholders);
}

void globals::holdmenu(int by)
{
    const bool was = zlockmenu();
    m_menuholders += by;
    if (zlockmenu() != was)
        emit zlockmenuchanged(zlockmenu());
}

menulock::menulock() : m_epoch(globals::get().m_menuepoch) { globals::get().holdmenu(1); }

void menulock::release()
{
    if (!m_held)
        return;
    m_held = false;
    // A hold taken before a reset() has already left the count; taking it off again would give -1,
    // and the next form's hold would reach only 0 and lock nothing.
    if (m_epoch == globals::get().m_menuepoch)
        globals::get().holdmenu(-1);
}
