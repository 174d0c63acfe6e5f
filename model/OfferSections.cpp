// The section list of the current unit: access by index, neighbours on a
// level, renumbering and the level table, the line-end marker, the air line
// of a position and the values the sections read from it, where each level
// ends and the size case the fan and heat-exchanger selections treat apart.

#include "model/Offer.h"

#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/SectionKinds.h"
#include "platform/AppState.h"

#include <algorithm>

namespace {
// Entries of the level index table.
enum LevelEntry {
    // Each level and side has a first and last pair, the first on an even number and its last
    // right after it, so UpdateSectionLayout can write the last as first + 1. New entries must
    // keep this pairing, and GetSplitOrUpperEnd and GetSplitOrLowerEnd read entries 1 and 5 by
    // number.
    FirstUpperBefore = 0, LastUpperBefore, FirstUpperAfter, LastUpperAfter,
    FirstLowerBefore, LastLowerBefore, FirstLowerAfter, LastLowerAfter
};

constexpr int kAccLineEnd = 228;
constexpr int kLineEndPlenum = 686;   // a plenum that ends line 1
constexpr int kLineEndFollower = 684; // a plenum after the marker

bool IsLineEndPlenum(CBaseSect *s)
{
    return s->m_nType == SECT_PLENUM && s->GetAccessoryValue(kAccLineEnd) == kLineEndPlenum;
}

// A fan in the last place is refused because no section follows it for another line to begin with.
bool IsLineEndFan(CBaseSect *s, bool isLast)
{
    if (s->m_nType != SECT_FAN || isLast)
        return false;
    IFanSection *fan = s->AsFan();
    return fan && fan->EndsItsLine();
}

bool IsWetKind(const CBaseSect *s)
{
    const int t = s->m_nType;
    return t == SECT_DX_COIL || t == SECT_COOLING_COIL || IsHumidifierType(t);
}
} // namespace

// Index -1 asks for the last section and -2 for the first. An empty list or an index out of range
// gives nullptr, and the index is held against both the count and the vector, since the two are
// kept separately.
CBaseSect *COffer::GetSection(int index) const
{
    if (index == -1)
        index = m_nSectionCount - 1;
    else if (index == -2)
        index = 0;
    if (m_nSectionCount == 0 || index < 0 || index >= m_nSectionCount || size_t(index) >= m_arrSections.size())
        return nullptr;
    return m_arrSections[size_t(index)].get();
}

// Joints are passed over in the count: in fan, joint, coil the coil is shown as 2. A joint, a null
// or a section that is not in the list gives 0.
int COffer::ShownSectionNumber(const CBaseSect *section) const
{
    if (!section || section->m_nType == SECT_JOINT)
        return 0;
    int shown = 0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        const CBaseSect *s = GetSection(i);
        shown += s && s->m_nType != SECT_JOINT ? 1 : 0;
        if (s == section)
            return shown;
    }
    return 0;
}

// Ownership goes both ways: the caller gets back the section that held the slot, or its own
// section when the index is out of range. A null empties the slot, which must be filled again
// before the walks below, as they read slots unchecked.
std::unique_ptr<CBaseSect> COffer::SetSectionAt(int index, std::unique_ptr<CBaseSect> section)
{
    if (index < 0 || index >= m_nSectionCount || size_t(index) >= m_arrSections.size())
        return section;
    if (section)
        section->SetPosition(index + 1);
    return std::exchange(m_arrSections[size_t(index)], std::move(section));
}

// Positions count from 1, and n counts only sections on the start's level. With levels 0, 1, 0,
// position 1 and n = 1 stepping forward, index 1 is passed and index 2 is returned. n = 0 gives
// the start itself, and a negative n finds nothing.
CBaseSect *COffer::StepOnLine(int position, int n, int step) const
{
    CBaseSect *start = (position >= 1 && position <= m_nSectionCount) ? GetSection(position - 1) : nullptr;
    if (!start || n == 0)
        return start;
    const std::uint8_t level = start->m_bUpperLevel;
    int count = 0;
    for (int i = position - 1 + step; i >= 0 && i < m_nSectionCount; i += step) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        if (s->m_bUpperLevel == level && ++count == n)
            return s;
    }
    return nullptr;
}

