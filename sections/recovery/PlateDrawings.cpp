// The plate heat recovery in the drawings: its schematic picture (by
// recirculation, arrangement, return fan and bypass) with the pictures of
// its end dampers, filter bank, joints and louvres, its block names, the
// filter block and damper openings of the layout drawing, the front damper
// objects of a stacked unit and the opening position the casing asks for.

#include "sections/recovery/RecupStaticoSect.h"

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "drawings/DrawingServices.h"
#include "model/Offer.h"
#include "platform/Paths.h"
#include "sections/recovery/RecoveryPictures.h"
#include "sections/recovery/SerrandeSect.h"
#include "drawings/SectionDrawings.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace recovery_option;

namespace {

using Part = zolva::recovery::PartPicture;
using zolva::recovery::DisplayScale;
using zolva::recovery::HasAttributeContext;

// Built from two corners, so right() and bottom() give back exactly the numbers passed in, while
// width() is one more than right - left. The damper methods rely on these edges and not on the
// width.
QRect Span(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// Each position has one picture for a bare opening and one for the other executions, so inside and
// outside mounting share a picture and differ only in where the caller places it.
QString DamperPicture(CBaseSect &d, bool top)
{
    if (top)
        return d.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly ? QStringLiteral("serrsupRecForo.emf")
                                                                           : QStringLiteral("serrsupRec.emf");
    return d.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly ? QStringLiteral("serrsupRecForoVert.emf")
                                                                       : QStringLiteral("serrFrontRec.emf");
}

} // namespace

// ---- the end dampers of the schematic --------------------------------------------

void CRecuperatoreSect::DrawTopDamperAtStart(QPainter *dc, QRect rect, CBaseSect &damper, bool)
{
    const Part p(DamperPicture(damper, true));
    // The damper starts a quarter of its own width in from the casing's edge: with rect.left() at
    // 100 and a picture 40 wide it spans 110 to 150.
    const int left = rect.left() + p.w() / 4, right = left + p.w();
    const bool outside = damper.GetAccessoryValue(kDamperExecution) == kDamperOutside;
    int top = rect.top(), bottom = top + (HasAttributeContext(dc) ? p.h() : 50);
    // An outside damper stands on top of the casing, its lower edge on rect.top(); otherwise it
    // hangs down into the casing from that line.
    if (outside) {
        top = rect.top() - p.h();
        bottom = rect.top();
    }
    // y grows downwards, so the minimum can only raise the picture's top. This runs with a null
    // painter too, which is how DrawPicture measures without drawing.
    m_rcPicture.setTop(std::min(m_rcPicture.top(), top));
    p.Draw(dc, Span(left, top, right, bottom));
    if (GetAccessoryValue(kPlateFilter) != kPlateNoFilter) {
        const Part filter(QStringLiteral("filtrisupRec.emf"));
        // The filter hangs directly under an inside damper. Under an outside one it begins 5 below
        // the casing's top edge, because bottom is then that edge itself.
        const int t = bottom + (outside ? 5 : 0);
        filter.Draw(dc, Span(left, t, right, t + filter.h()));
    }
    if (damper.GetAccessoryValue(92) == 244) {
        const Part joint(QStringLiteral("giunto.emf"));
        joint.Draw(dc, Span(left, top - joint.h() / 2, right, top));
    }
}

void CRecuperatoreSect::DrawTopDamperAtEnd(QPainter *dc, QRect rect, CBaseSect &damper, bool stacked)
{
    // In a stacked unit the end damper goes to the front whatever its accessory 226 says, so 680
    // and 681 give the same drawing there.
    if (stacked) {
        DrawFrontDamperAtEnd(dc, rect, damper, stacked);
        return;
    }
    const Part p(DamperPicture(damper, true));
    // Mirror of the start: with rect.right() at 500 and a picture 40 wide the damper spans 450 to
    // 490.
    const int right = rect.right() - p.w() / 4, left = right - p.w();
    int top = rect.top(), bottom = top + p.h();
    if (damper.GetAccessoryValue(kDamperExecution) == kDamperOutside) {
        top = rect.top() - p.h();
        bottom = rect.top();
    }
    p.Draw(dc, Span(left, top, right, bottom));
    // Follows the joint upwards so that the picture's top takes it in as well as the damper.
    int highest = top;
    if (damper.GetAccessoryValue(92) == 244) {
        const Part joint(QStringLiteral("giunto.emf"));
        highest = top - joint.h() / 2;
        joint.Draw(dc, Span(left, highest, right, top));
    }
    m_rcPicture.setTop(std::min(m_rcPicture.top(), highest));
}

void CRecuperatoreSect::DrawFrontDamperAtStart(QPainter *dc, QRect rect, CBaseSect &damper, bool)
{
    const Part p(DamperPicture(damper, false));
    const int mounting = damper.GetAccessoryValue(kDamperExecution);
    int left = rect.left(), right = left + p.w();
    // With rect.left() at 100 and a picture 30 wide, 683 gives 70 to 100 (in front of the casing),
    // 743 gives 100 to 128 and other values give 100 to 130.
    if (mounting == 683) {
        left = rect.left() - p.w();
        right = rect.left();
    } else if (mounting == 743) {
        right = rect.left() + p.w() - 2;
    }
    const int top = rect.top() + p.h() / 4, bottom = top + p.h();
    p.Draw(dc, Span(left, top, right, bottom));
    int leftmost = left;
    if (GetAccessoryValue(kPlateFilter) != kPlateNoFilter) {
        const Part filter(QStringLiteral("filtrilatRec.emf"));
        // The filter stands 4 behind the damper, on the casing's side, and takes the damper's top
        // and bottom.
        const int l = right + 4;
        filter.Draw(dc, Span(l, top, l + filter.w(), bottom));
        leftmost = std::min(leftmost, l);
    }
    // The outer edge moves left as parts are added, so the louvre lands against the joint when
    // there is one and against the damper when there is none. With the edge at 70 and a joint 15
    // wide, the joint begins at int(62.5) = 62 and the louvre ends there.
    int edge = left;
    if (damper.GetAccessoryValue(92) == 244) {
        const Part joint(QStringLiteral("giuntoV.emf"));
        const int l = int(edge - 0.5 * joint.w());
        joint.Draw(dc, Span(l, top, edge, bottom));
        edge = l;
    }
    if (damper.GetAccessoryValue(91) == 242) {
        const Part louvre(QStringLiteral("grigliap.emf"));
        louvre.Draw(dc, Span(edge - louvre.w(), top, edge, bottom));
    }
    m_rcPicture.setLeft(std::min(m_rcPicture.left(), leftmost));
}

void CRecuperatoreSect::DrawFrontDamperAtEnd(QPainter *dc, QRect rect, CBaseSect &damper, bool stacked)
{
    const Part p(DamperPicture(damper, false));
    const int mounting = damper.GetAccessoryValue(kDamperExecution);
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!stacked) {
        if (mounting == 683) {
            left = rect.right();
            right = left + p.w();
        } else {
            right = rect.right();
            left = right - p.w();
        }
        top = rect.top() + p.h() / 4;
        bottom = top + p.h();
        m_rcPicture.setRight(std::max(m_rcPicture.right(), right));
        // Only the inner edge moves by 2, so the right edge already merged into m_rcPicture stays
        // valid.
        if (mounting == 743)
            left = rect.right() - p.w() + 2;
    } else {
        // In a stacked unit the end damper moves to the left edge near the bottom, half its height
        // above it: with rect.bottom() at 300 and a picture 40 high it spans 240 to 280.
        if (mounting == 683) {
            left = rect.left() - p.w();
            right = rect.left();
        } else {
            left = rect.left();
            right = left + p.w();
        }
        bottom = rect.bottom() - p.h() / 2;
        top = bottom - p.h();
        m_rcPicture.setLeft(std::min(m_rcPicture.left(), left));
        if (mounting == 743)
            right = rect.left() + p.w() - 2;
    }
    p.Draw(dc, Span(left, top, right, bottom));
    // The side facing away from the casing, left when stacked and right otherwise. Joint and
    // louvre are added outwards from it, so both the direction and the louvre's picture depend on
    // stacked.
    int outer = stacked ? left : right;
    if (damper.GetAccessoryValue(92) == 244) {
        const Part joint(QStringLiteral("giuntoV.emf"));
        const int half = int(0.5 * joint.w());
        const int l = stacked ? outer - half : outer, r = stacked ? outer : outer + half;
        joint.Draw(dc, Span(l, top, r, bottom));
        outer = stacked ? l : r;
    }
    if (damper.GetAccessoryValue(91) == 242) {
        const Part louvre(stacked ? QStringLiteral("grigliap.emf") : QStringLiteral("grigliaprot.emf"));
        louvre.Draw(dc, stacked ? Span(outer - louvre.w(), top, outer, bottom) : Span(outer, top, outer + louvre.w(), bottom));
    }
}

