// The joint between two casing modules (type 25).

#include "sections/joints/GiunzioneSect.h"

#include "model/Offer.h"
#include "pricing/SheetMetalParts.h"

#include <algorithm>
#include <cmath>

namespace {
// Takes the section out of a list of raw pointers without deleting it; the order of the others
// stays, and a section that is not in the list changes nothing.
void Forget(std::vector<CBaseSect *> &list, CBaseSect *section)
{
    list.erase(std::remove(list.begin(), list.end(), section), list.end());
    list.shrink_to_fit();
}

// A null section counts as no recovery, so callers can pass a neighbour that may not exist.
bool IsRecovery(const CBaseSect *s)
{
    return s && (s->m_nType == SECT_PLATE_RECOVERY || s->m_nType == SECT_ROTARY_RECOVERY);
}

// The neighbours that open or close the casing at a joint.
bool OpensCasing(const COffer &u, const CBaseSect *s)
{
    // The three-damper mixing box joins the two recovery types only in a stacked unit (Verticale
    // set); side by side it leaves the joint's picture plain.
    return IsRecovery(s) || (s && s->m_nType == SECT_MIXING_BOX_3 && u.Verticale);
}
} // namespace

CGiunzioneSect::CGiunzioneSect()
    : CBaseSectGrid(SECT_JOINT)
{
    m_nTypeTextId = 10420;
    m_nPictureWidthShare = 20;
    m_arrPriceItems.resize(2);
    m_strTemplate = QStringLiteral("Giunzione.ogl");
    m_nPressureDropIndex = 0;
}

CGiunzioneSect::~CGiunzioneSect()
{
    // The unit's list holds plain pointers, so a joint that went without leaving it would stay
    // there as a dangling entry.
    if (m_pOffer)
        Forget(m_pOffer->m_arrExtraJoints, this);
}

void CGiunzioneSect::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // Parts and times are rebuilt only when the machine, the real machine or the calculated flag
    // says so; a repeated call with the same pair ends here.
    if (machineId == m_nLastMachineId && u.IDMacchinaReale == m_nLastRealMachineId && m_bCalculated)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    // The joint reads no table of its own at this point, so there is no failed read to allow for
    // and the flag is set at once.
    m_bCalculated = 1;
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, SECT_JOINT, machineId);
    LoadTimes(-1, false);
}

int CGiunzioneSect::GetLength()
{
    // The allowance starts from 0 at each call so that it cannot build up. Outside execution type
    // 3 it is two panel thicknesses cut to a whole number: 25 mm panels give 50. An uncalculated
    // joint answers -1.
    m_nLengthAddition = 0;
    if (!IsCalculated())
        return -1;
    // Execution type 3 has no joint allowance of its own.
    if (m_pOffer && !m_pOffer->IsExecutionType3(false))
        m_nLengthAddition = int(2 * m_pOffer->GetPanelThickness(false));
    // The catalogue length, whatever the unit's manual dimensions say.
    if (m_nFixedLength == -1) {
        // With no fixed length the section data are loaded first, and the allowance is added to
        // the computed length on return, not stored in it.
        LoadSectionData(-1);
        return m_nComputedLength + m_nLengthAddition;
    }
    // A fixed length is returned as it stands, without the panel allowance.
    m_nComputedLength = m_nFixedLength;
    return m_nFixedLength;
}

double CGiunzioneSect::GetWeight()
{
    if (!IsCalculated())
        return 0.0;
    // The fraction is dropped, not rounded (12.9 becomes 12), and the stored value and the
    // returned one are the same.
    m_nWeight = std::int16_t(std::trunc(CBaseSect::GetWeight()));
    return m_nWeight;
}

QString &CGiunzioneSect::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
}

