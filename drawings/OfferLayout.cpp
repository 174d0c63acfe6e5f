// The unit picture: the sections in order on their lines and levels, drawn
// into a painter (the strip, bitmaps, report pages) or inserted as blocks of
// the unit layout drawing; its cached picture file; the split offset and the
// damper blades of the offer.

#include "drawings/OfferLayout.h"
#include "drawings/ProduzioneDwg.h"
#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/AppState.h"
#include "platform/Messages.h"
#include "platform/OlePicture.h"
#include "platform/Paths.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A painter of a screen, widget, image or printer has an attribute handle;
// the metafile (an SVG generator) has none.
bool hasAttributeHandle(QPainter *dc) { return dc && dc->device() && !dynamic_cast<QSvgGenerator *>(dc->device()); }

// The ".emf" name of the program stands for the SVG of the same base name.
QString svgNameOf(const QString &path)
{
    // Only the three letters of the suffix are exchanged, whatever their case: "unit7.EMF" becomes
    // "unit7.svg". Other names pass through with just the path made native.
    const QString native = zolva::platform::toNativePath(path);
    const QFileInfo info(native);
    if (info.suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0)
        return native.left(native.size() - 3) + QStringLiteral("svg");
    return native;
}

// One pass of the unit layout: the sections placed left to right (the
// return line's column first in a vertical unit), each where the line end
// and the levels put it, its check mark drawn, the upper level once more.
class UnitLayout
{
public:
    // An object serves a single pass: A, B and the split's values start at zero only by
    // construction and Begin does not reset them. The painter is borrowed and may be null.
    UnitLayout(COffer &o, QPainter *dc, bool markChecks, bool flatBlocks, bool keepLayoutRects, bool cadMode)
        : o(o), dc(dc), markChecks(markChecks), flatBlocks(flatBlocks), keepLayoutRects(keepLayoutRects),
          cadMode(cadMode), attr(hasAttributeHandle(dc))
    {
    }
    // The five steps run in this order, since each reads running positions, or edges of drawn
    // sections, that the earlier ones left behind.
    void Begin(int sections, int startX, int baseY, int topY);
    void DrawReturnColumn();
    void DrawSections();
    void RedrawUpperLevel();
    void Finish(std::array<int, 2> &extent);

private:
    // Where one section goes and whether it lies in the row drawn right to left.
    struct Slot {
        // A slot with upperRow set has left 0 and carries its x in right, because that row is laid
        // out from its right edge.
        double left = 0.0, right = 0.0, base = 0.0, top = 0.0;
        bool upperRow = false;
    };
    // Copies the unit's direction flag into the section first, so o.m_bRightToLeft has to be right
    // before the call. The two drawing functions take the edges in different orders, and the
    // picture one gets them cut to integers. The width returned is what moves the running
    // positions.
    double Draw(CBaseSect &s, double left, double base, double right, double top, bool oriented)
    {
        s.m_bReversed = o.m_bRightToLeft ? 1 : 0;
        if (cadMode)
            return zolva::drawings::InsertSectionLayoutBlock(s, left, right, top, base, oriented);
        return zolva::drawings::DrawSectionPicture(s, dc, int(left), int(base), int(right), int(top), oriented);
    }
    // Both edges are results of the section's latest draw, so they mean something only once it has
    // been drawn in the same mode.
    double LeftEdge(CBaseSect &s) const { return cadMode ? s.m_dLayoutStartX : double(s.m_rcPicture.left()); }
    double RightEdge(CBaseSect &s) const { return cadMode ? s.m_dLayoutEndX : double(s.m_rcPicture.right()); }
    void CheckPicture(CBaseSect &s, double c, double y1, double y2, double width);
    void DrawSection(int i, CBaseSect &s);
    Slot PlaceSection(int i, bool upperLevel);
    void RecordSection(int i, CBaseSect &s, const Slot &at, double w);
    void Advance(int i, bool upperLevel, const Slot &at, double w);
    void MarkSection(int i, CBaseSect &s, bool upperLevel, bool oriented, const Slot &at, double w);
    void RedrawUpperLevelCad(zolva::cad::CCadGraphics &g);
    void FitUpperLineOverLowerLine(zolva::cad::CCadGraphics &g, int from, const std::vector<CBaseSect *> &upper,
                                   double end);

