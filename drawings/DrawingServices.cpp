#include "drawings/DrawingServices.h"

namespace {
ReportValueResolver &resolver()
{
    static ReportValueResolver r;
    return r;
}
} // namespace

void SetReportValueResolver(ReportValueResolver r) { resolver() = std::move(r); }

QString ReportValue(COffer &unit, int position, const QString &text)
{
    return resolver() ? resolver()(unit, position, text) : QString();
}
