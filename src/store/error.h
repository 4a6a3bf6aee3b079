#pragma once
// Errors of the table store. The numbers are the ones the error handler and its boxes know;
// numbers of our own start at 2001 and are listed in docs/architecture.md.
#include <QString>
#include <functional>
#include <source_location>

namespace store {

enum errnum : int {
    err_nofile = 1,            // file (table or container) does not exist
    err_inuse = 3,             // file is in use (by another set of this program)
    err_fileinuse = 108,       // file is in use by another user
    err_recinuse = 109,        // record is in use by another user (database busy)
    err_notexclusive = 110,    // file must be opened exclusively
    err_recnotlocked = 130,    // record is not locked
    err_denied = 1705,         // file access is denied
    err_noclass = 1733,        // class definition is not found (a component that is not installed)
    err_sql = 2001,            // a statement failed
    err_corrupt = 2002,        // the database file is damaged
    err_full = 2003,           // the disk is full
    err_noorder = 2004,        // no such index order
    err_notopen = 2005,        // the table is not open in this set
    err_badfile = 2006,        // a file is not a table of ours (update file, free table)
};

// 108, 109 and 130: another user holds what the statement needs; offered for retry.
inline bool lockconflict(int number)
{
    return number == err_fileinuse || number == err_recinuse || number == err_recnotlocked;
}

struct error {
    int number = 0;
    QString message;
    QString statement;          // the failing statement's text
    QString table;              // the table the statement worked on, "" when none
    qint64 recno = 0;           // the record it worked on, 0 when none
    std::source_location where; // the caller's line
};

// The handler decides what happens after a failure. Returning true runs the failed statement
// again (a lock conflict the user wants to retry); false lets the call fail.
using errorhandler = std::function<bool(const error&)>;
// Installs h and returns the handler it replaces, so that work handling its own errors can put
// the global handler back afterwards.
errorhandler seterrorhandler(errorhandler h);
// Hands an error to the installed handler; false when none is installed or it declines.
bool report(const error& e);
// The last error any set reported, for callers that want to say what went wrong.
const error& lasterror();

// Watches a form while it opens. Once the handler has declined a failure (the user chose to go
// on), the rest of the opening fails without further reports, so that one fault shows one report
// and not one for every statement after it; failed() tells the form not to show.
class opening {
public:
    opening();
    ~opening();
    opening(const opening&) = delete;
    opening& operator=(const opening&) = delete;
    bool failed() const { return m_failed; }

private:
    friend bool report(const error& e);
    friend class ownerrors;
    // Work that handles its own errors sets the watches aside while it runs: a failure it expects
    // and declines says nothing about the opening around it.
    static opening* setaside();
    static void restore(opening* o);
    opening* m_outer;
    bool m_failed = false;
};

// While it lives, store errors are declined without a word; the handler before it comes back
// afterwards. With locks passed on, a lock conflict still goes to that handler, which may retry.
class ownerrors {
public:
    enum locks { keep, passon };
    explicit ownerrors(locks l = keep)
        : m_watches(opening::setaside()), m_before(seterrorhandler([this, l](const error& e) {
              m_last = e.message;
              if (l == passon && lockconflict(e.number)) {
                  m_passed = true;
                  return m_before && m_before(e);
              }
              return false;
          }))
    {
    }
    ~ownerrors()
    {
        seterrorhandler(std::move(m_before));
        opening::restore(m_watches);
    }
    ownerrors(const ownerrors&) = delete;
    ownerrors& operator=(const ownerrors&) = delete;
    const QString& last() const { return m_last; }
    bool passed() const { return m_passed; } // a lock went to the handler before

private:
    QString m_last;
    bool m_passed = false;
    opening* m_watches;
    errorhandler m_before;
};

} // namespace store
