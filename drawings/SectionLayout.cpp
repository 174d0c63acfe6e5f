// The section blocks of the unit layout drawing: the front and plan blocks,
// the end panels, the drain-tray range and the import of a section block
// file as a pair of blocks (with and without base frame and feet).

#include "drawings/SectionDrawings.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "drawings/DrawingServices.h"
#include "drawings/LibraryFiles.h"
#include "drawings/ProduzioneDwg.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Messages.h"

#include "drawings/cad/DxfFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace zolva::cad;

namespace zolva::drawings {

namespace {

// The match is exact and case-sensitive, and both callers make it on the bare name, before
// FcLwVariant can change it.
bool noLayoutBlock(const QString &bare)
{
    return bare == QLatin1String(".dwg") || bare == QLatin1String("FL.dwg") || bare == QLatin1String("Kling.dwg");
}

// How high the lower line stands in the layout drawing: the front block,
// base included, of its first section other than the split (the level of
// the drawing library); 27 units, the level of the drawings' first
// library, when there is none.
double LowerLevelHeight(COffer &u)
{
    const QString folder = LibraryFolder(DrawingSettings());
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        // The split spans both lines, so its block would give too large a height for the lower
        // one.
        if (!s || s->IsUpperLevel() || i == u.PosRipresa)
            continue;
        const QString bare = zolva::drawings::SectionBlockFileName(*s, 1);
        if (noLayoutBlock(bare))
            continue;
        const QString name = FcLwVariant(&u, bare);
        // A file that cannot be imported, or a block without height, passes the search on to the
        // next section. Measuring here also imports the block into the open drawing.
        if (const std::shared_ptr<CCadBlock> block = zolva::drawings::InsertBlockFile(*s, folder + name, name, false)) {
            const CCadBox box = block->ContentBox();
            if (box.first.y - box.second.y > 0)
                return box.first.y - box.second.y;
        }
    }
    return 27.0;
}

} // namespace

