// The mixing box's body picture in the unit strip: its name by the box's
// kind, its place in the unit and the base, the end-panel flags and the
// bottom cut that go with it; and the mirror answer of the base drawing.

#include "sections/mixing/CamereMiscela.h"

#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Paths.h"
#include "drawings/SectionDrawings.h"

#include <QFileInfo>

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace mixing_option;

namespace {

// Picks the metafile for a mixing box's body, places and draws it in the unit strip, and adds the
// damper outlets, joints and panels on top. DrawPicture drives the pass: it notes whether a fan
// stands before the box, calls LoadPicture for the file, the panel flags and the bottom trim,
// works out the body rectangle, and when drawing hands that rectangle to DrawParts. DrawParts
// branches on the box type and reads the linked boxes for further dampers. The body rectangle is
// kept in m_rcPicture before the parts are drawn; some of them move its edges, and the returned
// advance is read from it afterwards. MapFlag works apart from that pass, from positions and fans
// alone, yet it can also clear m_bDrawsEndPanel.
bool HasFeet(const COffer &u) { return u.Basamento == 2 || u.Basamento == 4; }

// The parts of one drawing pass, loaded one after the other into one
// holder: a file that cannot be read leaves the part loaded before it.
struct PartHolder {
    zolva::platform::CEMF emf;
    QPainter *dc = nullptr;
    // The answer comes from the picture now held, not from what Load returns, so a part kept from
    // an earlier call still counts as loaded. The size test matters because callers divide by w()
    // or h() to keep proportions.
    bool load(const QString &name)
    {
        emf.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, name));
        return emf.IsLoaded() && emf.GetWidth() > 0 && emf.GetHeight() > 0;
    }
    double w() const { return emf.GetWidth(); }
    double h() const { return emf.GetHeight(); }
    void draw(double left, double top, double right, double bottom)
    {
        if (dc && emf.IsLoaded())
            emf.Draw(*dc, QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
};

// A metafile (the bitmap export's picture) has no attribute context.
bool Metafile(QPainter *dc) { return dc && dc->device() && dc->device()->devType() == QInternal::Picture; }

// The device's vertical-to-horizontal size ratio.
double DeviceRatio(QPainter *dc)
{
    // Without a device, or with a horizontal resolution of 0, the ratio falls back to 1.0 and
    // sizes stay unscaled. The cast to double keeps the fraction: 120 over 96 dots gives 1.25, not
    // 1.
    if (!dc || !dc->device())
        return 1.0;
    const QPaintDevice *d = dc->device();
    return d->logicalDpiX() > 0 ? double(d->logicalDpiY()) / d->logicalDpiX() : 1.0;
}

} // namespace

// Positions count from 1, so the last section's position equals the section count. The end of a
// line counts as well, even when more sections follow in the unit.
bool CCamereMiscela::IsLastInUnit()
{
    return (m_pOffer && m_nPosition == m_pOffer->GetSectionCount()) || IsLastOfLine();
}

bool CCamereMiscela::FanAhead() const
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    // Positions start at 1 and section indexes at 0, so this is the box's own index and the loop
    // stops just before it. From the split on, the search starts at PosRipresa: with PosRipresa 4
    // and position 6 only index 4 is looked at, and a fan on the other level does not count.
    const int own = m_nPosition - 1;
    const int from = u.PosRipresa != -1 && m_nPosition >= u.PosRipresa ? u.PosRipresa : 0;
    for (int i = from; i < own; ++i)
        if (const CBaseSect *s = u.GetSection(i); s && s->m_nType == SECT_FAN)
            return true;
    return false;
}

