#pragma once

// The display texts of each edition (brand id 1, 2, 3, 5, 7) and the
// program-wide texts the document sets from them.

#include "platform/AppState.h"

#include <QString>

struct EditionStrings {
    int brandId;
    QString shortBrandName; // window title, about box, report headers
    QString productName;
    QString productTitle;   // window title of brand 7
    QString companyLine;
    QString configFileName; // the edition's brand configuration file
};

// Null for a brand id without an edition.
const EditionStrings *EditionStringsFor(int brandId);

// Sets the application's edition texts (CAppState) for the edition; any
// other id leaves them as they are.
void ApplyEditionStrings(int brandId);

// The main window's title: "%s - %s" with the short brand name (brand 7:
// the product title) and language text 25010.
QString MainFrameTitle(int brandId);
