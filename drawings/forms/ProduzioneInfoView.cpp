/*
 * Runs the form beside the production drawing: it lists the unit's section lengths in a grid,
 * writes them back as manual lengths and has the unit recalculated. Activation turns the offer's
 * manual-dimension mode on and deactivation turns it off, so the typed lengths belong to the time
 * the pane is active. The grid's modified flag joins edits to redraws, because ApplyEditedLengths
 * does nothing while it is clear; activation and the standard-lengths command therefore set it
 * themselves. The drawing is reached through the document's UpdateAllViews, with the switch states
 * packed into a 32-bit hint value.
 */
#include "drawings/forms/ProduzioneInfoView.h"

#include "platform/AppState.h"
#include "db/EditionStrings.h"
#include "db/TextLookup.h"
#include "drawings/ProduzioneDwg.h"
#include "drawings/SheetMetalExport.h"
#include "drawings/forms/ProduzioneDwgView.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/UserLevels.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "pricing/CasingBuildUp.h"
#include "reports/OfferWorkbooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>


using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::platform::WindowMessageEvent;

namespace {

// Qt stacks override cursors, so each set needs one restore; the destructor gives it on every way
// out of a command, early returns included.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// Factor from 96 dpi pixels to the primary screen's: at 144 dpi it is 1.5, and a header height of
// 55 becomes int(82.5) = 82. Without a screen it is 1.0.
double dpiScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi == 96.0 ? 1.0 : dpi / 96.0;
}

// Leading digits of a cell text; none give 0.
int leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    const int start = i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    // The sign is kept in the converted part: "1250 mm" gives 1250 and "-30a" gives -30. A lone
    // sign gives 0, and so does a number too large for an int.
    return i > start ? t.left(i).toInt() : 0;
}

// The manual-dimension mode is the grid's, of the lengths: the heights stay
// as calculated (a manual height of 0 would give the bare unit height, a
// mixing box none), taken before the switch as the grid takes the lengths.
void KeepCalculatedHeights(COffer &u)
{
    const std::uint8_t manual = u.m_bManualDims;
    // The heights are read with the mode off, whatever it was on entry. The old mode is put back
    // after the loop, so switching it on remains the caller's step.
    u.m_bManualDims = 0;
    for (int i = 0; i < u.GetSectionCount(); ++i)
        if (CBaseSect *s = u.GetSection(i))
            s->m_dManualHeight = s->GetHeight();
    u.m_bManualDims = manual;
}

} // namespace

// ---- the grid -------------------------------------------------------------------

void CMyGridWnd::OnEndEditing(int row, int col)
{
    // The flag is set before the callback runs, so a callback that calls ApplyEditedLengths finds
    // the edit marked.
    m_bModified = true;
    if (onEdited)
        onEdited(row, col);
}

void CMyGridWnd::mousePressEvent(QMouseEvent *e)
{
    // The grid's own handling of the press comes first, for every button; the click callback
    // follows only for the left button on a real cell.
    CGenGridWnd::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(e->pos());
    if (!index.isValid())
        return;
    m_bClicked = true;
    if (onClicked)
        onClicked(index.row(), index.column());
}

// ---- the form -------------------------------------------------------------------