// The base class runs first and its result is what comes back when there is no offer or when a
// one-damper box has no placement. Otherwise the name is built without its extension, so that
// marks such as "p" and "vert" can be appended, and the chosen file is then loaded into m_picture.
QString CCamereMiscela::LoadPicture(int)
{
    const QString standard = ISectionDrawing::LoadPicture(0);
    if (!m_pOffer)
        return standard;
    const COffer &u = *m_pOffer;
    QString name = m_strPictureName;
    if (name.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive))
        name.chop(4);
    m_dOverlap = 0.0;
    bool feet = false;
    const int pos = m_nPosition, count = u.GetSectionCount();
    const bool last = IsLastInUnit();
    // Marks the name for a base with feet and remembers it in feet, because the mark has to come
    // off again before "vert" is added and before the name is stored.
    const auto addFeet = [&] {
        if (HasFeet(u)) {
            name += QLatin1Char('p');
            feet = true;
        }
    };
    if (m_nType == SECT_MIXING_BOX_1) {
        const int placement = GetAccessoryValue(kOwnPlacement);
        if (placement == 0)
            return standard; // the standard picture stays as it is
        if (placement == 63 || placement == 442) {
            // The tests below run from general to special and a later match replaces the name. A
            // box that ends its line before the unit's last position passes both the last and the
            // middle test: it ends up with a frontalecentro name, while the end panel stays
            // switched off.
            m_bDrawsStartPanel = false;
            name = QStringLiteral("apreSPAZIOsm");
            if (last) {
                name = GetAccessoryValue(kOwnKind) == 444 ? QStringLiteral("chiudesmint") : QStringLiteral("chiudesm");
                m_bDrawsEndPanel = false;
            }
            if (pos > 1 && pos < count && !IsFirstOfLine())
                name = FanAhead() ? QStringLiteral("frontalecentro") : QStringLiteral("frontalecentro1");
            // On the upper level the first and last upper positions decide, whatever the tests on
            // the whole unit chose. Other upper positions keep the name found so far.
            if (IsUpperLevel()) {
                if (pos == u.GetFirstUpperPos()) {
                    name = QStringLiteral("apresm");
                    m_bDrawsStartPanel = false;
                } else if (pos == u.GetLastUpperPos()) {
                    name = QStringLiteral("chiudesm");
                    m_bDrawsEndPanel = false;
                }
            }
            addFeet();
        } else {
            if (pos > 1 && last) {
                name = QStringLiteral("2serrandedx");
                m_bDrawsEndPanel = false;
            } else {
                name = pos == 1 ? QStringLiteral("2serrande") : QStringLiteral("2serrandeA");
                m_bDrawsEndPanel = true;
            }
            addFeet();
            m_bDrawsStartPanel = true;
        }
    } else if (m_nType == SECT_MIXING_BOX_3) {
        if (u.Verticale) {
            name = QStringLiteral("3serrandev");
            m_bDrawsStartPanel = m_bDrawsEndPanel = false;
            addFeet();
        } else {
            // A MaxModuleLength of 0 or less turns the length test off, leaving only the width.
            // With a limit of 2000, a length of 2100 picks 3serrande1, and so does a width of 2400
            // at any length. This branch adds no feet mark.
            const bool split = (u.MaxModuleLength > 0 && GetLength() > u.MaxModuleLength) || u.GetWidthAt(pos) >= 2400;
            name = split ? QStringLiteral("3serrande1") : QStringLiteral("3serrande");
        }
    } else if (m_nType == SECT_MIXING_BOX_2) {
        m_bDrawsStartPanel = false;
        if (pos > 1 && last)
            name = QStringLiteral("2serrandedx");
        else if (pos == 1)
            name = u.Verticale ? QStringLiteral("2serrandedx") : QStringLiteral("2serrande");
        else
            name = QStringLiteral("2serrandeA");
        // The middle picture 2serrandeA gets no feet mark here, unlike in the one-damper branch.
        // On a base with feet its file name therefore has no "p", which DrawPicture checks when it
        // decides on the white band.
        if (name != QLatin1String("2serrandeA"))
            addFeet();
    }

    // The bottom cut: what the base frame or the feet leave of the picture.
    const bool marker = u.m_nLineEndIndex != -1;
    // The line end index counts from 0 and the position from 1, hence pos - 1. With the index at
    // 2, position 4 is the first one past the line end (3 > 2).
    const bool plenumCase = u.m_bLineEndAtPlenum && marker && pos - 1 > u.m_nLineEndIndex;
    const bool stackedCase = (pos <= u.PosRipresa && u.Verticale) || IsUpperLevel();
    if (plenumCase || stackedCase || u.Basamento == 1)
        m_nPictureBottomTrim = 11;
    else if (HasFeet(u))
        m_nPictureBottomTrim = 1;
    else if (u.Basamento == 3 || u.Basamento == 5)
        m_nPictureBottomTrim = 0;
    // These brands replace the trim just set, testing the cases in the same order of rank. A
    // stacked lower box on Basamento 2 first gets 11 and ends with 14; an unstacked one with no
    // plenum line end before it goes from 1 to 0. If no case matches in either block,
    // m_nPictureBottomTrim keeps its earlier value.
    const int brand = AppState().m_nBrand;
    if (brand == 2 || brand == 3 || brand == 7) {
        if (plenumCase)
            m_nPictureBottomTrim = 13;
        else if (stackedCase)
            m_nPictureBottomTrim = 14;
        else if (u.Basamento == 1)
            m_nPictureBottomTrim = 13;
        else if (u.Basamento >= 2 && u.Basamento <= 5)
            m_nPictureBottomTrim = 0;
    }

    // After a line end that is not a plenum the strip turns upright.
    if (!u.m_bLineEndAtPlenum && marker && pos - 1 > u.m_nLineEndIndex) {
        // The feet mark must go before the suffix is added: "2serrandeAp" becomes
        // "2serrandeAvert". Clearing feet also keeps the last letter of "vert" from being cut when
        // the name is stored.
        if (feet) {
            name.chop(1);
            feet = false;
        }
        name += QStringLiteral("vert");
    }
    // The loaded file and the stored name can differ: "chiudesmp.emf" is loaded while
    // "chiudesm.emf" is stored and returned. Code that needs to know whether the feet picture is
    // in use must ask m_picture for its file name.
    m_picture.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, name + QStringLiteral(".emf")));
    // The block files never carry the feet mark.
    m_strPictureName = (feet ? name.left(name.size() - 1) : name) + QStringLiteral(".emf");
    return m_strPictureName;
}

