#pragma once

namespace zolva::sections {

// Enters every section kind's creator into the model's factory, by type
// code, and the module accessories' class; installs the pricing engine's
// bodies of the model's hooks and the controls' update. A program calls it once at
// start-up, before its first unit; calling it again changes nothing.
void RegisterSectionKinds();

} // namespace zolva::sections
