// The coil in the unit's production drawing: its outline reference, its
// header pipes, flanges and connection circles in the front view, the
// connection circles with their centre crosses and the rows' dimensions
// in the side view. Every coil kind draws this way.

#include "sections/coils/BatteriaSect.h"

#include "model/Offer.h"
#include "model/OfferRecords.h"

namespace {

// Places the coil in the unit's drawing by adding objects to the module's CAD list. AddModuleCad
// first works out offsets that hold for both views, then goes through the side and the front view,
// storing the outline reference before it adds pipes, circles or dimensions. The offsets and
// reference stay in members after the call, and ResetDrawGeometry clears the offsets and sizes.
// GetBlockFileName separately names the outline's block file for a view.
constexpr std::int16_t kSideView = 1;
constexpr std::int16_t kFrontView = 4;

} // namespace

void CBatteriaSect::ResetDrawGeometry()
{
    // Zeroing the draw height and length further down matters: AddModuleCad takes the finned sizes
    // only when these are not positive, and otherwise keeps the old ones.
    m_dDrawX = m_dDrawYSide = m_dDrawYFront = 0.0;
    m_nDrawViews = 0;
    m_bDrawCooling = 0;
    m_nPipeAllowance = 0;
    m_dRowsEndX = m_dQuotaD = m_dRowDepth = m_dResult66 = 0.0;
    m_dDrawHeight = m_dDrawLength = 0.0;
}

// A picture "Coil.emf" gives "Coil.dwg" for view 1. Other views depend on the connection side:
// "CoilPT1.dwg" for side 1, and "CoilPT2.dwg" for the other side or when there is no offer.
QString CBatteriaSect::GetBlockFileName(int view)
{
    QString name = m_strPictureName;
    if (name.endsWith(QStringLiteral(".emf"), Qt::CaseInsensitive))
        name.chop(4);
    if (view == 1)
        return name + QStringLiteral(".dwg");
    return name + (m_pOffer && m_pOffer->latoattacchi == 1 ? QStringLiteral("PT1.dwg") : QStringLiteral("PT2.dwg"));
}

