/*
 * Edits two coil rows joined by one liquid loop, rates them as a pair and shows both rows'
 * results. Index 0 is this section's coil and index 1 the other, kept in further fields of the
 * same section. UpdateData moves values between controls and section, OnInputChanged drops the
 * rating after an edit, and OnCalculate saves, runs CPairRating and shows the outcome. Forms of
 * paired coils talk through UpdateAllViews hints: geometry, overall size, a request to rate,
 * results written. m_bFilling marks changes made by code, m_bPartial narrows UpdateData mainly to
 * the second row, and m_bOpening protects the stored link.
 */
#include "sections/coils/forms/BatteriaRecuperoView.h"

#include "ui/Label.h"
#include "ui/TabFormView.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/CoilFormControls.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/Figures.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <iterator>

using namespace zolva::platform;
using namespace zolva::coils;
using namespace zolva::coils::forms;

namespace {

void RedrawSchematic(int w = 0) { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, w, 0); }

// Extra data on each entry of the pair list beside the section id in the default role; FormState
// reads both back. The model list uses Qt::UserRole + 3 for its sizes.
constexpr int kRoleOffer = Qt::UserRole + 1, kRoleRow = Qt::UserRole + 2;

// Columns of a unit-model row: 3 B1, 4 H1, 5 HMacchina, 6 BMacchina.
struct ModelRow {
    double b1 = 0, h1 = 0, hMacchina = 0, bMacchina = 0;
};

} // namespace

// The order matters: the control makers fill the member pointers, the layout places them and makes
// further captions, and only then are picks connected. The loop after that goes through
// m_controls, where ids above 0 belong to form controls and negative ones to result captions. The
// view joins the document last, when its controls exist.
CBatteriaRecuperoView::CBatteriaRecuperoView(CZolvaDoc *document, QWidget *parent)
    : QWidget(parent), m_pDoc(document), m_pLayout(new QGridLayout(this))
{
    m_pLayout->setContentsMargins(6, 6, 6, 6);
    FormControls make(this, m_controls);
    MakeRowControls(make);
    MakeLoopControls(make);
    const int row = LayOutInputs(make);
    LayOutResults(make, row);
    ConnectRowLists();
    ConnectPairControls();
    // Enter moves to the next control, as in the dialog.
    for (const auto &[id, w] : m_controls)
        if (id > 0 && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w)))
            w->installEventFilter(this);
    if (m_pDoc)
        m_pDoc->AddView(this);
}

// The range is handed over as a function, not as a value, because FieldRange recognises an edit by
// comparing it with the member pointers, and the caller assigns those only after this returns.
CEditHNum *CBatteriaRecuperoView::Edit(FormControls &make, int id)
{
    CEditHNum *e = make.Edit(id);
    e->m_bAllowDecimal = true;
    // A figure the user commits drops the pair's rating; a refused one leaves it.
    (new CNumberEntry(e, [this, e] { return FieldRange(e); }))->m_onCommitted = [this] {
        if (!m_bFilling)
            OnInputChanged();
    };
    return e;
}

bool CBatteriaRecuperoView::Quiet() const
{
    const CBatteriaRecuperoSect *c = Coil();
    return c && c->m_pOffer && c->m_pOffer->m_bTestRunning;
}

zolva::sections::InputRange CBatteriaRecuperoView::FieldRange(const CEditHNum *edit) const
{
    using zolva::sections::InputRange;
    using namespace zolva::sections::ranges;
    for (int k = 0; k < 2; ++k) {
        if (edit == m_pTgin[k] || edit == m_pSummerT[k])
            return kAirTemperature;
        if (edit == m_pUmgin[k] || edit == m_pSummerH[k])
            return kRelativeHumidity;
        if (edit == m_pFlow[k])
            return kSectionAirFlow;
        if (edit == m_pWidth[k])
            return InputRange{979330, 0.0, 10000.0, "mm"};
        if (edit == m_pHeight[k])
            return InputRange{979331, 0.0, 10000.0, "mm"};
        if (edit == m_pCircuits[k])
            return InputRange{47280, 0.0, 999.0, ""};
    }
    if (edit == m_pEffMin)
        return InputRange{979332, 0.0, 100.0, "%"};
    if (edit == m_pGlycolPercent)
        return InputRange{979308, 0.0, 60.0, "%"};
    if (edit == m_pLoopFlow)
        return InputRange{979317, 0.0, 1.0e6, ""};
    if (edit == m_pDpMax)
        return InputRange{979309, 0.0, 500.0, "kPa"};
    // Of the edits made here only m_pTlin gets this far, and it is read-only and shows the
    // section's Tlin.
    return InputRange{979306, -60.0, 300.0, "\u00b0C"};
}

QComboBox *CBatteriaRecuperoView::List(FormControls &make, int id) { return make.Make<CDAOCombo>(id); }

template <typename Handler>
void CBatteriaRecuperoView::OnPick(QComboBox *box, Handler handler)
{
    // Qt emits activated for the user's picks and not for setCurrentIndex, so filling a list does
    // not run the handlers; the flag is a second guard.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, handler](int) {
        if (!m_bFilling)
            handler();
    });
}

void CBatteriaRecuperoView::MakeRowControls(FormControls &make)
{
    SetTitleLabel(make.Make<CLabel>(1152));
    m_pKind = List(make, 11910);
    m_pCalcKind = List(make, 12170);
    m_pPair = List(make, 1162);
    m_pModel = List(make, 12680);
    m_pLiquid = List(make, 10470);
    m_pGlycol = List(make, 10480);
    m_pCircuiting = List(make, 10440);
    m_pMake = List(make, 12380);
    m_pTolerance = List(make, 10540);
    m_pSeparator = List(make, 1161);
    const int geometryIds[2] = {10140, 10180}, pitchIds[2] = {10150, 10200}, tubeIds[2] = {10160, 14970},
              finIds[2] = {10270, 10280}, frameIds[2] = {10191, 10530}, rowsIds[2] = {11920, 11980},
              circuitIds[2] = {10570, 10550}, widthIds[2] = {10810, 10290}, heightIds[2] = {12660, 10300},
              tginIds[2] = {10100, 10110}, umginIds[2] = {10120, 10210}, flowIds[2] = {14680, 10220};
    // Index 0 takes the first id of each pair and index 1 the second, so the row arrays read [0]
    // for this coil and [1] for the other.
    for (int k = 0; k < 2; ++k) {
        m_pGeometry[k] = List(make, geometryIds[k]);
        m_pPitch[k] = List(make, pitchIds[k]);
        m_pTube[k] = List(make, tubeIds[k]);
        m_pFin[k] = List(make, finIds[k]);
        m_pFrame[k] = List(make, frameIds[k]);
        m_pRows[k] = List(make, rowsIds[k]);
        m_pCircuits[k] = Edit(make, circuitIds[k]);
        m_pWidth[k] = Edit(make, widthIds[k]);
        m_pHeight[k] = Edit(make, heightIds[k]);
        m_pTgin[k] = Edit(make, tginIds[k]);
        m_pUmgin[k] = Edit(make, umginIds[k]);
        m_pFlow[k] = Edit(make, flowIds[k]);
    }
}

// The loop, the summer check, the status and the controls kept hidden.
void CBatteriaRecuperoView::MakeLoopControls(FormControls &make)
{
    m_pEffMin = Edit(make, 10572);
    m_pGlycolPercent = Edit(make, 10170);
    m_pLoopFlow = Edit(make, 14690);
    m_pDpMax = Edit(make, 10320);
    m_pTlin = Edit(make, 10130);
    // Filled from the section's Tlin by UpdateData and ShowPairResults; it has no entry in the
    // fields table, so a save does not read it.
    m_pTlin->setReadOnly(true);
    m_pSummerT[0] = Edit(make, 10101);
    m_pSummerH[0] = Edit(make, 10121);
    m_pSummerT[1] = Edit(make, 10111);
    m_pSummerH[1] = Edit(make, 10211);
    m_pSummer = make.Make<QCheckBox>(12274);
    m_pOverall = make.Make<QCheckBox>(12272);
    // Hidden but still in use: UpdateData shows FUORITUTTO in it and reads it back on a full save,
    // so it must exist before the first call.
    m_pOverall->hide();
    m_pCalculate = make.Make<QPushButton>(10450);
    m_pCalculate->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: #c00000; }"));
    m_pStatus = make.Caption(10500);
    m_pWarning = make.Caption(10174);
    m_pNote = make.Make<CLabel>(1154);
    m_pHeader[0] = List(make, 10242);
    m_pHeader[1] = List(make, 10243);
    // Made by hand and so not in m_controls; the caption loop in FillLists does not reach it, and
    // its text is set there separately.
    m_pHeaderCaption = new QLabel(this);
    m_pHeaderCaption->setObjectName(QStringLiteral("headerCaption"));
    m_pPredisp = make.Make<QCheckBox>(12270);
    m_pDrainPan = make.Make<QCheckBox>(12271);
    m_pFrost = make.Make<QCheckBox>(12273);
    m_pAppSpec[0] = make.Make<QLineEdit>(10571);
    m_pAppSpec[1] = make.Make<QLineEdit>(10551);
    m_pPrice = make.Caption(1097);
    m_pSecondPrice = make.Caption(1098);
    // These controls start hidden, but lists and boxes among them stay part of UpdateData.
    // ShowHeaderLists brings the two header lists and their caption back for make 9.
    for (QWidget *w : {static_cast<QWidget *>(m_pCalcKind), static_cast<QWidget *>(m_pMake),
                       static_cast<QWidget *>(m_pTolerance), static_cast<QWidget *>(m_pSeparator),
                       static_cast<QWidget *>(m_pHeader[0]), static_cast<QWidget *>(m_pHeader[1]),
                       static_cast<QWidget *>(m_pHeaderCaption), static_cast<QWidget *>(m_pPredisp),
                       static_cast<QWidget *>(m_pDrainPan), static_cast<QWidget *>(m_pFrost),
                       static_cast<QWidget *>(m_pAppSpec[0]), static_cast<QWidget *>(m_pAppSpec[1]),
                       static_cast<QWidget *>(m_pPrice), static_cast<QWidget *>(m_pSecondPrice),
                       static_cast<QWidget *>(make.Caption(11931)), static_cast<QWidget *>(make.Caption(12000)),
                       static_cast<QWidget *>(make.Caption(1251))})
        w->hide();
}

