#pragma once

// Where a lower layer keeps the hooks a higher one installs at start-up:
// the installed object (not owned) and, until one is installed, the
// defaults.

namespace zolva::platform {

template <class Hooks>
struct HookSlot {
    Hooks defaults;
    Hooks *installed = nullptr;
    Hooks &get() { return installed ? *installed : defaults; }
};

} // namespace zolva::platform
