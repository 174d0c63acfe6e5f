#pragma once

// What the document broadcasts to its views: a hint number and an optional
// hint object. Views ignore numbers they do not handle.

#include <cstdint>

class QObject;

class CHintObj {
public:
    explicit CHintObj(std::int16_t id = 0) : m_nId(id) {}
    virtual ~CHintObj() = default;
    std::int16_t m_nId;
};

// The fan views of one air line recalculate (hint 1044).
class CVentHint : public CHintObj {
public:
    CVentHint(bool airLine, bool second, bool third) : m_bAirLine(airLine), m_bSecond(second), m_bThird(third) {}
    bool m_bAirLine;
    bool m_bSecond;
    bool m_bThird;
};

// A view registered with the document.
class IDocView {
public:
    virtual ~IDocView() = default;
    virtual void OnUpdate(IDocView *sender, int hint, CHintObj *object) = 0;
};

// A view whose controls exchange data with its section: false loads the
// controls, true saves and validates them.
class IDialogData {
public:
    virtual ~IDialogData() = default;
    virtual bool UpdateData(bool saveAndValidate) = 0;
};
