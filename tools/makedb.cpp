// makedb DATADIR OUTPUT: writes a new container with every table and order of the schema and
// the shipped rows of DATADIR/<table>.csv (first line: field names).
#include "csv.h"
#include "store/tableset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makedb DATADIR OUTPUT\n");
        return 2;
    }
    const QString datadir = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QFile::remove(out);
    QDir().mkpath(QFileInfo(out).absolutePath());
    QString problem;
    if (!store::createcontainer(out, &problem)) {
        std::fprintf(stderr, "makedb: %s\n", qPrintable(problem));
        return 1;
    }
    store::seterrorhandler([](const store::error& e) {
        std::fprintf(stderr, "makedb: error %d: %s (%s)\n", e.number, qPrintable(e.message), qPrintable(e.statement));
        return false;
    });
    bool ok = true;
    {
        // The enclosing block ends the table set's life before a failed container is deleted
        // below.
        store::tableset set(QFileInfo(out).absolutePath() + QLatin1Char('/'));
        // One transaction spans the loading of all tables; commit is reached only if no step
        // failed.
        ok = set.valid() && set.begin();
        for (const auto& t : store::tables()) {
            QFile f(datadir + QLatin1Char('/') + t.name + QStringLiteral(".csv"));
            // A table without a CSV file stays empty and is no error; after a failure the
            // remaining tables are skipped here.
            if (!ok || !f.exists())
                continue;
            if (!f.open(QIODevice::ReadOnly) || !set.open(t.name)) {
                ok = false;
                break;
            }
            const auto rows = parsecsv(QString::fromUtf8(f.readAll()));
            if (rows.empty())
                continue;
            const QStringList& names = rows.front();
            for (size_t r = 1; r < rows.size() && ok; ++r) {
                if (rows[r].size() != names.size()) {
                    std::fprintf(stderr, "makedb: %s.csv row %zu has %lld fields, expected %lld\n", qPrintable(t.name), r + 1,
                                 qlonglong(rows[r].size()), qlonglong(names.size()));
                    ok = false;
                    break;
                }
                store::row values;
                for (int i = 0; i < names.size(); ++i)
                    values.insert(names[i].trimmed(), rows[r][i]);
                // A result of zero or less stops this loop and, through ok, makes the outer one
                // skip the other tables.
                ok = set.append(t.name, values) > 0;
            }
        }
        ok = ok && set.commit();
        set.closeall();
        // Lock files are created beside the container on open; the shipped folder needs none.
        for (const auto& t : store::tables())
            QFile::remove(QFileInfo(out).absolutePath() + QLatin1Char('/') + t.name + QStringLiteral(".lck"));
    }
    if (!ok) {
        // Removes the incomplete container, so that exit code 1 does not come with a half-filled
        // output.
        QFile::remove(out);
        return 1;
    }
    return 0;
}
