/*
 * Keeps the saved settings in step with a text file, driven by one table that ties each name to a
 * member of globals. Loading splits each line, finds its row by name and type and lets read()
 * check the text before it touches the value; saving walks the same table through written(). The
 * variant's index picks the conversion in both directions. Both need zzlocal to be set first,
 * since the path is built from it on each call.
 */
#include "settings.h"
#include "errors/messages.h"
#include "globals.h"

#include "store/fields.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <variant>

namespace {

using member = std::variant<QString globals::*, QDate globals::*, int globals::*, bool globals::*>;

struct setting {
    const char* name;
    member value;
    int width = 0; // text: the most characters it holds; a wider value in the file is damaged
};

// Lines are written in this order but found by name when read, so the order in the file is free,
// and of two good lines for one setting the later wins.
const setting all[] = {
    {"zs_city", &globals::zs_city, 20},
    {"zs_state", &globals::zs_state, 2},
    {"zs_zip", &globals::zs_zip, 5},
    {"zs_crslook", &globals::zs_crslook, 5},
    {"zs_update", &globals::zs_update},
    {"zs_lastlive", &globals::zs_lastlive},
    {"zs_runcount", &globals::zs_runcount},
    {"zs_useimage", &globals::zs_useimage},
    {"zs_defplyr", &globals::zs_defplyr, fields::player::width::player},
    {"zs_runmiles", &globals::zs_runmiles},
};

// The index follows the order of the alternatives in member, and written() and read() switch on
// the same numbers: a change to that order must be made in all three. These words also stand in
// the file, so changing one makes older lines unreadable.
const char* kindof(const member& m)
{
    switch (m.index()) {
    case 0:
        return "text";
    case 1:
        return "date";
    case 2:
        return "number";
    default:
        return "yes/no";
    }
}

// Text values keep to one line: backslash, CR and LF are escaped.
QString escaped(const QString& s)
{
    // The backslash must be doubled too: C:\new is written as C:\\new, or reading it back would
    // turn \n into a line break.
    QString out;
    for (QChar c : s) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// On false, out may hold the part decoded so far, which is why read() decodes into a local string
// first.
bool unescaped(const QString& s, QString* out)
{
    out->clear();
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\')) {
            *out += s[i];
            continue;
        }
        // A backslash as the last character has nothing to escape, so the text is refused.
        if (++i == s.size())
            return false;
        if (s[i] == QLatin1Char('\\'))
            *out += QLatin1Char('\\');
        else if (s[i] == QLatin1Char('n'))
            *out += QLatin1Char('\n');
        else if (s[i] == QLatin1Char('r'))
            *out += QLatin1Char('\r');
        else
            return false;
    }
    return true;
}

QString written(const member& m)
{
    globals& g = globals::get();
    switch (m.index()) {
    case 0:
        return escaped(g.*std::get<0>(m));
    case 1:
        // An invalid date gives empty text, which read() refuses, so the next load leaves that
        // date as it was.
        return (g.*std::get<1>(m)).toString(Qt::ISODate);
    case 2:
        return QString::number(g.*std::get<2>(m));
    default:
        return g.*std::get<3>(m) ? QStringLiteral("yes") : QStringLiteral("no");
    }
}

// Sets the value from its text; false leaves it untouched.
bool read(const setting& st, const QString& text)
{
    globals& g = globals::get();
    const member& m = st.value;
    switch (m.index()) {
    case 0: {
        // The width is checked after decoding, so the extra backslashes in the file do not count
        // towards it.
        QString s;
        if (!unescaped(text, &s) || store::characters(s) > st.width)
            return false;
        g.*std::get<0>(m) = s;
        return true;
    }
    case 1: {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (!d.isValid())
            return false;
        g.*std::get<1>(m) = d;
        return true;
    }
    case 2: {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (ok)
            g.*std::get<2>(m) = n;
        return ok;
    }
    default:
        if (text != QLatin1String("yes") && text != QLatin1String("no"))
            return false;
        g.*std::get<3>(m) = text == QLatin1String("yes");
        return true;
    }
}

void readline(const QString& line)
{
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    // name, a blank, type, a blank, and the rest of the line as the value
    const qsizetype a = line.indexOf(QLatin1Char(' '));
    // No blank at all, or one at the very start, means there is no name to look up.
    if (a <= 0)
        return;
    // Only the first two blanks divide the line: "zs_city text New York" gives the value "New
    // York". With no second blank the value is empty, which only a text setting accepts.
    const qsizetype b = line.indexOf(QLatin1Char(' '), a + 1);
    const QString name = line.left(a);
    const QString type = b < 0 ? line.mid(a + 1) : line.mid(a + 1, b - a - 1);
    const QString value = b < 0 ? QString() : line.mid(b + 1);
    // The type must match as well as the name. Lines that match no row are passed over, and the
    // next save drops them, as it writes only the rows of the table.
    for (const auto& s : all)
        if (name == QLatin1String(s.name) && type == QLatin1String(kindof(s.value)))
            read(s, value);
}

QString settingspath() { return globals::get().zzlocal + QStringLiteral("ploom.mem"); }

} // namespace

bool loadsettings()
{
    const QString path = settingspath();
    if (!QFile::exists(path))
        return savesettings();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        messages::exclamation(QStringLiteral("The settings file %1 could not be read:\n%2").arg(path, f.errorString()),
                              QStringLiteral("Settings"));
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Without this a file with CR LF line ends would give "yes\r", which is neither yes nor
        // no, and texts would keep the CR.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        readline(line);
    }
    globals& g = globals::get();
    // Any case is accepted in the file, so "miles" becomes MILES; a name not in the list falls
    // back to CITY. The file itself changes only at the next save.
    g.zs_crslook = g.zs_crslook.toUpper();
    if (!courseorders().contains(g.zs_crslook))
        g.zs_crslook = QStringLiteral("CITY");
    return true;
}

bool savesettings()
{
    QString text = QStringLiteral("# Parloom Golf Tracking settings: name, type, value\n");
    for (const auto& s : all)
        text += QLatin1String(s.name) + QLatin1Char(' ') + QLatin1String(kindof(s.value)) + QLatin1Char(' ') +
                written(s.value) + QLatin1Char('\n');
    const QString path = settingspath();
    // Written beside the old file and put in its place only once every byte is on the disk, so
    // that a full disk or a failed write leaves the old file as it was.
    QSaveFile f(path);
    const QByteArray bytes = text.toUtf8();
    // Filled by the first step that fails, and the later steps are then skipped. fsync reports
    // through errno, not through the file object, hence the different source of its text.
    QString why;
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        why = f.errorString();
    else if (::fsync(f.handle()) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (!f.commit())
        why = f.errorString();
    if (!why.isEmpty()) {
        f.cancelWriting();
        messages::exclamation(QStringLiteral("The settings could not be saved to %1:\n%2").arg(path, why),
                              QStringLiteral("Settings"));
        return false;
    }
    return true;
}

const QStringList& courseorders()
{
    // Entries must be in upper case, as loadsettings() compares after toUpper(), and at most 5
    // characters long, the width zs_crslook has in the table.
    static const QStringList orders{QStringLiteral("NAME"), QStringLiteral("CITY"), QStringLiteral("MILES"),
                                    QStringLiteral("ZIP"), QStringLiteral("PHONE")};
    return orders;
}
