// The unit's casing constants (panel thickness, allowances, base frame),
// inner and outer sizes, sheet thicknesses and prices, line and unit
// lengths, height, weight, casing surface and technical compartment, the
// application of a chosen size, the casing upgrade, the validation of the
// sections and the joint and inspection records.

#include "platform/SoftAssert.h"
#include "model/AccessoryIds.h"
#include "model/Offer.h"

#include "platform/Helpers.h"
#include "db/CachedTables.h"
#include "db/Language.h"
#include "db/PriceLists.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/ConstructionCodes.h"
#include "model/EngineHooks.h"
#include "model/SectionKinds.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// Compares addresses, not contents, so two sections with equal data stay distinct.
// RebuildJointInspectionInfo uses it to find whether a section is in one of the two extra lists.
bool Contains(const std::vector<CBaseSect *> &list, const CBaseSect *s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}
} // namespace

QString GetSecondLanguageText(int textId) { return AppPrintLanguage().GetText(textId); }

// The side flag picks between two thicknesses in the ordinary executions: with Serie 1 and
// SpessorePannelli 1 the answer is 34 for the side and 45 otherwise. A series outside 1 to 8 gives
// 0, and the size methods below then deduct nothing.
double COffer::GetPanelThickness(bool side) const
{
    // Execution 3 is settled first because it ignores the side flag and knows a thickness for
    // Serie 4 alone; every other series gets 0 here.
    if (ESECUZIONE == 3) {
        if (Serie == 4)
            return SpessorePannelli == 2 ? 65 : 60;
        return 0;
    }
    const bool family45 = Serie == 1 || Serie == 2 || Serie == 3 || Serie == 8;
    const bool family65 = Serie >= 4 && Serie <= 7;
    if (family45)
        return side ? (SpessorePannelli == 1 ? 34 : 42) : (SpessorePannelli == 1 ? 45 : 40);
    if (family65)
        return side ? (SpessorePannelli == 2 ? 59 : 63) : (SpessorePannelli == 2 ? 65 : 60);
    return 0;
}

// Both arguments are ignored; the allowance depends on SpessorePannelli alone, and codes other
// than 2, 3 and 4 share the 50 of the default.
int COffer::GetProfileAllowance(double, double) const
{
    switch (SpessorePannelli) {
    case 2: return 100;
    case 3: return 80;
    case 4: return 120;
    default: return 50;
    }
}

int COffer::GetInnerHeightDeduction() const { return ESECUZIONE == 3 ? 0 : 60; }

// The low base of execution 3 is tested before Basamento, so it gives 30 even where Basamento is 1
// and would otherwise mean no base frame.
int COffer::GetBaseFrameHeight() const
{
    if (ESECUZIONE == 3 && m_bLowBase)
        return 30;
    return Basamento == 1 ? 0 : 100;
}

QString COffer::GetExecutionTypeText() const
{
    const int id = zolva::construction::ExecutionShortText(ESECUZIONE);
    return id > 0 ? LookupText(id) : QString();
}

// The flag matters in execution 3 alone, where 1 asks for the bare width without the allowance.
// Elsewhere, a width of 1000 with side panels of 34 and an allowance of 50 gives 1000 - 68 + 50 =
// 982.
int COffer::GetInnerWidthAt(int position, std::int16_t flag) const
{
    const int w = GetWidthAt(position);
    if (ESECUZIONE == 3)
        return flag == 1 ? w : w + GetProfileAllowance();
    return w - 2 * int(GetPanelThickness(true)) + GetProfileAllowance();
}

// Execution 3 adds half the allowance here, while GetInnerWidthAt adds the whole of it. The other
// executions deduct the side thickness for the height too.
int COffer::GetInnerHeightAt(int position) const
{
    const int h = GetHeightAt(position);
    if (ESECUZIONE == 3)
        return h + GetProfileAllowance() / 2;
    return h - 2 * int(GetPanelThickness(true)) + GetProfileAllowance();
}

// Built on the inner width with flag 0, so outside execution 3 the panels cancel out: 982 + 68 =
// 1050, the width plus its allowance. In execution 3 the panels come on top of the width and the
// allowance.
double COffer::GetOuterWidthAt(int position) const
{
    return double(GetInnerWidthAt(position, 0)) + 2 * GetPanelThickness(true);
}

double COffer::GetOuterHeightAt(int position) const { return double(GetHeightAt(position)) + GetProfileAllowance(); }

bool COffer::IsThermalBreakSeries() const { return Serie == 3 || Serie == 6 || Serie == 7 || Serie == 8; }
bool COffer::IsRSeries() const { return Serie == 2 || Serie == 5 || Serie == 7 || Serie == 8; }