// The argument is not used. A two-damper box answers true when it is last or on the lower level of
// a stacked unit; a one-damper box is judged only with placement 63. Asking is not free of
// effects, since two of the paths below switch the end panel off.
bool CCamereMiscela::MapFlag(bool)
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int pos = m_nPosition;
    const bool stackedBefore = pos <= u.PosRipresa && u.Verticale;
    if (m_nType == SECT_MIXING_BOX_2)
        return IsLastInUnit() || stackedBefore;
    if (m_nType != SECT_MIXING_BOX_1 || GetAccessoryValue(kOwnPlacement) != 63)
        return false;
    // Level indexes count from 0 and get 1 added to compare with a position. An index of -1
    // becomes 0, which the e > 0 test drops.
    const int edges[] = {1,
                         u.GetSectionCount(),
                         u.m_nLevelIndex[0] + 1,
                         u.m_nLevelIndex[1] + 1,
                         u.m_nLevelIndex[2] + 1,
                         u.m_nLevelIndex[3] + 1,
                         u.m_nLevelIndex[4] + 1,
                         u.m_nLevelIndex[5] + 1,
                         u.m_nLevelIndex[6] + 1,
                         u.m_nLevelIndex[7] + 1};
    bool edge = false;
    for (int e : edges)
        edge = edge || (e > 0 && e == pos);
    // This has to come before the test on first positions: position 1 on the lower level of a
    // stacked unit is an edge and answers true here, while the next test would answer false. In a
    // unit of one unstacked box, that next test wins over the one on last positions, so the answer
    // is false.
    if (edge && stackedBefore) {
        m_bDrawsEndPanel = false;
        return true;
    }
    // The first positions of either level.
    if (pos == 1 || pos == u.m_nLevelIndex[4] + 1 || pos == u.m_nLevelIndex[0] + 1)
        return false;
    // The last positions: after the split on the lower level, of the unit, of the upper level.
    if (pos == u.m_nLevelIndex[7] + 1 || pos == u.GetSectionCount() || pos == u.m_nLevelIndex[3] + 1 ||
        pos == u.m_nLevelIndex[1] + 1) {
        m_bDrawsEndPanel = false;
        return true;
    }
    // Unlike FanAhead, this scans from the start of the unit without regard to the split. The
    // second bound keeps the index within the unit if the position exceeds the section count.
    bool fan = false;
    for (int i = 0; i < pos && i < u.GetSectionCount(); ++i)
        if (const CBaseSect *s = u.GetSection(i); s && s->m_nType == SECT_FAN)
            fan = true;
    // On the lower level of a stacked unit the answer to the fan test is reversed.
    return stackedBefore ? !fan : fan;
}

// ---- the composed picture ---------------------------------------------------------

namespace {

// A missing box gives -1, which matches none of the kinds compared against (604, 605, 606).
int Kind205(const CBaseSect *b) { return b ? b->GetAccessoryValue(kLinkedKind) : -1; }

} // namespace

