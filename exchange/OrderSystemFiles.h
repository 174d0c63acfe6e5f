#pragma once

// The few services of the exchange subsystem that saving and loading an
// offer use: the order system's set files and new unique ids.

#include <QString>

// Deletes every "*.set" file in the external order system's folder
// ("QUADREL" under the installation folder, profile value Path/INSTALLATION);
// files that cannot be deleted are left.
void ClearQuadrelUdfSets();
// A new GUID as text: hexadecimal groups separated by "-", without braces.
QString CreateGuidString();
// The flag of a running order import is the model's g_bOrderImport.
#include "model/Offer.h"