// Fills the grid from the top and returns the first free line, where LayOutResults goes on.
// Captions with ids from 100000 up, such as 147750, use their text id as the control id, which
// lets FillLists label them without a table.
int CBatteriaRecuperoView::LayOutInputs(FormControls &make)
{
    QGridLayout *layout = m_pLayout;
    int r = 0;
    layout->addWidget(Control(1152), r++, 0, 1, 8);
    layout->addWidget(make.Caption(11930), r, 0);
    layout->addWidget(m_pKind, r, 1, 1, 2);
    layout->addWidget(make.Caption(11940), r, 3);
    layout->addWidget(m_pPair, r, 4);
    layout->addWidget(m_pCalculate, r++, 5);
    layout->addWidget(make.Caption(10641), r, 0);
    layout->addWidget(m_pEffMin, r, 1);
    layout->addWidget(make.Caption(10642), r, 2);
    layout->addWidget(m_pNote, r++, 3, 1, 5);
    // The two rows side by side: captions, row 1, row 2.
    layout->addWidget(make.Caption(10630), r, 1, 1, 2);
    layout->addWidget(make.Caption(10430), r++, 3, 1, 2);
    struct RowLine {
        int captionId;
        QWidget *a, *b;
    };
    const RowLine lines[] = {{10230, m_pGeometry[0], m_pGeometry[1]}, {10240, m_pPitch[0], m_pPitch[1]},
                             {10250, m_pTube[0], m_pTube[1]},         {10260, m_pFin[0], m_pFin[1]},
                             {14880, m_pFrame[0], m_pFrame[1]},       {10310, m_pRows[0], m_pRows[1]},
                             {10350, m_pCircuits[0], m_pCircuits[1]}, {10360, m_pWidth[0], m_pWidth[1]},
                             {10370, m_pHeight[0], m_pHeight[1]},     {147750, m_pTgin[0], m_pTgin[1]},
                             {147751, m_pUmgin[0], m_pUmgin[1]},      {12070, m_pFlow[0], m_pFlow[1]}};
    for (const RowLine &l : lines) {
        layout->addWidget(make.Caption(l.captionId), r, 0);
        layout->addWidget(l.a, r, 1, 1, 2);
        layout->addWidget(l.b, r++, 3, 1, 2);
    }
    layout->addWidget(m_pHeaderCaption, r, 0);
    layout->addWidget(m_pHeader[0], r, 1, 1, 2);
    layout->addWidget(m_pHeader[1], r++, 3, 1, 2);
    layout->addWidget(make.Caption(12690), r, 0);
    layout->addWidget(m_pModel, r++, 3, 1, 2);
    // The loop.
    layout->addWidget(make.Caption(12020), r, 0);
    layout->addWidget(m_pLiquid, r, 1, 1, 2);
    layout->addWidget(m_pGlycol, r, 3, 1, 2);
    layout->addWidget(m_pGlycolPercent, r++, 5);
    layout->addWidget(make.Caption(147760), r, 0);
    layout->addWidget(m_pLoopFlow, r, 1);
    layout->addWidget(make.Caption(147770), r, 2);
    layout->addWidget(m_pDpMax, r, 3);
    layout->addWidget(m_pCircuiting, r, 4, 1, 2);
    layout->addWidget(make.Caption(147771), r, 6);
    layout->addWidget(m_pTlin, r++, 7);
    layout->addWidget(m_pSummer, r, 0, 1, 2);
    layout->addWidget(make.Caption(10311), r, 2);
    layout->addWidget(m_pSummerT[0], r, 3);
    layout->addWidget(m_pSummerH[0], r, 4);
    layout->addWidget(make.Caption(10312), r, 5);
    layout->addWidget(m_pSummerT[1], r, 6);
    layout->addWidget(m_pSummerH[1], r++, 7);
    m_pGrid = AddAccessoryGrid(layout, make, r++);
    layout->addWidget(m_pStatus, r, 0, 1, 4);
    layout->addWidget(m_pWarning, r++, 4, 1, 4);
    return r;
}

void CBatteriaRecuperoView::LayOutResults(FormControls &make, int r)
{
    QGridLayout *layout = m_pLayout;
    // Results: row 1 / row 2, then the loop.
    struct Result {
        int captionText, a, b;
    };
    const Result results[] = {{147780, 10520, 10610}, {147790, 11460, 11470}, {147255, 11100, 11130},
                              {147256, 10750, 10760}, {147021, 10460, 10461}, {147022, 10521, 10611},
                              {147023, 11461, 11471}};
    for (const Result &res : results) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("text%1").arg(res.captionText));
        m_controls[-res.captionText] = l;
        layout->addWidget(l, r, 0);
        layout->addWidget(make.Result(res.a, 60), r, 1, 1, 2);
        layout->addWidget(make.Result(res.b, 60), r++, 3, 1, 2);
    }
    const std::pair<int, int> loop[] = {{147257, 11120}, {147095, 11070}, {147800, 11090}, {147760, 11080},
                                        {984002, 10700}, {984003, 10680}, {984004, 10681}, {984005, 10690},
                                        {147753, 10580}};
    int k = 0;
    for (const auto &[text, id] : loop) {
        auto *l = new QLabel(this);
        // The key is minus the text id to keep it apart from captions made under the text id
        // itself: 147760 names both an input caption in LayOutInputs and a loop result here.
        m_controls[-text] = l;
        // Three results to a line, each a caption and a value. With k = 0 they take columns 0 and
        // 1, with k = 1 columns 3 and 4, with k = 2 columns 5 and 6; k = 3 starts the next line.
        // Column 2 stays empty.
        layout->addWidget(l, r + k / 3, (k % 3) * 2 + (k % 3 ? 1 : 0));
        layout->addWidget(make.Result(id, 60), r + k / 3, (k % 3) * 2 + 1 + (k % 3 ? 1 : 0));
        ++k;
    }
    r += (k + 2) / 3;
    layout->setRowStretch(r, 1);
    layout->setColumnStretch(7, 1);
}

void CBatteriaRecuperoView::ConnectRowLists()
{
    connect(m_pCalculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    OnPick(m_pKind, [this] { OnKindChanged(); });
    OnPick(m_pGlycol, [this] { OnInputChanged(); });
    for (int row = 0; row < 2; ++row) {
        OnPick(m_pGeometry[row], [this, row] {
            // The pitch, tube and fin lists depend on the geometry and are rebuilt before the fin
            // rules look at them. While the unit loads, the rules and the message to the partner
            // are left out.
            RefreshCoilLists(row);
            if (Loading()) {
                OnInputChanged();
                return;
            }
            ApplyFinRules(row);
            CBatteriaRecuperoSect *p = Partner();
            if (p && m_pDoc) {
                // The two coils see each other's rows swapped: a change of row 0 here is the
                // second row in the partner's form, hence the inverted flag. The hint carries the
                // partner's position so that other coils' forms ignore it.
                CBattRecHint hint(std::int16_t(p->GetPosition()), std::int16_t(Data(m_pGeometry[row], 94)),
                                  row == 0 ? 1 : 0, Coil() ? Coil()->FUORITUTTO : 0);
                m_pDoc->UpdateAllViews(this, pair_hint::kGeometry, &hint);
            }
        });
        OnPick(m_pPitch[row], [this, row] {
            // The fins on offer depend on the pitch as well, so the lists are rebuilt with the new
            // pitch before the rules run.
            RefreshCoilLists(row);
            ApplyFinRules(row);
        });
        OnPick(m_pTube[row], [this, row] { ApplyFinRules(row); });
        OnPick(m_pFin[row], [this, row] { ApplyFinRules(row); });
        OnPick(m_pFrame[row], [this, row] {
            // A frame from this list and a special frame from the accessory grid exclude each
            // other: with the grid's option set to something other than plain, the pick goes back
            // to the first entry. OnGridValueChanged keeps the same rule from the other side.
            CBatteriaRecuperoSect *c = Coil();
            const int frame = c ? c->OptionValue(coil_option::kFrame) : coil_option::kNone;
            if (c && frame != coil_option::kNone && frame != c->m_aOptionIds[coil_option::kPlainFrameValue]
                && m_pFrame[row]->currentIndex() > 0)
                m_pFrame[row]->setCurrentIndex(0);
            OnInputChanged();
        });
    }
    OnPick(m_pRows[0], [this] {
        if (CBatteriaRecuperoSect *c = Coil()) {
            // A new number of rows puts CIRCUITIDPMAX back to the coil's default, and the edit is
            // updated at once because the next save would otherwise write the old figure back.
            c->Ranghi = std::int16_t(m_pRows[0]->currentText().toInt());
            c->CIRCUITIDPMAX = c->m_dDefaultDpMax;
            m_pDpMax->setText(EditNumber(c->CIRCUITIDPMAX));
        }
        OnInputChanged();
    });
    OnPick(m_pRows[1], [this] { OnInputChanged(); });
}

void CBatteriaRecuperoView::ConnectPairControls()
{
    OnPick(m_pModel, [this] {
        // The form is saved first so that the later UpdateData(false) does not throw away other
        // edits. Then the model's first two figures, B1 and H1, become the second coil's width and
        // height.
        UpdateData(true);
        if (CBatteriaRecuperoSect *c = Coil()) {
            const QVariantList v = m_pModel->currentData(Qt::UserRole + 3).toList();
            if (v.size() >= 2) {
                c->BASE1 = v[0].toDouble();
                c->ALTEZZA1 = v[1].toDouble();
            }
        }
        UpdateOtherUnitSize();
        UpdateData(false);
        OnInputChanged();
    });
    OnPick(m_pPair, [this] {
        // Save, store the chosen section id, load that coil into the second row, then show it.
        // LoadSecondCoil has to run between the save and the show: a save after it would put the
        // old second-row figures back.
        UpdateData(true);
        CBatteriaRecuperoSect *c = Coil();
        if (!c)
            return;
        c->OFFSECONDBATT = Data(m_pPair, -1);
        c->LoadSecondCoil(-1, c->OFFSECONDBATT, Data(m_pKind, c->TipoRecupero));
        if (m_pDoc) {
            CBattRecHint hint(std::int16_t(c->GetPosition()), c->TipoBatt, 0, c->FUORITUTTO);
            m_pDoc->UpdateAllViews(this, pair_hint::kOverallSize, &hint);
        }
        UpdateData(false);
        OnInputChanged();
        // The chosen coil stays chosen: the change above clears it only for edits.
        c->OFFSECONDBATT = Data(m_pPair, -1);
    });
    OnPick(m_pSeparator, [this] { BroadcastPairing(); });
    connect(m_pSummer, &QCheckBox::clicked, this, [this] {
        UpdateData(true);
        if (Coil() && Coil()->m_pOffer)
            Coil()->m_pOffer->ResetPrices();
        OnCalculate();
    });
    connect(m_pEffMin, &QLineEdit::editingFinished, this, [this] { OnMinimumEfficiencyEdited(); });
    OnPick(m_pMake, [this] { OnMakeChanged(); });
    OnPick(m_pTolerance, [this] { OnCalculate(); });
    connect(m_pPredisp, &QCheckBox::clicked, this, [this] {
        UpdateData(true);
        if (Coil() && Coil()->m_pOffer)
            Coil()->m_pOffer->ResetPrices();
        RedrawSchematic();
        if (m_pDoc && Coil())
            m_pDoc->NotifyFanViews(Coil()->IsUpperLevel() ? 1 : 0, 0, 1);
    });
    connect(m_pDrainPan, &QCheckBox::clicked, this, [this](bool on) {
        if (Coil())
            Coil()->CONVASCA = on ? 1 : 0;
    });
    connect(m_pFrost, &QCheckBox::clicked, this, [this](bool on) {
        if (Coil())
            Coil()->TermostatoRec = on ? 1 : 0;
    });
    connect(m_pOverall, &QCheckBox::clicked, this, [this] {
        UpdateData(true);
        CBatteriaRecuperoSect *c = Coil();
        if (!c)
            return;
        // The hint carries this coil's new FUORITUTTO to the partner's form, and it goes out
        // before the pair is rated, so both sides follow the same size rule.
        if (CBatteriaRecuperoSect *p = Partner(); p && m_pDoc) {
            CBattRecHint hint(std::int16_t(p->GetPosition()), c->TipoBatt, 0, std::uint8_t(c->FUORITUTTO));
            m_pDoc->UpdateAllViews(this, pair_hint::kOverallSize, &hint);
        }
        if (c->m_pOffer)
            c->m_pOffer->ResetPrices();
        OnCalculate();
    });
}

CBatteriaRecuperoView::~CBatteriaRecuperoView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

CBatteriaRecuperoSect *CBatteriaRecuperoView::Coil() const { return dynamic_cast<CBatteriaRecuperoSect *>(m_pSection); }

CBatteriaRecuperoSect *CBatteriaRecuperoView::Partner() const { return Coil() ? Coil()->FindPartner() : nullptr; }

bool CBatteriaRecuperoView::Loading() const { return Coil() && Coil()->m_pOffer && Coil()->m_pOffer->m_bLoading; }

QWidget *CBatteriaRecuperoView::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QString CBatteriaRecuperoView::StatusText() const { return m_pStatus->text(); }

void CBatteriaRecuperoView::SetResult(int id, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(Control(id)))
        l->setText(zolva::ui::LocalFigures(text));
}

