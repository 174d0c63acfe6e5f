#pragma once

// The CAD objects the production-drawing view creates; the CAD session
// holds the application, which the application object ends at exit.

#include "platform/Result.h"

class ICadObject {
public:
    virtual ~ICadObject() = default;
};

class ICadApplication : public ICadObject {
public:
    // Ends the CAD application.
    virtual zolva::Status Quit() = 0;
};
