// The drawing state, pens, double lines, texts, small queries, the
// dimension style, and the dimensions and leaders of the production drawing.

#include "drawings/ProduzioneDwg.h"

#include "platform/Helpers.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"

#include <cmath>

using namespace zolva::cad;

namespace {

QVariant i32(int v) { return QVariant(std::int32_t(v)); }
QVariant i16(int v) { return QVariant::fromValue(std::int16_t(v)); }

int majorVersion()
{
    return StringToLong(CadSession().m_pCadApp->Version(0).left(2));
}

} // namespace

// ---- drawing state and pens ---------------------------------------------------

void CProduzioneDwg::ResetDrawingState()
{
    m_dOriginX = m_dLevelLength = m_dLevelShift = 0.0;
    m_dDimensionValueA = m_dDimensionColumnX = m_dDimensionValueC = 0.0;
    m_dBottomDimensionY = 0.0;
    m_bNoModuleDims = 0;
    m_dZoomStep = 0.75;
    m_nDriverIndex = -1;
    m_dViewGap = 1000.0;
    m_bDriverFlag = 1;
    m_dCaptionX = -300.0;
}

void CProduzioneDwg::SetPenColor(const CadGraphicRef &graphic, const QVariant &colour)
{
    if (!graphic)
        return;
    graphic->Properties().Item(QStringLiteral("PenColor")).SetValue(0, colour);
}

void CProduzioneDwg::SetPenWidth(const CadGraphicRef &graphic, const QVariant &width)
{
    if (!graphic)
        return;
    graphic->Properties().Item(QStringLiteral("PenWidth")).SetValue(0, width);
}

CadGraphicRef CProduzioneDwg::AddDoubleLine(double x1, double y1, double x2, double y2, double width,
                                            const QString &layerName)
{
    if (majorVersion() > 16) {
        const QString name = layerName.isEmpty() ? QStringLiteral("0") : layerName;
        CadSession().m_pCadGraphics->ClearSelection();
        CadLayerRef layer = CadSession().m_pCadLayers->Item(name);
        if (!layer)
            return CadGraphicRef();
        const double h = width / 2.0;
        CadGraphicRef a, b;
        if (y1 == y2) {
            a = layer->AddLine(x1, y1 - h, 0.0, x2, y1 - h, 0.0);
            b = layer->AddLine(x1, y1 + h, 0.0, x2, y1 + h, 0.0);
        } else if (x1 == x2) {
            a = layer->AddLine(x1 - h, y1, 0.0, x2 - h, y2, 0.0);
            b = layer->AddLine(x1 + h, y1, 0.0, x2 + h, y2, 0.0);
        } else {
            // An oblique double line: the pair offset along its normal.
            const double len = std::hypot(x2 - x1, y2 - y1);
            const double nx = -(y2 - y1) / len * h, ny = (x2 - x1) / len * h;
            a = layer->AddLine(x1 - nx, y1 - ny, 0.0, x2 - nx, y2 - ny, 0.0);
            b = layer->AddLine(x1 + nx, y1 + ny, 0.0, x2 + nx, y2 + ny, 0.0);
        }
        SetPenColor(a, i32(-3));
        SetPenColor(b, i32(-3));
        a->Select();
        b->Select();
        CadGraphicRef group =
            CadSession().m_pCadDrawing->Selection().Group(QString::asprintf("dblline%.0f%.0f%.0f%.0f", x1, y1, x2, y2));
        CadSession().m_pCadGraphics->ClearSelection();
        return group;
    }
    CadGraphicRef g = CadSession().m_pCadDrawing->Graphics().AddRegenerated(QStringLiteral("TCW25DblLine"));
    g->Properties().Item(QStringLiteral("$DLINEWID")).SetValue(0, width);
    g->Properties().Item(QStringLiteral("$DLINEALG")).SetValue(0, i16(0));
    g->AddVertex(x1, y1, 0.0);
    g->AddVertex(x2, y2, 0.0);
    SetPenColor(g, i32(-3));
    if (!layerName.isEmpty()) {
        try {
            g->SetLayer(layerName);
        } catch (const CadError &) {
            zolva::platform::MessageBox(QStringLiteral("Layer %1 non trovato").arg(layerName));
        }
    }
    return g;
}

void CProduzioneDwg::AddText(double x, double y, double a, double b, double c, long d, const QString &text)
{
    CadGraphicRef g = CadSession().m_pLayerQuote->AddText(text, x, y, 0.0, 50.0, a, b, c, d);
    g->Properties().Item(QStringLiteral("TextFont")).SetValue(0, QStringLiteral("Arial"));
}