// X supplies the accessory values, while the rectangle that grows is this box's own, so a linked
// box's outlet still counts in the size of the box being drawn. In r, y1 is the bottom and y2 the
// top.
void CCamereMiscela::DrawVerticalOutlet(QPainter *dc, CCamereMiscela &X, const CRectD &r, bool secondForm)
{
    PartHolder part;
    part.dc = dc;
    const double rw = r.x2 - r.x1;
    const bool stacked = m_pOffer && m_pOffer->Verticale;
    // Draws upward from bottom and raises the top of m_rcPicture if the part reaches above it; the
    // top is never lowered. With r 100 wide, r.y1 at 400 and a part of 200 by 150, the height is
    // 75, and an offset of 0.3 puts the part between 295 and 370.
    const auto place = [&](double bottom, double height) {
        part.draw(r.x1, bottom - height, r.x2, bottom);
        m_rcPicture.setTop(std::min(m_rcPicture.top(), int(bottom - height)));
    };
    if (!secondForm) {
        const bool outlet = (X.m_nType == SECT_MIXING_BOX_1 && X.GetAccessoryValue(kOwnKind) != 52) ||
                            (X.m_nType == SECT_MIXING_BOX_3 && X.GetAccessoryValue(kLinkedKind) != 605);
        if (outlet && part.load(QStringLiteral("salverticale.emf")))
            place(r.y1 - 0.3 * rw, rw * part.h() / part.w());
        const bool joint = (X.m_nType == SECT_MIXING_BOX_1 && (X.GetAccessoryValue(kOwnJoint) == 55 || X.GetAccessoryValue(kLinkedJoint) == 89)) ||
                           (X.m_nType == SECT_MIXING_BOX_3 && X.GetAccessoryValue(kLinkedJoint) == 89);
        if (joint && part.load(QStringLiteral("giunto.emf")))
            place(r.y1 - 0.02 * rw, rw * part.h() / part.w());
        return;
    }
    // The second form, used for three-damper boxes, does not look at X's type. When stacked and X
    // has a linked box of its own, bottom - height comes to r.y2, so the part's upper edge meets
    // the rectangle's; in the other cases it is placed from r.y1.
    if (X.GetAccessoryValue(kLinkedKind) != 605 && part.load(QStringLiteral("salverticale.emf"))) {
        const double height = rw * part.h() / part.w();
        double bottom;
        if (!stacked)
            bottom = r.y1 - 0.34 * rw;
        else if (!X.m_pLinkedBox1)
            bottom = r.y1 - 0.25 * rw;
        else
            bottom = r.y2 + height; // standing on the rectangle's top
        place(bottom, height);
    }
    if (X.GetAccessoryValue(kLinkedJoint) == 89 && part.load(QStringLiteral("giunto.emf"))) {
        double height = rw * part.h() / part.w();
        if (Metafile(dc))
            height *= DeviceRatio(dc);
        place(r.y1 - 0.03 * rw, height);
    }
}

// The height is fixed by r and the width follows from the part's proportions, corrected by the
// device ratio on a metafile. The outlet lies to the left of r.x1 unless inside or bare is set,
// when it starts at r.x1; bare also selects another picture.
void CCamereMiscela::DrawHorizontalOutlet(QPainter *dc, CCamereMiscela &X, const CRectD &r, bool inside, bool bare)
{
    PartHolder part;
    part.dc = dc;
    const double rh = r.y1 - r.y2;
    const double ratio = Metafile(dc) ? DeviceRatio(dc) : 1.0;
    double edge = r.x1;
    if (part.load(bare ? QStringLiteral("serrsupRecForoVert.emf") : QStringLiteral("salorizzontale.emf"))) {
        const double w = rh * part.w() / part.h() * ratio;
        const double x0 = (inside || bare) ? r.x1 : r.x1 - w;
        part.draw(x0, r.y2, x0 + w, r.y1);
        edge = x0;
    }
    const bool boxKind = X.m_nType == SECT_MIXING_BOX_1 || X.m_nType == SECT_MIXING_BOX_3;
    // Adds a part to the left of what is already drawn and moves edge along, so the call order
    // sets the layout: the grille next to the outlet, the joint outside it. With r 200 high, r.x1
    // at 300 and parts of 50 by 100, the outlet takes 200 to 300, the grille 100 to 200 and the
    // joint 0 to 100. If the outlet does not load, the row starts at r.x1.
    const auto before = [&](const QString &name) {
        if (!part.load(name))
            return;
        const double w = rh * part.w() / part.h() * ratio;
        part.draw(edge - w, r.y2, edge, r.y1);
        edge -= w;
    };
    if (boxKind && X.GetAccessoryValue(kLinkedGrille) == 87)
        before(QStringLiteral("grigliap.emf"));
    if (boxKind && X.GetAccessoryValue(kLinkedJoint) == 89)
        before(QStringLiteral("giuntov.emf"));
    if (r.y2 < m_rcPicture.top())
        m_rcPicture.setTop(int(r.y2));
}

// The side outlet picture of a damper on the inspection side.
void CCamereMiscela::DrawSidePart(QPainter *dc, const QString &name, double left, double right, double bottom,
                                  double top)
{
    PartHolder part;
    part.dc = dc;
    if (part.load(name))
        part.draw(left, top, right, bottom);
}

