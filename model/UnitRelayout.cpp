#include "model/UnitRelayout.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <vector>

namespace {

// Accessory 228 holds 686 on the plenum that ends a line.
constexpr long kAccLineEnd = 228;
constexpr long kLineEndPlenum = 686;
constexpr int kLastPass = 20;

// Level parts in COffer::m_nLevelIndex: first and last of upper before and
// from the split, lower before and from the split.
constexpr int kFirstIndexes[] = {0, 2, 4, 6};

int Requirement(const CBaseSect *s) { return s ? s->m_nInspectionAccess : 0; }
bool OwnPanels(CBaseSect *s) { return s && s->HasOwnPanels(); }
bool IsJoint(const CBaseSect *s) { return s && s->m_nType == SECT_JOINT; }

struct Noted {
    int index;
    bool upper;
};

// An automatic junction or inspection the re-layout took out, by the
// user's sections either side of it: one put back between the same two
// gets the options the user chose on it.
struct Taken {
    int type;
    bool upper;
    const CBaseSect *before, *after;
    QMap<int, CAccessorioInfo> options;
};

struct Module {
    double length = 0.0;
    int sections = 0;
    bool upper = false;
    int first = 0;
    int last = 0;
};

class Relayout {
public:
    Relayout(COffer &offer, IRelayoutHost &host) : u(offer), host(host) {}

    RelayoutEnd Run(bool skipRemoval)
    {
        u.RebuildJointInspectionInfo();
        if (!skipRemoval) {
            RemoveInspections();
            u.RebuildJointInspectionInfo();
            RemoveJoints();
        }
        u.m_arrJoints.clear();
        u.m_arrInspections.clear();
        InsertInspections();
        u.RebuildJointInspectionInfo();
        u.UpdateMaxModuleLength();
        SplitSectionJoints();
        LineEndPlenumJoints();
        if (u.IsExecutionType3(false))
            SilencerJoints();
        u.RebuildJointInspectionInfo();
        u.CalcUnitLength();
        if (u.m_bNoModuleSplit || u.IDMacchina < 0)
            return RelayoutEnd::NotSplit;
        if (u.GetSectionCount() == 0)
            return RelayoutEnd::NoSections;
        if (!SplitModules())
            return RelayoutEnd::NotCalculated;
        u.CalcUnitLength();
        return RelayoutEnd::Done;
    }

private:
    CBaseSect *At(int i) const { return u.GetSection(i); }
    int Count() const { return u.GetSectionCount(); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }

    void Joint(int index)
    {
        GiveBack(host.InsertJunctionAt(index));
        u.RebuildJointInspectionInfo();
    }

    void Delete(int index)
    {
        Take(index);
        host.DeleteSection(index);
        u.RebuildJointInspectionInfo();
    }

    // The unit's own junctions and inspections come and go with the
    // re-layout; the user's sections and the user's own junctions stay.
    bool Anchor(const CBaseSect *s) const
    {
        const auto contains = [s](const std::vector<CBaseSect *> &list) {
            return std::find(list.begin(), list.end(), s) != list.end();
        };
        if (s->m_nType == SECT_JOINT)
            return contains(u.m_arrExtraJoints);
        if (s->m_nType == SECT_INSPECTION)
            return contains(u.m_arrExtraInspections);
        return true;
    }

    std::pair<const CBaseSect *, const CBaseSect *> Anchors(int index) const
    {
        const CBaseSect *before = nullptr, *after = nullptr;
        for (int i = index - 1; i >= 0 && !before; --i)
            if (Anchor(At(i)))
                before = At(i);
        for (int i = index + 1; i < Count() && !after; ++i)
            if (Anchor(At(i)))
                after = At(i);
        return {before, after};
    }

    void Take(int index)
    {
        CBaseSect *s = Valid(index) ? At(index) : nullptr;
        if (!s || Anchor(s))
            return;
        const auto [before, after] = Anchors(index);
        taken.push_back({s->m_nType, s->IsUpperLevel(), before, after, s->m_mapAccessori});
    }

