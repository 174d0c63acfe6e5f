#pragma once

// Cell styles and ranges of the window-less grid (CCoreGrid). A style holds
// only the attributes that were set on it; the grid composes a cell's look
// from the cell's own style, its row's, its column's and the standard style,
// in that order of precedence. Rows and columns are 1-based; row 0 and
// column 0 are the header row and column.

#include <QColor>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace zolva::platform {

// Cell control ids. The kit's own controls get ids of ours; the program's
// picture and chart controls keep the ids the reports register them under.
namespace GridControlId {
inline constexpr int Edit = 52500;
inline constexpr int Static = 52501;
inline constexpr int Header = 52502;
inline constexpr int CheckBox = 52503;
inline constexpr int CheckBox3d = 52504;
inline constexpr int DropDownList = 52505;
inline constexpr int TabbedDropDownList = 52506;
inline constexpr int ComboBox = 52507;
inline constexpr int PushButton = 52508;
inline constexpr int RichText = 52534;
inline constexpr int Bitmap = 59144;   // CGXBitmapControl: value = picture file
inline constexpr int Drawing = 59145;  // CGXDrawingControl: value = unit drawing name
inline constexpr int FanGraph = 59148; // fan-curve chart: value = curves in text form
inline constexpr int Cad = 59151;      // CGXCadControl: value = CAD drawing file
} // namespace GridControlId

// User attribute names the kit's controls read.
namespace GridAttribute {
inline const QString CheckedValue = QStringLiteral("Checkbox: Checked Value");
inline const QString UncheckedValue = QStringLiteral("Checkbox: Unchecked Value");
inline const QString TabListKeyColumn = QStringLiteral("TabList: Key Column");
inline const QString TabListTextColumn = QStringLiteral("TabList: Text Column");
inline const QString TabListShowAllColumns = QStringLiteral("TabList: Show all columns");
} // namespace GridAttribute

enum class GridHAlign { Left, Center, Right };
enum class GridVAlign { Top, Center, Bottom };
enum class GridPenStyle { None, Solid, Dash, Dot, DashDot };
enum class GridSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// How SetStyleRange combines a style with the one already stored.
enum class GridStyleMode {
    Override, // the given style's attributes replace the stored ones, others stay
    ApplyNew, // only attributes the stored style does not have yet are taken
    Copy,     // the stored style becomes the given style
    Exclude,  // the attributes set in the given style are removed
};

struct CGridBorder {
    GridPenStyle style = GridPenStyle::Solid;
    int width = 1; // logical pixels (1/96 inch)
    QColor color = QColor(0, 0, 0);
    bool operator==(const CGridBorder &) const = default;
};

// A rectangle of cells, or whole rows, whole columns, or the whole table.
struct CGridRange {
    enum class Kind { Cells, Rows, Cols, Table };
    Kind kind = Kind::Cells;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    static CGridRange Cell(int row, int col) { return {Kind::Cells, row, col, row, col}; }
    static CGridRange Cells(int top, int left, int bottom, int right) { return {Kind::Cells, top, left, bottom, right}; }
    static CGridRange Rows(int from, int to) { return {Kind::Rows, from, 0, to, 0}; }
    static CGridRange Cols(int from, int to) { return {Kind::Cols, 0, from, 0, to}; }
    static CGridRange Table() { return {Kind::Table, 0, 0, 0, 0}; }

    int Height() const { return bottom - top + 1; }
    int Width() const { return right - left + 1; }
    bool Contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool Intersects(const CGridRange &o) const
    {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    // The cells this range stands for in a grid of the given size.
    CGridRange Bounded(int rowCount, int colCount) const;
    bool operator==(const CGridRange &) const = default;
};

class CGridStyle {
public:
    // The kit's standard style: every attribute set to its default.
    static CGridStyle Standard();

    bool IsEmpty() const { return !m_value && !m_control && (!m_look || *m_look == kNoLook); }

