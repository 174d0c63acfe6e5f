#pragma once

// The main window: menus with their language texts, the toolbar "Toolbar"
// (with the units combo box) and the "CAD bar" pruned by the user levels,
// the options bar, five status panes and the three docking panes; the
// frame's messages, the section commands and the section views. It is the
// program's window notifier: what the engine sends to the main frame runs
// its handler at once, what it posts arrives as a WindowMessageEvent.

#include "platform/AppState.h"
#include "model/OfferRecords.h"
#include "platform/Notifier.h"
#include "platform/UserLevels.h"
#include "reports/PrintJob.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CBaseSect;
class CDAOCombo;
class COffer;
class CWaitDialog;
class CEmptyView;
class CTabFormView;
class CZolvaView;
class CWorkspaceBar;
class CWorkspaceBar1;
class CWorkspaceTabPropBar;
class CZolvaDoc;
class CPrnGridView;
class QAction;
class QFile;
class QLabel;
class QPainter;
class QRectF;
class QMenu;
class QToolBar;

// The options bar: seven information items (text, x, y, colour as RGB,
// bold flag) and the nation combo box.
class CMyDialogBar : public QWidget {
public:
    explicit CMyDialogBar(QWidget *parent = nullptr);
    void AddItem(const QString &text, int x, int y, const QColor &colour, bool bold);
    void SetItemText(int index, const QString &text);
    const std::vector<infoDlgBar> &Items() const { return m_items; }
    void ResetNationCombo();
    CDAOCombo *NationCombo() const { return m_pNation; }
    // Selection change of the nation combo: a nation other than the stored
    // one becomes the offer's, with its currency and price versions.
    void OnNationChanged(COffer *offer);
    // The first currency of the nation (empty: the profile's NazionePelva);
    // the last nation's when none matches; empty without nations.
    static QString GetNationCurrency(const QString &nation);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    std::vector<infoDlgBar> m_items;
    CDAOCombo *m_pNation;
};

class CMainFrame : public QMainWindow, public zolva::platform::WindowNotifier {
public:
    // When the frame is built: at once, or (the program's own window) right
    // after its first paint, for panes that start hidden.
    enum class HiddenPanes { Now, AfterFirstPaint };
    explicit CMainFrame(CZolvaDoc *document, HiddenPanes hidden = HiddenPanes::Now);
    ~CMainFrame() override;

    CZolvaDoc *GetDocument() const { return m_pDoc; }
    void OnUpdateFrameTitle();
    // The window icon of the edition: 0 (none) for brands without one.
    static int BrandIconId(int brand);
    static QIcon BrandIcon(int brand);
    // The brand icon at the sizes a window system asks of a scalable one,
    // drawn once and kept in the user's cache: the window's icon.
    static QIcon KeptBrandIcon(int brand);
    // Image n of the frame's 16-pixel image strips: the full-colour strip, or
    // the 16-colour one (the status panes', and the controls tree's on a
    // low-colour display).
    static QIcon StripImage(int image, bool sixteenColours);
    // Those images of the 16-colour strip, drawn once and kept in the user's
    // cache: the status panes' icons.
    static std::vector<QPixmap> KeptSixteenColourImages(const std::vector<int> &images);
    // Maximised at the first call.
    void ActivateFrame();
    // Runs `then` after the frame's first paint on screen (with the panes
    // that start hidden), then shows what waited for the cached tables;
    // false for a frame built with its panes at once (`then` not kept).
    bool AfterFirstPaint(std::function<void()> then);

    // WindowNotifier: the frame's message table.
    qintptr send(zolva::platform::Window target, unsigned msg, quintptr wParam, qintptr lParam) override;
    void post(zolva::platform::Window target, unsigned msg, quintptr wParam, qintptr lParam) override;
    qintptr OnMessage(unsigned msg, quintptr wParam, qintptr lParam);

