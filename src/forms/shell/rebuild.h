#pragma once
// "Database Rebuild": removes marked records for good and rebuilds the orders of the nine working
// tables, from a timer once start-up has finished. Blocked (player or courseinfo in use), it closes
// without a word; the rebuild flag stays set until a run has done all nine tables.
#include <QWidget>
#include <memory>

class QLabel;

namespace upkeep {
class rebuilder;
}

class rebuild : public QWidget {
    Q_OBJECT
public:
    // Works through work, which has tested access to the data already.
    explicit rebuild(std::unique_ptr<upkeep::rebuilder> work, QWidget* parent = nullptr);
    ~rebuild() override;

    // Makes the work over the data folder (its own set of open tables, access tested), then the
    // form, and shows it in the work area; it closes itself when done.
    static rebuild* open();

    bool blocked() const;

private:
    void work();

    QLabel* m_text = nullptr;
    std::unique_ptr<upkeep::rebuilder> m_work;
};
