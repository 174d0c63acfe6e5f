#include "drawings/DrawingEngine.h"

#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"

using namespace zolva::drawings;

// The qualified name is needed: a plain LoadPicture would find this member, not the namespace's
// function. The kind shrinks to a yes or no, so 0 passes false while 1 and 2 both pass true.
QString CDrawingEngine::LoadPicture(CBaseSect &s, int kind) { return zolva::drawings::LoadPicture(s, kind != 0); }

// ---- what a kind draws of its own ----------------------------------------

namespace {
// Not owned: whoever sets it must keep it alive until it is replaced or set back to null. Null
// means the normal drawing.
zolva::drawings::IPictureStandIn *g_pictureStandIn = nullptr;

int basePicture(CBaseSect &s, QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    // Asked here and not in DrawSectionPicture, so that it also serves sections that reach the
    // default through ISectionDrawing::DrawPicture.
    if (g_pictureStandIn)
        return g_pictureStandIn->DrawPicture(s, dc, left, base, right, top, oriented);
    // The vertical pair changes order here: with base 300 and top 100, the 100 goes second and the
    // 300 fourth. All are plain ints, so a swap would compile unnoticed.
    return zolva::drawings::DrawPicture(s, dc, left, top, right, base, oriented);
}

// The base damper objects of each operation of ISectionDrawing.
void baseTopDamperCad(CBaseSect &s, double x, double reserved, double y1, double y2, int face, double length,
                      double depth, CBaseSect *damper, bool second)
{
    // The second argument picks the operation: 0 top, 1 side, 2 front, 3 dimensions. Designated
    // initialisers must follow the order in which the struct declares its fields, and those left
    // out take their defaults.
    AddDamperObjects(s, 0,
                     {.x = x, .x2 = reserved, .y1 = y1, .y2 = y2, .length = length, .depth = depth, .face = face,
                      .damper = damper, .flag1 = second});
}

void baseSideDamperCad(CBaseSect &s, double x, double y, int face, double length, double depth, CBaseSect *damper,
                       bool first, bool upper)
{
    // A side damper has one height, so y2 is left out; first and upper travel as flag1 and flag2.
    AddDamperObjects(s, 1,
                     {.x = x, .y1 = y, .length = length, .depth = depth, .face = face, .damper = damper,
                      .flag1 = first, .flag2 = upper});
}

void baseFrontDamperCad(CBaseSect &s, double x, double x2, double y, int face, CBaseSect *damper, bool flag)
{
    AddDamperObjects(s, 2, {.x = x, .x2 = x2, .y1 = y, .face = face, .damper = damper, .flag1 = flag});
}
} // namespace

zolva::drawings::IPictureStandIn *zolva::drawings::PictureStandIn() { return g_pictureStandIn; }
void zolva::drawings::SetPictureStandIn(IPictureStandIn *standIn) { g_pictureStandIn = standIn; }

// A cross cast from the interface to the section. The reference form throws std::bad_cast when the
// object is not a CBaseSect, so a class that implements the interface must derive from CBaseSect
// too.
CBaseSect &ISectionDrawing::Drawn() { return dynamic_cast<CBaseSect &>(*this); }
int ISectionDrawing::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    return basePicture(Drawn(), dc, left, base, right, top, oriented);
}
QString ISectionDrawing::LoadPicture(int kind) { return zolva::drawings::LoadPicture(Drawn(), kind != 0); }
QString ISectionDrawing::GetBlockFileName(int view) { return zolva::drawings::GetBlockFileName(Drawn(), view); }
double ISectionDrawing::InsertLayoutBlock(double left, double right, double top, double base, bool oriented)
{
    // The heights change places: the member lists top before base, the function base before top.
    // InsertSectionLayoutBlock does the same in its fallback.
    return zolva::drawings::InsertLayoutBlock(Drawn(), left, right, base, top, oriented);
}
double ISectionDrawing::AddDwgBlocks(int, bool) { return 0.0; }
// Keep equal to the fallback in DamperCadDepth, or the depth would depend on whether a class has
// the interface at all.
double ISectionDrawing::GetDamperCadDepth(int) { return 160.0; }

void ISectionDrawing::AddTopDamperCad(double x, double reserved, double y1, double y2, int face, double length,
                                      double depth, CBaseSect *damper, bool second)
{
    baseTopDamperCad(Drawn(), x, reserved, y1, y2, face, length, depth, damper, second);
}
void ISectionDrawing::AddSideDamperCad(double x, double y, int face, double length, double depth, CBaseSect *damper,
                                       bool first, bool upper)
{
    baseSideDamperCad(Drawn(), x, y, face, length, depth, damper, first, upper);
}
void ISectionDrawing::AddFrontDamperCad(double x, double x2, double y, int face, CBaseSect *damper, bool flag)
{
    baseFrontDamperCad(Drawn(), x, x2, y, face, damper, flag);
}
void ISectionDrawing::AddDamperDimensionsCad(double x, int face, CBaseSect *first, CBaseSect *second)
{
    AddDamperObjects(Drawn(), 3, {.x = x, .face = face, .damper = first, .other = second});
}

int zolva::drawings::DrawSectionPicture(CBaseSect &s, QPainter *dc, int left, int base, int right, int top,
                                        bool oriented)
{
    // The pointer form of the cast gives null instead of throwing, so a section without the
    // interface falls through to the default.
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

void zolva::drawings::AddSectionTopDamperCad(CBaseSect &s, double x, double reserved, double y1, double y2, int face,
                                             double length, double depth, CBaseSect *damper, bool second)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        own->AddTopDamperCad(x, reserved, y1, y2, face, length, depth, damper, second);
    else
        baseTopDamperCad(s, x, reserved, y1, y2, face, length, depth, damper, second);
}

void zolva::drawings::AddSectionSideDamperCad(CBaseSect &s, double x, double y, int face, double length, double depth,
                                              CBaseSect *damper, bool first, bool upper)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        own->AddSideDamperCad(x, y, face, length, depth, damper, first, upper);
    else
        baseSideDamperCad(s, x, y, face, length, depth, damper, first, upper);
}

void zolva::drawings::AddSectionFrontDamperCad(CBaseSect &s, double x, double x2, double y, int face,
                                               CBaseSect *damper, bool flag)
{
    if (auto *own = dynamic_cast<ISectionDrawing *>(&s))
        own->AddFrontDamperCad(x, x2, y, face, damper, flag);
    else
        baseFrontDamperCad(s, x, x2, y, face, damper, flag);
}

void InstallDrawings()
{
    // Static because the hooks receive only its address, which must stay valid after this call
    // returns. A repeated call passes the same object.
    static CDrawingEngine engine;
    SetDrawingHooks(&engine);
}
