/*
 * Keeps the names of the running routines as a stack, pushed on entry and popped on exit, for the
 * error report.
 */
#include "routine.h"

#include <vector>

namespace errors {

namespace {
std::vector<const char*>& stack()
{
    static std::vector<const char*> s;
    return s;
}
} // namespace

// Only the pointer is kept, so the text must outlive the routine, as a literal does.
routine::routine(const char* name) { stack().push_back(name); }
routine::~routine() { stack().pop_back(); }

int depth() { return std::max<int>(1, int(stack().size())); }

QStringList callers()
{
    QStringList out;
    const auto& s = stack();
    // Starts below the current routine: main, a, b gives a, main.
    for (int i = int(s.size()) - 2; i >= 0; --i)
        out << QString::fromUtf8(s[size_t(i)]);
    return out;
}

} // namespace errors
