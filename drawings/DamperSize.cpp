// zolva::drawings::CalcDamperSize: the one sizing of every damper (mixing boxes,
// heat recovery, fans). From the flow, the face velocity and the room on
// the face it chooses the side across the blades in steps of 100 mm plus
// 10 mm of frame and the blade length in steps of 50 mm; the placing call
// fits a stored size into the face and sets where its first module sits.

#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxBladeSteps = 200; // 20 m across the blades: no face is larger

bool IsRecoveryType(int type) { return type == SECT_PLATE_RECOVERY || type == SECT_ROTARY_RECOVERY; }

// The hundreds of a non-negative whole number.
int Hundreds(double value) { return int(std::trunc(value / 100.0)) * 100; }

// The fixed size of a damper from the host section's per-size table, when
// the table has a row for the face kind. First value of the row and one
// value chosen by the damper's share of the unit's supply flow.
bool FixedSize(const CBaseSect &host, const COffer &unit, int face, double flow, double &width, double &height,
               bool &noBlades)
{
    const bool recovery = IsRecoveryType(host.m_nType);
    if (!recovery && face == 4)
        face = 2; // with fixed damper sizes the opposite side counts as a top face
    if (face < 1 || face > int(host.m_anPerSizeTable.size()))
        return false;
    const auto &row = host.m_anPerSizeTable[size_t(face - 1)];
    const double share = unit.Portata > 0 ? flow / double(unit.Portata) : 1.0;
    int k = 1;
    if (recovery) {
        if (face == 6)
            k = share <= 0.5 ? 3 : 1;
        else
            k = share <= 0.25 ? 4 : share <= 0.5 ? 3 : share <= 0.75 ? 2 : 1;
        // Heat recovery: the first value is the height, the others the blade length.
        height = row[0];
        width = row[size_t(k)];
        noBlades = false;
        return true;
    }
    k = share <= 0.5 ? 2 : 1;
    if (face == 3) {
        height = row[0];
        width = row[size_t(k)];
        noBlades = true;
    } else {
        width = row[0];
        height = row[size_t(k)];
        noBlades = false;
    }
    return true;
}

} // namespace