// ---- the plate section --------------------------------------------------------------

QString CRecupStaticoSect::PictureFileFor() const
{
    if (!m_pOffer)
        return QString();
    // Only kRecirculationDamper counts here; another value, kRecirculationVariant included, gives
    // the picture without recirculation.
    const bool recirculation = Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationDamper;
    const bool sideBySide = GetAccessoryValue(86) == 230;
    const int bypass = GetAccessoryValue(kPlateBypass);
    const bool inner = bypass == 237 || bypass == 894, outer = bypass == 563 || bypass == 893;
    QString family;
    // The upper return fan matters only with recirculation and accessory 86 at 230. Such a unit
    // with its return fan not upper and bypass 563 gives "stat1ByPassRSMEst.emf"; without
    // recirculation the same unit gives "stat1ByPassSMest.emf".
    if (!recirculation)
        family = sideBySide ? QStringLiteral("stat1") : QStringLiteral("stat2");
    else if (!sideBySide)
        family = QStringLiteral("stat2");
    else
        family = m_pOffer->m_bReturnFanUpper ? QStringLiteral("stat3") : QStringLiteral("stat1");
    const QString r = recirculation ? QStringLiteral("R") : QString();
    if (inner)
        return family + QStringLiteral("ByPass") + r + QStringLiteral("SM.emf");
    if (outer) {
        // The one family whose file writes "est" in lower case.
        const bool lower = family == QLatin1String("stat1") && !recirculation;
        return family + QStringLiteral("ByPass") + r + (lower ? QStringLiteral("SMest.emf") : QStringLiteral("SMEst.emf"));
    }
    // The name must end in ".emf": DrawPicture cuts off the last four characters to add its
    // suffixes, and GetBlockFileName searches for the extension.
    return family + r + QStringLiteral("SM.emf");
}