// Works out where the section stands, then places its front block, part blocks, plan block and end
// panels, and answers the advance along the drawing. A measuring call (insert false) stops before
// the plan, but it still rewrites the section's layout fields, clears its CAD list and widens the
// unit's drain-tray range.
double InsertLayoutBlock(CBaseSect &s, double x1, double x2, double bottom, double top, bool insert)
{
    COffer *pu = s.GetOffer();
    if (!pu)
        return 0.0;
    COffer &u = *pu;
    const int pos = s.GetPosition();
    const int M = u.m_nLineEndIndex;
    const bool plenumMarker = u.m_bLineEndAtPlenum && M != -1;
    const bool upper = s.IsUpperLevel();
    const int upperEnd = u.GetSplitOrUpperEnd();
    // 1.
    s.m_dLayoutRaise = 0.0;
    // The raise and the extent start from zero on each call. Without that, the right-to-left
    // branch below would add its 27 units again whenever the same section is laid out a second
    // time.
    s.m_dDamperExtent = 0.0;
    if (upper) {
        // The old top must be copied before it is raised. With top 100, no raise stored at the
        // split and a lower level of 27, bottom becomes 100 and top 127.
        bottom = top;
        const CBaseSect *at = u.GetSection(upperEnd);
        // The upper line stands on the lower one.
        top += (at && at->m_dLayoutRaise != 0.0) ? at->m_dLayoutRaise : LowerLevelHeight(u);
    }
    // 2.
    const bool exec3 = u.IsExecutionType3(false);
    // The upper line stands on the lower casings, its openings level with
    // the split's, which spans the base frame and both casings: no base
    // frame of its own, in every execution.
    const bool upperLine = upper || (u.Verticale && pos <= u.PosRipresa);
    // Selects the NOBAS variant of the blocks. Besides the upper line it applies past a line end
    // at the plenum, unless the unit has execution type 3: with M = 4, from position 6 on.
    const bool noBase = upperLine || (!exec3 && plenumMarker && pos - 1 > M);
    // Such a section is stacked upwards: its height replaces its width as the advance, it gets no
    // plan block, and its end panel is lifted by that advance.
    const bool vertAfterFan = M != -1 && !u.m_bLineEndAtPlenum && pos - 1 > M;
    // 3.
    const QString bare = zolva::drawings::SectionBlockFileName(s, 1);
    // Without a front block the section takes no room. The layout positions and the CAD list of an
    // earlier call stay as they were.
    if (noLayoutBlock(bare))
        return 0.0;
    const QString front = FcLwVariant(&u, bare);
    const bool rtl = u.m_bRightToLeft != 0;
    // 4.
    if (rtl) {
        // Right to left, x2 is the fixed edge and x1 follows from the measured width: x2 = 100 and
        // a block 30 wide give x1 = 70. The x passed here has no effect, as a measuring call
        // answers the block's own extents.
        const CRectD m =
            zolva::drawings::InsertDwgBlock(s, front, x1, top, 0, 0, false, false, false, 1, 1.0, 1.0, false);
        x1 = x2 - (m.x2 - m.x1);
        if (plenumMarker && pos > M)
            s.m_dLayoutRaise += 27.0;
    } else if (!vertAfterFan && upper && pos <= upperEnd + 1) {
        // The upper line up to the split grows leftwards, so the incoming x1 becomes the right
        // edge: x1 = 50 and a width of 20 give 30 to 50. An end panel then pushes both edges
        // further left by its own width.
        const CRectD m =
            zolva::drawings::InsertDwgBlock(s, front, x1, top, 0, 0, false, false, false, 1, 1.0, 1.0, false);
        x2 = x1;
        x1 -= m.x2 - m.x1;
        if (zolva::drawings::DrawEndPanel(s, nullptr, x1, x2, bottom, top, true, false)) {
            const CRectD p = zolva::drawings::InsertDwgBlock(s, QStringLiteral("chiudevuotosm.dwg"), x1, top, 0, 0,
                                                             false, rtl, noBase, 1, 1.0, 1.0, false);
            x1 -= p.x2 - p.x1;
            x2 -= p.x2 - p.x1;
        }
    }
    // 5-6.
    s.m_dLayoutStartX = s.m_dPlanStartX = x1;
    if (DrawStartPanel(s, nullptr, x1, x2, bottom, top, true, false)) {
        const CRectD p = zolva::drawings::InsertDwgBlock(s, QStringLiteral("apreSM.dwg"), x1, top, 0, 0, false, rtl,
                                                         noBase, 1, 1.0, 1.0, false);
        const double w = p.x2 - p.x1;
        if (pos <= u.PosRipresa || !u.Verticale) {
            if (plenumMarker && pos > M + 1) {
                // Past the plenum the panel is set before the section, so the stored starts move
                // left together with the block.
                x1 -= w;
                s.m_dLayoutStartX -= w;
                s.m_dPlanStartX -= w;
            } else if (upper && pos <= upperEnd + 1) {
                x1 += insert ? w : -w;
            } else {
                // The block starts after its panel while m_dLayoutStartX keeps the panel's edge,
                // so the advance of an inserting call includes the panel. Start 10, panel 2 and
                // block 20 put the end at 32 and give an advance of 22.
                x1 += w;
            }
        }
    }
    // 7-8.
    s.m_dLayoutTopY = top + s.m_dLayoutRaise;
    // The plan hangs below the front view: it is measured down from top by m_dSideValue and does
    // not follow the section's raise.
    s.m_dPlanBaseY = top - s.m_dSideValue;
    // The list is emptied before the blocks are added, so entries from an earlier measuring or
    // inserting call do not pile up.
    s.m_arrCad.clear();
    const CRectD block = zolva::drawings::InsertDwgBlock(s, front, x1, top + s.m_dLayoutRaise, 0, 0, insert,
                                                         s.m_bReversed != 0, noBase, 1, 1.0, 1.0, false);
    // Differences are used because the rect is in the block's own coordinates when measuring and
    // in drawing coordinates when inserting. The width and height can be taken from either.
    const double w = block.x2 - block.x1, h = block.y2 - block.y1;
    // 9.
    if (s.NeedsDrainPan()) {
        // The range can only widen here, across all sections that need a drain pan; nothing in
        // this function resets it.
        u.m_dDrainTrayStart = std::min(u.m_dDrainTrayStart, x1);
        u.m_dDrainTrayEnd = std::max(u.m_dDrainTrayEnd, x1 + w);
        u.m_bDrainTrayPresent = 1;
    }
    // 10-11.
    double a = vertAfterFan ? h : w;
    // The end is stored twice: here at the edge of the bare block, which is what holds while the
    // part blocks are being added, and again below with their width included.
    s.m_dLayoutEndX = x1 + a;
    if (u.Verticale && pos - 1 < u.PosRipresa)
        bottom = block.y1;
    s.m_dLayoutBlockTop = h + s.m_dLayoutTopY;
    s.m_rcDrawing = {x1, block.y1, x1 + a, block.y2};
    a += zolva::drawings::AddSectionDwgBlocks(s, 1, insert);
    s.m_dLayoutEndX = x1 + a;
    // 12.
    if (!insert)
        return a + (upper && s.IsLastBeforeSplit() ? 1.5 : 0.0);
    // 13-14.
    const QString planBare = zolva::drawings::SectionBlockFileName(s, 2);
    const double depth = u.GetWidthAt(pos);
    x2 = x1 + a;
    // The first three names are the plan counterparts of those noLayoutBlock rejects. Stacked
    // sections and the upper line are left out too, as the plan shows the lower line.
    if (planBare != QLatin1String("PT.dwg") && planBare != QLatin1String("FLPT.dwg") &&
        planBare != QLatin1String("KlingPT.dwg") && !vertAfterFan && !(u.Verticale && pos <= u.PosRipresa) && !upper) {
        if (plenumMarker && pos - 1 > M) {
            s.m_dPlanTopY = top - s.m_dSideValue + 34.0;
        } else {
            const CRectD p = zolva::drawings::InsertDwgBlock(s, FcLwVariant(&u, planBare), x1, top - s.m_dSideValue, 0,
                                                             0, true, s.m_bReversed != 0, noBase, 2, 1.0, 1.0, false);
            const double ph = p.y2 - p.y1;
            s.m_dPlanEndX = x1 + (p.x2 - p.x1);
            // On service side 0 a plan block of another height still counts as a band of 34: for
            // ph = 40 the sum is 40 - 6. m_dDwgOffsetY must be read before the part blocks are
            // added, since every InsertDwgBlock call overwrites it.
            s.m_dPlanTopY = top - s.m_dSideValue + ph + 2 * s.m_dDwgOffsetY -
                            ((ph != 34.0 && s.GetServiceSide() == 0) ? ph - 34.0 : 0.0);
            zolva::drawings::AddSectionDwgBlocks(s, 2, insert);
        }
    }
    // 15-16.
    const double advance = std::fabs(s.m_dLayoutEndX - s.m_dLayoutStartX);
    const bool raised = plenumMarker && !u.m_bLineEndAtFan && M + 2 < pos;
    // The earlier panel calls only measured. These place the panels once x1 and x2 are final, and
    // pass the unit's width where the measuring calls pass bottom.
    DrawStartPanel(s, nullptr, x1, x2, depth, top + (raised ? s.m_dLayoutRaise : 0.0), false, true);
    zolva::drawings::DrawEndPanel(s, nullptr, x1, x2, depth, top + (vertAfterFan ? a : 0.0), false, true);
    return advance;
}

