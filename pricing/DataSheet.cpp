// The base data sheet of a section: its template loaded from the report
// folder, the codes of its cells resolved, optional rows dropped, compacted
// columns closed up, and the sheet appended to the report; the base answers
// of the report variables; the heading row that the controls options add.

#include "platform/AppState.h"
#include "pricing/PricingEngineHooks.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/ReportHooks.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "pricing/SheetTexts.h"
#include "platform/Helpers.h"

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
namespace GridControlId = zolva::platform::GridControlId;

namespace {

// The number after a two-character code: its leading digits, 0 without.
int CodeNumber(const QString &text, int pos) { return StringToInt(QStringView(text).mid(pos + 2)); }

// Turns the single blank that BaseReportVariable gives for "no value" into an empty text, so that
// FillBaseDataSheet can see that the row has nothing to show.
QString TrimmedLeft(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

// Leaves leading blanks alone, so an indented value stays indented when it is moved up a compacted
// column.
QString TrimmedRight(const QString &text)
{
    int n = int(text.size());
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// Removes the first occurrence of a code from the working copy of a cell.
void RemoveCode(QString &working, const QString &code)
{
    const int at = int(working.indexOf(code));
    if (at >= 0)
        working.remove(at, int(code.size()));
}

// The pressure-drop line of a language text: its first "(V1)" replaced.
QString PressureDropText(int textId, const QString &value)
{
    QString text = zolva::pricing::PrintLanguage::GetText(textId);
    ReplaceInString(QStringLiteral("(V1)"), text, value);
    return text;
}

// Rounds with the same call that decides whether a pressure drop is shown, so a drop that passes
// that test is not printed as 0.
QString WholeNumber(double value) { return QString::asprintf("%.0f", RoundValue(value, 0)); }

} // namespace

namespace zolva::pricing {

bool LoadBaseDataSheet(CBaseSect &section)
{
    if (section.m_strTemplate.isEmpty())
        return false;
    // Loading into a local grid first leaves the section's grid as it was when the template cannot
    // be read.
    zolva::platform::CCoreGrid loaded;
    if (!loaded.LoadLayout(AppState().m_strReportPath + section.m_strTemplate).ok())
        return false;
    section.m_grid.SetParam(loaded.GetParam());
    return true;
}

// Walks the sheet cell by cell and answers the codes in a fixed order. One cell may hold several
// codes: most are looked up in the untouched text, while the working copy loses them one by one. A
// null target means the section's own grid.
void FillBaseDataSheet(CBaseSect &section, CCoreGrid *target)
{
    CCoreGrid &grid = target ? *target : section.m_grid;
    const int cols = grid.GetColCount();
    const bool mixingBox = section.m_nType == SECT_MIXING_BOX_1 || section.m_nType == SECT_MIXING_BOX_2 ||
                           section.m_nType == SECT_MIXING_BOX_3;
    // These two outlive the row: a column opened by "/i" stays compacted over the following rows
    // until an "/e" in any column or another "/i". Only one column can be compacted at a time.
    int compactCol = -1;
    int targetRow = 0;

    // The row count is read anew on each turn because rows are removed inside the loop.
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        bool optional = false;
        bool empty = true;
        for (int col = 1; col <= cols; ++col) {
            const QString text = grid.GetValueRowCol(row, col);
            if (text.isEmpty())
                continue;
            // A block that starts with a code or a text is read once, at its first cell.
            const CGridRange *block = grid.CoveredRangeStartingAt(row, col);
            const int blockEnd = block ? block->right : col;
            const CGridRange cell = CGridRange::Cell(row, col);
            bool marked = false;
            bool replaced = false;
            QString working = text;
            QString current = text;
            // Besides writing the cell, this records the value for the compaction step and marks
            // the cell as replaced, so the clean-up further down does not write the leftover text
            // over it.
            const auto put = [&](const QString &value) {
                grid.SetValueRange(cell, value);
                current = value;
                replaced = true;
            };
            // An unmarked value keeps its row; a marked one only when it is not empty.
            const auto counts = [&](const QString &value) {
                if (!marked || !value.isEmpty())
                    empty = false;
            };

            if (text.contains(QLatin1String("/i"))) {
                targetRow = row;
                compactCol = col;
                RemoveCode(working, QStringLiteral("/i"));
            }
            if (text.contains(QLatin1String("/e"))) {
                // Switched off before the compaction step at the end of the cell, so the cell that
                // carries "/e" is itself not moved.
                compactCol = -1;
                RemoveCode(working, QStringLiteral("/e"));
            }
            if (text.contains(QLatin1String("/n"))) {
                marked = true;
                optional = true;
                RemoveCode(working, QStringLiteral("/n"));
            }
            if (const int pos = int(text.indexOf(QLatin1String("/v"))); pos >= 0) {
                QString out;
                put(ReportVariable(section, pos, text, out));
                optional = true;
                counts(TrimmedLeft(out));
            }
            if (const int pos = int(text.indexOf(QLatin1String("/d"))); pos >= 0) {
                const int n = CodeNumber(text, pos);
                bool excluded = false;
                // Numbers below 10010 may name an accessory. Mixing boxes carry theirs 1000
                // higher, so "/d1005" checks accessory 5 there, while the description is still
                // asked for with the original text. An exclusion counts only if the section has
                // price lines.
                if (n < 10010) {
                    int accessory = n;
                    if (mixingBox && n >= 1001 && n <= 1999)
                        accessory -= 1000;
                    const auto it = section.m_mapAccessori.constFind(accessory);
                    excluded = HasPriceLines(section) && it != section.m_mapAccessori.constEnd() && it->m_nEscluso;
                }
                if (excluded) {
                    // The label is blanked without being counted, so an excluded accessory does
                    // not by itself hold a marked row on the sheet.
                    put(QString());
                } else {
                    QString out;
                    put(DescriptionText(section, pos, text, out));
                    // The label of an optional row ("/n/d") goes with its values.
                    if (!marked)
                        counts(out);
                }
                RemoveCode(working, QStringLiteral("/d"));
            }
            if (text.contains(QLatin1String("/t")))
                put(zolva::pricing::GetTypeName(section));
            // Everything after the code in the working copy is the picture's value: "/n/blogo.bmp"
            // has already lost its "/n" and gives "logo.bmp".
            if (const int pos = int(working.indexOf(QLatin1String("/b"))); pos >= 0) {
                CGridStyle picture;
                picture.SetControl(GridControlId::Bitmap).SetValue(working.mid(pos + 2));
                grid.SetStyleRange(cell, picture);
                current = working.mid(pos + 2);
                replaced = true;
            }
            if (text.contains(QLatin1String("/G"))) {
                // The returned text is not written to the cell here; it serves only the compaction
                // below.
                current = ReportHooks().PlaceFanChart(section, grid, cell);
                replaced = true;
            }
            // No code may stay printed in a cell that nothing replaced.
            if (!replaced && working != text) {
                grid.SetValueRange(cell, working);
                current = working;
            }

            // Closes gaps by moving values up. With "/i" in row 5 and the values blank, "A" and
            // "B" in rows 5 to 7, "A" goes to row 5 and "B" to row 6, and row 7 is left with a
            // blank. A blank value does not advance the target row.
            if (compactCol == col) {
                const QString value = TrimmedRight(current);
                if (!value.isEmpty()) {
                    grid.SetValueRange(CGridRange::Cell(targetRow, col), value);
                    // Without a gap the target is the cell itself, and blanking it would erase the
                    // value just written.
                    if (targetRow != row)
                        grid.SetValueRange(cell, QStringLiteral(" "));
                    ++targetRow;
                }
            }
            // Skips the rest of a covered block: for one over columns 3 to 6 the loop goes on at
            // column 7.
            col = blockEnd;
        }
        // Plain texts never count as content, so they do not hold a marked row. With "/n/d6023"
        // and "/n/v6023" and a drop of 0.4, the variable answers a blank, the label is not
        // counted, and the row goes. Stepping back makes the loop read the row that moved up into
        // its place.
        if (optional && empty) {
            grid.RemoveRows(row, row);
            --row;
        }
    }
}

bool LoadSectionDataSheet(CBaseSect &section, int a, int b)
{
    // A section that implements ISectionReport answers for itself; only there do `a` and `b` have
    // a use.
    if (auto *own = dynamic_cast<ISectionReport *>(&section))
        return own->LoadDataSheetTemplate(a, b);
    return LoadBaseDataSheet(section);
}

void FillSectionDataSheet(CBaseSect &section, CCoreGrid *grid)
{
    if (auto *own = dynamic_cast<ISectionReport *>(&section))
        own->FillDataSheet(grid);
    else
        FillBaseDataSheet(section, grid);
}

void AppendSectionToReport(CBaseSect &section, IReportPages &pages)
{
    if (auto *own = dynamic_cast<ISectionReport *>(&section))
        own->AppendToReport(pages);
    else
        AppendDataSheetToReport(section, pages);
}

void AppendDataSheetToReport(CBaseSect &section, IReportPages &pages, int extraRows)
{
    pages.AppendDataSheet(section.m_grid, extraRows);
}

} // namespace zolva::pricing

// Casts across from the interface to the section, so a class that implements ISectionReport must
// also derive from CBaseSect; otherwise the reference cast throws std::bad_cast.
CBaseSect &ISectionReport::Reported() { return dynamic_cast<CBaseSect &>(*this); }
// The defaults of the interface call the base functions directly. Calling the choosing functions,
// such as LoadSectionDataSheet, would lead straight back here without end.
bool ISectionReport::LoadDataSheetTemplate(int, int) { return zolva::pricing::LoadBaseDataSheet(Reported()); }
void ISectionReport::FillDataSheet(CCoreGrid *grid) { zolva::pricing::FillBaseDataSheet(Reported(), grid); }
void ISectionReport::AppendToReport(IReportPages &pages) { zolva::pricing::AppendDataSheetToReport(Reported(), pages); }
QString &ISectionReport::GetReportVariable(int pos, const QString &text, QString &out)
{
    return zolva::pricing::BaseReportVariable(Reported(), pos, text, out);
}
QString &ISectionReport::GetDescriptionText(int pos, const QString &text, QString &out)
{
    CBaseSect &section = Reported();
    // Repeats the grid test of DescriptionText, because a section with this interface is sent here
    // before that test is reached.
    if (dynamic_cast<CBaseSectGrid *>(&section))
        return zolva::pricing::GridDescriptionText(section, pos, text, out);
    return zolva::pricing::BaseDescriptionText(section, pos, text, out);
}

namespace zolva::pricing {

void AddReportHeadingRow(CBaseSect &section, int textId, int number)
{
    CCoreGrid &grid = section.m_grid;
    const int row = grid.GetRowCount() + 1;
    grid.InsertRows(row, 1);
    QString text = PrintLanguage::GetText(textId);
    // The count is shown only from 2 upwards: 3 puts "N° 3 " before the text, while 1 leaves the
    // text alone.
    if (number > 1)
        text = QStringLiteral("N° %1 %2").arg(number).arg(text);
    // A grid without columns has no cell to hold the text.
    if (grid.GetColCount() < 1)
        grid.SetColCount(1);
    grid.SetValueRange(CGridRange::Cell(row, 1), text);
    grid.SetRowHeight(row, row, 18);
    const int brand = AppState().m_nBrand;
    const QString face = brand == 2 || brand == 3 ? QStringLiteral("Calibri")
                         : brand == 7             ? QStringLiteral("Consolas")
                                                  : QStringLiteral("Arial");
    CGridStyle style;
    style.SetFaceName(face).SetFontSize(9).SetInterior(QColor(255, 255, 255));
    // The text stands in the first column only, but the whole row gets the style so that it looks
    // uniform.
    for (int col = 1; col <= grid.GetColCount(); ++col)
        grid.SetStyleRange(CGridRange::Cell(row, col), style);
}

QString &BaseReportVariable(CBaseSect &section, int pos, const QString &text, QString &out)
{
    switch (CodeNumber(text, pos)) {
    case 1001:
        out = QStringLiteral("%1 %2").arg(section.GetPosition()).arg(PrintLanguage::GetText(section.m_nTypeTextId));
        return out;
    case 1002:
        out = QStringLiteral("%1 mm").arg(section.GetLength());
        return out;
    // A drop that rounds to nothing is no drop: the line is left out.
    case 6023: {
        const double drop = section.GetPressureDrop(0);
        // Written as a negated comparison, so a drop that is not a number also counts as none.
        if (!(RoundValue(drop, 0) > 0.0))
            break;
        const int type = section.m_nType;
        if (type == SECT_MIXING_BOX_3) {
            // The share of the linked box's choice is shown apart.
            const double share = section.GetLinkedBoxPressureDrop();
            // A drop of 120 with a share of 45 prints "75 + 45". Both parts are rounded
            // separately, so they may not add up to the rounded total: 100.8 with a share of 50.4
            // prints "50 + 50".
            if (RoundValue(share, 0) > 0.0)
                out = PressureDropText(148110, WholeNumber(drop - share) + QStringLiteral(" + ") + WholeNumber(share));
            else
                out = PressureDropText(148110, WholeNumber(drop));
            return out;
        }
        const bool boxOrRecovery = type == SECT_PLATE_RECOVERY || type == SECT_ROTARY_RECOVERY;
        out = PressureDropText(boxOrRecovery ? 148110 : 148130, WholeNumber(drop));
        return out;
    }
    case 6024: {
        const double drop = section.GetPressureDrop(1);
        if (!(RoundValue(drop, 0) > 0.0))
            break;
        out = PressureDropText(148120, WholeNumber(drop));
        return out;
    }
    default:
        break;
    }
    // Unknown codes and missing drops end here. The blank overwrites the code in the cell, and
    // FillBaseDataSheet trims it away when it decides whether the row stays.
    out = QStringLiteral(" ");
    return out;
}

QString &BaseDescriptionText(const CBaseSect &section, int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(text, pos);
    // A "/d" without a number prints the section's position; any other number is a text id.
    out = n == 0 ? QString::number(section.GetPosition()) : PrintLanguage::GetText(n);
    return out;
}

QString &GridDescriptionText(CBaseSect &section, int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(text, pos);
    if (n == 0)
        return BaseDescriptionText(section, pos, text, out);
    // Numbers from 1 to 2000 are accessory values of the section, and higher ones are text ids.
    // The code is passed on whole, with its position.
    if (n <= 2000)
        return section.GetAccessoryValueText(pos, text, out);
    out = PrintLanguage::GetText(n);
    return out;
}

QString &ReportVariable(CBaseSect &section, int pos, const QString &text, QString &out)
{
    if (auto *own = dynamic_cast<ISectionReport *>(&section))
        return own->GetReportVariable(pos, text, out);
    return BaseReportVariable(section, pos, text, out);
}

QString &DescriptionText(CBaseSect &section, int pos, const QString &text, QString &out)
{
    // The section's own answer comes first, then the grid sections, then the base text; testing
    // for the grid earlier would bypass the overrides.
    if (auto *own = dynamic_cast<ISectionReport *>(&section))
        return own->GetDescriptionText(pos, text, out);
    if (dynamic_cast<CBaseSectGrid *>(&section))
        return GridDescriptionText(section, pos, text, out);
    return BaseDescriptionText(section, pos, text, out);
}

} // namespace zolva::pricing
