// The face openings of mixing boxes and heat recovery: the opening in the
// roof, in the end face and in a side wall, as pictures of the unit strip
// or as blocks of the unit layout drawing, with the louvre, hood and
// flexible connection fitted to them.

#include "model/AccessoryIds.h"
#include "platform/AppState.h"
#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Paths.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Pairs are (accessory id, value), and one match is enough. Accessories that match nothing, or an
// empty list, give false.
bool holds(CBaseSect &d, std::initializer_list<std::pair<int, int>> pairs)
{
    for (const auto &p : pairs)
        if (d.GetAccessoryValue(p.first) == p.second)
            return true;
    return false;
}
// Three accessory ids can each stand for the same fitting, each with its own value, so holding one
// of the pairs is enough. More than one of these tests can be true for a damper. Where the code
// below picks a single block, louvre wins over hood and hood over flexible.
bool louvre(CBaseSect &d) { return holds(d, {{20, 49}, {38, 87}, {91, 242}}); }
bool hood(CBaseSect &d) { return holds(d, {{22, 53}, {40, 91}, {93, 246}}); }
bool flexible(CBaseSect &d) { return holds(d, {{23, 55}, {39, 89}, {92, 244}}); }
bool wholeFace(CBaseSect &d)
{
    return d.GetAccessoryValue(mixing_option::kOwnPlacement) == mixing_option::kOwnWholeEnd;
}

// A picture of the drawings folder; its natural size.
struct Picture {
    zolva::platform::CEMF emf;
    // The result of Load is not kept, so callers must ask ok() before using the sizes. They divide
    // by w() or h(), and ok() rules out a zero there.
    explicit Picture(const QString &name) { emf.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, name)); }
    double w() const { return emf.GetWidth(); }
    double h() const { return emf.GetHeight(); }
    bool ok() const { return emf.IsLoaded() && w() > 0 && h() > 0; }
};

// The second factor is kept as a magnitude and the first with its sign. Callers go on using their
// own signed f2 when they insert blocks.
void storeFactors(CBaseSect &d, double f1, double f2)
{
    d.m_infoSection.m_dExtra[0] = f1;
    d.m_infoSection.m_dExtra[1] = std::fabs(f2);
}

// With no row of the brand to place it, a top or bottom damper's block
// stands on its face all the same: centred along the part of the box it is
// given (the right half where the rectangle's left is -1, the damper
// against the block's right end), on the roof or the floor in the front
// view, where it is given in the plan. The box is the section's block
// rectangle where one is given, else its drawn extents.
CRectD placeOnFace(CBaseSect &s, const CRectD &rect, const QString &name, int view, int faceKind, bool raised,
                   const CRectD *block)
{
    // The block is taken at the origin only for its extents, which give the width and height that
    // the placing below works with.
    const CRectD size = zolva::drawings::InsertDwgBlock(s, name, 0, 0, 0, 0, false, false, true, 1, 1.0, 1.0, false);
    const double w = size.x2 - size.x1, h = size.y2 - size.y1;
    CRectD box = view == 1 ? s.m_rcDrawing : CRectD{s.m_dPlanStartX, s.m_dPlanBaseY, s.m_dPlanEndX, s.m_dPlanTopY};
    // A block rectangle with a negative left or right counts as not given, and the extents chosen
    // by the view stay in force.
    if (block && block->x1 >= 0 && block->x2 >= 0)
        box = *block;
    // With a box from 0 to 100, a left of -1 gives lo 50 and hi 100. A block 20 wide then runs
    // from 65 to 85. With a left of 10 and a right of 50 it runs from 20 to 40.
    const double lo = rect.x1 < 0 ? (box.x1 + box.x2) / 2 : rect.x1, hi = rect.x1 < 0 ? box.x2 : rect.x2;
    CRectD r = rect;
    r.x1 = (lo + hi - w) / 2;
    // Face kind 5 is the floor and the other kinds the roof. With a box top of 60 and a block 10
    // high, the foot stands at 59.25, or at 49.25 when raised, so that the block's top comes to
    // 59.25. In the other view y1 stays as the caller gave it.
    if (view == 1)
        r.y1 = faceKind == 5 ? box.y1 + 3.75 : box.y2 - 0.75 - (raised ? h : 0.0);
    // The far corner is rebuilt from the measured size, so the returned rectangle no longer has
    // the extent of the one passed in.
    r.x2 = r.x1 + w;
    r.y2 = r.y1 + h;
    return r;
}

} // namespace