QString GetCadLabel(CBaseSect &s)
{
    const COffer *u = s.GetOffer();
    // Negative sizes, and the width of a section without a unit, are shown as zero.
    const auto text = [](double v) { return FormatNumber(v > 0 ? v : 0.0, 1); };
    const double weight = s.GetWeight();
    // All seven values are filled in by one arg call, so a percent sign followed by a digit inside
    // the type text is not taken for another placeholder.
    return QStringLiteral("%1\n%2: %3X%4x%5 mm\n%6: %7 kg")
        .arg(s.m_strTypeText, QStringLiteral("L"), text(u ? u->GetWidthAt(99) : 0), text(s.GetHeight()),
             text(s.GetLength()), AppLanguage().GetText(90097), QString::asprintf("%.1f", weight < 0 ? 0.0 : weight));
}

} // namespace zolva::drawings

// ---- section block files --------------------------------------------------

CRectD zolva::drawings::InsertDwgBlock(CBaseSect &section, const QString &name, double x, double y, double, double,
                                       bool insert, bool mirrorX, bool noBase, int kind, double, double scaleY,
                                       bool mirrorAtAxis)
{
    CRectD none;
    const QString folder = LibraryFolder(DrawingSettings());
    double dx = 0.0, dy = 0.0;
    section.FindDwgFile(name, dx, dy);
    // The offsets stay on the section because InsertLayoutBlock reads the vertical one after
    // placing the plan. They belong to the last block handled, measured or inserted.
    section.m_dDwgOffsetX = dx;
    section.m_dDwgOffsetY = dy;
    x += dx;
    y += dy;
    std::shared_ptr<CCadBlock> block = InsertBlockFile(section, folder + name, name, noBase);
    // A section whose own block file is damaged or missing keeps its place:
    // its outline stands in. A missing part block (a panel, an opening) is
    // left out; the export's message names both.
    if (!block && zolva::drawings::IsUnreadableLibraryFile(folder + name) && (kind == 1 || kind == 2) &&
        name.compare(FcLwVariant(section.GetOffer(), zolva::drawings::SectionBlockFileName(section, kind)),
                     Qt::CaseInsensitive) == 0)
        block = zolva::drawings::OutlineBlock(section, name, kind, noBase);
    if (!block)
        return none;
    const CCadBox content = block->ContentBox();
    // Measuring answers the block's own extents, independent of x and y. In a CCadBox, first is
    // the upper right corner and second the lower left.
    if (!insert)
        return {content.second.x, content.second.y, content.first.x, content.first.y};
    try {
        // Mirrored at the axis, a block from 10 to 40 (x = 10, width 30) must lie from -40 to -10,
        // so its left edge goes to -40.
        const double xi = mirrorAtAxis ? -(x + content.Width()) : x;
        CadGraphicRef g = CadSession().m_pCadGraphics->AddBlockInsert(block->Name(), xi, y, 0.0, mirrorX ? -1.0 : 1.0,
                                                         scaleY < 0 ? -1.0 : 1.0, 1.0, 0.0);
        CCadBox b = g->BoundingBox();
        // The insertion point is the block's base point, which is the centre for a full block and
        // the lower left corner for a NOBAS one, and mirroring flips the extent around it. Moving
        // by the real box puts the lower left corner at (xi, y) in each case: a centred block 30
        // wide at xi = 10 covers -5 to 25 and is moved by 15.
        g->Move(xi - b.second.x, y - b.second.y, 0.0);
        double shift = 0.0;
        if (kind == 2 && content.first.y != -37.0 && section.GetServiceSide() == 1) {
            // A plan block whose top is not at -37 is moved by twice the difference on service
            // side 1: a top at -35 gives 2 * (-37 + 35) = -4, so 4 units down.
            shift = 2.0 * (-37.0 - content.first.y);
            g->Move(0.0, shift, 0.0);
        }
        b = g->BoundingBox();
        return {b.second.x, b.second.y, b.first.x, b.first.y + shift};
    } catch (const CadError &) {
        return none;
    }
}