// Swaps the series with its counterpart at the same index: 1 and 3, 2 and 8, 4 and 6, 5 and 7.
// Each pair keeps its panel family and its answer to IsRSeries, so the two arrays must stay
// aligned. A series already in the wanted state is left as it is.
void COffer::SetThermalBreakSeries(bool on)
{
    static constexpr std::int16_t kPlain[] = {1, 2, 4, 5};
    static constexpr std::int16_t kThermal[] = {3, 8, 6, 7};
    for (int i = 0; i < 4; ++i) {
        if (on && Serie == kPlain[i]) {
            Serie = kThermal[i];
            return;
        }
        if (!on && Serie == kThermal[i]) {
            Serie = kPlain[i];
            return;
        }
    }
}

// Negative selectors are roles, not materials: -1 and -2 look up the unit's own material first,
// and -5 goes by the machine id. Any other selector gets 1.2, and the second argument is ignored.
double COffer::GetSheetThickness(int selector, int) const
{
    if (selector == -1 || selector == -2) {
        const int material = selector == -1 ? Viteria : matBacinella;
        return (material == 3 || material == 8) ? 1.0 : 1.2;
    }
    if (selector == -5)
        return IDMacchinaReale < 43 ? 2.0 : 3.0;
    return 1.2;
}

// Turns the selectors -1 and -2 into the unit's materials and then wants an exact match of
// material and thickness. The doubles are compared with ==, so the thickness must be the very
// value the price list holds; without a matching row the price is a default COleCurrency.
COleCurrency COffer::GetSheetPrice(int selector, double thickness) const
{
    const int material = selector == -1 ? Viteria : (selector == -2 ? matBacinella : selector);
    if (material < 0 && thickness <= -1.0)
        return COleCurrency();
    for (const infoPrezzoLamiera &row : PriceListBlocks().m_PrezziLamiera)
        if (row.material == material && row.thickness == thickness)
            return row.price;
    return COleCurrency();
}

// The thickness may be a code: -1 takes the selector's usual sheet and -5 the sheet chosen by
// machine id. It is resolved before the price lookup, which needs real millimetres. For selector 2
// and 2 m² at 1.2 mm the mass is 2 x 1.2 x 2.7 = 6.48 kg.
COleCurrency COffer::CalcSheetMetalCost(int selector, double area, double thickness) const
{
    if (thickness == -1.0)
        thickness = GetSheetThickness(selector);
    else if (thickness == -5.0)
        thickness = GetSheetThickness(-5);
    const double mass = area * thickness * (selector == 2 ? 2.7 : 7.9); // m² x mm x kg/dm³ = kg
    return CurrencyTimesFactor(mass, GetSheetPrice(selector, thickness));
}

