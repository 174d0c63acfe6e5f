#pragma once

// The selection behind the plate form's "Calcola": it checks the section's
// air data, fills the heat-recovery library's request for the chosen
// supplier, turns every result into an SRecuResult, corrects the list,
// lists the fitting ones by total price, picks the widest and copies it,
// with its summer figures, into the section. It runs without a window: the
// form hands it its combo selections and shows what it reports through the
// view interface.

#include "suppliers/LibraryTables.h"
#include "sections/recovery/PlateResult.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <QString>

#include <cstdint>
#include <vector>

class IPlateSelectionView {
public:
    virtual ~IPlateSelectionView() = default;
    virtual void TakeValues() {}      // the controls' values into the section
    virtual void ShowValues() {}      // the section's values into the controls
    virtual void RedrawUnitStrip() {} // WM_USER+12 to the main window
    virtual void UpdateTitle() {}
    virtual void FlashTitle(bool) {}
    virtual void SetWaitCursor(bool) {}
    virtual void GridChanged() {}     // the rows or their ticks changed
};

// One row of the results grid.
struct PlateGridRow {
    int index = -1;       // into the result list
    bool ticked = false;
    bool yellow = false;  // Ecodesign efficiency below the threshold
    // A drop above the typed largest drop, in winter or in summer: such a
    // row is never the automatic choice.
    bool overWinter = false, overSummer = false;
    bool OverAllowance() const { return overWinter || overSummer; }
};

class CPlateSelection {
public:
    CPlateSelection(CRecupStaticoSect &section, const zolva::suppliers::SireLibrary &library,
                    IPlateSelectionView *view = nullptr);

    // The form's combos: supplier (-1 none) and efficiency kind (-1 none).
    int m_nSupplier = PLATE_TERVALO;
    int m_nKind = 1;
    // The efficiency kind the request asks the maker's library for (its
    // minimum is checked on that kind's figure): Tervalo the form's kind,
    // ERI 4 or 5 as stored, else 3, Hoval 5 as stored, else 2.
    int RequestedKind() const;
    bool m_bReselect = false; // a unit was loaded: the stored choice waits for hint 4
    // The exchanger space of a request made with no exchanger held (the
    // first selection's), whatever the section holds.
    bool m_bSpaceWithoutChoice = false;

    void SelectPlateRecovery();
    bool ValidateInputs();
    bool SetPlateSupplierCodes(SRecuInput &request);
    int GetSupplierOptionCode(int accessory) const;
    void AddPlateResult(const SRecuRawResult &raw, int index);
    void ApplyEuroventCoefficients();
    void ReportPlateSupplierError(int code);
    void FillResultGrid();
    int ChooseResultRow(int mode);
    void ApplyResult(int index);
    void ClearSelection();
    void CopySummerCheck();
    // The row the user ticked (grid order): applies its result.
    void TickRow(int row);
    // Hint 4 after a load: runs the selection again and re-ticks the stored choice.
    void RestoreStoredChoice();

    // 73, or 67 while the 2018 tier is not in force.
    int ErpThreshold() const;

    const std::vector<SRecuResult> &Results() const { return m_results; }
    std::vector<SRecuResult> &Results() { return m_results; }
    const std::vector<PlateGridRow> &Rows() const { return m_rows; }
    int Applied() const { return m_nApplied; }
    int TickedRow() const;
    const QString &WarningText() const { return m_strWarning; }

private:
    bool Silent() const;
    void Box(int textId, const QString &caption = QString()) const;
    double Pressure() const; // bar
    void FailureTail(bool changed);
    int AttemptCount() const;
    int FindStoredResult(const QString &stored) const;
    CRecupStaticoSect::LibraryListing ListingAsked(const SRecuInput &request) const;
    // The list an opening's ask already has (the section's own, else one the
    // library gave this session on the same set-up); null when it has none.
    const CRecupStaticoSect::LibraryListing *ReopenedAsBefore(const CRecupStaticoSect::LibraryListing &ask) const;
    void KeepListing(CRecupStaticoSect::LibraryListing ask);

    CRecupStaticoSect &m_section;
    const zolva::suppliers::SireLibrary &m_library;
    IPlateSelectionView m_noView;
    IPlateSelectionView *m_view;
    std::vector<SRecuResult> m_results;
    std::vector<PlateGridRow> m_rows;
    int m_nApplied = -1;
    QString m_strWarning;
    QString m_strLibrarySetup; // what the last request told the library beside its record
};

// The makers' lists kept for this session's openings forgotten: the next
// opening of each unit asks the library again.
void ForgetPlateListings();
// How many lists the plate selections asked the library for this session.
std::uint64_t PlateListingsAsked();

// The larger drop of either side of a result, winter or summer, over the
// largest drop allowed (0 without an allowance).
double PlateDropRatio(const SRecuResult &r, double allowance, bool summer);

// The frost note of a result: its exhaust air frosts where the library
// gives a frost start or its exhaust leaves below 0 C; empty otherwise.
QString PlateFrostNote(const SRecuResult &r);

// The efficiency kind (1-5) a supplier's selection takes for `kind`: Hoval
// 2 or 5 (else 2), ERI 3 to 5 (else 4), Tervalo any.
int PlateKindForSupplier(int supplier, int kind);
// The figure of a result the typed minimum of efficiency kind `kind` is
// met by, %: the design temperature ratio (1, and any kind outside 1 to 5,
// as the library takes it), the dry EN 308 ratio (2, 4),
// the smaller stream's efficiency with condensation (3), the Ecodesign
// efficiency (5). The grid shows each against its own heading.
double PlateKindFigure(const SRecuResult &r, int kind);
// The text of the heading over that figure when the headline column does
// not already show it (kinds 1 and 3); 0 otherwise.
int PlateKindHeading(int kind);

// The language text of a plate supplier's error code, 0 without one.
int PlateTervaloErrorText(int code);
int PlateEriErrorText(int code);