void CBatteriaRecuperoView::OnInitialUpdate()
{
    m_pTitle->SetTextColor(QColor(255, 0, 0)).SetBkColor(QColor(Qt::transparent));
    m_pTitle->SetFontBold(true);
    QFont bold = m_pNote->font();
    bold.setBold(true);
    m_pNote->setFont(bold);
    m_pNote->SetTextColor(QColor(255, 0, 0)); // red, as far as it reads on the form
    // Opening the form is no change of the user's: a linked coil keeps its link.
    m_bOpening = true;
    // FillLists shows the section, and the save after it writes the settled choices back.
    // m_bOpening covers both: OnInputChanged then leaves OFFSECONDBATT alone, and a save with
    // nothing selected in the pair list does not clear the link.
    FillLists();
    UpdateData(true);
    m_bOpening = false;
    m_pKind->setEnabled(true);
    m_pCalculate->setEnabled(Coil() && Coil()->TipoRecupero != 2);
    ShowPairResults();
}

void CBatteriaRecuperoView::FillLists()
{
    CBatteriaRecuperoSect *c = Coil();
    // Up only while the fixed lists are refilled. It has to be down again when OnKindChanged runs
    // near the end, because that method skips OnInputChanged while the flag is set.
    m_bFilling = true;
    for (QComboBox *b : {m_pMake, m_pLiquid, m_pGlycol, m_pCircuiting, m_pTolerance, m_pKind, m_pCalcKind})
        b->clear();
    m_pMake->addItem(QStringLiteral("3S"), 2);
    m_pMake->addItem(QStringLiteral("DBM"), 1);
    m_pLiquid->addItem(LookupText(147340), 1);
    // The entries carry 0 to 3 as data. TipoGlic is read by data and not by index, since makes 5
    // and 9 replace this list with two entries each.
    int g = 0;
    for (int id : {47300, 47310, 47320, 47330})
        m_pGlycol->addItem(LookupText(id), g++);
    m_pCircuiting->addItem(LookupText(147270), 0);
    for (int id : {147816, 147817, 147818})
        m_pTolerance->addItem(LookupText(id));
    m_pTolerance->setCurrentIndex(0);
    m_pKind->addItem(LookupText(147670), 0);
    m_pKind->addItem(LookupText(147680), 1);
    m_pKind->addItem(LookupText(147685), 2);
    SelectData(m_pKind, 2);
    m_pCalcKind->addItem(LookupText(147710), 10);
    m_pCalcKind->addItem(LookupText(147720), 11);
    SelectData(m_pCalcKind, 10);
    static const std::pair<int, int> kLabels[] = {
        {11930, 147690}, {11940, 147700}, {10230, 147000}, {10240, 147010}, {10250, 147020}, {10260, 147030},
        {10310, 147080}, {10350, 147040}, {10360, 984006}, {10370, 147075}, {12020, 147740}, {10641, 147752},
        {10642, 147753}, {14880, 47780}, {12690, 147700}, {12070, 147760}, {10311, 136300}, {10312, 136310}};
    for (const auto &[id, text] : kLabels)
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
    // Result captions are kept under minus their text id, row captions under their text id.
    for (const auto &[id, w] : m_controls)
        if (id < 0 || id >= 100000)
            if (auto *l = qobject_cast<QLabel *>(w))
                l->setText(LookupText(std::abs(id)));
    m_pHeaderCaption->setText(LookupText(997300));
    m_pCalculate->setText(LookupText(147090));
    m_pSummer->setText(LookupText(136290));
    m_bFilling = false;
    FillPairList();
    FillUnitModels();
    SetupControls();
    // 10 is the data of the first calculation kind. While the offer is creating its views the coil
    // keeps its own value.
    if (c && !(c->m_pOffer && c->m_pOffer->m_bCreatingViews))
        c->TIPOSELEZIONE = 10;
    UpdateData(false);
    OnKindChanged();
    // Comes last because these two fill the geometry lists that SetupControls skips for makes 5
    // and 9, and settle the section's choices to match them.
    if (c && c->marca == 5)
        SetupMake5Lists();
    else if (c && c->marca == 9)
        SetupMake9Lists();
}

void CBatteriaRecuperoView::SetupControls()
{
    CBatteriaRecuperoSect *c = Coil();
    m_bFilling = true;
    if (c) {
        m_pGrid->Initialize();
        m_pGrid->m_pSection = c;
        m_pGrid->Setup(220);
    }
    for (int row = 0; row < 2; ++row) {
        // Makes 5 and 9 get their geometries with their own lists.
        const int make = c ? c->marca : 1;
        if (make != 5 && make != 9) {
            m_pGeometry[row]->clear();
            // The data is the geometry number stored in the section, and it depends on the make:
            // P40 is 94 for make 1 and 3 for the other makes handled here.
            m_pGeometry[row]->addItem(QStringLiteral("P60"), 1);
            if (make == 1) {
                m_pGeometry[row]->addItem(QStringLiteral("P40"), 94);
            } else {
                m_pGeometry[row]->addItem(QStringLiteral("P30"), 13);
                m_pGeometry[row]->addItem(QStringLiteral("P40"), 3);
            }
            SelectData(m_pGeometry[row], 1);
        }
        m_pRows[row]->clear();
        // Rows run from 4 to 16, so index 2, selected below, is 6 rows.
        for (int n = 4; n <= 16; ++n)
            m_pRows[row]->addItem(QString::number(n));
        m_pRows[row]->setCurrentIndex(2);
        m_pFrame[row]->clear();
        for (int id : {147221, 147222, 147223})
            m_pFrame[row]->addItem(LookupText(id));
        m_pFrame[row]->setCurrentIndex(0);
        FillCoilLists(row, 2.5);
    }
    m_pSeparator->clear();
    // A new or an opened coil takes the unit's summer design air and the
    // minimum efficiency's floor (the stored offers' references hold it); a
    // form made again over its coil (a language switch) keeps the coil's.
    const bool remade = c && c->m_pOffer && c->m_pOffer->m_bCreatingViews;
    // Four zeros together count as not set. If even one summer value differs from zero, all four
    // are kept as they are.
    if (c && c->m_pOffer && !remade && c->TGINSUMMER == 0.0 && c->UMINSUMMER == 0.0 && c->TGINRECSUMMER == 0.0
        && c->UMINRECSUMMER == 0.0) {
        c->TGINSUMMER = c->m_pOffer->m_runAround.d1;
        c->UMINSUMMER = c->m_pOffer->m_runAround.d2;
        c->TGINRECSUMMER = c->m_pOffer->m_runAround.d4;
        c->UMINRECSUMMER = c->m_pOffer->m_runAround.d5;
    }
    const bool erp = c && c->IsErpCheckActive();
    for (int id : {10641, 10572, 10642})
        if (QWidget *w = Control(id))
            w->setVisible(erp);
    const bool floor68 = c && c->m_pOffer && c->m_pOffer->IsErp2018TierInForce();
    // With the check active and the 2018 tier in force the floor is 68, otherwise 63.
    // OnMinimumEfficiencyEdited clamps to the same two numbers while the check is active, so the
    // two places must agree.
    if (c && !remade)
        c->EFFMIN = erp ? (floor68 ? 68.0 : 63.0) : 63.0;
    QString note;
    if (erp) {
        note = LookupText(984000); // 130970 is the steam distributor's text
        ReplaceInString(QStringLiteral("(V1)"), note, floor68 ? QStringLiteral("68") : QStringLiteral("63"));
    }
    m_pNote->setText(note);
    m_bFilling = false;
    UpdatePairControls();
}

void CBatteriaRecuperoView::FillCoilLists(int row, double pitch)
{
    const int g = Data(m_pGeometry[row], 94);
    m_pTube[row]->clear();
    m_pFin[row]->clear();
    m_pPitch[row]->clear();
    for (const PairListEntry &e : PairTubeEntries(g))
        m_pTube[row]->addItem(zolva::ui::LocalFigures(LookupText(e.textId)), e.choice);
    // Each tube and fin entry carries one packed number: the code in the upper 16 bits and the
    // thickness in thousandths of a millimetre in the lower 16. A fin choice of 65656 is 1 * 65536
    // + 120, so (V1) becomes 0.12.
    for (const PairListEntry &e : PairFinEntries(g, pitch)) {
        QString text = LookupText(e.textId);
        ReplaceInString(QStringLiteral("(V1)"), text, zolva::ui::FigureText((e.choice & 0xFFFF) / 1000.0, 2));
        m_pFin[row]->addItem(text, e.choice);
    }
    for (double p : PairFinPitches(g))
        m_pPitch[row]->addItem(zolva::ui::FigureText(p, 1) + QStringLiteral(" mm"));
    // The lists just built serve the other makes; makes 5 and 9 clear them and add their own, so
    // this has to come last.
    const int make = Coil() ? Coil()->marca : 1;
    if (make == 5)
        FillMake5Lists(row);
    else if (make == 9)
        FillMake9Lists(row);
}

namespace {

// Packs code and thickness the way ApplyFinRules unpacks them: code 2 with 0.11 mm gives 2 * 65536
// + 110 = 131182, and the parts come back by / 65536 and & 0xFFFF. lround matters because 0.11 *
// 1000 need not be a whole number in floating point. The thickness must stay below 65.536 mm to
// fit the lower half.
std::int32_t Choice(int code, double mm) { return code * 65536 + int(std::lround(mm * 1000.0)); }

void AddFin(QComboBox *list, int textId, double mm, int code)
{
    QString text = LookupText(textId);
    ReplaceInString(QStringLiteral("(V1)"), text, zolva::ui::FigureText(mm, 2));
    list->addItem(text, Choice(code, mm));
}

} // namespace

