// The section pictures of the unit strip: the picture's name from the
// section kind and its accessories, its place, scale, mirror and bottom cut,
// and the opening and closing end panels as pictures and as CAD blocks.

#include "model/AccessoryIds.h"
#include "drawings/SectionDrawings.h"

#include "db/CachedTables.h"
#include "platform/AppState.h"
#include "drawings/DrawingServices.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zolva::drawings {

namespace {

// Slots of the unit's m_nLevelIndex. The order must match the array, since the values serve
// directly as subscripts; the front openings use slots 0 and 3 as plain numbers.
enum { FirstUpperBefore = 0, LastUpperBefore, FirstUpperAfter, LastUpperAfter, FirstLowerBefore, LastLowerBefore,
       FirstLowerAfter, LastLowerAfter };

QString pictureFile(const QString &name) { return zolva::platform::joinPath(AppState().m_strDisegniPath, name); }

bool isFan(const CBaseSect *s) { return s && s->m_nType == SECT_FAN; }

// Asks only for the mirrored arrangement and does not check that the section is a fan. A null
// section gives false, so list entries can be passed without a test.
bool isReversedFan(const CBaseSect *s)
{
    return s && s->IsArrangementMirrored();
}

// The unit's line-end marker: index (-1 none) and whether it is a plenum.
struct Marker {
    // The default of -1 also serves a section without an offer, which then counts as having no
    // marker.
    int index = -1;
    bool plenum = false, fan = false;
};
Marker markerOf(const COffer &u) { return {u.m_nLineEndIndex, u.m_bLineEndAtPlenum != 0, u.m_bLineEndAtFan != 0}; }

// The size of a picture file, for the panels that are placed by it.
QSizeF pictureSize(const QString &name)
{
    zolva::platform::CEMF p;
    // A failed load gives a default QSizeF, whose height is -1. Callers therefore test the height
    // against 0 before they divide by it.
    if (!p.Load(pictureFile(name)))
        return QSizeF();
    return QSizeF(p.GetWidth(), p.GetHeight());
}

void drawPicture(QPainter *dc, const QString &name, const QRectF &rect, int leftTrim, int bottomTrim)
{
    if (!dc)
        return;
    zolva::platform::CEMF p;
    if (p.Load(pictureFile(name)))
        p.Draw(*dc, rect, leftTrim, bottomTrim);
}

} // namespace

