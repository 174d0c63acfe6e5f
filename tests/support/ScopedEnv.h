#pragma once

// An environment variable set (or unset) for one scope, and the process's
// local time zone set for one scope; both put back as they were.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <optional>

namespace zolva::test {

class ScopedEnv {
public:
    // value nullopt: the variable is unset for the scope.
    ScopedEnv(const char *name, std::optional<QByteArray> value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_previous)
            qputenv(m_name, *m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_previous;
};

// QDateTime's local time follows TZ once tzset() has read it again.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone)
    {
        m_env.emplace("TZ", QByteArray(zone));
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        m_env.reset();
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    std::optional<ScopedEnv> m_env;
};

} // namespace zolva::test
