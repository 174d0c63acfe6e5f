// What both heat recoveries give the casing build-up and the formulas: the
// dampers' panels, faces and openings in a casing module, the damper and
// filter-bank variables, and the Ecodesign correction hook.

#include "sections/recovery/RecuperatoreSect.h"
#include "platform/Helpers.h"

#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "pricing/FormulaVariables.h"
#include "sections/common/DamperRecord.h"
#include "sections/recovery/SerrandeSect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace recovery_option;

namespace {

bool In(int value, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), value) != values.end(); }

// One opening edge of a face: start, offset, end, across an end face, opening.
void AddEdge(infoPannelliSezione &module, int face, double start, double offset, double end, bool across)
{
    // A face outside the module's list is skipped without a trace, which also covers a caller that
    // still has -1 for "no face".
    if (face < 0 || face >= int(module.m_arrFaces.size()))
        return;
    infoOmega edge;
    edge.m_dPos = start;
    edge.m_dStart = offset;
    edge.m_dLen = end;
    edge.m_bHorizontal = across ? 1 : 0;
    edge.m_bNoWidth = 1;
    module.m_arrFaces[size_t(face)].m_arrOmegas.push_back(edge);
}

// Reads the offset without touching the damper: an empty list simply counts as 0.
double FirstOffset(const CBaseSect &damper)
{
    const auto &list = damper.m_infoSection.m_arrOffsetY;
    return list.empty() ? 0.0 : list.front();
}

} // namespace

// Resolves a name in steps: accessory prefixes, damper sizes, filter bank, actuator kinds, then
// the base section. The first match wins, so a new name beginning with ACE, ACR or ACX would be
// taken as an accessory request and never reach the later steps.
double CRecuperatoreSect::GetFormulaVariable(const QString &name, double argument)
{
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    const QString head = name.left(3).toUpper();
    const auto accessoryOf = [&](int d) {
        bool ok = false;
        // The digits after the prefix are the accessory's number: "ACE226" asks damper 0 for
        // accessory 226. A tail that is not a number asks for accessory 0.
        const int id = name.mid(3).toInt(&ok);
        return double(Damper(d).GetAccessoryValue(ok ? id : 0));
    };
    if (head == QLatin1String("ACE"))
        return accessoryOf(0);
    if (head == QLatin1String("ACR"))
        return accessoryOf(1);
    if (head == QLatin1String("ACX"))
        return accessoryOf(2);
    for (int d = 0; d < 3; ++d) {
        const infoSection &s = Damper(d).m_infoSection;
        // Names count the dampers from 1 and the code from 0, so HSERR1 is the height of
        // Damper(0).
        const QString n = QString::number(d + 1);
        if (is(qPrintable(QStringLiteral("HSERR") + n)))
            return s.m_dHeight;
        if (is(qPrintable(QStringLiteral("BSERR") + n)))
            return s.m_dWidth;
        if (is(qPrintable(QStringLiteral("NSERR") + n)))
            return s.m_nModules;
    }
    if (is("BFILT") || is("HFILT") || is("BTAMP") || is("HTAMP"))
        return zolva::pricing::FormulaVariable(*m_pFilterBank, name.toUpper(), argument);
    // Actuators: 1 when the damper's actuator is of the asked kind, else 0.
    static constexpr std::initializer_list<int> kEndProportional = {499, 497, 502, 496, 768};
    static constexpr std::initializer_list<int> kEndOnOff = {503, 501, 500, 495, 766};
    static constexpr std::initializer_list<int> kMidProportional = {313, 508, 505, 509, 772};
    static constexpr std::initializer_list<int> kMidOnOff = {312, 511, 506, 510, 770};
    // The end dampers keep their actuator under accessory 172 and the middle one under 120, each
    // with its own lists. A value of 499 on damper 0 gives 1 here and 0 for SERVONOFFACE; a value
    // in neither list gives 0 for both.
    if (is("SERVPROPACE"))
        return In(Damper(0).GetAccessoryValue(172), kEndProportional) ? 1.0 : 0.0;
    if (is("SERVONOFFACE"))
        return In(Damper(0).GetAccessoryValue(172), kEndOnOff) ? 1.0 : 0.0;
    if (is("SERVPROPACR"))
        return In(Damper(1).GetAccessoryValue(120), kMidProportional) ? 1.0 : 0.0;
    if (is("SERVONOFFACR"))
        return In(Damper(1).GetAccessoryValue(120), kMidOnOff) ? 1.0 : 0.0;
    if (is("SERVPROPACX"))
        return In(Damper(2).GetAccessoryValue(172), kEndProportional) ? 1.0 : 0.0;
    if (is("SERVONOFFACX"))
        return In(Damper(2).GetAccessoryValue(172), kEndOnOff) ? 1.0 : 0.0;
    return ISectionPricing::GetFormulaVariable(name, argument);
}