    // Layout and bars.
    static std::array<int, 5> StatusPaneWidths(int clientWidth);
    void ApplyStatusWidths(int clientWidth);
    // Moves the section pane's top to 44 % of the frame's height.
    void PlaceSectionPane();
    void TranslateMenus();
    // The toolbars' button texts and tooltips in the interface language.
    void TranslateToolbars();
    // The interface language changed: the menus, bars, panes and every
    // section form take their texts again; the views get hint 6.
    void OnLanguageChanged();
    // Takes the items a popup must not show out of it.
    void OnShowPopupMenu(QMenu *popup);
    // The tooltip text of a toolbar command; false for commands without one.
    static bool GetToolbarButtonToolTipText(int command, QString &text);
    // Removes the buttons of "Toolbar" and "CAD bar" that the levels, the
    // edition and REGOLAZIONE do not allow.
    void PruneToolbars();
    // The position letters of POSMACCHINA n ("A", "Z", "AA", "AAA").
    static QString PositionLetters(int n);
    static QString OptionsText(const QString &entry);
    void UpdateStatusBar(bool refreshPropPane);
    // The options bar's measures follow the unit's length whenever a
    // command, a message or a dialog has changed it.
    void FollowUnitDimensions();
    void OnRefreshOptionsBar(int mode);
    // The toolkit's toolbar reset: on "Toolbar" (128) the units button
    // becomes the units combo box again; other bars are left alone.
    int OnResetToolbar(int toolbarId);
    // ID_VIEW_CAD: the production drawing in the client area in place of
    // the schematic, or back.
    void OnViewCad();
    // The CAD pane works on the shown unit's edited lengths: a unit about to
    // be replaced leaves it first, so the next one loads with its own, and
    // the pane comes back for the new unit when it can be drawn.
    bool LeaveCadMode();
    void ResumeCadMode(bool wasOn);
    QWidget *ProductionDrawingPane() const { return m_pProductionDwg; }
    // Runs every enabling rule.
    void UpdateCommandUI();
    // Runs them once the event loop is idle again, however many messages and
    // commands asked for it in between.
    void RequestCommandUI();
    // The screen's logical dpi / 96, settable by tests.
    static double DpiScale();
    static void SetDpiOverride(double dpi);
    static double LogicalDpi();

    // Commands 32842 (false) and 32901 (true): the price-multiplier
    // dialogs, for users of the level each needs; false when refused.
    bool OnCalcParameters(bool pelva);

    // Section commands and views.
    void OnSectionListCommand(int command);
    qintptr OnAddSection(quintptr wParam, qintptr lParam);
    bool CreateSectionView(int type, CBaseSect *section, int position);
    qintptr OnShowSectionView(int index, int hint);
    // The section's form shown as a click on it in the schematic shows it;
    // false when the section has no form.
    bool ShowSectionForm(const CBaseSect *section);
    qintptr ShowPaletteBarView(int index, int mode);
    qintptr CloseSectionViews();
    // Every section's form made again from its section (its texts taken
    // again); the form shown stays shown and the unit is not modified.
    void RebuildSectionViews();
    // Each form's first tab and option grid named again from its section (a
    // fan the lay-out put on the return line).
    void RelabelSectionViews();
    // UM_DELETE_SECTION: the section, and a fan's plenum, with their views;
    // 0 when the index is out of range.
    qintptr OnDeleteSection(int index);
    // UM_MOVE_SECTION: oldCode 50000 + index moves without re-layout.
    qintptr MoveSection(int newIndex, int oldCode);
    // 32891: every fan's plenum right behind its fan.
    void OnAlignFanPlenums();
    // UM_RECALC_UNIT: the unit laid out again after a change of its sections
    // (ui/MainFrameLayout.cpp); skipRemoval keeps the unit's own junctions
    // and inspections.
    void RecalcUnit(bool skipRemoval);
    // After an edit of the strip (a section added, deleted, moved or
    // calculated again): the unit laid out again once idle, when what the
    // layout reads has changed since it last ran, so the strip and the
    // options bar show the junctions the price command would add.
    void RequestRelayout();
    // The strip as it stands counts as laid out (a unit opened, a new one).
    void MarkLaidOut();
    // Held while a walk loads other stored units into the window's offer
    // (prices, lists, prints, an order): the deferred re-layout is the shown
    // unit's, never a walked one's; it is asked again once the walk is over.
    class UnitWalk {
    public:
        explicit UnitWalk(CMainFrame &frame) : m_frame(frame) { ++m_frame.m_nUnitWalks; }
        ~UnitWalk()
        {
            if (--m_frame.m_nUnitWalks == 0)
                m_frame.RequestRelayout();
        }
        UnitWalk(const UnitWalk &) = delete;
        UnitWalk &operator=(const UnitWalk &) = delete;