// Measures one line and, on the way, stores module lengths in the joints and the running module
// length and limit index in the members. Returns -1 as soon as a section of the range has a
// negative length; the stored line length then keeps its earlier value, so callers must test the
// result.
int COffer::CalcLineLength(bool beforeSplit)
{
    const int N = m_nSectionCount;
    const int S = PosRipresa;
    int start = 0, end = 0;
    // The split section belongs to the second range. Without a split the first range is empty and
    // the second starts at 0. With 8 sections and a line end at index 5, the second range stops
    // after it (end 6) at a plenum and before it (end 5) otherwise; a line end at index 6 or 7
    // without a plenum leaves the range whole.
    if (beforeSplit) {
        end = std::max(S, 0);
    } else {
        start = S == -1 ? 0 : S;
        end = N;
        if (m_bLineEndAtPlenum && m_nLineEndIndex != -1)
            end = std::min(N, m_nLineEndIndex + 1);
        else if (m_nLineEndIndex != -1 && m_nLineEndIndex < N - 2)
            end = m_nLineEndIndex;
    }
    // References to the members, so the partial length and limit index remain available after the
    // call, even when it returns -1.
    int &partial = beforeSplit ? m_nPartialBeforeSplit : m_nPartialAfterSplit;
    int &limit = beforeSplit ? m_nLimitIndexBeforeSplit : m_nLimitIndexAfterSplit;
    partial = 0;
    limit = -1;
    // In a horizontal unit a module can run on across the split, so the second range starts with
    // the length already gathered since the last joint. Lower sections of 400 and 300 after a
    // joint make it start at 700.
    if (!beforeSplit && !Verticale) {
        // The lower sections before the range since the last joint.
        for (int i = 0; i < start; ++i) {
            CBaseSect *s = m_arrSections[size_t(i)].get();
            if (s->m_nType == SECT_JOINT)
                partial = 0;
            else if (!s->m_bUpperLevel)
                partial += std::max(s->GetLength(), 0);
        }
    }
    const bool exec3 = ESECUZIONE == 3;
    const int halfAllowance = GetProfileAllowance() / 2;
    const bool hasModuleLimit = MaxModuleLength > 0;
    bool jointAtOrBeforeStart = false;
    for (int i = 0; i <= start && i < N; ++i)
        if (m_arrSections[size_t(i)]->m_nType == SECT_JOINT)
            jointAtOrBeforeStart = true;
    CBaseSect *split = S == -1 ? nullptr : GetSection(S);
    CBaseSect *afterSplit = S == -1 ? nullptr : GetSection(S + 1);

    bool firstModule = true;
    int result = 0;
    for (int i = start; i < end; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        int len = s->GetLength();
        if (len < 0)
            return -1;
        if (s->m_bUpperLevel)
            continue;
        // An over-long box counts with its lower part alone, both in the module length and in the
        // line length summed at the end.
        if (s->m_nType == SECT_MIXING_BOX_1 && hasModuleLimit && len > MaxModuleLength)
            len = s->GetLowerPartLength();
        partial += len;
        // A split inside the unit does not open a first module, so it gets no half allowance on
        // that ground. A three-damper box in a horizontal unit with no joint up to it does.
        if (i == S) {
            const int p = s->GetPosition();
            if (p > 1 && p < N)
                firstModule = false;
            if (s->m_nType == SECT_MIXING_BOX_3 && !Verticale && !jointAtOrBeforeStart)
                firstModule = true;
        }
        // Each condition can ask for the half allowance, but a section adds it once at most
        // because they share one flag. While no modules are laid out, every lower section in the
        // range adds it. It goes into the module length and not into the line length.
        if (exec3) {
            bool add = s->m_nType == SECT_JOINT || m_arrModules.empty();
            if (!Verticale && split && (split->m_nType == SECT_PLATE_RECOVERY || split->m_nType == SECT_ROTARY_RECOVERY) &&
                s->IsLastBeforeSplit())
                add = true;
            if (Verticale && afterSplit && GetPrevSectionOnLine(s->GetPosition(), 1) == afterSplit)
                add = true;
            if (firstModule) {
                add = true;
                firstModule = false;
            }
            if (add)
                partial += halfAllowance;
        }
        // The joint's own length is already in the partial sum, so it belongs to the module it
        // closes; the next module starts from 0.
        if (s->m_nType == SECT_JOINT) {
            if (IJointSection *joint = s->AsJoint()) {
                joint->SetModuleLength(std::int16_t(partial));
                joint->SetExtraFlag(0);
            }
            partial = 0;
        }
        // The limit index keeps the first section at which a module reaches the maximum; later
        // ones don't overwrite it. A joint has reset the sum by now, so it is not measured against
        // the limit with the module it closes.
        if (hasModuleLimit) {
            if (beforeSplit) {
                if (partial >= MaxModuleLength && limit == -1)
                    limit = i;
                // The last section before the split also looks ahead: if the split's upper part
                // would bring the module to the maximum, the limit is put on the split itself.
                if (i == S - 1 && limit == -1) {
                    CBaseSect *next = GetSection(i + 1);
                    if (next && partial + next->GetUpperPartLength() >= MaxModuleLength)
                        limit = i + 1;
                }
            } else if (partial >= MaxModuleLength && limit == -1) {
                limit = i;
            } else if (limit == -1 && s->m_nType == SECT_MIXING_BOX_1) {
                // A box with its own inspection placement starts the module sum afresh from its
                // upper part.
                const int v = s->GetAccessoryValue(mixing_option::kOwnPlacement);
                if (v == mixing_option::kOwnInspectionSide || v == mixing_option::kOwnOtherSide)
                    partial = s->GetUpperPartLength();
            }
        }
        result += len;
    }
    (beforeSplit ? m_nLengthBeforeSplit : m_nLengthAfterSplit) = result;
    return result;
}