// Does nothing until the section is calculated and belongs to an offer. The damper marks come
// after the door panels, so they work on the panels as that step leaves them. The middle damper is
// marked only when there is a recirculation.
void CRecuperatoreSect::AssignDoorPanels(infoPannelliSezione &module)
{
    if (!IsCalculated() || !m_pOffer)
        return;
    if (m_pOffer->Verticale)
        AssignDoorPanelsStacked(module);
    else
        AssignDoorPanelsSingleLevel(module);
    MarkDamperPanel(module, Damper(0).GetAccessoryValue(226), Damper(0), 1);
    if (Damper(1).GetAccessoryValue(kRecirculation) != kRecirculationNone)
        MarkDamperPanel(module, Damper(1).GetAccessoryValue(226), Damper(1), 2);
    MarkDamperPanel(module, Damper(2).GetAccessoryValue(226), Damper(2), 3);
}

void CRecuperatoreSect::MarkDamperPanel(infoPannelliSezione &module, int placement, CBaseSect &damper, int number)
{
    if (!m_pOffer || damper.m_infoSection.m_strSize.isEmpty())
        return;
    COffer &u = *m_pOffer;
    // The panel is found by the size text of the damper, cut to whole numbers, and not by the
    // computed height and width.
    const infoSerranda size(damper.m_infoSection.m_strSize);
    double L = std::trunc(size.m_dFirst);
    const double H = std::trunc(size.m_dSecond);
    int face = -1;
    if (placement == 680) {
        face = 4;
    } else if (placement == 681) {
        face = 0;
        // From the second section on, an end-face damper moves to face 2 when the section is the
        // unit's last or the last of its line. The third damper takes face 2 wherever it sits,
        // unless Verticale is set.
        if (m_nPosition > 1 && (m_nPosition == u.GetSectionCount() || IsLastOfLine()))
            face = 2;
        if (number == 3 && !u.Verticale)
            face = 2;
    } else {
        return;
    }
    const int A = u.GetProfileAllowance();
    // A damper as wide as the inside less the profile allowance takes a full-width panel: with an
    // inner width of 1200 and an allowance of 60, 1140 is looked up as 1200.
    if (L == u.GetInnerWidthAt(m_nPosition, 0) - A)
        L += A;
    for (svilPann &p : module.m_arrFaces[size_t(face)].m_arrPanels) {
        // The panel may lie either way round. Only the first one not yet fixed is taken, so two
        // dampers of equal size on one face claim two different panels. If none fits, nothing is
        // marked.
        const bool same = (p.m_dW == L && p.m_dH == H) || (p.m_dW == H && p.m_dH == L);
        if (same && !p.m_bFixed) {
            p.m_bFixed = 1;
            return;
        }
    }
}

// Changes face in place and leaves the caller's value where no rule applies: without an offer, or
// for damper 2 unless it is on the top. Beside the face it flags the module as having a damper at
// its start or end.
void CRecuperatoreSect::SelectDamperFace(int placement, infoPannelliSezione &module, CBaseSect &, std::int16_t &face,
                                         int number)
{
    if (!m_pOffer)
        return;
    const COffer &u = *m_pOffer;
    const bool stacked = u.Verticale != 0;
    const bool upperBefore = !stacked && u.GetFirstUpperPos() != -1;
    const bool upperAfter = !stacked && u.GetFirstUpperPosAfterSplit() != -1;
    if (number == 1) {
        face = 0;
        // In a unit without Verticale, an upper section before the split keeps this flag unset;
        // for the third damper the one after the split does the same with the end flag.
        if (stacked || !upperBefore)
            module.m_bStartDamper = 1;
    } else if (number == 3) {
        if (stacked) {
            face = 0;
            module.m_bStartDamper = 1;
        } else {
            face = 2;
            if (!upperAfter)
                module.m_bEndDamper = 1;
        }
    }
    // The top face overrides the choice above but does not undo the start or end flag already set.
    if (placement == 680)
        face = 4;
}

void CRecuperatoreSect::AddDamperOpening(int placement, infoPannelliSezione &module, CBaseSect &damper,
                                         std::int16_t face, int)
{
    if (!m_pOffer)
        return;
    const COffer &u = *m_pOffer;
    const double inner = u.GetInnerWidthAt(m_nPosition, 0);
    const double height = damper.m_infoSection.m_dHeight;
    if (placement == 681) {
        // An end-face opening gives two edges across the inner width, both lowered by half the
        // profile allowance: an offset of 200, an allowance of 60 and a height of 500 put them at
        // 170 and 670.
        const double y = FirstOffset(damper) - u.GetProfileAllowance() / 2.0;
        AddEdge(module, face, 0.0, y, inner, true);
        AddEdge(module, face, 0.0, y + height, inner, true);
    } else if (placement == 680) {
        // On the top face the edges lie along the length. Part 1 uses the offset as it is, any
        // other part adds the module's length to it.
        const double x = module.m_nPart == 1 ? FirstOffset(damper) : FirstOffset(damper) + module.m_dLength;
        AddEdge(module, face, x, 0.0, inner, false);
        AddEdge(module, face, x + height, 0.0, inner, false);
    }
}

// Leaves both arguments untouched and returns false.
bool CRecuperatoreSect::CorrectErpData(CRecuperatoreSect &, double *) { return false; }
