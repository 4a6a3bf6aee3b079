#pragma once
// The routine chain: each event handler and routine enters a routine for as long as it runs, so
// that the error handler can say where an error happened and who called it. main is depth 1.
#include <QStringList>

namespace errors {

class routine {
public:
    explicit routine(const char* name);
    ~routine();
    routine(const routine&) = delete;
    routine& operator=(const routine&) = delete;
};

// The call depth now: the number of routines entered, at least 1 (main).
int depth();
// The routines that called the current one, nearest first, down to depth 1; empty at depth 1.
QStringList callers();

} // namespace errors
