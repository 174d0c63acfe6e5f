#pragma once

// The unit loader: after COffer::LoadUnit has read a unit row, it reads the
// unit's section rows in Posizione order with their accessory rows, creates
// each section through the factory (rows with Crea set are not sections of
// the list: their owner reads them back; the module-accessory rows become the
// unit's module-accessory sections), gives it its fixed length, level and
// no-Eurovent flag from the row and lets it load its own rows; then the
// extra joints and inspections and the module extra prices, and the unit is
// recalculated. The windows add the section views afterwards.
//
// A row whose kind cannot be created, or whose section fails to load, is
// remembered in COffer::m_arrUnloadedSectionTypes so that the unit is never
// saved over itself without it.

#include <functional>

class COffer;
class CBaseSect;
class CProgressBar;

// Run right after a section is added and before it loads (the windows create
// its view there, so that what the load sets survives the view's first
// fill); false ends the load.
using SectionAddedCallback = std::function<bool(CBaseSect &section)>;

// What a section's forms make beside it when they are made (its option
// holders, whose stored rows the section's load reads): the loader makes it
// for every loaded section, with a window or without. Installed once by the
// section kinds; none until then.
void SetLoadedSectionHolders(void (*make)(CBaseSect &section));

// False with "Can't open selected offer" when the section rows cannot be
// read, and false (after loading everything else) when a row could not
// become a section or the module extra prices could not be read. A callback
// that answers false ends the load at once with false.
bool LoadCurrentUnit(COffer &offer, CProgressBar *progress = nullptr, const SectionAddedCallback &added = {});

// The document's save command without its windows: the offer information
// sheet's choice (platform/OfferDialogs.h) sets the two save flags, then the
// offer is saved with the progress bar (one step per section plus one).
// False when the user cancelled the sheet or the save failed. With
// forbidNewOffer the sheet does not offer "Nuova offerta".
bool SaveCurrentOffer(COffer &offer, CProgressBar *progress = nullptr, bool forbidNewOffer = false);