    // Value: a text, or a number shown in the general format ("%.13g").
    bool HasValue() const { return m_value.has_value(); }
    // By reference: the fills compare cell texts by the ten thousand.
    const QString &GetValue() const { return m_value ? m_value->text : kNoText; }
    bool IsNumber() const { return m_value && m_value->isNumber; }
    double GetDoubleValue() const;
    CGridStyle &SetValue(const QString &text);
    CGridStyle &SetValue(double number);
    CGridStyle &ResetValue() { m_value.reset(); return *this; }
    static QString FormatNumber(double number);

    bool HasControl() const { return m_control.has_value(); }
    int GetControl() const { return m_control.value_or(GridControlId::Edit); }
    CGridStyle &SetControl(int id) { m_control = id; return *this; }

    bool HasFaceName() const { return look().m_faceName.has_value(); }
    QString GetFaceName() const { return look().m_faceName.value_or(QStringLiteral("Arial")); }
    CGridStyle &SetFaceName(const QString &face) { editLook().m_faceName = face; return *this; }

    bool HasFontSize() const { return look().m_fontSize.has_value(); }
    double GetFontSize() const { return look().m_fontSize.value_or(10.0); } // points
    CGridStyle &SetFontSize(double points) { editLook().m_fontSize = points; return *this; }

    bool HasFontWeight() const { return look().m_fontWeight.has_value(); }
    int GetFontWeight() const { return look().m_fontWeight.value_or(400); } // 400 normal, 700 bold
    CGridStyle &SetFontWeight(int weight) { editLook().m_fontWeight = weight; return *this; }
    bool IsBold() const { return GetFontWeight() >= 600; }
    CGridStyle &SetBold(bool bold) { return SetFontWeight(bold ? 700 : 400); }

    bool HasItalic() const { return look().m_italic.has_value(); }
    bool GetItalic() const { return look().m_italic.value_or(false); }
    CGridStyle &SetItalic(bool on) { editLook().m_italic = on; return *this; }

    bool HasUnderline() const { return look().m_underline.has_value(); }
    bool GetUnderline() const { return look().m_underline.value_or(false); }
    CGridStyle &SetUnderline(bool on) { editLook().m_underline = on; return *this; }

    bool HasTextColor() const { return look().m_textColor.has_value(); }
    QColor GetTextColor() const { return look().m_textColor.value_or(QColor(0, 0, 0)); }
    CGridStyle &SetTextColor(const QColor &c) { editLook().m_textColor = c; return *this; }

    bool HasInterior() const { return look().m_interior.has_value(); }
    QColor GetInterior() const { return look().m_interior.value_or(QColor(255, 255, 255)); }
    CGridStyle &SetInterior(const QColor &c) { editLook().m_interior = c; return *this; }

    bool HasBorder(GridSide side) const { return border(side).has_value(); }
    CGridBorder GetBorder(GridSide side) const
    {
        return border(side).value_or(CGridBorder{GridPenStyle::None, 1, QColor(0, 0, 0)});
    }
    CGridStyle &SetBorder(GridSide side, const CGridBorder &b) { border(side) = b; return *this; }
    CGridStyle &SetBorders(const CGridBorder &b); // all four sides

    bool HasHorizontalAlignment() const { return look().m_hAlign.has_value(); }
    GridHAlign GetHorizontalAlignment() const { return look().m_hAlign.value_or(GridHAlign::Left); }
    CGridStyle &SetHorizontalAlignment(GridHAlign a) { editLook().m_hAlign = a; return *this; }

    bool HasVerticalAlignment() const { return look().m_vAlign.has_value(); }
    GridVAlign GetVerticalAlignment() const { return look().m_vAlign.value_or(GridVAlign::Top); }
    CGridStyle &SetVerticalAlignment(GridVAlign a) { editLook().m_vAlign = a; return *this; }

    bool HasWrapText() const { return look().m_wrapText.has_value(); }
    bool GetWrapText() const { return look().m_wrapText.value_or(true); }
    CGridStyle &SetWrapText(bool on) { editLook().m_wrapText = on; return *this; }