void CBatteriaRecuperoView::FillMake5Lists(int row)
{
    // Reads the geometry already selected, so the geometry list has to be filled and set before
    // this is called; SetupMake5Lists does it in that order.
    const int g = Data(m_pGeometry[row], 2);
    m_pTube[row]->clear();
    m_pFin[row]->clear();
    m_pPitch[row]->clear();
    const std::vector<std::pair<int, double>> tubes = g == 2
        ? std::vector<std::pair<int, double>>{{48318, 0.35}, {48319, 0.40}, {48320, 0.70}}
        : std::vector<std::pair<int, double>>{{48316, 0.40}, {48317, 0.70}};
    for (const auto &[text, mm] : tubes)
        m_pTube[row]->addItem(zolva::ui::LocalFigures(LookupText(text)), Choice(1, mm));
    m_pFin[row]->setEnabled(true);
    // The order is part of the stored data, since TipoAletta holds the list index. Index 3 is the
    // 0.20 mm entry of code 2 and index 4 that of code 3, the two that ApplyFinRules looks for at
    // wide pitches.
    AddFin(m_pFin[row], 48321, 0.12, 1);
    AddFin(m_pFin[row], 48322, 0.11, 2);
    AddFin(m_pFin[row], 48340, 0.11, 3);
    AddFin(m_pFin[row], 48339, 0.20, 2);
    AddFin(m_pFin[row], 48323, 0.20, 3);
    for (double p : {1.6, 1.8, 2.0, 2.1, 2.4, 2.5, 2.8, 3.0, 3.2, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0})
        m_pPitch[row]->addItem(zolva::ui::FigureText(p, 1) + QStringLiteral(" mm"));
}

void CBatteriaRecuperoView::FillMake9Lists(int row)
{
    m_nDefaultGeometry[0] = m_nDefaultGeometry[1] = 2;
    const int g = Data(m_pGeometry[row], 3);
    m_pTube[row]->clear();
    m_pFin[row]->clear();
    m_pPitch[row]->clear();
    if (g == 2)
        m_pTube[row]->addItem(zolva::ui::LocalFigures(LookupText(49090)), Choice(0, 0.35));
    else
        m_pTube[row]->addItem(zolva::ui::LocalFigures(LookupText(49091)), Choice(0, 0.41));
    m_pFin[row]->setEnabled(true);
    // Codes 1 to 4 follow the order of the entries, and the thickness part is 0: ApplyFinRules has
    // no thickness rule for make 9.
    int code = 1;
    for (int text : {48400, 48410, 48445, 105420})
        m_pFin[row]->addItem(LookupText(text), Choice(code++, 0.0));
    // Fins per inch.
    for (int n = g == 3 ? 4 : 6; n <= 12; ++n)
        m_pPitch[row]->addItem(QStringLiteral("%1 by inch").arg(n));
    ShowHeaderLists();
}

namespace {

// One row's construction fields: this coil's, or the other coil's.
struct RowFields {
    std::int16_t &geometry;
    double &pitch;
    std::int32_t &frame;
    std::int16_t &tube;
    std::int16_t &fin;
};

} // namespace

void CBatteriaRecuperoView::StartMakeLists(std::initializer_list<std::pair<int, int>> glycols, bool keepGlycol)
{
    CBatteriaRecuperoSect *c = Coil();
    // Control() is used without a null test since the constructor makes these three. The caller
    // has to make sure that there is a coil and that glycols is not empty, for its first entry is
    // the fallback.
    for (int id : {10641, 10572, 10642})
        Control(id)->setVisible(true);
    m_pGlycol->clear();
    for (const auto &[text, data] : glycols)
        m_pGlycol->addItem(LookupText(text), data);
    if (!(keepGlycol && m_pGlycol->findData(int(c->TipoGlic)) >= 0))
        c->TipoGlic = std::int16_t(glycols.begin()->second);
    SelectData(m_pGlycol, c->TipoGlic);
}

// The stored pitch while the unit loads and the list has it, else `fallback`.
void CBatteriaRecuperoView::SelectMakePitch(int row, double &pitch, double fallback)
{
    const int stored = Loading() && pitch > 0.0 ? FindEntryByNumber(*m_pPitch[row], pitch) : -1;
    if (stored >= 0) {
        m_pPitch[row]->setCurrentIndex(stored);
        return;
    }
    pitch = fallback;
    m_pPitch[row]->setCurrentIndex(FindEntryByNumber(*m_pPitch[row], fallback));
}

void CBatteriaRecuperoView::KeepRowChoices()
{
    CBatteriaRecuperoSect *c = Coil();
    // Stores the packed choices of what the lists now show. UpdateData(false) prefers them over
    // the type number, so a stale choice from another make would otherwise win if the list
    // happened to hold it.
    c->SELTUBO = Data(m_pTube[0], -1);
    c->SELTUBOREC = Data(m_pTube[1], -1);
    c->SELALETTA = Data(m_pFin[0], -1);
    c->SELALETTAREC = Data(m_pFin[1], -1);
}

void CBatteriaRecuperoView::SetupMake5Lists()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    // A stored choice is kept only while the unit loads and only if it is in range; otherwise the
    // field takes the make's default: geometry 2, pitch 2.0, frame index 9, first tube, second
    // fin.
    const bool filling = m_bFilling, loading = Loading();
    m_bFilling = true;
    StartMakeLists({{47300, 0}, {47320, 2}}, loading);
    RowFields rows[2] = {{c->TipoBatt, c->PassoAlette, c->telaio, c->TipoTubo, c->TipoAletta},
                         {c->TIPOBATT1, c->PASSOALETTE1, c->telaioRec, c->TIPOTUBO1, c->TIPOALETTA1}};
    for (int row = 0; row < 2; ++row) {
        RowFields &f = rows[row];
        m_pGeometry[row]->clear();
        m_pGeometry[row]->addItem(QStringLiteral("6030V"), 1);
        m_pGeometry[row]->addItem(QStringLiteral("3329S"), 2);
        if (!(loading && (f.geometry == 1 || f.geometry == 2)))
            f.geometry = 2;
        SelectData(m_pGeometry[row], f.geometry);
        // The row's lists are filled after its geometry is set, because the tubes depend on it,
        // and before pitch, tube and fin are selected from them.
        FillMake5Lists(row);
        SelectMakePitch(row, f.pitch, 2.0);
        m_pFrame[row]->clear();
        // 13 texts here and 12 in the next loop make 25 entries, which is why a stored frame is
        // accepted from 0 to 24.
        for (int text = 48300; text <= 48312; ++text)
            m_pFrame[row]->addItem(LookupText(text));
        for (int text = 48324; text <= 48335; ++text)
            m_pFrame[row]->addItem(LookupText(text));
        if (!(loading && f.frame >= 0 && f.frame <= 24))
            f.frame = 9;
        m_pFrame[row]->setCurrentIndex(f.frame);
        // Tube numbers count from 1 while fin and frame numbers are plain list indexes from 0; the
        // checks and the selections differ by that 1.
        if (!(loading && f.tube >= 1 && f.tube <= m_pTube[row]->count()))
            f.tube = 1;
        m_pTube[row]->setCurrentIndex(f.tube - 1);
        if (!(loading && f.fin >= 0 && f.fin <= 4))
            f.fin = 1;
        m_pFin[row]->setCurrentIndex(f.fin);
    }
    KeepRowChoices();
    m_bFilling = filling;
}

void CBatteriaRecuperoView::SetupMake9Lists()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    const bool filling = m_bFilling, loading = Loading();
    m_bFilling = true;
    // A stored kind the list does not hold (2) becomes the first.
    StartMakeLists({{47311, 1}, {47331, 3}}, loading);
    RowFields rows[2] = {{c->TipoBatt, c->PassoAlette, c->telaio, c->TipoTubo, c->TipoAletta},
                         {c->TIPOBATT1, c->PASSOALETTE1, c->telaioRec, c->TIPOTUBO1, c->TIPOALETTA1}};
    for (int row = 0; row < 2; ++row) {
        RowFields &f = rows[row];
        m_pGeometry[row]->clear();
        m_pGeometry[row]->addItem(QStringLiteral("1/2inch"), 2);
        m_pGeometry[row]->addItem(QStringLiteral("5/8inch"), 3);
        if (!(loading && (f.geometry == 2 || f.geometry == 3)))
            f.geometry = 3;
        SelectData(m_pGeometry[row], f.geometry);
        FillMake9Lists(row);
        // The first entry of the geometry's list: 4 fins per inch on 5/8", 6 on 1/2".
        SelectMakePitch(row, f.pitch, f.geometry == 3 ? 4.0 : 6.0);
        m_pFrame[row]->clear();
        for (int text : {49130, 49140, 49150})
            m_pFrame[row]->addItem(LookupText(text));
        if (!(loading && f.frame >= 0 && f.frame <= 2))
            f.frame = 0;
        m_pFrame[row]->setCurrentIndex(f.frame);
        // The tube list of this make holds a single entry for either geometry, so the stored
        // number can only be 1.
        f.tube = 1;
        m_pTube[row]->setCurrentIndex(0);
        if (!(loading && f.fin >= 0 && f.fin <= 3))
            f.fin = 1;
        m_pFin[row]->setCurrentIndex(f.fin);
    }
    KeepRowChoices();
    m_bFilling = filling;
}

void CBatteriaRecuperoView::ShowHeaderLists()
{
    CBatteriaRecuperoSect *c = Coil();
    const bool make9 = c && c->marca == 9;
    for (int row = 0; row < 2; ++row) {
        m_pHeader[row]->setVisible(make9);
        if (make9)
            SelectEntry(m_pHeader[row], row == 0 ? c->DIMCOLLMAN : c->DIMCOLLRIP);
    }
    m_pHeaderCaption->setVisible(make9);
    m_pRows[0]->setVisible(make9);
}

void CBatteriaRecuperoView::OnMakeChanged()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    // The save comes first so that edits made under the old make are kept; then the lists are
    // rebuilt for the new one, shown and rated.
    UpdateData(true);
    c->marca = Data(m_pMake, c->marca);
    ShowHeaderLists();
    FillLists();
    UpdateData(false);
    OnCalculate();
}

void CBatteriaRecuperoView::RefreshCoilLists(int row)
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    // The choices are remembered by their text, since clearing the lists loses the index and the
    // new lists may hold the same tube, fin or pitch at another place. The remembered pitch also
    // decides which fins are offered.
    const QString pitch = m_pPitch[row]->currentText(), tube = m_pTube[row]->currentText(),
                  fin = m_pFin[row]->currentText();
    FillCoilLists(row, LeadingNumber(pitch));
    const int make = Coil() ? Coil()->marca : 1;
    if (Loading() && make != 1 && make != 5 && make != 9) {
        m_bFilling = filling;
        return;
    }
    for (auto [box, text] : {std::pair{m_pTube[row], tube}, std::pair{m_pFin[row], fin}, std::pair{m_pPitch[row], pitch}}) {
        box->setCurrentIndex(0);
        if (const int i = FindEntryStartingWith(*box, text); i >= 0)
            box->setCurrentIndex(i);
    }
    m_bFilling = filling;
}