// Gives each upper module its start along the lower line, whose beginning is 0; entries for lower
// modules hold -1.0. The starts stay empty when no upper module exists, which CalcUnitLength takes
// as its cue to estimate from the sections.
COffer::UpperLinePlacement COffer::PlaceUpperLine() const
{
    UpperLinePlacement out;
    if (Verticale || PosRipresa < 0 || !m_bUpperLevelPresent)
        return out;
    const int split = PosRipresa + 1; // 1-based, as the modules keep their sections
    double before = 0.0, splitStart = 0.0, splitEnd = 0.0;
    bool anyUpper = false;
    for (const infoPannelliSezione &m : m_arrModules) {
        if (m.m_bUpper) {
            anyUpper = true;
            if (m.m_bBeforeSplit)
                before += m.m_dLength;
            continue;
        }
        // The split's module starts after all lower modules that end before it, and ends with the
        // last lower module that begins at or before it.
        if (m.m_nLastSection >= 0 && m.m_nLastSection < split)
            splitStart += m.m_dLength;
        if (m.m_nFirstSection <= split)
            splitEnd += m.m_dLength;
    }
    out.splitStart = splitStart;
    out.splitEnd = splitEnd;
    if (!anyUpper)
        return out;
    std::vector<double> &starts = out.starts;
    starts.assign(m_arrModules.size(), -1.0);
    // The modules before the split are laid so that they end where the split's module starts. With
    // 1000 of lower modules before the split and 1200 of upper ones, the first starts at -200 and
    // overhangs the unit.
    double x = splitStart - before;
    bool after = false;
    for (size_t i = 0; i < m_arrModules.size(); ++i) {
        const infoPannelliSezione &m = m_arrModules[i];
        if (!m.m_bUpper)
            continue;
        // A split section in two pieces: its upper piece stands on its
        // lower one, the split's module.
        if (m.m_bHasSplit && !m.m_bBeforeSplit && !after) {
            starts[i] = splitStart;
            x = std::max(splitStart + m.m_dLength, splitEnd);
            after = true;
            continue;
        }
        // The first upper module after the split may not start before the split's module ends; the
        // flag makes this correction happen once.
        if (!m.m_bBeforeSplit && !after) {
            x = std::max(x, splitEnd);
            after = true;
        }
        starts[i] = x;
        x += m.m_dLength;
    }
    return out;
}

// Adds the end allowance and the upper overhang to the lengths from CalcLineLength. The overhang
// is cleared first so that the early returns don't leave old values. An unknown section length
// makes the unit length 0, not -1.
int COffer::CalcUnitLength()
{
    m_nUpperOverhang = {};
    if (m_bCalcOff) {
        m_nUnitLength = 0;
        return 0;
    }
    int length;
    if (PosRipresa != -1) {
        // Both lines are measured even if the first fails, since each call also refreshes its
        // joints and members. Vertical lines lie one above the other, so the longer counts;
        // horizontal ones follow each other and are added.
        const int before = CalcLineLength(true);
        const int after = CalcLineLength(false);
        if (before < 0 || after < 0)
            length = -1;
        else
            length = Verticale ? std::max(before, after) : before + after;
    } else {
        length = CalcLineLength(false);
    }
    if (length < 0) {
        m_nUnitLength = 0;
        return 0;
    }
    const int ends = ESECUZIONE == 3 ? GetProfileAllowance() : 2 * int(GetPanelThickness(false));
    length += ends;
    // The upper line's modules stand over the lower line where it has
    // modules beneath them; the unit is longer by the rest, which stands on
    // its own supports. Its modules as the casing laid them out, else (a
    // unit not laid out yet) the upper sections before the split in their
    // module past the lower ones.
    double lower = 0.0;
    for (const infoPannelliSezione &m : m_arrModules)
        if (!m.m_bUpper)
            lower += m.m_dLength;
    const std::vector<double> starts = PlaceUpperLine().starts;
    // The modules are used when their lower lengths add up to the length just calculated.
    // Otherwise the layout does not match the present sections and the estimate below is taken.
    if (!starts.empty() && std::lround(lower) == length) {
        double first = 0.0, last = lower;
        for (size_t i = 0; i < starts.size(); ++i)
            if (starts[i] != -1.0) {
                // Starting from 0 and the lower length keeps both overhangs from going negative.
                // Upper modules from -200 to 1000 over a lower line of 1800 give 200 and 0.
                first = std::min(first, starts[i]);
                last = std::max(last, starts[i] + m_arrModules[i].m_dLength);
            }
        m_nUpperOverhang = {int(std::lround(-first)), int(std::lround(last - lower))};
    } else if (!Verticale && PosRipresa > 0 && m_bUpperLevelPresent) {
        int upperBefore = 0, lowerBefore = 0;
        for (int i = 0; i < PosRipresa && i < m_nSectionCount; ++i) {
            CBaseSect *s = m_arrSections[size_t(i)].get();
            (s->m_bUpperLevel ? upperBefore : lowerBefore) += std::max(s->GetLength(), 0);
        }
        // Both lines get their ends, so these cancel out: 1500 above 1000 overhangs by 500. With
        // no lower section before the split, the whole upper length and its ends count.
        if (upperBefore > 0)
            m_nUpperOverhang[0] = std::max(0, upperBefore + ends - (lowerBefore > 0 ? lowerBefore + ends : 0));
    }
    length += m_nUpperOverhang[0] + m_nUpperOverhang[1];
    m_nUnitLength = length;
    return length;
}

