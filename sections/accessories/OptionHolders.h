#pragma once

// The option holders of a section: the advanced-options holder (type 100)
// and the controls holder (type 200). Each is a section object of its own
// (accessory map, price items, sheet-metal parts, formula variables) that
// belongs to one real section, its owner, and never stands in the unit's
// section list. The owner keeps and deletes it (CBaseSect::m_pAdvOptions,
// CBaseSect::m_pControlsOptions).
//
// Gates, read anew at each call: SHOWADVOPTION >= 1 for the advanced
// holder, REGOLAZIONE > 0 for the controls holder.

#include "model/BaseSect.h"
#include "drawings/SectionDrawings.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"

#include <vector>

class COptionHolderSect : public CBaseSectGrid, public ISectionReport, public ISectionDrawing, public ISectionPricing {
public:
    void BuildPriceItems() override;
    QString GetSizedPriceCode(const QString &code) override;
    double GetFormulaVariable(const QString &name, double argument) override;
    void CalcPrice() override;
    double GetWeight() override;
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override;
    void Calculate(int machineId) override;
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override;
    void FillPriceBreakdown(CCoreGrid *grid) override;
    int GetLength() override { return 0; }

    // The holder's gate holds in this edition.
    virtual bool GateOpen() const = 0;
    // The prefix of its formula variables ("ACCADV", "ACCREG").
    virtual QString Prefix() const = 0;
    // Accessories, a type code and the gate: the holder answers its operations.
    bool Counts() const;
    // Attaches the holder to its owner: its unit, its type text and owner.
    virtual void Attach(CBaseSect &owner);

    // The language text of the holder's own name, the title of its tab's grid
    // (the type text id it takes is its owner's).
    int NameTextId() const { return m_nNameTextId; }

    CBaseSect *m_pOwnerSect = nullptr; // not owned
    std::uint8_t m_bLengthOption = 0;  // the owner's kind offers the custom length (advanced holder)

protected:
    COptionHolderSect(int type, int textId);

private:
    int m_nNameTextId;
};

class AdvanceOptionSect : public COptionHolderSect {
public:
    AdvanceOptionSect();
    bool GateOpen() const override;
    QString Prefix() const override { return QStringLiteral("ACCADV"); }
    // The owner's stored accessory rows, or every accessory at its default; always true.
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override;
    // Stays inactive; the custom-length option comes from [SEZIONI].
    void Attach(CBaseSect &owner) override;
};

class CAdvRegolazioneSect : public COptionHolderSect {
public:
    CAdvRegolazioneSect();
    bool GateOpen() const override;
    QString Prefix() const override { return QStringLiteral("ACCREG"); }
    int GetSectionId() override { return 15; }
    void Attach(CBaseSect &owner) override;
    // One counted line on the owner's data sheet for a chosen controls value:
    // the value's text (its first number) when the accessory is enabled and
    // the value checked; the third argument is unused.
    void AddFlowData(int accessoryId, int valueId, int reserved) override;
};

// One rule of [ACCESSORI_PER_SEZIONE_REGOLAZIONE]: on the controls tab of a
// section kind, lock or unlock an accessory and set its value.
struct infoCfgRegolazioneAccElement {
    int m_nId = 0;
    int m_nSection = 0;
    int m_nAccessory = -1; // -1: none
    int m_nValue = -1;     // -1: none
    int m_nOrder = 0;
    bool m_bLock = false;
    QString m_strCondition; // a formula of the owner; empty: always
    QString m_strDescr;
};

namespace zolva::sections {
// The rules of a section kind in their order; none when the query fails.
std::vector<infoCfgRegolazioneAccElement> LoadControlsRules(int sectionType);
// The rules that apply to the owner: accessory and value set, the condition
// empty or not 0.
std::vector<infoCfgRegolazioneAccElement> ApplicableControlsRules(CBaseSect &owner,
                                                                  const std::vector<infoCfgRegolazioneAccElement> &rules);
// The holders of a section as the main window makes them for its tabs: the
// advanced holder for a user level of 10 or more, the controls holder while
// REGOLAZIONE > 0; each attached to the section. An existing holder stays.
void EnsureOptionHolders(CBaseSect &section, unsigned userLevel);
} // namespace zolva::sections