    COffer &o;
    QPainter *const dc;
    const bool markChecks, flatBlocks, keepLayoutRects, cadMode;
    const bool attr;
    int N = 0;
    int x0 = 0, yB = 0, yT = 0, H = 0;
    // Section index at which the line ends, -1 for none. The sections after it are placed by R0,
    // which moves along y by each one's width.
    int E = -1;
    bool atPlenum = false, atFan = false;
    double R0 = 0.0;
    // S is the split section's index, negative without a split. UE bounds the upper-level sections
    // that are drawn a second time; LE is the section whose edges the upper level is placed
    // against.
    int S = -1, UE = -1, LE = -1;
    double Lx = 0, Ux = 0, Sx = 0;
    // A sums the widths of the upper-level sections up to UE, B of those after it. The other two
    // keep the split's width and the Ux found there for Finish.
    double A = 0.0, B = 0.0, splitWidth = 0.0, splitUx = 0.0;
    int smallestLeft = 0;
};

// 2-4.
void UnitLayout::Begin(int sections, int startX, int baseY, int topY)
{
    N = sections;
    o.m_dDrawingX = startX;
    x0 = startX + ((dc && attr && !o.Verticale) ? 10 : 0);
    yB = baseY;
    yT = topY;
    // H is taken before the base is lowered. The metafile's base 200 and top 100 give H 50, and
    // only then does yB become 212.
    H = int((yB - yT) * 0.5);
    if (o.Verticale || (dc && !attr))
        yB += 12;
    // Sets the index and the two flags read just below, so it must run first.
    o.LocateLineEndMarker();
    E = o.m_nLineEndIndex;
    atPlenum = o.m_bLineEndAtPlenum != 0, atFan = o.m_bLineEndAtFan != 0;
    R0 = yB - (o.Verticale ? H : 0);
    if (cadMode && E != -1 && !atPlenum)
        R0 = 27.0;
    // The tallest picture is gathered with max and the texts are a list on the unit, so values of
    // an earlier pass would linger without this reset.
    o.m_nTallestPicture = 0;
    o.m_arrDrawingTexts.clear();
    S = o.PosRipresa;
    UE = o.GetSplitOrUpperEnd(), LE = o.GetSplitOrLowerEnd();
    // 4.
    Lx = x0, Ux = x0, Sx = x0;
    smallestLeft = x0;
}

// 5. A vertical unit's return line, from the split down to the first section.
void UnitLayout::DrawReturnColumn()
{
    if (o.Verticale && S >= 0) {
        // Walks back from the split to section 0, each placed where the previous one ended. Split
        // 40 wide, then 30 and 20, starting at 0: Ux ends at 90. DrawSections later visits the
        // same sections upwards and takes their widths off Ux again, which puts section 0 at right
        // edge 90 and section 1 at 70, the same places.
        for (int i = S; i >= 0; --i) {
            CBaseSect *s = o.GetSection(i);
            if (!s)
                continue;
            const double w = Draw(*s, Ux, yB, 0, i == S ? yT : yT + H, false);
            // Lx moves by the split alone: the sections after the split continue directly beside
            // it, not beyond the whole return line.
            if (i == S)
                Lx += w;
            Ux += w;
        }
    }
}

void UnitLayout::CheckPicture(CBaseSect &s, double c, double y1, double y2, double width)
{
    // Marks appear only on a painter with an attribute handle, so neither the metafile nor the
    // layout drawing without a painter gets them.
    if (!dc || !attr || !markChecks || !s.m_bShown || s.m_nType == SECT_JOINT)
        return;
    // Picture 0 stands for calculated, which wins over changed; an uncalculated section gets 2
    // when it was changed and 1 otherwise.
    const int which = s.IsCalculated() ? 0 : (s.IsChanged() ? 2 : 1);
    o.CheckPicture(size_t(which)).Draw(*dc, QRectF(QPointF(c - width / 2, y1), QPointF(c + width / 2, y2)));
}

// 6-9.
void UnitLayout::DrawSections()
{
    for (int i = 0; i < N; ++i) {
        CBaseSect *ps = o.GetSection(i);
        if (!ps)
            continue;
        DrawSection(i, *ps);
    }
}

