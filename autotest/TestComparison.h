#pragma once

// The comparison of a test with the valid test of its company: the pairs
// (IDOFFER, IDRIGAOFFER) of both whose compared figures differ, and the
// units of the valid test that the new test lacks. A NULL against a value is
// a difference (a figure that was not written is not an equal one).

#include "db/DBCmdBase.h"

#include <QString>

#include <optional>
#include <vector>

namespace zolva::autotest {

// The figures compared, in the order of the comparison's columns.
inline constexpr const char *kComparedColumns[] = {"PREZZO",    "PESO",     "LUNGHEZZA", "NPANNELLI",
                                                   "NSEZIONI",  "TOTORE",   "COSTOORE",  "MQPANNELLI",
                                                   "CLASSEE",   "ALTEZZA",  "BASE"};

struct DifferingPair {
    int offerId = 0, unitRowId = 0;
    std::vector<QString> columns; // the compared columns that differ
};

struct TestComparison {
    std::vector<DifferingPair> differing;
    std::vector<std::pair<int, int>> missing; // (IDOFFER, IDRIGAOFFER) of the valid test only
    bool Positive() const { return differing.empty() && missing.empty(); }
};

// nullopt when a statement failed (`error` says which).
std::optional<TestComparison> CompareTests(CDBCmdBase &db, int validTestId, int testId, QString *error = nullptr);

// The number of [TEST ROWS] rows of a test; 0 when it cannot be read.
int CountTestRows(CDBCmdBase &db, int testId);

} // namespace zolva::autotest

namespace zolva::autotest {

// The grid's difference code of a cell: how far, in whole per cent, the
// valid test's value (the integer part of its cell) lies from the compared
// one; nullopt when they agree within 0.01 or the compared value is 0.
inline constexpr int kDiffNoValueColumn = -1000;
std::optional<int> DifferenceCode(double validCell, double compared);

} // namespace zolva::autotest
