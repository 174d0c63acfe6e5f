/*
 * Opens the catalogue, then has the caller's function fill a new unit; without a catalogue the
 * unit stays null.
 */
#include "BenchUnit.h"

BenchUnit::BenchUnit(const QString &folder, const std::function<bool(COffer &)> &build) : catalogue(folder)
{
    ok = catalogue.ok;
    if (!ok)
        return;
    unit = std::make_unique<COffer>();
    unit->ESECUZIONE = 1;
    ok = build(*unit);
}
