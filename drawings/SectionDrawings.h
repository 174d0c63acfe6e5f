#pragma once

// The base bodies of the sections' drawing operations that the drawings
// install behind the model's hooks (DrawingEngine): the section picture in
// the unit strip with its end panels, the section's blocks in the unit
// layout drawing, the CAD label, the section outline and door leaf, the
// damper objects of the section's own CAD list and the damper dimension
// lines. The kinds that draw a picture name, blocks, damper frames or
// damper objects of their own implement ISectionDrawing (its defaults are
// the base's); the drawings ask through the dispatchers below.

#include <QString>

#include <array>
#include <memory>

class QPainter;
class COffer;
class CBaseSect;
class CArrayCad;
struct CRectD;
struct infoPannelliSezione;
struct infoOggettiCad;
struct svilPann;

namespace zolva::cad {
class CadError;
class CCadBlock;
} // namespace zolva::cad

// What a kind draws of its own: its picture in the unit strip, the
// picture's name, its blocks in the unit layout drawing, the depth of its
// damper frames and the damper objects of its own CAD list.
class ISectionDrawing {
public:
    // Places (and with `oriented` draws) the picture in the strip rect
    // (left, base, right, top, device units); the advance along the strip.
    virtual int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented);
    // kind 1 the base name from the section definitions only; the
    // picture's file name.
    virtual QString LoadPicture(int kind);
    // view 1 the front block, 2 the plan block.
    virtual QString GetBlockFileName(int view);
    // The width the section's block took.
    virtual double InsertLayoutBlock(double left, double right, double top, double base, bool oriented);
    // The blocks of the section's parts (kind 1 front, 2 plan); the width they took.
    virtual double AddDwgBlocks(int kind, bool insert);
    virtual double GetDamperCadDepth(int kind);
    // The damper objects of the section's own CAD list (m_arrCad): face 1
    // the front view, 2 the plan; x, y where the damper's block stands,
    // length and depth its size there.
    virtual void AddTopDamperCad(double x, double reserved, double y1, double y2, int face, double length,
                                 double depth, CBaseSect *damper, bool second);
    virtual void AddSideDamperCad(double x, double y, int face, double length, double depth, CBaseSect *damper,
                                  bool first, bool upper);
    virtual void AddFrontDamperCad(double x, double x2, double y, int face, CBaseSect *damper, bool flag);
    virtual void AddDamperDimensionsCad(double x, int face, CBaseSect *first, CBaseSect *second);

protected:
    ~ISectionDrawing() = default;

private:
    CBaseSect &Drawn(); // the section that implements it
};

