/*
 * Empties the grid and refills it in one pass from three lists of the offer. The three loops share
 * small helpers: append() takes the next row number from the grid's own row count, and set() and
 * setNumber() write single cells. A line that fails its loop's filter takes no row, so the rows
 * stay without gaps. The loops must keep their order, because the group numbers of the section
 * lines continue from what the loop over the unit's parts has shown.
 */
#include "reports/BomGrid.h"

#include "model/Offer.h"
#include "platform/CoreGrid.h"
#include "platform/GridStyle.h"
#include "platform/Helpers.h"
#include "pricing/SheetTexts.h"

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::pricing::UiLanguage;

void FillBillOfMaterials(COffer &offer, CCoreGrid &grid, double f)
{
    const size_t lines = offer.m_arrBomLines.size();
    // Dropping the rows first makes append() count from 1 again, however full the grid was on
    // entry.
    grid.SetRowCount(0);
    grid.SetColCount(10);
    const QString titles[11] = {UiLanguage::GetText(79180), UiLanguage::GetText(79090), UiLanguage::GetText(79110),
                                UiLanguage::GetText(79110), UiLanguage::GetText(79110), UiLanguage::GetText(79120),
                                UiLanguage::GetText(79130), UiLanguage::GetText(79140), UiLanguage::GetText(79150),
                                UiLanguage::GetText(79160), UiLanguage::GetText(79170)};
    for (int c = 0; c <= 10; ++c)
        grid.SetValueRange(CGridRange::Cell(0, c), titles[c]);
    const int widths[10] = {200, 200, 0, 0, 40, 60, 105, 105, 105, 105};
    for (int c = 1; c <= 10; ++c) {
        // The widths start at column 1, hence c - 1. A width of 0 hides the column: 3 and 4 still
        // receive their texts below but do not show. With f = 1.5, column 5 becomes 60 wide.
        grid.SetColWidth(c, c, int(widths[c - 1] * f));
        grid.HideCols(c, c, widths[c - 1] == 0);
    }

    const auto append = [&grid] {
        const int row = grid.GetRowCount() + 1;
        grid.SetRowCount(row);
        // The emphasis belongs to row 1, whichever of the three lists fills it.
        if (row == 1)
            grid.SetStyleRange(CGridRange::Rows(1, 1), CGridStyle().SetFontWeight(700).SetTextColor(QColor(128, 0, 0)));
        return row;
    };
    const auto set = [&grid](int row, int col, const QString &text) {
        grid.SetValueRange(CGridRange::Cell(row, col), text);
    };
    const auto setNumber = [&grid](int row, int col, double value) {
        grid.SetValueRange(CGridRange::Cell(row, col), value);
    };

    // Structure components.
    for (const infoCompStrut &part : offer.StructureComponents) {
        // The negated test also skips a value that is not a number.
        if (!(part.m_dValue > 0.0))
            continue;
        const int r = append();
        if (r == 1)
            set(r, 1, UiLanguage::GetText(502196));
        // The total is taken from the rounded quantity, so the shown figures multiply out: 1.234
        // at a price of 10 shows 1.23 and 12.30.
        const double quantity = RoundValue(part.m_dValue, 2);
        set(r, 2, part.m_strDescr);
        set(r, 5, part.m_strCode);
        setNumber(r, 6, quantity);
        set(r, 7, FormatCurrency(part.m_curPrice));
        set(r, 8, FormatCurrency(CurrencyTimesFactor(quantity, part.m_curPrice)));
        set(r, 9, part.m_strDescr2);
    }

    // The unit's own sheet-metal parts.
    bool partsShown = false;
    for (const CQuotaLamiera &part : offer.m_arrUnitParts) {
        const double amount = part.m_dAmount;
        const double total = CurrencyToDouble(part.m_curCost);
        // A positive amount is also what the division for the unit price below relies on.
        if (!(amount > 0.0) || !part.m_bIncluded || !(total > 0.0))
            continue;
        const int r = append();
        if (!partsShown)
            set(r, 1, QString::asprintf("%02d ", 2) + UiLanguage::GetText(79190));
        partsShown = true;
        set(r, 2, part.m_nTextId > 0 ? UiLanguage::GetText(part.m_nTextId) : part.m_strText1);
        set(r, 5, part.m_strCode);
        // Here the cost covers the whole amount and the unit price is derived from it: an amount
        // of 4 costing 100 shows 25 each.
        setNumber(r, 6, RoundValue(amount, 2));
        set(r, 7, FormatCurrency(CurrencyTimesFactor(1.0 / amount, part.m_curCost)));
        set(r, 8, FormatCurrency(part.m_curCost));
        set(r, 9, part.spec().m_strExtraA);
    }

    // The sections' lines: a new group whenever the section changes.
    int group = partsShown ? 3 : 2;
    int lastPosition = -1;
    // Opens a group at the first shown line even if its position happens to be -1.
    bool first = true;
    for (size_t i = 0; i < lines && i < offer.m_arrBomLines.size(); ++i) {
        const elemdistbase &line = offer.m_arrBomLines[i];
        // Skipped lines leave lastPosition alone, so the heading lands on the first line of a
        // section that is really shown.
        if (line.m_dQuantity == 0.0 || line.m_nSectionType == 11000)
            continue;
        const int r = append();
        const QString &text = line.m_strDescription;
        // "A;B;C" puts A in column 2, B in column 3 and C in column 4; further semicolons stay in
        // column 4's text.
        const int a = int(text.indexOf(QLatin1Char(';')));
        if (a < 0) {
            set(r, 2, text);
        } else {
            const int b = int(text.indexOf(QLatin1Char(';'), a + 1));
            set(r, 2, text.left(a));
            if (b < 0) {
                set(r, 4, text);
            } else {
                set(r, 3, text.mid(a + 1, b - a - 1));
                set(r, 4, text.mid(b + 1));
            }
        }
        if (first || line.m_nPosition != lastPosition) {
            set(r, 1, QString::asprintf("%02d ", group) + line.m_strSectionTypeText);
            // With unit parts shown, positions 1, 1, 4 give the headings 03, none and 04; without
            // them the count starts at 02.
            ++group;
        }
        first = false;
        lastPosition = line.m_nPosition;
        const double quantity = RoundValue(line.m_dQuantity, 2);
        set(r, 5, line.m_strArticleCode);
        setNumber(r, 6, quantity);
        set(r, 7, FormatCurrency(line.m_curItemPrice));
        set(r, 8, FormatCurrency(CurrencyTimesFactor(quantity, line.m_curItemPrice)));
        set(r, 9, line.m_strPriceCode);
        if (line.m_nKindCode >= 1000)
            grid.SetStyleRange(CGridRange::Cell(r, 2), CGridStyle().SetInterior(QColor(200, 200, 200)));
        else if (line.m_nKindCode == 40)
            grid.SetStyleRange(CGridRange::Cell(r, 2), CGridStyle().SetInterior(QColor(220, 247, 247)));
        if (line.m_nKindCode == 20 && !line.m_strDetail.isEmpty()) {
            // The detail gets a row of its own, without heading, quantity or price.
            const int extra = append();
            set(extra, 2, line.m_strDetail);
            grid.SetStyleRange(CGridRange::Cell(extra, 2),
                               CGridStyle().SetItalic(true).SetInterior(QColor(244, 244, 223)));
        }
    }
}
