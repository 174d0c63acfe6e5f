#pragma once

// The check codes of a report: the footer's and the internal price codes.
// The price part is the price divided by the deployment's price-code
// divisor ([Reports] PriceCodeDivisor), rounded to 3 decimals; without a
// usable divisor it prints 0.000.

#include "reports/PrintJob.h"

#include <QString>

class COffer;

double PriceCodeValue(double price);
// "AHU%04d/%04d/%.3f" (the price first in the editions 2, 3 and 7).
QString InternalPriceCode(const COffer &offer, double transferPrice);

namespace zolva::reports {
// The text of the "/v" code at `pos` of a report cell; `rowFlag`, when
// given, is set when the row of the value must be fitted in height; `job`
// is the print the value is for.
void GetReportValue(COffer &unit, int pos, const QString &text, QString &value, bool *rowFlag = nullptr,
                    const PrintJob &job = {});
} // namespace zolva::reports
