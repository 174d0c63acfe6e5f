#pragma once

// The selection behind the rotary form's "Calcola": it checks the section's
// air data, fills the heat-recovery library's request for the chosen
// supplier, turns every accepted result into a row, corrects the rows,
// picks one and copies it, with its summer check, into the section. It runs
// without a window: the form hands it its list selections through the
// section and the fin-pitch position, and shows what it reports through the
// view interface.

#include "suppliers/LibraryTables.h"
#include "sections/recovery/RecupRotativoSect.h"

#include <QStringList>

#include <memory>
#include <vector>

// What the selection asks of the form it runs for; without a form every
// call does nothing.
class IRotarySelectionView {
public:
    virtual ~IRotarySelectionView() = default;
    virtual void TakeValues() {}       // the controls' values into the section
    virtual void ShowValues() {}       // the section's values into the controls
    virtual void RedrawUnitStrip() {}  // WM_USER+12 to the main window
    virtual void UpdateTitle() {}
    virtual void FlashTitle(bool) {}
    virtual void SetWaitCursor(bool) {}
    virtual void ResultListChanged() {} // the designations or the selection changed
};

class CRotarySelection {
public:
    CRotarySelection(CRecupRotativoSect &section, const zolva::suppliers::SireLibrary &library,
                     IRotarySelectionView *view = nullptr);

    // The fin-pitch list position shown by the form.
    int m_nFinPitchPosition = 1;

    void SelectRotaryRecovery();
    bool ValidateRotaryInput();
    bool BuildRotarySelectionInput(SRecuInput &in);
    void ReportRotarySupplierError(int code, bool show);
    void AddRotaryResultRow(const SRecuRawResult &result, int index);
    void ApplyRotaryEuroventFactors();
    // Drops the wheels whose figure of the kind asked for (the thermal or
    // the humidity efficiency the form shows) is under the minimum typed:
    // the makers' searches accept wheels within a tolerance of it.
    void DropRowsUnderMinimum();
    int PickRotaryResult(int mode) const;
    void ApplyRotaryResult(int index);
    void ComputeRotarySummerCheck(int index);
    void ClearRotaryResults();
    // Marks each row whose drop lies above the allowance (DPIMPOSTATA) in
    // winter, and in summer where the row carries the summer drops.
    void MarkRowsOverAllowance();
    // The summer mark of a row from the summer check of the same wheel.
    void MarkSummerOf(int index);
    // A row's entry in the result list: its designation, marked when over the allowance.
    static QString ListEntry(const sRecup &row);

    const std::vector<std::unique_ptr<sRecup>> &Rows() const { return m_rows; }
    // The form's result list: the designations in row order and the entry selected (-1 none).
    const QStringList &ResultList() const { return m_resultList; }
    int SelectedResult() const { return m_nSelected; }
    const QString &StatusText() const { return m_strStatus; }

private:
    bool Silent() const;
    void Box(const QString &text, const QString &caption = QString()) const;
    double Pressure() const; // bar
    void SetStatus(int textId);
    void LibraryMissing();
    bool OverAllowance(double drop) const;
    // The same wheel at the summer point: from the row (Tervalo, Hoval), or
    // rated again (Klingenburg); reset when it cannot be rated.
    void FillSummerRow(const sRecup &row, sRecup &summer);
    void RefreshResultList();

    CRecupRotativoSect &m_section;
    const zolva::suppliers::SireLibrary &m_library;
    IRotarySelectionView m_noView;
    IRotarySelectionView *m_view;
    std::vector<std::unique_ptr<sRecup>> m_rows;
    QStringList m_resultList;
    int m_nSelected = -1;
    QString m_strStatus;
};

// The notes the rotary form shows under the chosen wheel, empty when none
// applies: frost on the exhaust side (its outlet below 0 degC, or the
// library's frost flag), and the drops above the allowance in each season.
QString RotaryFrostNote(const CRecupRotativoSect &section);
QString RotaryDropNote(const CRecupRotativoSect &section);

// The language text of a Tervalo or Klingenburg error code (its magnitude);
// 0 when the table lacks it. Tervalo's repeated codes keep their first text.
int TervaloErrorText(int code);
// The wheel's heat-recovery class (the library's 1 to 5, by its energy
// efficiency at the standard point) as its name, "H1" to "H5"; empty
// without one. The unit's Eurovent energy class (A+ to E) is another figure.
QString RotaryRecoveryClassText(double recoveryClass);
int KlingenburgErrorText(int code);
