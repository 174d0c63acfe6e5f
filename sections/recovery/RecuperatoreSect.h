#pragma once

// The heat-recovery sections (plate, type 22; rotary, type 23) as the unit
// model reads them: their design flows and the three damper sections that
// the unit numbers together with the recovery section. The heat-recovery
// subsystem completes the classes; until then they stay abstract.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"
#include "pricing/CasingBuildUp.h"
#include "model/SectionKinds.h"
#include "pricing/SectionPriceItems.h"

#include <array>
#include <cstdint>
#include <memory>

class CSerrandeSect;
class QWidget;

class CRecuperatoreSect : public CBaseSect, public IRecoverySection, public ISectionPricing, public ISectionModuleCad {
public:
    CRecuperatoreSect();
    ~CRecuperatoreSect() override;

    IRecoverySection *AsRecovery() override { return this; }
    CBaseSect &OwnedDamper(int i) const override;
    bool GetPassEfficiency(int, int, double &) const override { return false; }
    double ExhaustAirflow() const override { return m_dPortEspulsa; }
    // The stored choice taken again for the unit as it now stands.
    void RecalculateOpened() override;

    // Reads the damper and filter-bank tables of the unit's real size.
    void Calculate(int machineId) override;
    // The outdoor and exhaust flows follow the unit unless the user typed
    // others for this size: a new size, a flow not set or still the unit's
    // previous one takes the unit's. Not while the views are rebuilt.
    void FollowUnitFlows(int machineId);
    // The dampers' price items, the filter bank's price and, last, the
    // section's sheet metal.
    void CalcPrice() override;
    // The exchanger's price item, after the section's own: its supplier
    // price times count, the brand's supplier multiplier and the kind's own
    // (its MOLTIPLICATORIADD column) for the unit's execution. Without the
    // brand's row the exchanger is its own missing price, the sheet metal
    // keeping its price, and false comes back.
    bool AddExchangerPriceItem(const QString &multiplierColumn, double supplierPrice, int count);
    COleCurrency CalcSheetMetalCost(int selector, double area, std::vector<CQuotaLamiera> *parts, int id) override;
    // The extensions the dampers' front accessories add beyond the unit.
    void ResetPercentages(double mode) override;
    // A formula variable asked on behalf of one of the dampers (or none).
    virtual double VariableFor(const QString &name, const CBaseSect *asking, double argument)
    {
        (void)asking;
        return GetFormulaVariable(name, argument);
    }
    bool HasFilterBankFitted() const; // the section's filter-bank accessory does not say "none"
    // 0 to 2 when the asking section is one of the dampers, else -1.
    int DamperIndexOf(const CBaseSect *asking) const;
    // ACE/ACR/ACX accessories, the dampers' sizes, the filter bank and the
    // actuator kinds; the rest from the base.
    double GetFormulaVariable(const QString &name, double argument) override;
    // The production drawing's end dampers: their faces, frames, outlines
    // and dimension records in the module that starts the section.
    void AddModuleCad(infoPannelliSezione *module) override;
    // The section's own doors (stacked or single level), then the panel each
    // damper takes.
    void AssignDoorPanels(infoPannelliSezione &module) override;
    // The first free panel of a damper's size on its face (680 top, 681 end)
    // becomes taken.
    void MarkDamperPanel(infoPannelliSezione &module, int placement, CBaseSect &damper, int number);
    // Damper 1 or 3: the face (0 start, 2 end, 4 top) and the module's damper flags.
    void SelectDamperFace(int placement, infoPannelliSezione &module, CBaseSect &damper, std::int16_t &face, int number);
    // The two edges of a damper's opening on its face.
    void AddDamperOpening(int placement, infoPannelliSezione &module, CBaseSect &damper, std::int16_t face, int number);
    // The unit's Ecodesign figures ask it for every heat recovery; it changes nothing.
    static bool CorrectErpData(CRecuperatoreSect &section, double *lowestOutdoorTemperature);

