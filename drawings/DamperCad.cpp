// The dampers of the casing modules' CAD lists and the shapes fitted at
// their openings: the damper with its frame, blades and actuator, the
// louvre, the hood, the flexible connection and the flange. Each shape
// appends plain CAD object records; a view of a pair (1/3, 0/2, 4/5) that is
// "mirrored" repeats each object in the pair's second view.

#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "model/SectionTypes.h"
#include "drawings/OfferLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives the second view of a pair from its first; any other view comes back unchanged, so ask for
// mirroring from views 0, 1 or 4.
int pairedView(int view) { return view == 1 ? 3 : view == 0 ? 2 : view == 4 ? 5 : view; }

// Collects what the records of one shape have in common. The callers raise the offer's object
// counter once when they create it, so the strokes of a shape share one number. It refers to the
// module's list and must not outlive it.
struct Emitter {
    CArrayCad &cad;
    int group;
    int number;
    QString layer;

    // The record is taken by value, so the view can be changed for the second copy without
    // touching the caller's.
    void put(infoOggettiCad o, int view, bool mirrored)
    {
        o.view = std::int16_t(view);
        o.group = std::int16_t(group);
        o.number = number;
        o.layer = layer;
        cad.AddObject(o);
        if (mirrored) {
            o.view = std::int16_t(pairedView(view));
            cad.AddObject(o);
        }
    }
    void add(int kind, double x1, double x2, double y1, double y2, int view, bool mirrored, double style,
             double value1)
    {
        infoOggettiCad o = zolva::drawings::CadRecord(kind, x1, x2, y1, y2);
        o.style = style;
        o.value1 = value1;
        put(o, view, mirrored);
    }
    void line(double x1, double y1, double x2, double y2, int view, bool mirrored, double style = 0.0,
              double value1 = -1.0)
    {
        // The order changes here: line takes point by point, while a record takes both x values
        // and then both y values.
        add(1, x1, x2, y1, y2, view, mirrored, style, value1);
    }
    // x from x over width (negative to the left), between the heights y1 and y2.
    void rect(double x, double width, double y1, double y2, int view, bool mirrored, double style = 0.0,
              double value1 = -1.0)
    {
        // In a kind 2 record x2 holds the width, not the right edge: rect(100, 40, 0, 300) covers
        // x from 100 to 140.
        add(2, x, width, y1, y2, view, mirrored, style, value1);
    }
};

struct Pair {
    int accessory, value;
};

} // namespace

// ---- options ---------------------------------------------------------------------

bool zolva::drawings::DamperOptionHolds(const CBaseSect &section, CBaseSect &damper, int option)
{
    if (option < 1 || option > 6)
        return false;
    // A set flag on the damper decides at once, whatever accessories are chosen. Options count
    // from 1 and the flags from 0.
    if (damper.m_infoSection.m_abOptions[size_t(option - 1)])
        return true;
    const auto any = [&damper](std::initializer_list<Pair> pairs) {
        for (const Pair &p : pairs)
            if (damper.GetAccessoryValue(p.accessory) == p.value)
                return true;
        return false;
    };
    const int t = section.m_nType;
    // As the callers below use them, 1 is the blades, 2 the louvre, 3 the hood, 4 the flexible
    // connection, 5 the flange and 6 a bare opening, for which the damper itself is left out.
    switch (option) {
    case 1: return any({{66679, 888174}, {777166, 777464}});
    case 2: return any({{20, 49}, {38, 87}, {91, 242}});
    case 3: return any({{22, 53}, {40, 91}, {93, 246}});
    case 4: return any({{23, 55}, {39, 89}, {92, 244}});
    case 5: {
        // The flange is drawn unless the accessory that applies names its absence.
        Pair p{166, 449};
        // The host section's type selects the accessory to ask: 36 for these mixing boxes, 90 for
        // the two recovery types and 166 for the rest.
        if ((t == SECT_MIXING_BOX_2 && !damper.m_infoSection.m_bSecondDamper) || t == SECT_MIXING_BOX_3)
            p = {36, 83};
        else if (t == SECT_PLATE_RECOVERY || t == SECT_ROTARY_RECOVERY)
            p = {90, 241};
        const int v = damper.GetAccessoryValue(p.accessory);
        // Unlike the other options this one holds for any value but two: with accessory 166, both
        // -1 and 449 mean no flange and every other value means a flange.
        return v != -1 && v != p.value;
    }
    case 6:
        if (t == SECT_MIXING_BOX_1)
            return any({{21, 52}});
        if (t == SECT_MIXING_BOX_2 || t == SECT_MIXING_BOX_3)
            return any({{205, 605}});
        if (t == SECT_PLATE_RECOVERY || t == SECT_ROTARY_RECOVERY)
            return any({{227, 743}});
        return false;
    }
    return false;
}