void UnitLayout::DrawSection(int i, CBaseSect &s)
{
    const bool upperLevel = s.IsUpperLevel();
    const Slot at = PlaceSection(i, upperLevel);
    if (dc)
        s.m_nUpperRow = at.upperRow ? 1 : 0;
    // Has to be set before Draw, which hands it on to the section.
    o.m_bRightToLeft = at.upperRow ? 1 : 0;
    // Upper-level sections up to UE are drawn plain here and once more, oriented, by
    // RedrawUpperLevel. In the layout drawing flatBlocks turns orientation off for the whole of
    // this round.
    const bool oriented = !(upperLevel && i <= UE) && !(cadMode && flatBlocks);
    const double w = Draw(s, at.left, at.base, at.right, at.top, oriented);
    // Recording comes before Advance because it saves Ux as it stood ahead of the split section's
    // own step.
    RecordSection(i, s, at, w);
    Advance(i, upperLevel, at, w);
    MarkSection(i, s, upperLevel, oriented, at, w);
}

// 6. The section's place by the line end, the split and the levels.
UnitLayout::Slot UnitLayout::PlaceSection(int i, bool upperLevel)
{
    double left = o.m_dDrawingX, right = 0.0, base = yB, top = yT;
    bool upperRow = false;
    // A line ending at the plenum splits the height in two: sections up to E take the half from yT
    // to yB - H, later ones the half from yT + H to yB, placed by their right edge.
    if (atPlenum && E != -1) {
        if (i > E) {
            upperRow = true;
            left = 0;
            top = yT + H;
            right = o.m_dDrawingX;
        } else {
            base = yB - H;
        }
    } else if (E != -1 && i > E && E < N - 1) {
        // Sections after the line's end keep the x values fixed at that end and differ only in R0.
        // It goes in as top for a picture and as base in the layout drawing, because the two modes
        // step along y in opposite directions.
        right = Lx;
        if (!cadMode) {
            left = Sx;
            base = 0;
            top = R0;
        } else {
            left = Lx - 23.25;
            base = R0;
            top = 0;
        }
    } else if (E != -1) {
        // Up to the line's end only a vertical unit leaves the defaults: sections past the split
        // take the yT half at Lx, those before it the other half, ending at Ux. The split itself
        // keeps the full height.
        if (o.Verticale) {
            if (i > S) {
                base = yB - H;
                left = Lx;
            } else if (i < S) {
                upperRow = true;
                left = 0;
                top = yT + H;
                right = Ux;
            }
        }
    } else {
        // Without a line end, a horizontal unit's sections and a vertical unit's split simply
        // follow the running x. The two branches below serve the vertical unit's sections before
        // and after the split.
        if (!o.Verticale || i == S) {
            if (cadMode)
                base = 0;
        } else if (i < S) {
            upperRow = true;
            left = 0;
            top = yT + H;
            right = Ux;
            if (cadMode)
                base = 27.0;
        } else {
            left = Lx;
            if (cadMode) {
                top = yT + H;
                right = Ux;
                base = 0;
            } else {
                base = yB - H;
            }
        }
        // Upper-level sections override the x found above. Up to LE they start A left of that
        // section's left edge, after it B right of its right edge: edges 100 and 160 with A 30
        // give 70. The edges are those of its latest draw, which may belong to an earlier pass if
        // LE has not been reached yet.
        if (upperLevel && LE >= 0)
            if (CBaseSect *at = o.GetSection(LE))
                left = i > LE ? RightEdge(*at) + B : LeftEdge(*at) - A;
    }
    return Slot{left, right, base, top, upperRow};
}

// 7. The tallest picture, the markers' x and the layout rectangle.
void UnitLayout::RecordSection(int i, CBaseSect &s, const Slot &at, double w)
{
    const double left = at.left, base = at.base, top = at.top;
    o.m_nTallestPicture = std::max(o.m_nTallestPicture, s.m_rcPicture.bottom() - s.m_rcPicture.top());
    // The four markers are the first section's left, the split's right, the right of the section
    // after the split and the last section's left. One that finds no section stays at the zero
    // DrawUnitLayout set.
    if (i == 0)
        o.m_nMarkerX[0] = s.m_rcPicture.left();
    if (i == S) {
        o.m_nMarkerX[1] = s.m_rcPicture.right();
        splitWidth = w;
        splitUx = Ux;
    }
    if (S != -1 && i == S + 1)
        o.m_nMarkerX[2] = s.m_rcPicture.right();
    if (i == N - 1)
        o.m_nMarkerX[3] = s.m_rcPicture.left();
    // The slot's base goes in as the rectangle's top and its top as the bottom, so the result may
    // be upside down; normalize it before using its height.
    if (keepLayoutRects)
        s.m_rcSection.setCoords(int(left), int(base), int(left + w), int(top));
    smallestLeft = std::min(smallestLeft, cadMode ? int(s.m_dLayoutStartX) : s.m_rcPicture.left());
}

