#pragma once

namespace zolva::test {

// The program's section forms of every kind and its drawing panes, as the
// start-up registers them.
void RegisterProgramForms();

} // namespace zolva::test
