// The CAD object records of sections and casing modules in the production
// drawing, the captioned views, and the selection, mirroring and section
// extents of the graphics already drawn.

#include "drawings/ProduzioneDwg.h"

#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"

#include <algorithm>
#include <cmath>

using namespace zolva::cad;

// Only outlines are returned. Dimensions and leaders give a null graphic even when drawn, so they
// never widen a section's extent in AddSectionExtent. Outlines are placed at oy plus
// m_nDrawOffsetY, dimensions and leaders at oy alone.
CadGraphicRef CProduzioneDwg::DrawCadObject(const infoOggettiCad &r, double ox, infoPannelliSezione *, int, double oy)
{
    const double oyp = oy + m_nDrawOffsetY;
    const QString layerName = r.layer.isEmpty() ? QStringLiteral("int") : r.layer;
    const QVariant group(std::int32_t(r.group));
    // The layout is not to scale: a dimension without its figure would show
    // the picture's measure (a damper not yet sized), so it is left out.
    const bool layout = m_nDrawingKind == 2 && !m_bStructureToScale;
    const auto shown = [layout](double value) { return !layout || value > 0.0; };
    try {
        const CadLayerRef layer = CadSession().m_pCadLayers->Item(layerName);
        const int code = int(r.style);
        CadGraphicRef g;
        bool dashedLine = false;
        switch (r.kind) {
        case 1:
            g = layer->AddLine(r.x1 + ox, r.y1 + oyp, 0.0, r.x2 + ox, r.y2 + oyp, 0.0);
            // For style 2, value1 is the dash scale, with 0.5 as the fallback for lines and 0.2
            // for rectangles. Only a dashed line skips SetPenWidth further down; a dashed
            // rectangle still gets it.
            if (r.style == 2.0) {
                dashedLine = true;
                g->Properties().Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
                g->Properties().Set(QStringLiteral("PENSCALE"), r.value1 > 0 ? r.value1 : 0.5);
            }
            break;
        case 2:
        case 9:
            // Here x2 is a width while y2 is an ordinate: x1 = 100 and x2 = 400 span 100 to 500.
            g = layer->AddRectangle(r.x1 + ox, r.y1 + oyp, 0.0, r.x1 + ox + r.x2, r.y2 + oyp, 0.0);
            if (r.style == 2.0) {
                g->Properties().Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
                g->Properties().Set(QStringLiteral("PENSCALE"), r.value1 > 0 ? r.value1 : 0.2);
            }
            if (r.kind == 9) {
                // Three style codes name their own pattern; any other becomes part of an ANSI
                // name, so 31 gives ANSI31. The scale follows the unit's inner width: 1400 gives
                // 200.
                const QString brush = r.style == 9000   ? QStringLiteral("HONEY")
                                      : r.style == 9001 ? QStringLiteral("HONEYCOMB")
                                      : r.style == 9002 ? QStringLiteral("AR-HBONE")
                                                        : QStringLiteral("ANSI%1").arg(code);
                g->Properties().Set(QStringLiteral("BrushStyle"), brush);
                g->Properties().Set(QStringLiteral("BrushScale"), m_pOffer->GetInnerWidthAt(99, 0) / 7.0);
            }
            break;
        case 3:
            g = layer->AddShape3(r.x1 + ox, r.y1 + oyp, r.x2 + ox, r.y2 + oyp);
            break;
        case 13:
            g = layer->AddShape13(r.x1 + ox, r.y1 + oyp, r.x2 + ox, r.y2 + oyp);
            break;
        case 8:
            // The ordinates are crossed compared with kinds 3 and 13: y2 goes with x1 and y1 with
            // x2.
            g = layer->AddShape8(r.x1 + ox, r.y2 + oyp, r.x2 + ox, r.y1 + oyp, r.value4);
            break;
        case 10: {
            // In this kind style is the line's width, and the line is shifted by half of it: a
            // width of 40 moves it by 20.
            const double w = r.style;
            g = AddDoubleLine(r.x1 + ox, r.y1 + oyp + w * 0.5, r.x2 + ox, r.y2 + oyp + w * 0.5, w, QStringLiteral("int"));
            g->Properties().Set(QStringLiteral("$DLINECS"), QVariant::fromValue(std::int16_t(1)));
            g->Properties().Set(QStringLiteral("$DLINECE"), QVariant::fromValue(std::int16_t(1)));
            break;
        }
        case 4:
        case 7:
        case 12: {
            CadGraphicRef d;
            if (!shown(r.value1))
                return CadGraphicRef();
            // Kind 12 follows the slope between its points. Kind 4 is vertical only when both x
            // values are exactly equal; otherwise it is horizontal, as kind 7 always is.
            if (r.kind == 12)
                d = AddDimensionAligned(r.x1 + ox, r.y2 + oy, r.x2 + ox, r.y1 + oy, code, r.value1, r.layer, r.text2);
            else if (r.kind == 4 && r.x1 == r.x2)
                d = AddDimensionY(r.x1 + ox, r.y2 + oy, r.x2 + ox, r.y1 + oy, code, r.value1, r.layer, r.text2);
            else
                d = AddDimensionX(r.x1 + ox, r.y2 + oy, r.x2 + ox, r.y1 + oy, code, r.value1, r.layer, r.text2);
            if (d)
                d->Properties().Add(QStringLiteral("IDSECTION"), group);
            return CadGraphicRef();
        }
        case 6:
        case 5: {
            const double x = r.x1 + ox;
            // In kind 5, x2 holds an ordinate, the start of the second dimension below, so all its
            // dimensions share the column x.
            const double xB = r.kind == 5 ? x : r.x2 + ox;
            // An unsized damper's offsets are no figures either.
            if (r.text.isEmpty() && !shown(r.value1))
                return CadGraphicRef();
            // A given text takes the place of the measured figure, which is why it is drawn even
            // when value1 is 0.
            CadGraphicRef d = !r.text.isEmpty()
                                  ? AddDimensionWithText(x, r.y2 + oy, xB, r.y1 + oy, code, r.text)
                                  : AddDimensionY(x, r.y2 + oy, xB, r.y1 + oy, code, r.value1, QString(), QString());
            if (d)
                d->Properties().Add(QStringLiteral("IDSECTION"), group);
            if (r.kind == 5) {
                d = shown(r.value2) ? AddDimensionY(x, r.x2 + oy, x, r.y1 + oy, code, r.value2, r.layer, r.text2)
                                    : CadGraphicRef();
                if (d)
                    d->Properties().Add(QStringLiteral("IDSECTION"), group);
                // The third dimension is left out when its two ends coincide.
                if (r.y2 != r.value4 && shown(r.value3)) {
                    d = AddDimensionY(x, r.y2 + oy, x, r.value4 + oy, code, r.value3, r.layer, r.text2);
                    if (d)
                        d->Properties().Add(QStringLiteral("IDSECTION"), group);
                }
            }
            return CadGraphicRef();
        }
        case 11:
            // A leader gets no IDSECTION here, so this code gives SelectGraphicsInRect nothing to
            // filter it by.
            AddLeader(r.x1 + ox, r.y2 + oy, r.x2 + ox, r.y1 + oy, r.text, r.style, std::int16_t(int(r.value1)), r.layer);
            return CadGraphicRef();
        default:
            return CadGraphicRef();
        }
        SetPenColor(g, QVariant(std::int32_t(-3)));
        if (!dashedLine)
            SetPenWidth(g, QVariant(std::int32_t(-3)));
        // This tag is what lets SelectGraphicsInRect pick one section's graphics.
        g->Properties().Add(QStringLiteral("IDSECTION"), group);
        return g;
    } catch (const CadError &) {
        // A CadError raised while drawing any kind ends here, as one report and a null graphic,
        // which AddSectionExtent ignores.
        Report(QStringLiteral("Layer %1 non trovato").arg(layerName));
        return CadGraphicRef();
    }
}

