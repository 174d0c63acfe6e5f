// The technical sheet that heads a section's entry in the price detail, and
// the section's row of octave-band attenuation in the unit's sound summary.

#include "platform/Helpers.h"
#include "pricing/OperationTimes.h"
#include "pricing/PricingEngineHooks.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/SheetLines.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"

using zolva::platform::CCoreGrid;
using zolva::pricing::BoldStyle;
using zolva::pricing::CSheetLines;
using zolva::pricing::InvertedStyle;
namespace SheetCol = zolva::pricing::SheetCol;

namespace {
constexpr int kTechnicalValueCol = 13;
constexpr int kTechnicalRows = 8;

// Module accessories are numbered after the unit's sections, one per
// module, as they are saved; their own position is where they were made.
int ItemNumber(CBaseSect &section)
{
    const std::optional<int> module = section.GetModuleAccessoryIndex();
    COffer *unit = section.GetOffer();
    if (!module || !unit)
        return section.GetPosition();
    return unit->GetSectionCount() + *module + 1;
}
} // namespace

void zolva::pricing::FillTechnicalSheet(CBaseSect &section, CCoreGrid &grid)
{
    CSheetLines lines(grid);
    const int r = grid.GetRowCount() + 1;
    grid.InsertRows(r, kTechnicalRows);

    lines.Text(r, SheetCol::Item, QString::number(ItemNumber(section)));
    lines.Style(r, SheetCol::Item, InvertedStyle(9));
    lines.Text(r, SheetCol::Label, zolva::pricing::GetTypeName(section));
    lines.Style(r, SheetCol::Label, BoldStyle(9, true));

    COffer *unit = section.GetOffer();
    const int width = unit ? unit->GetWidthAt(99) + unit->GetProfileAllowance() : 0;
    const auto row = [&](int offset, const QString &label) {
        lines.Text(r + offset, SheetCol::Label, label);
        lines.Style(r + offset, SheetCol::Label, BoldStyle(8));
        lines.Style(r + offset, kTechnicalValueCol, BoldStyle(8));
    };
    row(2, QStringLiteral("Length"));
    lines.Number(r + 2, kTechnicalValueCol, double(section.m_nComputedLength + section.m_nLengthAddition));
    row(3, QStringLiteral("Dimensions"));
    lines.Text(r + 3, kTechnicalValueCol, QStringLiteral("%1 x %2").arg(width).arg(section.GetHeight()));
    row(4, QStringLiteral("Weight"));
    lines.Number(r + 4, kTechnicalValueCol, RoundValue(section.GetWeight(), 2));
    row(5, section.m_bUpperLevel ? QStringLiteral("Section overlap") : QStringLiteral("In-line section"));
    // The operation times are rebuilt here; the cost report that follows lists them.
    row(6, QStringLiteral("Working time (min)"));
    lines.Number(r + 6, kTechnicalValueCol, RoundValue(zolva::pricing::CalcOperationTimes(section), 2));
    row(7, QStringLiteral("Pressure drop"));
    lines.Number(r + 7, kTechnicalValueCol, section.GetPressureDrop(0));
}

void zolva::pricing::FormatDataLines(CBaseSect &section, CCoreGrid &grid, int &row, bool upperLevel)
{
    if (section.GetLength() <= 0 && section.m_nType != SECT_MIXING_BOX_1)
        return;
    using zolva::pricing::UiLanguage;
    CSheetLines lines(grid);
    ++row;
    grid.InsertRows(row, 1);
    const QString side = upperLevel ? UiLanguage::GetText(53220) : UiLanguage::GetText(53210);
    lines.Text(row, SheetCol::Label, zolva::pricing::GetTypeName(section) + side);
    lines.Text(row, 16, UiLanguage::GetText(53160));
    for (int band = 0; band < 8; ++band)
        lines.Text(row, 18 + 3 * band, QString::asprintf("%.1f", section.m_dAttenuation[size_t(band)]));
}
