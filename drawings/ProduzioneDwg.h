#pragma once

// CProduzioneDwg: the production drawing of the current unit, composed in
// our CAD engine (drawings/cad): the template and its title block, the casing in one of six views with its
// omega profiles, feet, dimensions, section numbers and airflow arrows, the
// library blocks and their texts, the CAD object records of the sections,
// and the sheet around the drawing. It holds the production drawing view's
// members that need no window; the view (a widget) owns one and so does the
// headless regression run. drawings/README.md lists the other names some
// of its members and routines go by.
//
// The CAD references (drawings/CadSession.h) are the application's, as the
// drawing routines share them; everything runs on the user-interface thread. A CAD failure is a
// CadError; the routines catch it only where stated, otherwise it reaches
// the caller (DrawAll reports it).

#include "drawings/cad/CadApplication.h"
#include "drawings/cad/CadView.h"
#include "drawings/CadSession.h"
#include "drawings/DrawingServices.h"
#include "model/SectionRecords.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class COffer;
class CBaseSect;
struct infoPannelliSezione;
struct infoDwg;
struct infoOggettiCad;
struct CQuotaLamiera;

// ---- the shared CAD references (CadSession()) -------------------------
// Empties every reference (the program's end, and tests between units).
void ResetCadReferences();
// The CAD application of the program (created by the first start), as the
// application object keeps it to end it.
std::shared_ptr<zolva::cad::CCadApplication> CadApplication();

class CProduzioneDwg {
public:
    // `dimTextHeight` is the document's dimension text height (0.0 until
    // set); without one the object keeps its own.
    explicit CProduzioneDwg(COffer *offer = nullptr, double *dimTextHeight = nullptr);
    ~CProduzioneDwg();
    CProduzioneDwg(const CProduzioneDwg &) = delete;
    CProduzioneDwg &operator=(const CProduzioneDwg &) = delete;

    COffer *Offer() const { return m_pOffer; }
    void SetOffer(COffer *offer) { m_pOffer = offer; }
    CDrawingSettings settings;

    // ---- the composition (the draw-all command, headless) ---------------
    // Starts the engine, clears the drawing and draws view m_nDrawView with
    // its dimensions, arrows (view 1), structure blocks and CAD objects,
    // then the sheet. False, after the message, when the engine cannot start
    // or a CAD failure ended the drawing.
    // `withSheet` false leaves the sheet to the caller (the two passes of
    // the pane's redraw). Without m_bStructureToScale it draws the unit
    // layout drawing; a pass with m_nDrawOffsetY set adds to the drawing.
    bool DrawAll(bool withSheet = true);
    // The six views one under the other with their captions (the layout).
    void DrawSixViews();

    // ---- engine start and template --------------------------------------
    bool StartCadEngine();
    void MakeTitleBlock();
    // The folder of the templates and library files; the template path.
    QString TemplateFolder() const;
    QString TemplatePath() const;
    QString BlockFolder() const;

    // ---- the casing -----------------------------------------------------
    void DrawUnitStructure(int view, double yBase, bool layout, double xEnd);
    // Its steps: a module of the end views, of the run that folds back, of
    // the side and of the plan views, the return line's copy of a heat
    // recovery module, and the technical compartment.
    struct StructureWalk;
    void DrawEndViewModule(StructureWalk &walk, infoPannelliSezione &module);
    void DrawFoldedModule(StructureWalk &walk, infoPannelliSezione &module, const infoPannelliSezione *next,
                          double xRight);
    void DrawSideModule(StructureWalk &walk, infoPannelliSezione &module, int index, double &xRight);
    bool DrawPlanModule(StructureWalk &walk, infoPannelliSezione &module, const infoPannelliSezione *next,
                        double &xRight, bool &keepCursor);
    void DrawReturnLineCopy(StructureWalk &walk, infoPannelliSezione &module, double xRight);
    void DrawTechnicalCompartmentStructure(const StructureWalk &walk);
    void DrawOmegaProfiles(int wallIndex, bool horizontal, double x0, infoPannelliSezione *module, double angle,
                           double y0, int view);
    void DrawWallStructure(double xRight, double height, double xLeft, infoPannelliSezione *module, double yBottom,
                           int wallIndex, bool skipFrame = false);
    void DrawAirflowArrows();
    void DrawFeet(double xLeft, double xRight, double y);
    // Views 1 and 3: the supports of the upper modules that stand over no
    // lower module, posts from the floor to the upper line with their feet.
    void DrawUpperSupports();