namespace {

// The library files a drawing could not import: each is named once, and
// not read again while that drawing is open.
struct UnreadableFile {
    // Held weakly, so the record does not keep a closed drawing alive and its entries lapse with
    // it.
    std::weak_ptr<CCadDrawing> drawing;
    QString path;
    int reason;
};

std::vector<UnreadableFile> &unreadableFiles()
{
    static std::vector<UnreadableFile> files;
    return files;
}

// Drops the entries of closed drawings first. The pointer answered leads into the vector, so it
// holds only until the next search or addition.
const UnreadableFile *findUnreadable(const std::shared_ptr<CCadDrawing> &d, const QString &path)
{
    auto &files = unreadableFiles();
    files.erase(std::remove_if(files.begin(), files.end(), [](const UnreadableFile &f) { return f.drawing.expired(); }),
                files.end());
    const auto it = std::find_if(files.begin(), files.end(),
                                 [&](const UnreadableFile &f) { return f.drawing.lock() == d && f.path == path; });
    return it == files.end() ? nullptr : &*it;
}

} // namespace

// Answers the block from the open drawing if it is there, else imports the file once and stores
// both variants, whichever was requested. Null means no open drawing or an unreadable file.
std::shared_ptr<CCadBlock> zolva::drawings::InsertBlockFile(CBaseSect &section, const QString &path,
                                                            const QString &name, bool noBase)
{
    const QString requested = noBase ? name + QStringLiteral("NOBAS") : name;
    if (!CadSession().m_pCadDrawing)
        return nullptr;
    CCadDrawing &d = *CadSession().m_pCadDrawing;
    const bool quiet = section.m_pOffer && section.m_pOffer->m_bQuiet;
    // Blocks are found by name, not by path, so one already in the drawing is used without opening
    // the file.
    if (d.Blocks().Count() > 0)
        if (CadBlockRef found = d.Blocks().Find(requested)) {
            LibraryFileScope::Note(path, 0, quiet);
            return found.shared();
        }
    // Not read again while this drawing is open; named again by each export.
    if (const UnreadableFile *known = findUnreadable(CadSession().m_pCadDrawing.shared(), path)) {
        if (LibraryFileScope::IsOpen())
            LibraryFileScope::Note(path, known->reason, quiet, QString(), false);
        return nullptr;
    }
    // A file that cannot be read is named once (the export's one message);
    // its sections are drawn as their outlines.
    const auto unreadable = [&](const CadError *e) {
        const int reason = LibraryFileScope::ReasonOf(path, e);
        unreadableFiles().push_back({CadSession().m_pCadDrawing.shared(), path, reason});
        LibraryFileScope::Note(path, reason, quiet);
    };
    try {
        // A library file that the CAD application already has open is reused instead of being
        // opened again.
        CadDrawingRef file = CadSession().m_pCadApp->Drawings().Item(path);
        if (!file)
            file = CadSession().m_pCadApp->Drawings().Open(path, QVariant(), QStringLiteral("IMSIGX.DWG.4"));
        // In DWG drawings TileMode 1 selects model space; it is set before the file's graphics are
        // read.
        file->Properties().Set(QStringLiteral("TileMode"), QVariant::fromValue(std::int16_t(1)));
        // Two temporary groups collect the copies: one with everything, one without the feet and
        // base frame layers.
        CadGraphicRef full = d.Graphics().AddGroup();
        CadGraphicRef bare = d.Graphics().AddGroup();
        CCadGraphics &from = file->Graphics();
        QStringList missingLayers;
        for (int i = 0; i < from.Count(); ++i) {
            CadGraphicRef g = from.Item(i);
            const QString layer = g->Layer();
            try {
                const auto take = [&](const CadGraphicRef &group) {
                    CadGraphicRef dup = g->Duplicate();
                    // The duplicate is taken out of the source's own collection before it joins
                    // the group, so the library file keeps its content and the loop its count.
                    from.RemoveById(dup->ID());
                    group->Graphics().AddGraphic(dup);
                    dup->SetLayer(layer);
                };
                take(full);
                if (layer.compare(QLatin1String("PIEDINI"), Qt::CaseInsensitive) != 0 &&
                    layer.compare(QLatin1String("BASAMENTO"), Qt::CaseInsensitive) != 0)
                    take(bare);
            } catch (const CadError &) {
                if (!missingLayers.contains(layer))
                    missingLayers << layer;
            }
        }
        // One message for the file, however many of its graphics lack a layer.
        if (!missingLayers.isEmpty() && !quiet)
            zolva::platform::MessageBox(path + QStringLiteral(": ") +
                                        QStringLiteral("Layer %1 non esiste in esecutivo.dwg ?")
                                            .arg(missingLayers.join(QStringLiteral(", "))));
        const CCadBox fb = full->BoundingBox(), bb = bare->BoundingBox();
        const CCadPoint centre{fb.CentreX(), fb.CentreY(), 0.0}, corner{bb.second.x, bb.second.y, 0.0};
        // Each name is looked up again because the search above covered just the requested
        // variant; its partner may already exist and must not be added twice.
        CadBlockRef a = d.Blocks().Find(name) ? d.Blocks().Find(name) : d.Blocks().Add(name, full, &centre);
        CadBlockRef b = d.Blocks().Find(name + QStringLiteral("NOBAS"))
                            ? d.Blocks().Find(name + QStringLiteral("NOBAS"))
                            : d.Blocks().Add(name + QStringLiteral("NOBAS"), bare, &corner);
        // The groups served to define the blocks. Left in place, they would remain in the drawing
        // as loose graphics.
        full->Delete();
        bare->Delete();
        LibraryFileScope::Note(path, 0, quiet);
        return (noBase ? b : a).shared();
    } catch (const CadError &e) {
        unreadable(&e);
    } catch (const std::exception &) {
        unreadable(nullptr);
    }
    return nullptr;
}