// Serves as the hood's depth: an opening 600 high gives 300. Section types other than mixing boxes
// and dampers give 0, and their hood then has no depth.
double zolva::drawings::GetHalfOpeningHeight(const CBaseSect &section)
{
    const int t = section.m_nType;
    const bool box = t == SECT_MIXING_BOX_1 || t == SECT_MIXING_BOX_2 || t == SECT_MIXING_BOX_3 || t == SECT_DAMPER;
    return box ? section.m_infoSection.m_dHeight / 2.0 : 0.0;
}

// ---- the damper entries -------------------------------------------------------

namespace {

// The host section's own CAD layer comes first; SERRANDE stands in when it has none.
QString frameLayer(const CBaseSect &host)
{
    return host.m_strCadLayer.isEmpty() ? QStringLiteral("SERRANDE") : host.m_strCadLayer;
}

// A damper frame's group: the given one, or the section's position for -1
// unless the section keeps -1.
int frameGroup(const CBaseSect &s, int group) { return (group == -1 && !s.m_bNoGroup) ? s.GetPosition() : group; }

// The second argument is a width and the next two are heights, as in Emitter::rect.
infoOggettiCad rectRecord(double x, double width, double y1, double y2, double style, double value1)
{
    infoOggettiCad r = zolva::drawings::CadRecord(2, x, width, y1, y2);
    r.style = style;
    r.value1 = value1;
    return r;
}

} // namespace

// Draws a damper standing on the unit's face, or two when the damper is split, and then its
// dimensions. A bare opening leaves out the damper and its accessories but still gets the
// dimensions.
void zolva::drawings::AddDamperCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper, double position,
                                   int, int group)
{
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    const infoSection &D = damper.m_infoSection;
    const double P = u.IsExecutionType3(false) ? 0.0 : u.GetSidePanelThickness();
    const double level = section.GetLevelOffset(0.0, 0.0, 1);
    const double y0 = level + D.m_arrOffsetY.at(0) + P;
    const bool opening = DamperOptionHolds(section, damper, 6);
    const int g = group == -1 ? section.m_nPosition : group;
    // The damper stands on its face at its offsets; at a line's first or last
    // section the face is the unit's end face.
    double x = position;
    if (D.m_nFaceKind == 5) {
        x += D.m_arrOffsetX.at(0);
    } else if (D.m_nFaceKind == 6) {
        const double o = D.m_arrOffsetX.at(0);
        // For face kind 6 a positive offset counts from the section's start, and zero or a
        // negative one from its end: in a section 1000 long, -200 gives 800 and 0 gives 1000.
        x += o > 0 ? o : section.GetLength() + o;
    } else if (section.IsLastOfLine() && !section.IsFirstOfLine()) {
        // A section that is both first and last of its line keeps the start face.
        x += section.GetLength();
    }
    const auto place = [&](double xd) {
        if (opening)
            return;
        // The damper lies before xd by its depth: with xd = 1000 and a depth of 120 it covers x
        // from 880 to 1000.
        const infoOggettiCad r = rectRecord(xd - u.m_nFaceDamperDepth, u.m_nFaceDamperDepth, y0, y0 + D.m_dHeight, 0.0, -1.0);
        AddDamperBladesYCad(section, module, r, D.m_nFaceKind == 6 ? 4 : 1, false, D.m_bNoBlades != 0, g, damper);
        AddDamperAccessoriesCad(section, module, damper, r, 1, false, 0.0);
    };
    place(x);
    // The second damper is placed from x, which already includes the first offset or the end face,
    // and not from position.
    if (D.m_nModules == 2 && D.m_nModuleSplit == 1)
        place(x + D.m_arrOffsetX.at(1));
    // Four dimensions at a third of the damper from its start: to the unit's
    // outer height and to the base.
    const double xd = x + D.m_dWidth / 3.0;
    // The side panel thickness comes off only when this section is lower than the unit at its
    // position.
    const double top =
        u.GetOuterHeightAt(section.m_nPosition) - (section.GetHeight() < u.GetHeightAt(section.m_nPosition) ? P : 0.0);
    const std::int16_t pos = std::int16_t(section.m_nPosition);
    // Layout 1 measures the space above the damper and the space below it; other layouts measure
    // the damper's height and the space above. The first call raises the object counter and the
    // second reuses it, so the two dimensions share a number.
    if (D.m_nLayout == 1) {
        module.m_arrCad.AddDimension(xd, y0 + D.m_dHeight, top, -1.0, 1, pos, 0.0, QString(), ++u.m_nCadObjectNumber);
        module.m_arrCad.AddDimension(xd, 0.0, y0, -1.0, 1, pos, 0.0, QString(), u.m_nCadObjectNumber);
    } else {
        module.m_arrCad.AddDimension(xd, y0, y0 + D.m_dHeight, -1.0, 1, pos, 0.0, QString(), ++u.m_nCadObjectNumber);
        module.m_arrCad.AddDimension(xd, y0 + D.m_dHeight, top, -1.0, 1, pos, 0.0, QString(), u.m_nCadObjectNumber);
    }
}