// 8. The running x of the rows.
void UnitLayout::Advance(int i, bool upperLevel, const Slot &at, double w)
{
    const double left = at.left;
    const bool upperRow = at.upperRow;
    if (upperLevel) {
        (i > UE ? B : A) += w;
    } else if (!o.Verticale && !atPlenum) {
        o.m_dDrawingX += upperRow ? -w : w;
        Ux += w;
        if (E != -1) {
            if (i > E)
                R0 += cadMode ? w : -w;
            if (i == E) {
                // Fixes the x for the sections that follow the line's end. With widths 50 and 60
                // from 0 and E 1, Sx is 50 and Lx 110.
                Lx = Ux;
                Sx = left;
                if (E == N - 2)
                    R0 = 0;
            }
        }
    } else {
        // Forward up to the line's end, then back. Without atFan, widths 40, 50 and 30 with E 1
        // give x 40, still 40 after the end section, and section 2 drawn with right edge 40 leaves
        // x at 10.
        if (atPlenum) {
            if (atFan || i < E)
                o.m_dDrawingX += w;
            if (upperRow)
                o.m_dDrawingX -= w;
        }
        // Ux counts back down the return line that DrawReturnColumn summed up, while Lx grows with
        // the sections past the split.
        if (i > S)
            Lx += w;
        else
            Ux -= w;
        if (E != -1) {
            if (i > E) {
                // Takes back the step just added for a section past the split: after the line's
                // end x stands still and only R0 moves.
                Lx -= w;
                R0 += cadMode ? w : -w;
            }
            if (i == E) {
                Sx = left;
                // When a single section follows the line's end, it is placed at zero instead of at
                // the running R0.
                if (E == N - 2)
                    R0 = 0;
            }
        }
    }
}

// 9. The section's check mark.
void UnitLayout::MarkSection(int i, CBaseSect &s, bool upperLevel, bool oriented, const Slot &at, double w)
{
    const double left = at.left, right = at.right, top = at.top;
    const bool upperRow = at.upperRow;
    // A plain upper-level section gets no mark here, since it is drawn again later and would then
    // cover or miss its mark.
    if (!(upperLevel && !oriented)) {
        const double v = s.GetOverlap();
        const QRect &r = s.m_rcPicture;
        if ((o.Verticale && i > S && (E == -1 || i <= E)) || (i <= E && atPlenum) || (!upperLevel && o.m_bUpperLevelPresent))
            CheckPicture(s, left + w / 2, yT + 3, yT + 16, 12);
        else if (atPlenum)
            CheckPicture(s, right - w / 2, yB - 16 - v, yB - 3 - v, 12);
        else if (E == -1)
            CheckPicture(s, upperLevel ? r.left() + w / 2 : (upperRow ? right - w / 2 : left + w / 2),
                         (upperLevel ? r.top() : yB) - 16 - v, (upperLevel ? r.top() : yB) - 3 - v, 12);
        else if (atFan && i <= E)
            CheckPicture(s, left + w / 2, top + 3, top + 16, 20);
    }
}

// 10. The upper-level sections up to UE once more, oriented. In the
// layout drawing they are laid right to left from the split, each ending
// where the next one begins, the last 1.5 before the split: a trial
// insertion tells how far a section reaches right of the x it is given
// and how wide it is with its end panels; it is taken out again.
void UnitLayout::RedrawUpperLevel()
{
    // The block layout needs a split to lay the sections back from; without one, or without an
    // upper width before UE, the other branches decide.
    if (cadMode && A > 0 && UE >= 0 && S != -1 && CadSession().m_pCadGraphics) {
        zolva::cad::CCadGraphics &g = *CadSession().m_pCadGraphics;
        RedrawUpperLevelCad(g);
    } else if (A > 0 && UE >= 0) {
        double start = smallestLeft;
        if (S != -1)
            if (CBaseSect *at = o.GetSection(UE))
                start = LeftEdge(*at);
        double sum = 0.0;
        for (int j = 0; j <= UE && j < N; ++j) {
            CBaseSect *s = o.GetSection(j);
            if (!s || !s->IsUpperLevel())
                continue;
            // With a split, the x passed on is the far end of the section's share of A. For start
            // 200 and widths 40 and 50, A is 90 and the values are 150 and 200, so the last share
            // ends at the split. Without a split the sections run rightwards from the smallest
            // left edge.
            const double left = S == -1 ? start + sum : std::fabs(RightEdge(*s) - LeftEdge(*s)) + start - A + sum;
            const double w = Draw(*s, left, yB, 0, yT, true);
            if (dc && attr && markChecks && j < UE && s->m_bShown) {
                const double v = s->GetOverlap();
                const QRect &r = s->m_rcPicture;
                o.CheckPicture(s->IsCalculated() ? 0 : 1).Draw(
                    *dc, QRectF(QPointF(r.left() + w / 2 - 6, r.top() - 16 - v), QPointF(r.left() + w / 2 + 6, r.top() - 3 - v)));
            }
            sum += w;
        }
    }
}