CBaseSect *COffer::GetNextSectionOnLine(int position, int n) const { return StepOnLine(position, n, 1); }
CBaseSect *COffer::GetPrevSectionOnLine(int position, int n) const { return StepOnLine(position, n, -1); }

// Only plenums and joints may stand between the position and the fan on the same level; any other
// kind ends the search with nullptr. Sections of the other level are passed over.
CBaseSect *COffer::GetUpstreamFan(int position) const
{
    if (position < 1 || position > m_nSectionCount)
        return nullptr;
    const std::uint8_t level = m_arrSections[size_t(position - 1)]->m_bUpperLevel;
    for (int i = position - 2; i >= 0; --i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        if (s->m_bUpperLevel != level)
            continue;
        if (s->m_nType == SECT_FAN)
            return s;
        if (IsPlenumType(s->m_nType) || s->m_nType == SECT_JOINT)
            continue;
        return nullptr;
    }
    return nullptr;
}

void COffer::UpdateSectionLayout(bool clearExtra)
{
    m_nLevelIndex.fill(-1);
    PosRipresa = -1;
    if (clearExtra)
        m_arrExtraTexts.clear();

    // This pass must finish before the next one, which needs PosRipresa to tell the sides apart.
    // If several sections are of a split kind, the last one sets PosRipresa.
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        s->SetPosition(i + 1);
        if (IsSplitType(s->m_nType))
            PosRipresa = i;
        // Embedded dampers and linked boxes carry the parent's position minus one.
        if (IRecoverySection *recovery = s->AsRecovery()) {
            for (CBaseSect *damper : recovery->Dampers())
                if (damper) {
                    damper->SetPosition(i);
                    damper->SetOffer(this);
                }
        } else if (s->m_nType == SECT_MIXING_BOX_3) {
            if (IMixingBoxSection *box = s->AsMixingBox()) {
                for (int b = 0; b < 2; ++b)
                    if (CBaseSect *linked = box->LinkedBox(b))
                        linked->SetPosition(i);
            }
        }
    }

    // A fresh marker each pass; a removed fan or plenum leaves none behind.
    m_nLineEndIndex = -1;
    m_bLineEndAtPlenum = 0;
    m_bLineEndAtFan = 0;
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        // Without a split every section counts as before it.
        const bool before = PosRipresa == -1 || i < PosRipresa;
        // The split itself falls on the after side, since i < PosRipresa is false for it. With the
        // split at index 3, a lower section at index 1 goes to entries 4 and 5, and one at index 5
        // to entries 6 and 7.
        const int first = s->m_bUpperLevel ? (before ? FirstUpperBefore : FirstUpperAfter)
                                           : (before ? FirstLowerBefore : FirstLowerAfter);
        if (m_nLevelIndex[size_t(first)] == -1)
            m_nLevelIndex[size_t(first)] = i;
        m_nLevelIndex[size_t(first + 1)] = i;

        // A later match overwrites the index, so the last marker of the list remains, while
        // LocateLineEndMarker stops at the first. The follower plenum counts only once a marker
        // has been met earlier in this pass.
        if (IsLineEndFan(s, i == m_nSectionCount - 1)) {
            m_nLineEndIndex = i;
            m_bLineEndAtFan = 1;
        } else if (IsLineEndPlenum(s)) {
            m_nLineEndIndex = i;
            m_bLineEndAtPlenum = 1;
        } else if (s->m_nType == SECT_PLENUM && s->GetAccessoryValue(kAccLineEnd) == kLineEndFollower && !Verticale &&
                   !m_bLineEndAtPlenum && m_nLineEndIndex != -1) {
            m_bLineEndAtPlenum = 1;
        }
    }
    m_bUpperLevelPresent = (m_nLevelIndex[FirstUpperBefore] != -1 || m_nLevelIndex[FirstUpperAfter] != -1) ? 1 : 0;
}

