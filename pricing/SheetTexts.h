#pragma once

// Language texts of the sheets and reports: the user-interface language
// for the price sheet's own labels, the print language for the data sheets
// and the section kinds' names. An id the language lacks reads as a single
// blank, as the sheets show it.

#include "app/Language.h"
#include "model/BaseSect.h"

#include <QString>

namespace zolva::pricing {

struct UiLanguage {
    static QString GetText(int id)
    {
        QString text;
        g_Language.GetText(id, text);
        return text;
    }
};

struct PrintLanguage {
    static QString GetText(int id)
    {
        QString text;
        g_PrintLanguage.GetText(id, text);
        return text;
    }
};

// The section kind's name in the print language.
inline QString SectionTypeName(const CBaseSect &section) { return PrintLanguage::GetText(section.m_nTypeTextId); }

} // namespace zolva::pricing
