// The main frame's automatic re-layout of the unit strip: the model's rules
// (model/UnitRelayout.h) with the sections inserted and deleted together
// with their views.

#include "ui/MainFrame.h"

#include "ui/TabFormView.h"
#include "model/BaseSect.h"
#include "model/SectionKinds.h"
#include "model/Offer.h"
#include "model/UnitRelayout.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "pricing/CasingBuildUp.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace zolva::platform;

namespace {

class FrameRelayoutHost : public IRelayoutHost {
public:
    explicit FrameRelayoutHost(CMainFrame &frame) : m_frame(frame) {}
    CBaseSect *InsertJunctionAt(int index) override { return m_frame.InsertJunctionAt(index); }
    CBaseSect *InsertInspectionAt(int index, bool upper) override { return m_frame.InsertInspectionAt(index, upper); }
    void DeleteSection(int index) override { m_frame.OnDeleteSection(index); }

private:
    CMainFrame &m_frame;
};

// The message's position code: a 0-based index stays below 60000, so the
// section does not join the user's junctions and inspections; the first
// place is -2 and the end the section count.
qintptr PositionCode(int index, int count)
{
    if (index == -2 || index == 0)
        return -2;
    return index >= count ? count : index;
}

} // namespace

CBaseSect *CMainFrame::InsertJunctionAt(int index)
{
    if (!m_pDoc)
        return nullptr;
    COffer &offer = *m_pDoc->GetOffer();
    const bool hints = m_bViewsHints;
    m_bViewsHints = false;
    const int count = offer.GetSectionCount();
    const CBaseSect *before = index > 0 ? offer.GetSection(index - 1) : nullptr;
    const bool upper = before && before->IsUpperLevel();
    OnMessage(UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_JOINT)), PositionCode(index, count));
    const int at = index == -2 ? 0 : std::min(index, count);
    CBaseSect *section = offer.GetSectionCount() > count ? offer.GetSection(at) : nullptr;
    if (section) {
        offer.UpdateSectionLayout(false);
        PrepareInsertedSection(offer, *section, upper, true);
    }
    m_bViewsHints = hints;
    return section;
}

CBaseSect *CMainFrame::InsertInspectionAt(int index, bool upper)
{
    if (!m_pDoc)
        return nullptr;
    COffer &offer = *m_pDoc->GetOffer();
    const bool hints = m_bViewsHints;
    m_bViewsHints = false;
    const int count = offer.GetSectionCount();
    OnMessage(UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_INSPECTION)), PositionCode(index, count));
    const int at = index == -2 ? 0 : std::min(index, count);
    CBaseSect *section = offer.GetSectionCount() > count ? offer.GetSection(at) : nullptr;
    if (section) {
        offer.UpdateSectionLayout(false);
        PrepareInsertedSection(offer, *section, upper, false);
    }
    m_bViewsHints = hints;
    return section;
}

void CMainFrame::RecalcUnit(bool skipRemoval)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const bool ready = AppState().m_bViewsReady;
    const bool hints = m_bViewsHints;
    AppState().m_bViewsReady = false;
    m_bViewsHints = false;
    // The re-layout takes junctions and inspections out and puts them back,
    // and each removal empties the section pane: the form the user had open
    // comes back while it lives (a removed section's form goes with it).
    const QPointer<QWidget> shown = m_pSectionPane ? m_pSectionPane->CurrentView() : nullptr;
    FrameRelayoutHost host(*this);
    const bool edited = RelayoutInputs(offer) != m_laidOut;
    const RelayoutEnd end = RelayoutUnit(offer, host, skipRemoval);
    // An edit that moved the upper line over a box's top damper moves the
    // damper to a free face; a unit opened as stored keeps its own.
    const auto damperBox = [&offer] {
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            if (const CBaseSect *s = offer.GetSection(i);
                s && (s->m_nType == SECT_MIXING_BOX_1 || s->m_nType == SECT_MIXING_BOX_2))
                return true;
        return false;
    };
    if (edited && end == RelayoutEnd::Done && damperBox() && zolva::pricing::LayoutModules(offer, false)) {
        bool moved = false;
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            if (IMixingBoxSection *box = offer.GetSection(i) ? offer.GetSection(i)->AsMixingBox() : nullptr)
                moved = box->MoveCoveredTopDamper() || moved;
        if (moved) {
            zolva::pricing::LayoutModules(offer, false);
            // The forms show it where it went: their grids apply their rows again at the price.
            m_pDoc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
            m_pDoc->SetModifiedFlag(true);
        }
    }
    m_laidOut = RelayoutInputs(offer);
    m_bViewsHints = hints;
    if (shown && m_pSectionPane->CurrentView() != shown)
        if (auto at = std::find_if(m_sectionSlots.begin(), m_sectionSlots.end(),
                                   [&](const SectionSlot &slot) { return slot.view == shown.data(); });
            at != m_sectionSlots.end())
            OnMessage(UM_SHOW_SECTION_VIEW, quintptr(at - m_sectionSlots.begin()), 0);
    switch (end) {
    case RelayoutEnd::NotCalculated:
        // The strip stays as far as it got; the views may be told again.
        AppState().m_bViewsReady = true;
        return;
    case RelayoutEnd::NoSections:
        AppState().m_bViewsReady = ready;
        return;
    case RelayoutEnd::NotSplit:
        AppState().m_bViewsReady = ready;
        break;
    case RelayoutEnd::Done:
        AppState().m_bViewsReady = ready;
        UpdateStatusBar(true);
        break;
    }
    m_pSchematic->viewport()->update();
    update();
}

void CMainFrame::MarkLaidOut()
{
    m_laidOut = m_pDoc ? RelayoutInputs(*m_pDoc->GetOffer()) : std::vector<int>{};
}

void CMainFrame::RequestRelayout()
{
    if (m_bRelayoutPending)
        return;
    m_bRelayoutPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bRelayoutPending = false;
        if (!m_pDoc)
            return;
        COffer &offer = *m_pDoc->GetOffer();
        // A load, a rebuild or a move lays the strip out itself, or keeps it
        // as stored; a unit the price would refuse has no priced layout to
        // show yet.
        if (m_nUnitWalks > 0 || offer.IDMacchina <= 0 || offer.GetSectionCount() == 0 || offer.m_bLoading || offer.m_bRebuilding
            || offer.m_bLayoutChange || offer.m_bDeleting || offer.m_bProductionMode || !offer.IsUnitCalculated())
            return;
        // Not under a dialog that works on the unit: once it has closed.
        if (QApplication::activeModalWidget() || AppState().m_bBusy) {
            m_bRelayoutPending = true;
            QTimer::singleShot(100, this, [this] {
                m_bRelayoutPending = false;
                RequestRelayout();
            });
            return;
        }
        if (RelayoutInputs(offer) == m_laidOut)
            return;
        const bool ready = AppState().m_bViewsReady;
        RecalcUnit(false);
        AppState().m_bViewsReady = ready;
        m_pSchematic->viewport()->update();
        UpdateStatusBar(false);
    });
}