// Works out the file name and rectangle, loads and paints the picture, then lets the end dampers
// widen m_rcPicture. With draw false it still sets the overlap, the name, the trims and the
// rectangle. The result is the width of the section's own picture, without the dampers that reach
// beyond it, or 0 when nothing was placed.
int CRecupStaticoSect::DrawPicture(QPainter *dc, int left, int bottom, int right, int top, bool draw)
{
    // Without a display scale (off the user-interface thread, no screen)
    // nothing is placed: the overlap and the pictures would be guesses.
    const std::optional<double> scale = DisplayScale();
    if (!scale || !m_pOffer || m_pOffer->m_bLoading)
        return 0;
    COffer &u = *m_pOffer;
    const double s = *scale;
    // The picture is raised by this much: at a scale of 1.5 without an attribute context it is
    // 52.5. A stacked unit has no overlap.
    m_dOverlap = u.Verticale ? 0.0 : (HasAttributeContext(dc) ? 60.0 : 35.0) * s;
    const QString name = PictureFileFor();
    // Keeps the plain name, before the base and diagonal suffixes, because GetBlockFileName adds
    // its own suffixes to it.
    m_strPictureName = name;
    QString file = name;
    // The order of the suffixes is part of the file name: "stat2SM.emf" becomes "stat2SMp.emf" and
    // then "stat2SMpKling.emf".
    if (u.Basamento == 2 || u.Basamento == 4)
        file = file.left(file.size() - 4) + QStringLiteral("p.emf");
    if (UsesPlateDiagonal())
        file.replace(QLatin1String(".emf"), QLatin1String("Kling.emf"));
    top = int(top - m_dOverlap);
    int w = 0;
    const double aspect = m_picture.GetAspectRatio();
    // A scaled print takes the width it was given, where right at 0 means none was. Otherwise the
    // width follows from the height, overlap included: 200 high gives 400 at an aspect ratio of
    // 0.5, or 160 at a percentage of 80.
    if (AppState().m_bPrintScaledNow && right != 0)
        w = right - left;
    else if (AppState().m_bDrawScaled && aspect > 0.0)
        w = int((bottom - top) / aspect);
    else
        w = int((bottom - top) / 100.0 * m_nPercentage);
    // left is the edge the section starts from. Right to left it grows the other way: from 500
    // with a width of 160 it covers 340 to 500. The width returned is the same in both directions.
    if (u.m_bRightToLeft) {
        right = left;
        left -= w;
    } else {
        right = left + w;
    }
    const int brand = DrawingSettings().brand;
    const bool band = brand == 2 || brand == 3 || brand == 7;
    // A Basamento outside 1 to 5 leaves the trim as it was before the call.
    switch (u.Basamento) {
    case 1: m_nPictureBottomTrim = band ? 13 : 11; break;
    case 2: case 4: m_nPictureBottomTrim = band ? 0 : 1; break;
    case 3: case 5: m_nPictureBottomTrim = 0; break;
    default: break;
    }
    m_picture.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, file));
    const QRect rect = Span(left, top, right, bottom);
    if (draw && dc) {
        m_picture.Draw(*dc, QRectF(QPointF(left, top), QPointF(right, bottom)), m_nPictureLeftTrim, m_nPictureBottomTrim);
        if (band && (u.Basamento == 2 || u.Basamento == 4) && m_nPictureBottomTrim == 0) {
            const QString stem = file.left(file.size() - 4);
            // For these two bases the names built above end in "p" unless "Kling" follows it, so
            // the white strip covers the foot of the diagonal pictures and leaves the plain "p"
            // ones alone.
            if (!stem.endsWith(QLatin1Char('p')) || stem.endsWith(QLatin1String("sep"))) {
                const int h = !u.Verticale ? 10 : (u.m_bBitmapRendering ? 13 : 8);
                dc->fillRect(QRectF(QPointF(left, bottom - h), QPointF(right, bottom)), Qt::white);
            }
        }
    }
    // Must be set before the dampers are drawn, since they only extend the rectangle they find.
    m_rcPicture = rect;
    const int p1 = Damper(0).GetAccessoryValue(226), p3 = Damper(2).GetAccessoryValue(226);
    const auto placed = [](int p) { return p == 680 || p == 681; };
    // Both end dampers need a position, 680 on top or 681 in front; if either has none, neither is
    // drawn.
    if (placed(p1) && placed(p3)) {
        QPainter *target = draw ? dc : nullptr;
        if (p1 == 680)
            DrawTopDamperAtStart(target, rect, Damper(0), u.Verticale != 0);
        else
            DrawFrontDamperAtStart(target, rect, Damper(0), u.Verticale != 0);
        if (p3 == 680)
            DrawTopDamperAtEnd(target, rect, Damper(2), u.Verticale != 0);
        else
            DrawFrontDamperAtEnd(target, rect, Damper(2), u.Verticale != 0);
    }
    return right - left;
}