CProduzioneInfoView::CProduzioneInfoView(CZolvaDoc *document, QWidget *parent) : QWidget(parent), m_pDoc(document)
{
    // Names each control "id" plus its number, for example "id1064" for the grid. It returns a
    // plain QWidget pointer, hence the casts back to the type just created.
    const auto named = [](QWidget *w, int id) {
        w->setObjectName(QStringLiteral("id%1").arg(id));
        return w;
    };
    auto *layout = new QVBoxLayout(this);
    m_pRecalc = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Ricalcolo struttura"), this), 1));
    m_pGrid = static_cast<CMyGridWnd *>(named(new CMyGridWnd(this), 1064));
    m_pOmega = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Omega standard"), this), 1080));
    m_pStandard = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Lunghezze standard"), this), 1144));
    m_pCombo = static_cast<QComboBox *>(named(new QComboBox(this), 1233));
    m_pDeleteOmega = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Elimina omega"), this), 1237));
    m_pSide = static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("Mostra Vista"), this), 1240));
    m_pTable = static_cast<QCheckBox *>(
        named(new QCheckBox(QStringLiteral("Mostra tabella lunghezze - spessori"), this), 1241));
    m_pPlan = static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("Mostra Pianta"), this), 1244));
    m_pStructureBox =
        static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("Mostra struttura in scala"), this), 1242));
    m_pTextLabel = static_cast<QLabel *>(named(new QLabel(QStringLiteral("Dimensione testo quote"), this), 1307));
    m_pTextSize = static_cast<QLineEdit *>(named(new QLineEdit(this), 1306));
    // No member keeps this entry object; ReadForm gets it back from the line edit through
    // CNumberEntry::Of.
    new CNumberEntry(m_pTextSize, zolva::sections::InputRange{979337, 0.1, 1000.0, "mm"});
    m_pApply = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Applica"), this), 1145));
    m_pPanels = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Show Panels View"), this), 1342));
    m_pExport = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Export Distinta Lamiere"), this), 3));
    for (QWidget *w : std::initializer_list<QWidget *>{m_pRecalc, m_pGrid, m_pOmega, m_pStandard, m_pCombo,
                                                        m_pDeleteOmega, m_pSide, m_pTable, m_pPlan, m_pStructureBox,
                                                        m_pTextLabel, m_pTextSize, m_pApply, m_pPanels, m_pExport})
        layout->addWidget(w);
    layout->setStretchFactor(m_pGrid, 1);
    // Below a user level that hides the length grid the room left is empty
    // space at the bottom, not a stretched label.
    layout->addStretch();
    m_pCombo->setEditable(true);
    // Hidden controls still count: the side and plan boxes and the combo's index go into every
    // value OptionsHintValue builds.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pOmega, m_pCombo, m_pDeleteOmega, m_pSide, m_pPlan, m_pPanels})
        w->hide();
    connect(m_pRecalc, &QPushButton::clicked, this, [this] { OnRecalcStructure(); });
    connect(m_pStandard, &QPushButton::clicked, this, [this] { OnStandardLengths(); });
    connect(m_pOmega, &QPushButton::clicked, this, [this] { OnStandardOmega(); });
    // The check boxes are connected by clicked, which setChecked does not emit, so WriteForm and
    // OnViewDeactivated can set them without sending a hint. The combo's currentIndexChanged
    // differs: it also fires when code changes the index.
    connect(m_pTable, &QCheckBox::clicked, this, [this] { OnTableSwitch(); });
    connect(m_pStructureBox, &QCheckBox::clicked, this, [this] { OnStructureSwitch(); });
    connect(m_pSide, &QCheckBox::clicked, this, [this] { RequestRedraw(); });
    connect(m_pPlan, &QCheckBox::clicked, this, [this] { RequestRedraw(); });
    connect(m_pCombo, &QComboBox::currentIndexChanged, this, [this] { RequestRedraw(); });
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(m_pPanels, &QPushButton::clicked, this, [this] { OnPanelsView(); });
    connect(m_pExport, &QPushButton::clicked, this, [this] { OnExportSheetMetal(); });
    if (m_pDoc)
        m_pDoc->AddView(this);
    OnInitialUpdate();
}