// With reset it only takes the base name from the catalogue and returns before a picture is
// loaded. Without reset it builds the full name from the accessories, loads the picture and sets
// the bottom trim. The early return is what keeps the call to itself below from recurring.
QString LoadPicture(CBaseSect &s, bool reset)
{
    if (reset) {
        const infoCfgSezione *row = nullptr;
        for (const infoCfgSezione &r : CatalogueBlocks().m_arrSectionConfig)
            if (r.IDSEZIONE == s.m_nType) {
                row = &r;
                break;
            }
        // A section type without a row of its own borrows the last row of the table. Only an empty
        // table leaves the name empty.
        if (!row && !CatalogueBlocks().m_arrSectionConfig.empty())
            row = &CatalogueBlocks().m_arrSectionConfig.back();
        s.m_strPictureBaseName = row ? row->strNomeBase.left(255) : QString();
        s.m_strPictureName = s.m_strPictureBaseName.left(128);
        for (QString &p : s.m_arrPictureParts)
            p.clear();
        return s.m_strPictureName;
    }
    // A section whose constructor took no base name (its type was set
    // after it) takes it now.
    if (s.m_strPictureBaseName.isEmpty())
        LoadPicture(s, true);
    const COffer *u = s.GetOffer();
    const Marker m = u ? markerOf(*u) : Marker();
    const int pos = s.GetPosition();
    // If the base name is still empty, the name and picture held so far stay, and only the trim is
    // worked out again.
    if (!s.m_strPictureBaseName.isEmpty()) {
        for (QString &p : s.m_arrPictureParts)
            p.clear();
        // In the order of the accessory ids: a later accessory overwrites an
        // earlier one in its slot.
        for (auto it = s.m_mapAccessori.cbegin(); it != s.m_mapAccessori.cend(); ++it) {
            // A value that is not in the table, or that has no file text, adds nothing to the
            // name.
            const auto value = s.m_mapValAccessori.constFind(it->m_nIdValAccessorio);
            if (value == s.m_mapValAccessori.cend() || value->m_strFile.isEmpty())
                continue;
            const QString text = value->m_strFile;
            // The last character names the slot and the last two are cut off. A text of "ab_3"
            // puts "ab" in slot 3. A text that does not end in a digit goes to slot 0.
            const QChar digit = text.back();
            const int slot = digit.isDigit() ? digit.digitValue() : 0;
            s.m_arrPictureParts[size_t(slot)] = text.left(text.size() - 2);
        }
        // The parts are joined by slot number, not by accessory order, so the digit at the end of
        // each text fixes its place in the file name.
        QString name = s.m_strPictureBaseName;
        for (const QString &p : s.m_arrPictureParts)
            name += p;
        if (m.index != -1 && !m.plenum && pos - 1 > m.index)
            name += QStringLiteral("vert");
        name += QStringLiteral(".emf");
        if (!s.m_picture.Load(pictureFile(name))) {
            // Eight characters are "vert" and ".emf" together, so "abcvert.emf" falls back to
            // "abc.emf" when there is no upright picture.
            name.chop(8);
            name += QStringLiteral(".emf");
            s.m_picture.Load(pictureFile(name));
        }
        // The name is stored whichever load succeeded, or neither, because the block file names
        // are derived from it.
        s.m_strPictureName = name;
    }
    // The bottom cut: what the base frame or the feet leave of the picture.
    if (u) {
        const bool plenumCase = m.plenum && pos - 1 > m.index;
        // The stacked and plenum cases come before the base frame, whose kind then no longer
        // matters. A Basamento outside 1 to 5 leaves the trim as it was.
        const bool stackedCase = (u->Verticale && pos <= u->PosRipresa) || s.IsUpperLevel();
        if (plenumCase || stackedCase)
            s.m_nPictureBottomTrim = 11;
        else if (u->Basamento == 1)
            s.m_nPictureBottomTrim = 11;
        else if (u->Basamento == 2 || u->Basamento == 4)
            s.m_nPictureBottomTrim = 1;
        else if (u->Basamento == 3 || u->Basamento == 5)
            s.m_nPictureBottomTrim = 0;
        const int brand = DrawingSettings().brand;
        // These brands replace the trim chosen above outright. Their 0 for the remaining frames is
        // also what lets DrawPicture paint its white strip.
        if (brand == 2 || brand == 3 || brand == 7)
            s.m_nPictureBottomTrim = plenumCase ? 13 : stackedCase ? 14 : u->Basamento == 1 ? 13 : 0;
    }
    return s.m_strPictureName;
}

// Turns the strip's picture name into a block name: "abc.emf" gives "abc.dwg" for kind 1 and
// "abcPT.dwg" for the other kinds. The blocks thus follow the same accessories as the picture.
QString GetBlockFileName(CBaseSect &s, int kind)
{
    if (s.m_strPictureName.isEmpty()) // the layout drawing before any strip
        LoadPicture(s, false);
    const QString &name = s.m_strPictureName;
    const int dot = name.indexOf(QLatin1String(".emf"), 0, Qt::CaseInsensitive);
    const QString stem = dot >= 0 ? name.left(dot) : name;
    return stem + (kind == 1 ? QStringLiteral(".dwg") : QStringLiteral("PT.dwg"));
}

// Gives the name back unchanged unless the unit has the flag, the brand has a suffix and the
// variant exists. Callers can therefore pass each block name through it.
QString FcLwVariant(const COffer *u, const QString &name)
{
    if (!u || !u->m_bFcLwModel || !name.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive))
        return name;
    const int brand = DrawingSettings().brand;
    QString suffix;
    if (brand == 2 || brand == 3)
        suffix = QStringLiteral("-LW.dwg");
    else if (brand == 1 || brand == 5 || brand == 7)
        suffix = QStringLiteral("-FC.dwg");
    else
        return name;
    const QString variant = name.left(name.size() - 4) + suffix;
    // The file looked for is a .dxf although the name returned ends in .dwg. For brand 2,
    // "apresm.dwg" becomes "apresm-LW.dwg" only if "apresm-LW.dxf" is in the variant folder.
    const QString onDisk = zolva::platform::resolveNoCase(
        zolva::platform::toNativePath(VariantFolder(DrawingSettings()) + variant.left(variant.size() - 4) +
                                      QStringLiteral(".dxf")));
    return QFileInfo::exists(onDisk) ? variant : name;
}

