#pragma once

// The drawings behind the model's hooks: every section's picture. The
// program installs it at start-up (InstallDrawings); tests install it for
// their own life (ScopedDrawings in tests/support).

#include "model/EngineHooks.h"

class CDrawingEngine : public CDrawingHooks {
public:
    QString LoadPicture(CBaseSect &section, int kind) override;
};

// The drawings of the program: installed as the drawing hooks.
void InstallDrawings();