// Returns the height of one level and that of the whole unit. The second starts from the
// calculated unit height, or two levels for a horizontal line ending at a plenum, and can only
// grow with the modules.
std::pair<double, double> COffer::LevelHeights() const
{
    const double hU = std::int16_t(GetUnitHeightAt(99)) + GetProfileAllowance();
    double H = (!Verticale && m_bLineEndAtPlenum) ? 2 * hU : double(AltezzaMacchina);
    for (size_t i = 0; i < m_arrModules.size(); ++i) {
        const infoPannelliSezione &m = m_arrModules[i];
        // An upper module with part number 1 stands on the module just before it in the list, so
        // the two heights are added; the order of the modules matters here.
        double h = m.m_dHeight;
        if (m.m_nPart == 1 && m.m_bUpper && !Verticale && i > 0)
            h += m_arrModules[i - 1].m_dHeight;
        H = std::max(H, h);
    }
    return {hU, H};
}

// Gathers the greatest height of each level, starting from the nominal sizes so that sections can
// raise a level but not lower it, and then combines the levels at the split. Without a machine it
// returns 0 and leaves the stored heights alone.
int COffer::CalcUnitHeight()
{
    if (IDMacchina == -1)
        return 0;
    int lowerMax = Altezza;
    int upperMax = AltezzaRip;
    int stack = 0;
    const int E = m_nLineEndIndex;
    CBaseSect *split = PosRipresa == -1 ? nullptr : GetSection(PosRipresa);
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        const int h = s->GetHeight();
        if (E != -1 && !m_bLineEndAtPlenum && i > E) {
            // Sections after a fan that ends the line stand one above the other.
            const int len = s->GetLength();
            lowerMax += len;
            stack += len;
        } else if (s->m_bUpperLevel) {
            upperMax = std::max(upperMax, h);
        } else if ((Verticale && PosRipresa != -1 && i < PosRipresa) || (E != -1 && m_bLineEndAtPlenum && i > E)) {
            upperMax = std::max(upperMax, h);
        } else if (s != split) {
            lowerMax = std::max(lowerMax, h);
        }
    }
    AltezzaMacchina = lowerMax;
    m_nLowerHeight = lowerMax - stack;
    m_nUpperHeight = 0;
    if (E != -1 && !m_bLineEndAtPlenum && PosRipresa == -1)
        return AltezzaMacchina;
    // The split is left out of the level maxima because it can span both. Levels of 700 and 700
    // beside a split of 1500 give a unit of 1500, and the upper level takes the remaining 800.
    if (split) {
        const int splitHeight = split->GetHeight();
        const int height = (m_bUpperLevelPresent || Verticale) ? std::max(lowerMax + upperMax, splitHeight)
                                                               : std::max(lowerMax, splitHeight);
        m_nUpperHeight = height - m_nLowerHeight;
        AltezzaMacchina = height;
    } else if (m_bLineEndAtPlenum) {
        m_nUpperHeight = upperMax;
    }
    return AltezzaMacchina;
}

// Sums the sections and, on request, the casing. A negative section weight stops the sum with a
// message and 0, before any stored weight is changed. Without the casing the components' sum is
// returned and the stored unit weight stays as it was.
double COffer::CalcUnitWeight(bool withCasing, bool computeCasing)
{
    if (IDMacchina == -1 || m_bCalcOff || m_nSectionCount == 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_nSectionCount; ++i) {
        const double w = m_arrSections[size_t(i)]->GetWeight();
        if (w < 0.0) {
            zolva::platform::MessageBox(QStringLiteral("Peso sezione negativo. Calcolo interrotto."));
            return 0.0;
        }
        sum += w;
    }
    m_dComponentsWeight = sum;
    // When the layout is not run, the casing weights already stored are used as they stand.
    if (computeCasing && !m_bKeepRows)
        PricingHooks().LayoutModules(*this, false);
    if (!withCasing)
        return sum;
    // The casing build-up stores five weights; without them there is no unit weight.
    ZOLVA_ASSERT(m_arrCasingWeights.size() >= 5, return 0.0);
    double total = sum;
    for (size_t i = 0; i < 5; ++i)
        total += m_arrCasingWeights[i];
    if (Basamento != 1)
        total += m_dBaseFrameWeight;
    if (TETTOINCLINATO)
        total += m_dRoofWeight;
    if (m_dUnitPartsWeight > 0.0)
        total += m_dUnitPartsWeight;
    m_dUnitWeight = RoundValue(total, 3);
    return m_dUnitWeight;
}