// Expects m_pOffer to be set and m_rcPicture to hold the body already; DrawPicture sees to both. W
// is passed on separately because the three-damper drawing uses the body width apart from the
// edges.
void CCamereMiscela::DrawParts(QPainter *dc, double L, double T, double Rt, double B, double W)
{
    COffer &u = *m_pOffer;
    const double w = Rt - L, h = B - T;
    const CRectD R = CRectD::FromEdges(L, Rt, B, T);
    const bool stacked = u.Verticale != 0;
    const bool meta = Metafile(dc);
    const int pos = m_nPosition;
    const int acc21 = GetAccessoryValue(kOwnKind);
    const bool a = acc21 == 444, b = acc21 == 52;
    const int marker = u.m_nLineEndIndex;
    const bool otherHeight = u.GetHeightAt(-99) != u.AltezzaMacchina;

    if (m_nType == SECT_MIXING_BOX_1) {
        m_bDrawsStartPanel = false;
        const int acc26 = GetAccessoryValue(kOwnPlacement);
        if (acc26 == 61) {
            zolva::drawings::DrawTopOpening(*this, R, dc, this, false, 1, 2, a, b);
        } else if (acc26 == 62) {
            // With T at 100 and B at 500 the outlet runs from 128 to 450. On a metafile with a
            // differing height, top is worked out from the old bottom (450 - 0.94 * 322 = 147.32)
            // before bottom grows to 454.5, so the two lines cannot be swapped.
            double bottom = 0.9 * B, top = bottom - 0.92 * (bottom - T);
            if (meta) {
                if (stacked) {
                    top += 2;
                } else if (u.GetHeightAt(-99) > 0 && otherHeight) {
                    top = bottom - 0.94 * (bottom - top);
                    bottom *= 1.01;
                }
            }
            DrawSidePart(dc, acc21 == 51 ? QStringLiteral("sallaterale.emf") : QStringLiteral("sallaterale1.emf"),
                         L + 0.15 * w, L + 0.9 * w, bottom, top);
            if (stacked)
                zolva::drawings::DrawEndPanel(*this, dc, L, Rt, B, T, false, false);
        } else if (acc26 == 63 || acc26 == 442) {
            // Past a line end that is not a plenum the strip runs upright, so the opening goes on
            // top instead of at the front.
            if (!u.m_bLineEndAtPlenum && marker >= 1 && pos > marker)
                zolva::drawings::DrawTopOpening(*this, R, dc, this, false, 1, 2, a, b);
            else
                zolva::drawings::DrawFrontOpening(*this, R, dc, this, false, 1, 0, a, b);
        } else if (acc26 == 443) {
            DrawVerticalOutlet(dc, *this, R, false);
            if (stacked)
                zolva::drawings::DrawEndPanel(*this, dc, L, Rt, B, T, false, false);
        }
    } else if (m_nType == SECT_MIXING_BOX_2) {
        // Relies on the fan flag that DrawPicture sets before the parts are drawn.
        if (b && !m_infoSection.m_bFanUpstream)
            zolva::drawings::DrawStartPanel(*this, dc, L, Rt, B, T, false, false);
        const int acc26 = GetAccessoryValue(kOwnPlacement);
        if (acc26 == 62) {
            const double bottom = B - 0.25 * h;
            DrawSidePart(dc, acc21 == 51 ? QStringLiteral("sallaterale.emf") : QStringLiteral("sallaterale1.emf"),
                         L + 0.15 * w, L + 0.9 * w, bottom, bottom - 0.75 * (bottom - T));
        } else if (acc26 == 61) {
            zolva::drawings::DrawTopOpening(*this, R, dc, this, false, 1, 2, a, b);
            zolva::drawings::DrawStartPanel(*this, dc, L, Rt, B, T, false, false);
        } else if (acc26 == 63 || acc26 == 442) {
            zolva::drawings::DrawFrontOpening(*this, R, dc, this, false, 1, 0, a, b);
            if (IsLastInUnit())
                m_bDrawsEndPanel = false;
        }
        // The linked box brings the second damper. Its codes run parallel to the own ones: 93, 94,
        // 229 and 473 choose the drawings that 61, 62, 63 and 443 choose, and kinds 604, 605 and
        // 606 act like 51, 52 and 444.
        if (CCamereMiscela *d = m_pLinkedBox1.get()) {
            const bool a1 = Kind205(d) == 606, b1 = Kind205(d) == 605;
            switch (d->GetAccessoryValue(kLinkedPlacement)) {
            case 473: DrawVerticalOutlet(dc, *d, R, false); break;
            case 229:
                zolva::drawings::DrawFrontOpening(*this, R, dc, this, false, 1, 0, a1, b1);
                if (IsLastInUnit())
                    m_bDrawsEndPanel = false;
                break;
            case 93: zolva::drawings::DrawTopOpening(*this, R, dc, d, false, 1, 2, a1, b1); break;
            case 94: {
                const double bottom = B - 0.25 * h;
                double top = bottom - 0.75 * (bottom - T);
                if (meta)
                    top *= 1.05;
                DrawSidePart(dc, Kind205(d) == 604 ? QStringLiteral("sallaterale.emf") : QStringLiteral("sallaterale1.emf"),
                             L, Rt, bottom, top);
                break;
            }
            default: break;
            }
        }
    } else if (m_nType == SECT_MIXING_BOX_3) {
        DrawThreeDamperParts(dc, L, T, Rt, B, W);
    }
    // The closing panel.
    if (!stacked && marker == -1)
        zolva::drawings::DrawEndPanel(*this, dc, L, Rt, B, T, false, false);
}