CProduzioneInfoView::~CProduzioneInfoView()
{
    // Takes back the registration made in the constructor, so the document is not left with a
    // pointer to a destroyed view. A document that was given must therefore outlive the pane.
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

void CProduzioneInfoView::SetCaptions()
{
    // A blank text from the lookup leaves the caption set in the constructor, so a button never
    // loses its label.
    const auto caption = [](QAbstractButton *b, int id) {
        const QString t = LookupText(id);
        if (!t.trimmed().isEmpty())
            b->setText(t);
    };
    caption(m_pRecalc, 43030);
    caption(m_pOmega, 43090);
    caption(m_pStandard, 43100);
    caption(m_pDeleteOmega, 43120);
    caption(m_pTable, 976010);
    caption(m_pStructureBox, 103121);
    caption(m_pApply, 103123);
    caption(m_pExport, 103124);
    if (const QString t = LookupText(103122); !t.trimmed().isEmpty())
        m_pTextLabel->setText(t);
}

void CProduzioneInfoView::ApplyUserLevel()
{
    // Below level 10 the structure switch, the text size and its Apply button remain. Only the
    // widgets are hidden: activation still fills the grid and applies its lengths.
    const bool production = zolva::platform::ReadUserLevels().key001 >= 10;
    m_pTable->setVisible(production);
    m_pRecalc->setVisible(production);
    m_pStandard->setVisible(production);
    m_pGrid->setVisible(production);
    m_pExport->setVisible(production);
}

void CProduzioneInfoView::OnInitialUpdate()
{
    SetCaptions();
    m_pStructureBox->show();
    ApplyUserLevel();
    m_pGrid->Initialize();
    const double s = dpiScale();
    auto &g = m_pGrid->Grid();
    // Columns 1 and 2 are hidden but keep their numbers, so the section type is in column 3 and
    // the length in column 4. FillLengthGrid and ApplyGridLengths rely on these two numbers; row 0
    // holds the headers.
    g.SetColCount(4);
    g.SetRowHeight(0, 0, int(55 * s));
    g.SetColWidth(0, 0, int(20 * s));
    g.SetColWidth(1, 2, 0);
    g.HideCols(1, 2);
    g.SetColWidth(3, 3, int(150 * s));
    g.SetColWidth(4, 4, int(70 * s));
    g.SetStyleRange(CGridRange::Cols(1, 2), CGridStyle().SetInterior(QColor(128, 128, 128)).SetTextColor(Qt::white));
    g.SetStyleRange(CGridRange::Cols(3, 3), CGridStyle().SetReadOnly(true));
    g.SetValueRange(CGridRange::Cell(0, 3), LookupText(43000));
    g.SetValueRange(CGridRange::Cell(0, 4), LookupText(43010));
    m_pGrid->SyncLayout();
    setEnabled(true);
    WriteForm();
}

bool CProduzioneInfoView::event(QEvent *e)
{
    // The two activation messages end here; any other window message goes on to QWidget::event
    // like an ordinary event.
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_VIEW_ACTIVATED: OnViewActivated(); e->accept(); return true;
        case UM_VIEW_DEACTIVATED: OnViewDeactivated(); e->accept(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}

void CProduzioneInfoView::ReadForm()
{
    // Takes the form's state over without telling the views; the commands that call this send
    // their own hint afterwards.
    m_bShowSide = m_pSide->isChecked();
    m_bShowPlan = m_pPlan->isChecked();
    m_bShowTable = m_pTable->isChecked();
    m_bStructure = m_pStructureBox->isChecked();
    // A refused height is said and the drawing keeps its own.
    if (m_pDoc)
        (void)CNumberEntry::Of(m_pTextSize)->Read(m_pDoc->m_dDimTextHeight);
}

void CProduzioneInfoView::WriteForm()
{
    m_pSide->setChecked(m_bShowSide);
    m_pPlan->setChecked(m_bShowPlan);
    m_pTable->setChecked(m_bShowTable);
    m_pStructureBox->setChecked(m_bStructure);
    // QString::number writes up to six significant digits without trailing zeros, so 20.0 appears
    // as "20".
    if (m_pDoc)
        m_pTextSize->setText(QString::number(m_pDoc->m_dDimTextHeight));
}

void CProduzioneInfoView::SetLabelLayer()
{
    // There may be no layer collection yet, or no such layer in it; both cases leave everything as
    // it is. Otherwise the layer follows the table switch.
    if (!CadSession().m_pCadLayers)
        return;
    if (zolva::cad::CadLayerRef label = CadSession().m_pCadLayers->Item(QStringLiteral("etichetta")))
        label->SetVisible(m_bShowTable ? 1 : 0);
}

void CProduzioneInfoView::FillLengthGrid()
{
    COffer *u = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!u)
        return;
    auto &g = m_pGrid->Grid();
    const int n = u->GetSectionCount();
    // Section i stands in row i + 1, below the header row. A null section keeps its row, so the
    // mapping that ApplyGridLengths uses backwards never shifts.
    g.SetRowCount(n);
    for (int i = 0; i < n; ++i) {
        CBaseSect *s = u->GetSection(i);
        if (!s)
            continue;
        g.SetValueRange(CGridRange::Cell(i + 1, 3), section_forms::SectionTypeName(s));
        // A negative length is shown as 0. A length that may not be edited is disabled and yellow,
        // yet it is read back with the others.
        g.SetValueRange(CGridRange::Cell(i + 1, 4), QString::number(std::max(0, s->GetLength())));
        const bool editable = s->m_bLengthEditable != 0;
        g.SetStyleRange(CGridRange::Cell(i + 1, 4), CGridStyle().SetEnabled(editable).SetInterior(
                                                        editable ? QColor(Qt::white) : QColor(255, 255, 0)));
    }
    m_pGrid->SyncLayout();
    if (n > 0)
        m_pGrid->setCurrentIndex(m_pGrid->model()->index(0, 3));
}

void CProduzioneInfoView::ApplyGridLengths()
{
    COffer *u = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!u)
        return;
    // Comes before the loop, which reads the values stored in the grid.
    m_pGrid->TransferCurrentCell();
    // Every section gets a manual length, not just the edited ones, since the mode covers the
    // whole unit. A cell without leading digits gives 0.
    for (int i = 0; i < u->GetSectionCount(); ++i)
        if (CBaseSect *s = u->GetSection(i))
            s->m_dManualLength = leadingNumber(m_pGrid->GetValueRowCol(i + 1, 4));
    u->CalcUnitLength();
    u->RebuildJointInspectionInfo();
}