// Works in mm² and stores m². It reads the line lengths, unit length and unit height from the
// members, so CalcUnitLength and CalcUnitHeight must have run for the present sections. A
// horizontal unit 1000 wide, 800 high and 3000 long has 2 x 1800 x 3000 = 10.8 m² before its ends.
double COffer::CalcCasingSurface()
{
    if (m_nSectionCount == 0) {
        m_dCasingSurface = 0.0;
        return 0.0;
    }
    const double W = Base, H = Altezza, HM = AltezzaMacchina;
    CBaseSect *first = GetSection(0);
    CBaseSect *last = GetSection(-1);
    const auto isEndKind = [](const CBaseSect *s) {
        return s && (s->m_nType == SECT_MIXING_BOX_1 || s->m_nType == SECT_MIXING_BOX_2 || s->m_nType == SECT_FAN);
    };
    CBaseSect *split = PosRipresa == -1 ? nullptr : GetSection(PosRipresa);
    double mm2 = 0.0;
    if (Verticale) {
        const double L = m_nLengthAfterSplit, U = m_nLengthBeforeSplit;
        const double S = split ? std::max(split->GetLength(), 0) : 0.0;
        const int t = first->m_nType;
        if (t == SECT_MIXING_BOX_1 || t == SECT_MIXING_BOX_2 || t == SECT_MIXING_BOX_3 || t == SECT_FAN ||
            t == SECT_PLATE_RECOVERY)
            mm2 += m_nSectionCount == 1 ? W * HM : W * H;
        mm2 += 2 * (W + H) * L;
        if (isEndKind(last))
            mm2 += W * H;
        mm2 += 2 * (W + H) * U + 2 * (HM + W) * S + HM * W;
    } else {
        if (isEndKind(first))
            mm2 += W * H;
        if (isEndKind(last))
            mm2 += W * H;
        // A plate exchanger standing alone sets the side height itself. Among other sections it
        // adds just the band by which it rises above the nominal height, around its four sides.
        const bool plateSplit = split && split->m_nType == SECT_PLATE_RECOVERY;
        const double sideHeight = (plateSplit && m_nSectionCount == 1) ? split->GetHeight() : H;
        mm2 += 2 * (sideHeight + W) * m_nUnitLength;
        if (plateSplit && m_nSectionCount > 1)
            mm2 += 2 * (split->GetHeight() - H) * (W + std::max(split->GetLength(), 0));
    }
    // The compartment is taken as 800 deep: one front, two faces along its length and two at its
    // ends. At 1000 long and 800 high that is 0.8 + 1.6 + 1.28 = 3.68 m².
    if (VanoTecnico) {
        const double LT = CalcTechnicalCompartmentLength();
        const double HT = GetHeightAt(0);
        mm2 += HT * LT + 2 * 800 * LT + 2 * 800 * HT;
    }
    m_dCasingSurface = mm2 / 1000000.0;
    return m_dCasingSurface;
}

// Adds 500 to the lengths of the coils and humidifiers that need room, counted from the split on.
// A single cooling coil of 600 gives 1100.
int COffer::CalcTechnicalCompartmentLength()
{
    if (!VanoTecnico)
        return 0;
    const int start = PosRipresa == -1 ? 0 : PosRipresa;
    if (start >= m_nSectionCount)
        return 500;
    int sum = 0;
    for (int i = start; i < m_nSectionCount; ++i) {
        if (Verticale && i < PosRipresa)
            continue;
        CBaseSect *s = m_arrSections[size_t(i)].get();
        const int t = s->m_nType;
        if (!IsCoilOrHumidifierType(t))
            continue;
        // A joint between two coils must not hide them from each other, so the search looks one
        // section further on either side.
        CBaseSect *next = GetNextSectionOnLine(i + 1, 1);
        if (next && next->m_nType == SECT_JOINT)
            next = GetSection(i + 2);
        CBaseSect *prev = GetNextSectionOnLine(i - 1, 1);
        if (prev && prev->m_nType == SECT_JOINT)
            prev = GetNextSectionOnLine(i - 2, 1);
        const bool neighbour = (next && IsCoilOrHumidifierType(next->m_nType)) ||
                               (prev && IsCoilOrHumidifierType(prev->m_nType));
        const bool steamOrPack = t == SECT_STEAM_HUMIDIFIER || t == SECT_PACK_HUMIDIFIER;
        // Some kinds count alone, others just beside another coil or humidifier. The range test
        // relies on the numeric order of the section kinds, so renumbering them changes the
        // result.
        const bool addsWithNeighbour = (t >= SECT_DX_COIL && t <= SECT_ELECTRIC_HEATER) || steamOrPack;
        const bool addsAlone = t == SECT_DX_COIL || t == SECT_COOLING_COIL || steamOrPack;
        if ((neighbour && addsWithNeighbour) || (!neighbour && addsAlone))
            sum += s->GetLength();
    }
    return std::max(sum + 500, 200);
}