void CCamereMiscela::DrawThreeDamperParts(QPainter *dc, double L, double T, double Rt, double B, double W)
{
    COffer &u = *m_pOffer;
    const double w = Rt - L, h = B - T;
    const bool stacked = u.Verticale != 0;
    const bool meta = Metafile(dc);
    const int pos = m_nPosition;
    const bool otherHeight = u.GetHeightAt(-99) != u.AltezzaMacchina;
    PartHolder part;
    part.dc = dc;
    // 1. The opening panel of a box at the unit's start.
    if (pos == 1 && !stacked) {
        // The panel goes outside the body, ending at L, with its width taken from the file's
        // proportions at body height. m_rcPicture is widened to the left for it, but the advance
        // of a drawing pass is measured from L and does not include it.
        if (part.load(HasFeet(u) ? QStringLiteral("apreSMp.emf") : QStringLiteral("apreSM.emf"))) {
            const double left = L - h * part.w() / part.h();
            part.draw(left, T, L, B);
            m_rcPicture.setLeft(int(left));
        }
    }
    // A side outlet in the lower part, by the metafile's own measure.
    const auto sideLower = [&](const QString &name, double left, double right, bool rightAnchored) {
        // With T at 100 and B at 500 this gives 400 and 175 on an ordinary device. On a metafile
        // the unchanged height gives 360 and 189.8, a differing one 404 and 205.74. The final top
        // is taken from the corrected bottom, so it must come last.
        double bottom = B - 0.25 * h;
        double top = bottom - 0.75 * (bottom - T);
        if (meta) {
            if (otherHeight) {
                top = bottom - 0.94 * (bottom - top);
                bottom *= 1.01;
            } else {
                bottom *= 0.9;
            }
            // On a metafile the outlet grows from 40 to 42 percent of the body width. The edge on
            // the box's side stays put and the inner one moves.
            if (rightAnchored)
                left = Rt - 1.05 * 0.4 * w;
            else
                right = L + 1.05 * 0.4 * w;
            top = bottom - 0.92 * (bottom - top);
        }
        DrawSidePart(dc, name, left, right, bottom, top);
    };
    // 2. The first damper, on the box itself.
    {
        const bool a = Kind205(this) == 606, b = Kind205(this) == 605;
        switch (GetAccessoryValue(kLinkedPlacement)) {
        case 93:
            if (stacked)
                zolva::drawings::DrawTopOpening(*this, CRectD::FromEdges(L + 0.15 * w, L + 0.15 * w + W, B, T), dc,
                                                this, false, 1, 2, a, b);
            else
                zolva::drawings::DrawTopOpening(*this, CRectD::FromEdges(L, L + 0.45 * w, B, T), dc, this, false, 1, 2,
                                                a, b);
            break;
        case 229:
            if (stacked) {
                // With T at 100 and B at 500 the first outlet spans 140 to 248. The third damper's
                // numbers further down give 340 to 444, so the two stay in separate halves of the
                // stacked box. Unstacked, this placement draws nothing here.
                const double top = T + 0.1 * h;
                DrawHorizontalOutlet(dc, *this, CRectD::FromEdges(L, Rt, B - 0.7 * (B - top), top), a, b);
            }
            break;
        case 94: {
            const QString name = b ? QStringLiteral("sallaterale1.emf") : QStringLiteral("sallaterale.emf");
            if (stacked) {
                const double right = Rt - 0.2 * w, bottom = B - 0.57 * h;
                DrawSidePart(dc, name, L + 0.1 * (right - L), right, bottom, T + 0.08 * (bottom - T));
            } else {
                sideLower(name, L, L + 0.4 * w, false);
            }
            break;
        }
        case 473:
            if (stacked)
                DrawVerticalOutlet(dc, *this, CRectD::FromEdges(Rt - 0.9 * w, Rt, B, T), true);
            else
                DrawVerticalOutlet(dc, *this, CRectD::FromEdges(L, L + 0.4 * w, B, T), true);
            break;
        default: break;
        }
    }
    // 3. The outlet of the first linked box.
    if (m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kFirstLinkedKind) == 673) {
        if (stacked) {
            if (part.load(QStringLiteral("salverticale.emf"))) {
                double bottom = 0.585 * B;
                const double right = Rt - 0.2 * w;
                double left = L + 0.25 * (right - L);
                if (meta) {
                    bottom *= 1.1;
                    left *= 1.1;
                }
                const double height = 0.6 * w * part.h() / part.w();
                part.draw(left, bottom - height, right, bottom);
            }
        } else if (part.load(QStringLiteral("salorizzontale.emf"))) {
            // With T at 100 and B at 500 this runs from 193.8 to 368. The metafile factor is
            // applied after top is fixed, so it changes the height, and the width taken from that
            // height follows.
            double bottom = B - 0.33 * h;
            const double top = bottom - 0.65 * (bottom - T);
            if (meta)
                bottom *= otherHeight ? 1.05 : 0.9;
            const double right = Rt - 0.36 * w;
            const double left = right - (bottom - top) * part.w() / part.h();
            part.draw(left, top, right, bottom);
        }
    }
    // 4. The third damper, on the second linked box.
    if (CCamereMiscela *d = m_pLinkedBox2.get()) {
        // Mirrors the first damper on the other side: unstacked, the top openings take 45 percent
        // from each end and the vertical outlets 40 percent, leaving the middle free.
        const bool a = Kind205(d) == 606, b = Kind205(d) == 605;
        switch (d->GetAccessoryValue(kLinkedPlacement)) {
        case 93:
            if (!stacked)
                zolva::drawings::DrawTopOpening(*this, CRectD::FromEdges(Rt - 0.45 * w, Rt, B, T), dc, d, false, 1, 2,
                                                a, b);
            break;
        case 229:
            if (stacked) {
                const double top = T + 0.6 * h;
                DrawHorizontalOutlet(dc, *d, CRectD::FromEdges(L, Rt, B - 0.35 * (B - top), top), a, b);
            }
            break;
        case 473:
            // The extra 10 only shows when the second linked box has a linked box itself, since
            // DrawVerticalOutlet reads the rectangle's top in that case alone.
            if (stacked)
                DrawVerticalOutlet(dc, *d, CRectD::FromEdges(Rt - 0.8 * w, Rt, B, T + 10), true);
            else
                DrawVerticalOutlet(dc, *d, CRectD::FromEdges(Rt - 0.4 * w, Rt, B, T), true);
            break;
        case 94: {
            const QString name = b ? QStringLiteral("sallaterale1.emf") : QStringLiteral("sallaterale.emf");
            if (stacked) {
                const double right = Rt - 0.2 * w, bottom = 0.932 * B;
                DrawSidePart(dc, name, L + 0.1 * (right - L), right, bottom, bottom - 0.425 * (bottom - T));
            } else {
                sideLower(name, Rt - 0.4 * w, Rt, true);
            }
            break;
        }
        default: break;
        }
    }
    // 5. A stacked unit's first box closes both levels.
    if (pos == 1 && stacked) {
        // The upper half is closed only when PosRipresa is 0 and the lower half only when the box
        // is the sole section. With further sections the right edge is set back to the body's, as
        // the advance is measured to it.
        if (u.PosRipresa == 0)
            zolva::drawings::DrawEndPanel(*this, dc, L, Rt, B - 0.5 * h, T, false, false);
        if (u.GetSectionCount() == 1)
            zolva::drawings::DrawEndPanel(*this, dc, L, Rt, B, B - 0.5 * h, false, false);
        else
            m_rcPicture.setRight(int(Rt));
    }
}

