#pragma once

// The sheet-metal parts of a section or of the unit: built from the cached
// LAMIERATI and SUBASSEMBLY rows of a catalogue section id and the unit's
// machine, with the coded parameters of PARAMETERS, then evaluated: which
// parts are present, their 26 formulas, counts, developed sizes, splits,
// amounts and parameter texts.
//
// A part's catalogue half is built once for every section of a kind on a
// machine and shared by their parts while the cached rows it came from
// stay loaded (a reload reads them afresh); each part keeps its own
// results. The builders leave the cached tables' filters and positions as
// they found them.

#include <QString>

#include <functional>
#include <vector>

class CBaseSect;
class COffer;
struct CQuotaLamiera;

namespace zolva::pricing {

inline constexpr int kPartFormulas = 26;

// COffer::BuildSheetMetalParts. id -1 takes the section's type code. The
// target is the section's list when a section is given, else `list`, else
// the unit's default list. `extra` is appended to the row filter as it is
// (it must begin with its own AND or OR).
void BuildSheetMetalParts(COffer &unit, CBaseSect *section, int id, bool clear, const QString &extra,
                          std::vector<CQuotaLamiera> *list, int machineId);
// A section's own parts afresh, as its calculation builds them; type -1
// takes the section's type code.
void BuildSectionParts(COffer &unit, CBaseSect &section, int type, int machineId);
// COffer::BuildSubassemblies: the rows of SUBASSEMBLY of the id into `list`.
void BuildSubassemblies(COffer &unit, int id, bool clear, std::vector<CQuotaLamiera> &list, int machineId);

// The unit's default part list (the drawings evaluate single parts of it).
std::vector<CQuotaLamiera> &UnitDefaultParts(const COffer &unit);

// COffer::GetBendAllowance: -1.0 takes the thickness of the selector.
double GetBendAllowance(const COffer &unit, double thickness, int selector);

// COffer::EvaluateSheetMetalParts. The list evaluated: `second` when given,
// else `list`, else the section's parts, else the unit's default list. With
// `list` given, `index` filters by section id (-1 all); without, it picks
// one part (-1 all). The result is the sum of amount times factor over the
// included parts of kind 2, or -999.0 after a fold-token error.
double EvaluateSheetMetalParts(COffer &unit, CBaseSect *section, std::vector<CQuotaLamiera> *list, int index,
                               std::vector<CQuotaLamiera> *second);

// The section's own parts evaluated (its part value): while a
// SectionPartsEvaluatedOnce of that section is held, the first ask evaluates
// them and the later asks over the same section value take that result. The
// price sheet costs a section's sheet metal several times in one pass over
// parts that nothing in between changes.
double EvaluateSectionParts(COffer &unit, CBaseSect &section);
class SectionPartsEvaluatedOnce {
public:
    explicit SectionPartsEvaluatedOnce(const CBaseSect &section);
    ~SectionPartsEvaluatedOnce();
    SectionPartsEvaluatedOnce(const SectionPartsEvaluatedOnce &) = delete;
    SectionPartsEvaluatedOnce &operator=(const SectionPartsEvaluatedOnce &) = delete;

private:
    friend double EvaluateSectionParts(COffer &, CBaseSect &);
    const CBaseSect &m_section;
    SectionPartsEvaluatedOnce *m_outer;
    bool m_evaluated = false;
    QString m_sectionValue; // the infill part's formula the result was evaluated on
    size_t m_parts = 0;
    double m_result = 0.0;
};

// The value of a coded parameter that names a hole pattern (pattern id,
// the parameter's token, section, part). The hole patterns install it;
// without one a pattern reads -1.0 (off).
using HolePatternEvaluator =
    std::function<double(COffer &, int pattern, const QString &token, CBaseSect *, CQuotaLamiera &)>;
void SetHolePatternEvaluator(HolePatternEvaluator evaluator);

} // namespace zolva::pricing