// For the first line all the size values are stored. For the second, just the code and velocity
// are used and the size is copied from the first, as both lines share one casing. The structure
// prices are reloaded last, when the new size is in place.
void COffer::ApplyUnitSize(bool line1, const QString &code, double velocity, std::int16_t height, std::int16_t width,
                           int number, std::int16_t faceHeight, std::int16_t faceWidth, int flag)
{
    if (line1) {
        sigla = code;
        Altezza = height;
        Base = width;
        NumeroMacchina = number;
        Alt1 = faceHeight;
        Base1 = faceWidth;
        Velgas = velocity;
        WCZolva0 = flag;
        WBATT = 0;
        if (PosRipresa != -1)
            siglaRip = code;
    } else {
        siglaRip = code;
        VelgasRip = velocity;
    }
    if (!(line1 && PosRipresa == -1)) {
        Baserip = Base;
        AltezzaRip = Altezza;
        NumeroMacchinaRip = NumeroMacchina;
        Alt1Rip = Alt1;
        Base1Rip = Base1;
        IDAhuRip = IDMacchina;
    }
    PricingHooks().LoadStructurePrices(*this);
}

// Returns true when it has sized the return line, and false when there is nothing to do: no
// machine, no split, or a return line that already has machine, number and airflow.
bool COffer::SizeReturnLineFromSupply()
{
    if (IDMacchina == -1 || PosRipresa == -1)
        return false;
    if (IDAhuRip >= 0 && NumeroMacchinaRip > 0 && Portatarip > 0)
        return false;
    // The zeros are ignored for the second line, which copies the supply line's size.
    ApplyUnitSize(false, sigla, Velgas, 0, 0, 0, 0, 0, WCZolva0);
    SetAirflowAt(Portata, -1);
    return true;
}

// Raises series and panel code to the highest the sections ask for, then brings the two into
// agreement: odd codes go with series below 4, even codes with series from 4. When the sections
// leave no demand, the unit returns to its base casing. Prices are reloaded once, and not at all
// without a change.
void COffer::UpgradeCasingForSections()
{
    int series = 0, code = 0;
    bool changed = false;
    for (int i = 0; i < m_nSectionCount; ++i) {
        if (!m_arrSections[size_t(i)]->GetConnectionKind(series, code))
            continue;
        if (series > Serie) {
            Serie = std::int16_t(series);
            changed = true;
        }
        if (code > SpessorePannelli) {
            SpessorePannelli = std::int16_t(code);
            changed = true;
        }
    }
    if (series != 0 && code != 0) {
        if (SpessorePannelli % 2 == 1 && Serie >= 4) {
            ++SpessorePannelli;
            changed = true;
        }
        // Adding 3 moves series 1, 2 and 3 to 4, 5 and 6, which keeps their answers to
        // IsThermalBreakSeries and IsRSeries.
        if (!(SpessorePannelli % 2 == 1 || Serie >= 4)) {
            Serie = std::int16_t(Serie + 3);
            changed = true;
        }
    } else if (Serie != m_nBaseSerie || SpessorePannelli != m_nBasePanelCode) {
        Serie = m_nBaseSerie;
        SpessorePannelli = m_nBasePanelCode;
        changed = true;
    }
    if (changed)
        PricingHooks().LoadStructurePrices(*this);
}

// Restores the backed-up size first, so that a size changed since then does not affect the answer.
// The unit height is calculated between the two passes because the second asks the sections again
// with the height known.
bool COffer::ValidateSections()
{
    Base = Baserip = basebkp;
    Altezza = AltezzaRip = altbkp;
    for (int i = 0; i < m_nSectionCount; ++i)
        if (!m_arrSections[size_t(i)]->IsAvailable(true))
            return false;
    CalcUnitHeight();
    for (int i = 0; i < m_nSectionCount; ++i)
        if (!m_arrSections[size_t(i)]->IsAvailable(false))
            return false;
    return true;
}

// Counts from 1 over the selected modules that are not excluded. A number past the last of them
// gives the measure of the last module in the list, selected or not.
double COffer::GetNthModuleMeasure(int n) const
{
    if (m_arrModules.empty())
        return 0.0;
    int counted = 0;
    for (const infoPannelliSezione &module : m_arrModules)
        if (module.m_bSelected && !module.m_bExcluded && ++counted == n)
            return module.m_dMeasure;
    return m_arrModules.back().m_dMeasure;
}