// Returns the length the section takes on the strip, so that the caller can place the next one.
// With draw false it does the same placing and sets m_rcPicture, but paints nothing.
int DrawPicture(CBaseSect &s, QPainter *dc, int rl, int rt, int rr, int rb, bool draw)
{
    COffer *pu = s.GetOffer();
    if (!pu)
        return 0;
    COffer &u = *pu;
    LoadPicture(s, false);
    const int pos = s.GetPosition();
    const Marker mk = markerOf(u);
    const int count = u.GetSectionCount();
    const int upperEnd = u.GetSplitOrUpperEnd();
    const bool upper = s.IsUpperLevel();
    // 2. The vertical range.
    int bottom, top;
    if (upper) {
        const CBaseSect *at = u.GetSection(upperEnd);
        // An upper section stands on the top of the given rectangle. With rt at 200 and an overlap
        // of 60 it reaches up to 140; an overlap of 0, or no section at that index, gives 80 units
        // of height and a top of 120.
        bottom = rt;
        top = rt - (at ? const_cast<CBaseSect *>(at)->GetOverlap() : 0);
        if (top == rt)
            top = rt - 80;
    } else {
        bottom = rb;
        top = rt;
    }
    // The section's own overlap is added to the height before the extent is taken, so it also
    // makes the picture longer.
    top -= s.GetOverlap();
    // 3-4. Vertical, and the extent.
    const bool vertical = mk.index != -1 && !mk.plenum && pos - 1 > mk.index;
    const double aspect = s.m_picture.GetAspectRatio();
    int extent;
    // The aspect is height over width. A height of 200 with an aspect of 2 gives a width of 100;
    // by percent, a share of 60 gives 120. Past the marker the given width is the fixed side and
    // the extent becomes a height.
    if (!vertical && AppState().m_bPrintScaledNow && rr != 0 && rl != 0 && !u.m_bRightToLeft)
        extent = rr - rl;
    else if (!AppState().m_bDrawScaled || aspect <= 0.0) // without a picture: the width by percent
        extent = int((bottom - top) / 100.0 * s.m_nPictureWidthShare);
    else if (!vertical)
        extent = int((bottom - top) / aspect);
    else
        extent = int((rr - rl) * aspect);
    // 5. Placement.
    int left = rl, right = rr;
    // In a right-to-left unit the picture hangs from its right edge, and the upright and
    // upper-level placements below are passed over.
    if (u.m_bRightToLeft) {
        left = right - extent;
    } else if (vertical) {
        top = bottom - extent;
    } else {
        right = left + extent;
        // Upper sections up to this one are laid out leftwards from rl. If a closing panel will
        // follow, the picture moves 6 units left to make room for it. The call only asks, but it
        // still clears the section's overlap.
        if (upper && pos <= upperEnd + 1) {
            right = rl;
            left = rl - extent;
            if (zolva::drawings::DrawEndPanel(s, dc, left, right, bottom, top, true, false)) {
                left -= 6;
                right -= 6;
                extent += 3;
            }
        }
    }
    // 6. Mirroring.
    bool mirrored = s.m_bReversed != 0;
    // The mirror starts from the section's own flag, and the loops below overwrite it, so the last
    // rule that applies wins. Changing their order changes which fan decides.
    const CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr;
    const int P = u.PosRipresa;
    if (u.m_bUpperLevelPresent && split) {
        for (int i = 0; i <= count; ++i) {
            const CBaseSect *x = i < count ? u.GetSection(i) : nullptr;
            if (!x)
                continue;
            const bool fanUp = isFan(x) && x->IsUpperLevel();
            // At a rotary recovery an upper-level fan mirrors the upper sections, and a reversed
            // fan takes the mirror off again for sections that are not fans.
            if (split->m_nType == SECT_ROTARY_RECOVERY) {
                if (fanUp && upper)
                    mirrored = true;
                if (isReversedFan(x) && !isFan(&s))
                    mirrored = false;
            } else if (fanUp) {
                const int xp = x->GetPosition();
                const bool reversed = isReversedFan(x) && !isFan(&s);
                // An upper fan decides for the upper sections on its own side of the split and for
                // the lower ones on the other side. Before the split they are mirrored if it is
                // reversed, after it if it is not. A fan's own picture takes no account of the
                // reversal.
                if (xp < P && ((upper && pos < P) || (!upper && pos > P))) {
                    mirrored = reversed;
                } else if (xp > P && ((upper && pos > P) || (!upper && pos < P))) {
                    mirrored = !reversed;
                }
            }
        }
    }
    // Reversed fans of the lower level come second and can only switch the mirror on. At a plate
    // recovery they reach the lower sections on their side and the upper ones across; otherwise
    // they reach the whole lower level except fans.
    for (int i = 0; i < std::int16_t(count); ++i) {
        const CBaseSect *x = u.GetSection(i);
        if (!x || !isReversedFan(x) || x->IsUpperLevel())
            continue;
        if (split && split->m_nType == SECT_PLATE_RECOVERY) {
            const int xp = x->GetPosition();
            const bool sameSide = (xp < P && pos < P) || (xp > P && pos > P);
            if (((!upper && sameSide) || (upper && !sameSide)) && !isFan(&s))
                mirrored = true;
        } else if (!upper && !isFan(&s)) {
            mirrored = true;
        }
    }
    if (upper && !isFan(&s) && !split)
        for (int i = 0; i <= count; ++i) {
            const CBaseSect *x = i < count ? u.GetSection(i) : nullptr;
            if (x && isReversedFan(x) && x->IsUpperLevel())
                mirrored = true;
        }
    if (draw)
        mirrored = s.MapFlag(mirrored);
    // These sections are never drawn mirrored. The test has to follow MapFlag, which could
    // otherwise turn the mirror on again.
    if (s.m_nType == SECT_JOINT || s.m_nType == SECT_PLATE_RECOVERY || s.m_nType == SECT_ROTARY_RECOVERY)
        mirrored = false;
    // 7. A mirrored rectangle has its sides exchanged.
    if (mirrored) {
        // With left at 100 and an extent of 50 the sides become 150 and 99. The negative width is
        // what makes the picture come out reversed, and the - 1 is taken back in step 10.
        const int l = left + extent, r = left - 1;
        left = l;
        right = r;
    }
    // 8. The opening panel takes its room on the left.
    const double outLeft = std::min(left, right), outRight = std::max(left, right);
    // The panel is only asked for here and is drawn in step 11, when the picture's final left edge
    // is known. A panel of 20 by 200 beside a section 100 high moves the picture 10 to the right.
    if (DrawStartPanel(s, dc, outLeft, outRight, bottom, top, true, false) && (pos <= u.PosRipresa || !u.Verticale)) {
        const QSizeF panel = pictureSize(QStringLiteral("apreSM.emf"));
        if (panel.height() > 0) {
            const int shift = int(panel.width() * (bottom - top) / panel.height());
            left += shift;
            right += shift;
        }
    }
    // 9. The picture, and the white strip of a raised base frame.
    if (draw && dc) {
        s.m_picture.Draw(*dc, QRectF(QPointF(left, top), QPointF(right, bottom)), s.m_nPictureLeftTrim,
                         s.m_nPictureBottomTrim);
        const int brand = DrawingSettings().brand;
        if ((brand == 2 || brand == 3 || brand == 7) && (u.Basamento == 2 || u.Basamento == 4) &&
            s.m_nPictureBottomTrim == 0) {
            const QString stem = s.m_strPictureName.left(s.m_strPictureName.size() - 4);
            // A stem ending in "p" keeps its lower strip, except where that letter belongs to
            // "sep".
            const bool keepStrip = stem.endsWith(QLatin1Char('p')) && !stem.endsWith(QLatin1String("sep"));
            if (!keepStrip) {
                const int k = !u.Verticale ? 10 : (u.m_bBitmapRendering ? 13 : 8);
                dc->fillRect(QRectF(QPointF(std::min(left, right), bottom - k), QPointF(std::max(left, right), bottom)),
                             Qt::white);
            }
        }
    }
    // 10. The sides back, and the picture's rectangle.
    if (mirrored) {
        // Undoes step 7, including a shift made for the opening panel: sides of 160 and 109 come
        // back as 110 and 160. Panels and rectangle need the sides in their natural order.
        const int l = right + 1, r = left;
        left = l;
        right = r;
    }
    // This must come before the panels, which widen the rectangle by their own size. QRect keeps
    // these corners as given, so right() - left() is the plain difference, 50 for 100 and 150,
    // where width() would say 51.
    s.m_rcPicture = QRect(QPoint(left, top), QPoint(right, bottom));
    // 11. The end panels.
    if (draw) {
        // The overlap taken off in step 2 is added back, so the opening panel has the height of
        // the section without it.
        DrawStartPanel(s, dc, left, right, bottom, top + s.GetOverlap(), false, false);
        zolva::drawings::DrawEndPanel(s, dc, left, right, bottom, top, false, false);
    }
    // 12.
    if (u.Verticale && pos < u.PosRipresa)
        return extent;
    // The rectangle by now includes the panels, so they count in the length returned here. The
    // lower part of a stacked unit has already returned its bare extent.
    if (vertical)
        return s.m_rcPicture.bottom() - s.m_rcPicture.top();
    return s.m_rcPicture.right() - s.m_rcPicture.left();
}