void CBatteriaRecuperoView::ApplyFinRules(int row)
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    // Saves the form first, then corrects the fin or pitch that does not go with the other choices
    // of the row. The final choice is written to the section separately at the end, because this
    // save took the one before the correction.
    UpdateData(true);
    const bool filling = m_bFilling;
    m_bFilling = true;
    QComboBox *fin = m_pFin[row], *pitchList = m_pPitch[row];
    const auto code = [&](int i) { return fin->itemData(i).toInt() / 65536; };
    const auto thick = [&](int i) { return RoundValue((fin->itemData(i).toInt() & 0xFFFF) / 1000.0, 2); };
    const auto select = [&](auto match) {
        // Selects the first entry that matches. When none does, the list is left with no selection
        // and false is returned, which the chained calls below use to try a weaker condition.
        for (int i = 0; i < fin->count(); ++i)
            if (match(i)) {
                fin->setCurrentIndex(i);
                return true;
            }
        fin->setCurrentIndex(-1);
        return false;
    };
    if (c->marca == 1 && fin->count() > 0) {
        const int g = Data(m_pGeometry[row], 94);
        // A coated frame in the accessory grid forces the second fin entry, before the current
        // code and thickness are read below.
        if (c->OptionIs(coil_option::kFrame, coil_option::kCoatedValue))
            fin->setCurrentIndex(1);
        const int cur = std::max(fin->currentIndex(), 0);
        // cc and t keep the fin as it was before the thickness rules ran, so later steps look for
        // the same code even after the selection has moved.
        const int cc = code(cur);
        const double t = thick(cur);
        const int m = Data(m_pTube[row], 0) / 65536;
        double p = LeadingNumber(pitchList->currentText());
        // A pitch over 4.0 mm or a tube of code 2, 3 or 4 asks for a fin of at least 0.2 mm. For
        // geometry 94, code 1, 0.12 mm and pitch 5.0 it looks first for code 1 at 0.2 mm or more,
        // then for any code that thick; if neither exists and the list has 4 entries, it returns
        // to the same code. Geometry 1 with a code other than 1, and geometry 2 with code 2, are
        // left to the next rule.
        if ((p > 4.0 || m == 2 || m == 3 || m == 4) && t < 0.2 && !(g == 1 && cc != 1) && !(g == 2 && cc == 2)) {
            if (!select([&](int i) { return code(i) == cc && thick(i) >= 0.2; })
                && !select([&](int i) { return thick(i) >= 0.2; }) && fin->count() == 4)
                select([&](int i) { return code(i) == cc; });
        }
        if ((g == 1 && cc != 1) || (g == 2 && cc == 2)) {
            // This group goes the other way: a pitch over 4.0 mm is moved to the fourth entry of
            // the pitch list, and the fin is kept to the same code below 0.2 mm.
            if (p > 4.0)
                pitchList->setCurrentIndex(3);
            select([&](int i) { return code(i) == cc && thick(i) < 0.2; });
        } else if (g == 2 && cc != 1 && cc != 2 && p > 4.0) {
            pitchList->setCurrentIndex(3);
        } else if (g == 94 && ((cc == 1 && p > 7.0) || (cc == 2 && p > 4.0))) {
            // Geometry 94 has a further limit: over 7.0 mm for code 1, or over 4.0 mm for code 2,
            // the fin has to be at least 0.25 mm.
            select([&](int i) { return code(i) == cc && thick(i) >= 0.25; });
        }
    }
    if (c->marca == 5 && fin->count() > 0) {
        const int cur = fin->currentIndex();
        const int cc = cur >= 0 ? code(cur) : 0;
        const double t = cur >= 0 ? thick(cur) : 0.0;
        // Over 3.2 mm this make needs a fin of 0.20 mm. From index 0 (code 1, 0.12 mm) the first
        // match is index 3, which has code 2; from index 2 (code 3, 0.11 mm) it is index 4, since
        // code 3 keeps its code.
        if (LeadingNumber(pitchList->currentText()) > 3.2 && t < 0.2)
            select([&](int i) { return thick(i) >= 0.2 && (cc == 1 || cc == 2 || code(i) == cc); });
    }
    m_bFilling = filling;
    const std::int32_t choice = fin->currentIndex() >= 0 ? fin->currentData().toInt() : -1;
    if (row == 0)
        c->SELALETTA = choice;
    else
        c->SELALETTAREC = choice;
    OnInputChanged();
}

void CBatteriaRecuperoView::FillPairList()
{
    CBatteriaRecuperoSect *c = Coil();
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pPair->clear();
    COffer *u = c ? c->m_pOffer : nullptr;
    CDBCmdBase *db = u ? u->OffersDatabase() : nullptr;
    if (db) {
        // A return-side coil chooses among the offer's supply-side coils; a
        // supply-side coil shows the return-side coil that chose it.
        const bool chosenBy = c->TipoRecupero == 0 && c->OFFSECONDBATT >= 0;
        CDynamicCommand cmd;
        QSqlError error;
        const QString sql = QStringLiteral(
            "SELECT SEZIONE_BATTERIERECUPERO.IDSEZOFFERTA, OFFERTE_RIGHE.Riferimento, OFFERTE_RIGHE.IDOffer, "
            "OFFERTE_RIGHE.IDOfferRighe FROM OFFERTE_RIGHE LEFT JOIN SEZIONE_BATTERIERECUPERO ON "
            "OFFERTE_RIGHE.IDOfferRighe = SEZIONE_BATTERIERECUPERO.IDOffer WHERE OFFERTE_RIGHE.IDOffer = ? AND "
            "SEZIONE_BATTERIERECUPERO.TIPORECUPERO = ? %1ORDER BY OFFERTE_RIGHE.POSMACCHINA")
            .arg(chosenBy ? QStringLiteral("AND SEZIONE_BATTERIERECUPERO.IDSEZOFFERTA = ? ") : QString());
        // The order has to follow the question marks: offer, kind, and the section id only when
        // the extra condition is in the text. A supply-side coil with a link asks for kind 1, any
        // other coil for kind 0.
        QVariantList params{u->IDOffer, chosenBy ? 1 : 0};
        if (chosenBy)
            params << c->OFFSECONDBATT;
        if (cmd.Prepare(db->SessionName(), db->Translate(sql), &error) && cmd.Execute(params, &error))
            for (; !cmd.IsEOF(); cmd.MoveNext()) {
                // Columns are counted from 1 in the order of the SELECT: 1 is the section id, 2
                // the reference, 3 the offer id, 4 the row id.
                if (cmd.GetLong(4) == u->IDOfferRighe)
                    continue; // the coils of this unit are its own sections
                m_pPair->addItem(cmd.GetString(2), cmd.GetLong(1));
                m_pPair->setItemData(m_pPair->count() - 1, cmd.GetLong(3), kRoleOffer);
                m_pPair->setItemData(m_pPair->count() - 1, cmd.GetLong(4), kRoleRow);
            }
    }
    m_pPair->setCurrentIndex(-1);
    if (c && c->OFFSECONDBATT >= 0)
        SelectData(m_pPair, c->OFFSECONDBATT);
    m_bFilling = filling;
}

void CBatteriaRecuperoView::FillUnitModels()
{
    CBatteriaRecuperoSect *c = Coil();
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pModel->clear();
    CDatabaseHolders *dbs = ActiveDatabases();
    if (dbs && c && c->m_pOffer) {
        const int e = c->m_pOffer->ESECUZIONE;
        const int series = e == 2 ? 3 : e == 3 ? 2 : 1;
        CDBCmdBase &db = dbs->m_dbMacchine;
        CDynamicCommand cmd;
        QSqlError error;
        const QString sql = QStringLiteral("SELECT IDMACCHINA, SIGLA, B1, H1, HMacchina, BMacchina, NumeroMacchina "
                                           "FROM macchine WHERE SERIE = ? ORDER BY %1")
                                .arg(series == 2 ? QStringLiteral("idmacchina") : QStringLiteral("numeromacchina"));
        if (cmd.Prepare(db.SessionName(), db.Translate(sql), &error) && cmd.Execute({series}, &error))
            for (; !cmd.IsEOF(); cmd.MoveNext()) {
                m_pModel->addItem(cmd.GetString(2), cmd.GetLong(1));
                // The four sizes go with the entry as B1, H1, HMacchina, BMacchina, so index 2 is
                // a height and index 3 a width; UpdateOtherUnitSize relies on that order.
                m_pModel->setItemData(m_pModel->count() - 1,
                                      QVariantList{cmd.GetDouble(3), cmd.GetDouble(4), cmd.GetDouble(5), cmd.GetDouble(6)},
                                      Qt::UserRole + 3);
            }
    }
    m_pModel->setCurrentIndex(-1);
    m_bFilling = filling;
}

bool CBatteriaRecuperoView::SelectOtherUnitModel()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c || !c->m_pOffer)
        return false;
    COffer &u = *c->m_pOffer;
    const bool filling = m_bFilling;
    m_bFilling = true;
    const auto row = [&](int i) {
        const QVariantList v = m_pModel->itemData(i, Qt::UserRole + 3).toList();
        ModelRow m;
        if (v.size() >= 4)
            m = {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()};
        return m;
    };
    bool found = false;
    // There are three ways: a stored SELAHU while loading, counted from 1; no width yet, which
    // shows this unit's own model but reports false; or a search for the model that fits the
    // second coil's size. Only the first and a hit in the search return true, and on false
    // OnKindChanged may copy this coil's size to the other one.
    if (Loading() && c->SELAHU > 0) {
        m_pModel->setCurrentIndex(c->SELAHU - 1);
        found = true;
    } else if (c->BASE1 == 0.0) {
        SelectData(m_pModel, u.IDMacchina);
    } else {
        const double allowance = u.GetProfileAllowance();
        for (int i = 0; i < m_pModel->count() && !found; ++i) {
            const ModelRow m = row(i);
            bool fits;
            if (!u.m_bOverallCoilSize) {
                fits = m.b1 == c->BASE1 && m.h1 == c->ALTEZZA1;
            } else {
                // Outer sizes are the model's plus the profile allowance; a value that is not
                // positive is replaced by this unit's outer size at the coil's position.
                double w = m.bMacchina + allowance, h = m.hMacchina + allowance;
                if (!(w > 0.0))
                    w = u.GetOuterWidthAt(c->GetPosition());
                if (!(h > 0.0))
                    h = u.GetOuterHeightAt(c->GetPosition());
                // A coil of 1000 by 600 fits a model whose outer width is at least 1150 with B1 at
                // most 1150, and whose outer height is at least 600 with H1 at most 680. The first
                // such model in list order wins.
                fits = w >= c->BASE1 + 150.0 && c->BASE1 + 150.0 >= m.b1 && h >= c->ALTEZZA1 && c->ALTEZZA1 + 80.0 >= m.h1;
            }
            if (fits) {
                m_pModel->setCurrentIndex(i);
                c->SELAHU = i + 1;
                found = true;
            }
        }
        if (!found)
            SelectData(m_pModel, u.IDMacchina);
    }
    m_bFilling = filling;
    return found;
}