// Positions and PosRipresa must be current, so this belongs after UpdateSectionLayout. It replaces
// the marker found there with a stricter one: only the first candidate is looked at, and it may be
// turned down without trying the next.
void COffer::LocateLineEndMarker()
{
    m_nLineEndIndex = -1;
    m_bLineEndAtPlenum = 0;
    m_bLineEndAtFan = 0;
    int found = -1;
    for (int i = 0; i < m_nSectionCount && found == -1; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        if (IsLineEndFan(s, i == m_nSectionCount - 1) || IsLineEndPlenum(s))
            found = i;
    }
    if (found == -1)
        return;
    CBaseSect *s = m_arrSections[size_t(found)].get();
    if (s->m_nType == SECT_PLENUM) {
        m_nLineEndIndex = found;
        m_bLineEndAtPlenum = 1;
        return;
    }
    // The position counts from 1 and PosRipresa from 0, so this holds for indexes below the split:
    // with the split at 3, a fan at index 2 has position 3 and passes. Without a split PosRipresa
    // is -1 and no section passes.
    if (s->GetPosition() <= PosRipresa) {
        // A fan at or before the split serves the return line.
        if (IFanSection *fan = s->AsFan())
            fan->SetServesReturnLine();
        return;
    }
    m_nLineEndIndex = found;
    m_bLineEndAtFan = 1;
    // A fan with just one section behind it, or one that is last of its line, does not count as a
    // line end, so both members go back to their cleared state.
    if (found == m_nSectionCount - 2 || s->IsLastOfLine()) {
        m_nLineEndIndex = -1;
        m_bLineEndAtFan = 0;
        return;
    }
    const int m = m_nLineEndIndex;
    if (m < m_nSectionCount - 2) {
        // The section right behind the fan is passed over. With the marker at 3 of 8 sections,
        // index 5 is tested, or index 6 when 5 is a SECT_PLENUM_2 of a kind other than 1.
        int look = m + 2;
        CBaseSect *t = m_arrSections[size_t(look)].get();
        const IPlenumSection *plenum = t->AsPlenum();
        if (t->m_nType == SECT_PLENUM_2 && plenum && plenum->PlenumKind() != 1 && look + 1 < m_nSectionCount)
            t = m_arrSections[size_t(++look)].get();
        if (t->m_nType == SECT_PLENUM && t->GetAccessoryValue(kAccLineEnd) == kLineEndFollower && !Verticale)
            m_bLineEndAtPlenum = 1;
    }
}

void COffer::ClearUpperLevelFlags()
{
    for (int i = 0; i < m_nSectionCount; ++i)
        m_arrSections[size_t(i)]->m_bUpperLevel = 0;
    m_bUpperLevelPresent = 0;
}

// One call touches only the sections of the given line, so each line needs its own call. It reads
// PosRipresa and m_bUpperLevelPresent, which UpdateSectionLayout must have set before.
void COffer::MarkUpperLevelSections(std::uint8_t line)
{
    if (PosRipresa == -1 && (Verticale || !m_bUpperLevelPresent)) {
        for (int i = 0; i < m_nSectionCount; ++i) {
            m_arrSections[size_t(i)]->m_bLineFlag = 0;
            m_arrSections[size_t(i)]->m_nLine = line;
        }
        return;
    }
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = m_arrSections[size_t(i)].get();
        if (IsSplitType(s->m_nType))
            continue;
        // Kind 7 yields the number of the air line itself, 0 or 1, so it can be compared with the
        // line directly.
        if (int(GetAirLineValue(7, s->GetPosition())) == line) {
            s->m_bLineFlag = line;
            s->m_nLine = line;
        }
    }
    if (PosRipresa == -1)
        return;
    CBaseSect *split = GetSection(PosRipresa);
    if (!split)
        return;
    if (split->m_nType == SECT_ROTARY_RECOVERY)
        if (const IRecoverySection *rotary = split->AsRecovery())
            (void)rotary->CheckSplitLevel();
    if (line != 0) {
        split->m_nLine = 0;
        split->m_bLineFlag = 1;
    }
}

