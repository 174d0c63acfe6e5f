#pragma once

// What the drawings ask of the reports: the offer's numbered report
// variables ("/v" codes) that fill the title block's texts. The reports
// install the resolver (COffer::GetReportValue); until then every code
// answers empty, and the title block shows a blank in its place.

#include <QString>

#include <functional>

class COffer;

using ReportValueResolver = std::function<QString(COffer &unit, int position, const QString &text)>;
// Not owned beyond the call; nullptr: the empty answer.
void SetReportValueResolver(ReportValueResolver resolver);
// The text of the "/v" code that starts at `position` in `text`.
QString ReportValue(COffer &unit, int position, const QString &text);