QString CRecupStaticoSect::GetBlockFileName(int view)
{
    // Cleared on each call; AddDwgBlocks adds it to the height of the filter block.
    m_dLayoutRaise = 0.0;
    // The block follows the unit's options, whether or not the strip has
    // drawn the picture yet.
    const QString name = m_pOffer ? PictureFileFor() : m_strPictureName;
    const qsizetype dot = name.indexOf(QLatin1String(".emf"), 0, Qt::CaseInsensitive);
    QString stem = dot >= 0 ? name.left(dot) : name;
    // Every plate block is drawn from the "stat2" family.
    stem.replace(QLatin1String("stat3"), QLatin1String("stat2"));
    stem.replace(QLatin1String("stat1"), QLatin1String("stat2"));
    QString block;
    // "stat3RSM.emf" has become "stat2RSM" by now. For a tall unit of execution type 3 it grows to
    // "stat2RSMbig.dwg", then "stat2RSMbigFL.dwg", and with the plate diagonal
    // "stat2RSMbigFLKling.dwg". Each step replaces ".dwg", so the suffixes line up in the order of
    // the code.
    if (view == 1) {
        const bool tall = m_pOffer && GetHeight() > m_pOffer->GetOnePieceHeightLimit();
        block = stem + (tall ? QStringLiteral("big.dwg") : QStringLiteral(".dwg"));
        if (m_pOffer && m_pOffer->IsExecutionType3(false))
            block.replace(QLatin1String(".dwg"), QLatin1String("FL.dwg"));
    } else {
        block = stem + (m_pOffer && m_pOffer->latoispezione == 1 ? QStringLiteral("PT1.dwg") : QStringLiteral("PT2.dwg"));
    }
    if (UsesPlateDiagonal())
        block.replace(QLatin1String(".dwg"), QLatin1String("Kling.dwg"));
    return block;
}