bool CGiunzioneSect::HasOwnPanels()
{
    if (m_pOffer) {
        const int count = m_pOffer->GetSectionCount();
        // Positions count from 1 and section indexes from 0, so the section before position 3 has
        // index 1. Position 1 gives -1, which is turned into the last index below.
        int index = m_nPosition - 2;
        if (index == -1)
            index = count - 1; // a joint in first place follows the unit's last section
        // A joint before this one is not asked. Two joints in a row, or a unit holding a single
        // joint that would find itself, therefore end in the base rule instead of calling each
        // other without end.
        if (index >= 0 && index < count)
            if (CBaseSect *before = m_pOffer->GetSection(index); before && before->m_nType != SECT_JOINT)
                return before->HasOwnPanels();
    }
    return CBaseSect::HasOwnPanels();
}

double CGiunzioneSect::InsertLayoutBlock(double left, double right, double top, double base, bool oriented)
{
    // Both end panels are switched off before the base class draws the block, so the joint's block
    // comes without them.
    m_bDrawsEndPanel = m_bDrawsStartPanel = false;
    const double r = ISectionDrawing::InsertLayoutBlock(left, right, top, base, oriented);
    if (!m_pOffer)
        return r;
    COffer &u = *m_pOffer;
    // The joint's entry is found by its zero-based section index, and the search stops at the
    // first match.
    for (infoQuota &q : u.m_arrJoints) {
        if (q.m_nSectionIndex != m_nPosition - 1)
            continue;
        // The mark goes to the middle of the joint: a block 100 wide that starts at 2000 gives
        // 2050.
        q.m_dLength = 0.5 * r + m_dLayoutStartX;
        // This holds just for the joint right behind the section that ends the line: with that
        // section at index 4 the joint has index 5, thus position 6. The mark then moves to the
        // joint's end plus what the line-end section's block returns.
        if (u.m_nLineEndIndex != -1 && !u.m_bLineEndAtPlenum && m_nPosition == u.m_nLineEndIndex + 2)
            if (CBaseSect *marker = u.GetSection(u.m_nLineEndIndex))
                q.m_dLength =
                    m_dLayoutEndX + zolva::drawings::InsertSectionLayoutBlock(*marker, 0.0, 0.0, 0.0, 0.0, false);
        break;
    }
    return r;
}

QString CGiunzioneSect::ChoosePictureName() const
{
    if (!m_pOffer)
        return QStringLiteral("giunzioneSM.emf");
    const COffer &u = *m_pOffer;
    // After a fan that ends the line the strip turns upright.
    const bool afterLineEnd = u.m_nLineEndIndex != -1 && !u.m_bLineEndAtPlenum && m_nPosition - 1 > u.m_nLineEndIndex;
    QString name = afterLineEnd ? QStringLiteral("giunzioneSMVert.emf") : QStringLiteral("giunzioneSM.emf");
    const CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
    const CBaseSect *prev = m_nPosition >= 2 ? u.GetSection(m_nPosition - 2) : nullptr;
    // The following section is asked first, so a joint between two opening sections takes its
    // picture from the next one. An opening section ahead gives the closing picture side by side
    // and the opening one when stacked.
    if (OpensCasing(u, next))
        name = u.Verticale ? QStringLiteral("ApreSM.emf") : QStringLiteral("ChiudeSM.emf");
    else if (OpensCasing(u, prev))
        name = QStringLiteral("ApreSM.emf");
    // The four characters of ".emf" are cut and "p.emf" put on: giunzioneSM.emf becomes
    // giunzioneSMp.emf. Beyond the line end the name stays without the letter.
    if ((u.Basamento == 2 || u.Basamento == 4) && !afterLineEnd)
        name = name.left(name.size() - 4) + QStringLiteral("p.emf");
    return name;
}

int CGiunzioneSect::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    // The name is chosen anew at each drawing because it depends on the neighbours and on the
    // unit's base, which can change between two drawings.
    m_strPictureName = ChoosePictureName();
    // The strip composes its name from the base name (adding its upright
    // variant after the line end itself).
    QString stem = m_strPictureName.left(m_strPictureName.size() - 4);
    // Without this cut the upright suffix would be in the base name already: giunzioneSMVert must
    // go on as giunzioneSM.
    if (stem.endsWith(QLatin1String("Vert")))
        stem.chop(4);
    m_strPictureBaseName = stem;
    return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
}