// Draws each of the damper's modules twice, first on the given view with its accessories and then
// from above. A bare opening draws nothing.
void zolva::drawings::AddDamperModulesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                          double position)
{
    if (!section.m_pOffer || DamperOptionHolds(section, damper, 6))
        return;
    COffer &u = *section.m_pOffer;
    const infoSection &D = damper.m_infoSection;
    const double P = u.GetSidePanelThickness();
    // A count of zero still draws one module. Both offset arrays need an entry for each module,
    // since at() throws beyond the end.
    const int modules = std::max(1, D.m_nModules);
    for (int k = 0; k < modules; ++k) {
        const double x = position + D.m_arrOffsetX.at(size_t(k));
        const double y = D.m_arrOffsetY.at(size_t(k)) + P;
        const infoOggettiCad r = rectRecord(x, D.m_dWidth, y, y + D.m_dHeight, 0.0, -1.0);
        AddDamperBladesXYCad(section, module, r, 1, false, D.m_bNoBlades != 0, -1, damper);
        AddDamperModuleAccessoriesCad(section, module, damper, r, 1, false, 0.0);
        // The top view along the width, from the connection side.
        const double w0 = u.latoattacchi == 1 ? y : u.GetWidthAt(section.m_nPosition) - y - D.m_dHeight;
        // Seen from above, the face depth takes the place of the height. When latoattacchi is not
        // 1 the position is mirrored across the width: 2000 wide, y = 100 and a height of 600 give
        // w0 = 1300.
        const infoOggettiCad top = rectRecord(x, D.m_dWidth, w0, w0 + u.m_nFaceDamperDepth, 0.0, -1.0);
        AddDamperBladesXYCad(section, module, top, 4, false, D.m_bNoBlades != 0, -1, damper);
    }
}

// Draws the damper's frames seen on their width and leaves two results behind: the face depth in
// the section's m_dLevels[2] and the first frame's rectangle in the damper's m_rcFace.
void zolva::drawings::AddDamperFrameCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                        double position, bool hidden, double, int face, bool)
{
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    infoSection &D = damper.m_infoSection;
    // Set before the test for a bare opening, so it is written in that case too.
    section.m_dLevels[2] = hidden ? 0.0 : u.m_nFaceDamperDepth;
    double x = position;
    if (hidden) {
        // A hidden frame keeps its place only if the section is last in its module, position
        // exceeds the inner height deduction and the type is neither SECT_MIXING_BOX_3 nor
        // SECT_PLATE_RECOVERY.
        const bool moves = !(section.IsLastInModule() && position > u.GetInnerHeightDeduction()) ||
                           section.m_nType == SECT_MIXING_BOX_3 || section.m_nType == SECT_PLATE_RECOVERY;
        if (moves)
            x += section.m_nLimits[1] / 2;
    }
    // A bare opening takes no depth and returns here, which leaves m_rcFace as it was.
    if (DamperOptionHolds(section, damper, 6)) {
        section.m_dCadDepth = 0.0;
        return;
    }
    const double y1 = section.GetLevelOffset(0.0, 0.0, face) + D.m_arrOffsetY.at(0);
    const double y2 = y1 + D.m_dHeight - u.GetInnerHeightDeduction();
    // This rectangle holds real corners, so the width is added to x; the record below takes the
    // width itself.
    D.m_rcFace = {x, y1, x + D.m_dWidth, y2};
    const double style = hidden ? 2.0 : 0.0, value1 = hidden ? 0.2 : -1.0;
    const infoOggettiCad whole = rectRecord(x, D.m_dWidth, y1, y2, style, value1);
    if (DamperOptionHolds(section, damper, 1))
        AddDamperBladesXCad(section, module, whole, 1, hidden, D.m_bNoBlades != 0, -1, damper);
    AddDamperFrameAccessoriesCad(section, module, damper, whole, 1, hidden, 0.0);
    const double P =
        (section.m_nType == SECT_MIXING_BOX_3 && !section.IsFirstInModule()) ? u.GetSidePanelThickness() : 0.0;
    // Module 0 is drawn above, so the loop starts at 1. It stops at the shorter of the module
    // count and the offsets, and at() cannot run past the end for x.
    for (int k = 1; k < D.m_nModules && size_t(k) < D.m_arrOffsetX.size(); ++k) {
        // Further modules are placed from position, so the shift of a hidden first frame does not
        // carry over to them.
        const double xk = position + D.m_arrOffsetX.at(size_t(k)) - P;
        const infoOggettiCad r = rectRecord(xk, D.m_dWidth, y1, y2, style, value1);
        if (DamperOptionHolds(section, damper, 1))
            AddDamperBladesXCad(section, module, r, 1, hidden, D.m_bNoBlades != 0, -1, damper);
        AddDamperFrameAccessoriesCad(section, module, damper, r, 1, hidden, 0.0);
    }
}

