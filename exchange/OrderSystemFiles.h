#pragma once

// The few services of the exchange subsystem that saving and loading an
// offer use: the order system's set files, new unique ids and the flag of a
// running order import.

#include <QString>

// Deletes every "*.set" file in the external order system's folder
// ("QUADREL" under the installation folder, profile value Path/INSTALLATION);
// files that cannot be deleted are left.
void ClearQuadrelUdfSets();
// A new GUID as text: hexadecimal groups separated by "-", without braces.
QString CreateGuidString();
// Set while an order-system file is being imported.
extern bool g_bOrderImport;