void UnitLayout::RedrawUpperLevelCad(zolva::cad::CCadGraphics &g)
{
    // The trial insertions below can change the unit's drain-tray values; these copies put them
    // back so that only the final insertions count.
    const double trayStart = o.m_dDrainTrayStart, trayEnd = o.m_dDrainTrayEnd;
    const std::uint8_t tray = o.m_bDrainTrayPresent;
    CBaseSect *at = o.GetSection(UE);
    const double start = at ? LeftEdge(*at) : smallestLeft;
    std::vector<CBaseSect *> upper;
    for (int j = 0; j <= UE && j < N; ++j)
        if (CBaseSect *s = o.GetSection(j); s && s->IsUpperLevel())
            upper.push_back(s);
    std::vector<double> reach, width;
    for (CBaseSect *s : upper) {
        const int before = g.Count();
        Draw(*s, start, yB, 0, yT, true);
        reach.push_back(s->m_dLayoutEndX - start);
        width.push_back(s->m_dLayoutEndX - s->m_dLayoutStartX);
        // New items lie at the end of the list, so removing at the old count again and again drops
        // the trial ones and nothing older.
        while (g.Count() > before)
            g.Remove(before);
    }
    o.m_dDrainTrayStart = trayStart;
    o.m_dDrainTrayEnd = trayEnd;
    o.m_bDrainTrayPresent = tray;
    double right = start - 1.5;
    const int drawn = g.Count();
    for (size_t k = upper.size(); k-- > 0;) {
        // Shifts the insertion x so that the section ends exactly at right. With start 100 and a
        // trial from 80 to 130, reach is 30 and width 50; right 98.5 then gives x 68.5, the
        // section covers 48.5 to 98.5, and the next one ends at 48.5.
        Draw(*upper[k], right - reach[k], yB, 0, yT, true);
        right -= width[k];
    }
    FitUpperLineOverLowerLine(g, drawn, upper, start - 1.5);
}

