#pragma once

// A section's production minutes (OperationTimes.cpp).

class CBaseSect;

namespace zolva::pricing {

// The section's minutes, recorded in its time records and
// CBaseSect::m_dProductionMinutes, and those of the sections it holds: a
// mixing box's linked boxes (its recorded minutes are then the sum) and a
// recovery's dampers.
double CalcOperationTimes(CBaseSect &section);

} // namespace zolva::pricing
