// Library blocks in the production drawing: the copy of a named block from
// a library file, the filling of a block's text codes, the drawing's
// preparation and the three ways a block is inserted and placed.

#include "drawings/ProduzioneDwg.h"

#include "platform/Helpers.h"
#include "drawings/DrawingServices.h"
#include "drawings/LibraryFiles.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "pricing/SectionReport.h"

#include <cmath>
#include <stdexcept>

using namespace zolva::cad;

namespace {

// Sets the drawing's tile mode to 1, which in a DWG makes model space the current one.
void setTileMode(CCadDrawing &d)
{
    CCadProperty tile = d.Properties().Item(QStringLiteral("TileMode"));
    const QVariant was = tile.Value(0);
    QVariant one(1);
    // The new value takes the type the property already holds; an invalid old value gives no type
    // to follow, and the plain int is written.
    if (was.isValid())
        one.convert(was.metaType());
    tile.SetValue(0, one);
}

} // namespace

// ---- library blocks ---------------------------------------------------------

// A block a drawing inserts that its library file lacks: named with the
// file's other faults (a file that cannot be read is named already).
void CProduzioneDwg::NoteMissingLibraryBlock(const QString &libraryPath, const QString &blockName) const
{
    // A library that is not among the open drawings could not be opened, and GetLibraryBlock has
    // noted that failure itself; noting the block as well would name one fault twice.
    if (!CadSession().m_pCadApp || !CadSession().m_pCadApp->Drawings().Item(libraryPath))
        return;
    zolva::drawings::LibraryFileScope::Note(libraryPath, 979512, m_pOffer && m_pOffer->m_bQuiet, blockName);
}

// Makes sure the target drawing has the block's definition, which an insertion then refers to by
// name. A block of that name already in the target is returned as it is, whatever file it came
// from; otherwise its graphics are copied from the library into a group and a new block is built
// from it. An empty reference means failure. A block the library lacks is not reported here: the
// caller passes it to NoteMissingLibraryBlock.
CadBlockRef CProduzioneDwg::GetLibraryBlock(const QString &libraryPath, const QString &blockName, CadDrawingRef target)
{
    if (!target)
        target = CadSession().m_pCadDrawing;
    if (!target)
        return CadBlockRef();
    if (target->Blocks().Count() > 0)
        if (CadBlockRef found = target->Blocks().Find(blockName)) {
            zolva::drawings::LibraryFileScope::Note(libraryPath, 0, true, blockName);
            return found;
        }

    CadDrawingRef library;
    CadBlockRef source;
    try {
        // A library opened for an earlier block is used again. It is not closed here, so the next
        // block from the same file needs no second opening.
        library = CadSession().m_pCadApp->Drawings().Item(libraryPath);
        if (!library) {
            library = CadSession().m_pCadApp->Drawings().Open(libraryPath);
        }
        setTileMode(*library);
        source = library->Blocks().Count() > 0 ? library->Blocks().Find(blockName) : CadBlockRef();
        if (!source)
            return CadBlockRef(); // its inserting caller names it
        zolva::drawings::LibraryFileScope::Note(libraryPath, 0, true, blockName);
    } catch (const CadError &e) {
        // No library means that the file itself failed to open, which is noted with its reason.
        // With a library in hand the error came from a later step and is reported as it stands.
        if (!library)
            zolva::drawings::LibraryFileScope::Note(libraryPath, zolva::drawings::LibraryFileScope::ReasonOf(libraryPath, &e),
                                                   m_pOffer && m_pOffer->m_bQuiet, blockName);
        else
            Report(e.message(), false, false, true);
        return CadBlockRef();
    } catch (const std::exception &) {
        Report(QStringLiteral("Impossibile trovare il file di origine dei blocchi"), false, false, true);
        return CadBlockRef();
    }

    CadGraphicRef group = target->Graphics().AddGroup();
    CCadGraphics &from = source->Graphics();
    const int n = from.Count();
    // Read before the loop takes graphics out of the block; the new block needs the same base
    // point, or its insertions would land elsewhere.
    const CCadPoint base = source->BasePoint();
    for (int i = 0; i < n; ++i) {
        CadGraphicRef g = from.Item(i);
        const QString type = g->Properties().Value(QStringLiteral("M_ObjectType")).toString();
        // Only a warning: the nested insertion is still copied below.
        if (type == QLatin1String("Block insertion"))
            Report(QString::fromUtf8("Blocco INTERNO A BLOCCO da esplodere! sarà impossibile salvare il disegno. file: "
                                     "%1 blocco: %2")
                       .arg(libraryPath, blockName),
                   false, true);
        const QString layerName = g->Layer();
        // Duplicated before Remove takes the graphic out, because the library stays open and may
        // be asked for the same block again for another target.
        g->Duplicate();
        CadGraphicRef taken = from.Remove(i);
        if (type == QLatin1String("Elliptical arc"))
            for (const char *name : {"M_StartAngle", "M_FinishAngle"}) {
                CCadProperty p = taken->Properties().Item(QString::fromLatin1(name));
                // An angle within 0.001 of zero becomes exactly zero: 0.0004 or -0.0004 turns into
                // 0.0, while 0.002 is kept.
                if (std::fabs(p.Value(0).toDouble()) < 0.001)
                    p.SetValue(0, 0.0);
            }
        try {
            taken->ResetFlag(false);
            group->Graphics().AddGraphic(taken);
        } catch (const CadError &) {
            Report(QStringLiteral("Errore in inserimento blocco %1").arg(blockName));
            // One graphic that cannot be added is left out and the copying goes on, so the
            // finished block can lack pieces that were reported.
            continue;
        }
        try {
            // The layer must exist in the target before the graphic is put on it. Names are
            // compared trimmed and without regard to case, so an existing "piedini" serves for
            // "PIEDINI". A missing layer is created with the library layer's four attributes, or
            // by name alone if the library has no such layer.
            bool known = false;
            for (const auto &l : target->Layers().Items())
                if (l->Name().trimmed().compare(layerName.trimmed(), Qt::CaseInsensitive) == 0) {
                    known = true;
                    break;
                }
            if (!known) {
                const CadLayerRef from = library->Layers().Item(layerName);
                if (from)
                    target->Layers().Add(layerName, from->Attribute(0), from->Attribute(1), from->Attribute(2),
                                         from->Attribute(3));
                else
                    target->Layers().Add(layerName);
            }
            taken->SetLayer(layerName);
        } catch (const CadError &) {
            Report(QStringLiteral("Layer %1 non esiste in esecutivo.dwg ?").arg(layerName));
        }
    }
    CadBlockRef result;
    try {
        // The group only carries the graphics to the new block. It is deleted afterwards, or its
        // loose copy would stay visible in the target drawing.
        result = target->Blocks().Add(blockName, group, &base, true, false);
        group->Delete();
    } catch (const CadError &) {
        Report(QStringLiteral("Errore in aggiunta blocco %1").arg(blockName), true);
    }
    return result;
}

