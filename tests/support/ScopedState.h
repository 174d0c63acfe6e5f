#pragma once

// Gives a test the application's state as it found it back when the scope
// ends, whatever the test set in between: a whole state object (the
// catalogue blocks, the price lists) or one member of the application state.

namespace zolva::test {

template <class State>
class ScopedState {
public:
    explicit ScopedState(State &state) : m_state(state), m_saved(state) {}
    ~ScopedState() { m_state = m_saved; }
    ScopedState(const ScopedState &) = delete;
    ScopedState &operator=(const ScopedState &) = delete;

private:
    State &m_state;
    State m_saved;
};

} // namespace zolva::test