void CBatteriaRecuperoView::UpdateOtherUnitSize()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c || !c->m_pOffer)
        return;
    const QVariantList v = m_pModel->currentData(Qt::UserRole + 3).toList();
    const double allowance = c->m_pOffer->GetProfileAllowance();
    // Without a selected model the list of sizes is empty and both values become 0.0, which the
    // test below turns into this unit's own outer size. One value that is not positive replaces
    // both.
    m_dOtherUnitWidth = v.size() >= 4 ? v[3].toDouble() + allowance : 0.0;
    m_dOtherUnitHeight = v.size() >= 4 ? v[2].toDouble() + allowance : 0.0;
    if (!(m_dOtherUnitWidth > 0.0) || !(m_dOtherUnitHeight > 0.0)) {
        m_dOtherUnitWidth = c->m_pOffer->GetOuterWidthAt(c->GetPosition());
        m_dOtherUnitHeight = c->m_pOffer->GetOuterHeightAt(c->GetPosition());
    }
}

void CBatteriaRecuperoView::RelabelRows()
{
    CBatteriaRecuperoSect *c = Coil();
    const bool kind0 = !c || c->TipoRecupero == 0;
    // Kind 0 puts text 147880 on row 1 and 147890 on row 2; kinds 1 and 2 swap them. Without a
    // coil the labels are those of kind 0.
    SetResult(10630, LookupText(kind0 ? 147880 : 147890));
    SetResult(10430, LookupText(kind0 ? 147890 : 147880));
    if (c)
        c->SetDutyByKind();
}

void CBatteriaRecuperoView::ShowPairList()
{
    const CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    // The list of other units' coils, for a coil without a partner in its unit.
    const bool pairList = !Partner() && c->TipoRecupero != 2;
    m_pPair->setVisible(pairList);
    Control(11940)->setVisible(pairList);
}

void CBatteriaRecuperoView::UpdatePairControls()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    const CBatteriaRecuperoSect *p = Partner();
    const int kind = c->TipoRecupero;
    const bool erp = c->IsErpCheckActive();
    for (int id : {10641, 10572, 10642})
        Control(id)->setVisible(erp && !(p && kind == 1));
    // Second-row sizes can be typed for kind 2, and for kind 0 when there is no partner in the
    // unit. FUORITUTTO locks the widths of both rows and does not affect the heights.
    const bool row2Sizes = kind == 2 || (!p && kind != 1);
    for (int row = 0; row < 2; ++row) {
        m_pWidth[row]->setEnabled(row == 0 ? !c->FUORITUTTO : row2Sizes && !c->FUORITUTTO);
        m_pHeight[row]->setEnabled(row == 0 || row2Sizes);
    }
    ShowPairList();
    m_pModel->setVisible(!p);
    Control(12690)->setVisible(!p);
    // Row 2 of a pair across units comes from the chosen coil for kind 1.
    const bool own = p || kind != 1;
    // The two conditions together mean that kind 1 is locked, with or without a partner, and kinds
    // 0 and 2 are open.
    for (QWidget *w : {static_cast<QWidget *>(m_pLiquid), static_cast<QWidget *>(m_pGlycol),
                       static_cast<QWidget *>(m_pGlycolPercent), static_cast<QWidget *>(m_pLoopFlow),
                       static_cast<QWidget *>(m_pCircuiting), static_cast<QWidget *>(m_pDpMax),
                       static_cast<QWidget *>(m_pGeometry[1]), static_cast<QWidget *>(m_pPitch[1]),
                       static_cast<QWidget *>(m_pTube[1]), static_cast<QWidget *>(m_pFin[1]),
                       static_cast<QWidget *>(m_pFrame[1])})
        w->setEnabled(own && !(p && kind == 1));
    m_pFlow[1]->setEnabled(!p ? false : true);
    if (!p && erp)
        for (QWidget *w : {static_cast<QWidget *>(m_pRows[0]), static_cast<QWidget *>(m_pRows[1]),
                           static_cast<QWidget *>(m_pCircuits[0]), static_cast<QWidget *>(m_pCircuits[1])})
            w->setEnabled(false);
    // A kind 0 coil linked to a coil of another unit reads that coil again on each call, so its
    // second row follows it, and the other forms are told the overall-size flag.
    if (kind == 0 && !p && c->OFFSECONDBATT >= 0) {
        FillPairList();
        c->LoadSecondCoil(-1, c->OFFSECONDBATT, 0);
        if (m_pDoc) {
            CBattRecHint hint(std::int16_t(c->GetPosition()), c->TipoBatt, 0, c->FUORITUTTO);
            m_pDoc->UpdateAllViews(this, pair_hint::kOverallSize, &hint);
        }
    }
}

void CBatteriaRecuperoView::OnKindChanged()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    const int kind = Data(m_pKind, c->TipoRecupero);
    // A pick counts as a change only when it differs from the section, outside filling and
    // loading. Because the kind is stored right below, a later call with the same kind is no
    // change and leaves the defaults alone.
    const bool changed = kind != c->TipoRecupero && !m_bFilling && !Loading();
    if (changed) {
        // New-coil defaults for the side just chosen.
        c->TipoRecupero = kind;
        // Both rows start again from 8 rows, pitch 2.0 and fin index 0. The packed fin choices go
        // to -1 as well, since UpdateData(false) would otherwise prefer the old ones to the new
        // index.
        c->Ranghi = c->RANGHI1 = 8;
        std::int16_t *geometry[2] = {&c->TipoBatt, &c->TIPOBATT1};
        for (int row = 0; row < 2; ++row)
            if (m_pGeometry[row]->findData(m_nDefaultGeometry[row]) >= 0)
                *geometry[row] = std::int16_t(m_nDefaultGeometry[row]);
        c->PassoAlette = c->PASSOALETTE1 = 2.0;
        c->TipoAletta = c->TIPOALETTA1 = 0;
        c->SELALETTA = c->SELALETTAREC = -1;
        // 20 degrees and 50 % go to the row on the return side: the second row for a kind 0 coil,
        // this coil's own row for kind 1. Kind 2 is treated like kind 1.
        if (kind == 0) {
            c->TGIN1 = 20.0;
            c->UMGIN1 = 50.0;
        } else {
            c->Tgin = 20.0;
            c->Umgin = 50.0;
        }
    }
    c->TipoRecupero = kind;
    m_pCalculate->setEnabled(kind != 2);
    RelabelRows();
    UpdatePairControls();
    // The other coil takes this one's size when no model of the list is
    // its size: for a side just chosen, or a coil without one; a size the
    // user typed stays when the form is made again (a language switch).
    if (!SelectOtherUnitModel() && (changed || c->BASE1 <= 0.0 || c->ALTEZZA1 <= 0.0)) {
        c->BASE1 = c->m_nFinnedLength;
        c->ALTEZZA1 = c->m_nFinnedHeight;
        SelectOtherUnitModel();
    }
    UpdateOtherUnitSize();
    UpdateData(false);
    if (changed)
        BroadcastPairing();
    // A form made again over its coil (a language switch, a load) changed
    // none of its inputs.
    const bool remade = c->m_pOffer && c->m_pOffer->m_bCreatingViews && !changed;
    if (!m_bFilling && !remade)
        OnInputChanged();
}

bool CBatteriaRecuperoView::OptionPagesActive() const
{
    const CBatteriaRecuperoSect *c = Coil();
    const CBaseSect *holder = c ? c->m_pControlsOptions.get() : nullptr;
    return holder && holder->m_bReady && holder->m_nType != -1;
}

// The controls tab of the coil follows its side of the loop (option 29).
void CBatteriaRecuperoView::BroadcastPairing()
{
    if (!Coil() || !m_pDoc || Loading() || !OptionPagesActive())
        return;
    CHintObj hint(29);
    m_pDoc->UpdateAllViews(this, pair_hint::kOptionBroadcast, &hint);
}

void CBatteriaRecuperoView::ShowPrice()
{
    const CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    const COffer *u = c->m_pOffer;
    // Prices are divided by the offer's rate: 1000 at a rate of 2.0 shows 500. The divisor stays
    // 1.0 when there is no offer, when the rate is not positive, or when the option VALUTAPREZZI
    // is 11.
    const double rate = u && u->OfferRate > 0.0 && GetOptionValue(QStringLiteral("VALUTAPREZZI")) != 11.0 ? u->OfferRate : 1.0;
    const QString currency = u ? u->m_strCurrency3 : QString();
    m_pPrice->setText(QString::asprintf("%s %.0f", qPrintable(currency), c->m_dSelectedPrice / rate));
    m_pSecondPrice->setText(QString::asprintf("%s %.0f", qPrintable(currency), c->m_dOtherCoilPrice / rate));
}