// The origin and the level length are put back after the structure is drawn, so the next view
// starts from the same values.
void CProduzioneDwg::DrawViewWithCaption(int view, double y0)
{
    const double originX = m_dOriginX, levelLength = m_dLevelLength;
    DrawUnitStructure(view, y0, true, m_pOffer->m_dUpperLevelLength);
    m_dOriginX = originX;
    m_dLevelLength = levelLength;
    // A missing or blank text falls back to a letter counted from A, so view 2 is captioned C.
    QString caption = AppLanguage().GetText(43051 + view);
    if (caption.isEmpty() || caption == QLatin1String(" "))
        caption = QString(QChar(char16_t(u'A' + view)));
    // The caption stands at half the drawn size, which is the height up to view 3 and the width
    // after it: y0 = 2000 and a height of 1100 give 2550.
    const double y = y0 + (view <= 3 ? m_pOffer->GetOuterHeightAt(99) : m_pOffer->GetOuterWidthAt(99)) / 2.0;
    AddText(m_dCaptionX, y, 0.0, 0.0, 0.0, 2, caption);
}

void CProduzioneDwg::DrawSectionCadObjects(CBaseSect &section, double, double, double)
{
    for (size_t i = 0; i < section.m_arrCad.size(); ++i) {
        const infoOggettiCad &r = section.m_arrCad[i];
        if (r.view != m_nDrawView)
            continue;
        CadGraphicRef g;
        // Outside views 0 and 2, g stays null and the extent call below does nothing, so the
        // extents come from the end views alone.
        if (m_nDrawView == 0 || m_nDrawView == 2)
            g = DrawCadObject(r, 0.0, nullptr, int(i), 0.0);
        if (r.group > 0)
            AddSectionExtent(g, r.group);
    }
}

