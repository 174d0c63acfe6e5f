// The unit's sound levels: for each air line the sound power that leaves
// the unit at the fan's inlet and outlet side, after the attenuation of the
// sections between the fan and the openings, and the sound power of the
// loudest fan; octave bands and A-weighted totals.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/PriceSheet.h"
#include "sections/fans/VentMandata.h"

#include <algorithm>
#include <cmath>

namespace {

// Subtracted from the bands 63 Hz to 8 kHz for the A-weighted total, dB.
constexpr std::array<double, 8> kAWeighting{26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.1, 1.1};
// Sections within this length behind the fan's outlet attenuate nothing, mm.
constexpr double kOutletNearField = 50.0;

bool FanReversed(const COffer &unit, const CVentMandata &fan)
{
    return unit.Verticale ? fan.m_bInverted != 0 : fan.m_bReversed != 0;
}

} // namespace

void zolva::pricing::CalcUnitSoundLevels(COffer &unit)
{
    for (auto &row : unit.m_SoundLevels)
        row.fill(0.0);

    std::vector<CVentMandata *> fans;
    CVentMandata *fanA = nullptr; // the last fan of the first air line
    CVentMandata *fanB = nullptr; // the last fan of the second air line
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s || s->m_nType != SECT_FAN)
            continue;
        auto *fan = dynamic_cast<CVentMandata *>(s);
        if (!fan)
            continue;
        fan->m_dInletLength = fan->m_dOutletLength = 0.0;
        fan->m_dInletBands.fill(0.0);
        fan->m_dOutletBands.fill(0.0);
        fans.push_back(fan);
        (fan->m_bReturnFan ? fanB : fanA) = fan;
    }

    const CBaseSect *split = unit.PosRipresa != -1 ? unit.GetSection(unit.PosRipresa) : nullptr;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s || s->m_nType == SECT_FAN)
            continue;
        for (CVentMandata *fan : {fanA, fanB}) {
            if (!fan)
                continue;
            const int line = fan == fanA ? 0 : 1;
            // The split section belongs to both air lines.
            const bool counts = s->m_nLine == line || (split && split->GetPosition() == s->GetPosition());
            if (!counts)
                continue;
            s->LoadAttenuation(double(s->m_nType), false);
            const int p = fan->GetPosition() - 1;
            const bool reversed = FanReversed(unit, *fan);
            const bool inlet = (i < p && !reversed) || (i > p && reversed);
            if (inlet) {
                fan->m_dInletLength += s->GetLength();
                s->SubtractAttenuation(fan->m_dInletBands.data());
            } else {
                fan->m_dOutletLength += s->GetLength();
                if (fan->m_dOutletLength > kOutletNearField)
                    s->SubtractAttenuation(fan->m_dOutletBands.data());
            }
        }
    }

    double best = 0.0;
    for (CVentMandata *fan : fans) {
        const size_t r = fan->m_bReturnFan ? 2 : 0;
        fan->LoadAttenuation(0.0, false);
        for (size_t k = 0; k < 8; ++k)
            unit.m_SoundLevels[r][k] = fan->m_dInletBands[k] - fan->m_dAttenuation[k];
        fan->LoadAttenuation(1.0, false);
        for (size_t k = 0; k < 8; ++k)
            unit.m_SoundLevels[r + 1][k] = fan->m_dOutletBands[k] - fan->m_dAttenuation[k];
        const double loudest = *std::max_element(fan->m_dOverallLevels.begin(), fan->m_dOverallLevels.end());
        if (loudest > best) {
            for (size_t k = 0; k < 8; ++k)
                unit.m_SoundLevels[4][k] = fan->m_dSoundPower[k];
            unit.m_SoundLevels[4][0] = 0.0;
            best = loudest;
        }
    }

    for (auto &row : unit.m_SoundLevels) {
        double t = 0.0;
        for (size_t k = 0; k < 8; ++k)
            t += std::pow(10.0, (row[k] - kAWeighting[k]) / 10.0);
        if (t > 0.0)
            t = 10.0 * std::log10(t);
        // Eight silent bands still sum to about 7 dB(A): no level.
        if (t <= 10.0)
            t = 0.0;
        row[8] = t;
    }
}