// The blocks are pictures of their own widths, whatever the sections'
// lengths: the upper line's before the split may reach past the lower
// line's start where the unit has it standing over the lower line (its
// lower modules there the longer). It is then drawn narrower, from its
// share of the lower line's length to the split, as the unit is built;
// an upper line that does stand out is drawn on its supports as it is.
void UnitLayout::FitUpperLineOverLowerLine(zolva::cad::CCadGraphics &g, int from, const std::vector<CBaseSect *> &upper,
                                           double end)
{
    if (upper.empty() || S < 0 || o.Verticale)
        return;
    const COffer::UpperLinePlacement line = o.PlaceUpperLine();
    // Finds the leftmost module before the split; a start of -1.0 marks a module without a place
    // and is passed over. The minimum begins at splitStart, so first never exceeds it.
    double first = line.splitStart;
    bool before = false;
    for (size_t i = 0; i < line.starts.size() && i < o.m_arrModules.size(); ++i)
        if (line.starts[i] != -1.0 && o.m_arrModules[i].m_bBeforeSplit) {
            first = std::min(first, line.starts[i]);
            before = true;
        }
    if (!before || first < 0.0 || line.splitStart <= 0.0)
        return;
    double leftmost = end;
    for (const CBaseSect *s : upper)
        leftmost = std::min(leftmost, s->m_dLayoutStartX);
    const CBaseSect *S0 = nullptr;
    for (int i = 0; i < N && !S0; ++i)
        if (const CBaseSect *s = o.GetSection(i); s && !s->IsUpperLevel())
            S0 = s;
    const double lowerStart = S0 ? S0->m_rcDrawing.x1 : x0;
    // Carries the built proportion over to the drawing: first 1000 of splitStart 4000, a lower
    // line from 20 and end 100 give 20 + 0.25 * 80 = 40.
    const double target = lowerStart + first / line.splitStart * (end - lowerStart);
    // An upper line that does not reach left past the lower line's start is left alone, with 0.01
    // allowed for rounding. Past this check f lies between 0 and 1.
    if (leftmost >= lowerStart - 0.01 || target >= end || end - leftmost <= 0.0)
        return;
    const double f = (end - target) / (end - leftmost);
    // Scales x about end, so the edge beside the split stays put. With target 40, leftmost 0 and
    // end 100, f is 0.6 and a point at 0 moves to 40. Only items from the final insertions on are
    // touched.
    for (int i = from; i < g.Count(); ++i)
        g.Item(i)->Scale(f, 1.0, 1.0, zolva::cad::CCadPoint{end, 0.0, 0.0});
    // The positions stored in the sections get the same mapping as the graphics, or whatever reads
    // them afterwards would point beside the blocks.
    const auto fit = [&](double &x) { x = end + (x - end) * f; };
    for (CBaseSect *s : upper) {
        fit(s->m_dLayoutStartX);
        fit(s->m_dLayoutEndX);
        fit(s->m_dPlanStartX);
        fit(s->m_dPlanEndX);
        fit(s->m_rcDrawing.x1);
        fit(s->m_rcDrawing.x2);
        for (infoOggettiCad &c : s->m_arrCad)
            if (c.view == 0 || c.view == 2) {
                fit(c.x1);
                fit(c.x2);
            }
    }
}

// 12.
void UnitLayout::Finish(std::array<int, 2> &extent)
{
    const double M = std::max(Ux, Lx);
    // Adds the part before the split, the part after it and the split itself, each outer part at
    // least 18 wider than its upper level. Without split or upper level and with M 300 this is 18
    // + 282 + 0 = 300.
    const double width = std::max(A + 18, splitUx) + std::max(B + 18, M - splitWidth - A - 18) + splitWidth;
    // From here on the unit's drawing x holds the total width, no longer a running position;
    // DrawUnitToMetafile reports it as the extent.
    o.m_dDrawingX = width;
    extent = {int(width), smallestLeft};
    o.m_nRowOffset = (E == -1 || atPlenum) ? yT - yB : int(R0);
}

} // namespace

void zolva::drawings::DrawUnitLayout(COffer &unit, std::array<int, 2> &extent, QPainter *dc, int startX, int baseY, int,
                                     int topY, bool markChecks, bool flatBlocks, bool keepLayoutRects, int, int, int,
                                     bool cadMode)
{
    // 1.
    unit.m_dDrainTrayStart = 9000000.0;
    unit.m_dDrainTrayEnd = 0.0;
    unit.m_bDrainTrayPresent = 0;
    unit.m_nMarkerX = {};
    const int N = unit.GetSectionCount();
    if (N == 0) {
        extent = {0, 0};
        return;
    }
    UnitLayout layout(unit, dc, markChecks, flatBlocks, keepLayoutRects, cadMode);
    layout.Begin(N, startX, baseY, topY);
    layout.DrawReturnColumn();
    layout.DrawSections();
    // DrawSection leaves the flag of the last section behind, and the second drawing of the upper
    // level would pass it on.
    unit.m_bRightToLeft = 0;
    layout.RedrawUpperLevel();
    // 11. The drain-tray marker of the layout drawing.
    if (cadMode && unit.m_bDrainTrayPresent && CadSession().m_pCadGraphics) {
        zolva::cad::CCadGraphics &g = *CadSession().m_pCadGraphics;
        g.AddLineSingle(unit.m_dDrainTrayStart, 4.65, 0, unit.m_dDrainTrayEnd, 4.65, 0);
        g.AddLineSingle(unit.m_dDrainTrayStart, 4.65, 0, unit.m_dDrainTrayStart, 7.2, 0);
        g.AddLineSingle(unit.m_dDrainTrayEnd, 4.65, 0, unit.m_dDrainTrayEnd, 7.2, 0);
    }
    layout.Finish(extent);
}