// Explodes an inserted block, fills the codes in its texts and moves every piece from the
// session's graphics into the target's. With a section the codes are answered from that section;
// without one, "/v" codes come from the offer and "/d" codes from the second language texts.
void CProduzioneDwg::ExplodeBlockTexts(const CadGraphicRef &block, CBaseSect *section, const CadGraphicRef &target,
                                       int, const QString &accessoryText, int)
{
    const std::vector<CadGraphicRef> pieces = block->Explode();
    CCadGraphics &into = target->Graphics();
    for (const CadGraphicRef &piece : pieces) {
        if (piece->Type() == 6) {
            CCadProperty info = piece->Properties().Item(QStringLiteral("Info"));
            QString S = info.Value(0).toString();
            // Must come before the general "/v" search, which would match this code too; clearing
            // S keeps both later searches away from the filled text.
            if (S.contains(QLatin1String("/vAccessorio"))) {
                QString text = accessoryText;
                // The superscript three becomes a plain digit, so "m³/h" is written as "m3/h".
                text.replace(QChar(0x00B3), QLatin1Char('3'));
                info.SetValue(0, text);
                S.clear();
            }
            const int kv = S.indexOf(QLatin1String("/v"));
            if (kv >= 0) {
                QString V;
                if (section)
                    zolva::pricing::ReportVariable(*section, kv, S, V);
                else if (m_pOffer)
                    V = ReportValue(*m_pOffer, kv, S);
                // The code runs to the next space, or to the end of the text. "Qa /v12 mm" with
                // the value 850 has kv 3 and end 7 and becomes "Qa 850 mm". Only the first "/v" of
                // a text is filled.
                const int end = S.indexOf(QLatin1Char(' '), kv);
                QString out = S.left(kv) + V + (end >= 0 ? S.mid(end) : QString());
                // An unanswered code that was the whole text leaves a single space, so the text is
                // never written empty.
                if (out.isEmpty())
                    out = QStringLiteral(" ");
                info.SetValue(0, out);
            }
            const int kd = S.indexOf(QLatin1String("/d"));
            // Unlike "/v", the answer replaces the whole text, and S is still the text before the
            // "/v" step. The section's position is given only when the text is exactly "/d0".
            if (kd >= 0) {
                const int n = StringToInt(QStringView(S).mid(kd + 2));
                QString V;
                if (!section)
                    V = GetSecondLanguageText(n);
                else if (S == QLatin1String("/d0"))
                    V = QString::number(section->GetPosition());
                else
                    zolva::pricing::DescriptionText(*section, kd, S, V);
                info.SetValue(0, V);
            }
        }
        // Taken out by ID, since a position in the collection would shift as earlier pieces leave
        // it.
        CadGraphicRef taken = CadSession().m_pCadGraphics->RemoveById(piece->ID());
        taken->ResetFlag(false);
        into.AddGraphic(taken);
    }
}

