#pragma once

// The document: owns the offer for the program's life, holds the modified
// flag, asks before a modified unit is closed, saves through the offer
// information sheet, adds sections, broadcasts view hints and is the
// automation object.

#include "model/Offer.h"
#include "ui/DocView.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CBaseSect;
class CPrnGridView;
class CQuadrelService;

class CZolvaDoc : public QObject, public IOfferDocument {
public:
    CZolvaDoc();
    ~CZolvaDoc() override;

    COffer *GetOffer() const { return m_pOffer.get(); }

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool OnNewDocument();
    // The class library's close hook: QuerySaveUnit(false).
    bool SaveModified() { return QuerySaveUnit(false); }

    // Adds a section through the offer; null after "Impossibile aggiungere
    // nuova sezione". Success sends hint 1 to every view.
    CBaseSect *AddSection(int type, int position);
    // False cancels the close. Yes saves and answers what the save answers,
    // so a cancelled or failed save keeps the unit open.
    bool QuerySaveUnit(bool forbidNewOffer);
    // "Salvare le modifiche?" for a changed unit: false when the user cancels
    // or the save fails; a unit saved is no longer modified.
    bool QuerySaveChanges(bool forbidNewOffer);
    bool SaveOffer(bool forbidNewOffer);

    // Views, called in the order they were added.
    void AddView(IDocView *view);
    void RemoveView(IDocView *view);
    const std::vector<IDocView *> &Views() const { return m_views; }
    void UpdateAllViews(IDocView *sender, int hint, CHintObj *object = nullptr);
    // The hint to the views added after the first `count` (a form just made).
    void UpdateViewsAddedSince(std::size_t count, int hint, CHintObj *object = nullptr);
    std::size_t ViewCount() const { return m_views.size(); }
    // Called before a hint that a form acts on (one that may change its
    // section), so that forms not made yet are made and take it too.
    void SetPendingViewsMaker(std::function<void()> maker) { m_makePendingViews = std::move(maker); }
    // While hints are held (a dialog that may yet be cancelled is open) a
    // hint without an object waits, each once in the order first sent,
    // until SendHeldHints sends them or DropHeldHints forgets them; hints
    // with an object or a sender go through.
    void HoldHints(bool hold) { m_bHoldHints = hold; }
    bool HoldsHints() const { return m_bHoldHints; }
    void SendHeldHints();
    void DropHeldHints() { m_heldHints.clear(); }

    // IOfferDocument
    void NotifyFanViews(std::uint8_t airLine, int ignored, std::uint8_t third) override;
    void NotifyFanViewsAt(std::int16_t sectionIndex) override;
    QString CompanyName() const override;
    void OnUnitChanged() override { m_bModified = true; }
    void OnUnitDrawnOnPage(bool begins) override { m_nPagesDrawingUnit += begins ? 1 : -1; }
    // A report page is drawing the unit now: the schematic waits.
    bool UnitOnPage() const { return m_nPagesDrawingUnit > 0; }

    // The order-system import that an accepted Import posted: the order
    // session flag is set around it, and the program is idle afterwards,
    // however the import ended.
    void ImportOrderFile();
    CQuadrelService *Automation() const { return m_pAutomation; }

    // Hint 9 to every view, then the offer fills the print view.
    void BuildUnitReport(CPrnGridView *printView, int mode);
    void PrintPriceDetail(int mode);

    // The enabling rules of commands 32778, 32822 and 32823.
    bool CanCalcPrice() const;
    bool CanPrintPreview() const;
    bool CanPrintAccelerator() const;

    // Read by the drawings as their dimension text height.
    double m_dDimTextHeight = 20.0;
    QString m_strImportPath;

private:
    bool UnitPricedOrGlossary() const;

    std::unique_ptr<COffer> m_pOffer;
    std::vector<IDocView *> m_views;
    bool m_bHoldHints = false;
    std::function<void()> m_makePendingViews;
    std::vector<int> m_heldHints;
    bool m_bModified = false;
    int m_nPagesDrawingUnit = 0;
    CQuadrelService *m_pAutomation = nullptr;
};