void zolva::drawings::DrawUnitToMetafile(COffer &unit, std::array<int, 2> &extent, QPainter &dc, const QRect &target,
                                         const QString &path)
{
    extent = {0, 0};
    unit.CalcUnitHeight();
    const bool keepFixed = AppState().m_bPrintScaledNow;
    // An application-wide flag is borrowed for the call; every return below has to go through
    // restore().
    AppState().m_bPrintScaledNow = unit.m_bSchemaScaledPrint;
    QRect into = target;
    if (unit.AltezzaMacchina != unit.Altezza || unit.PosRipresa != -1)
        into.setBottom(into.bottom() - 30);
    const QString file = svgNameOf(path);
    const auto restore = [&] { AppState().m_bPrintScaledNow = keepFixed; };
    // A file that exists is used as it is, without comparing it with the unit. Whoever changes the
    // unit must remove the file to get a new picture.
    if (!QFileInfo::exists(zolva::platform::resolveNoCase(file))) {
        if (!unit.m_bQuiet)
            zolva::platform::MessageBox(QStringLiteral("Drawing not found"));
        // Where the sections land: a measuring pass on a painter of the same
        // kind (a metafile lays the pictures out as no painter does), then
        // the drawing itself.
        const int top = 100, base = 200;
        std::array<int, 2> measured{};
        {
            QBuffer scratch;
            QSvgGenerator measure;
            measure.setOutputDevice(&scratch);
            QPainter painter(&measure);
            DrawUnitLayout(unit, measured, &painter, 0, base, 0, top, false, false, false, 0, 0, 0, false);
        }
        QRect box;
        // The measuring pass is run for its side effect: each section now holds the rectangle its
        // picture took, and their union becomes the view box.
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (CBaseSect *s = unit.GetSection(i))
                box = box.united(s->m_rcPicture.normalized());
        if (box.isEmpty())
            box = QRect(0, top, std::max(1, measured[0]), base - top);
        box.adjust(-10, -10, 10, 10);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(box.size());
        svg.setViewBox(box);
        svg.setTitle(QStringLiteral("Unit layout"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            restore();
            return;
        }
        std::array<int, 2> drawn{};
        DrawUnitLayout(unit, drawn, &painter, 0, base, 0, top, false, false, false, 0, 0, 0, false);
        painter.end();
    }
    zolva::platform::COlePicture picture;
    if (!picture.LoadFile(file) || !picture.HasPicture()) {
        if (!unit.m_bQuiet)
            zolva::platform::MessageBox(QStringLiteral("Unable to load drawing"));
        restore();
        return;
    }
    const QSizeF natural = picture.NaturalSize();
    const double aspect = unit.m_dSchemaAspect > 0.0 ? unit.m_dSchemaAspect : 1.0;
    // A zoom outside 1 to 100 counts as 100, so the picture is never enlarged beyond its frame.
    const int zoom = (unit.m_nSchemaZoom < 1 || unit.m_nSchemaZoom > 100) ? 100 : unit.m_nSchemaZoom;
    const double w = natural.width(), h = natural.height() / aspect;
    if (w > 0 && h > 0) {
        // Fits the picture with its proportions kept. Natural size 400 x 200 with aspect 2 counts
        // as 400 x 100; in a 200 x 100 frame k is 0.5, and the 200 x 50 result is centred with 25
        // free above and below.
        const double k = std::min(into.width() / w, into.height() / h) * zoom / 100.0;
        const QSizeF size(w * k, h * k);
        const QRectF dest(QPointF(into.left() + (into.width() - size.width()) / 2.0,
                                  into.top() + (into.height() - size.height()) / 2.0),
                          size);
        // Nothing of the picture leaves its frame.
        dc.save();
        dc.setClipRect(into, Qt::IntersectClip);
        picture.Render(dc, dest);
        dc.restore();
    }
    restore();
    // If the file was already there, no layout ran in this call and the width is the one the unit
    // kept from before.
    extent = {int(unit.m_dDrawingX), 0};
}

namespace {

// The rectangle of the pixels that are not white; null on a blank image.
QRect inkBounds(const QImage &image)
{
    // The bounds start inside out, so the first inked pixel sets all four, and right still at -1
    // tells a blank image.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte carries no colour in a 32-bit RGB image, so it is filled before
            // comparing. The cast above relies on four bytes per pixel.
            if ((line[x] | 0xff000000u) == white)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage zolva::drawings::DrawUnitBitmap(COffer &unit, int startX, int baseY, int topY)
{
    if (unit.GetSectionCount() == 0)
        return QImage();
    // One pass serves for measuring and drawing, so both get the same arguments and the same kind
    // of device and put the pictures in the same places.
    const auto pass = [&](QPainter &painter) {
        std::array<int, 2> extent{};
        DrawUnitLayout(unit, extent, &painter, startX, baseY, 0, topY, false, true, false, 0, 0, 0, false);
    };
    // Where the pictures land is measured on a scratch image with the same
    // kind of painter: the screen and the other passes leave their own
    // widths and offsets behind, and an upper level lies left of the start.
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        pass(painter);
    }
    QRect box;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (CBaseSect *s = unit.GetSection(i))
            box = box.united(s->m_rcPicture.normalized());
    if (box.isEmpty())
        return QImage();
    // Room for the end panels and anything else drawn beside a picture.
    constexpr int room = 40;
    box.adjust(-room, -room, room, room);
    QImage image(box.size(), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Moves the measured box's corner to the image's origin; sections left of or above zero
        // would be cut off otherwise.
        painter.translate(-box.topLeft());
        pass(painter);
    }
    const QRect ink = inkBounds(image);
    if (ink.isNull())
        return QImage();
    // Keeps a rim of two pixels round the ink, as far as the image reaches.
    return image.copy(ink.adjusted(-2, -2, 2, 2).intersected(image.rect()));
}

double zolva::drawings::CalcSplitDrawingOffset(COffer &unit)
{
    if (unit.GetSectionCount() == 0 || unit.m_bCalcOff || unit.PosRipresa < 1)
        return 0.0;
    double offset = 0.0;
    for (int i = 0; i < unit.PosRipresa; ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s)
            continue;
        // With no painter the call serves only for the width, and the drawing x is the same for
        // each section. Lower sections of 40 and upper ones of 70 before the split give an offset
        // of 30.
        const double w = zolva::drawings::DrawSectionPicture(*s, nullptr, int(unit.m_dDrawingX), 10, 0, 110, false);
        offset += s->IsUpperLevel() ? w : -w;
    }
    return offset;
}

void zolva::drawings::AddDamperBladesY(COffer &unit, double x, double y, int face, double length, CArrayCad &cad,
                                       int group, int number)
{
    // Only whole blades of 89.95 fit, and the rest is shared between both ends: length 500 gives 5
    // blades, 50.25 left over and the first one at y + 25.125.
    const int n = int(std::trunc(length / 89.95));
    if (n <= 0)
        return;
    const double depth = unit.m_nDamperFrameDepth;
    // Centres a depth of 84.71 in the frame and takes its far side: depth 100 leaves 7.645 on each
    // side, so bx is x + 92.355.
    const double bx = x + depth - (depth - 84.71) / 2.0;
    for (int k = 0; k < n; ++k) {
        infoOggettiCad o;
        o.kind = 4;
        o.view = std::int16_t(face);
        o.x1 = o.x2 = bx;
        o.y1 = o.y2 = y + (length - n * 89.95) / 2.0 + k * 89.95;
        o.value1 = k % 2 == 0 ? 0.0 : 1.57079632679485;
        o.text = QStringLiteral("Aletta");
        o.group = std::int16_t(group);
        o.number = number;
        cad.AddObject(o);
    }
}

void zolva::drawings::AddDamperBladesX(COffer &unit, double x, double y, int face, double length, CArrayCad &cad,
                                       int group, int number)
{
    // The length is cut to an integer and divided as one: 500 gives 390 / 100 + 1 = 4 blades, at x
    // + 55, 155, 255 and 355.
    const int n = (int(length) - 110) / 100 + 1;
    if (n <= 0)
        return;
    const int depth = unit.m_nDamperFrameDepth;
    for (int k = 0; k < n; ++k) {
        infoOggettiCad o;
        o.kind = 2;
        o.view = std::int16_t(face);
        o.x1 = o.x2 = x + 55 + 100 * k;
        // The depth is an integer here, so an odd one loses its half: 105 puts the blades at y +
        // 52.
        o.y1 = o.y2 = y + depth / 2;
        o.value1 = k % 2 == 0 ? 0.0 : 1.57079632679485;
        o.text = QStringLiteral("Aletta");
        o.group = std::int16_t(group);
        o.number = number;
        cad.AddObject(o);
    }
}
