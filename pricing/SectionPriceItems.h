#pragma once

// The price items and bill-of-materials lines every section carries beside
// its own price calculation: its accessories, its sheet-metal parts with a
// price code and its door fittings, priced from the unit's price list
// (the bodies of the CBaseSect pricing operations).
//
// Accessories are walked in ascending id, the same order in every
// operation here, so the items of the accessory price grid and of the
// accessory times line up with the items built.

#include "model/SectionRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

class CBaseSect;
namespace zolva::platform {
class CCoreGrid;
}

// What a kind prices of its own: every operation of a section's price, its
// sheets and its sheet-metal cost. Its defaults are the base's; the kinds
// that price anything of their own implement it, and pricing asks a section
// through PricingOf (the kind's own, else the base). The base prices through
// the pricing engine every program installs at start-up (PricingEngine.h);
// tests install it too, with the price list they price against.
class ISectionPricing {
public:
    // The value of a formula variable ("@NAME@") the kind names itself; the
    // base vocabulary (zolva::pricing::SectionFormulaVariable) for the rest,
    // which goes on to the unit's.
    virtual double GetFormulaVariable(const QString &name, double argument);
    // The section's octave-band attenuation for the sound summary
    // (m_dAttenuation): the base takes row `id` of the attenuation table
    // (added to what it holds with `add`).
    virtual void LoadAttenuation(double id, bool add);
    // The sized code a "?" price code names.
    virtual QString GetSizedPriceCode(const QString &code);
    // The accessory-and-part items and those priced apart, with their
    // bill-of-materials lines.
    virtual void BuildPriceItems();
    // The kind's own price items (m_arrPriceItems); the base has none.
    virtual void CalcPrice();
    // The section price; -1.0001 for a section not calculated or with a
    // missing price.
    virtual COleCurrency GetTotalPrice();
    // The items priced apart written into the grid (their selling prices).
    virtual COleCurrency CalcSectionPrice(zolva::platform::CCoreGrid *grid, bool fill, int a, int b, int c,
                                          int layout);
    virtual void FillTechnicalSheet(zolva::platform::CCoreGrid &grid);
    virtual void FillCostReport(zolva::platform::CCoreGrid &grid, bool embedded);
    // The kind's own lines of the price breakdown; the base has none.
    virtual void FillPriceBreakdown(zolva::platform::CCoreGrid *grid);
    // The sheet-metal parts costed (parts null: the section's own).
    virtual COleCurrency CalcSheetMetalCost(int selector, double area, std::vector<CQuotaLamiera> *parts, int id);
    // The section's row of octave-band attenuation in the unit's sound
    // summary (a section without length has none, but a one-damper box).
    virtual void FormatDataLines(zolva::platform::CCoreGrid &grid, int &row, bool upperLevel);
    // The text a formula of the controls lists names: the language text of
    // its value and its (Vn) variables.
    virtual QString GetFormulaText(const QString &formula);

protected:
    ~ISectionPricing() = default;
    virtual CBaseSect &Priced(); // the section that implements it
};

namespace zolva::pricing {

// A section's pricing as PricingOf hands it out: the kind's own
// ISectionPricing, or the base operations on a section that has none.
class SectionPricing {
public:
    explicit SectionPricing(CBaseSect &section);
    SectionPricing(const SectionPricing &) = delete;
    SectionPricing &operator=(const SectionPricing &) = delete;
    ISectionPricing *operator->() { return m_own ? m_own : &m_base; }

private:
    class Base final : public ISectionPricing {
    public:
        explicit Base(CBaseSect &section) : m_section(section) {}

    protected:
        CBaseSect &Priced() override { return m_section; }