// ---- small queries --------------------------------------------------------------

double CProduzioneDwg::GetSectionTableX() const
{
    return settings.brand == 1 ? 845.5 : settings.brand == 5 ? 799.8 : 795.92;
}

double CProduzioneDwg::GetSectionTableY() const
{
    return settings.brand == 1 ? -990.0 : settings.brand == 5 ? -807.6 : -942.44;
}

QString CProduzioneDwg::GetOmegaBlockName() const
{
    const int a = m_pOffer->GetProfileAllowance();
    int w = a / 2;
    if (w == 40)
        w = 50;
    const int g = m_pOffer->GetInnerHeightDeduction();
    if (g == 60)
        w = 45;
    return QStringLiteral("OM%1%2").arg(g).arg(w);
}

double CProduzioneDwg::GetTechnicalCompartmentX() const
{
    const COffer &u = *m_pOffer;
    const int start = (u.Verticale && u.PosRipresa >= 0) ? u.PosRipresa : 0;
    if (u.VanoTecnico == 2 || start >= u.GetSectionCount())
        return 0.0;
    double sum = 0.0;
    for (int i = start; i < u.GetSectionCount(); ++i) {
        const CBaseSect *s = u.GetSection(i);
        if (!s || IsCoilOrHumidifierSection(s))
            break;
        sum += const_cast<CBaseSect *>(s)->GetLength();
    }
    return sum;
}

bool CProduzioneDwg::HasInclinedRoof() const { return m_pOffer && m_pOffer->TETTOINCLINATO != 0; }

void CProduzioneDwg::DrawRoofSegment(double x, double width, double y, int view, std::int16_t side)
{
    const COffer &u = *m_pOffer;
    const double pw = 50.0; // COffer::GetFrameProfileWidth
    const double pd = u.GetPanelThickness(true) + 20.0; // COffer::GetFrameProfileDepth
    (void)view;
    const double L = side <= 0 ? pw : 0.0, R = side >= 0 ? pw : 0.0;
    if (u.Costruzione == 20) {
        const double a = u.GetProfileAllowance() / 2 - 5;
        CadSession().m_pLayerProfili->AddRectangle(x - L, y, 0.0, x + width + R, y + a, 0.0);
        return;
    }
    CadSession().m_pLayerProfili->AddLine(x - L, y + pw, 0.0, x + width + R, y + pw, 0.0);
    if (side <= 0)
        SetPenWidth(CadSession().m_pLayerProfili->AddLine(x - pw, y + pw - 2, 0.0, x - pw, y - pd, 0.0), QVariant(-1.0));
    if (side >= 0)
        SetPenWidth(CadSession().m_pLayerProfili->AddLine(x + width + pw, y + pw, 0.0, x + width + pw, y - pd, 0.0),
                    QVariant(-1.0));
}

void CProduzioneDwg::DrawInclinedRoof(int view)
{
    COffer &u = *m_pOffer;
    if (view >= 4)
        return;
    const double t1 = u.GetPanelThickness(true);
    const double HO = u.GetOuterHeightAt(99);
    if (view == 0 || view == 2) {
        DrawRoofSegment(0.0, u.GetOuterWidthAt(99), HO, view, 0);
        return;
    }
    CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    const bool recovery = split && (split->m_nType == SECT_PLATE_RECOVERY || split->m_nType == SECT_ROTARY_RECOVERY);
    const bool box3 = split && u.Verticale && split->m_nType == SECT_MIXING_BOX_3;
    if (!split || (!recovery && !box3)) {
        DrawRoofSegment(0.0, u.m_nUnitLength, HO, view, 0);
        return;
    }
    const double hs = split->GetHeight();
    const double splitLength = split->GetLength();
    const int n = int(u.m_arrModules.size()) - (u.VanoTecnico ? 1 : 0);
    if (u.Verticale) {
        double A = 0.0;
        for (int i = 0; i < n; ++i) {
            const infoPannelliSezione &m = u.m_arrModules[size_t(i)];
            if (m.m_bUpper || m.m_bBeforeSplit)
                A += 2 * t1 + m.m_dLength;
        }
        DrawRoofSegment(0.0, A, hs, view, 0);
        const double r = m_dOriginX - A;
        if (r > 0)
            DrawRoofSegment(A, r, HO, view, 1);
        return;
    }
    // The level sums of the side-by-side unit; an empty range sums to 0.
    const auto sum = [&u](int first, int last, bool upper, bool dropLastJoint) {
        double s = 0.0;
        if (first < 0 || last < first)
            return s;
        for (int i = first; i <= last; ++i) {
            CBaseSect *x = u.GetSection(i);
            if (!x || (x->IsUpperLevel() != upper))
                continue;
            if (dropLastJoint && i == last && x->m_nType == SECT_JOINT)
                continue;
            s += x->GetLength();
        }
        return s;
    };
    const auto &L = u.m_nLevelIndex;
    double a1 = sum(L[4], L[5], false, false);
    if (a1 == 0)
        a1 = -2 * t1;
    const double a2 = sum(L[0], L[1], true, false);
    const double a3 = sum(L[2], L[3], true, false);
    const double a4 = sum(L[6] >= 0 ? L[6] + 1 : -1, L[7], false, true);
    if (a1 > 0 && a1 > a2)
        DrawRoofSegment(0.0, a1 - a2, HO, view, -1);
    DrawRoofSegment(a1 - a2, 2 * t1 + splitLength + a3 + a2, hs, view, 0);
    if (a4 > 0 && a4 > a3)
        DrawRoofSegment(splitLength + 2 * t1 + a1 + a3, a4 - a3, HO, view, 1);
}