void CBatteriaSect::AddModuleCad(infoPannelliSezione *module)
{
    if (!module || module->m_nDrawCount >= 1 || !m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const bool right = u.latoattacchi == 1;
    const double panel = u.GetPanelThickness(true);
    const double profile = u.GetProfileAllowance();
    m_dDrawX = panel + 50.0;
    // The returned size is not used here; the call has to come before m_dResult66 and m_dQuotaD
    // are read in the next lines.
    GetConnectionSize(true);
    // Centres the connection spacing in the outer height. With height 1000, spacing 600 and
    // profile 40 this gives 200 + 25 - 40 = 185.
    m_dDrawYSide = (u.GetOuterHeightAt(m_nPosition) - m_dResult66) * 0.5 + 25.0 - profile;
    m_dDrawYFront = right ? m_dQuotaD + 20.0
                          : u.GetInnerWidthAt(m_nPosition, 0) - (int(u.GetFaceWidthAt(m_nPosition)) + m_dQuotaD + 20.0);
    m_nDrawViews = 2;
    // A finned length of 1500 still gets 20; from 1501 on it is 40.
    m_nPipeAllowance = m_nFinnedLength > 1500 ? 40 : 20;
    m_bDrawCooling = IsCoolingDuty() ? 1 : 0;
    if (m_nType == SECT_ELECTRIC_HEATER)
        Spessore = 250;

    CArrayCad &cad = module->m_arrCad;
    const auto group = std::int16_t(m_nPosition);
    // The cast drops the half: a profile of 45 gives 22.
    const double halfProfile = int(profile / 2.0);
    const double originX = module->m_dOffsetX;

    for (const auto view : {kSideView, kFrontView}) {
        const double size = view == kSideView ? m_nFinnedHeight : m_nFinnedLength;
        const double base = u.GetZeroValue() + halfProfile;
        if (m_dDrawHeight <= 0.0)
            m_dDrawHeight = m_nFinnedHeight;
        if (m_dDrawLength <= 0.0)
            m_dDrawLength = m_nFinnedLength;
        // One number per view, shared by the objects added for it, taken from the unit's running
        // counter.
        const int id = ++u.m_nCadObjectNumber;
        const auto add = [&](std::int32_t kind, double x1, double x2, double y1, double y2) {
            infoOggettiCad o;
            o.view = view;
            o.kind = kind;
            o.x1 = x1;
            o.x2 = x2;
            o.y1 = y1;
            o.y2 = y2;
            o.number = id;
            o.group = group;
            cad.AddObject(o);
        };
        const double x = m_rcDrawing.x1 + originX + m_dDrawX;
        const double y1 = base + (view == kSideView ? m_dDrawYSide : m_dDrawYFront);
        const double y2 = y1 + size;
        m_adDrawRef[0] = x;
        if (view == kFrontView) {
            m_adDrawRef[2] = y1;
            m_adDrawRef[3] = y2;
        }
        // Skips the connections only; the outline reference above is already stored.
        if (Predisp || m_nType == SECT_ELECTRIC_HEATER)
            continue;
        const double dIn = GetConnectionSize(true), dOut = GetConnectionSize(false);
        // Without an outlet nothing more is drawn, whereas a zero inlet only leaves out the
        // inlet's own parts.
        if (dOut <= 0.0)
            continue;
        // The margin on either side of the rows: thickness 300 and row depth 200 give 50.
        const double a = (Spessore - m_dRowDepth) / 2.0;
        if (view == kFrontView) {
            // Both values are left edges, with the pipes centred on the two ends of the rows. With
            // x 0, thickness 300, margin 50 and diameters of 40, the outlet starts at 30 and the
            // inlet at 230.
            const double xo = x + a - dOut / 2.0;
            const double xi = x + Spessore - (a - dIn / 2.0) - dIn;
            // A pipe is two parallel lines one diameter apart. They lie below y1 for right-hand
            // connections and run past y2 for the others.
            const auto pipe = [&](double left, double d) {
                const double ys = right ? y1 - m_nQuotaD - 150.0 - 10.0 : m_nQuotaD + y2 - d / 2.0;
                add(1, left, left, ys, ys + 150.0 + d / 2.0);
                add(1, left + d, left + d, ys, ys + 150.0 + d / 2.0);
            };
            if (dIn != 0.0)
                pipe(xi, dIn);
            pipe(xo, dOut);
            const double yf = right ? y1 - m_nQuotaD - 150.0 - 10.0 : m_nQuotaD + y2 - dOut / 2.0 + 150.0;
            add(2, xo, dOut, yf, yf + 40.0);
            if (dIn != 0.0)
                add(2, xi, dIn, yf, yf + 40.0);
            const double yc = right ? y1 - m_nQuotaD + dOut / 2.0 : m_nQuotaD + y2 - dOut / 2.0;
            add(3, x + a, xo, yc, yc);
            if (dIn != 0.0)
                add(3, x + Spessore - a, xi + dIn, yc, yc);
            continue;
        }
        // Side view: each connection as a circle with its centre cross.
        const auto connection = [&](double cx, double cy, double d) {
            // The first point is the centre and the second lies on the circle, half a diameter
            // away.
            add(3, cx, cx - d / 2.0, cy, cy);
            add(1, cx - 60.0, cx + 60.0, cy, cy);
            add(1, cx, cx, cy - 60.0, cy + 60.0);
        };
        connection(x + a, m_dDrawYSide + halfProfile + (m_dDrawHeight + m_dResult66) / 2.0, dOut);
        if (dIn != 0.0)
            connection(x + Spessore - (a - dIn / 2.0) - dIn / 2.0, y1 + (m_dDrawHeight - m_dResult66) / 2.0, dIn);
        const double yB = (m_dDrawHeight - m_dResult66) / 2.0 + halfProfile + m_dDrawYSide;
        const QString executive = QStringLiteral("QUOTEESECUTIVO");
        cad.AddDimension(x, 0.0, yB, -1.0, kSideView, group, 0.0, executive, id);
        cad.AddDimension(x, yB + m_dResult66, u.GetOuterHeightAt(m_nPosition), -1.0, kSideView, group, 0.0, executive,
                         id);
        // The coils before this one on the unit, back to a joint or the split.
        int n = 0;
        double coilsLength = 0.0;
        // Starts at the section just before this one, as m_nPosition counts from 1 and GetSection
        // from 0.
        for (int i = m_nPosition - 2; i >= 0; --i) {
            CBaseSect *s = u.GetSection(i);
            if (!s)
                continue;
            if (s->m_nType == SECT_JOINT)
                break;
            if (IsCoilSection(s) && s->m_nType != SECT_ELECTRIC_HEATER) {
                ++n;
                coilsLength += s->GetLength();
            }
            // Tested after the count, so a coil standing at the split itself is still included.
            if (u.Verticale && i == u.PosRipresa)
                break;
        }
        // Each earlier coil moves the line down by another 100 so that their dimensions do not
        // overlap: 100 with none before, 300 with two.
        const double yD = yB + m_dResult66 - (n + 1) * 100.0;
        const double xr = x + a;
        const auto dimensionLine = [&](double from, double to) {
            infoOggettiCad o;
            o.view = kSideView;
            o.kind = 7;
            o.x1 = from;
            o.x2 = to;
            o.y1 = o.y2 = yD;
            o.style = 3.0;
            o.layer = QStringLiteral("QUOTE");
            o.number = id;
            o.group = group;
            cad.AddObject(o);
        };
        m_dRowsEndX = xr + m_dRowDepth;
        dimensionLine(xr, m_dRowsEndX);
        dimensionLine(originX - coilsLength + panel, xr);
    }
}
