// The casing build-up: the unit's sections cut into casing modules along
// each air line, the technical compartment, one module-accessory section per
// module, and the driver that builds panels, doors, omegas, profiles, base
// frame, panel sizes and module extras from the modules.

#include "pricing/CasingBuildUp.h"
#include "pricing/PricingEngineHooks.h"

#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Entries of the unit's level index table (COffer::UpdateSectionLayout).
constexpr int kLastUpperBefore = 1, kFirstUpperAfter = 2, kLastUpperAfter = 3;

bool IsType(const CBaseSect *s, int type) { return s && s->m_nType == type; }
bool IsRecovery(const CBaseSect *s) { return IsType(s, SECT_PLATE_RECOVERY) || IsType(s, SECT_ROTARY_RECOVERY); }
bool IsMixingBox(const CBaseSect *s) { return s && s->m_nType >= SECT_MIXING_BOX_1 && s->m_nType <= SECT_MIXING_BOX_3; }

// The open module of one air line while the sections are walked.
struct LineState {
    double R = 0.0;  // running length
    double X = 0.0;  // start offset along the unit
    double Hm = 0.0; // largest section height
    double G = 0.0;  // weight
    int F = -1;      // first position
    int E = -1;      // last position
    std::array<infoPannelliSezione, 4> rec; // parts 0 to 3
    void Restart()
    {
        for (infoPannelliSezione &r : rec)
            r.Reset();
        R = Hm = G = 0.0;
    }
};

// One pass of the module layout: the sections walked along their lines,
// each line's module closed after a junction or at its line's end, then
// the lines left open and the technical compartment.
class ModuleLayout {
public:
    ModuleLayout(COffer &o, bool keepExtraLengths);
    bool Walk();
    void CloseOpenLines();
    void AddTechnicalCompartment();

private:
    void Place(int p, CBaseSect *s, LineState &st, double &L, double w);
    void Close(int p, CBaseSect *s, LineState &st, bool upper, bool joint, bool endRule, double L, double w);
    bool FinishPart(infoPannelliSezione &Rk, int k, LineState &st, double adj, double L, double w, int p, double first,
                    CBaseSect *prev);
    void MarkUpper(infoPannelliSezione &Rk, int k, int C, int p, CBaseSect *s, CBaseSect *prev, bool joint,
                   bool upper);
    void RecordMarkers(const infoPannelliSezione &Rk, int k, int C, int p, CBaseSect *s, CBaseSect *prev, bool joint);

    COffer &o;
    const bool keepExtraLengths;
    const int N;
    const bool exec3;
    const double T, T0, A;
    const bool stacked;
    const int W1;
    const double H1, upperY, TB;
    CBaseSect *const split;
    const int m; // the line end's index
    const bool endsAtPlenum, endsAtFan;
    std::array<LineState, 2> lines; // 0 lower, 1 upper
    int M1 = -1, M2 = -1;
    double S = 0.0;
};

ModuleLayout::ModuleLayout(COffer &o, bool keepExtraLengths)
    : o(o), keepExtraLengths(keepExtraLengths), N(o.m_nSectionCount), exec3(o.ESECUZIONE == 3),
      T(o.GetPanelThickness(true)), T0(exec3 ? 0.0 : o.GetPanelThickness(false)), A(o.GetProfileAllowance()),
      stacked(o.Verticale != 0), W1(o.GetWidthAt(99)), H1(o.GetHeightAt(99)), upperY(o.GetInnerHeightAt(99) + 2 * T),
      TB(exec3 ? o.GetPanelThickness(true) : o.GetPanelThickness(false)),
      split(o.PosRipresa == -1 ? nullptr : o.GetSection(o.PosRipresa)), m(o.m_nLineEndIndex),
      endsAtPlenum(m != -1 && o.m_bLineEndAtPlenum), endsAtFan(m != -1 && !o.m_bLineEndAtPlenum)
{
    lines[0].F = 1;
    lines[0].E = 0;
    if (stacked) {
        S = (split ? split->GetLength() : 0) + o.CalcLineLength(true) + 2 * T0;
        lines[0].X = S;
    }
}

