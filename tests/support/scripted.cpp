/*
 * Stands in for the message boxes while it lives: show() logs a box and takes the next queued
 * answer, first in, first out.
 */
#include "scripted.h"

#include <QTest>

namespace fixture {

scripted::scripted() { messages::install(this); }
scripted::~scripted() { messages::install(nullptr); }

scripted& scripted::answer(messages::answer a)
{
    m_answers.push_back(a);
    return *this;
}

messages::answer scripted::show(const messages::box& b)
{
    shown << b;
    // Notices return before the queue is looked at, so they use up no answer meant for a later
    // box.
    if (b.type == messages::kind::notice)
        return messages::answer::ok;
    if (m_answers.empty()) {
        // qFail() records the failure but does not leave this function, so the caller still gets
        // an answer: no for the three asking kinds, ok otherwise.
        QTest::qFail(qPrintable(QStringLiteral("unexpected box \"%1\": %2").arg(b.title, b.text)), __FILE__, __LINE__);
        return b.type == messages::kind::offer || b.type == messages::kind::confirm || b.type == messages::kind::choice
                   ? messages::answer::no
                   : messages::answer::ok;
    }
    const messages::answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

QStringList scripted::titles() const
{
    QStringList out;
    for (const auto& b : shown)
        out << b.title;
    return out;
}

QStringList scripted::texts() const
{
    QStringList out;
    for (const auto& b : shown)
        out << b.text;
    return out;
}

} // namespace fixture
