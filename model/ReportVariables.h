#pragma once

// The "/v" report variables as tables. A kind's table lists, in the order of
// its code lists, the codes a row answers and the text it prints, read from
// a source the kind fills once per call (the section or the offer and what
// every row needs of them). The first row that holds the code answers it.

#include <QString>

#include <span>
#include <type_traits>

namespace zolva::model {

template <class Source>
struct ReportVariable {
    int first, last; // the codes the row answers, both included
    QString (*text)(const Source &);
};

template <class Source>
const ReportVariable<Source> *FindReportVariable(std::span<const ReportVariable<Source>> table, int code)
{
    for (const ReportVariable<Source> &row : table)
        if (code >= row.first && code <= row.last)
            return &row;
    return nullptr;
}

// Writes the text of the code into out; false, and out untouched, when no
// row of the table holds the code.
template <class Source>
bool WriteReportVariable(std::span<const ReportVariable<std::type_identity_t<Source>>> table, const Source &source, int code,
                         QString &out)
{
    const ReportVariable<Source> *row = FindReportVariable(table, code);
    if (!row)
        return false;
    out = row->text(source);
    return true;
}

} // namespace zolva::model