    bool HasReadOnly() const { return look().m_readOnly.has_value(); }
    bool GetReadOnly() const { return look().m_readOnly.value_or(false); }
    CGridStyle &SetReadOnly(bool on) { editLook().m_readOnly = on; return *this; }

    bool HasEnabled() const { return look().m_enabled.has_value(); }
    bool GetEnabled() const { return look().m_enabled.value_or(true); }
    CGridStyle &SetEnabled(bool on) { editLook().m_enabled = on; return *this; }

    // Longest text an editor accepts; 0 = no limit.
    bool HasMaxLength() const { return look().m_maxLength.has_value(); }
    int GetMaxLength() const { return look().m_maxLength.value_or(0); }
    CGridStyle &SetMaxLength(int n) { editLook().m_maxLength = n; return *this; }

    // The list of a drop-down or the label of a check box, lines split by "\n".
    bool HasChoiceList() const { return look().m_choiceList.has_value(); }
    const QString &GetChoiceList() const { return look().m_choiceList ? *look().m_choiceList : kNoText; }
    CGridStyle &SetChoiceList(const QString &list) { editLook().m_choiceList = list; return *this; }

    // Named extra settings of a control ("Checkbox: Checked Value" = "1").
    bool HasUserAttribute(const QString &name) const { return look().m_attributes.count(name) != 0; }
    QString GetUserAttribute(const QString &name) const;
    CGridStyle &SetUserAttribute(const QString &name, const QString &value);
    CGridStyle &ResetUserAttribute(const QString &name);
    const std::map<QString, QString> &UserAttributes() const { return look().m_attributes; }

    // Combines `other` into this style by `mode`.
    CGridStyle &ChangeStyle(const CGridStyle &other, GridStyleMode mode = GridStyleMode::Override);
    // Takes every attribute this style lacks from `base` (composition).
    CGridStyle &Inherit(const CGridStyle &base) { return ChangeStyle(base, GridStyleMode::ApplyNew); }

    bool operator==(const CGridStyle &o) const
    {
        return m_value == o.m_value && m_control == o.m_control && (m_look == o.m_look || look() == o.look());
    }

private:
    struct Value {
        QString text;
        bool isNumber = false;
        double number = 0.0;
        bool operator==(const Value &) const = default;
    };

    std::optional<CGridBorder> &border(GridSide s);
    const std::optional<CGridBorder> &border(GridSide s) const;
    std::optional<Value> m_value;
    std::optional<int> m_control;
    // The attributes a cell seldom has of its own, shared between copies
    // until one of them is changed: a value cell stays small, and a style
    // copied onto many cells costs no allocation per cell.
    struct Look {
        std::optional<QString> m_faceName;
        std::optional<double> m_fontSize;
        std::optional<int> m_fontWeight;
        std::optional<bool> m_italic;
        std::optional<bool> m_underline;
        std::optional<QColor> m_textColor;
        std::optional<QColor> m_interior;
        std::optional<CGridBorder> m_borderLeft;
        std::optional<CGridBorder> m_borderTop;
        std::optional<CGridBorder> m_borderRight;
        std::optional<CGridBorder> m_borderBottom;
        std::optional<GridHAlign> m_hAlign;
        std::optional<GridVAlign> m_vAlign;
        std::optional<bool> m_wrapText;
        std::optional<bool> m_readOnly;
        std::optional<bool> m_enabled;
        std::optional<int> m_maxLength;
        std::optional<QString> m_choiceList;
        std::map<QString, QString> m_attributes;
        bool operator==(const Look &) const = default;
        template <typename F> void forEachField(const Look &other, F &&f);
    };
    static const Look kNoLook;
    static inline const QString kNoText;
    const Look &look() const { return m_look ? *m_look : kNoLook; }
    // The look of this style alone, to be changed.
    Look &editLook();
    std::shared_ptr<Look> m_look; // null: none of its attributes set
};

} // namespace zolva::platform
