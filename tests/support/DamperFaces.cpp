/*
 * Checks a laid-out unit in two ways. From the model it rebuilds the face and span of each mixing
 * box's dampers, using accessory values, offsets and linked boxes, then prints them or compares
 * them in pairs. From the CAD session it groups the vertical dimensions into end-to-end chains and
 * compares the sums of their written figures with the unit's heights and widths. The modules must
 * be laid out before the first, and a drawing must be in the session before the second.
 */
#include "support/DamperFaces.h"

#include "drawings/CadSession.h"
#include "drawings/cad/CadGeometry.h"
#include "drawings/cad/CadGraphic.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zolva::test {

namespace {

// The order matters: FaceName indexes its array with these values, so a face added or moved here
// needs the same change there.
enum Face { End, Top, Bottom, InspectionSide, OtherSide, Partition, None };

const char *FaceName(Face f)
{
    static const char *const names[] = {"end", "top", "bottom", "inspection-side", "other-side", "partition", "none"};
    return names[f];
}

// The face a placement value puts a damper on (the listed box's accessory
// 26, a type-8 object's accessory 41).
Face FaceOf(int value)
{
    switch (value) {
    case 63: case 442: case 229: return End;
    case 61: case 93: return Top;
    case 443: case 473: return Bottom;
    case 62: case 94: return InspectionSide;
    case 740: case 741: return OtherSide;
    default: return None;
    }
}

struct Placed {
    int value = -1;
    Face face = None;
    int level = 0;         // 0 the box's level, 1 the other one (a side-by-side three-damper box's second damper)
    double lo = 0, hi = 0; // up the end face, along the box on the others, mm
};

// The span starts at the first vertical offset, or at 0 when there is none. With offset 100, width
// 800 and height 600, value 62 gives 100..900 and value 61 gives 100..700.
Placed Place(const CBaseSect &object, int value, int level)
{
    Placed p;
    p.value = value;
    p.face = FaceOf(value);
    p.level = level;
    const infoSection &d = object.m_infoSection;
    const double first = d.m_arrOffsetY.empty() ? 0.0 : d.m_arrOffsetY.front();
    // The end face's dampers stand at their height offset; the others lie
    // along the box from theirs (a side damper over its blade length).
    const double size = p.face == InspectionSide || p.face == OtherSide ? d.m_dWidth : d.m_dHeight;
    p.lo = first;
    p.hi = first + size;
    return p;
}

// Type 1 yields the box's own damper, type 2 adds the first linked box's, and type 3 yields its
// own, the first linked box as partition and the second linked box. Null links are left out, and a
// box without the mixing interface gives an empty list.
std::vector<Placed> DampersOf(const COffer &u, CBaseSect &box)
{
    std::vector<Placed> out;
    const IMixingBoxSection *mix = box.AsMixingBox();
    if (!mix)
        return out;
    CBaseSect *b1 = mix->LinkedBox(0), *b2 = mix->LinkedBox(1);
    if (box.m_nType == SECT_MIXING_BOX_1 || box.m_nType == SECT_MIXING_BOX_2)
        out.push_back(Place(box, box.GetAccessoryValue(26), 0));
    if (box.m_nType == SECT_MIXING_BOX_2 && b1)
        out.push_back(Place(*b1, b1->GetAccessoryValue(41), 0));
    if (box.m_nType == SECT_MIXING_BOX_3) {
        out.push_back(Place(box, box.GetAccessoryValue(41), 0));
        if (b1) {
            // The -1 matches no face, so the face is set by hand; the span still comes from the
            // linked box.
            Placed p = Place(*b1, -1, 0);
            p.face = Partition;
            out.push_back(p);
        }
        // Side by side, the second damper is on the box's second module when
        // the box is built as two.
        bool twoModules = false;
        // Set by a module marked as part 1 that lists this box. It must be known before the second
        // damper is placed, because it decides both the level and the shift.
        for (const infoPannelliSezione &m : u.m_arrModules)
            twoModules = twoModules || (m.m_nPart == 1 && std::find(m.m_arrSections.begin(), m.m_arrSections.end(),
                                                                    &box) != m.m_arrSections.end());
        if (b2) {
            Placed p = Place(*b2, b2->GetAccessoryValue(41), !u.Verticale && twoModules ? 1 : 0);
            // In one module it follows the first along the box, past its span.
            if (!u.Verticale && !twoModules && p.face != End) {
                const infoSection &own = box.m_infoSection;
                const int v = box.GetAccessoryValue(41);
                // A first damper 500 wide with value 94 moves the second by 800, so 0..400 becomes
                // 800..1200. With value 61, height 600 and offset 50 the move is 850.
                const double shift = v == 94 || v == 741 ? own.m_dWidth + 300.0
                                                         : own.m_dHeight + own.m_arrOffsetY.front() + 200.0;
                p.lo += shift;
                p.hi += shift;
            }
            out.push_back(p);
        }
    }
    return out;
}

bool UnderUpperLine(const CBaseSect &box)
{
    const auto *mix = dynamic_cast<const CCamereMiscela *>(&box);
    return mix && mix->StandsUnderUpperLine();
}

bool IsBox(const CBaseSect *s)
{
    return s && (s->m_nType == SECT_MIXING_BOX_1 || s->m_nType == SECT_MIXING_BOX_2 || s->m_nType == SECT_MIXING_BOX_3);
}

} // namespace

