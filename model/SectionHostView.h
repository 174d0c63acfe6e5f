#pragma once

// The host view the main frame keeps for a section (its tabbed form); the
// section points to it, the frame owns it.
class ISectionHostView {
public:
    virtual ~ISectionHostView() = default;
};