bool CBatteriaRecuperoView::eventFilter(QObject *watched, QEvent *e)
{
    if (IsNextControlKey(watched, e, m_pCalculate)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void CBatteriaRecuperoView::InvalidatePair()
{
    if (CBatteriaRecuperoSect *c = Coil())
        c->m_bPairCalculated = false;
}

void CBatteriaRecuperoView::OnInputChanged()
{
    CBatteriaRecuperoSect *c = Coil();
    if (m_bFilling || !c)
        return;
    // The rated figures no longer belong to the inputs, so the pair is marked as not calculated
    // before prices, drawing and fan forms are told.
    c->m_bPairCalculated = false;
    if (c->m_pOffer)
        c->m_pOffer->ResetPrices();
    RedrawSchematic();
    // Only an edit on a kind 0 coil drops the link to another unit's coil; opening and loading
    // keep it. When the change comes from the pair list itself the entry stays, and that is what
    // the sender() test decides.
    const bool edited = !Loading() && !m_bOpening && c->TipoRecupero == 0;
    if (edited && m_pPair->currentIndex() < 0)
        c->OFFSECONDBATT = -1;
    if (edited && m_pPair->currentIndex() >= 0 && sender() != m_pPair) {
        c->OFFSECONDBATT = -1;
        m_pPair->setCurrentIndex(-1);
    }
    if (m_pDoc)
        m_pDoc->NotifyFanViews(c->TipoRecupero == 1 && c->m_pOffer && c->m_pOffer->PosRipresa != -1 ? 1 : 0, 0, 1);
}

void CBatteriaRecuperoView::OnMinimumEfficiencyEdited()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    double v = zolva::ui::FigureValue(m_pEffMin->text());
    // While the check is active an entry of 50 becomes 63, or 68 with the 2018 tier, and 120
    // becomes 100. Without the check the value is forced to 0.
    if (c->IsErpCheckActive()) {
        const double floor = c->m_pOffer && c->m_pOffer->IsErp2018TierInForce() ? 68.0 : 63.0;
        v = std::clamp(v, floor, 100.0);
    } else if (v != 0.0) {
        v = 0.0;
    }
    c->EFFMIN = v;
    m_pEffMin->setText(QString::asprintf("%.0f", v));
}

bool CBatteriaRecuperoView::UpdateData(bool save)
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return true;
    COffer *u = c->m_pOffer;
    struct Field {
        CEditHNum *edit;
        double *value;
        bool partialToo;
    };
    // These figures go through local copies: sizes and circuit counts are cast to 16 bits when
    // stored, and this row's air flow and sizes are stored only once the coil is calculated.
    double port = c->m_dCalcAirflow, base = c->m_nFinnedLength, alt = c->m_nFinnedHeight;
    double ncm = c->NCMANDATA, ncr = c->NCRIPRESA;
    // partialToo marks the fields that are also moved while m_bPartial is set: the second row and
    // the minimum efficiency.
    const Field fields[] = {
        {m_pTgin[1], &c->TGIN1, true},           {m_pUmgin[1], &c->UMGIN1, true},
        {m_pFlow[1], &c->PORTATA1, true},        {m_pWidth[1], &c->BASE1, true},
        {m_pHeight[1], &c->ALTEZZA1, true},      {m_pCircuits[1], &ncr, true},
        {m_pEffMin, &c->EFFMIN, true},           {m_pTgin[0], &c->Tgin, false},
        {m_pUmgin[0], &c->Umgin, false},         {m_pGlycolPercent, &c->PercGlicole, false},
        {m_pSummerT[0], &c->TGINSUMMER, false},  {m_pSummerH[0], &c->UMINSUMMER, false},
        {m_pSummerT[1], &c->TGINRECSUMMER, false}, {m_pSummerH[1], &c->UMINRECSUMMER, false},
        {m_pCircuits[0], &ncm, false},           {m_pLoopFlow, &c->PORTATA, false},
        {m_pDpMax, &c->CIRCUITIDPMAX, false},    {m_pFlow[0], &port, false},
        {m_pWidth[0], &base, false},             {m_pHeight[0], &alt, false}};
    if (save) {
        // Every figure is read before any is stored: a refused one leaves the coil as it was.
        double values[std::size(fields)];
        // Fields skipped here in a partial save leave values[k] unset, so the storing loop has to
        // use the same condition.
        for (size_t k = 0; k < std::size(fields); ++k)
            if (!(m_bPartial && !fields[k].partialToo) && !CNumberEntry::Of(fields[k].edit)->Read(values[k], Quiet()))
                return false;
        for (size_t k = 0; k < std::size(fields); ++k)
            if (!(m_bPartial && !fields[k].partialToo))
                *fields[k].value = values[k];
        c->NCMANDATA = std::int16_t(ncm);
        c->NCRIPRESA = std::int16_t(ncr);
        // The casts cut off decimals, so a width of 1250.7 is stored as 1250.
        if (c->m_bCalculated) {
            c->m_dCalcAirflow = port;
            c->m_nFinnedLength = std::int16_t(base);
            c->m_nFinnedHeight = std::int16_t(alt);
        }
        if (!m_bPartial) {
            c->VERIFICAESTIVA = m_pSummer->isChecked() ? 1 : 0;
            c->FUORITUTTO = m_pOverall->isChecked() ? 1 : 0;
            c->Predisp = m_pPredisp->isChecked() ? 1 : 0;
            c->CONVASCA = m_pDrainPan->isChecked() ? 1 : 0;
            c->TermostatoRec = m_pFrost->isChecked() ? 1 : 0;
            if (c->m_bCalculated)
                c->APPSPEC = m_pAppSpec[0]->text();
        }
        c->APPSPEC1 = m_pAppSpec[1]->text();
        const auto row = [&](int k, std::int16_t &geometry, double &pitch, std::int16_t &tubeType, std::int32_t &tube,
                             std::int16_t &finType, std::int32_t &fin) {
            if (m_pGeometry[k]->currentIndex() >= 0)
                geometry = std::int16_t(m_pGeometry[k]->currentData().toInt());
            if (m_pPitch[k]->currentIndex() >= 0)
                pitch = LeadingNumber(m_pPitch[k]->currentText());
            // With nothing selected currentIndex() is -1, which gives tube type 0, fin type -1 and
            // packed choices of -1; geometry and pitch keep their old values instead.
            tubeType = std::int16_t(m_pTube[k]->currentIndex() + 1);
            tube = m_pTube[k]->currentIndex() >= 0 ? m_pTube[k]->currentData().toInt() : -1;
            finType = std::int16_t(m_pFin[k]->currentIndex());
            fin = m_pFin[k]->currentIndex() >= 0 ? m_pFin[k]->currentData().toInt() : -1;
        };
        if (!m_bPartial) {
            row(0, c->TipoBatt, c->PassoAlette, c->TipoTubo, c->SELTUBO, c->TipoAletta, c->SELALETTA);
            c->TipoRecupero = Data(m_pKind, c->TipoRecupero);
            if (m_pRows[0]->currentIndex() >= 0)
                c->Ranghi = std::int16_t(m_pRows[0]->currentText().toInt());
            c->TIPOSELEZIONE = Data(m_pCalcKind, c->TIPOSELEZIONE);
            c->marca = Data(m_pMake, c->marca);
            // By the entry's data: the lists of makes 5 and 9 skip kinds.
            c->TipoGlic = std::int16_t(std::max(Data(m_pGlycol, 0), 0));
            c->DIMCOLLMAN = m_pHeader[0]->currentIndex();
            c->TipoLiq = std::int16_t(Data(m_pLiquid, c->TipoLiq));
            c->TipoCircuiti = std::int16_t(std::max(m_pCircuiting->currentIndex(), 0));
        }
        // The second row and both frames are stored in a partial save as well, unlike the first
        // row's choices above.
        row(1, c->TIPOBATT1, c->PASSOALETTE1, c->TIPOTUBO1, c->SELTUBOREC, c->TIPOALETTA1, c->SELALETTAREC);
        if (m_pRows[1]->currentIndex() >= 0)
            c->RANGHI1 = std::int16_t(m_pRows[1]->currentText().toInt());
        c->DIMCOLLRIP = m_pHeader[1]->currentIndex();
        c->telaio = std::max(m_pFrame[0]->currentIndex(), 0);
        c->telaioRec = std::max(m_pFrame[1]->currentIndex(), 0);
        m_pGrid->ApplyAllRows();
        if (!m_bPartial) {
            c->TOLLERANZA = std::max(m_pTolerance->currentIndex(), 0);
            c->Separatore = Data(m_pSeparator, -1);
            // The pair list may not hold the stored link yet while the form
            // opens or the unit loads: no entry then is no choice.
            if (m_pPair->currentIndex() >= 0 || !(m_bOpening || Loading()))
                c->OFFSECONDBATT = Data(m_pPair, -1);
            // Counted from 1, so SelectOtherUnitModel subtracts 1 when it uses the number; -1
            // means no model.
            c->SELAHU = m_pModel->currentIndex() >= 0 ? m_pModel->currentIndex() + 1 : -1;
        }
        return true;
    }
    const bool filling = m_bFilling;
    m_bFilling = true;
    for (const Field &f : fields)
        if (!m_bPartial || f.partialToo)
            f.edit->setText(EditNumber(RoundValue(*f.value, 2)));
    m_pTlin->setText(EditNumber(RoundValue(c->Tlin, 2)));
    if (!m_bPartial) {
        m_pSummer->setChecked(c->VERIFICAESTIVA != 0);
        m_pOverall->setChecked(c->FUORITUTTO != 0);
        m_pPredisp->setChecked(c->Predisp != 0);
        m_pDrainPan->setChecked(c->CONVASCA != 0);
        m_pFrost->setChecked(c->TermostatoRec != 0);
        if (c->m_bCalculated)
            m_pAppSpec[0]->setText(c->APPSPEC);
        ShowPrice();
    }
    m_pAppSpec[1]->setText(c->APPSPEC1);
    SelectData(m_pKind, c->TipoRecupero);
    SelectData(m_pCalcKind, c->TIPOSELEZIONE);
    // Makes 5 and 9 of stored coils are not on the list: no entry, the make stays.
    m_pMake->setCurrentIndex(m_pMake->findData(c->marca));
    const auto row = [&](int k, int geometry, double pitch, std::int32_t tube, int tubeType, std::int32_t fin,
                         int finType, int rows, int frame) {
        // The tube, fin and pitch lists belong to a geometry, so they are refilled when the shown
        // one differs, before the entries below are looked up in them.
        if (Data(m_pGeometry[k], -1) != geometry) {
            SelectData(m_pGeometry[k], geometry);
            FillCoilLists(k, pitch);
        }
        if (const int i = FindEntryByNumber(*m_pPitch[k], pitch); i >= 0)
            m_pPitch[k]->setCurrentIndex(i);
        // The packed choice decides when the list holds it. Otherwise the type number is used,
        // minus 1 for tubes, which count from 1.
        if (tube >= 0 && m_pTube[k]->findData(tube) >= 0)
            SelectData(m_pTube[k], tube);
        else
            SelectEntry(m_pTube[k], tubeType - 1);
        if (fin >= 0 && m_pFin[k]->findData(fin) >= 0)
            SelectData(m_pFin[k], fin);
        else
            SelectEntry(m_pFin[k], finType);
        const int r = m_pRows[k]->findText(QString::asprintf("%d", rows));
        if (r >= 0)
            m_pRows[k]->setCurrentIndex(r);
        SelectEntry(m_pFrame[k], frame);
    };
    if (!m_bPartial)
        row(0, c->TipoBatt, c->PassoAlette, c->SELTUBO, c->TipoTubo, c->SELALETTA, c->TipoAletta, c->Ranghi, c->telaio);
    row(1, c->TIPOBATT1, c->PASSOALETTE1, c->SELTUBOREC, c->TIPOTUBO1, c->SELALETTAREC, c->TIPOALETTA1, c->RANGHI1,
        c->telaioRec);
    SelectData(m_pGlycol, c->TipoGlic);
    for (int k = 0; k < 2; ++k)
        m_pHeader[k]->setCurrentIndex(k == 0 ? c->DIMCOLLMAN : c->DIMCOLLRIP);
    m_pTolerance->setCurrentIndex(std::clamp(c->TOLLERANZA, 0, 2));
    if (c->OFFSECONDBATT >= 0)
        SelectData(m_pPair, c->OFFSECONDBATT);
    m_pWarning->setText(c->m_strVelocityWarning);
    QFont f = m_pWarning->font();
    f.setBold(!c->m_strVelocityWarning.isEmpty());
    m_pWarning->setFont(f);
    if (u)
        SetResult(12070, LookupText(147760));
    m_pGrid->LoadValuesFromSection();
    m_bFilling = filling;
    return true;
}

