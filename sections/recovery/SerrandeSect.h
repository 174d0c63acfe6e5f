#pragma once

// A damper of a heat-recovery section (types 27 and 30): a section object of
// its own so that it carries accessories, price items and formulas, but
// never one of the unit's list. Its heat-recovery section owns it.

#include "model/BaseSect.h"
#include "pricing/SectionPriceItems.h"

class CRecuperatoreSect;

class CSerrandeSect : public CBaseSect, public ISectionPricing {
public:
    CSerrandeSect(int type, int position);

    // A damper is sized by its heat-recovery section; it has no calculation.
    void Calculate(int) override {}
    // A damper adds no weight of its own: its section counts damper weights
    // from its own tables.
    double GetWeight() override { return 0.0; }
    // HSERR, LSERR, NSERR, NPALE, PSERR, NSERV, LSERV, TYPESERV, CLASSE3;
    // TIPOSER from the heat-recovery section; the rest from the base.
    double GetFormulaVariable(const QString &name, double argument) override;
    // The two sides of the sized damper's text "height x length", mm; false
    // (the sides untouched) while it is unsized.
    bool Sides(int &height, int &length) const;

    CRecuperatoreSect *m_pRecoverySection = nullptr; // not owned
    // Drawn on the view of the unit's far end (an end-face damper at the
    // section's end in a side-by-side plate unit); set by the layout drawing.
    bool m_bFarEnd = false;
};
