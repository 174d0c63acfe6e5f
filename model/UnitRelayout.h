#pragma once

// The unit's automatic re-layout: the junctions and inspections the unit
// placed itself are taken out, the inspections the sections ask for and the
// junctions the split section, the line-end plenum and (execution type 3)
// the silencers ask for are put in, and the strip is cut into casing modules
// no longer than the maximum module length by further junctions. It changes
// the strip and its lengths only; it calculates nothing but the inserted
// sections.
//
// The insertions and deletions go through a host, so that the main window
// adds and removes the sections with their views; RelayoutOfferHost does it
// on the offer alone.

#include <vector>

class COffer;
class CBaseSect;

class IRelayoutHost {
public:
    virtual ~IRelayoutHost() = default;
    // An automatic junction at a 0-based index (-2: first place; the
    // section count: appended); the new section.
    virtual CBaseSect *InsertJunctionAt(int index) = 0;
    virtual CBaseSect *InsertInspectionAt(int index, bool upper) = 0;
    virtual void DeleteSection(int index) = 0;
};

enum class RelayoutEnd {
    Done,          // every step ran
    NotSplit,      // the unit is not cut into modules (no-split flag or no machine)
    NoSections,    // nothing to lay out
    NotCalculated, // a section not calculated stopped the module split
};

// The inserted junction or inspection, as the frame's insertion leaves it:
// not movable, not removable (the unit's own), on the given level and
// calculated for the unit's machine.
void PrepareInsertedSection(COffer &offer, CBaseSect &section, bool upper, bool joint);

// skipRemoval leaves the unit's own junctions and inspections in place.
RelayoutEnd RelayoutUnit(COffer &offer, IRelayoutHost &host, bool skipRemoval = false);

// What the re-layout reads: the unit's size, split and module settings, and
// for each section the user placed (the unit's own junctions and
// inspections left out) its kind, level, length, calculation and inspection
// need. Equal inputs lay the strip out the same way, so a caller can tell
// whether a re-layout would change what the strip shows.
std::vector<int> RelayoutInputs(COffer &offer);

// The host of the model alone: sections added and removed through the offer.
class RelayoutOfferHost : public IRelayoutHost {
public:
    explicit RelayoutOfferHost(COffer &offer) : m_offer(offer) {}
    CBaseSect *InsertJunctionAt(int index) override;
    CBaseSect *InsertInspectionAt(int index, bool upper) override;
    void DeleteSection(int index) override;

private:
    CBaseSect *Insert(int type, int index, bool upper, bool joint);
    COffer &m_offer;
};