// ---- the dimension style ------------------------------------------------------

void CProduzioneDwg::ApplyDimensionStyle(CCadProperties &p)
{
    const auto set = [&p](const char *name, const QVariant &v) { p.Item(QString::fromLatin1(name)).SetValue(0, v); };
    double h = DimTextHeight();
    if (h == 0.0) {
        DimTextHeight() = m_dTextHeight;
        h = m_dTextHeight;
    }
    set("$DIMTXT", 1.2 * h * m_dDimensionScale);
    set("$DIMLFAC", i32(m_pOffer && m_pOffer->m_bDrawToScale ? 1 : 100));
    set("$DIMTIH", i32(0));
    set("$DIMBLK1", i32(12));
    set("$DIMBLK2", i32(12));
    set("$DIMASO", i16(0));
    set("$DIMTOH", i32(0));
    set("TextFont", QStringLiteral("Arial"));
    set("$DIMASZ", 10.0 * m_dDimensionScale);
    set("$DIMGAP", 0.25 * m_dTextHeight * m_dDimensionScale);
    set("$DIMTAD", i16(1));
    set("$DIMZIN", i16(12));
    set("$DIMAUN", i16(0));
    set("$DIMPOST", QStringLiteral(" "));
    set("$DIMTIX", i16(1));
    set("PenColor", i32(-3));
    set("$DIMCLRT", i32(-3));
    set("$DIMCLRE", i32(-3));
    set("$DIMCLRD", i32(-3));
    if (majorVersion() < 16)
        return;
    set("$DIMUNIT", i16(0));
    set("$DIMFIT", i16(3));
    set("$DIMSHO", i16(1));
    set("$DIMAZIN", i16(0));
    set("$DIMADEC", i16(0));
    set("$DIMATFIT", i16(0));
    set("$DIMLWD", -4.0);
    set("$DIMLWE", -4.0);
    set("$DIMCEN", 0.25);
    set("$DIMJOGANG", 0.785398);
    set("$DIMLDRBLK", i16(1));
    set("$DIMUPT", i16(0));
    set("$DIMUNITS", i32(0));
    set("$DIMALTUNITS", i32(0));
    set("$DIMARCSYM", i16(0));
    set("$DIMFXL", 1.0);
    set("$DIMFXLON", i16(0));
    set("$DIMLIM", i16(0));
    set("$DIMLTEX1", i32(-3));
    set("$DIMLTEX2", i32(-3));
    set("$DIMLTYPE", i32(16777215));
    set("$DIMTXSTY", i32(65537));
}

// ---- dimensions and leaders ---------------------------------------------------

namespace {

void addVertexRow(const CadGraphicRef &g, double x, double y, double z, const char *flags)
{
    const auto f = [flags](int i) { return flags[i] == 'T'; };
    g->AddVertex(x, y, z, f(0), f(1), f(2), f(3), f(4), f(5));
}

} // namespace

