#pragma once

// The request of a regression-test run, filled by its sender (the test
// dialog or the "/F9" start-up run) and handed to the run by address: the
// run writes nValidTestId and nNewTestId back into it.

#include <QString>

#include <cstdint>

struct AutoTestRequest {
    bool bSaveResults = false;      // mode C: create a test and write every result row
    bool bVerify = false;           // mode C: look up the company's valid test first
    bool bPrintCurrentOffer = false; // mode A: the documents of the open offer
    bool bUseCurrentUnit = false;   // mode B: the open unit (when bPrintCurrentOffer is clear)
    bool bFlowFromCoil = false;     // the flow from the velocity and the face size
    bool bAllSizes = false;         // every size of the unit's series
    bool bMakeDwg = false;
    bool bMakeOfferPdf = false;
    bool bMakeDetailPdf = false;
    double dSpeedMin = 0.0, dSpeedMax = 0.0; // m/s, the sweep of mode C
    // -1 is not "all": a sender sets 0 for that.
    std::int32_t nOfferFrom = -1;
    std::int32_t nUnitId = -1;
    std::int32_t nOfferTo = -1;
    std::int32_t nValidTestId = -1; // in/out: written only by a successful lookup
    std::int32_t nNewTestId = -1;   // out
    QString strTestDbPath;          // folder of the set's "offertetest.mdb"
    void *pDialog = nullptr;        // the sending dialog (it shows the unit in progress)
};