    // ---- dimensions and section numbers ---------------------------------
    void DrawUnitDimensions();
    void AddSectionNumbers(double x0);
    zolva::cad::CadGraphicRef AddDimensionX(double x1, double y1, double x2, double y2, int kind, double value,
                                             const QString &layer, const QString &prefix);
    zolva::cad::CadGraphicRef AddDimensionY(double x1, double y1, double x2, double y2, int kind, double value,
                                             const QString &layer, const QString &prefix);
    zolva::cad::CadGraphicRef AddDimensionAligned(double x1, double y1, double x2, double y2, int kind, double value,
                                                   const QString &layer, const QString &prefix);
    zolva::cad::CadGraphicRef AddLeader(double x1, double y1, double x2, double y2, const QString &text,
                                         double arrowSize, std::int16_t arrowStyle, const QString &layer);
    zolva::cad::CadGraphicRef AddDimensionWithText(double xA, double yA, double xB, double yB, int mode,
                                                    const QString &text);
    QString GetDimensionLayerName() const { return QString(); }
    void ApplyDimensionStyle(zolva::cad::CCadProperties &properties);

    // ---- primitives -----------------------------------------------------
    void ResetDrawingState();
    void SetPenColor(const zolva::cad::CadGraphicRef &graphic, const QVariant &colour);
    void SetPenWidth(const zolva::cad::CadGraphicRef &graphic, const QVariant &width);
    zolva::cad::CadGraphicRef AddDoubleLine(double x1, double y1, double x2, double y2, double width,
                                             const QString &layer);
    void AddText(double x, double y, double a, double b, double c, long d, const QString &text);
    double GetDimensionOffset(double = 0.0, int = 0, double = 0.0) const { return m_bStructureToScale ? 100.0 : 2.0; }
    double GetHalfDimensionOffset(double = 0.0, int = 0, double = 0.0) const
    {
        return m_bStructureToScale ? 50.0 : 2.0;
    }
    double GetSectionTableX() const;
    double GetSectionTableY() const;
    QString GetOmegaBlockName() const;
    QString GetOmegaLayerName() const { return QStringLiteral("PROFILIOMEGA"); }
    QString GetPanelDimensionText() const { return QString(); }
    double GetTechnicalCompartmentX() const;
    bool HasInclinedRoof() const;
    void DrawInclinedRoof(int view);
    void DrawRoofSegment(double x, double width, double y, int view, std::int16_t side);

    // ---- library blocks -------------------------------------------------
    int PrepareDrawing(int wParam = 0, int lParam = 0);
    bool ResolveBlockFile(const QString &blockName, QString &file, QString &layer) const;
    void NoteMissingLibraryBlock(const QString &libraryPath, const QString &blockName) const;
    zolva::cad::CadBlockRef GetLibraryBlock(const QString &libraryPath, const QString &blockName,
                                            zolva::cad::CadDrawingRef target = zolva::cad::CadDrawingRef());
    void ExplodeBlockTexts(const zolva::cad::CadGraphicRef &block, CBaseSect *section,
                           const zolva::cad::CadGraphicRef &target, int unused, const QString &accessoryText,
                           int unused2);
    zolva::cad::CadGraphicRef InsertLibraryBlock(const QString &blockName, double x, double y, double z, double scaleX,
                                                  double scaleY, double sixth, double rotation, QString layer,
                                                  QString file);
    zolva::cad::CadGraphicRef InsertAlignedLibraryBlock(const QString &blockName, double x, double y, double z,
                                                         double scaleX, double scaleY, double sixth, double rotation,
                                                         QString layer, int mode, const void *record = nullptr);
    zolva::cad::CadGraphicRef PlaceStructureBlock(infoDwg &element, double x, QString layer,
                                                   infoPannelliSezione *module, int index, double y, int = 0);