namespace zolva::drawings {

// The section's own answer (ISectionDrawing), else the base's.
int DrawSectionPicture(CBaseSect &section, QPainter *dc, int left, int base, int right, int top, bool oriented);
QString SectionPicture(CBaseSect &section, int kind);
QString SectionBlockFileName(CBaseSect &section, int view);
double InsertSectionLayoutBlock(CBaseSect &section, double left, double right, double top, double base,
                                bool oriented);
double AddSectionDwgBlocks(CBaseSect &section, int kind, bool insert);
double DamperCadDepth(CBaseSect &section, int kind);
void AddSectionTopDamperCad(CBaseSect &section, double x, double reserved, double y1, double y2, int face,
                            double length, double depth, CBaseSect *damper, bool second);
void AddSectionSideDamperCad(CBaseSect &section, double x, double y, int face, double length, double depth,
                             CBaseSect *damper, bool first, bool upper);
void AddSectionFrontDamperCad(CBaseSect &section, double x, double x2, double y, int face, CBaseSect *damper,
                              bool flag);

// What window tests draw in place of every base picture (DrawPicture's
// body); null, the default: the drawings' own.
class IPictureStandIn {
public:
    virtual int DrawPicture(CBaseSect &section, QPainter *dc, int left, int base, int right, int top,
                            bool oriented) = 0;

protected:
    ~IPictureStandIn() = default;
};
IPictureStandIn *PictureStandIn();
void SetPictureStandIn(IPictureStandIn *standIn);

// A section block file that is damaged or missing: whether this drawing
// has found it so, and the outline that stands in for a section's own block
// (kind 1 front, 2 plan).
bool IsUnreadableLibraryFile(const QString &path);
std::shared_ptr<zolva::cad::CCadBlock> OutlineBlock(CBaseSect &section, const QString &name, int kind, bool noBase);

// The section's picture: with `reset` only the base name from
// the section definitions; answers the picture's file name.
QString LoadPicture(CBaseSect &section, bool reset);
// Places (and with `draw` draws) the picture in rect (left, top, right,
// bottom, device units, y down); the advance along the strip.
int DrawPicture(CBaseSect &section, QPainter *dc, int left, int top, int right, int bottom, bool draw);
bool DrawStartPanel(CBaseSect &section, QPainter *dc, double x1, double x2, double bottom, double top, bool measure,
                    bool cad);
QString GetBlockFileName(CBaseSect &section, int kind);
// The block file name of the FC or LW model when that file exists.
QString FcLwVariant(const COffer *unit, const QString &name);

double InsertLayoutBlock(CBaseSect &section, double x1, double x2, double bottom, double top, bool insert);
QString GetCadLabel(CBaseSect &section);

void BuildCadOutline(CBaseSect &section, infoPannelliSezione &module, double x0, double length);
void AddInclinedOutlineCad(COffer &unit, CArrayCad &cad, double x, double length, int position, int side,
                           bool sameSide, bool secondRow, bool flatDoor, double inset);
// The section's door leaves on a door panel: the hinge from the section's
// (0 flipped, 1 not, else the caller's flag, but never on a door at the
// panel thickness), written back; its door width, or the alternative one
// where the section uses it; a second leaf on the other side where the
// section has doors on both. Nothing without an inspection door (but for
// humidifiers, fans and the recoveries) or without a door width.
void BuildDoors(CBaseSect &section, COffer &unit, CArrayCad &cad, svilPann &panel, bool flag, bool last);

// The base damper objects of the section's own CAD list: `which` 0 top,
// 1 side, 2 front, 3 dimensions, each with the values its operation takes.
struct DamperCadCall {
    double x = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    double length = 0.0, depth = 0.0;
    int face = 0;
    CBaseSect *damper = nullptr;
    CBaseSect *other = nullptr; // the second damper, or the damper to copy
    bool flag1 = false, flag2 = false;
};
void AddDamperObjects(CBaseSect &section, int which, const DamperCadCall &call);
void BuildDimensionLines(CBaseSect &section, int which, const CRectD &rect, int view, CBaseSect *damper,
                         bool oppositeSide, infoPannelliSezione &module);
double GetOpeningAccessoriesDepth(CBaseSect &host, CBaseSect *damper);
// A face rectangle of a one-damper mixing box (type 6; others are left
// as they are): its top damper on a stacked unit's lower line reaches the
// casing's top and 300 mm over it on faces 1 and 3; at a stacked unit's
// first place its end-face damper moves the left edge out by 100 mm, the
// depth its accessories add, and 10 mm.
void AdjustFacePanel(CBaseSect &section, CRectD &rect, int face);
// A CAD object record of that kind between (x1, y1) and (x2, y2); a
// rectangle's x2 is its width.
infoOggettiCad CadRecord(int kind, double x1, double x2, double y1, double y2);

// The section's face openings, damper objects and blocks that its kind
// draws with.
// The face openings, as pictures (dc) or as blocks of the layout drawing.
void DrawRecoveryTopDamper(CBaseSect &section, const CRectD &rect, CBaseSect *damper, int view, int faceKind,
                           const QString &text, bool skip);
// With `block` (x1, x2 left and right, y1, y2 bottom and top of the
// section's block in the front view) the brand's row places the damper's
// block from it; without, the block keeps the place it is given.
void DrawTopOpening(CBaseSect &section, const CRectD &rect, QPainter *dc, CBaseSect *damper, bool cad, int view,
                    int faceKind, bool raised, bool recoveryOpening, const CRectD *block = nullptr);
void DrawFrontOpening(CBaseSect &section, const CRectD &rect, QPainter *dc, CBaseSect *damper, bool cad, int view,
                      int value, bool inside, bool bareHole);
void DrawSideOpening(CBaseSect &section, const CRectD &rect, CBaseSect *damper, int view, bool lowered, int value,
                     bool firstSide);
// Sizes the damper record of `damper` (the section or a box it holds):
// mode 1 leaves room beside it, face 1-6 the kind of face, velocity m/s,
// blade and stack spans mm, flow m³/h; with `place` the stored size is
// fitted into the face and its first module offsets are set; index 1
// for a section's first damper.
void CalcDamperSize(CBaseSect &section, CBaseSect &damper, int mode, int face, double velocity, int bladeSpan,
                    int stackSpan, double flow, bool place, short index);
// Option 1-6 (blades, louvre, hood, flexible connection, flange, opening only) of a damper.
bool DamperOptionHolds(const CBaseSect &section, CBaseSect &damper, int option);
double GetHalfOpeningHeight(const CBaseSect &section);
// The damper entries, dispatchers and shapes of the casing modules.
void AddDamperCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper, double position, int reserved,
                  int group);
void AddDamperModulesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper, double position);
void AddDamperFrameCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper, double position, bool hidden,
                       double depth, int face, bool flag);
void AddDamperFrameAccessoriesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                  const infoOggettiCad &rect, int view, bool hidden, double spare);
void AddDamperAccessoriesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                             const infoOggettiCad &rect, int view, bool hidden, double spare);
void AddDamperModuleAccessoriesCad(CBaseSect &section, infoPannelliSezione &module, CBaseSect &damper,
                                   const infoOggettiCad &rect, int view, bool hidden, double spare);
void AddDamperBladesYCad(CBaseSect &section, infoPannelliSezione &module, const infoOggettiCad &rect, int view,
                         bool hidden, bool noBlades, int group, CBaseSect &damper);
void AddDamperBladesXCad(CBaseSect &section, infoPannelliSezione &module, const infoOggettiCad &rect, int view,
                         bool hidden, bool noBlades, int group, CBaseSect &damper);
void AddDamperBladesXYCad(CBaseSect &section, infoPannelliSezione &module, const infoOggettiCad &rect, int view,
                          bool hidden, bool noBlades, int group, CBaseSect &damper);
void AddLouvreXCad(CBaseSect &section, int view, double top, int height, infoPannelliSezione &module, double faceX);
void AddLouvreYCad(CBaseSect &section, int view, double faceY, int width, infoPannelliSezione &module, double endX);
void AddHoodCad(CBaseSect &section, int view, double top, int height, infoPannelliSezione &module, double faceX,
                bool direction, double width = 0.0);
void AddHoodTopCad(CBaseSect &section, int view, double faceY, int width, infoPannelliSezione &module, double endX,
                   bool direction);
void AddOpeningRectCad(CBaseSect &section, int view, double top, int height, infoPannelliSezione &module, double faceX,
                       int lengthArg);
void AddOpeningFrameCad(CBaseSect &section, double faceX, double startY, infoPannelliSezione &module, double height,
                        double endY, bool topView, bool secondView, int reserved);
void AddFlangeCad(CBaseSect &section, int view, double top, int height, infoPannelliSezione &module, double faceX);
void AddFlangeFrameCad(CBaseSect &section, double faceX, double startY, infoPannelliSezione &module, double depth,
                       double endY, bool topView);
// x start, x end, y, distance into the module.
void GetModuleSpan(CBaseSect &section, std::array<double, 4> &span, bool includeSelf, bool drawingRect, bool panelGap);
// Measures (insert false) or inserts a library block; the extents are
// min x, max x, min y, max y (CRectD x1, x2, y1, y2).
CRectD InsertDwgBlock(CBaseSect &section, const QString &name, double x, double y, double width, double height,
                      bool insert, bool mirrorX, bool noBase, int kind, double scaleX, double scaleY,
                      bool mirrorAtAxis);
std::shared_ptr<zolva::cad::CCadBlock> InsertBlockFile(CBaseSect &section, const QString &path, const QString &name,
                                                       bool noBase);
bool DrawEndPanel(CBaseSect &section, QPainter *dc, double x1, double x2, double bottom, double top, bool measure,
                  bool cad);

} // namespace zolva::drawings