int CCamereMiscela::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool draw)
{
    // Reset on each pass, ahead of the early return and of LoadPicture and DrawParts, which may
    // switch it off again.
    m_bDrawsEndPanel = true;
    if (!m_pOffer || m_mapAccessori.isEmpty())
        return 0;
    COffer &u = *m_pOffer;
    const int pos = m_nPosition;
    // A fan before the box on its level.
    bool fanBefore = false;
    // Walks back along the line until no section is left; the flag must be stored before DrawParts
    // reads it.
    for (int n = 1;; ++n) {
        const CBaseSect *s = u.GetPrevSectionOnLine(pos, n);
        if (!s)
            break;
        fanBefore = fanBefore || s->m_nType == SECT_FAN;
    }
    m_infoSection.m_bFanUpstream = fanBefore ? 1 : 0;
    // Must run before the picture's size is read and the body drawn, because it fills m_picture
    // and sets the trim.
    LoadPicture(0);

    double L = left, Rr = right;
    double T = std::min(base, top), B = std::max(base, top);
    const bool stacked = u.Verticale != 0;
    const bool upper = IsUpperLevel();
    const int acc26 = GetAccessoryValue(kOwnPlacement), acc21 = GetAccessoryValue(kOwnKind);
    const int marker = u.m_nLineEndIndex;
    const bool plenumMarker = u.m_bLineEndAtPlenum != 0;
    const bool split = u.PosRipresa != -1;

    // 3. A two-damper box's body leaves room for the front outlets before it.
    if (m_nType == SECT_MIXING_BOX_2) {
        const bool placeOk = (!split || pos <= u.PosRipresa) && !fanBefore && (pos >= 2 || (pos == 1 && stacked));
        if (placeOk) {
            zolva::platform::CEMF front;
            if (front.Load(zolva::platform::joinPath(AppState().m_strDisegniPath, QStringLiteral("frontalecentro.emf"))) &&
                front.GetHeight() > 0) {
                // This is the width of the front picture at body height: a body 400 high and a
                // picture of 50 by 200 give 100. The own outlet and the linked box's outlet each
                // add one such width, so L can move twice.
                const double shift = (B - T) * front.GetWidth() / front.GetHeight();
                if (acc26 == 63 && acc21 == 51)
                    L += shift;
                const CCamereMiscela *b1 = m_pLinkedBox1.get();
                if (b1 && b1->GetAccessoryValue(kLinkedPlacement) == 229 && b1->GetAccessoryValue(kLinkedKind) == 604)
                    L += shift;
            }
        }
    }
    // 4. The upper level stands above the given rectangle.
    if (upper) {
        // The given top becomes the bottom, and the height comes from the overlap of the section
        // at the split. With T at 300 an overlap of 120.7 gives 180 to 300; a missing section or
        // an overlap below 1 falls back to a height of 80.
        B = T;
        CBaseSect *at = u.GetSection(u.GetSplitOrUpperEnd());
        const double newTop = T - std::trunc(at ? at->m_dOverlap : 0.0);
        T = newTop == T ? T - 80 : newTop;
    }
    // 5-6. Upright after a line end that is not a plenum; the width.
    const bool vertical = !plenumMarker && marker != -1 && pos - 1 > marker;
    const double pw = m_picture.GetWidth(), ph = m_picture.GetHeight();
    // Normally the extent along the strip: a given width when printing scaled, a percentage of the
    // height when scaling is off or the picture has no size, otherwise the picture's proportions.
    // In an upright strip it is used as a height: a width of 100 and a picture of 200 by 400 give
    // 200.
    double W;
    if (AppState().m_bPrintScaledNow && !vertical && left != 0 && right != 0 && !u.m_bRightToLeft)
        W = Rr - L;
    else if (!AppState().m_bDrawScaled || pw <= 0 || ph <= 0)
        W = (B - T) / 100.0 * m_nPictureWidthShare;
    else if (vertical)
        W = (Rr - L) * ph / pw;
    else
        W = (B - T) * pw / ph;
    // 7. Placement.
    if (u.m_bRightToLeft) {
        // Right to left, the right edge stays fixed; upright, the bottom does; otherwise the left
        // edge. In the last case upper boxes up to the split are then moved to the left of it.
        L = Rr - W;
    } else if (vertical) {
        T = B - W;
    } else {
        Rr = L + W;
        if (upper && pos <= u.GetSplitOrUpperEnd() + 1) {
            Rr = L;
            L -= W;
        }
    }
    // Past a plenum line end the edges change places: L 100 and W 50 become L 150 and Rr 99. L is
    // then the larger value, which is why the white band takes the minimum and maximum, and a
    // measuring pass returns 99 - 150 = -51.
    if (plenumMarker && marker >= 0 && pos > marker) {
        const double oldLeft = L;
        L += W;
        Rr = oldLeft - 1;
    }
    // 8.
    if (m_nType == SECT_MIXING_BOX_1 && acc26 == 63 && acc21 != 52 && acc21 != 444 && pos < u.PosRipresa && stacked &&
        pos == 1) {
        L -= 9;
        Rr -= 9;
    }
    // 9. The body.
    if (draw && dc) {
        m_picture.Draw(*dc, QRectF(QPointF(L, T), QPointF(Rr, B)), m_nPictureLeftTrim, m_nPictureBottomTrim);
        const int brand = AppState().m_nBrand;
        if ((brand == 2 || brand == 3 || brand == 7) && HasFeet(u) && m_nPictureBottomTrim == 0) {
            // The name is asked from the picture because m_strPictureName never keeps the feet
            // mark. A name ending in "sep" ends in "p" on its own and must not pass for a feet
            // picture. Where the feet picture is not in use, a white band covers the bottom of the
            // body.
            const QString loaded = QFileInfo(m_picture.GetFileName()).completeBaseName();
            const bool feetFile = loaded.endsWith(QLatin1Char('p')) && !loaded.endsWith(QLatin1String("sep"));
            if (!feetFile) {
                const int band = !stacked ? 10 : (u.m_bBitmapRendering ? 13 : 8);
                dc->fillRect(QRectF(QPointF(std::min(L, Rr), B - band), QPointF(std::max(L, Rr), B)), Qt::white);
            }
        }
    }
    // 10.
    m_rcPicture = QRect(QPoint(int(L), int(T)), QPoint(int(Rr), int(B)));
    if (draw)
        DrawParts(dc, L, T, Rr, B, W);
    // The advance.
    const int height = m_rcPicture.bottom() - m_rcPicture.top();
    // An upright strip advances by height, which includes any outlet that raised the top while
    // drawing.
    if (vertical)
        return height;
    // A measuring pass draws no parts, so it sees the bare body; boxes before the split in a
    // stacked unit report W itself.
    if (!draw)
        return stacked && pos < u.PosRipresa ? int(W) : m_rcPicture.right() - m_rcPicture.left();
    return m_rcPicture.right() - int(L);
}