// ---- preparation and block files -------------------------------------------

bool CProduzioneDwg::ResolveBlockFile(const QString &blockName, QString &file, QString &layer) const
{
    const QString name = blockName.trimmed();
    // A controls drawing accepts only the names in the offer's list, compared trimmed and without
    // regard to case; without an offer it refuses them all. A refusal also clears the file and
    // layer. Other drawings accept any name, and an empty file falls back to the structure
    // library.
    if (m_bControlsDrawing) {
        if (m_pOffer)
            for (const infoControlItem &item : m_pOffer->m_controls.m_arrBlocks)
                if (item.m_strBlockName.trimmed().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        file.clear();
        layer.clear();
        return false;
    }
    if (file.isEmpty())
        file = QStringLiteral("BlocchiStruttura.dwg");
    return true;
}

CadGraphicRef CProduzioneDwg::InsertLibraryBlock(const QString &blockName, double x, double y, double z, double scaleX,
                                                 double scaleY, double sixth, double rotation, QString layer,
                                                 QString file)
{
    const QString name = blockName.trimmed();
    if (name.isEmpty())
        return CadGraphicRef();
    if (!ResolveBlockFile(name, file, layer)) {
        Report(QStringLiteral("Blocco %1 non trovato nell'elenco dei blocchi nella tabella FILEDWG").arg(name));
        return CadGraphicRef();
    }
    // The definition has to be in the drawing before AddBlockInsert can refer to it by name.
    if (!GetLibraryBlock(BlockFolder() + file, name)) {
        NoteMissingLibraryBlock(BlockFolder() + file, name);
        return CadGraphicRef();
    }
    try {
        const double oy = m_nDrawOffsetY;
        CadGraphicRef g = CadSession().m_pCadGraphics->AddBlockInsert(name, x, y + oy, z, scaleX, scaleY, sixth, rotation);
        if (!layer.isEmpty())
            g->Properties().Item(QStringLiteral("Layer")).SetValue(0, layer);
        // In a bounding box first is the upper right corner and second the lower left. The move
        // brings the lower left corner to the asked point, wherever the block's base point lies:
        // with x 100 and a box starting at 80, dx is 20.
        const CCadBox box = g->BoundingBox();
        const double dx = x - box.second.x, dy = y + oy - box.second.y;
        if (dx != 0.0 || dy != 0.0)
            g->Move(dx, dy, 0.0);
        return g;
    } catch (const CadError &) {
        Report(QStringLiteral("Errore nell'inserimento del blocco %1").arg(name));
        return CadGraphicRef();
    }
}

CadGraphicRef CProduzioneDwg::InsertAlignedLibraryBlock(const QString &blockName, double x, double y, double z,
                                                        double scaleX, double scaleY, double sixth, double rotation,
                                                        QString layer, int mode, const void *)
{
    QString file;
    QString resolvedLayer = layer;
    if (!ResolveBlockFile(blockName, file, resolvedLayer)) {
        Report(QStringLiteral("Blocco %1 non trovato nell'elenco dei blocchi nel file %2").arg(blockName, file));
        return CadGraphicRef();
    }
    if (!GetLibraryBlock(BlockFolder() + file, blockName.trimmed())) {
        NoteMissingLibraryBlock(BlockFolder() + file, blockName.trimmed());
        return CadGraphicRef();
    }
    try {
        const double yo = y + m_nDrawOffsetY;
        CadGraphicRef g = CadSession().m_pCadGraphics->AddBlockInsert(blockName.trimmed(), x, yo, z, scaleX, scaleY, sixth, rotation);
        // Without a layer from the caller the block stays where its base point put it, and no
        // alignment is done.
        if (layer.isEmpty())
            return g;
        const CCadBox box = g->BoundingBox();
        const CCadPoint P = box.first, Q = box.second;
        const double w = P.x - Q.x, h = P.y - Q.y;
        // The left edge goes to x. Mode 2 with a negative rotation brings the right edge there
        // instead, by taking off the width as well.
        double dx = x - Q.x;
        if (mode == 2 && rotation < 0)
            dx = x - Q.x - w;
        double dy = 0.0;
        // Mode 1 sets the lower edge on yo, mode 4 the upper edge. With yo 500 and a box from 480
        // to 540, mode 1 moves up 20 and mode 4 down 40; an unlisted mode leaves the height alone.
        switch (mode) {
        case 1: dy = yo - Q.y; break;
        case 4: dy = yo - Q.y - h; break;
        case 3:
        case 5: {
            // Rounded before the exact comparison, so that a tiny error from the rotation does not
            // hide a lower edge that already lies on yo. Such a rotated block is not moved
            // vertically.
            const double r = RoundValue(Q.y, 4);
            if (yo == r && rotation != 0)
                dy = 0.0;
            else if (mode == 3)
                dy = yo - P.y;
            else
                dy = (rotation > 0 && yo == 0.0) ? h - P.y : P.y - yo;
            break;
        }
        case 0: dy = rotation < 0 ? P.y - yo : 0.0; break;
        default: dy = 0.0; break;
        }
        g->Move(dx, dy, 0.0);
        g->Properties().Item(QStringLiteral("Layer")).SetValue(0, layer);
        return g;
    } catch (const CadError &e) {
        ReportCadError(e);
        Report(QStringLiteral("Errore nell'inserimento del blocco OMEGA"));
        return CadGraphicRef();
    }
}

// Inserts block E of module M, aligns it to the module or to an earlier block of the same list,
// and writes the box it occupies back into E. Later entries read that box through backX and backY,
// so a list must be placed in ascending order, with index being E's own position in it.
CadGraphicRef CProduzioneDwg::PlaceStructureBlock(infoDwg &E, double x, QString layer, infoPannelliSezione *M,
                                                  int index, double y, int)
{
    QString file;
    if (!ResolveBlockFile(E.name, file, layer)) {
        Report(QStringLiteral("Blocco %1 non trovato nell'elenco dei blocchi nel file %2").arg(E.name, file));
        return CadGraphicRef();
    }
    if (!GetLibraryBlock(BlockFolder() + file, E.name.trimmed())) {
        NoteMissingLibraryBlock(BlockFolder() + file, E.name.trimmed());
        return CadGraphicRef();
    }
    try {
        CadGraphicRef g = CadSession().m_pCadGraphics->AddBlockInsert(E.name.trimmed(), x, E.offsetY + y, 0.0, 1.0, 1.0, 0.0,
                                                         E.rotation);
        if (!g)
            return CadGraphicRef();
        CCadBox box = g->BoundingBox();
        const CCadPoint P = box.first, Q = box.second;
        const double w = P.x - Q.x, h = P.y - Q.y;
        // First shifts, refined below: tx and ty start as the distance from the block's lower left
        // corner to the insertion point. The drawing offset enters through ty, as the insertion
        // above leaves it out.
        double tx = x - Q.x;
        double ty = E.offsetY + y + m_nDrawOffsetY - Q.y;
        const std::vector<infoDwg> &list = M->m_arrDwg;
        if (E.factorX >= 0) {
            if (E.backX == 0) {
                // A point on the module's reference width. With width 1000, factorX 0.5, x 200 and
                // offsetX 10, r is 710; a block 100 wide then spans 710 to 810 in mode 1, 610 to
                // 710 in mode 0 and 660 to 760 in mode 2.
                const double r = M->m_dReferenceWidth * E.factorX + x + E.offsetX;
                if (E.modeX == 1)
                    tx = r + tx;
                else if (E.modeX == 0)
                    tx = r - w + tx;
                else if (E.modeX == 2)
                    tx = r - w * 0.5 + tx;
            } else if (E.backX > 0) {
                // Measured from the block placed backX entries earlier: factorX 0 means its left
                // edge and 1 its right edge. The bounds check of at() matters, because a backX
                // greater than index wraps to a huge position.
                const infoDwg &F = list.at(size_t(index - E.backX));
                if (E.modeX == 1)
                    tx = F.placedWidth * E.factorX + F.placedLeft + E.offsetX + tx;
                else if (E.modeX == 0)
                    tx = F.placedWidth * E.factorX + F.placedLeft + E.offsetX - w + tx;
                else if (E.modeX == 2)
                    tx = F.placedWidth * E.factorX + F.placedLeft - w * 0.5 + tx;
            }
        }
        if (E.factorY > 0 && E.backY == 0) {
            const double s = M->m_dReferenceHeight * E.factorY + E.offsetY;
            // Mode 4 counts to the block's lower edge, 3 to its upper edge and 2 to its middle.
            if (E.modeY == 4)
                ty = s + ty;
            else if (E.modeY == 3)
                ty = s - h + ty;
            else if (E.modeY == 2)
                ty = s - h * 0.5 + ty;
        } else if (E.factorY >= 0 && E.backY > 0 && E.modeY != -1) {
            const infoDwg &F = list.at(size_t(index - E.backY));
            // The earlier block's stored bottom is a real drawing height that already holds the
            // row's y, so y is taken out of ty again. Modes 5 and 6 ignore factor and offset and
            // align upper or lower edges: beside a block from 200 to 500, one 50 high spans 450 to
            // 500 in mode 5 and 200 to 250 in mode 6.
            switch (E.modeY) {
            case 2: ty = F.placedHeight * E.factorY + F.placedBottom - h * 0.5 + E.offsetY + ty - y; break;
            case 3: ty = F.placedHeight * E.factorY + F.placedBottom - h + E.offsetY + ty - y; break;
            case 4: ty = F.placedHeight * E.factorY + F.placedBottom + E.offsetY + ty - y; break;
            case 5: ty = F.placedBottom + F.placedHeight - Q.y - h; break;
            case 6: ty = F.placedBottom - Q.y; break;
            default: ty = ty - y; break;
            }
        }
        if (E.factorY == 0 && E.backY == 0) {
            if (E.modeY == 2)
                ty -= h * 0.5;
            else if (E.modeY == 3)
                ty -= h;
        }
        // Both r and the first tx contain x, so one is taken off. With x 200, a left edge at 190
        // and r 710, tx is 720, the move is 520 and the edge lands on 710.
        g->Move(tx - x, 0.0, 0.0);
        // A negative factorY or backY keeps the height of the insertion.
        if (E.factorY >= 0 && E.backY >= 0)
            g->Move(0.0, ty, 0.0);
        if (E.mirror) {
            // MirrorSelection acts on the selection, so the block is selected just for this call.
            // It comes before takePlace, which must record the mirrored box.
            g->Select();
            MirrorSelection(true);
            g->Deselect();
        }
        const auto takePlace = [&] {
            box = g->BoundingBox();
            E.placedLeft = box.second.x;
            E.placedWidth = box.first.x - box.second.x;
            E.placedBottom = box.second.y;
            E.placedHeight = box.first.y - box.second.y;
        };
        takePlace();
        // A negative target size means no scaling, and the placed sizes must be above zero because
        // they are divisors. A target width of 600 over a placed 300 gives factor 2, applied about
        // the lower left corner so that this corner stays put.
        if (E.targetWidth >= 0 && E.targetHeight >= 0 && E.placedWidth > 0 && E.placedHeight > 0) {
            g->Scale(E.targetWidth / E.placedWidth, E.targetHeight / E.placedHeight, 1.0,
                     CCadPoint{box.second.x, box.second.y, 1.0});
            g->Select();
            takePlace();
            g->Deselect();
        }
        // Moves the block by whole multiples of its own height: stack 2 and a height of 50 raise
        // it by 100. The box stored in E is the one before this move.
        if (E.stack != 0)
            g->Move(0.0, E.stack * E.placedHeight, 0.0);
        // The entry's own layer wins over the caller's; whichever is used is kept in E.
        if (!E.layer.isEmpty())
            layer = E.layer;
        if (!layer.isEmpty()) {
            g->Properties().Item(QStringLiteral("Layer")).SetValue(0, layer);
            E.layer = layer;
        }
        return g;
    } catch (const CadError &e) {
        ReportCadError(e);
        Report(QStringLiteral("Errore nell'inserimento del blocco %1").arg(E.name));
        return CadGraphicRef();
    } catch (const std::out_of_range &) {
        // A backX or backY that reaches before the start of the list ends here, without a message.
        return CadGraphicRef();
    }
}