// ---- selection, mirroring and section extents ---------------------------------

void CProduzioneDwg::SelectGraphicsInRect(double x0, double y0, double x1, double y1, bool mark, std::int16_t section)
{
    if (!CadSession().m_pCadGraphics)
        return;
    static const QStringList kExcluded{QStringLiteral("ANGOLO"),       QStringLiteral("ANGOLI"),
                                       QStringLiteral("PROFILI"),      QStringLiteral("PROFILIOMEGA"),
                                       QStringLiteral("OMEGA"),        QStringLiteral("QUOTE"),
                                       QStringLiteral("QUOTESECUTIVO"), QStringLiteral("QUOTEPANNELLI"),
                                       QStringLiteral("SEZIONI"),      QStringLiteral("PANNELLIP")};
    // Each call replaces the previous selection rather than adding to it.
    CadSession().m_pCadGraphics->ClearSelection();
    for (int i = 0; i < CadSession().m_pCadGraphics->Count(); ++i) {
        CadGraphicRef g = CadSession().m_pCadGraphics->Item(i);
        CCadProperties &p = g->Properties();
        if (kExcluded.contains(p.Get(QStringLiteral("Layer")).toString()))
            continue;
        // A graphic marked by an earlier call is passed over, so overlapping rectangles don't
        // mirror it twice. Without mark, marked graphics can be selected again.
        if (mark && p.Has(QStringLiteral("Mirror")) && p.Get(QStringLiteral("Mirror")) == QVariant(std::int32_t(1)))
            continue;
        // A section of -1 turns the filter off. Graphics with no tag, or with an invalid one, pass
        // for every section.
        if (section != -1 && p.Has(QStringLiteral("IDSECTION"))) {
            const QVariant id = p.Get(QStringLiteral("IDSECTION"));
            if (id.isValid() && id.toInt() != section)
                continue;
        }
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        // Groups are measured by their bounding box, whose second corner is read as the minimum
        // and first as the maximum; other graphics by their vertices.
        if (p.Get(QStringLiteral("Info")).toString().contains(QLatin1String("Gruppo"))) {
            const CCadBox b = g->BoundingBox();
            minX = b.second.x;
            minY = b.second.y;
            maxX = b.first.x;
            maxY = b.first.y;
        } else {
            std::vector<CCadPoint> pts;
            for (const CCadVertex &v : g->Vertices())
                pts.push_back({v.x, v.y, v.z});
            if (pts.empty() && g->Kind() == CadKind::Insert) // an insertion's vertex is its insertion point
                pts.push_back(g->ReferencePoint());
            // Without any point the bounds stay at 0, so the graphic is treated as a point at the
            // origin.
            if (!pts.empty()) {
                minX = maxX = pts[0].x;
                minY = maxY = pts[0].y;
                for (const CCadPoint &q : pts) {
                    minX = std::min(minX, q.x);
                    maxX = std::max(maxX, q.x);
                    minY = std::min(minY, q.y);
                    maxY = std::max(maxY, q.y);
                }
            }
        }
        // The whole graphic must lie inside, edges included. The corners must come in ascending
        // order, because with x0 above x1 nothing can match.
        const auto in = [](double v, double a, double b) { return a <= v && v <= b; };
        if (in(minX, x0, x1) && in(maxX, x0, x1) && in(minY, y0, y1) && in(maxY, y0, y1)) {
            if (mark)
                p.Add(QStringLiteral("Mirror"), QVariant(std::int32_t(1)));
            g->Select();
        }
    }
}