    // ---- CAD object records ---------------------------------------------
    zolva::cad::CadGraphicRef DrawCadObject(const infoOggettiCad &record, double originX, infoPannelliSezione *module,
                                             int index, double originY);
    void DrawViewWithCaption(int view, double y0);
    void DrawSectionCadObjects(CBaseSect &section, double a = 0.0, double b = 0.0, double c = 0.0);

    // ---- the sheet ------------------------------------------------------
    void ComposeSheet();
    // The unit's heights as both drawings give them: the first level's
    // (its sections and profile allowance) and the whole casing's.
    std::pair<double, double> LevelHeights() const;
    // The figures of the dimensions and section numbers at least
    // kMinFigureHeight high on the paper the sheet of that width fills.
    void FitFiguresToSheet(double sheetWidth);
    // Moves each row (and column) of dimensions beyond another it overlaps
    // clear of that one's figures, when they print `leastFigureHeight` high.
    void SpreadDimensionRows(double leastFigureHeight);
    // Moves each airflow arrow beyond the dimensions it would stand on.
    void KeepArrowsClearOfDimensions(double margin);
    // Bends a section number's leader along its row clear of the number
    // before it, when they print `leastFigureHeight` high.
    void SpreadSectionNumbers(double leastFigureHeight);
    // Where a figure too long for its span goes (the dimension's
    // "FigureEnd"): past the end where the longer of the row's dimensions
    // that go on from its ends goes on (1 the first, 2 the second), else 0,
    // past the first end.
    static int ChainedFigureEnd(const zolva::cad::CCadGraphic &dimension,
                                const std::vector<zolva::cad::CCadGraphic *> &row);
    // Where a dimension's line lies and how far its figure reaches, once the
    // sheet prints it `leastFigureHeight` high (a descender included): "out"
    // the unit vector from the line to the figure, "at" the line's place
    // along it, from-to its extent across it, figure included.
    struct FigurePlace {
        QPointF out;
        double at = 0.0, from = 0.0, to = 0.0, reach = 0.0;
    };
    static bool PlaceFigure(const zolva::cad::CCadGraphic &dimension, double leastFigureHeight, FigurePlace &place);
    // Of two figures of a row sent past their ends that would stand end to
    // end once printed `leastFigureHeight` high (two short spans either side
    // of one neighbour), the second stands a figure further out ("FigureTier").
    // 0 for a figure that stands in its span once printed `leastFigureHeight`
    // high, else how many figures out past its end it stands.
    static int OuterFigureTiers(const zolva::cad::CCadGraphic &dimension, double leastFigureHeight);
    static void SeparateOuterFigures(const std::vector<zolva::cad::CCadGraphic *> &row, double leastFigureHeight);
    // The paper a production sheet is printed on (mm, landscape) and the
    // least height a figure prints at on it.
    static constexpr double kPaperWidth = 420.0, kPaperHeight = 297.0, kMinFigureHeight = 2.5;
    void AddSheetText(double x, double y, double a, double b, double c, long n, const QString &text, int height,
                      double scale, double centreX, double centreY, double shiftX, double shiftY, bool transform);
    void AddSectionTable(const zolva::cad::CadGraphicRef &group, const zolva::cad::CadGraphicRef &titleBlock);
    void AddSectionTableRow(const zolva::cad::CadGraphicRef &group, CBaseSect &section, double &x, double &y,
                            double top, double bottom);
    void InsertSectionTableRow(const zolva::cad::CadGraphicRef &group, CBaseSect &section, const QString &rowBlock,
                               double &x, double &y, double top, double bottom);
    // The controls drawing's layers: every "REG_*" layer off, then those the
    // unit's controls list names (plain, or "(condition:layer)" for the
    // entry's section) on. Nothing outside the controls drawing.
    void ApplyControlsLayers();

