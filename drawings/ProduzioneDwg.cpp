/*
 * Takes a unit from an offer to a finished CAD drawing: it starts the engine, opens the template,
 * turns the template's content into a title block, then draws the unit and the sheet. DrawAll is
 * the main path; it goes through PrepareDrawing and StartCadEngine, which leave the open drawing,
 * its graphics and its layers in CadSession(), and then hands over to the layout or the to-scale
 * routines. Those references are shared by every composer, while the view number, vertical offset
 * and open unit's id belong to the object. The engine must therefore be started before anything is
 * drawn. CAD failures are turned into messages and a false result in StartCadEngine and DrawAll.
 */
#include "drawings/ProduzioneDwg.h"
#include "drawings/LibraryFiles.h"

#include "db/Language.h"
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "pricing/CasingBuildUp.h"

#include <QDir>

using namespace zolva::cad;
using zolva::platform::MessageBox;

// References are dropped from the view and layers down to the drawing and lastly the application,
// so nothing obtained from an object is still held here when that object's own reference goes.
// With m_pCadApp empty, the next StartCadEngine creates a new application.
void ResetCadReferences()
{
    CadSession().m_pCadView.reset();
    CadSession().m_pLayerProfili.reset();
    CadSession().m_pLayerQuote.reset();
    CadSession().m_pCadLayers.reset();
    CadSession().m_pCadGraphics.reset();
    CadSession().m_pCadDrawing.reset();
    CadSession().m_pCadDrawings.reset();
    CadSession().m_pCadApp.reset();
}

std::shared_ptr<CCadApplication> CadApplication() { return CadSession().m_pCadApp.shared(); }

// `dimTextHeight` is kept as a pointer, so the caller's value must outlive this object. With null
// the pointer aims at the object's own member.
CProduzioneDwg::CProduzioneDwg(COffer *offer, double *dimTextHeight)
    : settings(DrawingSettings()), m_pOffer(offer),
      m_pDimTextHeight(dimTextHeight ? dimTextHeight : &m_dOwnDimTextHeight)
{
    ResetDrawingState();
    // PrepareDrawing calls StartCadEngine only while there is no view, so dropping the shared view
    // makes a new composer check the template for itself.
    CadSession().m_pCadView.reset();
}

CProduzioneDwg::~CProduzioneDwg() = default;

// The order of the tests decides: TESTFILTRI or `logAlways` logs even in a test run, then
// `quietInTestRun` wins over `logInTestRun`. A test run with neither flag still gets the message
// box. Without a writeLog function the log branches drop the text.
void CProduzioneDwg::Report(const QString &text, bool logAlways, bool quietInTestRun, bool logInTestRun) const
{
    const bool testRun = m_pOffer && m_pOffer->m_bTestRunning;
    const auto log = [&] {
        if (settings.writeLog)
            settings.writeLog(text);
    };
    if (settings.testFiltri != 0 || logAlways) {
        log();
        return;
    }
    if (testRun && quietInTestRun)
        return;
    if (testRun && logInTestRun) {
        log();
        return;
    }
    MessageBox(text, zolva::platform::MB_OK);
}

void CProduzioneDwg::ReportCadError(const CadError &error) const
{
    MessageBox(QStringLiteral(" Error: %1 Msg: %2 Description: %3")
                   .arg(QString::number(error.code()), error.message(), error.description()),
               zolva::platform::MB_OK, error.source());
}

// ---- engine start and template --------------------------------------------

// The template: DWGPATH as a prefix, else <current>/dwg/<edition>/.
QString CProduzioneDwg::TemplateFolder() const { return LibraryFolder(settings); }

// Switching m_bControlsDrawing changes this path, and that alone makes StartCadEngine close the
// open drawing and open the other template.
QString CProduzioneDwg::TemplatePath() const
{
    return TemplateFolder() + (m_bControlsDrawing ? QStringLiteral("EsecutivoReg.dwg") : QStringLiteral("Esecutivo.dwg"));
}

// The block files: DWGPATH as it is, else the relative "dwg/" (no edition folder).
QString CProduzioneDwg::BlockFolder() const { return VariantFolder(settings); }

