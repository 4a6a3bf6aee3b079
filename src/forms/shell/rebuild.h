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
    // Opens its own set of open tables over the data folder and tests access at once.
    explicit rebuild(QWidget* parent = nullptr);
    ~rebuild() override;

    // Makes the form and shows it in the work area; it closes itself when done.
    static rebuild* open();

    bool blocked() const;

private:
    void work();

    QLabel* m_text = nullptr;
    std::unique_ptr<upkeep::rebuilder> m_work;
};