    // ---- the controls wiring drawing (DwgControls.cpp) --------------------
    // The enabling rule of the command: the option "REGOLAZIONE", the unit's
    // controls, calculated (or empty) and priced (or manual dimensions).
    bool ControlsCommandEnabled() const;
    // The whole command: the controls template, the unit's blocks side by
    // side, the option texts' layers and the title block. False after its
    // message box. `screenView` runs once the drawing is open (the pane
    // makes its screen view there).
    bool DrawControlsDrawing(const std::function<void()> &screenView = {});
    // Inserts one block at (x, y) and records its extent in the entry; false
    // when it could not be inserted (the entry keeps its extent -1).
    bool PlaceControlsBlock(infoControlItem &entry, const QString &name, double x, double y);
    // Each block starts where the nearest earlier placed block ends.
    void PlaceControlsBlocks();

    // ---- selection, mirroring, section extents ---------------------------
    void SelectGraphicsInRect(double x0, double y0, double x1, double y1, bool mark, std::int16_t section);
    void MirrorSelection(bool leftRight);
    void MoveSelection(double dx, double dy, double = 0.0);
    void AddSectionExtent(const zolva::cad::CadGraphicRef &graphic, int position);
    void ExtendSectionExtents(const zolva::cad::CadGraphicRef &graphic, int position)
    {
        AddSectionExtent(graphic, position);
    }

    // ---- the pane's composition (DwgCompose.cpp) ------------------------
    // The unit layout drawing: the layout blocks and the layout dimensions.
    void DrawLayout();
    void ShowLayoutLayers();
    void DrawLayoutDimensions();
    // The horizontal offsets of the two levels (callers clear both first).
    void ComputeLevelOffsets();
    // Structure mode of the draw-all command: the casing of m_nDrawView to
    // scale, its dimensions, and each module's structure blocks and CAD
    // objects at its level's cursor (the records are relative to their
    // module's start). A stacked unit's modules before the split run right
    // to left from the stacking start and are mirrored in views 1, 3 and 4;
    // so is a plenum-bend unit's upper row. The module sizes changed for
    // the drawing are put back however it ends.
    void DrawStructureToScale();
    // Where a stacked unit's lower line starts, right to left: the upper
    // line, the split section and its two panels; 0 when not stacked.
    double StackingStart() const;
    // The x about which a module drawn right to left is mirrored.
    double MirrorAxis(double xRight, double xRightStart, double length) const;
    // The six faces one above the other (the panels view).
    void DrawAllViews();
    bool NeedsEngineRestart() const;
    // The pane's redraw: the drawing (both views in structure mode, view 4
    // below view 1), then the sheet. False when nothing could be drawn.
    bool Redraw();
    // The vertical offset of view 4 under view 1 in a structure redraw.
    int StructureViewOffset() const;
    void SetColourMode(int mode) { m_crDrawColour = (mode == 0 || mode == 241) ? 0xFFFFFF : 0; }

    // ---- files (DwgFiles.cpp) ------------------------------------------
    // Saves the open drawing for a save mode (0, 1, 2, 888); the path
    // written, empty after the message when it failed.
    QString OnSaveDrawing(int mode);
    // Writes the open drawing to `file` (".dwg" as its ".dxf"); the path
    // written, empty after the message (its path named) when it failed.
    QString WriteDrawing(const QString &file);
    QString SaveDrawingPath(int mode) const;
    // The unit's temporary drawing "<drawing folder>/TEMP/dwg<id>.tcw".
    QString TemporaryDrawingPath(bool controls = false) const;
    // The drawing folder as an absolute path (relative to the installation).
    QString DrawingFolder() const;
    // The proposed name of the save-as command ("Off%d-%d-%s.dxf", made safe).
    QString ProposedSaveName() const;

