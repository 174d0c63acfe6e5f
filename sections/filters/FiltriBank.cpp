// The filter bank: candidate layouts of catalogue cells of the section's
// TIPO and EFFICIENZA in both orientations, the choice among them, the
// frames and the prefilter stage. The catalogue is the application's cached
// one, read into memory once per selection: no query runs per row.

#include "sections/filters/Filtri.h"

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "model/Offer.h"

#include <algorithm>
#include <memory>
#include <limits>

namespace {

using CatalogueRow = CFiltri::CatalogueRow;

// Wraps the rows in a type of their own, so that one shared pointer can hold the whole list as the
// recordset's derived data.
struct CatalogueRows {
    std::vector<CatalogueRow> rows;
};

// The filter catalogue, read once for the rows the cache holds and kept
// with them (Recordset::Derived): every bank laid out walks all of it.
// Leaves the table unfiltered on its first row.
const std::vector<CatalogueRow> &ReadCatalogue()
{
    // Static, because the function returns a reference: a closed or absent cache yields this empty
    // list, and callers then simply find no candidates.
    static const std::vector<CatalogueRow> none;
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_Filtri.IsOpen())
        return none;
    auto &rs = cache->m_Filtri;
    rs.SetFilter(QString());
    const std::shared_ptr<CatalogueRows> read = rs.Derived<CatalogueRows>([&rs] {
        auto made = std::make_shared<CatalogueRows>();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            // The braces fill CatalogueRow by position, so this order must match its declaration.
            // Mind the frame sides, where B comes before A, unlike the cell's.
            const CFiltriADOAccessor &r = rs.m_rec;
            made->rows.push_back({r.m_nIdFiltro, r.m_nTipo, r.m_nEfficienza, r.m_nDimA, r.m_nDimB, r.m_nDimC,
                                  r.m_nIdDimTelaio, r.m_nPortataNominale, r.m_strCodice, r.m_nDimBTel, r.m_nDimATel,
                                  r.m_nDimCTel});
        }
        return made;
    });
    rs.MoveFirst();
    // The reference points into rows that the recordset keeps, not into the local pointer. Both
    // callers copy the list at once, so a later reload of the table cannot pull it away from under
    // a selection.
    return read ? read->rows : none;
}

// The result points into the given vector and stays valid only while that vector is neither
// changed nor destroyed. Null when the id is absent.
const CatalogueRow *FindRow(const std::vector<CatalogueRow> &rows, int id)
{
    for (const CatalogueRow &r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

QString SizeText(int a, int b, int c) { return QStringLiteral("%1 x %2 x %3").arg(a).arg(b).arg(c); }

} // namespace

// During CalcFilterBank this returns the member snapshot. Outside it the snapshot is empty, so the
// rows are copied into the caller's vector, which must then live as long as the returned reference
// and any row pointer taken from it.
const std::vector<CatalogueRow> &CFiltri::Catalogue(std::vector<CatalogueRow> &own)
{
    if (!m_arrCatalogue.empty())
        return m_arrCatalogue;
    own = ReadCatalogue();
    return own;
}

// Depends on where the cached recordset stands at the moment. With no open table, or at its end,
// the candidate is left as it was.
void CFiltri::FillResultCell(ResultFiltro &c, bool whole, int width, int height)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_Filtri.IsOpen() || cache->m_Filtri.IsEOF())
        return;
    const CFiltriADOAccessor &r = cache->m_Filtri.m_rec;
    FillResultCell(c, whole, width, height,
                   {r.m_nIdFiltro, r.m_nTipo, r.m_nEfficienza, r.m_nDimA, r.m_nDimB, r.m_nDimC, r.m_nIdDimTelaio,
                    r.m_nPortataNominale, r.m_strCodice, r.m_nDimBTel, r.m_nDimATel, r.m_nDimCTel});
}