    private:
        CMainFrame &m_frame;
    };
    // An automatic junction or inspection with its view at a 0-based index
    // (-2: first place); the new section or null.
    CBaseSect *InsertJunctionAt(int index);
    CBaseSect *InsertInspectionAt(int index, bool upper);
    // `beforeReload` runs where the views would hear the reload.
    void RefreshViews(int mode, int scope, const std::function<void()> &beforeReload = {});
    // Command 32889: the bill-of-materials view (registered pane 1002),
    // created at its first use and shown in the section pane.
    void OnViewDistBase();
    QWidget *DistBaseView() const { return m_pDistBase; }
    // The section type code of a section-list command, 0 for none.
    static int SectionTypeOfCommand(int command);

    void SetActiveView(QWidget *view) { m_pActiveView = view; }
    QWidget *ActiveView() const { return m_pActiveView; }
    // Every section's view, those not made yet made now.
    std::vector<CTabFormView *> SectionViews();
    int SectionViewCount() const { return int(m_sectionSlots.size()); }
    // The views made so far (the others are made when first shown).
    int MadeSectionViewCount() const;
    // Whether the slot's view is made (SectionViews makes those not made).
    bool IsSectionViewMade(int index) const
    {
        return index >= 0 && index < SectionViewCount() && m_sectionSlots[std::size_t(index)].view;
    }

    QAction *Action(int command) const;
    QToolBar *MainToolBar() const { return m_pToolBar; }
    QToolBar *CadBar() const { return m_pCadBar; }
    QToolBar *OptionsToolBar() const { return m_pOptionsHolder; }
    CMyDialogBar *OptionsBar() const { return m_pOptionsBar; }
    QComboBox *UnitsCombo() const { return m_pUnitsCombo; }
    QLabel *StatusPane(int index) const { return m_panes[std::size_t(index)]; }
    CWorkspaceBar *SectionPane() const { return m_pSectionPane; }
    CWorkspaceBar1 *PalettePane() const { return m_pPalettePane; }
    CWorkspaceTabPropBar *TabPropPane() const { return m_pTabPropPane; }
    CZolvaView *SchematicView() const { return m_pSchematic; }
    // The command ids left on a toolbar, in order (0 for a separator).
    static std::vector<int> ToolbarCommands(const QToolBar *bar);

    // ---- the unit and the offer (ui/MainFrameUnit.cpp) ------------------
    // Brings the offer's current unit row into the views; false when it
    // could not be loaded.
    bool LoadCurrentUnit(CWaitDialog *wait);
    // UM_REPROCESS_UNITS: every unit priced again (mode 3 or 5), then the
    // remembered unit loaded again when reload is 1.
    bool OnReprocessUnits(int mode, int reload);
    // Every unit of the offer loaded and priced in turn; modes 3 and 5 write
    // the prices back in one transaction (a savepoint inside an open one).
    // The units are computed without their windows; the unit shown before
    // (the last one walked when none of the offer's was) is shown again.
    bool ProduceOfferOutputs(short mode);
    // The commands of the offer and the unit; false for another command.
    bool OnOfferCommand(int command);
    // The UM_ messages of the offer and the unit; false for another message.
    bool OnOfferMessage(unsigned msg, quintptr wParam, qintptr lParam, qintptr &result);
    void UpdateOfferCommandUI();
    void OnOfferNew();
    void OnUnitNew();
    void OnOfferOpen();
    void OnOfferSave();
    void OnUnitDelete();
    void OnUnitSizeSelect();
    void OnPriceCalc();
    void OnUpdateBrandOffers();
    void OnControlsSheet();
    void OnManual(int command);
    void OnRefreshToggle();
    qintptr OnOptionChanged(int id, int mode);
    bool OpenTemplateOffer(int offerId, int unitRowId);
    // UM_OPEN_TEST_DATABASE: the unit of the record's test set (its folder,
    // offer and unit row) loaded, recalculated and priced; always -1.
    qintptr OnOpenTestDatabase(const struct AutoTestRequest *record);
    int ReloadUnitWithProgress(int mode);
    // The unit label of the walk's messages: "1:23-0012/A - ref/ sigla".
    static QString UnitLabel(const COffer &offer, int index);
    // The manual of a command in the installation folder; empty for none.
    static QString ManualFile(int command);
    // What opens a file with the desktop's program (tests record it); an
    // empty function puts the desktop's back.
    static void SetFileOpener(std::function<bool(const QString &path)> opener);
    QWidget *ControlsSheet() const { return m_pControlsSheet; }