// Creates the application once, then either keeps the open drawing or replaces it with a newly
// opened template. The drawing is kept only if unit id and template path both match and a title
// block is found; the layer references from its opening then stay in use.
bool CProduzioneDwg::StartCadEngine()
{
    if (!CadSession().m_pCadApp) {
        try {
            auto app = std::make_shared<CCadApplication>();
            app->Drawings().log = settings.writeLog;
            CadSession().m_pCadApp = CadRef<CCadApplication>(app);
            CadSession().m_pCadDrawings = CadSession().m_pCadApp->DrawingsRef();
            CadSession().m_pEngine = app; // the application ends it
        } catch (const std::exception &) {
            MessageBox(QStringLiteral("Impossibile inizializzare il motore CAD di Zolva"), zolva::platform::MB_OK |
                                                                                         zolva::platform::MB_ICONERROR);
            CadSession().m_pCadDrawing.reset();
            return false;
        }
    }
    const QString T = TemplatePath();
    const int unitId = m_pOffer ? m_pOffer->IDOfferRighe : -1;
    QString missing;
    try {
        const QString N = CadSession().m_pCadDrawing ? CadSession().m_pCadDrawing->FullName() : QString();
        if (CadSession().m_pCadDrawing && m_nOpenUnitId == unitId && N == T) {
            // A composer new to the open template takes its title block.
            if (!m_pTitleBlock) {
                m_pCadBlocks = CadSession().m_pCadDrawing->BlocksRef();
                m_pTitleBlock = m_pCadBlocks->Find(QStringLiteral("Cartiglio"));
            }
            if (m_pTitleBlock)
                return true;
        }
        // The view goes first, its graphics cleared, and only then the drawing it shows is closed.
        if (CadSession().m_pCadDrawing) {
            if (CadSession().m_pCadView) {
                CadSession().m_pCadGraphics->Clear();
                CadSession().m_pCadView->Close();
                CadSession().m_pCadView.reset();
            }
            CadSession().m_pCadDrawing->Close();
            CadSession().m_pCadDrawing.reset();
        }
        CadSession().m_pCadDrawing = CadSession().m_pCadDrawings->Open(T);
        CadSession().m_pCadGraphics = CadSession().m_pCadDrawing->GraphicsRef();
        m_nOpenUnitId = unitId;
        CCadProperty tile = CadSession().m_pCadDrawing->Properties().Item(QStringLiteral("TileMode"));
        // The new value takes the type the property already holds; a plain int is written only
        // when the present value is invalid.
        QVariant one(1);
        const QVariant was = tile.Value(0);
        if (was.isValid())
            one.convert(was.metaType());
        tile.SetValue(0, one);
        CadSession().m_pCadLayers = CadSession().m_pCadDrawing->LayersRef();
        // Notes the layer's name before throwing, so the handler below can name it in the message.
        const auto require = [&missing](const QString &name) {
            CadLayerRef l = CadSession().m_pCadLayers->Item(name);
            if (!l) {
                missing = name;
                throw CadError::Pointer(QStringLiteral("The template has no layer %1").arg(name));
            }
            return l;
        };
        CadSession().m_pLayerQuote = require(QStringLiteral("quote"));
        // A template opened anew shows the section table as the pane's
        // switch has it (hidden until the switch is set).
        require(QStringLiteral("TABELLA"))->SetVisible(m_bShowTable ? 1 : 0);
        CadSession().m_pLayerProfili = require(QStringLiteral("PROFILI"));
        MakeTitleBlock();
        return true;
    } catch (const CadError &e) {
        QString text = T;
        if (!missing.isEmpty())
            text += QStringLiteral("\nLayer %1 non trovato").arg(missing);
        else if (e.code() != kPointerError)
            text += QLatin1Char('\n') + e.source() + QStringLiteral(": ") + e.message();
        MessageBox(text, zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
        // m_nOpenUnitId may already hold this unit, so a half-prepared drawing left here could
        // pass for the open one at the next start.
        CadSession().m_pCadDrawing.reset();
        return false;
    }
}

// Moves everything the template contains into one group and makes the block "Cartiglio" from it,
// unless the drawing already has a block of that name.
void CProduzioneDwg::MakeTitleBlock()
{
    CCadGraphics &A = CadSession().m_pCadDrawing->Graphics();
    CCadGraphics &B = CadSession().m_pCadDrawing->Graphics();
    CadGraphicRef G = A.AddGroup();
    // A and B are the same collection, which now includes the group itself. Taking index 0 until
    // one graphic is left leaves just the group: with five template graphics the count starts at 6
    // and the loop runs five times.
    while (B.Count() > 1) {
        CadGraphicRef R = A.Remove(0);
        R->ResetFlag(false);
        G->Graphics().AddGraphic(R);
    }
    G->Regenerate();
    m_pCadBlocks = CadSession().m_pCadDrawing->BlocksRef();
    m_pTitleBlock = m_pCadBlocks->Find(QStringLiteral("Cartiglio"));
    if (!m_pTitleBlock)
        m_pTitleBlock = m_pCadBlocks->Add(QStringLiteral("Cartiglio"), G, nullptr, false, false);
}

int CProduzioneDwg::PrepareDrawing(int, int)
{
    if (!CadSession().m_pCadView) {
        // A failed start has said why; nothing below has a drawing to work on.
        if (!StartCadEngine() || !CadSession().m_pCadApp) {
            CadSession().m_pCadGraphics.reset();
            return 0;
        }
        // Needed as well as the setting in StartCadEngine, which returns early for a drawing it
        // keeps and so would miss a changed switch.
        if (CadSession().m_pCadLayers)
            if (CadLayerRef table = CadSession().m_pCadLayers->Item(QStringLiteral("TABELLA")))
                table->SetVisible(m_bShowTable ? 1 : 0);
    }
    m_dTextHeight = 40.0;
    if (!CadSession().m_pCadDrawing)
        return 0;
    CadSession().m_pCadGraphics = CadSession().m_pCadDrawing->GraphicsRef();
    ApplyDimensionStyle(CadSession().m_pCadDrawing->Properties());
    return 1;
}

// ---- the composition ---------------------------------------------------------

bool CProduzioneDwg::DrawAll(bool withSheet)
{
    if (!m_pOffer)
        return false;
    const zolva::drawings::LibraryFileScope files;
    COffer &u = *m_pOffer;
    // Without its template the start has shown the one message there is.
    if (!CadSession().m_pCadDrawing && !PrepareDrawing(0, 0)) {
        // Back to the standard template, so that the next attempt does not ask for the controls
        // one again.
        m_bControlsDrawing = 0;
        return false;
    }
    // Asked before the start but acted on only after it succeeds, so a failed start leaves
    // m_nDrawingRestart as it was.
    const bool restart = NeedsEngineRestart();
    if (!StartCadEngine()) {
        MessageBox(AppLanguage().GetText(911501), zolva::platform::MB_OK | zolva::platform::MB_ICONERROR,
                   QStringLiteral("DWG ERROR"));
        m_bControlsDrawing = 0;
        return false;
    }
    if (restart) {
        m_bStructureFlag = u.m_dDrawingMode != 0.0;
        u.m_nDrawingRestart = 0;
    }
    // A mixing box's dampers are sized when the unit is validated (the
    // price command): a unit not yet priced is drawn as that command brings
    // it up to date, its dampers sized and its casing laid out again.
    const auto unsized = [&u] {
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (const CBaseSect *s = u.GetSection(i); s && (s->m_nType == SECT_MIXING_BOX_1 || s->m_nType == SECT_MIXING_BOX_2 || s->m_nType == SECT_MIXING_BOX_3) &&
                s->m_infoSection.m_strSize.isEmpty())
                return true;
        return false;
    };
    // Only the first pass, at offset 0, may recalculate: a later pass adds to a drawing already
    // made from the unit's present sizes.
    if (m_nDrawOffsetY == 0 && u.IsUnitCalculated() && unsized()) {
        u.ValidateSections();
        u.UpgradeCasingForSections();
        u.CalcUnitWeight(false, true);
        u.CalcUnitLength();
    }
    if (u.m_arrModules.empty())
        zolva::pricing::LayoutModules(u, false);
    bool failed = false;
    try {
        m_dZoom = 1.0;
        // The drawing's own style follows the switch to scale, as its files say.
        if (m_nDrawOffsetY == 0)
            ApplyDimensionStyle(CadSession().m_pCadDrawing->Properties());
        // A pass with an offset must keep what the earlier pass drew, so only the first one
        // clears.
        if (!m_bKeepContent && m_nDrawOffsetY == 0)
            CadSession().m_pCadGraphics->Clear();
        if (!m_bStructureToScale) {
            DrawLayout();
            if (withSheet) {
                ComposeSheet();
                ShowLayoutLayers();
            }
            return true;
        }
        u.m_dUpperLevelLength = u.Verticale ? double(u.CalcLineLength(true)) : 0.0;
        DrawStructureToScale();
    } catch (const CadError &e) {
        ReportCadError(e);
        failed = true;
    } catch (const std::out_of_range &) {
        // A list read past its end: the drawing stops where it is.
    }
    // A CadError ends the drawing without a sheet. After an out_of_range `failed` is still false,
    // so the sheet is composed around what was drawn and the result can be true.
    if (!withSheet || failed)
        return !failed;
    try {
        ComposeSheet();
    } catch (const CadError &e) {
        ReportCadError(e);
        return false;
    }
    return true;
}

// The view number and offset are passed to the drawing routines through the members, so both are
// set before each view; afterwards the view is put back and the offset returns to 0.
void CProduzioneDwg::DrawSixViews()
{
    if (!m_pOffer)
        return;
    const int keep = m_nDrawView;
    double y = 0.0;
    for (int v = 0; v < 6; ++v) {
        m_nDrawView = v;
        // Truncated for each view, while `y` keeps its fraction, so rounding does not add up down
        // the column.
        m_nDrawOffsetY = int(y);
        DrawViewWithCaption(v, 0.0);
        // The first four views take the unit's height, the last two its width. With a height of
        // 1200, a width of 900 and the default gap of 1000, the offsets are 0, -2200, -4400,
        // -6600, -8800 and -10700.
        const double h = v < 4 ? m_pOffer->GetOuterHeightAt(99) : m_pOffer->GetOuterWidthAt(99);
        y -= h + m_dViewGap;
    }
    m_nDrawOffsetY = 0;
    m_nDrawView = keep;
}
