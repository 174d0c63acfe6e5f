#pragma once

// The drawings behind the model's hooks: every section's picture, layout
// blocks, outline, door leaf and dimension lines. The
// program installs it at start-up (InstallDrawings); tests install it for
// their own life (ScopedDrawings in tests/support).

#include "model/EngineHooks.h"

class CDrawingEngine : public CDrawingHooks {
public:
    void BuildDimensionLines(CBaseSect &section, int which, const CRectD &rect, int view, CBaseSect *damper, bool flag,
                             infoPannelliSezione &module) override;
    QString LoadPicture(CBaseSect &section, int kind) override;
    void AddInclinedOutlineCad(COffer &unit, CArrayCad &cad, double height, double width, int position, int side,
                               bool flip, bool last, bool kind, double inset) override;
};

// The drawings of the program: installed as the drawing hooks.
void InstallDrawings();
