// One sheet-metal part of the unit drawn flat: its outline traced from the
// dimension list, the edge profiles of its corner steps, and its holes from
// [FORI PER LAMIERE]; or its own template drawing with its block.

#include "drawings/ProduzioneDwg.h"

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "pricing/FormulaVariables.h"
#include "pricing/HolePatterns.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"

#include <cmath>
#include <stdexcept>

using namespace zolva::cad;

namespace {

// A part code split in two. An idx below 9000 is a part of the section whose index is in high;
// 10000 to 19999 is unit part idx - 10000, with high naming the panel; from 20000 up, high itself
// is the unit part. 9000 to 9999 draws nothing.
struct SheetPart {
    int idx = 0;       // the part selector
    int high = 0;      // the section index, or the panel index with its flags
};

SheetPart decode(std::uint32_t code)
{
    SheetPart p;
    // The low word holds the selector and the high word the rest. A low word of 50000 or more
    // stands for the same selector less 50000: 50005 with 3 above it gives idx 5 and high 3.
    p.idx = int(code & 0xFFFF);
    if (p.idx >= 50000)
        p.idx -= 50000;
    p.high = int(code >> 16);
    return p;
}

} // namespace

// Reads the steps after the first semicolon of an edge's text and strokes them from (x, y), which
// it moves on for the caller even without graphics. Steps alternate: the 1st, 3rd and so on run
// along one axis, the 2nd, 4th and so on at 45 degrees. Text "a;5;3" on edge 10 goes up 5, then 3
// right and 3 up; on edge 13 it goes down 5, then 3 left and 3 down.
bool CProduzioneDwg::StrokeEdgeProfile(const QStringList &edges, int edge, CCadGraphics *graphics, double &x,
                                       double &y, bool checkOnly)
{
    if (edge < 0 || edge >= edges.size())
        throw std::invalid_argument("an edge outside the part's texts");
    const QString &T = edges[edge];
    const qsizetype first = T.indexOf(QLatin1Char(';'));
    if (first < 0)
        return false;
    // The semicolon alone decides here; no formula is evaluated and x and y stay as they are.
    if (checkOnly)
        return true;
    const bool upright = edge >= 15 && edge <= 18;
    int k = 0;
    for (const QString &entry : T.mid(first + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Empty entries are dropped by the split and do not count in the alternation, but an entry
        // of blanks ends the profile.
        if (entry.trimmed().isEmpty())
            break;
        double v = zolva::pricing::EvaluateUnitFormula(*m_pOffer, entry, nullptr);
        double nx = x, ny = y;
        if (k % 2 == 0) {
            if (upright) {
                if (edge == 16 || edge == 18)
                    v = -v;
                nx = x + v;
            } else {
                if (edge == 11 || edge == 13)
                    v = -v;
                ny = y + v;
            }
        } else {
            // A negative diagonal step reverses one component only: x on the ordinary edges, y on
            // the upright ones. On edge 10 a -3 goes 3 left and 3 up; on edge 15 it goes 3 right
            // and 3 down. The edge's own signs are applied after this.
            double a = v, b = v;
            if (v < 0) {
                if (upright)
                    b = -v;
                else
                    a = -v;
            }
            if (edge == 12 || edge == 13 || edge == 16 || edge == 18)
                b = -b;
            if (edge == 11 || edge == 13 || edge == 17 || edge == 18)
                a = -a;
            nx = x + b;
            ny = y + a;
        }
        if (graphics)
            graphics->AddLineSingle(x, y, 0, nx, ny, 0);
        x = nx;
        y = ny;
        ++k;
    }
    return true;
}

// Turns a part code into a part, then strokes its flat outline with a pen (X, Y) that starts at
// the origin. The drawing is cleared before the code is checked, so a code that names no part
// leaves it empty.
void CProduzioneDwg::DrawSheetMetal(std::uint32_t partCode, bool keepView)
{
    if (!CadSession().m_pCadGraphics) {
        Report(QStringLiteral("Unable to draw metal sheet. CAD Engine is not running"));
        return;
    }
    COffer &u = *m_pOffer;
    CadGraphicsRef graphics = CadSession().m_pCadGraphics;
    CadSession().m_pCadGraphics->Clear();
    const SheetPart p = decode(partCode);
    CBaseSect *section = nullptr;
    const CQuotaLamiera *chosen = nullptr;
    if (p.idx < 9000) {
        section = u.GetSection(p.high);
        if (!section || p.idx >= int(section->m_arrSheetParts.size()))
            return;
        section->m_nCurrentPart = std::int16_t(p.idx);
        chosen = &section->m_arrSheetParts[size_t(p.idx)];
    } else if (p.idx < 10000) {
        return;
    } else if (p.idx < 20000) {
        // A casing panel's part: the panel index below the two kind flags.
        u.m_nCurrentUnitPart = p.idx - 10000;
        if (u.m_nCurrentUnitPart >= int(u.m_arrUnitParts.size())) {
            Report(QStringLiteral("Unable to find detail for the selected metal sheet"));
            return;
        }
        int panel = p.high;
        if (panel >= 10000)
            panel -= 10000;
        if (panel >= 500)
            panel -= 500;
        u.m_nCurrentPanel = panel;
        zolva::pricing::EvaluateSheetMetalParts(u, nullptr, nullptr, u.m_nCurrentUnitPart, &u.m_arrUnitParts);
        // Taken after the evaluation, which is handed the whole list: an element address from
        // before the call might no longer hold.
        chosen = &u.m_arrUnitParts[size_t(u.m_nCurrentUnitPart)];
    } else {
        if (p.high >= int(u.m_arrUnitParts.size()))
            throw std::invalid_argument("a unit part beyond the list");
        u.m_nCurrentUnitPart = p.high;
        chosen = &u.m_arrUnitParts[size_t(p.high)];
    }
    // A copy, since chosen points into a list of the section or the offer and formulas are still
    // to be evaluated.
    const CQuotaLamiera part = *chosen;
    if (part.m_arrValues.empty())
        return;
    const int selector = int(zolva::pricing::EvaluateUnitFormula(u, part.spec().m_strMaterial, section));
    const double A = zolva::pricing::GetBendAllowance(u, part.spec().m_dThickness, selector);
    // A part with a drawing file is shown by that file alone: it gets no traced outline, holes or
    // openings.
    if (!part.spec().m_strDrawingFile.trimmed().isEmpty()) {
        DrawSheetMetalTemplate(part);
        return;
    }
    const SheetPartValues &d = part.m_arrValues;
    // Entries 0 to 18 must exist before the first line is drawn. Entry 19 is read only when dv(9)
    // is positive, and dv throws if the list ends before it.
    if (d.size() < 19)
        throw std::invalid_argument("a sheet-metal part with a short dimension list");
    const auto dv = [&](size_t k) {
        if (k >= d.size())
            throw std::invalid_argument("a sheet-metal part with a short dimension list");
        return d[k];
    };
    QStringList texts = part.spec().m_arrFormulas;
    // StrokeEdgeProfile throws on an index outside the list, so short lists are padded with empty
    // texts, which count as no profile.
    while (texts.size() < 20)
        texts << QString();
    double X = 0.0, Y = 0.0;
    CCadGraphics &G = *graphics;
    const auto to = [&](double nx, double ny) {
        G.AddLineSingle(X, Y, 0, nx, ny, 0);
        X = nx;
        Y = ny;
    };
    const auto has = [&](int k) {
        double x = 0, y = 0;
        return StrokeEdgeProfile(texts, k, nullptr, x, y, true);
    };
    const auto profile = [&](int k) { StrokeEdgeProfile(texts, k, &G, X, Y, false); };
    // A profile on either edge of a pair replaces a plain flange: 10 or 12 drops dv(2), 15 or 17
    // drops dv(6), 11 or 13 drops dv(4), 16 or 18 drops dv(8). The flange must be dropped on the
    // way out and on the way back alike, or the outline would not close.
    const bool p10or12 = has(10) || has(12), p15or17 = has(15) || has(17), p11or13 = has(11) || has(13),
               p16or18 = has(16) || has(18);
    // The moves are relative, so their order makes the shape. Each flange is shortened by the bend
    // allowance A. With dv(0) = 100, dv(1) = 50, dv(2) = 12, A = 2 and the rest zero, the pen goes
    // to (10, 0), (110, 0), (110, -50), (10, -50), (0, -50) and back to (0, 0). The sheet thus
    // lies below y = 0, which the openings rely on.
    if (dv(2) > 0 && !p10or12) to(X + dv(2) - A, Y);
    if (dv(3) > 0) to(X + dv(3) - A, Y);
    profile(15);
    if (dv(15) > 0) to(X, Y + dv(15));
    profile(10);
    if (dv(10) > 0) to(X + dv(10), Y);
    if (dv(6) > 0 && !p15or17) to(X, Y + dv(6) - A);
    if (dv(7) > 0) to(X, Y + dv(7) - A);
    if (dv(0) > 0) to(X + dv(0) - dv(10) - dv(11), Y);
    if (dv(6) > 0 && !p15or17) to(X, Y - (dv(6) - A));
    if (dv(7) > 0) to(X, Y - (dv(7) - A));
    profile(11);
    if (dv(11) > 0) to(X + dv(11), Y);
    profile(17);
    if (dv(17) > 0) to(X, Y - dv(17));
    if (dv(4) > 0 && !p11or13) to(X + dv(4) - A, Y);
    if (dv(5) > 0) to(X + dv(5) - A, Y);
    if (dv(1) > 0) to(X, Y - (dv(1) - dv(17) - dv(18)));
    if (dv(5) > 0) to(X - (dv(5) - A), Y);
    if (dv(4) > 0 && !p11or13) to(X - (dv(4) - A), Y);
    profile(18);
    if (dv(18) > 0) to(X, Y - dv(18));
    profile(13);
    if (dv(13) > 0) to(X - dv(13), Y);
    if (dv(8) > 0 && !p16or18) to(X, Y - (dv(8) - A));
    if (dv(9) > 0) {
        // A further fold lengthens flange 9 by dv(19) - A: with dv(9) = 30, dv(19) = 15 and A = 2
        // the pen goes down 28 + 13 = 41, and the same 41 up on the return.
        const double E = dv(19) > 0 ? dv(19) - A : 0.0;
        to(X, Y - (dv(9) - A + E));
    }
    if (dv(0) > 0) to(X - (dv(0) - dv(12) - dv(13)), Y);
    if (dv(9) > 0) {
        const double E = dv(19) > 0 ? dv(19) - A : 0.0;
        to(X, Y + dv(9) - A + E);
    }
    if (dv(8) > 0 && !p16or18) to(X, Y + dv(8) - A);
    profile(12);
    if (dv(12) > 0) to(X - dv(12), Y);
    profile(16);
    if (dv(16) > 0) to(X, Y + dv(16));
    if (dv(3) > 0) to(X - (dv(3) - A), Y);
    if (dv(2) > 0 && !p10or12) to(X - (dv(2) - A), Y);
    if (dv(1) > 0) to(X, Y + dv(1) - dv(16) - dv(15));
    m_dZoom = 1.0;
    AddSheetMetalHoles(section, part, partCode, G);
    // Only this range of codes has set m_nCurrentPanel above, which AddPanelOpenings reads.
    if (p.idx >= 10000 && p.idx < 20000)
        AddPanelOpenings(part, A, G);
    if (!keepView && resetView)
        resetView();
}

namespace {

// The active drawing and its graphics, put back however the block ends.
class ActiveDrawingSwap {
public:
    // Its user declares it before the try block, so the old pair comes back only after an error
    // has been reported. The session's view is not kept here: it stays on the template's view.
    ActiveDrawingSwap() : m_drawing(CadSession().m_pCadDrawing), m_graphics(CadSession().m_pCadGraphics) {}
    ~ActiveDrawingSwap()
    {
        CadSession().m_pCadDrawing = m_drawing;
        CadSession().m_pCadGraphics = m_graphics;
    }
    ActiveDrawingSwap(const ActiveDrawingSwap &) = delete;
    ActiveDrawingSwap &operator=(const ActiveDrawingSwap &) = delete;

private:
    CadDrawingRef m_drawing;
    CadGraphicsRef m_graphics;
};

} // namespace

// Makes the part's template the active drawing for the length of the call. A CadError is reported
// here; other exceptions pass to the caller, with the active drawing still put back.
void CProduzioneDwg::DrawSheetMetalTemplate(const CQuotaLamiera &part)
{
    const QString folder = TemplateFolder();
    ActiveDrawingSwap keep;
    try {
        CadDrawingRef drawing = CadSession().m_pCadDrawings->Open(folder + part.spec().m_strDrawingFile.trimmed());
        CadSession().m_pCadDrawing = drawing;
        CadSession().m_pCadGraphics = drawing->GraphicsRef();
        CadSession().m_pCadGraphics->Clear();
        if (!part.spec().m_strDrawingBlock.trimmed().isEmpty())
            CadSession().m_pCadGraphics->AddBlockInsert(part.spec().m_strDrawingBlock.trimmed(), 0.0, 0.0, 0.0, 1.0, 1.0,
                                                        0.0, 0.0);
        auto view = std::make_shared<CCadView>(drawing);
        if (CadSession().m_pCadView) {
            view->SetWidth(CadSession().m_pCadView->Width());
            view->SetHeight(CadSession().m_pCadView->Height());
            view->onRefresh = CadSession().m_pCadView->onRefresh;
        }
        m_pPartView = CadViewRef(view);
        CadSession().m_pCadView = m_pPartView;
        for (int i = 0; i < 2; ++i) {
            if (resetView)
                resetView();
            else
                m_pPartView->ZoomToExtents();
        }
        drawing->SaveAs(folder + QStringLiteral("result.tcw"));
    } catch (const CadError &e) {
        ReportCadError(e);
    }
}

// Adds the panel's openings over the outline just drawn, converting positions on the panel to the
// flat sheet, whose y runs from 0 down. Kind 1 is a circle and kind 2 a rectangle; other kinds are
// passed over.
void CProduzioneDwg::AddPanelOpenings(const CQuotaLamiera &part, double A, CCadGraphics &graphics)
{
    COffer &u = *m_pOffer;
    if (u.m_nCurrentPanel < 0 || u.m_nCurrentPanel >= int(u.m_arrPannelliDim.size()))
        return;
    const PannelliDim &panel = u.m_arrPannelliDim[size_t(u.m_nCurrentPanel)];
    const SheetPartValues &d = part.m_arrValues;
    // Here a missing dimension counts as zero, where the outline's dv throws.
    const auto dv = [&](size_t k) { return k < d.size() ? d[k] : 0.0; };
    const double F = (dv(2) > 0 ? A : 0.0) + (dv(3) > 0 ? A : 0.0);
    const double P1 = panel.m_dP1, P2 = panel.m_dP2, P3 = panel.m_dP3, P4 = panel.m_dP4;
    const double S1 = part.m_dDevelopedX, S2 = part.m_dDevelopedY;
    for (const lavPann &o : panel.m_arrLavorazioni) {
        const int w = int(o.m_dW), h = int(o.m_dH);
        if (o.m_nKind == 1) {
            const double cx = dv(2) + o.m_dX + dv(3) - F - (P1 - P3) * 0.5;
            const double cy = (P2 - P4) * 0.5 + o.m_dY - P2;
            graphics.AddCircle(cx, cy, h / 2);
        } else if (o.m_nKind == 2) {
            const double r = zolva::pricing::UnitFormulaVariable(u, QStringLiteral("RITIROTOTPANN")) / 2;
            const double G = (dv(6) > 0 ? dv(6) - r : 0.0) + (dv(7) > 0 ? dv(7) - r : 0.0);
            if (P1 >= P2) {
                const double x1 = (S1 - P1) * 0.5 + o.m_dX, y1 = o.m_dY - S2 + (S2 - P2) * 0.5 + G;
                graphics.AddRectangle(x1, y1, x1 + w, y1 + h);
            } else {
                // When P1 is less than P2 the sheet lies turned, so the opening's x runs down the
                // drawing and its y across. With S1 = 940, S2 = 540, P1 = 500, P2 = 900, G = 0 and
                // an opening at (100, 50) of 200 by 80, the corners are (70, -120) and (150,
                // -320).
                const double x1 = (S2 - P1) * 0.5 + o.m_dY, y1 = G - ((S1 - P2) * 0.5 + o.m_dX);
                graphics.AddRectangle(x1, y1, x1 + h, G - (w + o.m_dX + (S1 - P2) * 0.5));
            }
        }
    }
}

namespace {

// The rows of a part code; the database failure is raised with its text.
std::vector<QVariantList> holeRows(const QString &code)
{
    std::vector<QVariantList> rows;
    // Without databases the part is drawn with no holes; only a failing query throws.
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return rows;
    CDynamicCommand cmd;
    QSqlError error;
    if (!zolva::pricing::RunRows(db->m_dbMacchine,
                                 QStringLiteral("SELECT * FROM [FORI PER LAMIERE] WHERE CODICELAM = ?"), {code}, cmd,
                                 &error))
        throw std::runtime_error(error.text().toStdString());
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        QVariantList row;
        for (int c = 1; c <= 15; ++c)
            row << cmd.GetValue(c);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void CProduzioneDwg::AddSheetMetalHoles(CBaseSect *section, CQuotaLamiera part, std::uint32_t partCode,
                                        CCadGraphics &graphics)
{
    using zolva::pricing::ColumnAsInt;
    using zolva::pricing::ColumnAsText;
    COffer &u = *m_pOffer;
    const int selector = int(zolva::pricing::EvaluateUnitFormula(u, part.spec().m_strMaterial, section));
    const double A = zolva::pricing::GetBendAllowance(u, part.spec().m_dThickness, selector);
    std::vector<QVariantList> rows = holeRows(part.m_strCode);
    // A panel part without rows of its own falls back on a shared code. "PANN-12_E" with a high
    // word of 3 reads "PANN-E", and with 10003 "PANN-PPE"; without "_E" the last letter is I.
    if (rows.empty() && part.m_strCode.contains(QLatin1String("PANN-"))) {
        const int high = int(partCode >> 16);
        const QString code = (high < 10000 ? QStringLiteral("PANN-") : QStringLiteral("PANN-PP")) +
                             (part.m_strCode.contains(QLatin1String("_E")) ? QStringLiteral("E") : QStringLiteral("I"));
        rows = holeRows(code);
    }
    for (const QVariantList &row : rows) {
        const auto eval = [&](int column) { return zolva::pricing::EvaluateUnitFormula(u, ColumnAsText(row, column), section); };
        const QString condition = ColumnAsText(row, 13);
        // A blank condition lets the row through; otherwise it must not evaluate to zero.
        if (!condition.trimmed().isEmpty() && eval(13) == 0.0)
            continue;
        const double x0 = eval(3), y0 = eval(4);
        double s = eval(5);
        const double D = eval(6);
        double n = std::max(eval(8), 1.0);
        int mode = ColumnAsInt(row, 7);
        const QPointF first =
            zolva::pricing::GetDevelopedPosition(x0, y0, ColumnAsInt(row, 14), ColumnAsInt(row, 15), A, part);
        const bool both = mode == 10;
        // With a pitch the count comes from the first and last positions, not from column 8.
        // HoleRowCount must still see mode 10, so mode is set to 0 only after it.
        if (s != 0.0) {
            const double x1 = eval(9), y1 = eval(10);
            const QPointF last = zolva::pricing::GetDevelopedPosition(x1, y1, x1 <= 0, y1 <= 0, A, part);
            n = zolva::pricing::HoleRowCount(first, last, mode, s, part);
            if (both)
                mode = 0;
        }
        const int shape = ColumnAsInt(row, 11);
        for (int i = 0; i < int(n); ++i) {
            const double D1 = eval(12);
            const double o = i * s;
            const auto hole = [&](double cx, double cy) {
                if (shape == 1) {
                    graphics.AddCircle(cx, cy, D / 2);
                    if (D1 > 0)
                        graphics.AddCircle(cx, cy, D1 / 2);
                } else if (shape == 2) {
                    graphics.AddRectangle(cx - D / 2, cy - D1 / 2, cx + D / 2, cy + D1 / 2);
                }
            };
            if (mode == 0)
                hole(first.x() + o, first.y());
            else
                hole(first.x(), first.y() + o);
            // Mode 10 runs both ways from the first hole: from x = 100 with pitch 50 and 3 rounds
            // it gives 100, 150, 200 and 100, 50, 0.
            if (both)
                hole(first.x() - o, first.y());
        }
    }
}