QString DamperFaces(COffer &u)
{
    QStringList lines;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!IsBox(s))
            continue;
        QStringList parts;
        for (const Placed &p : DampersOf(u, *s))
            parts << QStringLiteral("%1 %2%3 %4..%5")
                         .arg(p.value)
                         .arg(QLatin1String(FaceName(p.face)), p.level ? QStringLiteral("(other level)") : QString())
                         .arg(p.lo)
                         .arg(p.hi);
        lines << QStringLiteral("type %1 at %2%3: %4")
                     .arg(s->m_nType)
                     .arg(s->GetPosition())
                     .arg(UnderUpperLine(*s) ? QStringLiteral(" under the upper line") : QString(),
                          parts.join(QStringLiteral(" | ")));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList DamperFaceFaults(COffer &u)
{
    QStringList out;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!IsBox(s))
            continue;
        const std::vector<Placed> dampers = DampersOf(u, *s);
        const QString where = QStringLiteral("type %1 at %2").arg(s->m_nType).arg(s->GetPosition());
        for (size_t a = 0; a < dampers.size(); ++a) {
            const Placed &p = dampers[a];
            if (p.face == Top && p.level == 0 && UnderUpperLine(*s))
                out << where + QStringLiteral(": damper %1 on the top face under the upper line").arg(p.value);
            for (size_t b = a + 1; b < dampers.size(); ++b) {
                const Placed &q = dampers[b];
                // Spans must share more than half a millimetre, so dampers that merely touch pass:
                // 0..600 with 599.6..1000 is accepted, with 599..1000 it is reported. None is left
                // out because equal unknown placements do not mean a common face.
                if (p.face == q.face && p.level == q.level && p.face != Partition && p.face != None &&
                    p.lo < q.hi - 0.5 && q.lo < p.hi - 0.5)
                    out << where + QStringLiteral(": dampers %1 (%2..%3) and %4 (%5..%6) overlap on the %7 face")
                                       .arg(p.value)
                                       .arg(p.lo)
                                       .arg(p.hi)
                                       .arg(q.value)
                                       .arg(q.lo)
                                       .arg(q.hi)
                                       .arg(QLatin1String(FaceName(p.face)));
            }
        }
    }
    return out;
}

namespace {

// The sum adds the figures as written, not the measured distances, so a wrong text on the drawing
// shows up in it.
struct Chain {
    std::vector<zolva::cad::CadDimension> dims;
    double sum = 0.0;
    bool unreadable = false;
};

// The vertical dimensions by their line's x, end to end from the bottom up.
std::vector<Chain> VerticalChains()
{
    // Keys are x in tenths of a drawing unit, so lines at 12.30 and 12.34 both fall under 123. The
    // map's order brings the chains out by rising x.
    std::map<long, std::vector<zolva::cad::CadDimension>> byLine;
    // Only top-level items are examined; a dimension inside a group is not found.
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (zolva::cad::CadDimension d; g->Kind() == zolva::cad::CadKind::Dimension &&
                                        zolva::cad::DescribeDimension(*g, d) &&
                                        d.orientation == zolva::cad::CadDimension::AlongY)
            byLine[std::lround(d.line1.x() * 10.0)].push_back(d);
    std::vector<Chain> out;
    for (auto &[x, dims] : byLine) {
        const auto lo = [](const zolva::cad::CadDimension &d) { return std::min(d.measured1.y(), d.measured2.y()); };
        const auto hi = [](const zolva::cad::CadDimension &d) { return std::max(d.measured1.y(), d.measured2.y()); };
        std::sort(dims.begin(), dims.end(), [&](const auto &a, const auto &b) { return lo(a) < lo(b); });
        Chain c;
        for (const auto &d : dims) {
            // A gap or overlap above 0.05 closes the chain: 0..100, 100..250 and 400..500 give one
            // chain of two dimensions and one of a single dimension.
            if (!c.dims.empty() && std::fabs(lo(d) - hi(c.dims.back())) > 0.05) {
                out.push_back(c);
                c = Chain();
            }
            bool ok = false;
            // A failed conversion adds 0 and sets the flag, which later readable figures do not
            // clear.
            c.sum += d.text.toDouble(&ok);
            c.unreadable = c.unreadable || !ok;
            c.dims.push_back(d);
        }
        if (!c.dims.empty())
            out.push_back(c);
    }
    return out;
}

// Texts 600 and 400 give 600+400=1000; an unreadable text appears as it stands, though it added 0.
QString Written(const Chain &c)
{
    QStringList figures;
    for (const auto &d : c.dims)
        figures << d.text;
    return figures.join(QLatin1Char('+')) + QStringLiteral("=%1").arg(c.sum);
}

} // namespace

QStringList HeightChains()
{
    QStringList out;
    for (const Chain &c : VerticalChains())
        if (c.dims.size() > 1)
            out << Written(c);
    return out;
}

QStringList HeightChainFaults(COffer &u, double level, double casing)
{
    const double base = u.GetBaseFrameHeight();
    // With level 600, casing 1250 and a base frame of 100, the accepted sums are 600, 1250, 650,
    // 1350 and 700, besides the two widths with their profile allowance.
    const std::vector<double> heights{level, casing, casing - level, casing + base, level + base,
                                      double(u.GetWidthAt(99) + u.GetProfileAllowance(-1.0)),
                                      double(u.GetWidthAt(-1) + u.GetProfileAllowance(-1.0))};
    QStringList out;
    for (const Chain &c : VerticalChains()) {
        if (c.dims.size() < 2)
            continue;
        const bool known = std::any_of(heights.begin(), heights.end(),
                                       [&](double h) { return std::fabs(h - c.sum) < 0.5; });
        // An unreadable figure is reported even when the remaining figures happen to match a
        // height, since the sum is then incomplete.
        if (c.unreadable || !known)
            out << QStringLiteral("the height chain %1 is no measure of the unit (level %2, casing %3)")
                       .arg(Written(c))
                       .arg(level)
                       .arg(casing);
    }
    return out;
}

} // namespace zolva::test