namespace zolva::drawings {

// Tells of failures already met: for a file that InsertBlockFile has not yet tried in this drawing
// the answer is false.
bool IsUnreadableLibraryFile(const QString &path)
{
    return CadSession().m_pCadDrawing && findUnreadable(CadSession().m_pCadDrawing.shared(), path);
}

// The outline of a section whose block file cannot be read: its length
// in the library's units (20 mm each), as high as the line's blocks (the
// plan's band of the plan blocks); with and without its base band.
std::shared_ptr<CCadBlock> OutlineBlock(CBaseSect &s, const QString &name, int kind, bool noBase)
{
    if (!CadSession().m_pCadDrawing || !s.GetOffer())
        return nullptr;
    CCadDrawing &d = *CadSession().m_pCadDrawing;
    // The suffix keeps the outline apart from the real names, so InsertBlockFile does not find it
    // in place of the library block.
    const QString block = name + (noBase ? QStringLiteral("_OUTLINENOBAS") : QStringLiteral("_OUTLINE"));
    if (CadBlockRef found = d.Blocks().Find(block))
        return found.shared();
    // A section of 1000 mm becomes 50 units wide; the lower limit of 1 keeps a section without
    // length visible.
    const double w = std::max(1.0, double(s.GetLength()) / 20.0);
    CadGraphicRef g = d.Graphics().AddGroup();
    const QString layer = QStringLiteral("SEZIONI");
    if (kind == 1) {
        // The body starts at 4, above the base band, so the limit of 8 leaves it at least 4 units
        // high. LowerLevelHeight goes through InsertBlockFile, not InsertDwgBlock, so it does not
        // ask for an outline in turn.
        const double top = std::max(8.0, LowerLevelHeight(*s.GetOffer()));
        if (!noBase)
            g->Graphics().AddRectangle(0, 0, w, 4, QStringLiteral("BASAMENTO"));
        g->Graphics().AddRectangle(0, 4, w, top, layer);
    } else {
        // The band is 34 units high, the plan height InsertLayoutBlock reckons with, and its top
        // is the -37 that InsertDwgBlock compares plan blocks with.
        g->Graphics().AddRectangle(0, -71, w, -37, layer);
    }
    const CCadBox box = g->BoundingBox();
    const CCadPoint corner{box.second.x, box.second.y, 0.0};
    CadBlockRef b = d.Blocks().Add(block, g, &corner);
    g->Delete();
    return b.shared();
}

} // namespace zolva::drawings
