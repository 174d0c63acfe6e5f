#pragma once

// The sheet-metal DXF export: the unit's exported sheet-metal parts copied
// from the library of ready-made part drawings into a folder of the offer,
// one copy per piece, with a message after each section.

#include "drawings/DrawingServices.h"

#include <QString>
#include <QStringList>

#include <functional>

class COffer;
class CBaseSect;
struct CQuotaLamiera;

class CSheetMetalDxfExport {
public:
    CSheetMetalDxfExport(COffer &unit, CDrawingSettings settings, QString libraryFolder);

    // The folder name "LAM-..." (made safe) and the destination folder.
    QString OfferFolderName() const;
    QString BaseFolder() const;
    QString DestinationFolder() const;
    // The source and destination of piece k (1-based) of n.
    QString SourceFile(const CQuotaLamiera &part) const;
    QString DestinationFile(const CQuotaLamiera &part, int k, int n) const;
    // The number of pieces of an exported part, 0 when it is not exported.
    // Throws std::invalid_argument for a part without a quantity.
    int Pieces(CBaseSect &section, const CQuotaLamiera &part) const;

    // Copies every section's parts; `show` gets the message after each
    // section. False when a part record had no quantity (the export ended).
    bool Run(const std::function<void(const QString &)> &show);

    std::function<QString(CBaseSect &)> typeName; // the section's translated type name
    QStringList errors;
    bool exported = false;

private:
    COffer &m_unit;
    CDrawingSettings m_settings;
    QString m_library;
};