// The sections in order; false at a section without a length.
bool ModuleLayout::Walk()
{
    for (int p = 1; p <= N; ++p) {
        CBaseSect *s = o.GetSection(p - 1);
        if (!keepExtraLengths)
            s->m_nLengthAddition = 0;
        s->m_dOpeningSumA = s->m_dOpeningSumB = 0.0;
        double L = s->GetLength();
        if (L < 0)
            return false;
        const bool upper = s->m_bUpperLevel != 0;
        LineState &st = lines[upper ? 1 : 0];
        const bool joint = s->m_nType == SECT_JOINT;
        const double w = s->GetWeight();
        if (s->IsFirstOfLine())
            st.F = p;

        if (!joint)
            Place(p, s, st, L, w);

        const bool endRule = (split && !stacked && IsRecovery(split) && s->IsLastBeforeSplit()) ||
                             (s->m_nType != SECT_FAN && s->IsLastOfLine() && p > 1) || p == N;
        if (!joint && !endRule)
            continue;
        Close(p, s, st, upper, joint, endRule, L, w);
    }
    return true;
}

// The section into each part record of its line's module; L grows by the
// third part's length.
void ModuleLayout::Place(int p, CBaseSect *s, LineState &st, double &L, double w)
{
    for (int k = 0; k < 4; ++k) {
        infoPannelliSezione &Rk = st.rec[size_t(k)];
        Rk.m_dLength = st.R;
        Rk.m_nPart = k;
        Rk.m_arrSections.push_back(s);
        if (p == o.PosRipresa + 1)
            Rk.m_bHasSplit = 1;
        s->AdjustModuleLayout(Rk);
        if (!Rk.m_bActive)
            continue;
        s->m_rcDraw = QRect();
        s->m_rcSideOutline = {st.R, 0.0, st.R + L, double(o.GetHeightAt(p)) + A};
        s->m_rcPlanOutline = {st.R, 0.0, st.R + L, double(o.GetWidthAt(p)) + A};
        if (auto *own = dynamic_cast<ISectionModuleCad *>(s); own && keepExtraLengths)
            own->AddModuleCad(&Rk);
        if (k == 2)
            L += 2 * T0 + Rk.m_dLength;
    }
    st.E = p;
    st.G += w;
    double h = s->GetHeight();
    if (stacked && p < o.PosRipresa)
        h = o.AltezzaMacchina - A - H1;
    st.R += L;
    st.Hm = std::max(st.Hm, h);
}

