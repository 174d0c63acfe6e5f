// The mixing box's body picture in the unit strip: its name by the box's
// kind, its place in the unit and the base, the end-panel flags and the
// bottom cut that go with it; and the mirror answer of the base drawing.

#include "sections/other/CamereMiscela.h"

#include "app/AppState.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Paths.h"

namespace {

bool HasFeet(const COffer &u) { return u.Basamento == 2 || u.Basamento == 4; }

} // namespace

bool CCamereMiscela::IsLastInUnit()
{
    return (m_pOffer && m_nPosition == m_pOffer->GetSectionCount()) || IsLastOfLine();
}

bool CCamereMiscela::FanAhead() const
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int own = m_nPosition - 1;
    const int from = u.PosRipresa != -1 && m_nPosition >= u.PosRipresa ? u.PosRipresa : 0;
    for (int i = from; i < own; ++i)
        if (const CBaseSect *s = u.GetSection(i); s && s->m_nType == SECT_FAN)
            return true;
    return false;
}

QString CCamereMiscela::LoadPicture(int)
{
    const QString standard = CBaseSect::LoadPicture(0);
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
    const auto addFeet = [&] {
        if (HasFeet(u)) {
            name += QLatin1Char('p');
            feet = true;
        }
    };
    if (m_nType == SECT_MIXING_BOX_1) {
        const int placement = GetAccessoryValue(26);
        if (placement == 0)
            return standard; // the standard picture stays as it is
        if (placement == 63 || placement == 442) {
            m_bDrawsStartPanel = false;
            name = QStringLiteral("apreSPAZIOsm");
            if (last) {
                name = GetAccessoryValue(21) == 444 ? QStringLiteral("chiudesmint") : QStringLiteral("chiudesm");
                m_bDrawsEndPanel = false;
            }
            if (pos > 1 && pos < count && !IsFirstOfLine())
                name = FanAhead() ? QStringLiteral("frontalecentro") : QStringLiteral("frontalecentro1");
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
        if (name != QLatin1String("2serrandeA"))
            addFeet();
    }

    // The bottom cut: what the base frame or the feet leave of the picture.
    const bool marker = u.m_nLineEndIndex != -1;
    const bool plenumCase = u.m_bLineEndAtPlenum && marker && pos - 1 > u.m_nLineEndIndex;
    const bool stackedCase = (pos <= u.PosRipresa && u.Verticale) || IsUpperLevel();
    if (plenumCase || stackedCase || u.Basamento == 1)
        m_nPictureBottomTrim = 11;
    else if (HasFeet(u))
        m_nPictureBottomTrim = 1;
    else if (u.Basamento == 3 || u.Basamento == 5)
        m_nPictureBottomTrim = 0;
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
        if (feet) {
            name.chop(1);
            feet = false;
        }
        name += QStringLiteral("vert");
    }
    m_picture.Load(zolva::platform::joinPath(g_strDisegniPath, name + QStringLiteral(".emf")));
    // The block files never carry the feet mark.
    m_strPictureName = (feet ? name.left(name.size() - 1) : name) + QStringLiteral(".emf");
    return m_strPictureName;
}

bool CCamereMiscela::MapFlag(bool)
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int pos = m_nPosition;
    const bool stackedBefore = pos <= u.PosRipresa && u.Verticale;
    if (m_nType == SECT_MIXING_BOX_2)
        return IsLastInUnit() || stackedBefore;
    if (m_nType != SECT_MIXING_BOX_1 || GetAccessoryValue(26) != 63)
        return false;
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
    bool fan = false;
    for (int i = 0; i < pos && i < u.GetSectionCount(); ++i)
        if (const CBaseSect *s = u.GetSection(i); s && s->m_nType == SECT_FAN)
            fan = true;
    return stackedBefore ? !fan : fan;
}
