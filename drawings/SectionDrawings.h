#pragma once

// The base bodies of the sections' drawing operations that the drawings
// install behind the model's hooks (DrawingEngine): the section picture in
// the unit strip with its end panels, the section's blocks in the unit
// layout drawing, the CAD label, the section outline and door leaf, the
// damper objects of the section's own CAD list and the damper dimension
// lines. Every section of every kind reaches them through CBaseSect.

#include <QString>

#include <memory>

class QPainter;
class COffer;
class CBaseSect;
class CArrayCad;
struct CRectD;
struct DamperCadCall;
struct infoPannelliSezione;
struct infoOggettiCad;

namespace zolva::cad {
class CadError;
class CCadBlock;
} // namespace zolva::cad

namespace zolva::drawings {

// A section block file that is there but cannot be read: whether this
// drawing has found it so, the message that names it (the reason in the interface's
// language; `error` may be null), and the outline that stands in for its
// block (kind 1 front, 2 plan).
bool IsUnreadableLibraryFile(const QString &path);
QString UnreadableFileMessage(const QString &path, const zolva::cad::CadError *error);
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

void AddDamperObjects(CBaseSect &section, int which, const DamperCadCall &call);
void BuildDimensionLines(CBaseSect &section, int which, const CRectD &rect, int view, CBaseSect *damper,
                         bool oppositeSide, infoPannelliSezione &module);
double GetOpeningAccessoriesDepth(CBaseSect &host, CBaseSect *damper);
// A CAD object record of that kind between (x1, y1) and (x2, y2); a
// rectangle's x2 is its width.
infoOggettiCad CadRecord(int kind, double x1, double x2, double y1, double y2);

} // namespace zolva::drawings