CadGraphicRef CProduzioneDwg::AddDimensionX(double x1, double y1, double x2, double y2, int kind, double value,
                                            const QString &layer, const QString &prefix)
{
    if (x1 == x2)
        return CadGraphicRef();
    const double off100 = GetDimensionOffset();
    const double Y1 = m_nDrawOffsetY + y1 + off100, Y2 = m_nDrawOffsetY + y2 + off100;
    const double D = kind == 3 ? Y2 - off100 : Y2 + off100;
    CadGraphicRef g = CadSession().m_pCadDrawing->Graphics().AddRegenerated(QStringLiteral("TCW25DimLin"), 11);
    ApplyDimensionStyle(g->Properties());
    if (!prefix.isEmpty())
        g->Properties().Set(QStringLiteral("$DIMPREFIX"), prefix);
    g->SetLayer(layer.isEmpty() ? CadSession().m_pLayerQuote->Name() : layer);
    addVertexRow(g, x1 + (x2 - x1) / 3, Y1, 0, "FFFFFF");
    addVertexRow(g, x1, Y1, 0, "FFFTTF");
    addVertexRow(g, x2, Y2, 0, "FFFTTF");
    addVertexRow(g, x2, D, 0, "FFFTFF");
    addVertexRow(g, (x1 + x2) / 2, D, 0, "FTFTFT");
    addVertexRow(g, (x1 + x2) / 2, D, 0, "FFFFFF");
    if (value > 0.0) {
        const double r = RoundValue(value, 0);
        g->Properties().Set(QStringLiteral("$DIMVALUE"), r);
        g->Properties().Set(QStringLiteral("Info"), FormatNumber(r, 0));
    }
    return g;
}

CadGraphicRef CProduzioneDwg::AddDimensionY(double x1, double y1, double x2, double y2, int kind, double value,
                                            const QString &layer, const QString &prefix)
{
    if (y1 == y2)
        return CadGraphicRef();
    const double off100 = GetDimensionOffset();
    const int off50 = int(GetHalfDimensionOffset());
    const double X1 = x1 + off50, X2 = x2 + off50;
    const double Y1 = m_nDrawOffsetY + y1, Y2 = m_nDrawOffsetY + y2, M = (Y1 + Y2) / 2;
    const double E = kind == 2 ? X2 + off100 : X2 - off100;
    CadGraphicRef g = CadSession().m_pCadGraphics->AddRegenerated(QStringLiteral("TCW25DimLin"));
    ApplyDimensionStyle(g->Properties());
    if (!prefix.isEmpty())
        g->Properties().Set(QStringLiteral("$DIMPREFIX"), prefix);
    g->SetLayer(layer.isEmpty() ? CadSession().m_pLayerQuote->Name() : layer);
    addVertexRow(g, X1, M, 0, "FFFFFF");
    addVertexRow(g, X1, Y1, 0, "FTFTTF");
    addVertexRow(g, X2, Y2, 0, "FTFTTF");
    addVertexRow(g, E, Y2, 0, "FTFTFF");
    addVertexRow(g, E, M, 0, "FTFTFF");
    addVertexRow(g, E, M, 0, "FFFFFF");
    if (value > 0.0) {
        (void)g->Properties().Get(QStringLiteral("$DIMVALUE"));
        g->Properties().Set(QStringLiteral("$DIMVALUE"), value);
        g->Properties().Set(QStringLiteral("Info"), FormatNumber(RoundValue(value, 0), 0));
    }
    return g;
}

CadGraphicRef CProduzioneDwg::AddDimensionAligned(double x1, double y1, double x2, double y2, int, double value,
                                                  const QString &layer, const QString &prefix)
{
    const double off100 = GetDimensionOffset();
    const double Y1 = m_nDrawOffsetY + y1, Y2 = m_nDrawOffsetY + y2;
    const double MX = x1 + (x2 - x1) / 2, MY = Y1 + (Y2 - Y1) / 2;
    CadGraphicRef g = CadSession().m_pCadGraphics->AddRegenerated(QStringLiteral("TCW25DimLin"));
    ApplyDimensionStyle(g->Properties());
    if (!prefix.isEmpty())
        g->Properties().Set(QStringLiteral("$DIMPREFIX"), prefix);
    g->SetLayer(layer.isEmpty() ? CadSession().m_pLayerQuote->Name() : layer);
    addVertexRow(g, MX, MY, 0, "FFFFFF");
    addVertexRow(g, x1, Y1, 0, "FTFTTF");
    addVertexRow(g, x2, Y2, 0, "FTFTTF");
    addVertexRow(g, x1, Y1 + off100, 1.0, "FTFTFF");
    addVertexRow(g, MX, MY, 0, "FTFTFT");
    addVertexRow(g, MX, MY, 0, "FFFFFF");
    if (value > 0.0) {
        const double r = RoundValue(value, 0);
        g->Properties().Set(QStringLiteral("$DIMVALUE"), r);
        g->Properties().Set(QStringLiteral("Info"), FormatNumber(r, 0));
    }
    return g;
}

