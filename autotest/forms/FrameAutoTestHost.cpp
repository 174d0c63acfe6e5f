/*
 * Passes the regression run's requests on to the main frame and its document, so the run works on
 * the offer and views the user sees. The document is fetched anew on each call and must hold an
 * offer.
 */
#include "autotest/forms/FrameAutoTestHost.h"

#include "autotest/forms/DlgAutoTestCommon.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "ui/DocView.h"
#include "ui/MainFrame.h"
#include "ui/ZolvaDoc.h"
#include "pricing/UnitRecalculation.h"

#include <QApplication>
#include <QLabel>

COffer &FrameAutoTestHost::Offer() { return *m_frame.GetDocument()->GetOffer(); }

void FrameAutoTestHost::NotifyViews(int hint, int object)
{
    // A negative object sends the hint alone. Otherwise the number travels in a hint object that
    // lives only for this call, so no view may keep its address.
    if (object < 0) {
        m_frame.GetDocument()->UpdateAllViews(nullptr, hint);
        return;
    }
    CHintObj hintObject(static_cast<std::int16_t>(object));
    m_frame.GetDocument()->UpdateAllViews(nullptr, hint, &hintObject);
}

void FrameAutoTestHost::NotifyFanViewsAt(int position)
{
    // The fan views of the supply line (99) or of the return line.
    m_frame.GetDocument()->NotifyFanViews(position == 99 ? 0 : 1, 0, position == 99 ? 0 : 1);
}

void FrameAutoTestHost::RecalcUnit()
{
    COffer &o = Offer();
    zolva::pricing::CalculateAllSections(o, o.IDMacchina, 99, 99);
    m_frame.RecalcUnit(false);
}

bool FrameAutoTestHost::ReloadUnit()
{
    m_frame.ReloadUnitWithProgress(0);
    // Success is read from the offer's loaded flag once the reload has returned.
    return Offer().m_bUnitLoaded != 0;
}

void FrameAutoTestHost::RefreshCaption() { m_frame.OnUpdateFrameTitle(); }

void FrameAutoTestHost::UpdateStatusBar() { m_frame.UpdateStatusBar(true); }

void FrameAutoTestHost::SetModified(bool modified) { m_frame.GetDocument()->SetModifiedFlag(modified); }

void FrameAutoTestHost::CloseUnitViews() { m_frame.OnMessage(UM_CLOSE_SECTION_VIEWS, 0, 0); }

void FrameAutoTestHost::ShowProgress(void *dialog, const QString &text)
{
    // The pointer must come from a CDlgAutoTestCommon pointer, since the cast checks nothing; null
    // or a dialog without the label is skipped.
    if (auto *d = static_cast<CDlgAutoTestCommon *>(dialog); d && d->Label(10220)) {
        d->Label(10220)->setText(text);
        // Lets the label repaint while the run occupies this thread; other waiting events are
        // handled here too.
        QApplication::processEvents();
    }
}

bool FrameAutoTestHost::ProduceOfferOutputs() { return m_frame.ProduceOfferOutputs(1); }

bool FrameAutoTestHost::PdfPrinterReady() const { return false; }
