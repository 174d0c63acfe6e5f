#include "drawings/DrawingEngine.h"

#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"

using namespace zolva::drawings;

void CDrawingEngine::BuildDimensionLines(CBaseSect &s, int which, const CRectD &rect, int view, CBaseSect *damper,
                                         bool flag, infoPannelliSezione &module)
{
    zolva::drawings::BuildDimensionLines(s, which, rect, view, damper, flag, module);
}

double CDrawingEngine::InsertLayoutBlock(CBaseSect &s, double left, double right, double top, double base, bool oriented)
{
    return zolva::drawings::InsertLayoutBlock(s, left, right, base, top, oriented);
}

void CDrawingEngine::AddDamperCad(CBaseSect &s, int which, const DamperCadCall &call)
{
    AddDamperObjects(s, which, call);
}

int CDrawingEngine::DrawPicture(CBaseSect &s, QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    return zolva::drawings::DrawPicture(s, dc, left, top, right, base, oriented);
}

QString CDrawingEngine::LoadPicture(CBaseSect &s, int kind) { return zolva::drawings::LoadPicture(s, kind != 0); }

QString CDrawingEngine::GetBlockFileName(CBaseSect &s, int view) { return zolva::drawings::GetBlockFileName(s, view); }

void CDrawingEngine::AddInclinedOutlineCad(COffer &unit, CArrayCad &cad, double height, double width, int position,
                                           int side, bool flip, bool last, bool kind, double inset)
{
    zolva::drawings::AddInclinedOutlineCad(unit, cad, height, width, position, side, flip, last, kind, inset);
}

double CDrawingEngine::GetOpeningAccessoriesDepth(CBaseSect &s)
{
    return zolva::drawings::GetOpeningAccessoriesDepth(s, &s);
}

void InstallDrawings()
{
    static CDrawingEngine engine;
    SetDrawingHooks(&engine);
}
