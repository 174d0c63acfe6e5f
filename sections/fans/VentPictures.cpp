// The fan's pictures in the unit schematic: its own picture by the fan
// arrangement (also the stem of its drawing blocks), the outlet damper and
// the flexible joint at its outlet.

#include "sections/fans/VentMandata.h"

#include "platform/AppState.h"
#include "model/Offer.h"

#include <QDir>
#include <QPainter>

using namespace fan_option;

namespace {

QString PictureFile(const QString &name) { return QDir(AppState().m_strDisegniPath).filePath(name); }

} // namespace

// Plug fans are settled before the switch, so the arrangement has no influence on their picture.
// For other fans an unlisted arrangement gives an empty stem, which OnAccessoryChanged must
// handle. Example: arrangement 149 with a standby motor value of 880 gives "Vent2SMRIS".
QString CVentMandata::FanPictureStem(int arrangement) const
{
    const QString suffix = GetAccessoryValue(kStandbyMotor) == 880 ? QStringLiteral("RIS") : QString();
    if (GetAccessoryValue(kFanType) == kPlugFan)
        return (IsEcFan() ? QStringLiteral("ECBLUE") : QStringLiteral("Plugfan")) + suffix;
    switch (arrangement) {
    case 148: return QStringLiteral("Vent1ASM") + suffix;
    case 149: return QStringLiteral("Vent2SM") + suffix;
    case 150: return QStringLiteral("Vent3SM") + suffix;
    case 176: return QStringLiteral("Vent1BSM") + suffix;
    default: return QString();
    }
}

// DrawPicture also calls this with id 52 on each run, so the picture name, the plan flag and the
// loaded picture follow the current options. The arrangement comes from valueId, not from the
// stored accessory.
void CVentMandata::OnAccessoryChanged(long accessoryId, long valueId)
{
    if (accessoryId != 52)
        return;
    m_picture.Load(PictureFile(QStringLiteral("Vent1ASM.emf")));
    // The conditional operator binds last: the whole "or" is its condition, and either reason
    // alone sets the flag to 1.
    m_bPlanPlacement = GetAccessoryValue(kStandbyMotor) == 880 || (m_pOffer && m_pOffer->TIPOVENT == 2) ? 1 : 0;
    const QString stem = FanPictureStem(int(valueId));
    // An unknown arrangement leaves the previous overlap in place.
    if (!stem.isEmpty())
        m_dOverlap = 0.0;
    m_strPictureBaseName = stem;
    m_strPictureName = stem.isEmpty() ? QString() : stem + QStringLiteral(".emf");
    // No name: the picture stays unloaded.
    m_picture.Load(stem.isEmpty() ? QString() : PictureFile(m_strPictureName));
    m_bUpdateRequest = 1;
}

