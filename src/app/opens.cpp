/*
 * Forwards each request from the menu bar or start-up to the open function of one form, so that
 * callers need no form headers. The leading :: picks the form's global name over the function of
 * the same name here. Functions without parameters are handed over by name as handlers, so their
 * signatures must stay as they are.
 */
#include "opens.h"
#include "core/workspace.h"
#include "forms/courses/courselookup.h"
#include "forms/golfers/playerlookup.h"
#include "forms/posting/postscore.h"
#include "forms/shell/courselinks.h"
#include "forms/shell/dataupdate.h"
#include "forms/shell/myplayer.h"
#include "forms/shell/rebuild.h"
#include "forms/shell/setup.h"
#include "forms/shell/terminology.h"
#include "forms/shell/valdane.h"
#include "forms/shell/weatherforecast.h"
#include "forms/stats/handicapspread.h"
#include "forms/stats/scorecard.h"
#include "forms/stats/reportcard.h"

#include <QMdiArea>

// Modeless forms open with workspace::open([] { return new form(...); }); the setup form runs with exec().
namespace opens {

void setup(const QString& mode) { ::setup::open(mode); }
void dataupdate()
{
    // Start-up calls this directly, while the menu's pads hide the logo themselves before they
    // open a form.
    workspace::setlogo(false);
    ::dataupdate::open();
}
void rebuild() { ::rebuild::open(); }
void weatherforecast() { ::weatherforecast::open(); }
void scorecard(const QString& player) { ::scorecard::open(player); }
void handicapspread() { ::handicapspread::open(); }
void reportcard() { ::reportcard::open(); }
void playerlookup() { ::playerlookup::open(); }
void courselookup() { ::courselookup::open(); }
void postscore(const QString& player) { ::postscore::open(player); }
void valdane() { ::valdane::open(); }
void courselinks() { ::courselinks::open(); }
void myplayer()
{
    // The area is null when no main window has set one; the player then gets no parent window.
    QMdiArea* area = workspace::area();
    ::myplayer::open(area ? area->window() : nullptr);
}
void terminology() { ::terminology::open(); }

} // namespace opens