// Closing the line's module after p.
void ModuleLayout::Close(int p, CBaseSect *s, LineState &st, bool upper, bool joint, bool endRule, double L, double w)
{
    st.E = p;
    CBaseSect *prev = o.GetPrevSectionOnLine(p, 1);
    bool reduced = false;
    double first = 0.0; // part 0's length
    for (int k = 0; k < 4; ++k) {
        infoPannelliSezione &Rk = st.rec[size_t(k)];
        // A joint right after a joint closes a module of its own length: no
        // section split it into parts, so it is one module, not four.
        if (k > 0 && Rk.m_arrSections.empty())
            break;
        const int C = int(o.m_arrModules.size());
        double adj = 0.0;
        if (!joint && endRule) {
            adj = exec3 ? A / 2 : 2 * T0;
            // Once per closing, not at every part: the parts of one section
            // share the line's length, and a reduction per part would leave
            // later parts short by L each (below zero) and X behind.
            if (!reduced) {
                st.R -= L;
                st.G -= w;
                reduced = true;
            }
        }
        if (exec3) {
            if (prev && prev == split && stacked && !upper)
                adj += A / 2;
            // Each line's first module has its profile at its start: the
            // lower line's where it starts at the split, the upper line's
            // before the split.
            const int firstLower = o.GetFirstLowerPos() > 0 ? o.GetFirstLowerPos() : o.PosRipresa + 1;
            for (const CBaseSect *in : Rk.m_arrSections) {
                const int pos = in->GetPosition();
                const bool first = stacked ? pos == 1
                                           : in->m_bUpperLevel ? o.PosRipresa > 0 && pos == o.GetFirstUpperPos()
                                                               : pos == firstLower;
                if (first)
                    adj += A / 2;
            }
        }
        if (!Rk.m_bHasSplit) {
            Rk.m_dOffsetX = (stacked && p <= o.PosRipresa) ? S - st.R - 2 * T0 : st.X;
        } else {
            if (stacked && p <= o.PosRipresa + 2)
                st.X -= st.R + 2 * T0;
            Rk.m_dOffsetX = st.X;
        }
        Rk.m_dOffsetY = upper ? upperY : 0.0;

        if (!FinishPart(Rk, k, st, adj, L, w, p, first, prev))
            break;
        if (k == 0)
            first = Rk.m_dLength;
        MarkUpper(Rk, k, C, p, s, prev, joint, upper);
        o.m_arrModules.push_back(Rk);
        RecordMarkers(Rk, k, C, p, s, prev, joint);
        Rk.Reset();
    }

    if ((stacked && p <= o.PosRipresa) || (endsAtPlenum && p == m + 1))
        st.X -= 2 * T0 + st.R;
    else
        st.X += 2 * T0 + st.R;
    CBaseSect *next = o.GetNextSectionOnLine(p, 1);
    st.F = next ? next->GetPosition() : N + 1;
    st.Restart();
}

// The part's length and sizes; false when an inactive part ends the closing.
bool ModuleLayout::FinishPart(infoPannelliSezione &Rk, int k, LineState &st, double adj, double L, double w, int p,
                              double first, CBaseSect *prev)
{
    if (k == 0) {
        Rk.m_dWeight = st.G + w;
        zolva::pricing::FinishModule(o, Rk, st.R + adj + L, st.Hm, W1, st.F, p);
    } else if (IsType(split, SECT_MIXING_BOX_3)) {
        if (!Rk.m_bActive)
            return false;
        // Length 0 keeps the length that the section's hook gave; a box
        // built as two modules before a joint has the joint in its second,
        // so that its modules add up to the line.
        const bool twoModules = k == 1 && first > 0.0 && IsType(o.GetSection(p - 1), SECT_JOINT);
        if (IsMixingBox(prev) && !stacked)
            zolva::pricing::FinishModule(o, Rk, twoModules ? st.R + adj + L - first : 0.0, st.Hm, W1, st.F, p);
    } else {
        if (!Rk.m_bActive)
            return false;
        zolva::pricing::FinishModule(o, Rk, st.R + adj + L, st.Hm, W1, st.F, p);
    }
    return true;
}

