#pragma once

// What a print of a unit shows of the order it walks the unit in: the
// controls formula variables over its air lines (air openings, bypasses,
// probe counts) and the sections whose data sheets the unit report prints,
// in the order it prints them.

#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/FormulaVariables.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace zolva::test {

// The unit report's view, noting the position of the section of each sheet
// put in (a sheet of no section of the unit, a module's accessories, is not
// noted), and the kind of a section whose sheet the installation lacks
// where its notice goes.
class SheetOrder : public CPrnGridView {
public:
    explicit SheetOrder(COffer &unit) : m_unit(unit) {}
    // Every data sheet comes in as a page too, the kinds that put their
    // sheets in as pages (fans, recoveries) directly.
    void AppendReportPage(const zolva::platform::CCoreGrid &grid, bool allowBreak, int at = -1) override
    {
        if (m_arrMissingSheets.size() > m_noticed)
            m_sheets << QStringLiteral("(%1)").arg(m_arrMissingSheets[m_noticed++].trimmed());
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (&m_unit.GetSection(i)->m_grid == &grid)
                m_sheets << QString::number(i + 1);
        CPrnGridView::AppendReportPage(grid, allowBreak, at);
    }
    QStringList m_sheets;

private:
    COffer &m_unit;
    qsizetype m_noticed = 0;
};

// The twelve controls variables over the lines, in one line.
inline QString LineVariables(COffer &unit)
{
    QStringList values;
    for (const char *name : {"AIRSEZ_IFA", "AIRSEZ_IEA", "AIRSEZ_OFA", "AIRSEZ_OEA", "AIRSEZ_IsBHOF", "AIRSEZ_IsBHOE",
                             "NSONDA_TM", "NSONDA_TCM", "NSONDA_HM", "NSONDA_TR", "NSONDA_TCR", "NSONDA_HR"})
        values << QString::number(zolva::pricing::UnitFormulaVariable(unit, QLatin1String(name)));
    return values.join(QLatin1Char(' '));
}

// The sections the unit report prints data sheets of, in order.
inline QString ReportSheets(COffer &unit)
{
    EXPECT_TRUE(AppPrintLanguage().Open(QStringLiteral("English")));
    SheetOrder view(unit);
    view.SetOffer(&unit);
    view.OnInitialUpdate();
    zolva::reports::BuildUnitReport(unit, &view, 0);
    return view.m_sheets.join(QLatin1Char(' '));
}

// Whether some section's sheet comes before that of a section ahead of it
// in the unit.
inline bool OutOfUnitOrder(const QString &sheets)
{
    int last = 0;
    for (const QString &s : sheets.split(QLatin1Char(' '))) {
        const int position = s.toInt();
        if (position > 0 && position < last)
            return true;
        last = std::max(last, position);
    }
    return false;
}

} // namespace zolva::test
