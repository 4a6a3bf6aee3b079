// The program itself, started as the user starts it: a start on which the live update falls due
// starts ploomupdate and ends without showing its window, before a rebuild it opened does its work.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_program : public QObject {
    Q_OBJECT
private slots:
    void liveupdateends();
};

void tst_program::liveupdateends()
{
    QTemporaryDir folder, elsewhere;
    const QString local = folder.path() + QLatin1Char('/');
    QVERIFY(QFile::copy(QStringLiteral(PLOOMAPP), local + QStringLiteral("ploomapp")));
    QFile::setPermissions(local + QStringLiteral("ploomapp"), QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    fixture::database db(fixture::database::shipped);
    QDir().mkpath(local + QStringLiteral("data"));
    QVERIFY(QFile::copy(db.path(QStringLiteral("golfdata.dbc")), local + QStringLiteral("data/golfdata.dbc")));
    qint64 marked = 0;
    {
        // A deleted golfer waits for the rebuild.
        store::tableset s(local + QStringLiteral("data/"));
        marked = fixture::put(s, QStringLiteral("player"), {{QStringLiteral("player"), QStringLiteral("000001")}});
        QVERIFY(s.mark(QStringLiteral("player"), marked));
        s.open(QStringLiteral("control"));
        QVERIFY(s.exec(QStringLiteral("UPDATE main.control SET rebuild = 1")));
    }
    {
        QFile mem(local + QStringLiteral("ploom.mem"));
        QVERIFY(mem.open(QIODevice::WriteOnly));
        mem.write("zs_lastlive date 2020-01-01\n");
        QFile update(local + QStringLiteral("ploomupdate"));
        QVERIFY(update.open(QIODevice::WriteOnly));
        update.write("#!/bin/sh\ntouch started\n");
        update.setPermissions(QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    }

    // Started from another folder, it moves to the one it lies in.
    QProcess p;
    p.setWorkingDirectory(elsewhere.path());
    p.start(local + QStringLiteral("ploomapp"), {});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QTRY_VERIFY(QFile::exists(local + QStringLiteral("started")));
    QFile mem(local + QStringLiteral("ploom.mem"));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QVERIFY(mem.readAll().contains(
        "zs_lastlive date " + QDate::currentDate().addDays(60).toString(Qt::ISODate).toLatin1() + "\n"));
    QVERIFY(!QFile::exists(elsewhere.path() + QStringLiteral("/ploom.mem")));

    // The rebuild is still to do at the next start.
    store::tableset s(local + QStringLiteral("data/"));
    QCOMPARE(s.scalar(QStringLiteral("SELECT rebuild FROM control"))->toInt(), 1);
    QCOMPARE(s.scalar(QStringLiteral("SELECT count(*) FROM main.player WHERE deleted <> 0"))->toInt(), 1);
}

QTEST_MAIN(tst_program)
#include "tst_program.moc"