// With measure it only answers whether this section has an opening panel. Otherwise it draws the
// panel as a picture or, with cad, as front and plan blocks, in each case against the left side
// x1.
bool DrawStartPanel(CBaseSect &s, QPainter *dc, double x1, double, double bottom, double top, bool measure, bool cad)
{
    COffer *pu = s.GetOffer();
    if (!s.m_bDrawsStartPanel || !pu || pu->GetSectionCount() == 0)
        return false;
    COffer &u = *pu;
    const int pos = s.GetPosition();
    const Marker mk = markerOf(u);
    const bool upper = s.IsUpperLevel();
    bool answer;
    if (!mk.plenum || mk.index == -1) {
        // Positions count from 1 and indexes from 0, so the section at index pos is the one after
        // this. The last section has none.
        const CBaseSect *next = pos < u.GetSectionCount() ? u.GetSection(pos) : nullptr; // index = position
        answer = (pos == 1 && !u.Verticale) || (next && next->m_nType == SECT_ROTARY_RECOVERY && u.Verticale) ||
                 s.IsFirstOfLine() || (s.IsFirstAfterSplit() && upper);
    } else {
        // With a plenum the last section has a panel too, but only when drawing; a measuring call
        // answers no, and no room is made for it.
        answer = pos == 1 || (!measure && pos == u.GetSectionCount());
    }
    if (upper) {
        const int end = u.GetSplitOrUpperEnd();
        const bool split = u.PosRipresa != -1;
        // This overrules the answer above for upper sections: only the first of the upper level
        // opens it. A slot value of 4 means position 5.
        if ((split && pos <= end) || (!split && pos >= end))
            answer = pos == u.m_nLevelIndex[FirstUpperBefore] + 1;
    }
    if (measure || !answer)
        return answer;
    if (!cad) {
        const QString name = (u.Basamento == 2 || u.Basamento == 4) ? QStringLiteral("apreSMp.emf")
                                                                    : QStringLiteral("apreSM.emf");
        const QSizeF size = pictureSize(name);
        // Without a readable picture the answer is still yes; only the drawing and the widening of
        // m_rcPicture are left out.
        if (size.height() <= 0)
            return true;
        const double width = std::fabs(top - bottom) * size.width() / size.height();
        drawPicture(dc, name, QRectF(QPointF(x1 - width, top), QPointF(x1, bottom)), s.m_nPictureLeftTrim,
                    s.m_nPictureBottomTrim);
        s.m_rcPicture.setLeft(int(x1 - width));
        return true;
    }
    // The CAD blocks of the opening panel.
    QString front = QStringLiteral("aprevuotosm.dwg");
    // Only a fan with a reversed arrangement at the start of its line, and not a plug fan, gets
    // another front, chosen by its outlet. Other sections keep the "vuoto" panel.
    if (isFan(&s)) {
        if (s.GetAccessoryValue(fan_option::kFanType) != fan_option::kPlugFan && s.IsFirstOfLine() &&
            isReversedFan(&s)) {
            front = QStringLiteral("apresm.dwg");
            const int acc52 = s.GetAccessoryValue(fan_option::kOutlet);
            if (acc52 == 148)
                front = QStringLiteral("aprealtosm.dwg");
            else if (acc52 == 176)
                front = QStringLiteral("aprebassosm.dwg");
        }
    }
    front = FcLwVariant(&u, front);
    const bool exec3 = u.IsExecutionType3(false);
    const bool plenumCase = mk.plenum && pos > mk.index + 2;
    const bool noBase = upper || (u.Verticale && pos < u.PosRipresa) || (!exec3 && plenumCase);
    const bool mirror = u.m_bRightToLeft && !plenumCase;
    // The block is measured first because it has to end at x1: with x1 at 100 and a width of 6 it
    // goes in at 94.
    const CRectD measured =
        zolva::drawings::InsertDwgBlock(s, front, x1, top, 0, 0, false, mirror, noBase, 1, 1.0, 1.0, false);
    const double w = measured.x2 - measured.x1;
    zolva::drawings::InsertDwgBlock(s, front, x1 - w, top, 0, 0, true, mirror, noBase, 1, 1.0, 1.0, false);
    // The plan is chosen by looking for "vuoto" inside the name, which still works when
    // FcLwVariant has added a suffix to the front.
    const QString plan =
        FcLwVariant(&u, front.contains(QLatin1String("vuoto")) ? QStringLiteral("aprevuotosmPT.dwg") : QStringLiteral("apresmPT.dwg"));
    // Past the plenum there is no plan block, and the answer depends on whether the layout is
    // raised.
    if (plenumCase)
        return s.m_dLayoutRaise != 0.0;
    if ((!u.Verticale || pos > u.PosRipresa || exec3) && !upper) {
        const CRectD p = zolva::drawings::InsertDwgBlock(s, plan, x1 - w, top - s.m_dSideValue, 0, 0, true,
                                                         u.m_bRightToLeft != 0, noBase, 2, 1.0, 1.0, false);
        // The plan's start moves left by the panel's width, so that later work on the plan extents
        // takes the panel in.
        s.m_dPlanStartX -= p.x2 - p.x1;
    }
    return true;
}

} // namespace zolva::drawings

