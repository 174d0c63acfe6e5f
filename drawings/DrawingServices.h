#pragma once

// What the drawings take from the rest of the program: the folders and
// switches of the profile, and the offer's report variables.

#include <QString>

#include <functional>

class COffer;

// What the drawing routines take from the application and the profile.
struct CDrawingSettings {
    QString dwgPath;    // profile "PATH"/"DWGPATH" as stored; empty: <current>/dwg/<edition>
    QString currentDir; // the current (installation) folder
    int brand = 1;      // CZolvaApp::m_nBrand
    int testFiltri = 0; // profile "Options"/"TESTFILTRI": messages go to the log
    QString userName;   // AppState().m_strUserName
    std::function<void(const QString &)> writeLog; // CZolvaApp::WriteLog
    // The settings of the running program.
    static CDrawingSettings FromApplication();
};

// The settings the sections' drawing operations use: the program's, read
// at the first use (tests set their own).
CDrawingSettings &DrawingSettings();
void SetDrawingSettings(const CDrawingSettings &settings);

// The edition's folder of the drawing library ("Ambrida/" for brand 2, ...).
QString DrawingEditionFolder(int brand);
// The folder of the section block files: DWGPATH as stored, else the current
// folder's "dwg/" and the edition's folder.
QString LibraryFolder(const CDrawingSettings &settings);
// The folder where the FC/LW variants are looked for: DWGPATH, else "dwg/".
QString VariantFolder(const CDrawingSettings &settings);

// The offer's numbered report variables ("/v" codes) that fill the title
// block's texts. The reports install the resolver (zolva::reports::GetReportValue);
// until then every code answers empty, and the title block shows a blank.
using ReportValueResolver = std::function<QString(COffer &unit, int position, const QString &text)>;
void SetReportValueResolver(ReportValueResolver resolver);
// The text of the "/v" code that starts at `position` in `text`.
QString ReportValue(COffer &unit, int position, const QString &text);
