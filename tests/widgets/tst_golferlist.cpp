/*
 * Checks how golfers are read from the player table and how a combo box row leads back to a
 * golfer's id. Each test, and each data row of start, gets a new database from init, so nothing
 * carries over. The tests load the rows into a golferlist, then compare its player and golfer with
 * the box. The stored order 000003, 000001, 000002 is what the expected rows and indexes rest on.
 */
#include "fixture.h"

#include "widgets/golferlist.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_golferlist : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedorder();
    void start_data();
    void start();
    void rowsmaptoids();

private:
    std::unique_ptr<fixture::database> m_db;
    // Declared after m_db so that it is also destroyed before it, should cleanup not have run.
    std::unique_ptr<store::tableset> m_set;
};

// Two golfers named Ann; the golfers were stored out of id order, and one was deleted.
void tst_golferlist::init()
{
    m_db = std::make_unique<fixture::database>();
    m_set = std::make_unique<store::tableset>(m_db->folder());
    QVERIFY(m_set->open("player"));
    fixture::put(*m_set, "player", {{"player", "000003"}, {"firstname", "Ann"}, {"gender", 2}, {"tee", "RED"}});
    // The trailing blanks are deliberate: storedorder expects load to return the name without
    // them.
    fixture::put(*m_set, "player", {{"player", "000001"}, {"firstname", "Bob"}, {"favname", "Oak Creek  "}});
    const qint64 gone = fixture::put(*m_set, "player", {{"player", "000005"}, {"firstname", "Gus"}});
    fixture::put(*m_set, "player", {{"player", "000002"}, {"firstname", "Ann"}, {"useesc", 0}});
    // Marks 000005 deleted, so load returns three golfers, not four.
    QVERIFY(m_set->mark("player", gone));
}

void tst_golferlist::cleanup()
{
    // The set works in the database's folder, so it goes first.
    m_set.reset();
    m_db.reset();
}

void tst_golferlist::storedorder()
{
    const auto rows = golferlist::load(*m_set);
    QVERIFY(rows);
    QStringList ids, names;
    for (const golferrow& g : *rows) {
        ids << g.player;
        names << g.firstname;
    }
    QCOMPARE(ids, (QStringList{"000003", "000001", "000002"}));
    QCOMPARE(names, (QStringList{"Ann", "Bob", "Ann"}));
    QCOMPARE(rows->at(0).gender, 2);
    QCOMPARE(rows->at(0).tee, QStringLiteral("RED"));
    QCOMPARE(rows->at(1).favname, QStringLiteral("Oak Creek"));
    QCOMPARE(rows->at(2).useesc, 0);
}

void tst_golferlist::start_data()
{
    QTest::addColumn<QString>("defplyr");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("neither: the first") << "" << "" << "000003";
    QTest::newRow("default golfer") << "000002" << "" << "000002";
    QTest::newRow("passed over default") << "000002" << "000001" << "000001";
    QTest::newRow("passed alone") << "" << "000002" << "000002";
    // An id that matches no loaded golfer falls through: passed first, then the default, then the
    // first row. Here 000009 matches nothing and 000003 is chosen.
    QTest::newRow("default not on file") << "000009" << "" << "000003";
    // 000005 was marked deleted and is not in the list, so the default 000001 wins.
    QTest::newRow("deleted golfer passed") << "000001" << "000005" << "000001";
    // Ids are compared as whole text: "2" does not find 000002.
    QTest::newRow("id without padding") << "2" << "" << "000003";
}

void tst_golferlist::start()
{
    QFETCH(QString, defplyr);
    QFETCH(QString, passed);
    QFETCH(QString, expected);
    QComboBox box;
    golferlist list(&box);
    list.fill(golferlist::load(*m_set).value(), defplyr, passed);
    QCOMPARE(list.player(), expected);
    QCOMPARE(box.currentText(), list.golfer()->firstname);
}

// The second Ann is her own golfer: the row, not the name, decides.
void tst_golferlist::rowsmaptoids()
{
    QComboBox box;
    auto* list = new golferlist(&box); // lives as long as the box
    QSignalSpy chosen(list, &golferlist::chosen);
    list->fill(golferlist::load(*m_set).value(), "000001");
    QCOMPARE(chosen.size(), 0); // filling is not a choice
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.maxVisibleItems(), 15);

    // Row 2 is the second Ann. Looking her up by name would give 000003 from row 0.
    box.setCurrentIndex(2);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
    QCOMPARE(list->player(), QStringLiteral("000002"));
    QCOMPARE(list->golfer()->useesc, 0);

    // A choice made in code is signalled like one in the box, hence the second signal.
    QVERIFY(list->choose("000003"));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(chosen.size(), 2);
    // A refused id leaves the current golfer as it was.
    QVERIFY(!list->choose("000005"));
    QCOMPARE(list->player(), QStringLiteral("000003"));

    // With no rows the id asked for cannot match, and there is no first row to fall back on:
    // golfer is null and player empty.
    list->fill({}, "000001");
    QCOMPARE(list->golfer(), nullptr);
    QCOMPARE(list->player(), QString());
}

QTEST_MAIN(tst_golferlist)
#include "tst_golferlist.moc"