    void GiveBack(CBaseSect *s)
    {
        if (!s)
            return;
        int index = 0;
        while (index < Count() && At(index) != s)
            ++index;
        if (index == Count())
            return;
        const auto [before, after] = Anchors(index);
        const auto same = std::find_if(taken.begin(), taken.end(), [&, before = before, after = after](const Taken &t) {
            return t.type == s->m_nType && t.upper == s->IsUpperLevel() && t.before == before && t.after == after;
        });
        if (same == taken.end())
            return;
        s->m_mapAccessori = same->options;
        taken.erase(same);
        // Its parts and times follow its options.
        s->m_bCalculated = 0;
        if (u.IDMacchina > 0)
            s->Calculate(u.IDMacchina);
    }

    // Step 1, with the full rule on every record.
    void RemoveInspections()
    {
        for (int k = int(u.m_arrInspections.size()) - 1; k >= 0; --k) {
            if (k >= int(u.m_arrInspections.size()))
                continue;
            const infoQuota rec = u.m_arrInspections[size_t(k)];
            if (!rec.m_nAutomatic)
                continue;
            const int i = rec.m_nSectionIndex;
            if (k == 0 && Count() == 1) {
                Delete(i);
                return;
            }
            bool drop = false;
            if (k + 1 < int(u.m_arrInspections.size())) {
                const infoQuota &next = u.m_arrInspections[size_t(k + 1)];
                drop = !next.m_nAutomatic && next.m_nSectionIndex == i + 1;
            }
            if (!drop && Valid(i + 1)) {
                if (Requirement(At(i + 1)) != 2) {
                    drop = true;
                } else {
                    int before = i - 1;
                    if (IsJoint(At(before)))
                        --before;
                    drop = Valid(before) && !OwnPanels(At(before));
                }
            } else if (!drop && !Valid(i + 1)) {
                drop = Valid(i - 1) && Requirement(At(i - 1)) != 3;
            }
            if (drop)
                Delete(i);
        }
    }

    // Step 2: the unit's own junctions, and user junctions left at the end.
    void RemoveJoints()
    {
        for (int k = int(u.m_arrJoints.size()) - 1; k >= 0; --k) {
            if (k >= int(u.m_arrJoints.size()))
                continue;
            const infoQuota rec = u.m_arrJoints[size_t(k)];
            const int i = rec.m_nSectionIndex;
            const int lastUpperAfter = u.GetLastUpperPosAfterSplit() - 1; // 0-based, -2 when none
            const bool drop = rec.m_nAutomatic || i == Count() - 1 || (lastUpperAfter >= 0 && i == lastUpperAfter - 1);
            if (drop)
                Delete(i);
        }
    }

    void InsertNoted(const std::vector<Noted> &noted)
    {
        for (auto it = noted.rbegin(); it != noted.rend(); ++it) {
            GiveBack(host.InsertInspectionAt(it->index, it->upper));
            u.UpdateSectionLayout(false);
        }
    }

    // Steps 4 to 6.
    void InsertInspections()
    {
        std::vector<Noted> noted;
        for (int i = 0; i < Count(); ++i) {
            CBaseSect *s = At(i);
            if (Requirement(s) == 2 && (i == 0 || OwnPanels(At(i - 1))))
                noted.push_back({i == 0 ? -2 : i, s->IsUpperLevel()});
        }
        InsertNoted(noted);
        noted.clear();
        for (int i = 0; i < Count(); ++i) {
            CBaseSect *s = At(i);
            if (Requirement(s) == 3 && (!Valid(i + 1) || OwnPanels(At(i + 1))))
                noted.push_back({i + 1, s->IsUpperLevel()});
        }
        InsertNoted(noted);
        noted.clear();
        for (int i = 0; i < Count(); ++i) {
            CBaseSect *s = At(i);
            if (Requirement(s) == 1 && (!Valid(i + 1) || OwnPanels(At(i + 1))) && (i == 0 || OwnPanels(At(i - 1))))
                noted.push_back({i == 0 ? -2 : i, s->IsUpperLevel()});
        }
        InsertNoted(noted);
    }

    // Step 8.
    void SplitSectionJoints()
    {
        const int split = u.PosRipresa;
        CBaseSect *s = Valid(split) ? At(split) : nullptr;
        if (!s || !IsSplitType(s->m_nType))
            return;
        if (split < Count() - 1 && !IsJoint(At(split + 1)))
            Joint(split + 1);
        s = At(split);
        const int position = s->GetPosition();
        if (position > 1)
            if (CBaseSect *prev = u.GetPrevSectionOnLine(position, 1); prev && !IsJoint(prev))
                Joint(prev->GetPosition()); // right after it
    }