// Returns the section's drawn width. When only measuring (draw false) or without an offer, this is
// the base class's width; otherwise dampers and joints on the unmirrored side can widen it.
int CVentMandata::DrawPicture(QPainter *dc, int L, int B, int R, int T, bool draw)
{
    const bool plug = GetAccessoryValue(kFanType) == kPlugFan;
    int a = GetAccessoryValue(kOutlet);
    // Changes the local value only; the stored accessory keeps 149.
    if (m_bReturnFan && a == 149)
        a = 148;
    OnAccessoryChanged(52, a);
    const int a57 = GetAccessoryValue(kOutletDamper);
    m_bDrawsEndPanel = true;
    int w = ISectionDrawing::DrawPicture(dc, L, B, R, T, draw);
    if (!draw || !m_pOffer)
        return w;
    COffer &u = *m_pOffer;
    const int H = B - T;
    const bool mirrored = m_bReversed != 0;
    const bool overpressure = a57 == 514;
    const int count = u.GetSectionCount();
    // Positions are compared with the count itself: of 5 sections, position 4 is second to last
    // and position 5 is last.
    const bool secondToLast = m_nPosition == count - 1;
    const bool last = m_nPosition == count;
    const bool stackedBeforeSplit = u.Verticale && m_nPosition <= u.PosRipresa;
    const int a282 = GetAccessoryValue(kPlugDischarge);
    // A plug fan's outlet side comes from its discharge option: below, front shares the branches
    // of arrangement 176 and top those of 149.
    const bool front = plug && a282 == 887, top = plug && a282 == 889;

    // Draws a picture of the drawings folder into [left, right] x [t, b];
    // a missing side follows from the picture's aspect ratio. Returns its
    // width, 0 when the picture is missing.
    CEMF picture;
    // Equal left and right ask for the width, equal t and b for the height. With an aspect of 2
    // and a height of 100, the width becomes 50.
    const auto place = [&](const QString &name, int left, int t, int right, int b) {
        if (!picture.Load(PictureFile(name)))
            return 0;
        const double aspect = picture.GetAspectRatio(); // height / width
        if (right == left && aspect > 0.0)
            right = left + int((b - t) / aspect);
        // The height grows upwards from b, so a call with T for both edges puts the picture on top
        // of the section.
        if (t == b && aspect > 0.0)
            t = b - int((right - left) * aspect);
        int x1 = left, x2 = right;
        if (mirrored) { // the outlet lies on the left: drawn leftwards from the left edge
            x1 = m_rcDraw.left();
            x2 = x1 - (right - left);
        }
        // Without a painter nothing is drawn, yet the width is still returned for the layout.
        if (dc)
            picture.Draw(*dc, QRectF(QPointF(x1, t), QPointF(x2, b)));
        return right - left;
    };
    const auto damperName = [overpressure](const char *stem) {
        return QString::fromLatin1(stem) + (overpressure ? QStringLiteral("sovr.emf") : QStringLiteral(".emf"));
    };

    int verticalLeft = L, verticalRight = R;
    if (a57 != 160 && a57 != -1) {
        if (stackedBeforeSplit) {
            if (a == 149) {
                verticalLeft = L + int(0.48 * w);
                verticalRight = verticalLeft + int(0.45 * w);
                // With L = 0 and w = 200 the damper spans 96 to 186.
                place(damperName("salverticale"), verticalLeft, T, verticalRight, T);
            } else {
                m_rcDraw.setRight(R);
            }
        } else if (!m_bUpperLevel) {
            int added = 0;
            if (a == 148 && !plug) {
                if (secondToLast || (IsFirstOfLine() && mirrored)) {
                    // The smaller picture takes just a band of the side: with H = 100 it runs from
                    // T + 11 to T + 47. The other case uses the full height.
                    const int t = T + int(0.11 * H);
                    added = place(damperName("salorizzontalerota1"), L + w, t, L + w, t + int(0.36 * H));
                } else {
                    added = place(damperName("salorizzontalerota"), L + w, T, L + w, B);
                }
            } else if ((a == 176 && !plug) || front) {
                if (secondToLast || (IsFirstOfLine() && mirrored) || (IsLastOfLine() && !mirrored)) {
                    const int t = T + int(0.255 * H);
                    added = place(damperName("salorizzontalerota1"), L + w, t, L + w, t + int(0.51 * H));
                } else {
                    added = place(damperName("salorizzontalerota2"), L + w, T, L + w, B);
                }
            }
            // A mirrored damper lies left of the section, so it must not push the right edge
            // outwards.
            if (!last && !mirrored)
                w += added;
            if ((a == 149 && !plug) || top) {
                verticalLeft = L + int(0.505 * w);
                verticalRight = verticalLeft + int(0.46 * w);
                place(damperName("salverticale"), verticalLeft, T, verticalRight, T);
            }
        }
    }

    const bool damper = a57 != 160 && a57 != -1;
    if (GetAccessoryValue(kAntiVibrationJoint) == 157 && (IsFirstOfLine() || IsLastOfLine()) && !stackedBeforeSplit && !m_bUpperLevel) {
        const int a2 = GetAccessoryValue(kOutlet);
        const QString joint = QStringLiteral("giuntov.emf");
        int added = 0;
        if (a2 == 148 && !plug) {
            // Behind a damper the joint has the section's full height, moved down by 2.5 percent;
            // directly on the fan it covers 39 percent.
            const int t = damper ? T + int(0.025 * H) : T + int(0.105 * H);
            added = place(joint, damper ? R : L + w, t, damper ? R : L + w, damper ? t + H : t + int(0.39 * H));
        } else if ((a2 == 176 && !plug) || front) {
            const int t = damper ? T : T + int(0.29 * H);
            added = place(joint, damper ? R : L + w, t, damper ? R : L + w, damper ? B : t + int(0.51 * H));
        } else if ((a2 == 149 && !plug) || top) {
            const bool onDamper = a57 == 159;
            // Value 159 reuses the span held in verticalLeft and verticalRight, which is why those
            // are declared outside the damper block.
            const int left = onDamper ? verticalLeft : L + int(0.49 * w);
            const int right = onDamper ? verticalRight : left + int(0.41 * w);
            place(QStringLiteral("giunto.emf"), left, T, right, T);
        }
        if (!mirrored)
            w += added;
    }
    return w;
}