CadGraphicRef CProduzioneDwg::AddLeader(double x1, double y1, double x2, double y2, const QString &text,
                                        double arrowSize, std::int16_t arrowStyle, const QString &layer)
{
    const double off100 = GetDimensionOffset();
    const double Y1 = m_nDrawOffsetY + y1 + off100, Y2 = m_nDrawOffsetY + y2 + off100;
    CadGraphicRef g = CadSession().m_pCadGraphics->AddRegenerated(QStringLiteral("TCW25DimLead"));
    ApplyDimensionStyle(g->Properties());
    try {
        g->SetLayer(layer.isEmpty() ? CadSession().m_pLayerQuote->Name() : layer);
    } catch (const CadError &) {
        zolva::platform::MessageBox(QStringLiteral("Problema con layer %1").arg(layer));
    }
    SetPenColor(g, i32(-3));
    addVertexRow(g, x2, Y2, 0, "FFFFFF");
    addVertexRow(g, x2, Y2, 0, "FTFTTF");
    addVertexRow(g, x1, Y1, 0, "FTFTTF");
    addVertexRow(g, x1, Y2, 0, "FTFTFF");
    addVertexRow(g, x2, Y2, 0, "FTFTFT");
    addVertexRow(g, x2, Y2, 0, "FFFFFF");
    CCadProperties &p = g->Properties();
    p.Set(QStringLiteral("$DIMASZ"), arrowSize);
    p.Set(QStringLiteral("$DIMTBST"), i16(arrowStyle == 2 ? 0 : 1));
    p.Set(QStringLiteral("$DIMFIT"), i16(3));
    p.Set(QStringLiteral("$DIMSHO"), i16(1));
    p.Set(QStringLiteral("$DIMUNIT"), i16(0));
    if (arrowStyle == 1) {
        (void)p.Get(QStringLiteral("$DIMBLK1"));
        p.Set(QStringLiteral("$DIMBLK1"), 11.0);
        p.Set(QStringLiteral("$DIMBLK2"), 11.0);
        p.Set(QStringLiteral("$DIMALTZ"), 8.0);
        p.Set(QStringLiteral("$DIMTIH"), i16(1));
        p.Set(QStringLiteral("$DIMTIX"), i16(0));
        p.Set(QStringLiteral("$DIMTBSZ"), i16(0));
    }
    (void)p.Get(QStringLiteral("$DIMCLRD"));
    p.Set(QStringLiteral("$DIMCLRD"), -3.0);
    (void)p.Get(QStringLiteral("$DIMCLRE"));
    p.Set(QStringLiteral("$DIMCLRE"), -3.0);
    p.Set(QStringLiteral("$DIMVALUE"), text);
    p.Set(QStringLiteral("Info"), text);
    return g;
}

CadGraphicRef CProduzioneDwg::AddDimensionWithText(double xA, double yA, double xB, double yB, int mode,
                                                   const QString &text)
{
    const double ya = yA + m_nDrawOffsetY, yb = yB + m_nDrawOffsetY;
    const double xe = mode == 2 ? xB + 4.0 : xB;
    CadGraphicRef g = CadSession().m_pCadGraphics->AddRegenerated(QStringLiteral("TCW25DimLin"));
    ApplyDimensionStyle(g->Properties());
    g->SetLayer(CadSession().m_pLayerQuote->Name());
    addVertexRow(g, xA + 2.0, yb, 0, "FFFFFF");
    addVertexRow(g, xA + 2.0, ya, 0, "FTFTTF");
    addVertexRow(g, xB + 2.0, yb, 0, "FTFTTF");
    addVertexRow(g, xe, yb, 0, "FTFTFF");
    addVertexRow(g, xA + 2.0, yb, 0, "FTFTFT");
    addVertexRow(g, xA + 2.0, yb, 0, "FFFFFF");
    if (text != QString(QChar(0xFFFF))) {
        g->Properties().Set(QStringLiteral("$DIMVALUE"), text);
        g->Properties().Set(QStringLiteral("Info"), text);
    }
    return g;
}
