// The fan in the casing module drawing: the outlet marked where it crosses
// the panels (side view 1, top view 4), the outlet's dimension chains, the
// twin outlets' dimensions and the flexible joint's opening outlines.

#include "sections/fans/VentMandata.h"

#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "model/SectionTypes.h"
#include "platform/Helpers.h"
#include "drawings/SectionDrawings.h"

#include <cmath>

using namespace fan_option;

namespace {

constexpr std::int16_t kSide = 1, kTop = 4;

// The coordinates of -1 are placeholders: the line helper in AddModuleCad overwrites all four
// before it adds the object. The empty layer is kept on each mark.
infoOggettiCad MarkTemplate()
{
    infoOggettiCad t;
    t.kind = 1;
    t.x1 = t.x2 = t.y1 = t.y2 = -1.0;
    t.layer.clear();
    return t;
}

} // namespace

// Both arguments are ignored. Without an offer the answer is true, so callers that need the offer
// must test m_pOffer themselves.
bool CVentMandata::CanAddDimensions(int, int) const { return !m_pOffer || m_pOffer->m_dControlsDrawing == 0.0; }

// Marks the outlet in both views, then stores the layout values on the fan and adds the dimensions
// from them. A fan that fails the test in step 2 gets neither marks nor dimensions, and its
// base-frame values stay as they were.
void CVentMandata::AddModuleCad(infoPannelliSezione *module)
{
    if (!module || !m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // 1.
    const bool plug = GetAccessoryValue(kFanType) == kPlugFan;
    const int a52 = GetAccessoryValue(kOutlet);
    const double P = u.GetPanelThickness(true);
    const bool first = IsFirstOfLine(), last = IsLastOfLine();
    // Reset before the early return below, so that a fan at either end of its line starts from 0
    // even when it is not marked. The dimension steps add to this value with +=, so it would
    // otherwise grow with each drawing.
    if (first || last)
        m_dDamperExtent = 0.0;
    // 2. Only the fan at the outlet end of its line is marked.
    const int pos = m_nPosition;
    const bool I = m_bInverted != 0;
    const bool S = u.Verticale && pos < u.PosRipresa;
    // Stays true for a fan other than a plug fan whose outlet is neither 148 nor 176: such an
    // outlet is marked wherever the fan stands in its line.
    bool marked = true;
    if (plug)
        marked = I ? last : first;
    else if (a52 == 148 || a52 == 176)
        marked = !I ? (!S ? last : first && last) : (!S && first);
    if (!marked)
        return;
    // 3.
    const double X = module->m_dOffsetX, L = GetLength();
    const double dim3 = m_nFanDim3, dim4 = m_nFanDim4, dim6 = m_nFanDim6;
    const double D = m_fan.fanSize;
    const double G = GetBaseFrameHeight();
    double x = X + P + L;
    if ((plug && !I && !S) || (!plug && S))
        x = X;
    double xo = x;
    // Outlets 149 and 150 open 100 mm inside the chosen end. With X 0, P 50, L 1000 and dim6 400,
    // the far end is x = 1050, so xo = 650 and the opening runs from 650 to 950.
    if (a52 == 149 || a52 == 150)
        xo = x == X ? X + P + 100.0 : x - (dim6 + 100.0);
    CArrayCad &cad = module->m_arrCad;
    infoOggettiCad t = MarkTemplate();
    t.group = std::int16_t(pos);
    // Sets the kind, style and all four coordinates on each call, so one template serves every
    // mark and nothing carries over from the mark before.
    const auto line = [&](std::int16_t view, double x1, double x2, double y1, double y2) {
        t.view = view;
        t.kind = 1;
        t.style = 0.0;
        t.x1 = x1;
        t.x2 = x2;
        t.y1 = y1;
        t.y2 = y2;
        cad.AddObject(t);
    };
    // 4-6. Side view.
    if (!plug && (a52 == 148 || a52 == 176)) {
        // dim3 reaches from the base frame to the outlet's upper edge, so dim6 is taken off for
        // the lower one. With G 150, dim3 700 and dim6 400 the two marks lie at 450 and 850.
        // Outlet 176 starts on the base frame itself.
        const double y = a52 == 148 ? G + dim3 - dim6 : G;
        line(kSide, xo, xo + P, y, y);
        line(kSide, xo, xo + P, y + dim6, y + dim6);
    } else {
        const double y2 = u.GetHeightAt(pos) + (a52 == 149 ? u.GetUnitProfileAllowance() : P);
        line(kSide, xo, xo, y2 - P, y2);
        line(kSide, xo + dim6, xo + dim6, y2 - P, y2);
    }
    // 7-8. Top view.
    const int N = u.TIPOVENT;
    const double outer = u.GetOuterWidthAt(pos);
    const double c = RoundValue((outer - dim4) * 0.5, 0);
    // The margin beside twin outlets that leaves 0.9 x D between them. With a unit width of 2000,
    // a profile allowance of 100, dim4 500 and D 500: (2000 - 1000 + 100 - 450) / 2 = 325.
    const double g = ((u.GetUnitWidthAt(pos) - 2 * m_nFanDim4 + u.GetProfileAllowance()) - 0.9 * D) * 0.5;
    if (a52 == 148 || a52 == 176) {
        // A single plug fan with outlet 148 or 176 matches neither branch and gets no mark in the
        // top view.
        if (N == 1 && !plug) {
            line(kTop, x, x + P, c, c);
            line(kTop, x, x + P, c + dim4, c + dim4);
        } else if (N != 1) {
            for (const double y : {g, g + dim4, outer - g, outer - g - dim4})
                line(kTop, x, x + P, y, y);
        }
    } else {
        // A kind 2 object carries the opening's size dim6 in x2, not an end coordinate. The kind
        // is changed on the object just added because the line helper sets it to 1.
        const auto rect = [&](double y1, double y2) {
            line(kTop, xo, dim6, y1, y2);
            cad.back().kind = 2;
        };
        if (N == 1) {
            rect(c, c + dim4);
        } else {
            rect(g, g + dim4);
            rect(outer - g - dim4, outer - g);
        }
    }
    // 9. The base-frame values the formula variables read after a layout.
    GetBaseFrameHeight();
    m_dBaseFrame[0] = G - P;
    m_dBaseFrame[1] = 0.0;
    m_dBaseFrame[2] = 0.0;
    // The fan count and the gap must be stored before the two calls below: the dimensions read
    // them from the fan, not from this method. The gap is cut to whole millimetres, so D 355 gives
    // 319.
    m_nUnitOption = N;
    m_nTwinOutletGap = int(0.9 * D);
    AddOutletDimensions(true, *module);
    AddOutletDimensions(false, *module);
}

namespace {

// One view's outlet dimensions of a fan: the values the steps share, then
// the joint's openings, the side view's chain and the top view's chains.
class OutletDimensions
{
public:
    // Dereferences the fan's offer, so the caller must have checked that it is not null.
    OutletDimensions(CVentMandata &fan, bool sideView, infoPannelliSezione &module)
        : f(fan), u(*fan.m_pOffer), module(module), sideView(sideView), cad(module.m_arrCad)
    {
    }
    void Add();

private:
    void CommonValues();
    void DimensionTemplate();
    void JointOpenings();
    double ChainX() const;
    void SideChain();
    void TopChains();

    CVentMandata &f;
    COffer &u;
    infoPannelliSezione &module;
    const bool sideView;
    CArrayCad &cad;
    int pos = 0;
    bool plug = false;
    int a52 = 0, a56 = 0, a57 = 0;
    double X = 0, Wm = 0, P = 0, A = 0, A2 = 0, L = 0, M = 0, G = 0;
    double dim2 = 0, dim3 = 0, dim4 = 0, dim5 = 0, dim6 = 0;
    int N = 0;
    double W = 0, WA = 0;
    bool S = false, I = false, R = false;
    double Xw = 0, Xl = 0, Xe = 0;
    bool top3 = false;
    double B0 = 0, Ho = 0, Rf = 0, y0 = 0, y0b = 0;
    QString layer;
    infoOggettiCad t;
    bool canAdd = false;
    CBaseSect *next2 = nullptr;
    bool lastInModule = false;
    int allowance = 0;
};

// The order matters: the template and the openings use the common values, and the chains alter the
// template in place. An object therefore serves for one call of Add.
void OutletDimensions::Add()
{
    CommonValues();
    DimensionTemplate();
    JointOpenings();
    if (sideView)
        SideChain();
    else
        TopChains();
}

// Steps 1-3: the common values, the reference offset and the lateral outlet centres.
void OutletDimensions::CommonValues()
{
    pos = f.m_nPosition;
    // Tests the fan type stored when the selection ran, whereas the marks read the accessory's
    // present value.
    plug = f.m_nFanType == kPlugFan;
    a52 = f.GetAccessoryValue(kOutlet);
    if (a52 == -1)
        a52 = 0;
    a56 = f.GetAccessoryValue(kAntiVibrationJoint), a57 = f.GetAccessoryValue(kOutletDamper);
    X = module.m_dOffsetX, Wm = module.m_dWidth;
    P = u.GetPanelThickness(true), A = u.GetProfileAllowance(), A2 = A / 2.0;
    L = f.GetLength(), M = f.m_motor.slideLength;
    G = f.GetBaseFrameHeight();
    dim2 = f.m_nFanDim2, dim3 = f.m_nFanDim3, dim4 = f.m_nFanDim4, dim5 = f.m_nFanDim5, dim6 = f.m_nFanDim6;
    N = f.m_nUnitOption;
    W = u.GetUnitWidthAt(pos);
    // A module with its own width replaces the unit's width, so that WA becomes the module's width
    // plus both panels. With P 50, Wm 1900 and A 40, W is 1960 and WA is 2000.
    if (Wm > 0)
        W = 2 * P + Wm - A;
    WA = W + A;
    S = u.Verticale && pos < u.PosRipresa;
    I = f.m_bInverted != 0, R = f.m_bReturnFan != 0;
    Xw = f.m_dManualWidth, Xl = f.m_dManualLength, Xe = f.m_dExtraValue;
    top3 = a52 == 149 || a52 == 150 || a52 == 9991;

    // 1. Common values (the base frame as step 9 of the marks left it).
    f.m_dBaseFrame[0] = G - P;
    f.m_dBaseFrame[1] = f.m_dBaseFrame[2] = 0.0;
    // With the other base-frame values just set to 0, this comes to G - P + A2: 120 for G 150, P
    // 50 and A 40.
    B0 = f.m_dBaseFrame[0] + f.m_dBaseFrame[2] + A2;
    if (!plug && f.m_nSupplier != FAN_ZIEHL_ABEGG)
        B0 += f.m_dBaseFrame[1];
    Ho = top3 ? dim2 : dim3;
    // 2. Reference offset.
    if (a52 == 148 || a52 == 176) {
        Rf = Xw + P - A2 + L - (dim2 + 100 + M);
    } else if (a52 == 149 || a52 == 150) {
        // Chosen so that dim3 and M cancel when they are added back later: X + P + Rf + M + dim3
        // ends 100 mm short of the fan's far end, apart from the manual width Xw.
        Rf = Xw + L - (dim3 + M + 100);
    } else if (a52 == 9991) {
        Rf = Xw + 100;
    } else {
        Rf = Xw + 50;
        f.m_nComputedLength = 0;
    }
    if (plug && pos == 1)
        Rf = Xw + 5.0;
    // 3. Lateral outlet centres.
    if (N == 1)
        y0 = Xe + P + int(u.GetInnerWidthAt(pos, 0) / 2);
    else
        y0 = Xe + dim4 * 0.5 + int((W - 2 * dim4 - f.m_nTwinOutletGap + A) / 2);
    y0b = WA - y0;
}

// 4. The dimension template.
void OutletDimensions::DimensionTemplate()
{
    layer = f.IsLastOfLine() ? QStringLiteral("QUOTE") : QStringLiteral("QUOTEESECUTIVO");
    // In a kind 5 chain x1 is where the chain stands, while x2, y1, y2 and value4 are the four
    // points it measures, in ascending order. Here the outer two are set; the chain steps fill in
    // the outlet's edges.
    t.x1 = t.y1 = t.y2 = -1.0;
    t.style = 2.0;
    t.kind = 5;
    t.view = sideView ? kSide : kTop;
    t.group = std::int16_t(pos);
    t.x2 = A2;
    t.value4 = sideView ? u.GetOuterHeightAt(pos) - A2 : WA - A2;
    t.layer.clear();
    if (sideView && u.Verticale && pos <= u.PosRipresa)
        t.style = 1.0;
    canAdd = f.CanAddDimensions();
    next2 = u.GetNextSectionOnLine(pos, 2);
    lastInModule = f.IsLastInModule();
    allowance = u.m_nOpeningAccessoryDepth;
}

// 5. The joint's openings (the side-view call adds both views').
void OutletDimensions::JointOpenings()
{
    if (!sideView || a56 != 157)
        return;
    if (!top3) {
        const double xj = X + Xl + P + Xw - (f.GetPartitionKind(2) != 0 ? P : 0.0);
        double xs = xj + P + 100, ys = B0 + (a52 == 176 ? dim6 : Ho), size = dim6;
        // Any damper value but 160 takes the damper's size instead of the outlet's. ys is the
        // upper edge, so half the difference keeps the opening centred: for dim6 400 and a damper
        // of 500 it rises by 50.
        if (a57 != 160) {
            size = f.m_damper.m_dSecond;
            xs += allowance;
            ys += (size - dim6) / 2;
        }
        zolva::drawings::AddOpeningRectCad(f, 1, ys, int(size), module, xs, 0);
        if (pos == u.GetSectionCount())
            f.m_dDamperExtent += 100 + (a57 != 160 ? allowance : 0);
        double yt;
        if (N == 1) {
            yt = W * 0.5 + A2 + dim4 * 0.5;
        } else {
            yt = W * 0.25 + A2 + dim4 * 0.5;
            const int h = f.m_nTwinOutletGap / 2;
            const double k = (W * 0.5 - dim5) * 0.5;
            // Moves both outlets towards the middle when half the gap exceeds k. With W 2000, A
            // 100, dim4 500, dim5 600 and gap 450, yt starts at 800, h is 225 and k is 200, so yt
            // becomes 825.
            if (h > k)
                yt += h - k;
        }
        const double yt1 = yt;
        const auto topOutline = [&](double edge) {
            double size4 = dim4, at = xj + P + 100;
            if (a57 != 160) {
                size4 = f.m_damper.m_dFirst;
                at += allowance;
                edge += (size4 - dim4) / 2;
            }
            zolva::drawings::AddOpeningRectCad(f, 4, edge, int(size4), module, at, 0);
        };
        topOutline(yt1);
        // Mirroring turns the upper edge into a lower one, so dim4 is added to get the upper edge
        // again: 2100 - 825 + 500 = 1775. The damper's widening is applied inside topOutline,
        // after the mirroring.
        if (N == 2)
            topOutline(WA - yt1 + dim4);
    } else {
        const bool F = plug ? (I || S) : (I == S);
        // Both values are the opening's edge away from the module's start. Outlet 9991 takes the
        // opposite choice to 149 and 150 for the same F.
        const double far = dim3 + std::trunc(X + P + Rf + M), near = dim6 + std::trunc(X + P + 100);
        const double xf = (a52 == 9991) ? (F ? near : far) : (F ? far : near);
        const double Hi = u.GetInnerHeightAt(pos);
        zolva::drawings::AddOpeningFrameCad(f, xf, Hi + 2 * P, module, dim6, Hi + 2 * P + 100, false, false, 0);
    }
}

// The chain's x past the fan's end.
double OutletDimensions::ChainX() const
{
    double x1 = X + P + L;
    if (lastInModule) {
        x1 += 100;
        if (!next2)
            x1 += P;
    } else if (f.GetPartitionKind(2) != 0 || (next2 && next2->GetPartitionKind(1) != 0)) {
        x1 += P;
    }
    return x1;
}

// Steps 6-8: the side view's chain of the outlet.
void OutletDimensions::SideChain()
{
    const bool markerCut = u.m_bLineEndAtPlenum && u.m_nLineEndIndex != -1 && pos > u.m_nLineEndIndex + 1;
    if (a52 == 148) {
        // 6.
        t.y1 = B0 + Ho - dim6;
        t.y2 = B0 + Ho;
        t.x1 = ChainX();
        // A plug fan's chain stands 100 mm before the module's start instead of past the fan's
        // end, and its outlet is measured up from the base frame.
        if (plug) {
            t.x1 = X - 100;
            t.y1 = B0;
            t.y2 = B0 + dim6;
        }
        t.style = plug ? 1.0 : 2.0;
        t.kind = 5;
        t.layer = layer;
        if (!(u.Verticale && R) && canAdd && !markerCut)
            cad.AddObject(t);
    } else if (a52 == 176) {
        // 7.
        t.y1 = B0;
        t.y2 = B0 + dim6;
        t.x1 = ChainX();
        t.style = 2.0;
        t.kind = 5;
        t.x2 = 0.0;
        t.value4 = u.GetUnitHeightAt(pos) + A;
        t.layer = layer;
        if (canAdd && !(plug && lastInModule))
            cad.AddObject(t);
        // Counted whether or not the chain was added.
        f.m_dDamperExtent += 100;
    } else if (!plug) {
        // 8. The outlet on the top: from the outlet to the junction (or the end), then its width.
        const double yt = u.GetUnitHeightAt(pos) + A + (a56 == 157 ? u.m_dJointHeightAllowance : 0.0);
        t.kind = 7;
        t.layer = layer;
        t.y1 = t.y2 = yt;
        t.x2 = X + L + P;
        // Measures to the middle of the first joint section found from here on; without one, the
        // fan's end set above stands.
        for (int i = pos; i < u.GetSectionCount(); ++i)
            if (const CBaseSect *s = u.GetSection(i); s && s->m_nType == SECT_JOINT) {
                t.x2 = (s->m_rcDrawing.x2 - s->m_rcDrawing.x1) / 2.0 + X;
                break;
            }
        if (a52 == 149 || a52 == 150) {
            t.x1 = dim3 + X + P + Rf + M;
        } else if (a52 == 9991) {
            t.x1 = X + P;
            t.x2 = X + P + Rf;
        } else {
            t.x1 = X + P + 50 + M + dim3;
        }
        // Drops a distance too short to dimension, including a negative one when the outlet lies
        // past the junction.
        if (canAdd && t.x2 - t.x1 > u.GetInnerHeightDeduction())
            cad.AddObject(t);
        // Reuses the template for the outlet's own width, so it must follow the first AddObject.
        // For 9991 the width runs on from the end just measured; for the others x1 is the far edge
        // and the width runs back from it, so 1200 with dim6 400 gives 800 to 1200.
        if (a52 == 9991) {
            t.x1 = t.x2;
            t.x2 = t.x1 + dim6;
        } else {
            t.x2 = t.x1;
            t.x1 -= dim6;
        }
        if (canAdd && a57 == 160)
            cad.AddObject(t);
    }
}

// Steps 9-10: the top view's marks of an outlet on the top and its chain across the outlet(s).
void OutletDimensions::TopChains()
{
    // 9. Top view of an outlet on the top.
    if (a52 != 148 && a52 != 176) {
        t.x1 = (a52 == 9991 ? X + P : (a52 == 149 || a52 == 150) ? X + P + Rf + M + dim3 : X + P + 50 + M + dim3) - dim6;
        if (N != 1) {
            // Centres an outlet of size dim6 on a quarter of the inner width. With inner width
            // 2000, P 50, dim6 400, WA 2100 and A2 50, yb is 350: the first mark spans 1350 to
            // 1750, the second 1750 to 2050.
            const double yb = 0.25 * u.GetInnerWidthAt(pos, 0) + P - dim6 * 0.5;
            infoOggettiCad d = t;
            d.kind = 6;
            d.x2 = d.x1;
            d.view = kTop;
            d.layer.clear();
            d.y1 = WA - yb - dim6;
            d.y2 = WA - yb;
            cad.AddObject(d);
            d.y1 = WA - yb;
            d.y2 = WA - A2;
            cad.AddObject(d);
        }
    }
    // 10. The top view's chain across the outlet(s).
    if (!plug && (a52 == 148 || a52 == 176 || a52 == 149)) {
        t.layer = layer;
        t.kind = 5;
        t.x1 = X + P + L + (lastInModule ? 100.0 : 0.0) + (next2 ? 0.0 : P);
        const bool add = !(u.Verticale && R) && canAdd;
        if (N == 1) {
            t.x2 = A2;
            t.y1 = y0 - dim4 / 2;
            t.y2 = y0 + dim4 / 2;
            t.value4 = WA - A2;
        } else {
            // Twin outlets need two kind 6 dimensions for the side margins, since the chain's four
            // points are taken up by the outlets' edges. With centres 575 and 1525 and dim4 500
            // the margins are 0 to 325 and 1775 to 2100, and the chain reads 325, 825, 1275, 1775.
            infoOggettiCad d = t;
            d.kind = 6;
            d.style = 2.0;
            d.x2 = d.x1;
            d.y1 = 0;
            d.y2 = y0 - dim4 / 2;
            if (add)
                cad.AddObject(d);
            d.y1 = y0b + dim4 / 2;
            d.y2 = WA;
            if (add)
                cad.AddObject(d);
            t.x2 = y0 - dim4 / 2;
            t.y1 = y0 + dim4 / 2;
            t.y2 = y0b - dim4 / 2;
            t.value4 = y0b + dim4 / 2;
        }
        if (add)
            cad.AddObject(t);
    }
}

} // namespace

// The guard keeps the offer valid for the helper class. For a module part above 0 it returns
// before the fan's base-frame values or damper extent are touched.
void CVentMandata::AddOutletDimensions(bool sideView, infoPannelliSezione &module)
{
    if (!m_pOffer || module.m_nPart > 0)
        return;
    OutletDimensions(*this, sideView, module).Add();
}
