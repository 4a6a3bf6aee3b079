#pragma once
// What a read of one record gives back: the record, "no such record", or "the store failed". A
// failure has been reported to the error handler already; the caller only decides what follows.
// Without a record the value is a default one (an empty row), so reading it is always defined.
#include <utility>

namespace store {

struct absent_t {};
struct failed_t {};
inline constexpr absent_t absent{};
inline constexpr failed_t failed{};

template <class T>
class result {
public:
    result(T value) : m_value(std::move(value)) {}
    result(absent_t) : m_state(state::absent) {}
    result(failed_t) : m_state(state::failed) {}

    bool found() const { return m_state == state::found; }
    bool isabsent() const { return m_state == state::absent; }
    bool isfailed() const { return m_state == state::failed; }
    explicit operator bool() const { return found(); }

    const T& operator*() const& { return m_value; }
    T& operator*() & { return m_value; }
    T&& operator*() && { return std::move(m_value); }
    const T* operator->() const { return &m_value; }
    T* operator->() { return &m_value; }

    // The same outcome with the found value turned into another.
    template <class F>
    auto map(F f) const -> result<decltype(f(std::declval<const T&>()))>
    {
        using U = decltype(f(std::declval<const T&>()));
        if (found())
            return result<U>(f(m_value));
        if (isabsent())
            return result<U>(absent);
        return result<U>(failed);
    }

private:
    enum class state { found, absent, failed };
    state m_state = state::found;
    T m_value{};
};

} // namespace store