bool COffer::OnSectionRemoved(int index, bool removed)
{
    if (!removed)
        return true;
    // The comparison must come before UpdateSectionLayout, which sets PosRipresa anew. The second
    // line's values are cleared before the recalculation, because that is handed IDAhuRip and
    // PosRipresa.
    const bool dropReturnLine = index == PosRipresa;
    if (dropReturnLine) {
        PosRipresa = -1;
        NumeroMacchinaRip = -1;
        IDAhuRip = -1;
        Verticale = 0;
        Portatarip = 0;
        Baserip = AltezzaRip = Alt1Rip = Base1Rip = 0;
    }
    UpdateSectionLayout(false);
    if (dropReturnLine)
        RecalculateAllSections();
    return true;
}

bool COffer::RecalculateAllSections()
{
    if (IDMacchina == -1)
        return false;
    return PricingHooks().CalculateAllSections(*this, IDMacchina, IDAhuRip, PosRipresa);
}

// Position 99 asks for the first line and -1 or -2 for the second, without looking at a section.
// An empty unit answers with the first line for every position, and an unknown kind or section
// gives 0.
double COffer::GetAirLineValue(std::int16_t kind, int position) const
{
    if (kind < 1 || kind > 7)
        return 0.0;
    const auto line = [&](bool second) -> double {
        switch (kind) {
        case 1: return second ? VelgasRip : Velgas;
        case 2: return second ? Portatarip : Portata;
        case 3: return second ? Alt1Rip : Alt1;
        case 4: return second ? AltezzaRip : Altezza;
        case 5: return second ? Baserip : Base;
        case 6: return second ? Base1Rip : Base1;
        default: return second ? 1.0 : 0.0;
        }
    };
    if (m_nSectionCount == 0 || position == 99)
        return line(false);
    if (position == -1 || position == -2)
        return line(true);
    // Position 0 reads index -1, the last section, as GetSection does.
    const CBaseSect *s = GetSection(position - 1);
    if (!s)
        return 0.0;
    // Without a split PosRipresa is -1: every section lies after it.
    if (position > PosRipresa)
        return line(s->m_bUpperLevel != 0);
    const CBaseSect *split = GetSection(PosRipresa);
    const bool rotary = split && split->m_nType == SECT_ROTARY_RECOVERY;
    if (s->m_bUpperLevel)
        return line(rotary);
    // Before a split that is not rotary the lines cross over: lower sections carry the second line
    // and upper ones the first. Before a rotary split upper sections carry the second line, and
    // lower ones the first unless Verticale is set.
    return line(!(rotary && !Verticale));
}

// With a split and no Verticale the position does not matter: the larger height of the two lines
// holds for the whole unit.
std::int16_t COffer::GetHeightAt(int position) const
{
    if (PosRipresa != -1 && !Verticale)
        return std::max(Altezza, AltezzaRip);
    return std::int16_t(GetAirLineValue(4, position));
}

void COffer::SetAirflowAt(int flow, int position)
{
    // Both flows are kept before the first one changes. Setting the second line's flow keeps no
    // former value, and any other position changes nothing.
    if (position == 99) {
        m_nPortataPrev = Portata;
        m_nPortataripPrev = Portatarip;
        Portata = flow;
    } else if (position == -1 || position == -2) {
        Portatarip = flow;
    }
}

// The table holds indexes from 0 and these getters give positions from 1. An empty entry of -1
// therefore comes out as 0, while -1 means that there is no split.
int COffer::GetFirstUpperPos() const { return PosRipresa == -1 ? -1 : m_nLevelIndex[FirstUpperBefore] + 1; }
int COffer::GetLastUpperPos() const { return PosRipresa == -1 ? -1 : m_nLevelIndex[LastUpperBefore] + 1; }
int COffer::GetFirstUpperPosAfterSplit() const { return PosRipresa == -1 ? -1 : m_nLevelIndex[FirstUpperAfter] + 1; }

