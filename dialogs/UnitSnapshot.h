#pragma once

// What a dialog may change of the unit while it is open, taken when the
// dialog opens and put back by its Annulla: the offer's extra price lines,
// each casing module's accessories, quantities and lines, and the drip
// tray. A dialog that changes more of the unit asks for more of it.

#include "model/Offer.h"
#include "sections/accessories/AccessoriModuloSect.h"

#include <QMap>

#include <memory>
#include <vector>

class CUnitSnapshot {
public:
    enum Parts : unsigned {
        PriceInputs = 1,   // extra price lines, module accessories, drip tray
        UnitRow = 2,       // the unit row's sizes, options, casing and climate, and its prices
        SectionOptions = 4 // every section's options (its controls holder's, a mixing box's linked boxes')
    };
    CUnitSnapshot(const COffer &offer, unsigned parts);
    ~CUnitSnapshot();
    CUnitSnapshot(const CUnitSnapshot &) = delete;
    CUnitSnapshot &operator=(const CUnitSnapshot &) = delete;

    // The unit as it was taken; its prices are the caller's to calculate
    // again (or, with UnitRow, those of the moment it was taken).
    void Restore(COffer &offer) const;
    // Each section taken still has the options chosen and excluded then.
    bool HoldsTheOptions(const COffer &offer) const;

private:
    struct Module {
        QMap<int, CAccessorioInfo> options;
        decltype(CAccessoriModuloSect::m_adQuantities) quantities{};
        std::vector<przextra> lines;
    };
    struct Row;
    unsigned m_parts;
    std::vector<przextra> m_extraPrices;
    std::vector<Module> m_modules;
    std::int16_t m_dripTray = 1;
    std::unique_ptr<Row> m_row;
    // Each section's options and its controls holder's, by the section (a
    // holder may be made again): one the dialog removed is not put back,
    // one it added keeps its own.
    struct Options {
        CBaseSect *section;
        QMap<int, CAccessorioInfo> own, controls;
        bool hasControls;
    };
    std::vector<Options> m_options;
};