// ---- the dispatchers -----------------------------------------------------------

void zolva::drawings::AddDamperFrameAccessoriesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                                   const infoOggettiCad &r, int view, bool hidden, double)
{
    if (!section.m_pOffer)
        return;
    const double B = section.m_pOffer->m_nFaceDamperDepth;
    const bool opening = DamperOptionHolds(section, damper, 6);
    // The shapes move by one damper depth, upwards when visible and downwards when hidden. A bare
    // opening has no damper to clear, so they stay at its edge.
    const double shift = opening ? 0.0 : (hidden ? -B : B);
    const double H = damper.m_infoSection.m_dHeight;
    if (DamperOptionHolds(section, damper, 1)) {
        // Both heights move together, so the frame keeps its size; the caller's record is not
        // changed.
        infoOggettiCad moved = r;
        moved.y1 += shift;
        moved.y2 += shift;
        AddDamperBladesXCad(section, module, moved, view, hidden, damper.m_infoSection.m_bNoBlades != 0, -1, damper);
    }
    const double face = r.y2 + shift;
    if (DamperOptionHolds(section, damper, 4)) {
        const double d = zolva::drawings::DamperCadDepth(section, 0);
        // The connection runs upwards from the shifted edge over its depth d, and H is its extent
        // along x.
        AddOpeningFrameCad(section, r.x1, face, module, H, face + d, false, view == 0 || view == 2, 0);
    }
    if (DamperOptionHolds(section, damper, 5) && !hidden && view == 1) {
        // The flange starts at the shifted edge when blades were drawn or the opening is bare,
        // otherwise at the frame's own upper edge. It is drawn for the visible view 1 alone.
        const double from = (opening || DamperOptionHolds(section, damper, 1)) ? face : r.y2;
        AddFlangeFrameCad(section, r.x1 + r.x2, from, module, 40.0, from + 40.0, false);
    }
}

// Adds the blades and then the chosen shapes outwards from the face, moving face on after each
// one. The order of the blocks is therefore the order in which the shapes stand on the drawing.
void zolva::drawings::AddDamperAccessoriesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                              const infoOggettiCad &r, int view, bool hidden, double)
{
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    const double B = u.m_nFaceDamperDepth;
    const bool opening = DamperOptionHolds(section, damper, 6);
    const bool blades = DamperOptionHolds(section, damper, 1);
    const double H = damper.m_infoSection.m_dHeight;
    // The shape routines take a whole number for the height, so a fraction is cut off here.
    const int h = int(std::fabs(r.y2 - r.y1));
    // Positions count from 1, so the last section's position equals the section count. In a unit
    // of one section the shapes go to the start side.
    const bool atEnd = section.m_nPosition == u.GetSectionCount() && section.m_nPosition != 1;
    const double top = std::max(r.y1, r.y2);
    if (blades)
        AddDamperBladesYCad(section, module, r, view, hidden, damper.m_infoSection.m_bNoBlades != 0, -1, damper);
    // The shapes stand one in front of the other outside the casing: louvre,
    // hood, flexible connection, flange, 40 mm apart.
    const int sign = atEnd ? 1 : -1;
    // At the unit's end the shapes begin at the record's right edge, x1 plus the width in x2;
    // otherwise at its left edge.
    double face = atEnd ? r.x1 + r.x2 : r.x1;
    if (!hidden && !atEnd)
        face -= opening ? B : 0.0;
    if (DamperOptionHolds(section, damper, 2)) {
        // AddLouvreXCad takes the louvre's right edge. At the end, a face at 2000 gives a louvre
        // from 2000 to 2130 and moves the face to 2170; at the start, 0 gives -130 to 0 and then
        // -170.
        const double X = atEnd ? face + 130 : face;
        AddLouvreXCad(section, view, top, h, module, X);
        // The extent is added to and not set, and for view 1 alone, so that drawing another view
        // does not count the louvre twice.
        if (atEnd && view == 1)
            section.m_dDamperExtent += 130.0;
        face += sign * (130 + 40);
    }
    if (DamperOptionHolds(section, damper, 3)) {
        const double d = GetHalfOpeningHeight(section);
        AddHoodCad(section, view, top, h, module, atEnd ? face + d : face, atEnd);
        // With a section type whose half height is 0, the face still moves on by the 40 mm gap.
        face += sign * (d + 40);
    }
    if (DamperOptionHolds(section, damper, 4)) {
        const double d = zolva::drawings::DamperCadDepth(section, 0);
        AddOpeningRectCad(section, view, top, h, module, atEnd ? face + d : face, 0);
        face += sign * (d + 40);
    }
    // The flange is the outermost shape, so the face is not moved on after it.
    if (DamperOptionHolds(section, damper, 5))
        AddFlangeCad(section, view, top, h, module, atEnd ? face + 40 : face);
    if (atEnd && view == 1 && !hidden)
        section.m_dDamperExtent += B;
    (void)H;
}

