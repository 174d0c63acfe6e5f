#pragma once

// Language texts of the sheets and reports: the user-interface language
// for the price sheet's own labels, the print language for the data sheets
// and the section kinds' names. An id the language lacks reads as a single
// blank, as the sheets show it. Called as UiLanguage::GetText(id) so that
// the check of the texts database finds every constant id.

#include "db/Language.h"
#include "pricing/FormulaVariables.h"

#include <QString>

namespace zolva::pricing {

struct UiLanguage {
    static QString GetText(int id) { return LanguageText(AppLanguage(), id); }
};

struct PrintLanguage {
    static QString GetText(int id) { return LanguageText(AppPrintLanguage(), id); }
};

} // namespace zolva::pricing