void zolva::drawings::CalcDamperSize(CBaseSect &section, CBaseSect &damper, int mode, int face, double velocity,
                                     int bladeSpan, int stackSpan, double flow, bool place, short index)
{
    if (!section.m_pOffer)
        return;
    COffer &unit = *section.m_pOffer;
    infoSection &d = damper.m_infoSection;
    const double A = bladeSpan, B = stackSpan;
    // No velocity (or a flow that is no number) sizes the smallest damper
    // instead of searching without end.
    const double area = velocity > 0.0 && std::isfinite(flow) && flow > 0.0 ? flow / 3600.0 / velocity * 1000000.0 : 0.0;
    const double r = CatalogueBlocks().m_dMoltPelva[12]; // the damper aspect limit
    const int allowance = unit.GetProfileAllowance();
    const bool recovery = IsRecoveryType(section.m_nType);
    const bool fixed = recovery || unit.m_bFixedDamperSizes;
    // The execution-type-3 rules hold for every unit (the forced test);
    // where the real execution type matters it is read from the unit.
    const bool type3 = unit.IsExecutionType3(true);
    const int realType = unit.ESECUZIONE;

    double width = d.m_dWidth, height = d.m_dHeight;
    const auto store = [&] {
        width = std::max(width, 100.0);
        d.m_nModules = width > 2600.0 ? 2 : 1;
        d.m_dWidth = width;
        d.m_dHeight = height;
        d.m_dFlow = flow;
        d.m_strSize = QStringLiteral("%1x%2").arg(int(height)).arg(int(width));
    };

    if (!place) {
        d.m_strSize.clear();
        d.m_bNoBlades = 0;
        d.m_bSecondDamper = mode == 1 ? 1 : 0;
        d.m_bKind1 = mode == 1 ? 1 : 0;
        bool noBlades = false;
        if (fixed && FixedSize(section, unit, face, flow, width, height, noBlades)) {
            d.m_bNoBlades = noBlades ? 1 : 0;
        } else if (face == 5) {
            const int inner = unit.GetInnerWidthAt(section.m_nPosition, 0);
            double w0 = inner - 110;
            if (realType != 3)
                w0 = (realType == 0 && unit.SpessorePannelli == 1)
                         ? inner + 2.0 * (unit.GetPanelThickness(true) - 55.0)
                         : double(inner);
            int k = 1;
            while (k * 100 + 110 < B && k < kMaxBladeSteps)
                ++k;
            height = k * 100 + 10;
            width = mode == 1 ? w0 - 400.0 : w0;
            if (mode != 1 && (B + allowance) - height > 150.0)
                height = k * 100 + 110;
        } else if (face == 3) {
            d.m_bNoBlades = 1;
            const double h0 = unit.GetInnerHeightAt(section.m_nPosition);
            const int m = Hundreds(std::max(h0 - 100.0, 0.0));
            height = h0 - (m + 10) - 100.0 <= 199.0 ? m - 90 : m + 10;
            width = height > 0.0 ? RoundValue(std::trunc(area / height) / 50.0, 0) * 50.0 : 100.0;
        } else {
            int n = 1;
            double o = 0.0;
            for (; n <= kMaxBladeSteps; ++n) {
                const double s = n * 100.0 + 10.0;
                o = RoundValue(area / s / 50.0, 0) * 50.0;
                const double ratio = o / s;
                if ((mode != 1 && ratio <= r && o <= A) || (mode == 1 && A - o >= 300.0 && (ratio <= 4.0 || face == 6))
                    || (mode == 1 && A < 601.0))
                    break;
            }
            n = std::min(n, kMaxBladeSteps);
            height = n * 100.0 + 10.0;
            width = std::max(o, 100.0);
            if (face != 6) {
                // The damper spans the unit.
                const int inner = unit.GetInnerWidthAt(section.m_nPosition, 0);
                width = realType != 3 ? inner + 2.0 * (unit.GetPanelThickness(true) - unit.GetPanelThickness(false))
                                      : inner - 110.0;
                width = std::max(width, 100.0);
                const double m = std::trunc(area / width);
                const int hundreds = Hundreds(m);
                height = m >= hundreds + 10 ? hundreds + 110 : hundreds + 10;
                for (int guard = 0; r > 0.0 && width / height > r && guard < kMaxBladeSteps; ++guard)
                    height += 100.0;
            }
        }
        store();
        return;
    }

    // Fitting: the stored size is kept (the fixed sizes are taken again).
    width = d.m_dWidth;
    height = d.m_dHeight;
    d.m_nFaceKind = type3 ? 4 : face;
    d.m_nLayout = face == 5 && unit.IDMacchinaReale <= 50 ? 2 : 1;
    bool noBlades = false;
    if (fixed && FixedSize(section, unit, face, flow, width, height, noBlades))
        d.m_bNoBlades = noBlades ? 1 : 0;
    store();

    // Placement of the first module on the face.
    const double a = allowance;
    const bool box3 = section.m_nType == SECT_MIXING_BOX_3;
    const bool stacked = unit.Verticale != 0;
    const CBaseSect *prev = unit.GetPrevSectionOnLine(section.m_nPosition, 1);
    double q = prev && prev->m_nType == SECT_JOINT ? 0.0 : a / 2.0;
    if (box3 && stacked)
        q = a / 2.0;
    const double W = width, H = height;
    const bool first = index == 1;
    const bool lastOfUnit = section.m_nPosition == unit.GetSectionCount() && section.m_nPosition > 1;
    double x = d.m_arrOffsetX.empty() ? 0.0 : d.m_arrOffsetX.front();
    double y = d.m_arrOffsetY.empty() ? 0.0 : d.m_arrOffsetY.front();
    switch (face) {
    case 1:
    case 5:
        x = (a + A - W) / 2.0;
        y = d.m_nLayout == 2 ? a / 2.0 + B - H : (a + B - H) / 2.0;
        if (box3 && stacked) {
            // Each damper on its own level, the second above the first.
            y = (a / 2.0 + (first ? section.m_nLowerHeight : section.m_nUpperHeight) - H) / 2.0;
            if (!first)
                y += section.m_nLowerHeight + a / 2.0;
        }
        break;
    case 2:
    case 4:
        x = (a + A - W) / 2.0;
        if (box3) {
            y = q + 100.0;
            if (!first && !stacked)
                y = section.m_nLowerPartLength + q + section.m_nUpperPartLength - H - 100.0;
        } else {
            y = q + 100.0;
            if (section.m_nPosition >= 2 && (lastOfUnit || section.IsLastOfLine()))
                y = B + q - H - 100.0;
        }
        break;
    case 3: {
        y = (a + B - H) / 2.0;
        const double L = box3 ? (first ? section.m_nLowerPartLength : section.m_nUpperPartLength) : section.GetLength();
        if (box3 && !stacked) {
            x = first ? q + 150.0 : section.m_nUpperPartLength - W - 150.0 + section.m_nLowerPartLength + q;
        } else if (box3) {
            x = L - W < 150.0 ? L - W + q : q + 150.0;
            if (!first)
                y += section.m_nLowerHeight;
        } else {
            x = q + 150.0;
            if (lastOfUnit || (section.IsLastOfLine() && section.m_bUpperLevel))
                x = L + q - W - 100.0;
        }
        break;
    }
    default:
        // Face kind 6 and the others: no offsets of their own.
        return;
    }
    if (d.m_arrOffsetX.empty())
        d.m_arrOffsetX.push_back(0.0);
    if (d.m_arrOffsetY.empty())
        d.m_arrOffsetY.push_back(0.0);
    d.m_arrOffsetX.front() = x;
    d.m_arrOffsetY.front() = y;
}
