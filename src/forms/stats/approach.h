#pragma once
// approach, "Hole Analysis": how one golfer plays one course, hole by hole. For the hole of the
// current tab: the green misses round a picture of the hole, fairways, drives, putts and the
// outcome of every score; for the course: the 18-hole chart against par and the course notes.
// Modeless, in a private set of open tables that closes with it; its outcome list holestats is a
// temporary table of that set, so two windows never share one.
#include "analysis.h"

#include "widgets/golferlist.h"

#include <QWidget>
#include <array>
#include <memory>

class holes18;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabBar;
class QTableView;

namespace analysisview {
class outcomemodel;
}

class approach : public QWidget {
    Q_OBJECT
public:
    // What the window shows when it opens, read before it is built.
    struct start {
        std::vector<golferrow> golfers;
        QString player, name;
        analysis::golferview view; // hole 1 of the golfer's first course
    };
    static std::optional<start> load(store::tableset& s, const QString& player, const QString& name);

    approach(std::unique_ptr<store::tableset> set, start data, QWidget* parent = nullptr);
    ~approach() override;
    // Opens the window in the work area with the golfer id and display name; null when the
    // tables could not be read (the store said why). opener gets the activation back at closing.
    static approach* open(const QString& player, const QString& name, QWidget* opener = nullptr);

    QString player() const { return m_player; }
    QString course() const { return m_course; }
    int currenthole() const { return m_hole; }

    // What the lists and tabs do when chosen.
    void choosegolfer(int row);
    void choosecourse(int row);
    void choosehole(int hole);

private:
    QWidget* makefigures();
    QWidget* makepicture();
    void showgolfer(const analysis::golferview& v);
    void showcourse(const analysis::courseview& v);
    void showhole(const analysis::holeview& v);
    void colourtabs();

    std::unique_ptr<store::tableset> m_set;
    QString m_player;
    QString m_course;
    int m_courserow = -1; // the course list's row of m_course
    int m_hole = 1;
    std::vector<analysis::course> m_courses;

    golferlist* m_golferlist = nullptr;
    QComboBox* m_courselist = nullptr;
    QTabBar* m_tabs = nullptr;
    holes18* m_chart = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QTableView* m_grid = nullptr;
    analysisview::outcomemodel* m_model = nullptr;
    // The hole's figures, in the order of analysis::holetexts.
    QLabel *m_par = nullptr, *m_yardage = nullptr, *m_scores = nullptr, *m_overpar = nullptr,
           *m_firstputt = nullptr, *m_approach = nullptr, *m_drive = nullptr, *m_fairway = nullptr,
           *m_gir = nullptr, *m_putts = nullptr, *m_updown = nullptr, *m_sandie = nullptr,
           *m_penalties = nullptr, *m_misshits = nullptr;
    std::array<QLabel*, analysis::misses> m_missed{};
    QLabel *m_driveleft = nullptr, *m_driveright = nullptr;
};