// Which level the part lies on: the line's, past the line end, and the
// recoveries' parts of the other line.
void ModuleLayout::MarkUpper(infoPannelliSezione &Rk, int k, int C, int p, CBaseSect *s, CBaseSect *prev, bool joint,
                             bool upper)
{
    Rk.m_bUpper = upper ? 1 : 0;
    if (endsAtFan && p > m)
        Rk.m_bAfterLineEnd = 1;
    if (m != -1 && p > m + 2)
        Rk.m_bUpper = 1;
    if (o.PosRipresa != -1 && split) {
        const int splitType = split->m_nType;
        if (!stacked && k > 0 &&
            (IsType(s, SECT_PLATE_RECOVERY) ||
             (joint && IsType(prev, SECT_PLATE_RECOVERY) && splitType == SECT_PLATE_RECOVERY))) {
            if (k == 1 && M1 == C - 1) {
                Rk.m_bUpper = 1;
            } else if (k == 2) {
                Rk.m_bUpper = 1;
                const double grow = 2 * TB + Rk.m_dLength;
                lines[1].X += grow;
                if (M1 == C - 3 && !upper)
                    lines[1].X += grow;
            }
        }
        if (stacked && (k == 1 || k == 3) && (IsRecovery(s) || (joint && IsRecovery(split)))) {
            if (IsRecovery(s) || (IsRecovery(prev) && M1 == C - 1))
                Rk.m_bUpper = 1;
        }
        if (!stacked && k == 1 &&
            (IsType(s, SECT_ROTARY_RECOVERY) || (joint && splitType == SECT_ROTARY_RECOVERY))) {
            if (IsType(s, SECT_ROTARY_RECOVERY) || (IsType(prev, SECT_ROTARY_RECOVERY) && M1 == C - 1))
                Rk.m_bUpper = 1;
        }
    }
    if (endsAtPlenum && p == m + 2)
        Rk.m_bUpper = 0;
    if (Rk.m_bUpper || (Rk.m_bBeforeSplit && !IsMixingBox(s)))
        Rk.m_dOffsetY = upperY;
}

// The module indexes the later parts look back to (M1, M2), once the part
// at index C is stored.
void ModuleLayout::RecordMarkers(const infoPannelliSezione &Rk, int k, int C, int p, CBaseSect *s, CBaseSect *prev,
                                 bool joint)
{
    if (stacked && k == 1 && (IsMixingBox(s) || Rk.m_bHasSplit)) {
        M1 = C;
        std::vector<CBaseSect *> &list = o.m_arrModules.back().m_arrSections;
        const long drop = long(lines[0].rec[1].m_arrSections.size()) - 1;
        if (drop > 0)
            list.erase(list.begin(), list.begin() + std::min<long>(drop, long(list.size())));
    }
    if (!stacked && k == 0 && IsRecovery(s))
        M1 = C;
    if (!stacked && k == 2 && IsRecovery(s))
        M2 = C;
    if (stacked && k == 1 && IsType(s, SECT_PLATE_RECOVERY))
        M1 = C;
    if (joint && IsRecovery(prev)) {
        if (k == 0 && M1 == -1)
            M1 = C;
        if (k == 2 && M2 == -1)
            M2 = C;
    }
    if (endsAtPlenum && p == m + 1 && k == 1)
        M1 = C;
}

// A line whose last module never closed (it ends at a fan that is not the
// unit's last section). Its record already holds every section of its own
// line, their lengths and weights; it closes as a line end does, with the
// end's panels. The unit's last section stands on the other line and is in
// that line's module: counting it here too made the line longer than the
// unit and priced its casing twice.
void ModuleLayout::CloseOpenLines()
{
    CBaseSect *last = o.GetSection(-1);
    for (int line = 0; line < 2; ++line) {
        LineState &st = lines[size_t(line)];
        if (st.F < 0 || st.F > N - 1)
            continue;
        infoPannelliSezione &rec = st.rec[0];
        double adj = exec3 ? A / 2 : 2 * T0;
        if (exec3) {
            for (const CBaseSect *in : rec.m_arrSections) {
                const bool first = stacked ? in->GetPosition() == 1
                                           : (in->GetPosition() == o.GetFirstLowerPos() && !in->m_bUpperLevel);
                if (first)
                    adj += A / 2;
            }
        }
        if (!rec.m_bHasSplit)
            rec.m_dOffsetX = (stacked && last->GetPosition() > o.PosRipresa) ? o.CalcLineLength(false) - st.R
                                                                             : 2 * T0 + st.R;
        else
            rec.m_dOffsetX = st.X;
        rec.m_dWeight = st.G;
        zolva::pricing::FinishModule(o, rec, st.R + adj, st.Hm, W1, st.F, st.E);
        rec.m_bUpper = line == 1 ? 1 : 0;
        o.m_arrModules.push_back(rec);
    }
}

