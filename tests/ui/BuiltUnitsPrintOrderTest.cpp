// The order a print walks a unit in, on units of every palette kind built in
// the window from scratch: the controls formula variables over its air lines
// (air openings, bypasses, probe counts), the sections whose data sheets the
// unit report prints, in the order it prints them. The demo offers' test
// holds a unit printed out of its section order.

#include "BuiltUnitsFixture.h"

#include "PrintOrderProbe.h"

namespace {

class BuiltUnitsPrintOrder : public zolva::test::BuiltUnits {};

} // namespace

ZOLVA_OFFERTE_ENGINES(BuiltUnitsPrintOrder);

TEST_P(BuiltUnitsPrintOrder, ControlsVariablesAndReportSheetsFollowTheLines)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the order is the same on every engine";
    struct Expected {
        const char *variables; // after the price
        const char *sheets;
    };
    const std::map<std::string, Expected> expected = {
        {"one-line kinds",
         {"1 1 30 30 23 -1 6 5 3 0 0 0",
          "1 3 4 5 7 8 10 11 13 14 16 17 18 19 20 21 22 23 25 26 28 29 30"}},
        {"filters, execution 3", {"1 1 9 9 7 -1 2 2 0 0 0 0", "1 2 3 4 5 6 7 9"}},
        {"plate", {"7 1 9 7 -1 3 1 0 0 2 1 0", "1 2 3 4 7 9"}},
        {"rotary", {"7 1 9 7 -1 3 1 0 0 2 1 0", "1 2 3 4 7 9"}},
        {"three dampers", {"3 1 6 3 5 -1 2 1 0 1 0 0", "1 3 5 6"}},
        {"run-around coil", {"1 1 3 3 -1 -1 1 1 0 0 0 0", "1 2 3"}},
    };
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        // Priced: the variables as the price read them.
        const QString variables = zolva::test::LineVariables(Unit());
        const QString sheets = zolva::test::ReportSheets(Unit());
        // A second print of the unit walks it alike, and the variables read
        // after the print are those read after the price.
        EXPECT_EQ(zolva::test::ReportSheets(Unit()), sheets);
        EXPECT_EQ(zolva::test::LineVariables(Unit()), variables);
        const Expected &e = expected.at(c.name);
        EXPECT_EQ(variables.toStdString(), e.variables);
        EXPECT_EQ(sheets.toStdString(), e.sheets);
    }
}
