#pragma once

// Fixed tables built with the program and never changed while it runs.

#include <QString>

#include <array>

// A coil connection size as the coil data write it, and the pipe's outside
// diameter in mm as a decimal text with ".".
struct PipeConnectionSize {
    const char *size;
    const char *outsideDiameter;
};
// Rows 1-12 copper, 13-24 steel in inches, 25-28 further sizes, 29-39
// nominal diameters. Row 12 repeats row 11; a search finds row 11.
extern const std::array<PipeConnectionSize, 39> PipeConnectionSizes;

// The offer's child tables: the table, the column holding the unit row id,
// the 1-based ordinal of the link column for the transfer file ("0": none),
// and the marker ("1": left alone by a unit deletion while the offer's skip
// flag is set). Walked in this order: "OFFERTE_RIGHE" first.
struct OfferChildTable {
    const char *table;
    const char *keyColumn;
    const char *linkOrdinal;
    const char *marker;
};
extern const std::array<OfferChildTable, 22> OfferChildTables;

// (i) connection text of a coil -> outside diameter, mm; -1 when the size
// is not in the table. Leading blanks are ignored, the rest compares exactly.
double GetConnectionDiameter(const QString &connection);