    // Step 9.
    void LineEndPlenumJoints()
    {
        u.LocateLineEndMarker();
        const int m = u.m_nLineEndIndex;
        if (!u.m_bLineEndAtPlenum || m == -1 || !Valid(m))
            return;
        CBaseSect *plenum = At(m);
        if (plenum->GetAccessoryValue(kAccLineEnd) != kLineEndPlenum || plenum->GetPosition() <= 1)
            return;
        Joint(m);
        // The plenum is now at m + 1: a junction between it and what follows.
        if (CBaseSect *after = At(m + 2); Valid(m + 2) && after && !IsJoint(after))
            Joint(m + 2);
    }

    bool Excluded(CBaseSect *neighbour) const
    {
        const int t = neighbour->m_nType;
        if (t == SECT_INSPECTION || t == SECT_JOINT || t == SECT_MIXING_BOX_1)
            return true;
        return u.IsFilterSection(neighbour) && Requirement(neighbour) == 0;
    }

    bool FirstOfLevelPart(int i) const
    {
        for (int f : kFirstIndexes)
            if (u.m_nLevelIndex[size_t(f)] == i)
                return true;
        return false;
    }

    // Step 10.
    void SilencerJoints()
    {
        for (int i = 0; i < Count(); ++i) {
            CBaseSect *s = At(i);
            if (s->m_nType != SECT_SILENCER || s->IsFirstInModule() || FirstOfLevelPart(i))
                continue;
            CBaseSect *prev = u.GetPrevSectionOnLine(s->GetPosition(), 1);
            if (!prev || Excluded(prev))
                continue;
            Joint(prev->m_nType == SECT_PLENUM_2 ? i - 1 : i);
            ++i;
        }
        for (int i = 0; i < Count(); ++i) {
            CBaseSect *s = At(i);
            if (s->m_nType != SECT_SILENCER || s->IsLastInModule() || s->IsLastOfLine())
                continue;
            CBaseSect *next = u.GetNextSectionOnLine(s->GetPosition(), 1);
            if (!next || Excluded(next))
                continue;
            Joint(i + 1);
            ++i;
        }
    }

    // Step 13a for one level; false when a section is not calculated.
    bool BuildLevel(bool upper, std::vector<Module> &modules)
    {
        const double panels = 2.0 * u.GetPanelThickness(true);
        const int split = u.PosRipresa;
        CBaseSect *splitSection = Valid(split) ? At(split) : nullptr;
        const bool boxSplit = splitSection && splitSection->m_nType == SECT_MIXING_BOX_3 && !u.Verticale;
        const int max = u.MaxModuleLength;
        Module m;
        m.upper = upper;
        m.first = -1;
        bool any = false;
        for (int i = 0; i < Count(); ++i) {
            CBaseSect *s = At(i);
            if (s->IsUpperLevel() != upper)
                continue;
            if (m.first == -1)
                m.first = i;
            any = true;
            m.last = i;
            if (s->IsFirstOfLine() || (upper && s->IsFirstAfterSplit()))
                m.first = i;
            if (!s->IsCalculated())
                return false;
            if (upper && i == split) {
                modules.push_back(m);
                m = Module{0.0, 0, upper, i, i};
                continue;
            }
            int length = s->GetLength();
            bool ends = false;
            if (boxSplit && i == split && length > max) {
                length = s->GetUpperPartLength();
                ends = true;
            }
            int counted = length > 0 ? 1 : 0;
            if (boxSplit && i == split + 1 && splitSection->GetLength() > max) {
                length += splitSection->GetLowerPartLength();
                ++counted;
            }
            m.length += length;
            if (s->m_nType == SECT_JOINT || ends) {
                if (s->m_nType != SECT_JOINT)
                    m.sections += counted;
                modules.push_back(m);
                m = Module{0.0, 0, upper, i, i};
                continue;
            }
            m.sections += counted;
        }
        if (any) {
            m.length += panels;
            modules.push_back(m);
        }
        return true;
    }

