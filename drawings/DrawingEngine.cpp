#include "drawings/DrawingEngine.h"

#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"

using namespace zolva::drawings;

void CDrawingEngine::BuildDimensionLines(CBaseSect &s, int which, const CRectD &rect, int view, CBaseSect *damper,
                                         bool flag, infoPannelliSezione &module)
{
    zolva::drawings::BuildDimensionLines(s, which, rect, view, damper, flag, module);
}

void CDrawingEngine::AddDamperCad(CBaseSect &s, int which, const DamperCadCall &call)
{
    AddDamperObjects(s, which, call);
}

QString CDrawingEngine::LoadPicture(CBaseSect &s, int kind) { return zolva::drawings::LoadPicture(s, kind != 0); }

void CDrawingEngine::AddInclinedOutlineCad(COffer &unit, CArrayCad &cad, double height, double width, int position,
                                           int side, bool flip, bool last, bool kind, double inset)
{
    zolva::drawings::AddInclinedOutlineCad(unit, cad, height, width, position, side, flip, last, kind, inset);
}

double CDrawingEngine::GetOpeningAccessoriesDepth(CBaseSect &s)
{
    return zolva::drawings::GetOpeningAccessoriesDepth(s, &s);
}

// ---- what a kind draws of its own ----------------------------------------

namespace {
zolva::drawings::IPictureStandIn *g_pictureStandIn = nullptr;

int basePicture(CBaseSect &s, QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    if (g_pictureStandIn)
        return g_pictureStandIn->DrawPicture(s, dc, left, base, right, top, oriented);
    return zolva::drawings::DrawPicture(s, dc, left, top, right, base, oriented);
}
} // namespace

zolva::drawings::IPictureStandIn *zolva::drawings::PictureStandIn() { return g_pictureStandIn; }
void zolva::drawings::SetPictureStandIn(IPictureStandIn *standIn) { g_pictureStandIn = standIn; }

CBaseSect &ISectionDrawing::Drawn() { return dynamic_cast<CBaseSect &>(*this); }
int ISectionDrawing::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    return basePicture(Drawn(), dc, left, base, right, top, oriented);
}
QString ISectionDrawing::LoadPicture(int kind) { return zolva::drawings::LoadPicture(Drawn(), kind != 0); }
QString ISectionDrawing::GetBlockFileName(int view) { return zolva::drawings::GetBlockFileName(Drawn(), view); }
double ISectionDrawing::InsertLayoutBlock(double left, double right, double top, double base, bool oriented)
{
    return zolva::drawings::InsertLayoutBlock(Drawn(), left, right, base, top, oriented);
}
double ISectionDrawing::AddDwgBlocks(int, bool) { return 0.0; }
double ISectionDrawing::GetDamperCadDepth(int) { return 160.0; }

int zolva::drawings::DrawSectionPicture(CBaseSect &s, QPainter *dc, int left, int base, int right, int top,
                                        bool oriented)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        return own->DrawPicture(dc, left, base, right, top, oriented);
    return basePicture(s, dc, left, base, right, top, oriented);
}

QString zolva::drawings::SectionPicture(CBaseSect &s, int kind)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        return own->LoadPicture(kind);
    return LoadPicture(s, kind != 0);
}

QString zolva::drawings::SectionBlockFileName(CBaseSect &s, int view)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        return own->GetBlockFileName(view);
    return GetBlockFileName(s, view);
}

double zolva::drawings::InsertSectionLayoutBlock(CBaseSect &s, double left, double right, double top, double base,
                                                 bool oriented)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        return own->InsertLayoutBlock(left, right, top, base, oriented);
    return InsertLayoutBlock(s, left, right, base, top, oriented);
}

double zolva::drawings::AddSectionDwgBlocks(CBaseSect &s, int kind, bool insert)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        return own->AddDwgBlocks(kind, insert);
    return 0.0;
}

double zolva::drawings::DamperCadDepth(CBaseSect &s, int kind)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        return own->GetDamperCadDepth(kind);
    return 160.0;
}

void InstallDrawings()
{
    static CDrawingEngine engine;
    SetDrawingHooks(&engine);
}