// Passes everything on unchanged, so module dampers get the same accessories as face dampers.
void zolva::drawings::AddDamperModuleAccessoriesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                                    const infoOggettiCad &r, int view, bool hidden, double spare)
{
    AddDamperAccessoriesCad(section, module, damper, r, view, hidden, spare);
}

// ---- the shapes --------------------------------------------------------------

void zolva::drawings::AddDamperBladesYCad(CBaseSect &section, infoPannelliSezione &module, const infoOggettiCad &rect,
                                          int view, bool hidden, bool noBlades, int group, CBaseSect &damper)
{
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    const int g = frameGroup(section, group);
    Emitter e{module.m_arrCad, g, ++u.m_nCadObjectNumber, frameLayer(section)};
    // Works on a copy, because a hidden damper replaces the style and line value that the caller
    // gave.
    infoOggettiCad r = rect;
    if (hidden) {
        r.style = 2.0;
        r.value1 = 0.2;
    }
    // The two heights may come in either order; from here on y1 is the lower one.
    const double x = r.x1, w = r.x2, y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
    const double F = section.m_nOpeningMargin, F2 = section.m_nLimits[0];
    // The side view's frame stands in both side views; the top view's
    // frame is the face damper's depth deep.
    const bool side = view == 1 || view == 3;
    // Views 1 and 3 are both drawn as view 1 with its mirror, and any other view is drawn as 4
    // without one. Asking for view 3 thus gives the same frame as view 1.
    const int v = side ? 1 : 4;
    e.rect(x, side ? w : u.m_nFaceDamperDepth, y1, y2, v, side, r.style, r.value1);
    if (!noBlades) {
        // The blades are written for both views of the pair in two calls, since each call takes a
        // single view. Both use the frame's group and object number.
        zolva::drawings::AddDamperBladesY(u, x, y1, side ? 1 : 4, y2 - y1, module.m_arrCad, g, e.number);
        zolva::drawings::AddDamperBladesY(u, x, y1, side ? 3 : 5, y2 - y1, module.m_arrCad, g, e.number);
    }
    // Border strips: the upper and lower ones lie outside the frame by the opening margin, the
    // side ones inside its width.
    e.rect(x, w, y2, y2 + F, v, side);
    e.rect(x, w, y1 - F, y1, v, side);
    e.rect(x, F2, y1, y2, v, side);
    e.rect(x + w - F2, F2, y1, y2, v, side);
    // The actuator, on the side the unit's connections or the damper choose.
    const int carrier = noBlades ? 1 : 4;
    // With blades the actuator appears in view 4 alone; without them it appears when view 1 or 3
    // is asked for, and is then drawn in view 1.
    if (view == carrier || (carrier == 1 && view == 3)) {
        const double inset = 12.0, margin = 150.0; // the actuator's width and reach
        const bool far = (u.latoattacchi != 0 && !hidden) || (hidden && damper.m_infoSection.m_nFaceKind == 5);
        // Centred on the damper's width: x = 0 and w = 100 give an actuator from 44 to 56.
        const double ax = x + w / 2 - inset / 2;
        if (far)
            e.rect(ax, inset, y2, y2 + margin, carrier, false);
        else
            e.rect(ax, inset, y1 - margin, y1, carrier, false);
    }
}

// Draws the damper seen on its width. Views 0 and 1 are repeated in their paired view, and other
// views are drawn once.
void zolva::drawings::AddDamperBladesXCad(CBaseSect &section, infoPannelliSezione &module, const infoOggettiCad &rect,
                                          int view, bool hidden, bool noBlades, int group, CBaseSect &damper)
{
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    const int g = frameGroup(section, group);
    Emitter e{module.m_arrCad, g, ++u.m_nCadObjectNumber, frameLayer(section)};
    const double style = hidden ? 2.0 : rect.style, value1 = hidden ? 0.2 : rect.value1;
    const double x = rect.x1, w = rect.x2, y1 = std::min(rect.y1, rect.y2), y2 = std::max(rect.y1, rect.y2);
    const bool mirrored = view == 1 || view == 0;
    e.rect(x, w, y1, y2, view, mirrored, style, value1);
    // The blades go into the given view only; the mirrored flag applies to the frame and its
    // strips.
    if (!noBlades)
        zolva::drawings::AddDamperBladesX(u, x, y1, view, w, module.m_arrCad, g, e.number);
    const double F = section.m_nOpeningMargin, F2 = section.m_nLimits[0];
    // Here the side strips stand outside the width, unlike in AddDamperBladesYCad, and of the two
    // margins only the lower one is drawn.
    e.rect(x - F2, F2, y1, y2, view, mirrored);
    e.rect(x + w, F2, y1, y2, view, mirrored);
    e.rect(x, w, y1 - F, y1, view, mirrored);
    (void)damper;
}