void CProduzioneInfoView::ApplyEditedLengths()
{
    // Without an edit there is neither a recalculation nor a redraw. The flag is cleared after the
    // lengths are applied, so a mark set during the transfer of the current cell goes too, and
    // before the hint is sent, so a call back into here does not apply them twice.
    if (!m_pGrid->m_bModified)
        return;
    ApplyGridLengths();
    m_pGrid->m_bModified = false;
    RequestRedraw();
}

std::uint32_t CProduzioneInfoView::OptionsHintValue() const
{
    // The high word adds 1 for the side view and 1000 for the plan; the low word is the combo's
    // index, or 0xFFFF without a selection. Both views and no selection give 1001 and 0xFFFF, that
    // is 0x03E9FFFF, which CProductionHint splits again into Value 1001 and Id 65535.
    const int high = (m_bShowSide ? 1 : 0) + (m_bShowPlan ? 1000 : 0);
    const int index = m_pCombo->currentIndex();
    const std::uint32_t low = index < 0 ? 0xFFFFu : std::uint32_t(index) & 0xFFFFu;
    return (std::uint32_t(high) << 16) | low;
}

void CProduzioneInfoView::RequestRedraw()
{
    m_bShowSide = m_pSide->isChecked();
    m_bShowPlan = m_pPlan->isChecked();
    if (!m_pDoc)
        return;
    // The hint lives on the stack, so a view may use it only during the update call.
    CProductionHint hint(OptionsHintValue());
    m_pDoc->UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &hint);
}

void CProduzioneInfoView::OnViewActivated()
{
    SetCaptions();
    m_pStructureBox->show();
    ApplyUserLevel();
    SetLabelLayer();
    // Every activation starts again from a text height of 20, dropping one entered earlier;
    // WriteForm below shows it.
    if (m_pDoc)
        m_pDoc->m_dDimTextHeight = 20.0;
    COffer *u = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    // The grid is filled before the mode is switched on, so after a deactivation it takes the
    // calculated lengths. The heights are kept before the switch too.
    FillLengthGrid();
    if (u) {
        u->CalcUnitLength();
        u->RebuildJointInspectionInfo();
        KeepCalculatedHeights(*u);
        u->m_bManualDims = 1;
    }
    if (m_pCombo->count() > 1)
        m_pCombo->setCurrentIndex(1);
    // Marked although nothing was typed: otherwise ApplyEditedLengths would return at once,
    // leaving the mode on with old manual lengths and sending no redraw. WriteForm has to come
    // before it, because RequestRedraw reads the side and plan switches back from the boxes.
    m_pGrid->m_bModified = true;
    WriteForm();
    ApplyEditedLengths();
}

