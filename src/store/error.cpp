/*
 * Passes store failures to one program-wide handler and keeps the latest one for lasterror(). Live
 * openings form a stack linked through m_outer, so they must end in the reverse order of their
 * creation. Once the innermost has failed, report() no longer asks the handler.
 */
#include "error.h"

#include <utility>

namespace store {
namespace {
errorhandler& handler()
{
    static errorhandler h;
    return h;
}
error& last()
{
    static error e;
    return e;
}
opening*& innermost()
{
    static opening* o = nullptr;
    return o;
}
} // namespace

opening::opening() : m_outer(std::exchange(innermost(), this)) {}
opening::~opening() { innermost() = m_outer; }
opening* opening::setaside() { return std::exchange(innermost(), nullptr); }
void opening::restore(opening* o) { innermost() = o; }

errorhandler seterrorhandler(errorhandler h) { return std::exchange(handler(), std::move(h)); }

bool report(const error& e)
{
    last() = e;
    if (innermost() && innermost()->m_failed)
        return false;
    // Copy first: the handler may replace itself while it runs.
    errorhandler h = handler();
    if (h && h(e))
        return true;
    // The whole chain is marked, so a failure in a nested opening also counts for those around it.
    for (opening* o = innermost(); o; o = o->m_outer)
        o->m_failed = true;
    return false;
}

const error& lasterror() { return last(); }

} // namespace store