    // ---- printing and the offer's outputs (ui/OfferOutputs.cpp) ---------
    // The current unit's report: mode 1 preview, 0 print (other modes build
    // it and show nothing); printer empty for the default one.
    void PrintReport(int mode, int unused, const QString &printer);
    // The price detail: 1 preview, 4 the PDF printer, otherwise print.
    void PrintPriceDetail(int mode);
    // The complete offer after the print-all dialog: mode 2 its pages
    // (printed, previewed or to the PDF printer), 4 a PDF file per copy.
    void PrintCompleteOffer(bool preview, int mode);
    void ShowSchematicView();
    void DrawControlsDiagram();
    // The unit's transport length and, with writeLists, its rows in both
    // list files (unit index 0 writes the headers first).
    void BuildTransportList(int unit, bool goOn, CWaitDialog *dialog, bool writeLists);
    void AppendUnitToOfferReport(int unit, bool goOn, CWaitDialog *dialog);
    // A report cell's drawing file painted into `rect`; false when it does
    // not open (nothing is drawn).
    bool RenderProductionDrawing(QPainter &dc, const QString &file, const QRectF &rect, int flag);
    // The CAD drawing cells of a print view draw through RenderProductionDrawing.
    void AttachCadCells(CPrnGridView &view);
    // The print and export commands; false for another command.
    bool OnOutputCommand(int command);
    bool OutputCommandEnabled(int command) const;
    // The offer outputs walk the stored units: a changed unit in the window
    // is saved first, on the user's word. False when the user cancels or the
    // save does not happen.
    bool SaveChangedUnitBeforeOutput();
    void UpdateOutputCommandUI();
    // The complete-offer print view (null outside a complete print).
    CPrnGridView *OfferReportView() const { return m_pOfferReport.get(); }
    // Where the list export writes (null outside it).
    QFile *ListFile(int n) const { return m_listFiles[std::size_t(n & 1)].get(); }
    void SetListFilesForTest(std::shared_ptr<QFile> transport, std::shared_ptr<QFile> control)
    {
        m_listFiles = {std::move(transport), std::move(control)};
    }
    // The unit price of the walk (tests give their own); an empty function
    // puts zolva::pricing::CalcPriceSheet back.
    static void SetUnitPricer(std::function<double(COffer &)> pricer);

    bool m_bAutoRefresh = true;
    bool m_bViewsHints = true;
    bool m_bActivatedOnce = false;
    bool m_bCadMode = false;
    int m_nPresetOfferId = -1;
    int m_nLastPrintKind = 0;
    // A drawing the production pane was asked to save (modes 1 and 2) wrote
    // no file since the output began: it is not reported as saved.
    bool m_bDrawingSaveFailed = false;
    // The print the output commands are making, handed to each report view
    // they make: the whole offer or a unit, where its PDF goes.
    zolva::reports::PrintJob m_printJob;

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // The options bar's measures and its price list's currency and version.
    static QString DimensionsText(COffer &offer);
    static QString CurrencyAndVersion(const QString &currency, const QString &version);
    void RemoveSectionAndView(int index);
    void MoveSlot(int from, int to);
    void CreateMenus();
    void BindCommandKeys();
    void CreateToolbars();
    void CreateOptionsBar();
    void CreateStatusBar();
    void CreatePanes();
    // The production information pane, hidden until a view switch shows it.
    QWidget *ProductionInfoPane();
    QAction *MakeAction(int command, const QString &text);
    void OnCommand(int command);
    void OnUnitSelected(int index);

