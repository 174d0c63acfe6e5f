// The CAD object records a section emits: its outline and door leaf, the
// dimensioned damper objects of its own list, its module span, and the
// damper dimension lines of the casing modules' lists.

#include "drawings/SectionDrawings.h"

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zolva::drawings {

namespace {

infoOggettiCad line(double x1, double y1, double x2, double y2, int view, int group, int number)
{
    infoOggettiCad o = CadRecord(1, x1, x2, y1, y2);
    o.view = std::int16_t(view);
    o.group = std::int16_t(group);
    o.number = number;
    return o;
}

double sidePanel(COffer &u) { return u.IsExecutionType3(false) ? 0.0 : u.GetSidePanelThickness(); }

const std::vector<double> &offsets(const CBaseSect *d, bool x)
{
    return x ? d->m_infoSection.m_arrOffsetX : d->m_infoSection.m_arrOffsetY;
}

} // namespace

infoOggettiCad CadRecord(int kind, double x1, double x2, double y1, double y2)
{
    infoOggettiCad o;
    o.kind = kind;
    o.x1 = x1;
    o.x2 = x2;
    o.y1 = y1;
    o.y2 = y2;
    return o;
}

// The room a plan chain's figures take after its line, in the layout's units.
constexpr double kPlanFigureRoom = 100.0;
// A row of figures over the front view, in the layout's units.
constexpr double kTopFigureRow = 4.0;

// ---- outline and door leaf --------------------------------------------------

void BuildCadOutline(CBaseSect &s, infoPannelliSezione &module, double x0, double length)
{
    COffer *pu = s.GetOffer();
    if (length <= 0 || !pu)
        return;
    COffer &u = *pu;
    CArrayCad &cad = module.m_arrCad;
    const double h = u.GetProfileAllowance() / 2;
    const int p = s.GetPosition();
    const int n = 1; // one inner outline
    const double d = length / (n + 1);
    const double off = 30.0;
    const QString layer = QStringLiteral("int");
    const CBaseSect *next = u.GetNextSectionOnLine(p, 1);
    const bool noEnds = (s.m_nType == SECT_COOLING_COIL ||
                         (next && IsCoilOrHumidifierSection(next) && const_cast<CBaseSect *>(next)->GetPartitionKind(1) == 0));
    const double xe = x0 + length;
    // Side view.
    int number = ++u.m_nCadObjectNumber;
    double yb = s.GetFaceVerticalMargin() + h, yt = yb + s.GetFaceHeight();
    cad.AddRectangle(yb, x0, yt, length, 1, std::int16_t(p), 0.0, layer, number);
    cad.AddRectangle(yb - off, x0, yb, length, 1, std::int16_t(p), 0.0, layer, number);
    cad.AddRectangle(yt, x0, yt + off, length, 1, std::int16_t(p), 0.0, layer, number);
    for (int k = 1; k <= n; ++k)
        cad.AddObject(line(x0 + 10 + k * d, yb, x0 + 10 + k * d, yt, 1, p, number));
    if (!noEnds) {
        cad.AddObject(line(xe, h, xe, yb, 1, p, number));
        cad.AddObject(line(xe, yt, xe, u.GetUnitHeightAt(p) + h, 1, p, number));
    }
    // Top view.
    number = ++u.m_nCadObjectNumber;
    const double wf = s.GetFaceWidth(), hm = s.GetFaceHorizontalMargin();
    yb = u.latoattacchi == 1 ? h + hm : h + u.GetUnitWidthAt(p) - hm - wf;
    yt = yb + wf;
    cad.AddRectangle(yb, x0, yt, length, 4, std::int16_t(p), 0.0, layer, number);
    cad.AddRectangle(yb - off, x0, yb, length, 4, std::int16_t(p), 0.0, layer, number);
    cad.AddRectangle(yt, x0, yt + off, length, 4, std::int16_t(p), 0.0, layer, number);
    const int rows = int(std::trunc(wf / d));
    for (int j = 0; j < rows; ++j) {
        const double ya = yb + j * d, yc = yb + (j + 1) * d;
        if (n == 1) {
            cad.AddObject(line(x0 + 10, ya, x0 + 10 + length / 2, yc, 4, p, number));
            cad.AddObject(line(x0 + 10 + length / 2, yc, x0 + length - 15, ya, 4, p, number));
            continue;
        }
        double c = x0 + 10;
        for (int k = 0; k < n; ++k) {
            const double step = d - (k == n - 1 ? 25.0 : 0.0);
            if (k % 2 == 1 || k == 0)
                cad.AddObject(line(c, ya, c + step, yc, 4, p, number));
            else
                cad.AddObject(line(c + step, ya, c, yc, 4, p, number));
            c += step;
        }
    }
    if (!noEnds) {
        cad.AddObject(line(xe, h, xe, yb, 4, p, number));
        cad.AddObject(line(xe, yt, xe, u.GetUnitWidthAt(p) + h, 4, p, number));
    }
}

void AddInclinedOutlineCad(COffer &u, CArrayCad &cad, double x, double length, int position, int side, bool sameSide,
                           bool secondRow, bool flatDoor, double inset)
{
    const int number = ++u.m_nCadObjectNumber;
    const double t = u.GetProfileAllowance() / 2 - inset;
    // A leaf shorter than the hinge offset cannot turn: it is drawn flat.
    if (length < 66.79)
        flatDoor = true;
    double a = flatDoor ? 0.0 : std::asin(66.79 / length);
    if (!flatDoor && !sameSide)
        a = -a;
    const double b = 1.57075 - a;
    const double W = u.GetOuterWidthAt(position);
    const CBaseSect *s = u.GetSection(position - 1);
    const bool alt = !flatDoor && s && const_cast<CBaseSect *>(s)->UsesAltDoorWidth();
    const double X = (!flatDoor && !sameSide) ? x + std::cos(a) * length : x + length;
    double Y = side == 1 ? 0.0 : W;
    if (alt)
        Y += side == 1 ? t : -t;
    if (secondRow)
        Y += W + 750 + (u.VanoTecnico != 0 && u.latoattacchi == 0 ? u.m_dExtraLength : 0.0);
    if (alt)
        side = side == 1 ? 0 : 1;
    const double sign = side == 1 ? -1.0 : 1.0; // away from the casing
    QPointF p0(X - std::cos(a) * length, Y + sign * std::sin(a) * length), p1(X, Y);
    if (flatDoor || !sameSide) {
        p0.ry() += sign * 66.79;
        p1.ry() += sign * 66.79;
    }
    const QPointF dir = (p1 - p0) / std::max(1e-9, std::hypot(p1.x() - p0.x(), p1.y() - p0.y()));
    const QPointF n(std::cos(b) * t * -sign, std::sin(b) * t * -sign); // the leaf's thickness, towards the casing
    const QPointF q1 = p0 + n, c1 = q1 + dir * inset, c2 = p1 + n - dir * inset, q2 = p1 + n;
    const auto add = [&](const QPointF &a1, const QPointF &a2) {
        cad.AddObject(line(a1.x(), a1.y(), a2.x(), a2.y(), 4, position, number));
    };
    add(p0, p1);
    add(p0, q1);
    add(q1, c1);
    add(c1, c1);
    add(c1, c2);
    add(c2, c2);
    add(c2, q2);
    add(q2, p1);
}

void BuildDoors(CBaseSect &s, COffer &unit, CArrayCad &cad, svilPann &panel, bool flag, bool last)
{
    const int t = s.m_nType;
    const bool doorKind = IsHumidifierType(t) || t == SECT_FAN || t == SECT_PLATE_RECOVERY ||
                          t == SECT_ROTARY_RECOVERY;
    if (!s.HasInspectionDoor(0) && !doorKind)
        return;
    const double h = s.GetDoorHeight(panel);
    bool flip;
    if (s.m_nDoorHinge == 0)
        flip = true;
    else if (s.m_nDoorHinge == 1)
        flip = false;
    else
        flip = (h != unit.GetPanelThickness(true)) ? flag : false;
    s.m_nDoorHinge = flip ? 0 : 1;

    const double w = s.GetDoorWidth(panel);
    if (w <= 0.0)
        return;
    double drawn = w;
    if (s.UsesAltDoorWidth()) {
        const double alt = s.GetAltDoorWidth(panel);
        if (alt > 0.0)
            drawn = alt;
    }
    const bool flat = s.m_bDoorKind != 0;
    AddInclinedOutlineCad(unit, cad, h, drawn, s.GetPosition(), unit.latoispezione, flip, last, flat, 0.0);
    // Doors on both sides: the second leaf on the side opposite the inspection side.
    if (s.HasDoorOnBothSides())
        AddInclinedOutlineCad(unit, cad, h, drawn, s.GetPosition(), unit.latoispezione != 1 ? 1 : 0, flip, last, flat,
                              0.0);
}

// ---- the damper objects of the section's own list ---------------------------

namespace {

void modulesSpan(CBaseSect &s, std::array<double, 4> &span, double x)
{
    const double mid = (s.m_rcDrawing.x1 + s.m_rcDrawing.x2) / 2.0;
    zolva::drawings::GetModuleSpan(s, span, x > mid, true, false);
}

} // namespace

void AddDamperObjects(CBaseSect &s, int which, const DamperCadCall &c)
{
    COffer *pu = s.GetOffer();
    if (!pu || !c.damper)
        return;
    COffer &u = *pu;
    CBaseSect &dam = *c.damper;
    infoSection &D = dam.m_infoSection;
    CArrayCad &cad = s.m_arrCad;
    const int pos = s.GetPosition();
    const int N = u.GetSectionCount();
    const bool exec3 = u.IsExecutionType3(false);
    const double P = sidePanel(u);
    const double A = u.GetProfileAllowance();
    const CRectD &rd = s.m_rcDrawing;
    // The layout drawing's plan view (view 2) measures on the section's plan
    // block, in the drawing's units, as its front view measures on the
    // front block: the casing's outline in mm would reach off the sheet.
    const CRectD plan{s.m_dPlanStartX, s.m_dPlanBaseY, s.m_dPlanEndX, s.m_dPlanTopY};
    const bool last = pos == N;
    const bool afterSplit = u.Verticale && u.PosRipresa >= 0 && pos == u.PosRipresa + 2;
    const auto off = [&](bool x) { return offsets(&dam, x).at(0); }; // a damper needs its first offsets
    infoOggettiCad o;
    switch (which) {
    case 0: { // top
        if (c.face == 1) {
            D.m_rcFace.x2 = c.x + c.length;
            o.kind = 7;
            o.view = 0;
            o.style = 4.0;
            o.x1 = c.x + 0.5;
            o.x2 = c.x + c.length - 0.5;
            o.y1 = o.y2 = std::fabs(c.y2 - c.y1) + rd.y2 + 1.0;
            o.value1 = D.m_dHeight;
            std::vector<infoOggettiCad> figures{o};
            // The damper's place measured from the box's end: a chain with
            // its length's figure, so a figure too long for its span stands
            // over the damper's, not beyond the box.
            const double from = o.x1, to = o.x2;
            if (!c.flag1) {
                if (u.m_nLineEndIndex != -1 && u.m_nLineEndIndex < pos && !u.m_bLineEndAtPlenum) {
                    o.x1 = rd.x1;
                    o.x2 = from;
                    o.value1 = off(false) + P;
                } else if (afterSplit) {
                    o.x1 = rd.x1;
                    o.x2 = from;
                    o.value1 = off(false);
                } else if (last && s.m_nType != SECT_MIXING_BOX_3) {
                    o.x1 = to;
                    o.x2 = rd.x2;
                    o.value1 = exec3 ? 150.0 : P;
                } else {
                    std::array<double, 4> span{};
                    modulesSpan(s, span, c.x);
                    o.x1 = span[0];
                    o.x2 = from;
                    o.value1 = off(false) + span[3];
                }
                figures.push_back(o);
            }
            // A second damper on the box's top (a three-damper box's) has
            // its figures a row further out where they would lie over the
            // first one's on its row.
            const auto taken = [&](const infoOggettiCad &f) {
                return std::any_of(cad.begin(), cad.end(), [&](const infoOggettiCad &r) {
                    return r.kind == 7 && r.view == 0 && std::fabs(r.y1 - f.y1) < 0.5 &&
                           std::min(std::max(r.x1, r.x2), std::max(f.x1, f.x2)) >
                               std::max(std::min(r.x1, r.x2), std::min(f.x1, f.x2));
                });
            };
            while (std::any_of(figures.begin(), figures.end(), taken))
                for (infoOggettiCad &f : figures)
                    f.y1 = f.y2 = f.y1 + kTopFigureRow;
            for (const infoOggettiCad &f : figures)
                cad.AddObject(f);
        } else {
            o.kind = 5;
            o.view = 2;
            o.style = c.flag1 ? 2.0 : (pos >= 2 ? 1.0 : 2.0);
            const bool box = s.m_nType == SECT_MIXING_BOX_1 || s.m_nType == SECT_MIXING_BOX_2;
            if (last || afterSplit) {
                o.x1 = D.m_rcFace.x1 - 2;
            } else if (!box) {
                // Within the box's plan: at its far edge the figures, which
                // stand after their line, would lie over the next section's block.
                o.x1 = plan.x2 - 1 - kPlanFigureRoom;
            } else {
                // Before the unit's plan, its figures outwards, beside the
                // chains already there: a box's plan is too short for them,
                // and over the unit they would cross the blocks' lines.
                double start = plan.x1;
                for (int i = 0; i + 1 < pos; ++i)
                    if (const CBaseSect *p = u.GetSection(i); p && !p->IsUpperLevel())
                        start = std::min(start, p->m_dPlanStartX);
                // A first box's damper on the end face has its chain right
                // before the plan, drawn after this one: this one stands a
                // chain further out, its lines clear of that one's figures.
                const IMixingBoxSection *m = s.AsMixingBox();
                const CBaseSect *linked = m ? m->LinkedBox(0) : nullptr;
                const int own = s.GetAccessoryValue(mixing_option::kOwnPlacement);
                const bool endFace = pos == 1 && (own == 63 || own == 442 ||
                                                  (linked && linked->GetAccessoryValue(mixing_option::kLinkedPlacement) == 229));
                o.style = 1.0;
                o.x1 = start - (endFace ? 10 : 4);
                while (std::any_of(cad.begin(), cad.end(), [&](const infoOggettiCad &r) {
                    return r.kind == 5 && r.view == 2 && std::fabs(r.x1 - o.x1) < 0.5;
                }))
                    o.x1 -= 1.0;
            }
            o.x2 = plan.y1;
            o.y1 = c.y1;
            o.y2 = c.y1 + c.depth;
            o.value1 = D.m_dWidth;
            o.value4 = plan.y2;
            const double width = u.GetWidthAt(pos);
            o.value3 = exec3 ? (width + A - D.m_dWidth) / 2 : off(true);
            o.value2 = width + A - D.m_dWidth - o.value3;
            // The chain spans the plan across the unit, the damper at its
            // place in it: its block is a strip on the plan's edge, too thin
            // for a figure, and the edge would leave the offset below none.
            if (const double k = (plan.y2 - plan.y1) / (width + A); k > 0 && o.value2 > 0 && o.value3 > 0) {
                o.y1 = plan.y1 + o.value2 * k;
                o.y2 = o.y1 + D.m_dWidth * k;
            }
            // A second top damper of the same size and place across the unit
            // (a three-damper box's) has the same chain: it is drawn once.
            if (std::none_of(cad.begin(), cad.end(), [&](const infoOggettiCad &r) {
                    return r.kind == 5 && r.view == 2 && std::fabs(r.x1 - o.x1) < 0.5 && std::fabs(r.y1 - o.y1) < 0.5 &&
                           std::fabs(r.y2 - o.y2) < 0.5 && r.value1 == o.value1 && r.value2 == o.value2;
                }))
                cad.AddObject(o);
        }
        break;
    }
    case 1: { // side
        if (c.face == 2) {
            o.kind = 7;
            o.view = 2;
            o.style = c.flag1 ? 4.0 : 3.0;
            o.x1 = c.x;
            o.x2 = c.x + c.length;
            o.y1 = o.y2 = c.y1 - 12;
            o.value1 = D.m_dWidth;
            // A box's second side damper (the two on opposite sides) is
            // measured a row further from the plan, as far from the first as
            // the first from the plan: on it, or a row spread from it with
            // its lines through the first's figure, the two read as one.
            while (std::any_of(cad.begin(), cad.end(), [&](const infoOggettiCad &r) {
                return r.kind == 7 && r.view == 2 && std::fabs(r.y1 - o.y1) < 0.5 && r.x1 < o.x2 && o.x1 < r.x2;
            }))
                o.y1 = o.y2 -= 12.0;
            cad.AddObject(o);
            if (c.x > (rd.x1 + rd.x2) / 2) {
                std::array<double, 4> span{};
                zolva::drawings::GetModuleSpan(s, span, true, false, false);
                o.x1 = span[0];
                o.x2 = c.x;
                o.value1 = off(true) + span[3];
                cad.AddObject(o);
            }
        } else {
            o.kind = 5;
            o.style = 2.0;
            const bool beforeSplit = u.Verticale && pos <= u.PosRipresa + 1;
            o.x1 = (s.m_nType == SECT_MIXING_BOX_3 && c.flag2) ? rd.y2 / 2 + 1
                                                               : rd.y1 + ((beforeSplit || c.flag2) ? 0.0 : 3.0);
            o.x2 = D.m_rcFace.x2 + 0.5;
            o.y1 = c.y1;
            o.y2 = c.y1 + c.depth;
            o.value1 = D.m_dHeight;
            o.value4 = rd.y2;
            o.value3 = off(false);
            o.value2 = u.GetHeightAt(c.flag2 ? -1 : pos) + A - D.m_dHeight - off(false);
            if (c.flag2)
                std::swap(o.value2, o.value3);
            cad.AddObject(o);
        }
        break;
    }
    case 2: { // front
        o.kind = 5;
        o.view = c.face == 1 ? 0 : 2;
        // A damper on the unit's end face has its dimensions past that face,
        // clear of the section's block (a unit of one section included).
        const double mid = c.face == 1 ? (rd.x1 + rd.x2) / 2.0 : (plan.x1 + plan.x2) / 2.0;
        if ((last && (N > 1 || c.x > mid)) || D.m_bLevel) {
            o.x1 = D.m_rcFace.x1 + 4.25;
            o.style = 2.0;
            s.m_dDamperExtent = std::fabs(c.x2 - c.x) + 4.25;
        } else {
            o.x1 = c.x - 4;
            o.style = 1.0;
        }
        o.y1 = c.y1 + 0.5;
        o.y2 = D.m_rcFace.y2 - 0.5;
        if (c.face == 1) {
            // An upper section's chain starts at its own base, on the lower
            // line's top, not at the unit's.
            o.x2 = s.IsUpperLevel() && !u.Verticale ? rd.y1 : dam.GetLevelOffset(0.0, 0.0, 1);
            o.value1 = D.m_dHeight;
            o.value4 = rd.y2;
            o.value2 = off(false);
            o.value3 = s.GetLevelBaseDimension() - D.m_dHeight - off(false);
            if (s.m_nType == SECT_PLATE_RECOVERY && !u.Verticale)
                o.value3 = s.GetHeight() - u.GetHeightAt(99) - A - D.m_dHeight - off(false);
        } else {
            o.x2 = plan.y1;
            o.value4 = plan.y2;
            o.value1 = D.m_dWidth;
            o.value3 = off(true);
            o.value2 = u.GetWidthAt(pos) + A - D.m_dWidth - off(true);
        }
        // A second damper on the same face (a two-damper box's own and its
        // linked one) has its chain beside the first, not on it; the sheet
        // then spreads the two apart by their figures.
        const double away = o.style == 2.0 ? 1.0 : -1.0;
        while (std::any_of(cad.begin(), cad.end(), [&](const infoOggettiCad &r) {
            return r.kind == 5 && r.view == o.view && std::fabs(r.x1 - o.x1) < 0.5;
        }))
            o.x1 += away;
        cad.AddObject(o);
        break;
    }
    case 3: { // dimensions
        const CBaseSect *second = c.other;
        const infoSection &Dy = (s.m_nType == SECT_ROTARY_RECOVERY && second) ? second->m_infoSection : D;
        o.kind = 5;
        o.style = 1.0;
        o.x1 = c.x - 4;
        o.view = c.face == 1 ? 0 : 2;
        o.y1 = Dy.m_rcFace.y1 + 0.5;
        o.y2 = Dy.m_rcFace.y2 - 0.5;
        if (c.face == 1) {
            o.x2 = rd.y1 + ((u.Verticale && pos <= u.PosRipresa + 1) ? 0.0 : 3.0);
            o.value4 = Dy.m_rcFace.y1 + 0.5;
            o.value1 = D.m_dHeight;
            o.value2 = off(false);
            o.value3 = s.GetLevelBaseDimension() - D.m_dHeight - off(false);
        } else {
            o.x2 = plan.y1;
            o.value4 = plan.y2;
            o.value1 = D.m_dWidth;
            o.value3 = off(true);
            o.value2 = u.GetWidthAt(pos) + A - D.m_dWidth - off(true);
        }
        cad.AddObject(o);
        if (c.face == 1) {
            cad.AddTextDimension(c.x - 4, Dy.m_rcFace.y1 + 0.5, Dy.m_rcFace.y2 - 0.5,
                                 QString::asprintf("%.0fx%.0f", D.m_dHeight, D.m_dWidth), 0, -1);
            cad.AddDimension(c.x - 4, Dy.m_rcFace.y2 - 0.5, rd.y2,
                             u.AltezzaMacchina - D.m_dHeight - (rd.y2 - Dy.m_rcFace.y2), 1, -1, 0.0, QString(), -1);
        }
        break;
    }
    default:
        break;
    }
}

// ---- the damper dimension lines of the casing modules ---------------------------

double GetOpeningAccessoriesDepth(CBaseSect &host, CBaseSect *D)
{
    if (!D || !host.GetOffer())
        return 0.0;
    double d = 0.0;
    if (zolva::drawings::DamperOptionHolds(host, *D, 4))
        d = zolva::drawings::DamperCadDepth(host, 0);
    if (zolva::drawings::DamperOptionHolds(host, *D, 2))
        d += 130.0;
    if (zolva::drawings::DamperOptionHolds(host, *D, 3))
        d += zolva::drawings::GetHalfOpeningHeight(host);
    return zolva::drawings::DamperOptionHolds(host, *D, 1) ? d + host.GetOffer()->m_nFaceDamperDepth : d;
}

void AdjustFacePanel(CBaseSect &section, CRectD &rect, int face)
{
    COffer *unit = section.GetOffer();
    if (section.m_nType != SECT_MIXING_BOX_1 || !unit)
        return;
    const COffer &u = *unit;
    using namespace mixing_option;
    const int placement = section.GetAccessoryValue(kOwnPlacement);
    const int position = section.GetPosition();
    if (placement == kOwnTop && u.Verticale && position < u.PosRipresa && (face == 1 || face == 3)) {
        const double top = double(u.AltezzaMacchina) + u.GetBaseFrameHeight() + 300.0;
        if (rect.y2 >= rect.y1)
            rect.y2 = top;
        else
            rect.y1 = top;
    }
    if (position == 1 && u.Verticale && placement == kOwnEnd) {
        rect.x1 -= 100.0;
        rect.x1 = std::trunc(rect.x1 - GetOpeningAccessoriesDepth(section, &section));
        rect.x1 -= 10.0;
    }
}

namespace {

// The damper's dimension line in one view of a casing module, with the values
// the three kinds (front, top, end) share.
class DamperDimensions
{
public:
    DamperDimensions(CBaseSect &host, const CRectD &R, int view, CBaseSect *D, bool oppositeSide,
                     infoPannelliSezione &module)
        : host(host), R(R), view(view), D(D), oppositeSide(oppositeSide), module(module), u(*host.GetOffer()),
          cad(module.m_arrCad), I(D->m_infoSection), X(I.m_arrOffsetX)
    {
        p = host.GetPosition();
        N = u.GetSectionCount();
        B = u.m_nFaceDamperDepth;
        P = u.GetPanelThickness(true);
        W = I.m_dWidth, H = I.m_dHeight;
        OW = u.GetOuterWidthAt(p);
        G = host.m_nLimits[1], F = host.m_nOpeningMargin;
        A = u.GetProfileAllowance(-1.0);
        wide = F > P + 20 - A / 2;
        notEnd = !D->IsFirstOfLine() && !D->IsLastOfLine();
        second = I.m_bSecondDamper != 0;
        depth = GetOpeningAccessoriesDepth(host, D);
        G2 = int(G) / 2;
        o.group = std::int16_t(p);
    }
    void Front();
    void Top();
    void End();

private:
    void FrontSide();
    void FrontPlan();
    // The plan's span by the face kind; false where a second damper's span is final.
    bool PlanFaceSpan();

    CBaseSect &host;
    const CRectD &R;
    const int view;
    CBaseSect *const D;
    const bool oppositeSide;
    infoPannelliSezione &module;
    COffer &u;
    CArrayCad &cad;
    const infoSection &I;
    const std::vector<double> &X;
    int p = 0, N = 0;
    double B = 0, P = 0, W = 0, H = 0, OW = 0, G = 0, F = 0;
    int A = 0;
    bool wide = false, notEnd = false, second = false;
    double depth = 0;
    int G2 = 0;
    infoOggettiCad o;
};

// which == 1: the front view's line of the damper, side or plan.
void DamperDimensions::Front()
{
    if (!(p <= 1 && u.Verticale))
        o.layer = QStringLiteral("QUOTE");
    if ((p == N && p > 1) || I.m_bFanUpstream) {
        o.style = 2.0;
        o.x1 = I.m_rcFace.x1 + 100 + (I.m_bFanUpstream ? B : 0.0) + depth;
    } else {
        o.x1 = R.x1 - B - 100;
        if (second)
            o.x1 += B + (notEnd ? 50 : 0);
        if (host.m_nType == SECT_PLATE_RECOVERY ||
            (!second && (p == 1 || (u.Verticale && p == u.PosRipresa + 1)))) {
            o.x1 -= depth;
            if (view == 1)
                host.m_dDrawExtentIn += depth;
        }
        o.style = 1.0;
    }
    o.y1 = R.y1;
    o.view = std::int16_t(view == 1 ? 1 : 4);
    o.kind = 5;
    if (view == 1)
        FrontSide();
    else
        FrontPlan();
    cad.AddObject(o);
}

void DamperDimensions::FrontSide()
{
    o.x2 = 0.0;
    o.y2 = o.y1 + H;
    o.value4 = module.m_dHeight;
    if (module.m_dHeight == 0)
        o.value4 = u.GetUnitHeightAt(D->GetPosition()) + u.GetUnitProfileAllowance();
    else if (o.y1 >= o.value4)
        o.value4 += o.y1;
    if (module.m_dHeight == 0 &&
        (((host.m_nType == SECT_PLATE_RECOVERY || host.m_nType == SECT_ROTARY_RECOVERY) && module.m_nPart == 0 &&
          o.y1 >= o.value4) ||
         (host.m_nType == SECT_MIXING_BOX_3 && u.Verticale && module.m_nPart == 0 && D == &host)))
        o.value4 = host.GetHeight();
    if (host.m_nType == SECT_MIXING_BOX_3 && u.Verticale && D != &host)
        o.value4 = o.y2;
}

void DamperDimensions::FrontPlan()
{
    const bool twoModules = I.m_nModules == 2 && H >= u.GetInnerHeightAt(p) / 2.0;
    if (twoModules) {
        if (OW / 2 <= R.y2) {
            cad.AddDimension(o.x1, OW, R.y2, 0.0, 4, std::int16_t(p), o.style, QString(), -1);
            cad.AddDimension(o.x1, R.y2, R.y1, 0.0, 4, std::int16_t(p), o.style, QString(), -1);
        } else {
            cad.AddDimension(o.x1, OW, P + X.at(1) + W, 0.0, 4, std::int16_t(p), o.style, QString(), -1);
            cad.AddDimension(o.x1, P + X.at(1) + W, P + X.at(1), 0.0, 4, std::int16_t(p), o.style, QString(), -1);
        }
    }
    o.x2 = 0.0;
    o.value4 = OW;
    const bool layoutAdjust = PlanFaceSpan();
    if (layoutAdjust && second && I.m_nLayout == 1) {
        o.y1 -= G2;
        o.y2 += G2;
    }
    if (twoModules) {
        if (OW / 2 <= R.y2) {
            o.value4 = R.y1;
            o.y2 = OW - P - X.at(1);
            o.y1 = o.y2 - W;
        } else {
            o.value4 = P + X.at(1);
            o.y1 = P + X.at(0);
            o.y2 = o.y1 + W;
        }
    }
    if (o.y2 > o.value4) {
        const double shift = u.GetInnerWidthAt(99, 0) + 2 * P + 750;
        o.value4 += shift;
        o.x2 += shift;
    }
}

bool DamperDimensions::PlanFaceSpan()
{
    bool layoutAdjust = true;
    switch (I.m_nFaceKind) {
    case 6:
        o.y2 = OW - P;
        o.y1 = o.y2 - W;
        if (second) {
            o.y1 -= G;
            if (wide)
                o.y1 -= F - G2;
            if (notEnd) {
                o.y2 -= G2;
                o.y1 += G2;
            }
            o.kind = 6;
            o.x2 = o.x1;
            infoOggettiCad copy = o;
            copy.y1 = P;
            copy.y2 = o.y1 - (notEnd ? 0 : u.GetInnerHeightDeduction());
            cad.AddObject(copy);
            if (notEnd) {
                copy.y1 = o.y2;
                copy.y2 = OW - P;
                cad.AddObject(copy);
            }
        }
        break;
    case 5:
        if (!second) {
            o.y1 = P;
            o.y2 = P + W;
        } else {
            layoutAdjust = false;
            o.y1 = P;
            o.y2 = P + W + G;
            if (wide)
                o.y2 += F - G2;
            if (notEnd) {
                o.y2 -= G2;
                o.y1 += G2;
            }
            o.kind = 6;
            o.x2 = o.x1;
            infoOggettiCad copy = o;
            copy.y1 = o.y2 + (notEnd ? 0 : u.GetInnerHeightDeduction());
            copy.y2 = OW - P;
            cad.AddObject(copy);
            if (notEnd) {
                copy.y1 = P;
                copy.y2 = o.y1;
                cad.AddObject(copy);
            }
        }
        break;
    case 7:
        o.y2 = u.GetInnerWidthAt(p, 0) + P - X.at(0);
        o.y1 = o.y2 - W;
        break;
    default:
        o.y1 = P + X.at(0);
        o.y2 = o.y1 + W;
        break;
    }
    return layoutAdjust;
}

// which == 2: the top view's line, or the plan's across the damper.
void DamperDimensions::Top()
{
    o.x1 = R.x1;
    const bool quote = !u.Verticale || p > u.PosRipresa;
    if (quote)
        o.layer = QStringLiteral("QUOTE");
    o.group = quote ? 0 : std::int16_t(p);
    if (view == 1) {
        o.kind = 7;
        o.view = 1;
        o.style = 4.0;
        o.y1 = o.y2 = I.m_rcFace.y2 + depth;
        o.x2 = R.x1 + H;
        host.m_dDrawExtentTop += depth;
        cad.AddObject(o);
        if ((p == N && host.m_nType != SECT_MIXING_BOX_3) || (p == 1 && u.Verticale && u.PosRipresa > 1)) {
            o.x1 = R.x1 + H;
            o.x2 = host.m_rcDrawing.x2 + P;
        } else if (u.Verticale && p - 1 == u.PosRipresa) {
            o.x1 = host.m_rcDrawing.x1;
            o.x2 = R.x1;
            o.value1 = I.m_arrOffsetY.at(0);
        } else {
            std::array<double, 4> span{};
            const double mid = (host.m_rcDrawing.x1 + host.m_rcDrawing.x2) / 2.0;
            zolva::drawings::GetModuleSpan(host, span, mid <= R.x1, true, true);
            o.x1 = span[0];
            o.x2 = R.x1;
        }
        cad.AddObject(o);
        return;
    }
    o.kind = 5;
    o.view = 4;
    o.style = 2.0;
    o.x2 = P;
    const double third = std::fabs(R.x2 - R.x1) / 3.0;
    const double mid = (host.m_rcDrawing.x1 + host.m_rcDrawing.x2) / 2.0;
    if (p != N) {
        o.x1 = R.x1 + third;
        o.style = 1.0;
        if (host.m_nType == SECT_MIXING_BOX_3 && !u.Verticale && mid > R.x1) {
            o.x1 = R.x1 + 2 * third;
            o.style = 2.0;
        }
    } else {
        o.x1 = I.m_rcFace.x1 + H / 3;
    }
    o.y1 = P + X.at(0);
    o.y2 = o.y1 + W;
    o.value4 = OW - P;
    if (second) {
        const double more = wide ? F - G2 : 0.0;
        if (I.m_nFaceKind == 6) {
            o.y1 -= G2 + more;
            o.y2 -= G2 + more;
        } else if (I.m_nFaceKind == 5) {
            o.y1 += G2 + more;
            o.y2 += G2 + more;
        }
    }
    if (I.m_nModules == 2) {
        o.value4 = P + X.at(1);
        cad.AddDimension(o.x1, OW - P, P + X.at(1) + W, 0.0, 4, std::int16_t(p), o.style, QString(), -1);
        cad.AddDimension(o.x1, P + X.at(1), P + X.at(1) + W, 0.0, 4, std::int16_t(p), o.style, QString(), -1);
    }
    cad.AddObject(o);
}

// which == 3: the end view, beside one side of the unit.
void DamperDimensions::End()
{
    const bool far = (u.latoispezione == 1 && !oppositeSide) || (u.latoispezione == 0 && oppositeSide);
    const int B2 = int(B) / 2;
    const double x = far ? B2 + u.GetInnerWidthAt(p, 0) + 2 * P : -B2;
    const double style = far ? 2.0 : 1.0;
    const double h99 = u.GetHeightAt(p);
    const bool raise = u.Verticale && host.m_nType == SECT_MIXING_BOX_3 && !X.empty();
    if (I.m_nLayout == 3) {
        double ya = R.y1 + (second ? G2 : 0), yb = R.y2 + (second ? G2 : 0);
        if (raise && X.at(0) >= h99) {
            const double up = h99 - (host.GetHeight() <= host.m_nLimits[2] ? P : 0.0);
            ya += up;
            yb += up;
        }
        cad.AddDimension(x, ya, yb, std::fabs(R.y2 - R.y1), 0, -1, 0.0, QString(), -1);
        return;
    }
    double y0 = u.GetInnerHeightDeduction();
    if (raise && X.at(0) > h99)
        y0 += h99 - (host.GetHeight() <= host.m_nLimits[2] ? P : 0.0);
    cad.AddDimension(x, y0, I.m_rcFace.y1, I.m_rcFace.y1 - y0, 0, -1, style, QString(), -1);
    cad.AddDimension(x, I.m_rcFace.y1, I.m_rcFace.y2, std::fabs(R.y2 - R.y1), 0, -1, style, QString(), -1);
}

} // namespace

void BuildDimensionLines(CBaseSect &host, int which, const CRectD &R, int view, CBaseSect *D, bool oppositeSide,
                         infoPannelliSezione &module)
{
    COffer *pu = host.GetOffer();
    if (!pu || !D)
        return;
    DamperDimensions lines(host, R, view, D, oppositeSide, module);
    if (which == 1)
        lines.Front();
    else if (which == 2)
        lines.Top();
    else
        lines.End();
}

} // namespace zolva::drawings