void ModuleLayout::AddTechnicalCompartment()
{
    if (!o.VanoTecnico)
        return;
    infoPannelliSezione rec;
    zolva::pricing::FinishModule(o, rec, 600.0, upperY, o.CalcTechnicalCompartmentLength(), 0, 0);
    rec.m_bFace = {1, 1, 1, 0, 1, 0};
    rec.m_strModuleName = zolva::pricing::TechnicalCompartmentName();
    o.m_arrModules.push_back(rec);
}

} // namespace

namespace zolva::pricing {

bool IsTechnicalCompartment(const infoPannelliSezione &module)
{
    return module.m_strModuleName == TechnicalCompartmentName();
}

} // namespace zolva::pricing

bool zolva::pricing::LayoutModules(COffer &unit, bool keepExtraLengths)
{
    using zolva::pricing::kCasingWeightCount;
    unit.m_arrModules.clear();
    if (unit.m_arrCasingWeights.size() < size_t(kCasingWeightCount))
        unit.m_arrCasingWeights.resize(size_t(kCasingWeightCount), 0.0);
    if (unit.m_nSectionCount == 0)
        return false;

    ModuleLayout layout(unit, keepExtraLengths);
    if (!layout.Walk())
        return false;
    layout.CloseOpenLines();
    layout.AddTechnicalCompartment();
    SyncModuleAccessorySections(unit);
    return true;
}

void zolva::pricing::FinishModule(COffer &unit, infoPannelliSezione &module, double length, double height, int width,
                                  int firstPos, int lastPos)
{
    if (!module.m_bActive)
        return;
    if (length != 0.0)
        module.m_dLength = length;
    if (module.m_nPart == 0 && module.m_arrSections.size() == 1) {
        CBaseSect *s = module.m_arrSections.front();
        const bool exec3 = unit.ESECUZIONE == 3;
        const double T0 = exec3 ? 0.0 : unit.GetPanelThickness(false);
        // No limit configured: no module is too long.
        const double limit =
            unit.MaxModuleLength > 0 ? double(unit.MaxModuleLength) : std::numeric_limits<double>::infinity();
        const bool sideBySideBox = s->m_nType == SECT_MIXING_BOX_3 && !unit.Verticale;
        const bool tooLong =
            length > limit && s->m_nType != SECT_FAN && s->m_nType != SECT_PLATE_RECOVERY && !sideBySideBox;
        // The box is two modules by its own length (the joint after it is
        // in its module, not in what it is cut by) or a wide unit.
        const bool boxInTwo = sideBySideBox && (s->m_nComputedLength > limit || unit.GetWidthAt(99) >= 2400);
        if (tooLong || boxInTwo)
            module.m_dLength = s->GetPartLength() - T0 + (sideBySideBox ? 2 * T0 : 0.0);
    }
    if (module.m_dHeight <= 0.0)
        module.m_dHeight = height;
    module.m_nFirstSection = std::int16_t(firstPos);
    module.m_dWidth = width;
    int adjusted = lastPos;
    if (IsType(unit.GetSection(lastPos - 1), SECT_JOINT))
        adjusted = lastPos - 1;
    module.m_nLastSection = std::int16_t(std::max(std::max(adjusted, 1), firstPos));
    if (adjusted <= unit.PosRipresa)
        module.m_bBeforeSplit = 1;
}

