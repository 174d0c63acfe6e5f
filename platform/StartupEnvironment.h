#pragma once

// The per-edition folders of the second start-up stage. Paths here use "/"
// (the program's ".\\rpt\\"-style texts are converted before they get here).

#include <QString>

#include <optional>

// The edition's folder under the common application-data folder: 1 "MIRTEN",
// 2 "AMBRIDA", 3 "FESTRA", 5 "DUNELAHU", 7 "Torvane"; any other id "MIRTEN".
QString EditionDataFolderName(int brand);

// The edition subfolder of the data paths ("AMBRIDA/", "FESTRA/",
// "DUNELAHU/", "Torvane/"); empty for brand 1 and any other id.
QString EditionSubfolder(int brand);

// Forces a data path into the edition's subfolder. Brands 2, 3, 5 and 7: a
// path without its own subfolder loses the other editions' subfolders and
// gets its own appended (the sheet-metal drawing folder gets it before
// "LamiereDwg/"). Brands 1 and 4: every edition subfolder is removed. The
// new path, or nullopt when the path stays as it is (and is not stored).
std::optional<QString> ForceEditionPath(const QString &path, int brand, bool sheetMetalFolder);