// The orientation is worked out from the width, not passed in, because a partner may lie on its
// side while the bank is straight. For a row with dimA 592 and dimB 287, width 287 is straight and
// width 592 is turned. A square cell counts as straight.
void CFiltri::FillResultCell(ResultFiltro &c, bool whole, int width, int height, const CatalogueRow &r)
{
    // The frame's outer sides: per side the larger of the cell's and the frame's.
    const bool straight = width == r.dimB;
    const int fw = straight ? std::max(r.dimB, r.frameB) : std::max(r.dimA, r.frameA);
    const int fh = straight ? std::max(r.dimA, r.frameA) : std::max(r.dimB, r.frameB);
    if (whole) {
        c.idFiltroIntere = r.id;
        c.bIntera = width;
        c.hIntera = height;
        c.cIntera = r.dimC;
        c.flowIntera = r.flow;
        c.idTelaioIntere = r.frameId;
        c.strCodiceIntere = r.code.left(51);
        c.bTelaioIntere = fw;
        c.hTelaioIntere = fh;
        c.cTelaioIntere = r.frameC;
    } else {
        c.idFiltroMezze = r.id;
        c.bMezza = width;
        c.hMezza = height;
        c.cMezza = r.dimC;
        c.flowMezza = r.flow;
        c.idTelaioMezze = r.frameId;
        c.strCodiceMezze = r.code.left(51);
        c.bTelaioMezze = fw;
        c.hTelaioMezze = fh;
        c.cTelaioMezze = r.frameC;
    }
}

// Refuses a grid of more than two whole cells when these are half cells: two of 287 x 592 pass,
// three do not. The positive area it also demands protects the division in CheckFaceVelocity.
bool CFiltri::CheckFaceVelocityCells(const ResultFiltro &c)
{
    const bool halfCell = (c.bIntera == 592 && c.hIntera == 287) || (c.bIntera == 287 && c.hIntera == 592);
    return !(c.nIntere > 2 && halfCell) && c.Width() * c.Height() > 0.0;
}

bool CFiltri::CheckFaceVelocity(ResultFiltro c)
{
    // The cell rules must come first, as they exclude a zero area. Example: two by two cells of
    // 592 x 592 give 1.184 x 1.184 = 1.402 m², and 10000 m³/h through it is about 1.98 m/s. A
    // velocity equal to the limit passes.
    return CheckFaceVelocityCells(c) && m_nAirflow / (c.Width() * c.Height()) / 3600.0 <= m_dMaxVelocity;
}