// Builds both lists afresh from the sections. Those found in the extra lists can be moved and
// removed; the others are marked automatic and stay where they are.
void COffer::RebuildJointInspectionInfo()
{
    m_arrJoints.clear();
    m_arrInspections.clear();
    // The layout is brought up to date before the loop copies the drawing rectangles into the
    // joint records.
    UpdateSectionLayout(false);
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        const int length = s->GetLength();
        if (s->m_nType == SECT_INSPECTION) {
            const bool extra = Contains(m_arrExtraInspections, s);
            infoQuota q;
            q.m_nSectionIndex = i;
            q.m_nAutomatic = extra ? 0 : 1;
            m_arrInspections.push_back(q);
            s->m_bMovable = s->m_bRemovable = extra ? 1 : 0;
        } else if (s->m_nType == SECT_JOINT) {
            const bool extra = Contains(m_arrExtraJoints, s);
            infoQuota q;
            q.m_nSectionIndex = i;
            q.m_nAutomatic = extra ? 0 : 1;
            q.m_rcSection = s->m_rcDraw;
            // A joint closing the unit gets two thirds of its rectangle: 90 wide becomes 60.
            if (i == m_nSectionCount - 1)
                q.m_rcSection.setRight(q.m_rcSection.left() + q.m_rcSection.width() * 2 / 3);
            // The module length is the one CalcLineLength stored in the joint, so it is as recent
            // as the last length calculation.
            if (IJointSection *joint = s->AsJoint()) {
                q.m_nModuleLength = joint->ModuleLength();
                q.m_nSecond = joint->ExtraFlag();
            }
            q.m_dLength = length;
            q.m_bUpper = s->m_bUpperLevel;
            m_arrJoints.push_back(q);
            s->m_bMovable = s->m_bRemovable = extra ? 1 : 0;
        }
    }
    MarkUpperLevelSections(0);
    if (PosRipresa != -1 || (!Verticale && m_bUpperLevelPresent))
        MarkUpperLevelSections(1);
}

void COffer::ResetPrices()
{
    m_curUnitPrice = COleCurrency();
    m_curControlsPrice = COleCurrency();
    m_curCustomSectionsCost = COleCurrency();
    PrezzoMacchina = 0.0;
    TRANSFERPRICE = m_dTransferNeighbour = 0.0;
    EXTRAPREZZOECUSTOM = 0.0;
    PREZZOREGOLAZIONE = m_dControlsNeighbour = 0.0;
    MarkChanged();
}

COffer::PriceFigures COffer::GetPriceFigures() const
{
    // The values are matched to the struct by position, so their order must follow its
    // declaration. RestorePriceFigures puts the same nine back, without reporting a change to the
    // document.
    return {m_curUnitPrice,        m_curControlsPrice,  m_curCustomSectionsCost, PrezzoMacchina, TRANSFERPRICE,
            m_dTransferNeighbour, EXTRAPREZZOECUSTOM, PREZZOREGOLAZIONE,       m_dControlsNeighbour};
}

void COffer::RestorePriceFigures(const PriceFigures &figures)
{
    m_curUnitPrice = figures.unit;
    m_curControlsPrice = figures.controls;
    m_curCustomSectionsCost = figures.customSectionsCost;
    PrezzoMacchina = figures.unitPrice;
    TRANSFERPRICE = figures.transfer;
    m_dTransferNeighbour = figures.transferNeighbour;
    EXTRAPREZZOECUSTOM = figures.extraCustom;
    PREZZOREGOLAZIONE = figures.controlsPrice;
    m_dControlsNeighbour = figures.controlsNeighbour;
}

// Changes made while loading, rebuilding, creating views or testing are not the user's, so the
// document is not told of them.
void COffer::MarkChanged()
{
    if (m_bLoading || m_bRebuilding || m_bCreatingViews || m_bTestRunning || !m_pDoc)
        return;
    m_pDoc->OnUnitChanged();
}

bool COffer::IsPriced() const { return m_curUnitPrice > COleCurrency(); }

// An empty unit or one without a width does not count as calculated. GetErpUnitCategory relies on
// this before it classifies the unit.
bool COffer::IsUnitCalculated() const
{
    if (m_nSectionCount == 0)
        return false;
    bool all = true;
    for (int i = 0; i < m_nSectionCount; ++i)
        if (!m_arrSections[size_t(i)]->IsCalculated())
            all = false; // every section is asked
    return all && Base >= 1;
}

// The catalogue gives one limit for wide units and two for narrower ones, chosen by Basamento. The
// fraction is cut off, and a result of 0 or less switches off the limit checks in CalcLineLength.
void COffer::UpdateMaxModuleLength()
{
    const double width = GetWidthAt(99);
    const double limit =
        width <= CatalogueBlocks().m_dMoltPelva[23]
            ? (Basamento == 1 ? CatalogueBlocks().m_dMoltPelva[24] : CatalogueBlocks().m_dMoltPelva[25])
            : CatalogueBlocks().m_dMoltPelva[26];
    MaxModuleLength = std::int32_t(limit);
}
