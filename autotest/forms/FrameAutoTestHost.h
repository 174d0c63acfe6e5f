/*
 * Implements the run's host interface over a main frame held by reference, so the frame must
 * outlive the host. Work on the document and views goes to the frame, while the drawings, unit
 * report, price detail and complete offer answer false at once without trying anything.
 */
#pragma once

// The regression run's host in the program: the main window's document and
// views, as a user drives them.

#include "autotest/AutoTestHost.h"

class CMainFrame;

class FrameAutoTestHost : public IAutoTestHost {
public:
    explicit FrameAutoTestHost(CMainFrame &frame) : m_frame(frame) {}

    COffer &Offer() override;
    void NotifyViews(int hint, int object) override;
    void NotifyFanViewsAt(int position) override;
    void RecalcUnit() override;
    bool ReloadUnit() override;
    void RefreshCaption() override;
    void UpdateStatusBar() override;
    void SetModified(bool modified) override;
    void CloseUnitViews() override;
    void ShowProgress(void *dialog, const QString &text) override;
    bool MakeDrawings() override { return false; }
    bool PrintUnitReport() override { return false; }
    bool PrintPriceDetail() override { return false; }
    bool ProduceOfferOutputs() override;
    bool PrintCompleteOffer() override { return false; }
    bool PdfPrinterReady() const override;

private:
    CMainFrame &m_frame;
};