// Inserts the filter block and then the damper openings: d3, d1 and the recirculation damper. It
// needs the section's quote row and does nothing without it. The result is 0 in every case, so it
// tells a caller nothing about success.
double CRecupStaticoSect::AddDwgBlocks(int view, bool insert)
{
    if (!insert || !m_pOffer)
        return 0.0;
    COffer &u = *m_pOffer;
    const std::optional<CQuoteAccessor> quote = FindQuoteRow(m_nType);
    if (!quote)
        return 0.0;
    const auto Q = [&quote](int column) { return quote->Column(column); };
    CSerrandeSect &d1 = Damper(0), &d3 = Damper(2);
    const bool j1 = d1.GetAccessoryValue(kDamperExecution) == kDamperInside,
               j3 = d3.GetAccessoryValue(kDamperExecution) == kDamperInside;
    const bool o1 = d1.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly,
               o3 = d3.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly;
    const bool r = Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationVariant;
    const bool exec3 = u.IsExecutionType3(false);
    const CRectD &L = m_rcDrawing;
    if (view == 1 && HasFilter()) {
        double x = 0.0, y = 0.0;
        QString block;
        if (d1.GetAccessoryValue(226) == 680) {
            block = QStringLiteral("filtrisuprec.dwg");
            x = L.x1 + Q(3);
            // An inside damper takes up Q(10) above the filter: with y2 at 1000, Q(15) at 40 and
            // Q(10) at 160 the block sits at 800, and without that damper at 960.
            y = L.y2 - Q(15) - (j1 ? Q(10) : 0.0);
        } else {
            block = QStringLiteral("filtrilatrec.dwg");
            x = L.x1 + 0.76;
            y = L.y2 - Q(5) - Q(10) - 1.5 - (exec3 ? 3.0 : 0.0);
        }
        zolva::drawings::InsertDwgBlock(*this, block, x, y + m_dLayoutRaise, 0, 0, true, u.m_bRightToLeft != 0, false,
                                        1, 1.0, 1.0, false);
    }
    // Cleared first because only the front branch of an unstacked unit sets the flag again;
    // otherwise it would last from an earlier drawing with other options.
    d1.m_bFarEnd = d3.m_bFarEnd = false;
    // A copy, so that the changed x1 reaches only d3's openings; d1 and the recirculation damper
    // still use the section's true rectangle.
    CRectD R = L;
    if (!u.Verticale)
        R.x1 = -1.0;
    if (u.Verticale) {
        zolva::drawings::DrawFrontOpening(*this, R, nullptr, &d3, true, view, 0, j3, o3);
    } else if (d3.GetAccessoryValue(226) == 680) {
        if (!exec3) {
            double offset = 0.0;
            // With both dampers on top, d3 takes what the length leaves: 1500 long with damper
            // heights of 300 and 400 gives 1500 - 200 - 300 - 400 = 600. The first test goes
            // before this one, so a d1 as wide as the inner height, or an inner width over 2350,
            // gives 150 instead.
            if (d1.m_infoSection.m_dWidth == u.GetInnerHeightAt(99) || u.GetInnerWidthAt(99, 0) > 2350)
                offset = 150;
            else if (d1.GetAccessoryValue(226) == 680)
                offset = GetLength() - 200 - d1.m_infoSection.m_dHeight - d3.m_infoSection.m_dHeight;
            else
                offset = 200;
            // front() needs at least one element in the list already. For execution type 3 the
            // stored offset is left untouched.
            d3.m_infoSection.m_arrOffsetY.front() = offset;
        }
        zolva::drawings::DrawTopOpening(*this, R, nullptr, &d3, true, view, 2, j3, true);
    } else {
        d3.m_bFarEnd = true;
        if (!o3)
            zolva::drawings::DrawFrontOpening(*this, R, nullptr, &d3, true, view, 1, j3, false);
    }
    if (d1.GetAccessoryValue(226) == 680) {
        // With a panel 50 thick the offset is 150, or 50 when the damper is as wide as the inner
        // height and leaves no room for the extra 100.
        if (!exec3)
            d1.m_infoSection.m_arrOffsetY.front() =
                u.GetPanelThickness(true) + (d1.m_infoSection.m_dWidth == u.GetInnerHeightAt(99) ? 0.0 : 100.0);
        zolva::drawings::DrawTopOpening(*this, L, nullptr, &d1, true, view, 2, j1, true);
    } else {
        zolva::drawings::DrawFrontOpening(*this, L, nullptr, &d1, true, view, 1, j1, o1);
    }
    if (Damper(1).GetAccessoryValue(kRecirculation) != kRecirculationNone)
        zolva::drawings::DrawRecoveryTopDamper(*this, L, &Damper(1), view, 4, r ? QStringLiteral("679") : QString(),
                                               false);
    return 0.0;
}

