#pragma once

// The regression run's host without windows ("/F9" and the tests): the
// unit loads through the unit loader, recalculates and re-lays out on the
// offer alone and prices through the price sheet. It makes no documents.

#include "autotest/AutoTestHost.h"

#include <memory>

class HeadlessAutoTestHost : public IAutoTestHost {
public:
    HeadlessAutoTestHost();
    // A host over a unit of the caller's.
    explicit HeadlessAutoTestHost(COffer &offer);
    ~HeadlessAutoTestHost() override;

    COffer &Offer() override { return *m_pOffer; }
    void NotifyViews(int, int) override {}
    void NotifyFanViewsAt(int position) override;
    void RecalcUnit() override;
    bool ReloadUnit() override;
    void RefreshCaption() override {}
    void UpdateStatusBar() override {}
    void SetModified(bool) override {}
    void ShowProgress(void *, const QString &) override {}
    bool MakeDrawings() override { return false; }
    bool PrintUnitReport() override { return false; }
    bool PrintPriceDetail() override { return false; }
    bool ProduceOfferOutputs() override { return false; }
    bool PrintCompleteOffer() override { return false; }
    bool PdfPrinterReady() const override { return false; }

private:
    std::unique_ptr<COffer> m_own;
    COffer *m_pOffer;
};
