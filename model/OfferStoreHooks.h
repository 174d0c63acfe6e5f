#pragma once

// What saving and loading a unit needs of subsystems built apart from the
// offers database: the rows of the controls option set (OFFERTE_REGOLAZIONE
// and EXTRA_PREZZI_REGOLAZIONE, written and read by the controls code). It
// installs its own implementation at start-up; until one is installed a
// unit is saved and loaded without controls rows. The controls code
// installs the base body of the update an opened unit's set gets
// (SetControlsUpdate), so it answers for every hooks object.
//
// Not owned; tests install theirs for their own life.

class CDBCmdBase;
class COffer;

class COfferStoreHooks {
public:
    virtual ~COfferStoreHooks();
    // Deletes the old unit row's controls rows and writes the unit's under
    // the new id; false when a statement failed.
    virtual bool SaveControls(COffer &unit, CDBCmdBase &db, int newId, int oldId);
    // Reads the controls option set of a unit row; false when the rows
    // cannot be read.
    virtual bool LoadControls(COffer &unit, int unitRowId);
    // The controls option set brought up to the unit's sections.
    virtual void UpdateControls(COffer &unit, bool notify, int fullCheck);
};

COfferStoreHooks &OfferStoreHooks();
void SetOfferStoreHooks(COfferStoreHooks *hooks); // nullptr: the defaults
// The controls code's body of UpdateControls, installed once at start-up;
// until then the update does nothing.
void SetControlsUpdate(void (*update)(COffer &unit, bool notify, int fullCheck));
