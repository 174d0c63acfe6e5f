#include "platform/GridParam.h"

#include <algorithm>

namespace zolva::platform {

CGridStyle &CGridRowCells::Set(int col, CGridStyle &&style, bool replace)
{
    if (m_slots.size() <= size_t(col))
        m_slots.resize(size_t(col) + 1);
    std::optional<CGridStyle> &slot = m_slots[size_t(col)];
    if (!slot) {
        slot.emplace(std::move(style));
        ++m_count;
    } else if (replace) {
        *slot = std::move(style);
    }
    return *slot;
}

void CGridRowCells::Erase(int col)
{
    if (col >= 0 && size_t(col) < m_slots.size() && m_slots[size_t(col)]) {
        m_slots[size_t(col)].reset();
        --m_count;
    }
}

void CGridRowCells::Erase(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, int(m_slots.size()) - 1);
    for (int c = from; c <= to && m_count > 0; ++c)
        Erase(c);
}

void CGridRowCells::InsertCols(int at, int count)
{
    if (count > 0 && at >= 0 && size_t(at) < m_slots.size())
        m_slots.insert(m_slots.begin() + at, size_t(count), std::nullopt);
}

void CGridRowCells::RemoveCols(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, int(m_slots.size()) - 1);
    if (from > to)
        return;
    m_count -= int(std::count_if(m_slots.begin() + from, m_slots.begin() + to + 1,
                                 [](const std::optional<CGridStyle> &s) { return s.has_value(); }));
    m_slots.erase(m_slots.begin() + from, m_slots.begin() + to + 1);
}

bool CGridRowCells::operator==(const CGridRowCells &o) const
{
    if (m_count != o.m_count)
        return false;
    const size_t common = std::min(m_slots.size(), o.m_slots.size());
    // Past the shorter one every slot is empty, as the counts agree.
    return std::equal(m_slots.begin(), m_slots.begin() + common, o.m_slots.begin());
}

} // namespace zolva::platform
