#pragma once
// The scripted message service: records every box and answers from a queue. A box that finds the
// queue empty fails the running test.
#include "errors/messages.h"

#include <QList>
#include <deque>

namespace fixture {

class scripted : public messages::service {
public:
    scripted();
    ~scripted() override;
    // Queue the answers of the next boxes (notices need none: they are only recorded).
    scripted& answer(messages::answer a);
    messages::answer show(const messages::box& b) override;

    QList<messages::box> shown;
    QStringList titles() const;
    QStringList texts() const;
    int left() const { return int(m_answers.size()); }

private:
    std::deque<messages::answer> m_answers;
};

} // namespace fixture