void CProduzioneInfoView::OnViewDeactivated()
{
    // The manual lengths stay in the sections but no longer apply; the next activation overwrites
    // them from the refilled grid.
    if (m_pDoc && m_pDoc->GetOffer())
        m_pDoc->GetOffer()->m_bManualDims = 0;
    m_bShowSide = m_bShowPlan = true;
    m_pSide->setChecked(true);
    m_pPlan->setChecked(true);
}

void CProduzioneInfoView::OnRecalcStructure()
{
    WaitCursor wait;
    // Without an edit since the last apply this changes nothing and sends no hint.
    ApplyEditedLengths();
}

void CProduzioneInfoView::OnStandardLengths()
{
    WaitCursor wait;
    COffer *u = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    // With the mode off the grid is refilled from the calculated lengths, which discards the typed
    // ones. The heights are kept before the mode returns, and the flag is set so that the refilled
    // lengths are applied and drawn.
    if (u)
        u->m_bManualDims = 0;
    FillLengthGrid();
    if (u) {
        KeepCalculatedHeights(*u);
        u->m_bManualDims = 1;
    }
    m_pGrid->m_bModified = true;
    ApplyEditedLengths();
}

void CProduzioneInfoView::OnStandardOmega()
{
    WaitCursor wait;
    COffer *u = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!u)
        return;
    zolva::pricing::ComputeCasing(*u, true);
    u->CalcUnitLength();
    u->RebuildJointInspectionInfo();
    // The grid's lengths are written again after the casing calculation. The redraw goes out
    // directly and without a hint object, so the modified flag has no say here and stays as it
    // was.
    ApplyGridLengths();
    m_pDoc->UpdateAllViews(nullptr, HINT_PRODUCTION_REDRAW);
}

void CProduzioneInfoView::OnTableSwitch()
{
    ReadForm();
    if (m_pDoc) {
        // The state is in the high word and the id is 0, so switching the table on sends
        // 0x00010000. The label layer is set after the views have handled the hint.
        CProductionHint hint(std::uint32_t(m_bShowTable ? 1 : 0) << 16);
        m_pDoc->UpdateAllViews(nullptr, HINT_PRODUCTION_TABLE, &hint);
    }
    SetLabelLayer();
}

void CProduzioneInfoView::OnStructureSwitch()
{
    ReadForm();
    if (m_pDoc) {
        // Same layout with id 1: on sends 0x00010001, off sends 0x00000001.
        CProductionHint hint((std::uint32_t(m_bStructure ? 1 : 0) << 16) | 1u);
        m_pDoc->UpdateAllViews(nullptr, HINT_PRODUCTION_TWO_VIEWS, &hint);
    }
}

void CProduzioneInfoView::OnApply()
{
    // Stores the text height in the document before the redraw that uses it. Lengths edited in the
    // grid are not applied here and stay marked.
    ReadForm();
    RequestRedraw();
}

void CProduzioneInfoView::OnPanelsView()
{
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, HINT_PRODUCTION_ALL_VIEWS);
}

void CProduzioneInfoView::OnExportSheetMetal()
{
    COffer *u = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!u)
        return;
    // The part list first, whatever the answer below.
    zolva::reports::ExportSheetMetalList(*u);
    if (zolva::platform::MessageBox(QStringLiteral("Creare i file Dxf in Dwg?"),
                                    zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION,
                                    QStringLiteral("DXF")) != zolva::platform::IDYES)
        return;
    CSheetMetalDxfExport exporter(*u, DrawingSettings(), AppState().m_strLamDxfPath);
    // The exporter asks for section names through this callback, so it has to be set before Run.
    exporter.typeName = [](CBaseSect &s) { return section_forms::SectionTypeName(&s); };
    if (!exporter.Run([](const QString &text) { zolva::platform::MessageBox(text, zolva::platform::MB_OK, AppState().m_strAppTitle); }))
        zolva::platform::MessageBox(QStringLiteral("E_INVALIDARG"), zolva::platform::MB_OK | zolva::platform::MB_ICONERROR,
                                    AppState().m_strAppTitle);
}