    private:
        CBaseSect &m_section;
    };
    Base m_base;
    ISectionPricing *m_own;
};
inline SectionPricing PricingOf(CBaseSect &section) { return SectionPricing(section); }

// The section's accessory ids in ascending order.
std::vector<int> AccessoryIdsInOrder(const CBaseSect &section);

// Whether the section prices door handles or hinges: the section kinds with
// an inspection door (filters, humidifiers, the fan, the inspection section)
// set both flags in their constructors.
bool HasDoorFittings(const CBaseSect &section);
// CBaseSect::SetDoorFittings: handles and hinges by the unit height.
void SetDoorFittings(CBaseSect &section);
// The section's handle code (by the unit's panel code).
QString DoorHandleCode(const CBaseSect &section);
// The hinge code by the unit's closure kind; empty when it has none.
QString DoorHingeCode(const CBaseSect &section);

// The sized code of a "?" price code: the kind's own (ISectionPricing),
// else the base answer.
QString SizedPriceCode(CBaseSect &section, const QString &code);
QString BaseSizedPriceCode(const CBaseSect &section, const QString &code);
// CBaseSect::GetFormulaPriceItem.
priceInfo GetFormulaPriceItem(CBaseSect &section, const QString &code);

// The items of the section's first list (m_arrPriceItems) or of its second
// (m_arrAccessoryPriceItems, secondList), one for each code and as many as
// there are codes, priced from the unit's price list: "-1" is no item, a
// code the list lacks gets the missing-price marker and its code; a row's
// text id adds its bill-of-materials line. The section's extra weight is
// then that of the rows its items come from.
void LoadPriceItems(CBaseSect &section, const QStringList &codes, bool secondList);
// The section's bill-of-materials line with the language text of its
// description (BomLineText).
void AddBomLineByTextId(CBaseSect &section, int textId, const priceInfo *item, const QString *code,
                        const QString *priceCode, double quantity);
// The language text of an item's description; ids below 1 compose text
// 500000 with the codes.
QString BomLineText(int textId, const QString &articleCode, const QString &priceCode);

// CBaseSect::BuildPriceItems: the accessory-and-part items and the items
// priced apart, with their bill-of-materials lines.
void BuildPriceItems(CBaseSect &section);
// CBaseSect::RebuildPriceItems: the filter sections' items.
void RebuildPriceItems(CBaseSect &section);

// CBaseSect::GetTotalPrice: the section price; -1.0001 for a section not
// calculated or with a missing price (reported for the section's own
// items, through the quiet switch of formula messages).
COleCurrency GetTotalPrice(CBaseSect &section);
// The price of a section held inside another (a recovery's filter bank, a
// multizone's coils): no unit step has evaluated its part quantities, so
// they are evaluated first, as the price items read them.
COleCurrency GetInnerSectionPrice(CBaseSect &section);
// The section's controls share of its last pricing (CBaseSect::GetPrices).
COleCurrency ControlsShare(CBaseSect &section);

// CBaseSect::CalcSectionPrice: the selling price of each item priced apart
// written into the grid (two rows an item, later items above earlier
// ones). layout 0: description column 8, price column 30; 1: description
// column 1; any other layout leaves the rows empty.
void CalcSectionPrice(CBaseSect &section, zolva::platform::CCoreGrid *grid, bool fill, int layout);
// The section's entry in the price detail: its technical lines (type,
// length, dimensions, weight, working time, pressure drop) ...
void FillTechnicalSheet(CBaseSect &section, zolva::platform::CCoreGrid &grid);
// ... and its cost report: the sheet-metal parts and components, the
// controls' share and the minutes per cost centre (embedded: inside the
// report of the section that holds it, without the closing empty row).
void FillCostReport(CBaseSect &section, zolva::platform::CCoreGrid &grid, bool embedded);
// The base attenuation: the octave bands of row `id` of the attenuation
// table into the section's (added to them with `add`); an id the table
// lacks leaves them as they are.
void LoadAttenuation(CBaseSect &section, double id, bool add);
// The section's row of the unit's sound summary at `row` (advanced past it).
void FormatDataLines(CBaseSect &section, zolva::platform::CCoreGrid &grid, int &row, bool upperLevel);

// CBaseSect::FillAccessoryPriceGrid: one row per priced accessory and door
// fitting after the grid's last row.
void FillAccessoryPriceGrid(CBaseSect &section, zolva::platform::CCoreGrid *grid);

// The controls items of the section: the control blocks its formulas choose.
void CollectControlItems(CBaseSect &section, std::vector<infoControlItem> &items);

// CBaseSect::GetTypeName: the section kind's name in the print language.
QString GetTypeName(const CBaseSect &section);
// The section has lines priced apart: its own, or those of the sections it
// holds (a mixing box's linked boxes, a recovery's dampers).
bool HasPriceLines(CBaseSect &section);

} // namespace zolva::pricing
