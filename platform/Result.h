#pragma once

// Expected failures of the engine (bad input, missing supplier library,
// database error) travel as a Result whose error is a user-ready message:
// a language text id with its arguments, or a literal text where the
// system's own wording is fixed. Only the windows show it.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace zolva {

struct Error {
    int textId = 0;       // language text id, 0 when `text` is literal
    QString text;         // literal text (or the text id's fallback)
    QStringList args;     // fill %1, %2, ... of the text

    static Error literal(QString t, QStringList a = {}) { return Error{0, std::move(t), std::move(a)}; }
    static Error byId(int id, QStringList a = {}) { return Error{id, {}, std::move(a)}; }

    // The text with its arguments filled in, looked up through the text
    // resolver when it has an id.
    QString message() const;
};

// The application installs the language lookup once its database is open.
void setErrorTextResolver(std::function<QString(int)> resolver);

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_v(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_v(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    T &value() { return std::get<0>(m_v); }
    const T &value() const { return std::get<0>(m_v); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    const Error &error() const { return std::get<1>(m_v); }

private:
    std::variant<T, Error> m_v;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}
    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error &error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

using Status = Result<void>;

} // namespace zolva
