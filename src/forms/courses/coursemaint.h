#pragma once
// coursemaint, "Form1": the early tee-entry form. One tee of a course without configurations,
// typed in one step: its men's rating and slope and, once "setup" has laid them out, its 18
// holes; "Post" makes the tee with both its hole rows.
#include "store/tableset.h"

#include <QWidget>
#include <array>

class QLineEdit;
class coursehole;

class coursemaint : public QWidget {
    Q_OBJECT
public:
    // Works in s (the common set) until it closes; needs courseinfo, tees and course open.
    explicit coursemaint(store::tableset& s, QWidget* parent = nullptr);
    // Opens the form in the work area on the common set; null when the database is not open.
    static coursemaint* open(QWidget* opener = nullptr);

public slots:
    void setup(); // lays out the hole panels, once
    void post();

private:
    QLineEdit* box(const char* name, const char* mask, const QString& text, int left, int top, int width);

    store::tableset& m_set;
    QLineEdit* m_course;
    QLineEdit* m_tee;
    QLineEdit* m_rating;
    QLineEdit* m_slope;
    std::array<coursehole*, 18> m_holes{};
};
