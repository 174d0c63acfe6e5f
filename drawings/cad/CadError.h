#pragma once

// The failure of a CAD operation and the counted reference through which
// the drawing routines reach the CAD objects. Every operation of the CAD
// layer either succeeds or throws a CadError carrying a result code, its
// source, a message and a description; an operation on an empty reference,
// or on a property an object does not have, throws the invalid-pointer
// error (E_POINTER).

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace zolva::cad {

// Result codes, with the values the automation interfaces use.
constexpr long kPointerError = long(std::int32_t(0x80004003u));   // E_POINTER
constexpr long kFailError = long(std::int32_t(0x80004005u));      // E_FAIL
constexpr long kInvalidArgument = long(std::int32_t(0x80070057u)); // E_INVALIDARG
constexpr long kBadIndex = long(std::int32_t(0x8002000Bu));       // DISP_E_BADINDEX
constexpr long kFileNotFound = long(std::int32_t(0x80030002u));   // STG_E_FILENOTFOUND
constexpr long kReadFault = long(std::int32_t(0x8003001Eu));      // STG_E_READFAULT
constexpr long kWriteFault = long(std::int32_t(0x8003001Du));     // STG_E_WRITEFAULT

class CadError : public std::exception {
public:
    CadError(long code, QString source, QString message, QString description = QString());
    // The invalid-pointer error of an empty reference or a missing property.
    static CadError Pointer(const QString &what = QString());

    long code() const { return m_code; }
    const QString &source() const { return m_source; }
    const QString &message() const { return m_message; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    long m_code;
    QString m_source, m_message, m_description;
    std::string m_what;
};

// A counted reference to a CAD object: copies share the object; using an
// empty one throws the invalid-pointer error.
template <typename T>
class CadRef {
public:
    CadRef() = default;
    CadRef(std::nullptr_t) {}
    CadRef(std::shared_ptr<T> object) : m_p(std::move(object)) {}
    template <typename U>
    CadRef(const CadRef<U> &other) : m_p(other.shared())
    {
    }

    T *operator->() const
    {
        if (!m_p)
            throw CadError::Pointer();
        return m_p.get();
    }
    T &operator*() const { return *operator->(); }
    explicit operator bool() const { return bool(m_p); }
    bool operator==(const CadRef &other) const { return m_p == other.m_p; }

    T *get() const { return m_p.get(); }
    const std::shared_ptr<T> &shared() const { return m_p; }
    void reset() { m_p.reset(); }

private:
    std::shared_ptr<T> m_p;
};

} // namespace zolva::cad