    CZolvaDoc *m_pDoc;
    // A slot per section of the unit: the section and, once made, its view.
    struct SectionSlot {
        CBaseSect *section = nullptr;
        CTabFormView *view = nullptr;
    };
    std::vector<SectionSlot> m_sectionSlots;
    QToolBar *m_pToolBar = nullptr;
    QToolBar *m_pCadBar = nullptr;
    QToolBar *m_pOptionsHolder = nullptr;
    CMyDialogBar *m_pOptionsBar = nullptr;
    QComboBox *m_pUnitsCombo = nullptr;
    std::array<QLabel *, 5> m_panes{};
    CWorkspaceBar *m_pSectionPane = nullptr;
    CWorkspaceBar1 *m_pPalettePane = nullptr;
    CWorkspaceTabPropBar *m_pTabPropPane = nullptr;
    CZolvaView *m_pSchematic = nullptr;
    QPointer<QWidget> m_pActiveView;
    QPointer<QWidget> m_pDistBase;
    QPointer<QWidget> m_pProductionDwg;
    QPointer<QWidget> m_pProductionInfo;
    bool m_bHiddenPanesPending = false;
    std::function<void()> m_afterFirstPaint;
    zolva::platform::WindowNotifier *m_pPreviousNotifier = nullptr;
    bool m_bFillingUnits = false;
    bool m_bCommandUIPending = false;
    bool m_bOptionsBarPending = false;
    bool m_bRelayoutPending = false;
    int m_nUnitWalks = 0; // UnitWalk scopes held
    std::vector<int> m_laidOut; // the re-layout's inputs when it last ran
    bool m_bRemakingViews = false; // RebuildSectionViews at work
    // A unit's load leaves the views of the kinds that take no part in its
    // opening to be made when first shown: a slot's view stays null until
    // then.
    bool m_bDeferViews = false;
    bool m_bMakingViews = false;   // a pending view being made
    bool m_bLoadingViews = false;  // LoadCurrentUnit at work: its engine did the forms' work
    void MakePendingSectionViews();
    CTabFormView *MakeSectionView(int index);
    CTabFormView *BuildSectionView(int type, CBaseSect *section, int slot);
    CTabFormView *BuildEagerly(int type, CBaseSect *section, int slot);
    // The user levels read once for all the forms a load or a rebuild makes.
    std::optional<zolva::platform::UserLevels> m_viewsLevels;
    QString m_strViewsLanguage;     // the interface language the windows speak
    // The sections' type texts in the interface language, where they are the
    // texts of their kind in `previous`.
    void RetitleSections(const QString &previous);
    QPointer<QWidget> m_pControlsSheet;
    // The walk's work of modes 0 and 4 for one unit and the renames of
    // single copies after it (ui/OfferOutputs.cpp).
    void ProduceDrawingCopies(int unit, bool goOn);
    void ProducePdfCopies(int unit, bool goOn);
    void RenameSingleCopies(int mode);
    // The walk itself; `walked` is the unit row it left loaded (without its
    // views) in place of the one shown, -1 when it loaded none.
    bool WalkOfferUnits(short mode, int &walked);
    void RunUnitPrint(bool preview);
    void OnExportCsv();
    void OnExportDwg();
    void OnExportPdf();
    void OnPriceDetailPrint();
    std::shared_ptr<CPrnGridView> m_pOfferReport;
    std::array<std::shared_ptr<QFile>, 2> m_listFiles;
    QString m_strReportPrinter; // the report view's printer before the PDF copies
};