// Appends to the list without clearing it, so the calls for both orientations build one list. Each
// catalogue row is tried as the whole cell, and every other row of the same kind as its partner in
// the room left over.
void CFiltri::FindFilterCell(bool turned, std::vector<ResultFiltro> &list)
{
    if (!m_pOffer)
        return;
    std::vector<CatalogueRow> own;
    const std::vector<CatalogueRow> &all = Catalogue(own);
    // "TIPO = %d and EFFICIENZA = %d", filtered in memory.
    std::vector<const CatalogueRow *> rows;
    for (const CatalogueRow &r : all)
        if (r.tipo == m_nTipo && r.efficienza == m_nEfficienza)
            rows.push_back(&r);
    if (rows.empty())
        return;
    const int AW = m_nAvailableWidth >= 0 ? m_nAvailableWidth : m_pOffer->GetWidthAt(m_nPosition);
    const int AH = m_nAvailableHeight >= 0 ? m_nAvailableHeight : m_pOffer->GetHeightAt(m_nPosition);
    const auto laid = [turned](const CatalogueRow &r) { return turned ? std::pair{r.dimA, r.dimB} : std::pair{r.dimB, r.dimA}; };

    for (const CatalogueRow *R : rows) {
        ResultFiltro c;
        const auto [w, h] = laid(*R);
        // For this section type only the full cell and its two half cells may form the main grid.
        // Partners are not limited by this test.
        if (m_nType == SECT_CELL_FILTER
            && !((w == 592 && h == 592) || (w == 287 && h == 592) || (w == 592 && h == 287)))
            continue;
        if (w <= 0 || h <= 0)
            continue;
        // Integer division gives the whole columns: in 1500 mm, cells of 592 make 2 and leave 316,
        // enough for one column of 287. A height too low for one cell gives zero rows; without a
        // partner row the area is then zero and CheckFaceVelocityCells refuses it.
        const int columns = AW / w;
        if (columns == 0)
            continue;
        FillResultCell(c, true, w, h, *R);
        c.bRuotato = turned;
        const int rowsOf = AH / h;
        c.nColonneIntere = columns;
        c.nRigheIntere = rowsOf;
        c.nIntere = rowsOf * columns;

        // Holds the outcome for the last row visited only. The plain grid is listed when that row
        // was the cell itself or fitted nowhere, so the order of the catalogue rows has an effect
        // here.
        bool lastLeftNone = true;
        for (const CatalogueRow *P : rows) {
            if (P->id == R->id) {
                lastLeftNone = true;
                continue;
            }
            // The candidate is reused for each partner. Zero counts are enough to remove the
            // previous one, since its leftover sizes are multiplied by them in Width and Height.
            c.nColonneMezze = c.nRigheMezze = c.nMezze = 0;
            const auto [pw, ph] = laid(*P);
            bool combined = false;
            const int restW = AW - columns * w, restH = AH - rowsOf * h;
            // Side columns: the partner has the height of the whole cell and fills the remaining
            // width, one partner per row of the grid.
            if (pw > 0 && ph == h && restW / pw >= 1) {
                FillResultCell(c, false, pw, ph, *P);
                c.nColonneMezze = restW / pw;
                c.nMezze = c.nColonneMezze * rowsOf;
                // A layout that fails the check is still listed when the same partner also fits on
                // its side above the grid. This needs ph equal to both h and w, hence a square
                // whole cell.
                if (CheckFaceVelocity(c) || (ph == w && restH / pw >= 1)) {
                    list.push_back(c);
                    combined = true;
                }
            }
            // Top rows with the partner on its side, so its two sides are swapped. In a room of
            // 1500 x 1500 with 592 x 592 cells, a 287 x 592 partner first gives 1 side column of 2
            // cells, then 1 top row of 2 more: nMezze is 4, and the corner holds no cell.
            if (pw > 0 && ph == w && restH / pw >= 1) {
                FillResultCell(c, false, ph, pw, *P);
                c.nRigheMezze = restH / pw;
                if (combined) {
                    c.nMezze += c.nRigheMezze * columns;
                } else {
                    // The side columns may have been counted and then refused by the check, so
                    // they must not remain in a layout that has only top rows.
                    c.nColonneMezze = 0;
                    c.nMezze = c.nRigheMezze * columns;
                }
                if (CheckFaceVelocity(c))
                    list.push_back(c);
            }
            // Top rows with the partner upright, as wide as the whole cell. The side columns are
            // dropped from the candidate; layouts already listed are copies and keep theirs.
            if (ph > 0 && pw == w && restH / ph >= 1) {
                FillResultCell(c, false, pw, ph, *P);
                c.nColonneMezze = 0;
                c.nRigheMezze = restH / ph;
                c.nMezze = c.nRigheMezze * columns;
                if (CheckFaceVelocity(c))
                    list.push_back(c);
            }
            lastLeftNone = c.nColonneMezze == 0 && c.nRigheMezze == 0;
        }
        if (lastLeftNone) {
            c.nMezze = c.nColonneMezze = c.nRigheMezze = 0;
            if (CheckFaceVelocity(c))
                list.push_back(c);
        }
    }
}

double CFiltri::SetCellRecord(int index, int width, int height, int depth, int count, int efficienza, int tipo)
{
    if (index < 0 || index >= int(m_aCelle.size()))
        return 0.0;
    const auto nominal = [](int side) { return side == 610 ? 592 : side == 305 ? 287 : side; };
    width = nominal(width);
    height = nominal(height);
    std::vector<CatalogueRow> own;
    const std::vector<CatalogueRow> &all = Catalogue(own);
    const CatalogueRow *found = nullptr;
    // The first pass takes the height as dimA and the width as dimB, the second swaps them, so an
    // upright match wins over a turned one. Depth, efficiency and type must match in both.
    for (int pass = 0; pass < 2 && !found; ++pass) {
        const int a = pass == 0 ? height : width, b = pass == 0 ? width : height;
        for (const CatalogueRow &r : all)
            if (r.dimA == a && r.dimB == b && r.dimC == depth && r.efficienza == efficienza && r.tipo == tipo) {
                found = &r;
                break;
            }
    }
    if (!found)
        return 0.0;
    CellaFiltro &cell = m_aCelle[size_t(index)];
    cell.idFiltro = found->id;
    cell.nCelle = count;
    cell.idTelaio = found->frameId;
    cell.strCodice = found->code;
    cell.strDimensioni = SizeText(width, height, found->dimC);
    return double(count) * found->flow;
}