void zolva::pricing::SyncModuleAccessorySections(COffer &unit)
{
    const auto isUpper = [&](const infoQuota &q) {
        const CBaseSect *s = unit.GetSection(q.m_nSectionIndex);
        return s ? s->m_bUpperLevel != 0 : q.m_bUpper != 0;
    };
    size_t n = 1;
    for (const infoQuota &q : unit.m_arrJoints)
        if (!isUpper(q))
            ++n;
    const int lastUpperBefore = unit.m_nLevelIndex[kLastUpperBefore];
    if (lastUpperBefore != -1) {
        ++n;
        for (const infoQuota &q : unit.m_arrJoints)
            if (isUpper(q) && q.m_nSectionIndex <= lastUpperBefore)
                ++n;
    }
    if (unit.m_nLevelIndex[kLastUpperAfter] != -1) {
        ++n;
        for (const infoQuota &q : unit.m_arrJoints)
            if (isUpper(q) && q.m_nSectionIndex >= unit.m_nLevelIndex[kFirstUpperAfter])
                ++n;
    }
    // Objects below the new count keep their settings; only the surplus goes.
    unit.m_arrModuleAccessories.resize(n);
    for (size_t j = 0; j < unit.m_arrModuleAccessories.size(); ++j) {
        if (unit.m_arrModuleAccessories[j])
            continue;
        CBaseSect *a = unit.NewModuleAccessory(j);
        if (!a) {
            // No kinds registered: no empty slot is left behind.
            unit.m_arrModuleAccessories.resize(j);
            break;
        }
        // As the factory places them: after the last section.
        a->SetOffer(&unit);
        a->SetPosition(unit.m_nSectionCount);
        // Sized at once, as a loaded one is: its labour times count in the
        // price from the first sheet on.
        if (unit.IDMacchina > 0)
            a->Calculate(unit.IDMacchina);
    }
}

double zolva::pricing::GetModuleFaceSize(const COffer &unit, int moduleNo, int face, bool horizontal)
{
    if (moduleNo < 1 || size_t(moduleNo) > unit.m_arrModules.size())
        return 0.0;
    const infoPannelliSezione &mod = unit.m_arrModules[size_t(moduleNo - 1)];
    const double W = mod.m_dWidth, H = mod.m_dHeight, L = mod.m_dLength;
    const double A = unit.GetProfileAllowance();
    const double T = unit.GetPanelThickness(true);
    if (unit.ESECUZIONE == 3) {
        switch (face) {
        case 1: case 3: return horizontal ? W : H - A / 2;
        case 2: case 4: return horizontal ? L : H - A / 2;
        case 5: case 6: return horizontal ? L : W + A;
        default: return horizontal ? L : W + A - 2 * T;
        }
    }
    switch (face) {
    case 1: case 3: return horizontal ? W + A - 2 * T : H - 2 * T;
    case 2: case 4: return horizontal ? L : H - 2 * T;
    default: return horizontal ? L : W + A - 2 * T;
    }
}

void zolva::pricing::ComputeCasing(COffer &unit, bool relayout)
{
    if (unit.IDMacchina < 0 || unit.m_nSectionCount == 0)
        return;
    if (relayout && !LayoutModules(unit, false))
        return;
    for (size_t i = 0; i < unit.m_arrModules.size(); ++i) {
        BuildFacePanels(unit, int(i) + 1, -1, true);
        zolva::pricing::AssignModuleDoors(unit, unit.m_arrModules[i]);
    }
    if (unit.ESECUZIONE != 3)
        AddPanelOmegas(unit);
    BuildProfileList(unit);
    BuildPanelSizeList(unit);
    unit.AddModuleExtras();
}

namespace zolva::pricing {

void AssignModuleDoors(COffer &unit, infoPannelliSezione &module)
{
    // The technical compartment keeps its positions 0 and 1, but they name
    // no section of its own: the last and first sections' doors stay theirs.
    if (IsTechnicalCompartment(module))
        return;
    // Positions below 1 name no section (GetSection would read them as the
    // last and the first).
    for (int pos = std::max<int>(module.m_nFirstSection, 1); pos <= module.m_nLastSection; ++pos)
        if (CBaseSect *s = unit.GetSection(pos - 1))
            s->AssignDoorPanels(module);
}

} // namespace zolva::pricing

bool CPricingEngineHooks::LayoutModules(COffer &unit, bool keepExtraLengths)
{
    return zolva::pricing::LayoutModules(unit, keepExtraLengths);
}
