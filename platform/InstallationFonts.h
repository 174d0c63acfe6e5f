#pragma once

#include <QFont>
#include <QString>

namespace zolva::platform {

// The sheets, reports and drawings were laid out with Windows faces (Arial,
// Calibri, Verdana). The installation carries metric twins of them in its
// fonts/ folder so that a page lays out alike on every machine, whatever
// fonts the machine has or lacks.

// Registers every font file of the folder with the application's font
// database (a GUI application object must exist) and maps each layout face
// to its carried twin. Returns how many files were registered; a folder
// without fonts leaves the machine's own resolution in place.
int RegisterInstallationFonts(const QString &folder);

// The fonts/ folder of the installation that holds the running program.
QString InstallationFontFolder();

// The family a layout face is drawn with: its carried twin once the
// installation's fonts are registered, otherwise the face itself.
QString LayoutFontFamily(const QString &face);

// A font of that face, drawn with LayoutFontFamily(face).
QFont LayoutFont(const QString &face);

} // namespace zolva::platform