PairFormState CBatteriaRecuperoView::FormState() const
{
    PairFormState s;
    const CBatteriaRecuperoSect *c = Coil();
    // Without a coil the kind falls back to 2 and the make to 1. The pair ids are -1 while no
    // entry is selected; offer and row ids come from the roles that FillPairList stored with the
    // entry.
    s.kind = Data(m_pKind, c ? c->TipoRecupero : 2);
    s.geometrySelected = m_pGeometry[0]->currentIndex() >= 0;
    s.make = c ? c->marca : 1;
    s.pairSectionId = Data(m_pPair, -1);
    s.pairOfferId = m_pPair->currentIndex() >= 0 ? m_pPair->currentData(kRoleOffer).toInt() : -1;
    s.pairRowId = m_pPair->currentIndex() >= 0 ? m_pPair->currentData(kRoleRow).toInt() : -1;
    s.otherUnitWidth = m_dOtherUnitWidth;
    s.otherUnitHeight = m_dOtherUnitHeight;
    return s;
}

void CBatteriaRecuperoView::OnCalculate()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    WaitCursor wait;
    m_lastMessages.clear();
    // A refused figure leaves the pair as it was.
    if (!CNumberEntry::CommitAll(this) || !UpdateData(true))
        return;
    // The library is loaded anew at each run, unless m_bLibraryGiven says that m_library is
    // already the one to use.
    if (!m_bLibraryGiven)
        m_library = LoadedPairLibrary();
    CPairRating rating(*c, m_library);
    // The rating can change the geometry during the run; the form follows at once, with the flag
    // up so that the refresh is not taken for input.
    rating.onGeometryChanged = [this](int) {
        m_bFilling = true;
        UpdateData(false);
        m_bFilling = false;
    };
    PairFormState state = FormState();
    const bool rated = rating.Run(state);
    m_lastMessages = rating.MessageIds();
    m_pStatus->setText(state.status);
    c->m_dOtherCoilPrice = state.secondPrice;
    // In this case the other coil's form does the rating: it gets kRateForMe, rates if it is of
    // kind 0, and sends kResultsWritten once the partner is rated, on which a kind 1 form reloads.
    // Nothing is shown here, because the results come that way.
    if (state.handedToPartner) {
        m_pLiquid->setEnabled(false);
        m_pGlycol->setEnabled(false);
        m_pGlycolPercent->setEnabled(false);
        m_pDpMax->setEnabled(false);
        if (m_pDoc)
            m_pDoc->UpdateAllViews(this, pair_hint::kRateForMe);
        return;
    }
    // A status text counts as a failure even when Run returned true. ShowPairResults still runs,
    // and it blanks the results if the pair is not marked as calculated.
    if (!state.status.isEmpty() || !rated) {
        if (!Loading())
            RedrawSchematic(1);
        ShowPairResults();
        return;
    }
    const bool filling = m_bFilling;
    m_bFilling = true;
    UpdateData(false);
    m_bFilling = filling;
    ShowPairResults();
    if (m_pDoc) {
        if (state.partnerRated)
            m_pDoc->UpdateAllViews(this, pair_hint::kResultsWritten);
        m_pDoc->NotifyFanViews(c->TipoRecupero == 1 && c->m_pOffer && c->m_pOffer->PosRipresa != -1 ? 1 : 0, 0, 1);
    }
    RedrawSchematic();
}

void CBatteriaRecuperoView::ShowPairResults()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    const bool shown = c->m_bPairCalculated;
    // Writes an empty text when the pair is not calculated, so that figures of an earlier rating
    // are not left standing beside changed inputs once this method runs.
    const auto put = [&](int id, const QString &text) { SetResult(id, shown ? text : QString()); };
    const CBatteriaRecuperoSect *p = Partner();
    const auto f1 = [](double v) { return QString::asprintf("%.1f", RoundValue(v, 2)); };
    put(10520, f1(c->Tgout));
    put(11460, f1(c->Umgout));
    put(11100, QString::asprintf("%.2f", c->Velgas));
    put(10750, QString::asprintf("%.0f", c->DpAir));
    put(10460, c->Sigla);
    // The second row comes from the partner's section when there is one; otherwise the figures
    // kept in this section are shown.
    put(10610, f1(p ? p->Tgout : c->TGOUTRIS));
    put(11470, f1(p ? p->Umgout : c->m_dUmgoutRis));
    put(11130, QString::asprintf("%.2f", p ? p->Velgas : c->m_dPairVelgas));
    put(10760, QString::asprintf("%.0f", p ? p->DpAir : c->DPOUTRIS));
    put(10461, c->m_strPairSigla);
    put(11120, QString::asprintf("%.1f", c->Tlout));
    put(11070, QString::asprintf("%.2f", c->Velliq));
    put(11090, QString::asprintf("%.1f", c->DpLiq));
    put(11080, QString::asprintf("%.0f", c->PortataLiq));
    put(10700, QString::asprintf("%.1f", c->Superficie));
    // m_dPotenzaKcal is in kcal/h and about 860 of them make a kilowatt, so 8600 shows 10.00.
    put(10680, QString::asprintf("%.2f", c->m_dPotenzaKcal / 860.0));
    // Efficiencies are kept as fractions: 0.685 shows 68.5 %. A kind 1 coil shows
    // m_dEffRecuperoRip, the other kinds EFFRECUPERO.
    put(10681, QString::asprintf("%.1f %%", 100.0 * (c->TipoRecupero == 1 ? c->m_dEffRecuperoRip : c->EFFRECUPERO)));
    put(10690, QString::asprintf("%.2f", c->RappST));
    put(10580, QString::asprintf("%d", int(p ? p->NCircuiti : c->NCRIPRESA)));
    const bool summer = shown && c->VERIFICAESTIVA;
    SetResult(10521, summer ? f1(c->m_dSummerTgout) : QString());
    SetResult(11461, summer ? f1(c->m_dSummerUmgout) : QString());
    SetResult(10611, summer ? f1(c->m_dSummerPairTgout) : QString());
    SetResult(11471, summer ? f1(c->m_dSummerPairUmgout) : QString());
    m_pTlin->setText(EditNumber(RoundValue(c->Tlin, 2)));
}

void CBatteriaRecuperoView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c || sender == this)
        return;
    switch (hint) {
    case 5:
        // The first pass selects the geometry, from which RefreshCoilLists rebuilds the dependent
        // lists; the second selects the stored entries in the rebuilt lists.
        UpdateData(false);
        RefreshCoilLists(0);
        RefreshCoilLists(1);
        UpdateData(false);
        break;
    case HINT_VIEWS_RELOAD:
        m_pKind->setEnabled(true);
        if (c->TipoRecupero != 2) {
            m_pCalculate->setEnabled(true);
            RelabelRows();
        }
        // While loading, the lists of makes 5 and 9 are set up first, then the section is shown,
        // then the model and the outer size are settled, since the rating below reads the outer
        // size through FormState.
        if (Loading()) {
            if (c->marca == 5)
                SetupMake5Lists();
            else if (c->marca == 9)
                SetupMake9Lists();
            // The form was made before the rest of the unit was read.
            ShowPairList();
            UpdateData(false);
            SelectOtherUnitModel();
            UpdateOtherUnitSize();
            m_pSeparator->setEnabled(c->TipoRecupero == 1);
            m_pPair->setEnabled(c->TipoRecupero == 1 || c->TipoRecupero == 0);
            // A reopened pair is rated again, as the other coils are: the rated
            // figures are not stored. A form made again over a rated pair of
            // the unit in the window (a language switch: the strip is not
            // being built) shows its figures.
            const bool opening = c->m_pOffer->m_bRebuilding || !c->m_bPairCalculated;
            if (c->m_pOffer->m_bCreatingViews && c->TipoRecupero != 2 && opening)
                OnCalculate();
            else if (c->m_bPairCalculated)
                ShowPairResults();
        } else {
            UpdatePairControls();
            UpdateData(false);
            ShowPairResults();
        }
        break;
    case pair_hint::kResultsWritten:
        // Sent by the form that rated the pair: a kind 1 coil takes the results from its section
        // and shows them, without rating again.
        if (c->TipoRecupero == 1) {
            UpdateData(false);
            ShowPairResults();
            RedrawSchematic();
            if (m_pDoc)
                m_pDoc->NotifyFanViews(1, 0, 1);
        }
        break;
    case pair_hint::kGeometry:
        // Only the coil at the named position follows, and not while it is of kind 2. The lists
        // are rebuilt for the new geometry before the save, which stores the geometry with the
        // tube and fin that now go with it.
        if (auto *h = dynamic_cast<CBattRecHint *>(object); h && h->m_nPosition == c->GetPosition() && c->TipoRecupero != 2) {
            const int row = h->m_bRow2 ? 1 : 0;
            SelectData(m_pGeometry[row], h->m_nGeometry);
            RefreshCoilLists(row);
            UpdateData(true);
        }
        break;
    case pair_hint::kRateForMe:
        if (c->TipoRecupero == 0) {
            // The partial show brings the second row and the minimum efficiency from the section
            // into the form, while unsaved figures of the own row stay in their edits. It has to
            // come before OnCalculate, whose full save would otherwise write old second-row
            // figures from the form over the section.
            m_bPartial = true;
            UpdateData(false);
            m_bPartial = false;
            OnCalculate();
        }
        break;
    case pair_hint::kOverallSize:
        if (auto *h = dynamic_cast<CBattRecHint *>(object)) {
            c->FUORITUTTO = h->m_bOverall;
            UpdatePairControls();
            UpdateData(false);
        }
        break;
    case 18: m_pWarning->setText(c->m_strVelocityWarning); break;
    case HINT_PRICE_CALC: UpdateData(true); break;
    case 15:
        c->Ranghi = 0;
        if (c->m_pOffer)
            c->m_pOffer->ResetPrices();
        RedrawSchematic();
        break;
    default: break;
    }
}

void CBatteriaRecuperoView::OnGridValueChanged()
{
    CBatteriaRecuperoSect *c = Coil();
    if (!c)
        return;
    if (c->m_pOffer)
        c->m_pOffer->ResetPrices();
    // A coated frame wants stainless frames off the lists.
    const int frame = c->OptionValue(coil_option::kFrame);
    if (frame != coil_option::kNone && frame != c->m_aOptionIds[coil_option::kPlainFrameValue])
        for (int row = 0; row < 2; ++row)
            if (m_pFrame[row]->currentIndex() > 0)
                m_pFrame[row]->setCurrentIndex(0);
    // Saves after the frame lists were corrected, so the section gets both the grid rows and the
    // first frame entry; OnInputChanged then drops the rating.
    UpdateData(true);
    OnInputChanged();
}

bool CBatteriaRecuperoView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_UPDATE_DESCRIPTION: UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case UM_VIEW_ACTIVATED: UpdateData(false); return true;
        case UM_GRID_VALUE_CHANGED: OnGridValueChanged(); return true;
        case UM_TAB_ENTERED:
            // An empty geometry list means the form has not been filled yet, so the lists are made
            // on the first visit.
            if (m_pGeometry[0]->count() == 0)
                FillLists();
            UpdateData(false);
            ShowPairResults();
            return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}
