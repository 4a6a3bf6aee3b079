#pragma once
// graphmisc, "Putting Stats": how one golfer converts first putts by their distance, and how many
// putts the golfer takes per hole, in two five-bar charts, with a written summary and a fixed
// note on three-putt rates. Modeless, in a private set of open tables that closes with it; it
// writes nothing.
#include "putting.h"

#include "widgets/golferlist.h"

#include <QWidget>
#include <memory>

class paraverage;
class QLabel;
class QPlainTextEdit;

class graphmisc : public QWidget {
    Q_OBJECT
public:
    // What the window shows when it opens, read before it is built.
    struct start {
        std::vector<golferrow> golfers;
        QString player, name;
        putting::figures figures;
    };
    static std::optional<start> load(store::tableset& s, const QString& player, const QString& name);

    graphmisc(std::unique_ptr<store::tableset> set, start data, QWidget* parent = nullptr);
    ~graphmisc() override;
    // Opens the window in the work area with the golfer id and full name; null when the tables
    // could not be read (the store said why).
    // opener gets the activation back at closing.
    static graphmisc* open(const QString& player, const QString& name, QWidget* opener = nullptr);

    QString player() const { return m_player; }
    void choosegolfer(int row);

    static QString notetext();

private:
    void showfigures(const putting::figures& f);

    std::unique_ptr<store::tableset> m_set;
    QString m_player;
    golferlist* m_golferlist = nullptr;
    paraverage* m_graph = nullptr;
    paraverage* m_graph2 = nullptr;
    QLabel* m_converts = nullptr;
    QLabel* m_percent = nullptr;
    QPlainTextEdit* m_summary = nullptr;
};