int COffer::GetLastUpperPosAfterSplit() const
{
    if (PosRipresa == -1)
        return -1;
    return Verticale ? 1 : m_nLevelIndex[LastUpperAfter] + 1;
}

int COffer::GetFirstLowerPos() const
{
    if (PosRipresa == -1)
        return 1;
    return Verticale ? -1 : m_nLevelIndex[FirstLowerBefore] + 1;
}

int COffer::GetLastLowerPos() const { return PosRipresa == -1 ? -1 : m_nLevelIndex[LastLowerBefore] + 1; }
int COffer::GetFirstLowerPosAfterSplit() const { return PosRipresa == -1 ? -1 : m_nLevelIndex[FirstLowerAfter] + 1; }

int COffer::GetLastLowerPosAfterSplit() const
{
    // Without a split all sections were entered as before it, so the last lower section is in that
    // entry.
    return m_nLevelIndex[PosRipresa == -1 ? LastLowerBefore : LastLowerAfter] + 1;
}

// Walks back along the section's own level until a coil or humidifier turns up or the line runs
// out, which makes GetPrevSectionOnLine return nullptr and ends the loop.
bool COffer::IsFirstTreatmentSection(const CBaseSect *section) const
{
    if (!section || !(IsCoilType(section->m_nType) || IsHumidifierType(section->m_nType)))
        return false;
    for (int n = 1;; ++n) {
        CBaseSect *prev = GetPrevSectionOnLine(section->GetPosition(), n);
        if (!prev)
            return true;
        if (IsCoilType(prev->m_nType) || IsHumidifierType(prev->m_nType))
            return false;
    }
}

bool COffer::NeedsDripTray(const CBaseSect *section) const
{
    if (!section || !IsCoilOrHumidifierType(section->m_nType))
        return false;
    if (IsWetKind(section))
        return true;
    // The position counts from 1, so p is the index of the next section and p - 2 that of the
    // previous one, whatever their level.
    const int p = section->GetPosition();
    const CBaseSect *next = (p >= 0 && p < m_nSectionCount) ? m_arrSections[size_t(p)].get() : nullptr;
    const CBaseSect *prev = (p >= 2 && p - 2 < m_nSectionCount) ? m_arrSections[size_t(p - 2)].get() : nullptr;
    // Between two coils or humidifiers both must be wet kinds; otherwise one wet neighbour is
    // enough. A coil of no wet kind between a cooling coil and another such coil gets no tray, but
    // it does when the second neighbour is neither coil nor humidifier.
    if (next && prev && IsCoilOrHumidifierType(next->m_nType) && IsCoilOrHumidifierType(prev->m_nType))
        return IsWetKind(next) && IsWetKind(prev);
    return (next && IsWetKind(next)) || (prev && IsWetKind(prev));
}

// These return an index from 0, not a position. Without a split, entries 1 and 5 hold the last
// section of the whole upper and lower level, or -1 if the level is empty.
int COffer::GetSplitOrUpperEnd() const { return PosRipresa != -1 ? PosRipresa : m_nLevelIndex[1]; }
int COffer::GetSplitOrLowerEnd() const { return PosRipresa != -1 ? PosRipresa : m_nLevelIndex[5]; }

int COffer::GetSpecialSizeCase() const
{
    if (AppState().m_nCountry == 1)
        return 0;
    const int flow = GetAirflowAt(99); // m³/h
    if (flow < 5500)
        return 0;
    // Both bounds belong to the case: with IDMacchina 7 and ESECUZIONE 3, flows of 5500 and 6500
    // give 24 and 6501 gives 0.
    return flow <= 6500 && IDMacchina == 7 && ESECUZIONE == 3 ? 24 : 0;
}