// Inserts no block of its own. It looks up the damper's place, shifts the section's extents for
// the length of one AddSectionTopDamperCad call, and puts them back.
void zolva::drawings::DrawRecoveryTopDamper(CBaseSect &section, const CRectD &rect, CBaseSect *damper, int view,
                                            int faceKind, const QString &text, bool skip)
{
    if (skip || !damper || !section.m_pOffer)
        return;
    CRectD r = rect;
    // The factors start at 1.0, which is what gets stored if the lookup leaves them alone.
    double f1 = 1.0, f2 = 1.0;
    section.LookupSectionRow(r, view, damper, f1, f2, faceKind, false, !text.isEmpty(), nullptr);
    storeFactors(*damper, f1, f2);
    damper->SetOffer(section.m_pOffer);
    // make_tuple copies the eight values, and the std::tie below writes them back in the same
    // order. An extent that is newly shifted here has to be added to both lists at the same place,
    // or it stays shifted for whatever is drawn next.
    const auto keep = std::make_tuple(section.m_dLayoutStartX, section.m_dLayoutEndX, section.m_dLayoutTopY,
                                      section.m_dLayoutBlockTop, section.m_dPlanStartX, section.m_dPlanEndX,
                                      section.m_dPlanBaseY, section.m_dPlanTopY);
    // Only the near edges of r move; x2 and y2 stay, so the rectangle passed on changes its size
    // and not just its place. The layout fields moved here are those of the view in hand.
    if (view == 1) {
        r.x1 += section.m_nType == SECT_PLATE_RECOVERY ? 12.0 : 5.25;
        section.m_dLayoutBlockTop -= 70.0;
    } else {
        section.m_dPlanEndX -= 3.0;
        r.y1 -= 50.0;
    }
    AddSectionTopDamperCad(section, r.x1, r.x2, r.y1, r.y2, view, f1, std::fabs(f2), damper, true);
    // This also undoes changes the call itself made to these eight extents, so nothing drawn later
    // sees the room it took.
    std::tie(section.m_dLayoutStartX, section.m_dLayoutEndX, section.m_dLayoutTopY, section.m_dLayoutBlockTop,
             section.m_dPlanStartX, section.m_dPlanEndX, section.m_dPlanBaseY, section.m_dPlanTopY) = keep;
}