// The selection is mirrored about the middle of its own box, so it keeps its place. Row 3 carries
// the shift: for a box from 100 to 500, x becomes 600 - x, which swaps 100 and 500.
void CProduzioneDwg::MirrorSelection(bool leftRight)
{
    CCadSelection &sel = CadSession().m_pCadDrawing->Selection();
    if (sel.Count() == 0)
        return;
    const CCadBox b = sel.BoundingBox();
    CCadMatrix m = CadSession().m_pCadDrawing->NewMatrix();
    if (leftRight) {
        m.SetRow(0, -1, 0, 0, 0);
        m.SetRow(1, 0, 1, 0, 0);
        m.SetRow(2, 0, 0, 1, 0);
        m.SetRow(3, b.second.x + b.first.x, 0, 0, 1);
    } else {
        m.SetRow(0, 1, 0, 0, 0);
        m.SetRow(1, 0, -1, 0, 0);
        m.SetRow(2, 0, 0, 1, 0);
        m.SetRow(3, 0, b.second.y + b.first.y, 0, 1);
    }
    sel.Transform(m);
}

// The third argument is not used; the move stays in the drawing plane.
void CProduzioneDwg::MoveSelection(double dx, double dy, double)
{
    CadSession().m_pCadDrawing->Selection().Move(dx, dy, 0.0);
}

// Positions count from 1 and indexes from 0. The test keeps position 0 from becoming index -1,
// which GetSection reads as the last section.
void CProduzioneDwg::AddSectionExtent(const CadGraphicRef &graphic, int position)
{
    if (position < 1 || !graphic)
        return;
    CBaseSect *s = m_pOffer->GetSection(position - 1);
    const CCadBox b = graphic->BoundingBox();
    // The box's corners may come in either order, so they are sorted here; the casts cut fractions
    // towards 0.
    const int l = int(std::min(b.second.x, b.first.x)), t = int(std::min(b.second.y, b.first.y));
    const int r = int(std::max(b.second.x, b.first.x)), btm = int(std::max(b.second.y, b.first.y));
    const QRect box(QPoint(l, t), QPoint(r, btm));
    if (!s)
        return;
    const QRect &e = s->m_rcDraw;
    // A default QRect is null, but one with all four edges at 0 is not, as it covers one point.
    // Both count as not yet set; otherwise uniting with the second would stretch the extent to the
    // origin.
    const bool empty = e.isNull() || (e.left() == 0 && e.top() == 0 && e.right() == 0 && e.bottom() == 0);
    s->m_rcDraw = empty ? box : e.united(box);
}