// ---- the closing end panel (a member the drawings define) ----------------------

bool zolva::drawings::DrawEndPanel(CBaseSect &section, QPainter *dc, double x1, double x2, double bottom, double top,
                                   bool measure, bool cad)
{
    using namespace zolva::drawings;
    if (!section.m_pOffer)
        return false;
    COffer &u = *section.m_pOffer;
    const int M = u.m_nLineEndIndex, N = u.GetSectionCount(), P = section.m_nPosition;
    const bool plenum = u.m_bLineEndAtPlenum != 0 && M != -1;
    const bool marker = M != -1;
    const bool split = u.PosRipresa != -1;
    const bool upper = section.IsUpperLevel();
    const auto &L = u.m_nLevelIndex;
    // The rules run in order and later ones overwrite earlier ones, so a new rule's place matters.
    // With a plenum marker at index 2, position 3 closes unless it is also the last, while
    // positions 4 and 5 and the last section do not.
    bool a = false;
    if (P == N && !plenum && !marker)
        a = true;
    if (M > 0 && !plenum)
        a = false;
    if (P == 1 && u.Verticale)
        a = true;
    if (section.m_nType == SECT_FAN && upper && (P == L[LastUpperAfter] || P == L[LastUpperBefore]))
        a = true;
    if (section.m_nType == SECT_FAN && P == L[LastLowerAfter])
        a = true;
    if (section.IsLastOfLine() || (upper && section.IsLastBeforeSplit()))
        a = true;
    if (plenum && P == M + 2)
        a = false;
    if (!split && !plenum && (P - 1 == L[LastLowerBefore] || P - 1 == L[LastUpperBefore]))
        a = true;
    // With a plain marker at index 2 in a unit of five sections, positions 3 and 5 both close: one
    // ends the part up to the marker, the other the part after it.
    if (marker && (P - 1 == M || (P == N && !plenum)))
        a = true;
    if (plenum && (P == M + 3 || P == N))
        a = false;
    // This happens before the measuring return, so merely asking about an upper section already
    // clears its overlap.
    if (upper)
        section.m_dOverlap = 0.0;
    // The answer is given before m_bDrawsEndPanel is looked at, so a yes here does not promise
    // that a drawing call will draw the panel.
    if (measure)
        return a;
    if (!section.m_bDrawsEndPanel || !a)
        return false;
    // The last section past a plain marker closes at its top, not at its right side, unless it is
    // also the section right after the marker's index.
    const bool verticalEnd = marker && P == N && !plenum && P - 1 != M;
    if (!cad) {
        const QString name = verticalEnd ? QStringLiteral("chiudeSMVert.emf")
                                         : (u.Basamento == 2 || u.Basamento == 4) ? QStringLiteral("chiudeSMp.emf")
                                                                                  : QStringLiteral("chiudeSM.emf");
        top -= section.GetOverlap();
        zolva::platform::CEMF picture;
        if (!picture.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, name)) || picture.GetWidth() <= 0 ||
            picture.GetHeight() <= 0)
            return true;
        const double pw = picture.GetWidth(), ph = picture.GetHeight();
        if (verticalEnd) {
            // The panel is as wide as the section and its height follows. A width of 120 with a
            // picture of 60 by 30 gives 60, and the section's rectangle grows upwards by that
            // much.
            const double h = std::fabs(x2 - x1) * ph / pw;
            if (dc)
                picture.Draw(*dc, QRectF(QPointF(x1, top - h), QPointF(x2, top)), section.m_nPictureLeftTrim,
                             section.m_nPictureBottomTrim);
            section.m_rcPicture.setTop(int(section.m_rcPicture.top() - h));
        } else {
            const double w = std::fabs(top - bottom) * pw / ph;
            if (dc)
                picture.Draw(*dc, QRectF(QPointF(x2, top), QPointF(x2 + w, bottom)), section.m_nPictureLeftTrim,
                             section.m_nPictureBottomTrim);
            // The widening relies on m_rcPicture having been set for this section already, as
            // DrawPicture does just before it calls here to draw.
            section.m_rcPicture.setRight(int(section.m_rcPicture.right() + w));
        }
        return true;
    }
    const bool fan = section.m_nType == SECT_FAN;
    const bool reversed = section.IsArrangementMirrored();
    QString front = QStringLiteral("chiudevuotosm.dwg");
    if (fan && section.GetAccessoryValue(fan_option::kFanType) != fan_option::kPlugFan) {
        const bool last = section.IsLastOfLine();
        // One of these four cases gives a fan the plain closing panel or its outlet variant;
        // otherwise the "vuoto" one stays. Level, arrangement and place in the line decide
        // together.
        if ((last && !upper && !reversed && P != 1) || (last && upper && reversed) ||
            (last && reversed && P == 1 && u.Verticale) || (section.IsFirstOfLine() && !u.Verticale)) {
            front = QStringLiteral("chiudesm.dwg");
            const int acc52 = section.GetAccessoryValue(fan_option::kOutlet);
            if (acc52 == 148)
                front = QStringLiteral("chiudealtosm.dwg");
            else if (acc52 == 176)
                front = QStringLiteral("chiudebassosm.dwg");
        }
    }
    // This replaces whatever outlet variant was chosen above, because the upright end has only
    // these two blocks.
    if (verticalEnd)
        front = fan ? QStringLiteral("chiudevuotosmVert.dwg") : QStringLiteral("chiudesmVert.dwg");
    front = FcLwVariant(&u, front);
    // The upper line's end panels stand on the lower casings as its sections do.
    const bool noBase = upper || (u.Verticale && P < u.PosRipresa);
    if (verticalEnd) {
        // The upright panel returns at once: it has no plan block and leaves m_dLayoutEndX as it
        // is, since it adds no length.
        InsertDwgBlock(section, front, x1, top, 0, 0, true, false, noBase, 1, 1.0, 1.0, false);
        return true;
    }
    const CRectD measured = InsertDwgBlock(section, front, x2, top, 0, 0, false, false, noBase, 1, 1.0, 1.0, false);
    InsertDwgBlock(section, front, x2, top, 0, 0, true, false, noBase, 1, 1.0, 1.0, false);
    // The layout's end moves on by the measured width, so what is placed after it starts behind
    // the panel. The panel itself begins at x2.
    section.m_dLayoutEndX += measured.x2 - measured.x1;
    // Zero stands for a top that is not set yet; a value already there is kept.
    if (section.m_dLayoutBlockTop == 0.0)
        section.m_dLayoutBlockTop = section.m_dLayoutRaise + top;
    // Upper sections, and in a stacked unit those up to PosRipresa, add no closing panel to the
    // plan.
    if (!upper && (!u.Verticale || P > u.PosRipresa)) {
        const QString plan = FcLwVariant(&u, front.contains(QLatin1String("vuoto")) ? QStringLiteral("chiudevuotosmPT.dwg")
                                                                                 : QStringLiteral("chiudesmPT.dwg"));
        InsertDwgBlock(section, plan, x2, top - section.m_dSideValue, 0, 0, true, false, noBase, 2, 1.0, 1.0, false);
    }
    return true;
}