// Has two separate forms. Without cad it draws a picture on the strip, grows m_rcPicture and
// returns before the lookup, so the damper's stored factors and face stay untouched. With cad it
// inserts blocks, stores the factors and adds the dimensions.
void zolva::drawings::DrawTopOpening(CBaseSect &section, const CRectD &rect, QPainter *dc, CBaseSect *damper, bool cad,
                                     int view, int faceKind, bool raised, bool recoveryOpening, const CRectD *block)
{
    if (!damper || !section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    // P counts from 1 while M is an index from 0, so P - 1 > M means that the section comes after
    // the marker.
    const int P = section.m_nPosition, N = u.GetSectionCount(), M = u.m_nLineEndIndex;
    if (!cad) {
        const QString name = recoveryOpening ? QStringLiteral("serrsupRecForo.emf") : QStringLiteral("salverticale.emf");
        Picture pic(name);
        if (!pic.ok())
            return;
        const double width = rect.x2 - rect.x1;
        const bool vertical = M != -1 && !u.m_bLineEndAtPlenum && P - 1 > M;
        // Past a marker that is not a plenum, only the unit's first or last section shows this
        // opening.
        if (vertical && P != 1 && P != N)
            return;
        // Adding to base moves the opening down into the section's picture. For a width of 200,
        // raised gives 52 and a recovery opening 20; past the marker these become 32 and 10.
        double base = rect.y2; // the rectangle's top (device y down)
        if (vertical)
            base += raised ? 0.16 * width : recoveryOpening ? 0.05 * width : 0.0;
        else
            base += raised ? 0.26 * width : recoveryOpening ? 0.1 * width : 0.0;
        const double x0 = rect.x1 + 0.1 * width;
        // The cast drops the fraction: a width of 150 gives 97, not 97.5.
        const double span = int(0.65 * width);
        // True when painting straight to a device, false when recording into a QPicture and also
        // when there is no painter, so measuring without one uses the recording's sizes.
        const bool attr = dc && dc->device() && dc->device()->devType() != QInternal::Picture;
        // For a picture of 100 by 50 and a width of 200, the span is 130 and the height 65 on a
        // device. In a recording the height follows the full width times 1.2, which gives 120.
        double h = attr ? pic.h() * span / pic.w() : pic.h() * int(width) / pic.w() * 1.2;
        double top = base - h;
        // A recovery opening ignores h and takes its height from the picture's natural size, about
        // half of it in a recording.
        if (recoveryOpening)
            top = attr ? base - pic.h() - 1 : base - (pic.h() - 1) * 0.5;
        if (dc)
            pic.emf.Draw(*dc, QRectF(QPointF(x0, top), QPointF(x0 + span, base)));
        // The rectangle only grows upwards here: device y runs down, so the smaller top wins. It
        // is updated without a painter too.
        section.m_rcPicture.setTop(std::min(section.m_rcPicture.top(), int(top)));
        // The shorter list matters: the pair 92 and 244, which flexible() accepts as well, brings
        // the joint only on a damper of type SECT_MIXING_BOX_1.
        if (damper->m_nType == SECT_MIXING_BOX_1 || holds(*damper, {{23, 55}, {39, 89}})) {
            if (flexible(*damper)) {
                Picture joint(QStringLiteral("giunto.emf"));
                if (joint.ok() && dc) {
                    const double jh = span * joint.h() / joint.w();
                    // In a stacked unit, from the PosRipresa index on, the joint is drawn over the
                    // opening itself. Elsewhere it stands on top of it and raises the picture's
                    // top by its own height.
                    const bool inside = u.Verticale && damper->GetPosition() - 1 >= u.PosRipresa;
                    const QRectF r = inside ? QRectF(QPointF(x0, top), QPointF(x0 + span, base))
                                            : QRectF(QPointF(x0, top - jh), QPointF(x0 + span, top));
                    joint.emf.Draw(*dc, r);
                    section.m_rcPicture.setTop(std::min(section.m_rcPicture.top(), int(r.top())));
                }
            }
        }
        return;
    }
    CRectD r = rect;
    double f1 = 1.0, f2 = 1.0;
    section.LookupSectionRow(r, view, damper, f1, f2, faceKind, false, raised, block);
    storeFactors(*damper, f1, f2);
    const QString stem = recoveryOpening ? QStringLiteral("serrsupRecForo") : QStringLiteral("salverticale");
    // The plan block depends on latoattacchi alone, so a recovery opening shares it with the
    // ordinary one. Only the front view tells the two apart.
    const QString name = view == 1 ? stem + QStringLiteral(".dwg")
                                   : (u.latoattacchi == 1 ? QStringLiteral("SALSUPERIOREPT1.dwg")
                                                          : QStringLiteral("SALSUPERIOREPT2.dwg"));
    // A nonzero result means the lookup gave no usable row. The place is then worked out from the
    // caller's rect, not from r, which the lookup was free to change.
    if (section.m_nLastDbResult != 0)
        r = placeOnFace(section, rect, name, view, faceKind, raised, block);
    const bool mirror = u.m_bRightToLeft != 0;
    const CRectD e = InsertDwgBlock(section, name, r.x1, r.y1, 0, 0, true, mirror, true, 1, f1, f2, r.x1 < 0);
    // The face rectangle is kept from the front view only; drawing the plan afterwards leaves it
    // as it was.
    if (view == 1)
        damper->m_infoSection.m_rcFace = {e.x1, e.y1, e.x2, e.y2};
    // The damper's figures measure its block where it stands, as drawn (the
    // brand's row may give no size for it); a block turned about the axis
    // keeps the figures of its place.
    if (e.x2 > e.x1 && r.x1 >= 0)
        AddSectionTopDamperCad(section, e.x1, r.x2, e.y1, e.y2, view, e.x2 - e.x1, e.y2 - e.y1, damper, false);
    else
        AddSectionTopDamperCad(section, r.x1, r.x2, r.y1, r.y2, view, f1, std::fabs(f2), damper, false);
    // The fitting stands on the upper edge of the drawn block, e.y2, and takes the same f1 and f2
    // as the block. A damper that holds both gets the louvre alone.
    if (view == 1 && (flexible(*damper) || louvre(*damper))) {
        const QString acc = louvre(*damper) ? QStringLiteral("grigliaSup.dwg") : QStringLiteral("giuntoSup.dwg");
        InsertDwgBlock(section, acc, e.x1, e.y2, 0, 0, true, mirror, true, 1, f1, f2, e.x1 < 0);
    }
}

// The strip form puts the opening on the left or right face and stacks the fittings outwards from
// it. The CAD form looks up a place, corrects it for the end the damper is on, inserts the block
// with its fitting, and adds dimensions only where a block was drawn.
void zolva::drawings::DrawFrontOpening(CBaseSect &section, const CRectD &rect, QPainter *dc, CBaseSect *damper,
                                       bool cad, int view, int value, bool inside, bool bareHole)
{
    if (!damper || !section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    const int P = section.m_nPosition, N = u.GetSectionCount(), M = u.m_nLineEndIndex;
    const bool whole = wholeFace(*damper);
    const bool fanUp = damper->m_infoSection.m_bFanUpstream != 0;
    const int S = u.PosRipresa;
    if (!cad) {
        const int h = int(std::fabs(rect.y1 - rect.y2));
        const QString name = bareHole ? QStringLiteral("serrsupRecForoVert.emf")
                                      : whole ? QStringLiteral("salorizzontaletot.emf") : QStringLiteral("salorizzontale.emf");
        // Unlike the P - 1 > M test of the top opening, this one takes in the section at the
        // marker's own index.
        const bool afterMarker = M != -1 && P > M;
        // Without a return position S is -1, so a damper at position 1 or later counts as being at
        // the right end.
        const bool rightEnd = u.Verticale || damper->GetPosition() - 1 > S || fanUp;
        // The side is an exclusive or: up to the marker the opening is at the right when rightEnd
        // holds, and past it the sides swap.
        const bool atRight = afterMarker != rightEnd;
        // Inner sections get no opening picture, but the fittings further down can still be drawn.
        // The level slots hold indexes from 0, hence the + 1 to compare them with P.
        const bool end = P == 1 || P == N ||
                         (section.IsUpperLevel() && (P == u.m_nLevelIndex[0] + 1 || P == u.m_nLevelIndex[3] + 1)) ||
                         section.IsFirstOfLine() || section.IsLastOfLine();
        const double top = std::min(rect.y1, rect.y2), bottom = std::max(rect.y1, rect.y2);
        // The opening picture is taller than the section to make up for its margins. A height of
        // 100 becomes 120 for a whole face (5 above, 15 below) and 154 otherwise (22 above, 32
        // below).
        const double y1 = whole ? top - 0.05 * h : top - 0.22 * h, y2 = whole ? bottom + 0.15 * h : bottom + 0.32 * h;
        // This is where the next fitting begins. If no opening picture is drawn, it stays on the
        // section's own face.
        double edge = atRight ? rect.x2 : rect.x1;
        if (end) {
            Picture pic(name);
            if (pic.ok()) {
                const double w = (y2 - y1) * pic.w() / pic.h();
                double x0;
                if (!atRight)
                    x0 = (bareHole || inside) ? rect.x1 : rect.x1 - w;
                else
                    x0 = inside ? rect.x2 - 3.0 - w : bareHole ? rect.x1 + 1.0 : rect.x2;
                if (dc)
                    pic.emf.Draw(*dc, QRectF(QPointF(x0, y1), QPointF(x0 + w, y2)));
                // The rectangle takes in the opening even without a painter, so a measuring pass
                // sees the same sides as a drawing one.
                section.m_rcPicture.setLeft(std::min(section.m_rcPicture.left(), int(x0)));
                section.m_rcPicture.setRight(std::max(section.m_rcPicture.right(), int(x0 + w)));
                edge = atRight ? x0 + w : x0;
            }
        }
        if ((damper->m_nType == SECT_MIXING_BOX_1 || damper->m_nType == SECT_MIXING_BOX_2 ||
             section.m_nType == SECT_MIXING_BOX_1 || section.m_nType == SECT_MIXING_BOX_2)) {
            // Each call places one picture outwards from edge and then moves edge to its far side,
            // so the order of calls is the order along the duct. A grille 20 wide at a right edge
            // of 300 covers 300 to 320, and the joint starts at 320.
            const auto beyond = [&](const QString &pname, double grow) {
                Picture pic(pname);
                if (!pic.ok())
                    return;
                // The width follows the height without grow, so growing stretches the picture
                // above and below without widening it.
                double w = (y2 - y1) * pic.w() / pic.h();
                if (atRight && whole && grow > 0)
                    w /= 2.5;
                const double x0 = atRight ? edge : edge - w;
                if (dc)
                    pic.emf.Draw(*dc, QRectF(QPointF(x0, y1 - grow), QPointF(x0 + w, y2 + grow)));
                edge = atRight ? x0 + w : x0;
                section.m_rcPicture.setTop(std::min(section.m_rcPicture.top(), int(y1 - grow)));
            };
            // On the strip only the damper's own grille and joint bring a picture; the other pairs
            // that louvre() and flexible() know are not asked.
            if (damper->GetAccessoryValue(mixing_option::kOwnGrille) == 49)
                beyond(atRight ? QStringLiteral("grigliaprot.emf") : QStringLiteral("grigliap.emf"), 0.0);
            if (damper->GetAccessoryValue(mixing_option::kOwnJoint) == 55)
                beyond(whole ? QStringLiteral("giuntovtot.emf") : QStringLiteral("giuntov.emf"), whole ? 5.0 : 2.0);
        }
        return;
    }
    CRectD r = rect;
    double f1 = 1.0, f2 = 1.0;
    section.LookupSectionRow(r, view, damper, f1, f2, 1, value != 0, inside, nullptr);
    storeFactors(*damper, f1, f2);
    bool endFlag = false;
    // These branches bring the looked-up place to the end the damper really stands on, measured
    // back from r.x2 for the right end. endFlag records that end and becomes the block's mirror
    // below.
    if (u.Verticale) {
        if (P == 1 && !(P - 1 > S)) {
            endFlag = true;
            r.x1 = r.x2 - 0.75;
        } else if (P - 1 > S) {
            endFlag = true;
            if (P == N && N > 1 && section.m_nType != SECT_PLATE_RECOVERY)
                r.x1 = r.x2;
            else if (P == S + 1)
                endFlag = inside;
            else
                r.x1 += 0.375;
        }
    } else if (S != -1) {
        if (P - 1 > S) {
            if (section.IsLastOfLine()) {
                endFlag = true;
                if (!inside)
                    r.x1 = r.x2 - 0.75;
            } else if (fanUp) {
                endFlag = true;
                r.x1 -= 0.75;
            } else if (!inside) {
                // f1 serves as a length here: the damper is put its own width before the looked-up
                // place. With x1 at 100 and f1 at 8 it starts at 92.
                r.x1 -= f1;
            }
        }
    } else if (fanUp || (section.IsLastOfLine() && P > 1)) {
        endFlag = true;
        if (!inside)
            r.x1 = r.x2 - 0.75;
    }
    damper->m_infoSection.m_rcFace = r;
    const bool end = section.IsFirstOfLine() || section.IsLastOfLine() || P == 1 || P == N || P == S + 1;
    if (!end) {
        // No block is inserted for a damper between two sections, so its face rectangle is built
        // from the row's sizes alone.
        damper->m_infoSection.m_rcFace = {r.x1, r.y1, r.x1 + f1, r.y1 + f2};
    } else {
        QString stem = bareHole ? (whole ? QStringLiteral("foroTot") : QStringLiteral("foro"))
                                : (whole ? QStringLiteral("serrTot") : QStringLiteral("serr"));
        if (bareHole) {
            if (P - 1 <= S)
                r.x1 += 0.75;
            else
                r.x2 -= 0.75;
            if (whole)
                r.y1 += view == 2 ? 1.0 : 0.5;
        }
        const QString name = stem + (view == 2 ? QStringLiteral("PT") : QString()) + QStringLiteral(".dwg");
        bool mirror = endFlag;
        // The order counts. An inside opening of this box type turns the mirror round first, and a
        // right-to-left unit then forces it on; it does not turn it round a second time.
        if (section.m_nType == SECT_MIXING_BOX_1 && inside)
            mirror = !mirror;
        mirror = mirror || u.m_bRightToLeft;
        // Front blocks go in with 1.0 and 1.0, not with the row's f1 and f2 as the top and side
        // openings do.
        const CRectD e = InsertDwgBlock(section, name, r.x1, r.y1, 0, 0, true, mirror, true, 1, 1.0, 1.0, false);
        damper->m_infoSection.m_rcFace = {e.x1, e.y1, e.x2, e.y2};
        if (flexible(*damper) || louvre(*damper) || hood(*damper)) {
            QString acc = louvre(*damper) ? QStringLiteral("grigliafront")
                          : hood(*damper) ? QStringLiteral("protezionefront")
                                          : QStringLiteral("giunto");
            // Only a flexible connection fitted alone is lifted; a louvre or hood starts at the
            // block's own foot.
            const double raise = flexible(*damper) && !louvre(*damper) && !hood(*damper)
                                     ? (view == 2 ? (whole ? 1.0 : 0.6) : 0.5)
                                     : 0.0;
            acc += (whole ? QStringLiteral("tot") : QString()) + (view == 2 ? QStringLiteral("PT") : QString()) +
                   QStringLiteral(".dwg");
            const bool accMirror = fanUp || section.IsLastOfLine() || u.m_bRightToLeft;
            // This first call serves to learn the fitting's width. On the left the fitting must
            // end where the damper begins: with e.x1 at 100 and a width of 5 it goes in at 95. On
            // the right it starts at e.x2.
            const CRectD m =
                InsertDwgBlock(section, acc, e.x1, e.y1 + raise, 0, 0, false, accMirror, true, 1, 1.0, 1.0, false);
            const bool right = damper->IsLastOfLine() || (P - 1 > S && fanUp);
            const double x = right ? e.x2 : e.x1 - (m.x2 - m.x1);
            InsertDwgBlock(section, acc, x, e.y1 + raise, 0, 0, true, accMirror, true, 1, 1.0, 1.0, false);
        }
    }
    // A damper on a face the unit's next section covers has no block: its
    // dimensions would measure nothing drawn, over another damper's.
    if (!end)
        return;
    const CRectD &placed = damper->m_infoSection.m_rcFace;
    AddSectionFrontDamperCad(section, placed.x1, placed.x2, placed.y1, view, damper, value != 0);
}

// Has no strip form: it works for the CAD views alone, with face kind 3 in the lookup.
void zolva::drawings::DrawSideOpening(CBaseSect &section, const CRectD &rect, CBaseSect *damper, int view, bool lowered,
                                      int value, bool firstSide)
{
    if (!damper || !section.m_pOffer)
        return;
    COffer &u = *section.m_pOffer;
    CRectD r = rect;
    double f1 = 1.0, f2 = 1.0;
    section.LookupSectionRow(r, view, damper, f1, f2, 3, false, firstSide || lowered, nullptr);
    storeFactors(*damper, f1, f2);
    using namespace mixing_option;
    const bool outer = damper->GetAccessoryValue(kLinkedKind) == 604 || damper->GetAccessoryValue(kOwnKind) == 51;
    const QString stem = firstSide ? QStringLiteral("sallaterale1")
                                   : outer ? QStringLiteral("sallaterale") : QStringLiteral("sallateraleinterna");
    // A linked placement takes precedence, and -1 means that there is none, which leaves the
    // damper's own.
    const int k = damper->GetAccessoryValue(kLinkedPlacement) != -1 ? damper->GetAccessoryValue(kLinkedPlacement)
                                                                : damper->GetAccessoryValue(kOwnPlacement);
    QString name = stem + QStringLiteral(".dwg");
    double y = r.y1;
    bool pt1 = false;
    if (view == 2) {
        // The plan block depends on the placement together with the inspection side. Placement 62
        // gives PT1 when latoispezione is 1 and PT2 when it is 0; 740 does the reverse.
        pt1 = (u.latoispezione == 1 && (k == 94 || k == 62)) || (u.latoispezione == 0 && (k == 741 || k == 740));
        if (pt1) {
            name = stem + QStringLiteral("PT1.dwg");
        } else {
            name = stem + QStringLiteral("PT2.dwg");
            // The PT2 block is placed from the plan's upper edge, not from the row. With that edge
            // at 40 it goes in at 39.25, and when lowered with f2 at 10, at 28.75.
            y = section.m_dPlanTopY - 0.75 - (lowered ? f2 + 0.5 : 0.0);
        }
    }
    const CRectD e = InsertDwgBlock(section, name, r.x1, y, 0, 0, true, u.m_bRightToLeft != 0, true, 1, f1, f2, false);
    if (view == 1)
        damper->m_infoSection.m_rcFace = {e.x1, e.y1, e.x2, e.y2};
    if (view == 2 && (flexible(*damper) || louvre(*damper) || hood(*damper))) {
        const QString acc = louvre(*damper) ? QStringLiteral("grigliaSup.dwg")
                            : hood(*damper) ? QStringLiteral("protezioneSup.dwg")
                                            : QStringLiteral("giuntoSup.dwg");
        double ay = r.y1;
        // A flexible connection alone goes outside the block: 3.0 below it for PT1, on its upper
        // edge for PT2.
        if (flexible(*damper) && !louvre(*damper) && !hood(*damper))
            ay = pt1 ? r.y1 - 3.0 : e.y2;
        InsertDwgBlock(section, acc, r.x1, ay, 0, 0, true, false, true, 1, 1.0, 1.0, false);
    }
    // Along the unit its figure measures the block as drawn (the brand's row
    // may give no length for it).
    if (e.x2 > e.x1)
        AddSectionSideDamperCad(section, e.x1, r.y1, view, e.x2 - e.x1, std::fabs(f2), damper, false, value != 0);
    else
        AddSectionSideDamperCad(section, r.x1, r.y1, view, f1, std::fabs(f2), damper, false, value != 0);
}