    // Step 13; false when a section is not calculated.
    bool SplitModules()
    {
        const double panels = 2.0 * u.GetPanelThickness(true);
        for (int pass = 0;; ++pass) {
            std::vector<Module> modules;
            if (!BuildLevel(false, modules))
                return false;
            if (u.m_nLevelIndex[1] >= 0 || u.m_nLevelIndex[3] >= 0)
                if (!BuildLevel(true, modules))
                    return false;
            bool tooLong = false, inserted = false;
            for (const Module &m : modules) {
                if (!(m.length - panels > u.MaxModuleLength && m.sections > 1))
                    continue;
                tooLong = true;
                for (int j = m.first; j < m.last; ++j) {
                    CBaseSect *s = At(j);
                    if (s->IsUpperLevel() != m.upper)
                        continue;
                    if (s->CanEndModuleAfter(m.length, pass + 1)) {
                        Joint(j + 1);
                        inserted = true;
                        break;
                    }
                }
                if (inserted)
                    break;
                if (pass >= kLastPass)
                    return true;
                if (pass == kLastPass - 1) {
                    // Two places before the end, but inside the module: a
                    // junction right behind the one that starts it would cut
                    // nothing.
                    const int inside = m.first + (IsJoint(At(m.first)) ? 2 : 1);
                    Joint(std::max(m.last - 2, inside));
                    inserted = true;
                    break;
                }
            }
            if (!tooLong)
                return true;
        }
    }

    COffer &u;
    IRelayoutHost &host;
    std::vector<Taken> taken;
};

} // namespace

void PrepareInsertedSection(COffer &offer, CBaseSect &section, bool upper, bool joint)
{
    // The unit's own: the user neither drags nor deletes it.
    section.m_bMovable = 0;
    if (joint)
        section.m_bRemovable = 0;
    section.SetUpperLevel(upper);
    if (offer.IDMacchina > 0)
        section.Calculate(offer.IDMacchina);
}

RelayoutEnd RelayoutUnit(COffer &offer, IRelayoutHost &host, bool skipRemoval)
{
    return Relayout(offer, host).Run(skipRemoval);
}

std::vector<int> RelayoutInputs(COffer &offer)
{
    std::vector<int> inputs{offer.IDMacchina, offer.PosRipresa, offer.ESECUZIONE, offer.Basamento,
                            offer.Verticale, offer.m_bNoModuleSplit, offer.m_bUpperLevelPresent,
                            offer.GetWidthAt(99), offer.SpessorePannelli};
    const auto contains = [](const auto &list, const CBaseSect *s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect *s = offer.GetSection(i);
        if (!s)
            continue;
        if ((s->m_nType == SECT_JOINT && !contains(offer.m_arrExtraJoints, s))
            || (s->m_nType == SECT_INSPECTION && !contains(offer.m_arrExtraInspections, s)))
            continue;
        inputs.insert(inputs.end(), {s->m_nType, s->IsUpperLevel() ? 1 : 0, s->GetLength(),
                                     s->IsCalculated() ? 1 : 0, s->m_nInspectionAccess, s->HasOwnPanels() ? 1 : 0});
        if (IsPlenumType(s->m_nType))
            inputs.push_back(s->GetAccessoryValue(kAccLineEnd));
    }
    return inputs;
}

CBaseSect *RelayoutOfferHost::Insert(int type, int index, bool upper, bool joint)
{
    CBaseSect *s = m_offer.AddSection(type, index == m_offer.GetSectionCount() ? -1 : index);
    if (!s)
        return nullptr;
    m_offer.UpdateSectionLayout(false);
    PrepareInsertedSection(m_offer, *s, upper, joint);
    return s;
}

CBaseSect *RelayoutOfferHost::InsertJunctionAt(int index)
{
    const CBaseSect *before = index > 0 ? m_offer.GetSection(index - 1) : nullptr;
    return Insert(SECT_JOINT, index, before && before->IsUpperLevel(), true);
}

CBaseSect *RelayoutOfferHost::InsertInspectionAt(int index, bool upper)
{
    return Insert(SECT_INSPECTION, index, upper, false);
}

void RelayoutOfferHost::DeleteSection(int index)
{
    if (index < 0 || index >= m_offer.GetSectionCount())
        return;
    m_offer.RemoveSectionAt(index);
    m_offer.OnSectionRemoved(index, true);
}