    // ---- sheet-metal parts (DwgSheetMetal.cpp) ----------------------------
    // The profile of edge text `edge` after its first ";" from (x, y), which
    // move to its end; false without a ";". `graphics` null, or `checkOnly`,
    // draws nothing.
    bool StrokeEdgeProfile(const QStringList &edges, int edge, zolva::cad::CCadGraphics *graphics, double &x,
                           double &y, bool checkOnly);
    // Draws one part into the active drawing, which it empties: its flat
    // outline and its holes. The code's low half picks the part, its high
    // half the section (or the panel).
    void DrawSheetMetal(std::uint32_t partCode, bool keepView);
    void AddSheetMetalHoles(CBaseSect *section, CQuotaLamiera part, std::uint32_t partCode,
                            zolva::cad::CCadGraphics &graphics);
    // A part with its own template drawing: opened, its block inserted, shown
    // in m_pPartView and saved as "result.tcw" in the drawing folder; the
    // active drawing is put back. A missing file or block is shown.
    void DrawSheetMetalTemplate(const CQuotaLamiera &part);
    // The openings of the current casing panel on its flat part.
    void AddPanelOpenings(const CQuotaLamiera &part, double bendAllowance, zolva::cad::CCadGraphics &graphics);
    // The view of the last part drawn from its template (it became CadSession().m_pCadView).
    zolva::cad::CadViewRef m_pPartView;
    // Fits the screen view to the drawing (the pane's FitPlanView); unset
    // without a pane.
    std::function<void()> resetView;

    double m_dLowerLevelOffset = 0.0, m_dUpperLevelOffset = 0.0, m_dUpperRunLength = 0.0;
    // While a two-level unit with a split is drawn to scale: where each
    // upper module starts (x; other modules -1), as COffer::UpperModuleStarts
    // lays them, from the unit's start. Empty otherwise.
    std::vector<double> m_arrUpperStarts;
    // While the structure is drawn to scale: where the lower line starts,
    // past the upper modules that stand out before it (the unit starts at 0).
    double m_dLowerStart = 0.0;
    // The dimension style's sizes are scaled by it (1 for the drawings in mm).
    double m_dDimensionScale = 1.0;
    bool m_bStructureFlag = false;
    int m_crDrawColour = 0;
    int m_nPrintMark = 0;

    // ---- the view's members (their meaning in drawings/README.md) --------
    double m_dTextHeight = 40.0;
    int m_nDrawView = 1;
    std::uint8_t m_bStructureToScale = 0;
    // The pane's section-table switch: a template opened anew (another
    // unit, another template) shows or hides the table as the switch says.
    std::uint8_t m_bShowTable = 0;
    double m_dZoom = 1.0;
    // The drawing state (ResetDrawingState).
    double m_dOriginX = 0.0, m_dLevelLength = 0.0, m_dLevelShift = 0.0;
    double m_dDimensionValueA = 0.0, m_dDimensionColumnX = 0.0, m_dDimensionValueC = 0.0;
    double m_dBottomDimensionY = 0.0;
    std::uint8_t m_bNoModuleDims = 0;
    double m_dZoomStep = 0.75;
    int m_nDriverIndex = -1;
    double m_dViewGap = 1000.0;
    std::uint8_t m_bDriverFlag = 1;
    double m_dCaptionX = -300.0;
    int m_nDrawOffsetY = 0;
    int m_nDrawingKind = 0;          // 2 while the unit's layout drawing is drawn
    std::uint8_t m_bControlsDrawing = 0;
    int m_nOpenUnitId = -1;
    std::uint8_t m_bKeepContent = 0; // the draw-all command leaves the drawing's content
    zolva::cad::CadRef<zolva::cad::CCadBlocks> m_pCadBlocks;
    zolva::cad::CadBlockRef m_pTitleBlock;
    double m_dTitleOffsetX = 900.0, m_dTitleOffsetY = 350.0;

    // The dimension text height the style reads (the document's, or ours).
    double &DimTextHeight() { return *m_pDimTextHeight; }

    // Tells the user: a message box, or a log line while TESTFILTRI is set
    // (`logAlways`: the log in every case; `quietInTestRun`: nothing during
    // the regression run).
    void Report(const QString &text, bool logAlways = false, bool quietInTestRun = false,
                bool logInTestRun = false) const;
    void ReportCadError(const zolva::cad::CadError &error) const;

private:
    COffer *m_pOffer;
    double m_dOwnDimTextHeight = 0.0;
    double *m_pDimTextHeight;
};

// The letters of a unit's ordinal in the regression run's file names: 1
// "A", 26 "Z", 27 "AA", 52 "AZ", 53 "AAA".
QString DrawingUnitLetters(int n);