    // The data-sheet line of an object's actuators (text 135940: count and
    // size class); empty when `accessory` is excluded or holds `none`.
    QString ActuatorLine(CBaseSect &object, int accessory, int none, bool kindOne);
    // Text 133430 when the unit's return and supply fans are arranged
    // against each other, else a blank.
    QString FanArrangementWarning() const;

    // The plate schematic's end dampers (damper 1 at the start, damper 3 at
    // the end) on the top or an end face, with the filter bank, joints and
    // louvres; they widen the section's picture rectangle.
    void DrawTopDamperAtStart(QPainter *dc, QRect rect, CBaseSect &damper, bool stacked);
    void DrawTopDamperAtEnd(QPainter *dc, QRect rect, CBaseSect &damper, bool stacked);
    void DrawFrontDamperAtStart(QPainter *dc, QRect rect, CBaseSect &damper, bool stacked);
    void DrawFrontDamperAtEnd(QPainter *dc, QRect rect, CBaseSect &damper, bool stacked);

    // Added after the base operations, in this order.
    virtual void AssignDoorPanelsSingleLevel(infoPannelliSezione &) {}
    virtual void AssignDoorPanelsStacked(infoPannelliSezione &) {}
    virtual void AddSplitLayoutEntries(infoPannelliSezione &) {}
    // Percent, for the Ecodesign checks.
    double GetErpEfficiency() override = 0;
    // Pa: which 0/1 supply/exhaust side, 2/3 at Ecodesign conditions, 4/5 bypass.
    double GetErpPressureDrop(std::int16_t which, std::int16_t set) override = 0;
    // °C, the winter outdoor temperature.
    virtual double GetErpExtraValue() { return m_dTempEsterna; }

    // The three dampers: outdoor air (27), recirculation (30), exhaust (27),
    // owned by the section from its construction so that a unit loads,
    // calculates, prices and saves without its forms.
    std::array<CBaseSect *, 3> Dampers() const override { return m_pDampers; }
    CSerrandeSect &Damper(int i) const { return *m_dampers[static_cast<std::size_t>(i)]; }
    // The outdoor-air and exhaust dampers have their sides.
    bool EndDampersSized() const;

    // The form editing the dampers while one is open; the forms know its class.
    QWidget *m_pDamperForm = nullptr; // not owned
    double m_dTempEste = 32.0;   // summer outdoor temperature, °C (TEMPESTE)
    double m_dUmEste = 50.0;     // % (UMESTE)
    double m_dTempEstr = 26.0;   // summer extract temperature, °C (TEMPESTR)
    double m_dUmEstr = 50.0;     // % (UMESTR)
    double m_dPortEsterna = 0.0; // outdoor air flow, m³/h (PORTESTERNA)
    double m_dPortEspulsa = 0.0; // exhaust air flow, m³/h (PORTESPULSA)
    double m_dTempEsterna = -5.0;  // winter outdoor temperature, °C (TEMPESTERNA)
    double m_dTempEspulsa = 20.0;  // winter extract temperature, °C (TEMPESPULSA)
    double m_dDpImpostata = 250.0; // largest accepted pressure drop, Pa (DPIMPOSTATA)
    std::unique_ptr<CBaseSect> m_pFilterBank; // the built-in cell-filter bank
    std::int32_t m_nResultIndex = -1;
    std::int32_t m_nPlateValueA = 0;
    std::uint8_t m_bSelectionError = 0;
    QString m_strErpMessage;
    QString m_strSupplierWarning;
    std::int32_t m_nPlateValueB = 0;
    std::int16_t m_nTipoRend = 0;
    double m_dDamper1Height = 0.0, m_dDamper3Height = 0.0;
    // The filter bank at 100, 75, 50 and 25 %: whole and half cells, then
    // the rows and columns of whole and half cells of its bank text.
    std::array<std::array<std::int16_t, 6>, 4> m_anFilterBankTable{};
    std::array<CBaseSect *, 3> m_pDampers{}; // the owned dampers, in order

private:
    std::array<std::unique_ptr<CSerrandeSect>, 3> m_dampers;
};