void zolva::drawings::AddDamperBladesXYCad(CBaseSect &section, infoPannelliSezione &module, const infoOggettiCad &rect,
                                           int view, bool hidden, bool noBlades, int group, CBaseSect &damper)
{
    // Views 0, 2 and 4 show the damper on its width; the remaining views show it on its depth.
    if (view == 4 || view == 0 || view == 2)
        AddDamperBladesXCad(section, module, rect, view, hidden, noBlades, group, damper);
    else
        AddDamperBladesYCad(section, module, rect, view, hidden, noBlades, group, damper);
}

// Y is the louvre's upper edge and X its right edge; it reaches 130 to the left and h downwards.
// View 1 is repeated in view 3.
void zolva::drawings::AddLouvreXCad(CBaseSect &section, int view, double Y, int h, infoPannelliSezione &module,
                                    double X)
{
    if (!section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const bool m = view == 1;
    const double B = Y - h;
    e.rect(X - 130, 130, B, Y, view, m);
    // The next eight lines are the lips: 40 beyond the louvre at each corner, with a 20 mm return
    // turned inwards.
    e.line(X - 130, Y, X - 130, Y + 40, view, m);
    e.line(X - 130, Y + 40, X - 110, Y + 40, view, m);
    e.line(X - 130, B - 40, X - 130, B, view, m);
    e.line(X - 130, B - 40, X - 110, B - 40, view, m);
    e.line(X, B - 40, X, B, view, m);
    e.line(X - 20, B - 40, X, B - 40, view, m);
    e.line(X, Y, X, Y + 40, view, m);
    e.line(X - 20, Y + 40, X, Y + 40, view, m);
    // Slats slope across the whole depth, one per 100 from the top. One that would reach the lower
    // edge or pass it is left out: a height of 350 gives three slats and 300 gives two.
    for (double y = Y; y - 100 > B; y -= 100)
        e.line(X - 130, y - 100, X, y, view, m);
}

// The same louvre turned a quarter: w runs to the left from X, the 130 depth runs down from Y, and
// nothing is repeated in a paired view.
void zolva::drawings::AddLouvreYCad(CBaseSect &section, int view, double Y, int w, infoPannelliSezione &module,
                                    double X)
{
    if (!section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const double L = X - w;
    e.rect(L, w, Y - 130, Y, view, false);
    e.line(L - 40, Y - 130, L, Y - 130, view, false);
    e.line(L - 40, Y - 130, L - 40, Y - 110, view, false);
    e.line(L - 40, Y, L, Y, view, false);
    e.line(L - 40, Y, L - 40, Y - 20, view, false);
    e.line(X, Y - 130, X + 40, Y - 130, view, false);
    e.line(X + 40, Y - 130, X + 40, Y - 110, view, false);
    e.line(X, Y, X + 40, Y, view, false);
    e.line(X + 40, Y, X + 40, Y - 20, view, false);
    // Slats start at the right edge, one per 100 of width, and stop before one would touch the
    // left edge.
    for (double x = X; x - 100 > L; x -= 100)
        e.line(x - 100, Y - 130, x, Y, view, false);
}

// X is the hood's right edge in both directions; direction tells which side is the casing. The
// hood is as deep as half the opening's height, and width is used in view 4 alone.
void zolva::drawings::AddHoodCad(CBaseSect &section, int view, double Y, int h, infoPannelliSezione &module, double X,
                                 bool direction, double width)
{
    if (!section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const double d = GetHalfOpeningHeight(section);
    const double B = Y - h;
    // With X = 1000 and d = 300, direction true puts the casing at 700, the outer edge at 1000 and
    // the foot at 750; false puts them at 1000, 700 and 950.
    const double face = direction ? X - d : X, outer = direction ? X : X - d;
    const double foot = direction ? face + 50 : face - 50;
    const auto profile = [&](bool mirrored) {
        e.line(face, Y, outer, Y, view, mirrored);
        e.line(face, B, foot, B, view, mirrored);
        e.line(foot, B, outer, Y, view, mirrored);
    };
    // Views 0 and 2 get the profile alone, without the line on the casing's face and without a
    // mirror.
    if (view == 0 || view == 2) {
        profile(false);
        return;
    }
    // A rectangle of zero width stands for the line along the casing's face.
    e.rect(face, 0.0, B, Y, view, view == 1);
    if (view == 1)
        profile(true);
    else if (view == 4)
        e.rect(face, direction ? d : -d, 0.0, width, 4, false);
}

// Does nothing for views other than 4. Both records span w to the left of X; direction tells
// whether the hood's depth runs down or up from Y.
void zolva::drawings::AddHoodTopCad(CBaseSect &section, int view, double Y, int w, infoPannelliSezione &module,
                                    double X, bool direction)
{
    if (view != 4 || !section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const double d = GetHalfOpeningHeight(section);
    // Equal heights make this rectangle a line, the edge at the casing.
    e.rect(X - w, w, Y, Y, 4, false);
    e.rect(X - w, w, Y, direction ? Y - d : Y + d, 4, false);
}

// Draws the flexible connection as two folded edges between two end plates. Y is the upper edge
// and X the right end; lengthArg is passed on to DamperCadDepth, which gives the length.
void zolva::drawings::AddOpeningRectCad(CBaseSect &section, int view, double Y, int h, infoPannelliSezione &module,
                                        double X, int lengthArg)
{
    if (!section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const double B = Y - h;
    // The right end is cut to a whole number, and the left end is then measured from it, so the
    // length stays exactly D.
    const double Xi = std::trunc(X);
    const double D = zolva::drawings::DamperCadDepth(section, lengthArg);
    const double x0 = Xi - D;
    // A step of 21.21 on both axes makes a 45 degree stroke about 30 long.
    const double a = 21.21;
    double x = x0 + 30;
    // Each round folds inwards and then outwards. With D = 130 and x0 = 0, x goes 30, 51.21,
    // 72.42, 93.63, 114.84, and a last stroke of 15.16 ends exactly at Xi.
    while (x < Xi) {
        const double r1 = std::min(a, Xi - x);
        e.line(x, Y, x + r1, Y - r1, view, false);
        e.line(x, B, x + r1, B + r1, view, false);
        // A shortened stroke has already reached the end, so there is no fold left to close.
        if (r1 < a)
            break;
        // Joins the upper and lower edges at the inner fold.
        e.line(x + a, B + a, x + a, Y - a, view, false);
        x += a;
        const double r2 = std::min(a, Xi - x);
        if (r2 <= 0)
            break;
        e.line(x, Y - a, x + r2, Y - a + r2, view, false);
        e.line(x, B + a, x + r2, B + a - r2, view, false);
        x += r2;
    }
    e.line(x0 + 5, Y, x0 + 30, Y, view, false);
    e.line(x0 + 5, B, x0 + 30, B, view, false);
    e.rect(x0, 5, B - 30, Y + 30, view, false);
    // The negative width lets this plate grow back from Xi, so both plates lie within the length
    // D.
    e.rect(Xi, -5, B - 30, Y + 30, view, false);
}

// The flexible connection turned upwards: it runs from startY to an end height, with X as its
// right edge and h as its extent to the left.
void zolva::drawings::AddOpeningFrameCad(CBaseSect &section, double X, double startY, infoPannelliSezione &module,
                                         double h, double endY, bool topView, bool secondView, int)
{
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    const bool fan = section.m_nType == SECT_FAN;
    double end = u.GetInnerHeightAt(section.m_nPosition) + u.GetPanelThickness(true);
    // A given endY replaces the height taken from the unit, and with topView it is used even when
    // it is 0. For a fan the connection ends no higher than its own depth allows.
    if (endY != 0.0 || topView)
        end = fan ? std::min(endY, std::trunc(startY + zolva::drawings::DamperCadDepth(section, 1))) : endY;
    const int view = topView ? 4 : secondView ? 0 : 1;
    // A fan's connection is drawn in one view. Others are drawn a second time in the paired view,
    // under an object number of their own.
    const int passes = fan ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        Emitter e{module.m_arrCad, section.m_nPosition, ++u.m_nCadObjectNumber, QStringLiteral("SERRANDE")};
        const int v = pass == 0 ? view : pairedView(view);
        const double a = 21.21;
        double y = startY + 30;
        // Same folding as in AddOpeningRectCad, with the strokes shortened so that none passes the
        // end height.
        while (y < end) {
            const double r1 = std::min(a, end - y);
            e.line(X, y, X - r1, y + r1, v, false);
            e.line(X - h, y, X - h + r1, y + r1, v, false);
            if (r1 < a)
                break;
            y += a;
            const double r2 = std::min(a, end - y);
            if (r2 <= 0)
                break;
            e.line(X - a, y, X - a + r2, y + r2, v, false);
            e.line(X - h + a, y, X - h + a - r2, y + r2, v, false);
            y += r2;
        }
        e.line(X + 2.5, startY + 5, X + 2.5, startY + 30, v, false);
        e.line(X - h - 2.5, startY + 5, X - h - 2.5, startY + 30, v, false);
        e.rect(X - h - 30, h + 65, startY, startY + 3, v, false);
        e.rect(X - h - 30, h + 65, end - 3, end, v, false);
        // Only a fan gets the full outline around the folds.
        if (fan)
            e.rect(X - h, h, startY, end, v, false);
    }
}

// A flange 40 deep whose right edge is X, with 20 mm lips above and below the opening, drawn in
// the given view alone. Callers adding it to the right of a face therefore pass face + 40.
void zolva::drawings::AddFlangeCad(CBaseSect &section, int view, double Y, int h, infoPannelliSezione &module, double X)
{
    if (!section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const double B = Y - h;
    e.rect(X - 40, 40, B, Y, view, false);
    e.line(X, Y, X, Y + 20, view, false);
    e.line(X - 40, Y, X - 40, Y + 20, view, false);
    e.line(X - 40, B - 20, X - 40, B, view, false);
    e.line(X, B - 20, X, B, view, false);
}

// The flange lying flat, from startY to endY and w to the left of X, with its lips at the sides.
// It is repeated in the paired view: 3 for view 1, 5 for view 4.
void zolva::drawings::AddFlangeFrameCad(CBaseSect &section, double X, double startY, infoPannelliSezione &module,
                                        double w, double endY, bool topView)
{
    if (!section.m_pOffer)
        return;
    Emitter e{module.m_arrCad, section.m_nPosition, ++section.m_pOffer->m_nCadObjectNumber, QStringLiteral("SERRANDE")};
    const int view = topView ? 4 : 1;
    e.rect(X - w, w, startY, endY, view, true);
    e.line(X - w - 20, endY, X - w, endY, view, true);
    e.line(X, endY, X + 20, endY, view, true);
    e.line(X - w - 20, startY, X - w, startY, view, true);
    e.line(X, startY, X + 20, startY, view, true);
}

// ---- the module span ---------------------------------------------------------------

void zolva::drawings::GetModuleSpan(CBaseSect &section, std::array<double, 4> &span, bool includeSelf, bool drawingRect,
                                    bool panelGap)
{
    // Four times -1 means no result; it stays so without an offer or when the first section is
    // missing.
    span = {-1.0, -1.0, -1.0, -1.0};
    if (!section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    // Positions count from 1 and GetSection from 0; the indexes below are the latter kind.
    const int self = section.m_nPosition - 1;
    // The first section of the casing module that holds this one.
    int first = self;
    // Without a list of breaks the module is looked up by its sections. If no module holds this
    // section, the span starts at the section itself.
    if (u.m_arrModuleBreaks.empty()) {
        for (const infoPannelliSezione &m : u.m_arrModules)
            if (std::find(m.m_arrSections.begin(), m.m_arrSections.end(), &section) != m.m_arrSections.end() &&
                !m.m_arrSections.empty()) {
                first = m.m_arrSections.front()->GetPosition() - 1;
                break;
            }
    } else {
        // A break is the index of a module's last section, and the list must ascend because the
        // last match wins: breaks 2 and 5 with self = 4 give first = 3.
        first = 0;
        for (int b : u.m_arrModuleBreaks)
            if (b < self)
                first = b + 1;
    }
    const int split = u.PosRipresa;
    if (split >= 0) {
        const CBaseSect *at = u.GetSection(split);
        // Behind a plate recovery at the split, the span does not reach back past the section
        // after it.
        if (at && at->m_nType == SECT_PLATE_RECOVERY && self > split + 1)
            first = std::max(first, split + 1);
        // In a vertical unit the section right after the split begins a span of its own.
        if (u.Verticale && self == split + 1)
            first = self;
    }
    CBaseSect *f = u.GetSection(first);
    if (!f)
        return;
    const CRectD &r = drawingRect ? f->m_rcDrawing : f->m_rcSideOutline;
    const bool exec3 = u.IsExecutionType3(false);
    double xs = r.x1, distance;
    if (f->m_nType == SECT_JOINT) {
        // A joint is shared by two modules, so the span begins at its middle and counts half its
        // length.
        distance = f->GetLength() / 2.0;
        xs = (r.x1 + r.x2) / 2.0;
    } else {
        distance = exec3 ? 0.0 : u.GetSidePanelThickness();
        // The call's result moves the start to the left: by two side panel thicknesses with
        // panelGap, none for execution type 3, or else by 1.5. The distance is not changed by it.
        if (zolva::drawings::DrawStartPanel(*f, nullptr, r.x1, r.x2, r.y1, r.y2, true, false))
            xs -= panelGap ? (exec3 ? 0.0 : 2.0 * u.GetSidePanelThickness()) : 1.5;
    }
    // The section itself counts when the caller asks for it, and also when it is the one right
    // after the split.
    const int last = (includeSelf || (split >= 0 && self == split + 1)) ? self : self - 1;
    for (int i = first; i <= last; ++i) {
        CBaseSect *s = u.GetSection(i);
        if (!s)
            continue;
        const CRectD o = s->GetOpeningRect(0);
        // An opening becomes the new start: what was summed before it is dropped, and this
        // section's own length is not counted. Later sections add to zero.
        if (o.x1 > 0) {
            xs = o.x1;
            // With a 50 mm panel and two sections of 600 and 400 without openings the distance is
            // 1050. SECT_MIXING_BOX_3 adds no length.
            distance = 0.0;
        } else if (s->m_nType != SECT_MIXING_BOX_3) {
            distance += s->GetLength();
        }
    }
    // The last slot holds the distance and not a coordinate; the second and third come from the
    // first section's rectangle, even when an opening has moved the start.
    span = {xs, r.x2, r.y1, distance};
}