// Lists the layouts in both orientations, picks one, then derives the bank's sizes, the optional
// prefilter stage and the cell records. When nothing fits, the face area and bank sizes keep their
// earlier values, so callers must look at m_bNoBank or m_bCalculated first.
void CFiltri::CalcFilterBank()
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    m_arrCatalogue = ReadCatalogue();
    const std::vector<CatalogueRow> &catalogue = m_arrCatalogue;
    // Empties the snapshot on every way out, including the early return, so that the next
    // selection reads the catalogue again.
    struct Release {
        std::vector<CatalogueRow> &rows;
        ~Release() { rows.clear(); }
    } release{m_arrCatalogue};

    std::vector<ResultFiltro> list;
    m_nRetry = 0;
    // Zero means not yet known; an air flow already stored is kept. It has to be set before the
    // search, because the velocity check uses it.
    if (m_nAirflow == 0)
        m_nAirflow = u.GetAirflowAt(m_nPosition);
    m_bNoBank = true;
    FindFilterCell(false, list);
    FindFilterCell(true, list);

    // A heat recovery's bank fills the room its outdoor-air damper leaves, which
    // is narrower than the unit's face: no layout of whole cells could come
    // within 50 mm of that face, so there a layout is judged by its face
    // velocity alone (the list also holds side-column layouts that failed it).
    const int FW = u.GetFaceWidthAt(m_nPosition), FH = u.GetFaceHeightAt(m_nPosition);
    const auto fills = [&](const ResultFiltro &c, bool height) {
        if (m_bInRecovery)
            return CheckFaceVelocity(c);
        // The width may fall 50 mm short of the face and the height 40 mm. For a face 1500 wide, 2
        // x 592 + 287 = 1471 passes, while 1184 does not.
        return c.Width() * 1000.0 >= FW - 50 && (!height || c.Height() * 1000.0 >= FH - 40);
    };
    // The huge starting area keeps the second loop from choosing anything unless the first has
    // already made a choice. The starting count bars layouts of more than 99 cells, except those
    // with both side columns and top rows.
    int best = -1, bestCount = 99;
    double bestArea = 9999999.0;
    const auto take = [&](int i, const ResultFiltro &c) {
        best = i;
        // A layout with both side columns and top rows sets the count to -1, which no cell count
        // can meet. From then on only another layout of that kind can replace it, so the last one
        // listed wins.
        if (c.nColonneMezze > 0 && c.nRigheMezze > 0) {
            bestCount = -1;
            bestArea = -1.0;
        } else {
            bestCount = c.nIntere + c.nMezze;
            bestArea = c.Width() * c.Height();
        }
    };
    // First pass: among layouts wide enough, the fewest cells win, and on a tie the later one.
    for (int i = 0; i < int(list.size()); ++i) {
        const ResultFiltro &c = list[size_t(i)];
        const int T = c.nIntere + c.nMezze;
        const bool both = c.nColonneMezze > 0 && c.nRigheMezze > 0 && (!m_bInRecovery || CheckFaceVelocity(c));
        if ((fills(c, false) && T <= bestCount) || both)
            take(i, c);
    }
    // Second pass: a layout that also fills the height replaces the choice if its face is larger
    // and it needs no more cells.
    for (int i = 0; i < int(list.size()); ++i) {
        const ResultFiltro &c = list[size_t(i)];
        const int T = c.nIntere + c.nMezze;
        if (fills(c, true) && c.Width() * c.Height() > bestArea && T <= bestCount)
            take(i, c);
    }
    m_bPastLimit = false;
    if (best == -1 && m_bInRecovery && m_bFillPastLimit) {
        // A plate recovery takes its bank's face velocity at the lowered
        // limit: past it the bank still fills the room its damper leaves,
        // with the layout of the largest face.
        const double limit = m_dMaxVelocity;
        // With the limit lifted, the search lists layouts whatever their velocity. The real limit
        // must be restored straight after, since it is a member that other methods read. The cell
        // rules still apply, and of equal faces the first is kept.
        m_dMaxVelocity = std::numeric_limits<double>::max();
        list.clear();
        FindFilterCell(false, list);
        FindFilterCell(true, list);
        m_dMaxVelocity = limit;
        for (int i = 0; i < int(list.size()); ++i)
            if (CheckFaceVelocityCells(list[size_t(i)])
                && (best == -1 || list[size_t(i)].Width() * list[size_t(i)].Height()
                                      > list[size_t(best)].Width() * list[size_t(best)].Height()))
                best = i;
        m_bPastLimit = best != -1;
    }
    if (best == -1) {
        m_aCelle[0].nCelle = m_aCelle[1].nCelle = 0;
        m_bCalculated = 0;
        m_nRetry = 11;
        return;
    }

    // A copy, because the prefilter stage below may replace the frame data of the chosen layout.
    ResultFiltro C = list[size_t(best)];
    m_bNoBank = false;
    m_dBankWidth = C.Width();
    m_dBankHeight = C.Height();
    m_dFaceArea = m_dBankWidth * m_dBankHeight;
    // The minimum frame spaces of the edition, mm (none when not set).
    const double b = std::max(GetOptionValue(QStringLiteral("BMINSPAZIOTELAIOFILTRI")), 0.0);
    const double h = std::max(GetOptionValue(QStringLiteral("HMINSPAZIOTELAIOFILTRI")), 0.0);
    m_dFrameWidth = (C.bTelaioMezze + b) / 1000.0 * C.nColonneMezze + (C.bTelaioIntere + b) / 1000.0 * C.nColonneIntere;
    m_dFrameHeight = (C.hTelaioMezze + h) / 1000.0 * C.nRigheMezze + (C.hTelaioIntere + h) / 1000.0 * C.nRigheIntere;
    if (C.nMezze > C.nColonneIntere) {
        m_dBankWidth = C.hMezza / 1000.0 * C.nColonneMezze + C.bIntera / 1000.0 * C.nColonneIntere;
        m_dFrameWidth = (C.hTelaioMezze + b) / 1000.0 * C.nColonneMezze + (C.bTelaioIntere + b) / 1000.0 * C.nColonneIntere;
    }

    if (m_bPrefiltro) {
        CCachedTables *cache = ActiveCachedTables();
        // The cell takes the frame of depth 120 of its own catalogue row.
        const auto deepFrame = [&](int id, int laidWidth, int &frameId, int &fw, int &fh, int &fc) {
            // Both lookups position the cached recordsets read just below. If either fails, the
            // cell keeps the frame it had from the catalogue.
            if (!cache || !cache->FindFilterRecord(QStringLiteral("IDFILTRO = %1").arg(id), 1) || !cache->FindFilterFrame(120))
                return;
            const CFiltriADOAccessor &r = cache->m_Filtri.m_rec;
            const CTelaiADOAccessor &t = cache->m_Telai.m_rec;
            frameId = t.m_nIdTelaio;
            const bool straight = laidWidth == r.m_nDimB;
            fw = straight ? std::max(r.m_nDimB, t.m_nLarghezza) : std::max(r.m_nDimA, t.m_nAltezza);
            fh = straight ? std::max(r.m_nDimA, t.m_nAltezza) : std::max(r.m_nDimB, t.m_nLarghezza);
            fc = t.m_nProfondita;
        };
        // Two depths are tried: 98 then 148 for type 12, 48 then 98 for the others.
        int depth = m_nTipoPrefiltro == 12 ? 98 : 48;
        bool enough = false;
        for (int attempt = 0; attempt < 2 && !enough; ++attempt, depth += 50) {
            double flow = SetCellRecord(2, C.bIntera, C.hIntera, depth, C.nIntere, m_nEfficienzaPrefiltro, m_nTipoPrefiltro);
            // Changes the frames of the main cells, not of the prefilter's, so it must run before
            // records 0 and 1 are filled from C.
            if (m_nTipoPrefiltro == 12)
                deepFrame(C.idFiltroIntere, C.bIntera, C.idTelaioIntere, C.bTelaioIntere, C.hTelaioIntere, C.cTelaioIntere);
            if (C.nMezze > 0) {
                flow += SetCellRecord(3, C.bMezza, C.hMezza, depth, C.nMezze, m_nEfficienzaPrefiltro, m_nTipoPrefiltro);
                if (m_nTipoPrefiltro == 12)
                    deepFrame(C.idFiltroMezze, C.bMezza, C.idTelaioMezze, C.bTelaioMezze, C.hTelaioMezze, C.cTelaioMezze);
            }
            // A zero flow, as when no catalogue row matches, also ends the search and sets the
            // counts. Only a matched stage whose nominal flow is below the unit's goes on to the
            // greater depth.
            if (flow >= m_nAirflow || flow == 0.0) {
                m_aCelle[2].nCelle = C.nIntere;
                m_aCelle[3].nCelle = C.nMezze;
                enough = true;
            }
        }
        // Neither depth carries the air flow: the prefilter counts become zero, but the main bank
        // stays chosen.
        if (!enough)
            m_aCelle[2].nCelle = m_aCelle[3].nCelle = 0;
        if (cache)
            cache->FindFilterRecord(QString(), 2);
    }

    CellaFiltro &whole = m_aCelle[0];
    whole.idFiltro = C.idFiltroIntere;
    whole.nCelle = C.nIntere;
    whole.idTelaio = C.idTelaioIntere;
    whole.strCodice = C.strCodiceIntere;
    whole.strDimensioni = SizeText(C.bIntera, C.hIntera, C.cIntera);
    if (const CatalogueRow *r = FindRow(catalogue, C.idFiltroIntere)) {
        whole.strDimensioni = C.bRuotato ? SizeText(r->dimA, r->dimB, C.cIntera) : SizeText(r->dimB, r->dimA, C.cIntera);
        whole.strDimTelaioTesto =
            C.bRuotato ? SizeText(r->frameA, r->frameB, C.cTelaioIntere) : SizeText(r->frameB, r->frameA, C.cTelaioIntere);
    }
    CellaFiltro &partner = m_aCelle[1];
    // The id can be left over from a partner tried earlier in the search, even in a plain grid.
    // The cell count, not the id, tells whether there is a partner group.
    partner.idFiltro = C.idFiltroMezze;
    partner.nCelle = C.nMezze;
    partner.idTelaio = C.idTelaioMezze;
    partner.strCodice = C.strCodiceMezze;
    partner.strDimensioni = SizeText(C.bMezza, C.hMezza, C.cMezza);
    partner.strDimTelaioTesto.clear();
    if (const CatalogueRow *r = C.idFiltroMezze > 0 ? FindRow(catalogue, C.idFiltroMezze) : nullptr) {
        // The text follows the orientation of the bank, not the way this partner lies: a 287 x 592
        // cell on its side in the top row of a straight bank still reads 287 x 592.
        partner.strDimensioni = C.bRuotato ? SizeText(r->dimA, r->dimB, C.cMezza) : SizeText(r->dimB, r->dimA, C.cMezza);
        partner.strDimTelaioTesto =
            C.bRuotato ? SizeText(r->frameA, r->frameB, C.cTelaioMezze) : SizeText(r->frameB, r->frameA, C.cTelaioMezze);
    }
    // Totals of whole and partner groups: the 1500 x 1500 example gives 2 + 1 = 3 rows and 3
    // columns.
    whole.nRighe = C.nRigheIntere + C.nRigheMezze;
    whole.nColonne = C.nColonneIntere + C.nColonneMezze;
    partner.nRighe = partner.nColonne = 0;
    m_bCalculated = 1;
}