// Dimensions the front dampers of a stacked unit; an unstacked one goes to the shared drawing
// code. Two front dampers are dimensioned together, a single one gets its own object with a view
// and values that depend on the face.
void CRecupStaticoSect::AddFrontDamperCad(double x, double x2, double y, int face, CBaseSect *damper, bool flag)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (!u.Verticale) {
        ISectionDrawing::AddFrontDamperCad(x, x2, y, face, damper, flag);
        return;
    }
    CSerrandeSect &d1 = Damper(0), &d3 = Damper(2);
    if (d1.GetAccessoryValue(226) == 681 && d3.GetAccessoryValue(226) == 681) {
        // The pair is dimensioned once, on the call that does not name d3; answering for both
        // would add the dimensions twice. A null damper also passes here, because the null test
        // comes after this block.
        if (damper == &d3)
            return;
        if (!u.IsExecutionType3(false)) {
            const double T = u.GetPanelThickness(true);
            const double inner = u.GetInnerWidthAt(m_nPosition, 0);
            // A damper narrower than the inner width is set in by a further 150: with a panel of
            // 50 and an inner width of 1000, a damper 800 wide gets 200 and one 1000 wide gets 50.
            d3.m_infoSection.m_arrOffsetY.front() = T + (inner != d3.m_infoSection.m_dWidth ? 150.0 : 0.0);
            const double v = GetHeight() - u.GetHeightAt(99) - u.GetProfileAllowance(-1.0);
            // d1 is measured back from the other end: with v at 1200, a height of 300, a panel of
            // 50 and a narrower damper the offset is 1200 - 300 - 50 - 150 = 700.
            d1.m_infoSection.m_arrOffsetY.front() =
                v - d1.m_infoSection.m_dHeight - T - (inner != d1.m_infoSection.m_dWidth ? 150.0 : 0.0);
        }
        AddDamperDimensionsCad(x, face, &d1, &d3);
        return;
    }
    if (!damper)
        return;
    const infoSection &D = damper->m_infoSection;
    infoOggettiCad o;
    o.view = std::int16_t(face == 1 ? 0 : 2);
    o.kind = 5;
    o.x1 = x - 4.0;
    o.x2 = face == 1 ? m_rcDrawing.x2 + (m_nPosition - 1 <= u.PosRipresa ? 0.0 : 3.0) : m_dPlanEndX;
    o.y1 = y;
    o.y2 = y + D.m_dHeight;
    o.style = 1.0;
    // A damper without stored offsets counts as placed at 0.
    const double faceOffset = D.m_arrOffsetY.empty() ? 0.0 : D.m_arrOffsetY.front();
    const double cross = D.m_arrOffsetX.empty() ? 0.0 : D.m_arrOffsetX.front();
    if (face == 1) {
        // Damper, offset and remainder add up to the machine's height: 2000 high with a damper of
        // 600 at 200 leaves 1200. The other face swaps the last two, with the remainder in value2
        // and the offset in value3.
        o.value1 = D.m_dHeight;
        o.value2 = faceOffset;
        o.value3 = u.AltezzaMacchina - D.m_dHeight - faceOffset;
        o.value4 = m_rcDrawing.y2;
    } else {
        o.value1 = D.m_dWidth;
        o.value2 = u.GetWidthAt(m_nPosition) + u.GetProfileAllowance(-1.0) - D.m_dWidth - cross;
        o.value3 = cross;
        o.value4 = m_dPlanTopY;
    }
    m_arrCad.AddObject(o);
}

// Sets only x1, and only when the damper tested is on top; otherwise the rectangle comes back as
// constructed. Face 1 tests the first damper but measures from the third one's face, 1.5 to its
// left (100 gives 98.5), so that face must have been filled in before.
CRectD CRecupStaticoSect::GetOpeningRect(int face)
{
    CRectD at;
    if (face == 1 && Damper(0).GetAccessoryValue(226) == 680)
        at.x1 = Damper(2).m_infoSection.m_rcFace.x1 - 1.0 - 0.5;
    else if (face == 0 && Damper(2).GetAccessoryValue(226) == 680)
        at.x1 = m_rcDrawing.x1;
    return at;
}
