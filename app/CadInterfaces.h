#pragma once

// The CAD objects the production-drawing view creates and the application
// object holds: the first is the CAD application, which ExitInstance ends.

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
