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
} // namespace

errorhandler seterrorhandler(errorhandler h) { return std::exchange(handler(), std::move(h)); }

bool report(const error& e)
{
    last() = e;
    // Copy first: the handler may replace itself while it runs.
    errorhandler h = handler();
    return h ? h(e) : false;
}

const error& lasterror() { return last(); }

} // namespace store
