#include "platform/GridStyle.h"

#include <algorithm>
#include <utility>

namespace zolva::platform {

CGridRange CGridRange::Bounded(int rowCount, int colCount) const
{
    switch (kind) {
    case Kind::Cells:
        return Cells(std::max(top, 0), std::max(left, 0), std::min(bottom, rowCount), std::min(right, colCount));
    case Kind::Rows:
        return Cells(std::max(top, 0), 1, std::min(bottom, rowCount), colCount);
    case Kind::Cols:
        return Cells(1, std::max(left, 0), rowCount, std::min(right, colCount));
    case Kind::Table:
        break;
    }
    return Cells(1, 1, rowCount, colCount);
}

CGridStyle CGridStyle::Standard()
{
    CGridStyle s;
    s.SetControl(GridControlId::Edit)
        .SetFaceName(QStringLiteral("Arial"))
        .SetFontSize(10.0)
        .SetFontWeight(400)
        .SetItalic(false)
        .SetUnderline(false)
        .SetTextColor(QColor(0, 0, 0))
        .SetInterior(QColor(255, 255, 255))
        .SetBorders(CGridBorder{GridPenStyle::None, 1, QColor(0, 0, 0)})
        .SetHorizontalAlignment(GridHAlign::Left)
        .SetVerticalAlignment(GridVAlign::Top)
        .SetWrapText(true)
        .SetReadOnly(false)
        .SetEnabled(true)
        .SetMaxLength(0);
    return s;
}

QString CGridStyle::FormatNumber(double number)
{
    return QString::asprintf("%.13g", number);
}

double CGridStyle::GetDoubleValue() const
{
    if (!m_value)
        return 0.0;
    if (m_value->isNumber)
        return m_value->number;
    return m_value->text.trimmed().toDouble();
}

CGridStyle &CGridStyle::SetValue(const QString &text)
{
    m_value = Value{text, false, 0.0};
    return *this;
}

CGridStyle &CGridStyle::SetValue(double number)
{
    m_value = Value{FormatNumber(number), true, number};
    return *this;
}

const CGridStyle::Look CGridStyle::kNoLook;

CGridStyle::Look &CGridStyle::editLook()
{
    if (!m_look)
        m_look = std::make_shared<Look>();
    else if (m_look.use_count() > 1)
        m_look = std::make_shared<Look>(*m_look);
    return *m_look;
}

CGridStyle &CGridStyle::SetBorders(const CGridBorder &b)
{
    Look &l = editLook();
    l.m_borderLeft = l.m_borderTop = l.m_borderRight = l.m_borderBottom = b;
    return *this;
}

QString CGridStyle::GetUserAttribute(const QString &name) const
{
    const auto &attributes = look().m_attributes;
    const auto it = attributes.find(name);
    return it == attributes.end() ? QString() : it->second;
}

CGridStyle &CGridStyle::SetUserAttribute(const QString &name, const QString &value)
{
    editLook().m_attributes[name] = value;
    return *this;
}

CGridStyle &CGridStyle::ResetUserAttribute(const QString &name)
{
    if (look().m_attributes.count(name) != 0)
        editLook().m_attributes.erase(name);
    return *this;
}

const std::optional<CGridBorder> &CGridStyle::border(GridSide s) const
{
    const Look &l = look();
    switch (s) {
    case GridSide::Left: return l.m_borderLeft;
    case GridSide::Top: return l.m_borderTop;
    case GridSide::Right: return l.m_borderRight;
    case GridSide::Bottom: break;
    }
    return l.m_borderBottom;
}

std::optional<CGridBorder> &CGridStyle::border(GridSide s)
{
    // Detached first: the side then found is this style's own.
    editLook();
    return const_cast<std::optional<CGridBorder> &>(std::as_const(*this).border(s));
}

template <typename F> void CGridStyle::Look::forEachField(const Look &o, F &&f)
{
    f(m_faceName, o.m_faceName);
    f(m_fontSize, o.m_fontSize);
    f(m_fontWeight, o.m_fontWeight);
    f(m_italic, o.m_italic);
    f(m_underline, o.m_underline);
    f(m_textColor, o.m_textColor);
    f(m_interior, o.m_interior);
    f(m_borderLeft, o.m_borderLeft);
    f(m_borderTop, o.m_borderTop);
    f(m_borderRight, o.m_borderRight);
    f(m_borderBottom, o.m_borderBottom);
    f(m_hAlign, o.m_hAlign);
    f(m_vAlign, o.m_vAlign);
    f(m_wrapText, o.m_wrapText);
    f(m_readOnly, o.m_readOnly);
    f(m_enabled, o.m_enabled);
    f(m_maxLength, o.m_maxLength);
    f(m_choiceList, o.m_choiceList);
}

CGridStyle &CGridStyle::ChangeStyle(const CGridStyle &other, GridStyleMode mode)
{
    switch (mode) {
    case GridStyleMode::Copy:
        *this = other;
        break;
    case GridStyleMode::Override:
    case GridStyleMode::ApplyNew: {
        // ApplyNew takes only what this style lacks; Override takes all the other has.
        const bool keepOwn = mode == GridStyleMode::ApplyNew;
        const auto take = [keepOwn](auto &mine, const auto &theirs) {
            if (theirs && !(keepOwn && mine))
                mine = theirs;
        };
        take(m_value, other.m_value);
        take(m_control, other.m_control);
        // Over no look of its own, this one's becomes the other's, shared.
        if (!m_look)
            m_look = other.m_look;
        else if (other.m_look && m_look != other.m_look) {
            Look &mine = editLook();
            mine.forEachField(*other.m_look, take);
            for (const auto &[k, v] : other.m_look->m_attributes) {
                if (keepOwn)
                    mine.m_attributes.emplace(k, v);
                else
                    mine.m_attributes[k] = v;
            }
        }
        break;
    }
    case GridStyleMode::Exclude:
        if (other.m_value)
            m_value.reset();
        if (other.m_control)
            m_control.reset();
        if (m_look && other.m_look) {
            // Read the other's look before this one is detached: it may be the same.
            const std::shared_ptr<Look> theirs = other.m_look;
            Look &mine = editLook();
            mine.forEachField(*theirs, [](auto &m, const auto &t) {
                if (t)
                    m.reset();
            });
            for (const auto &kv : theirs->m_attributes)
                mine.m_attributes.erase(kv.first);
        }
        break;
    }
    return *this;
}

} // namespace zolva::platform
