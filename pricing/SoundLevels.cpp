// The unit's sound levels: for each air line the sound power that leaves
// the unit at the fan's inlet and outlet side, after the attenuation of the
// sections between the fan and the openings, and the sound power of the
// loudest fan; octave bands and A-weighted totals.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/PriceSheet.h"
#include "pricing/SectionPriceItems.h"
#include "model/SectionKinds.h"

#include <algorithm>
#include <cmath>

namespace {

// Subtracted from the bands 63 Hz to 8 kHz for the A-weighted total, dB.
constexpr std::array<double, 8> kAWeighting{26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.1, 1.1};
// Sections within this length behind the fan's outlet attenuate nothing, mm.
constexpr double kOutletNearField = 50.0;

bool FanReversed(const COffer &unit, const CBaseSect &fan)
{
    return unit.Verticale ? fan.IsArrangementMirrored() : fan.m_bReversed != 0;
}

struct Fan {
    CBaseSect *section = nullptr;
    CBaseSect::FanSoundPath sound;
    bool returnLine = false;
};

} // namespace

void zolva::pricing::CalcUnitSoundLevels(COffer &unit)
{
    for (auto &row : unit.m_SoundLevels)
        row.fill(0.0);

    std::vector<Fan> fans;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s || s->m_nType != SECT_FAN)
            continue;
        const IFanSection *kind = s->AsFan();
        const CBaseSect::FanSoundPath sound = s->GetSoundPath();
        if (!kind || !sound.inletLength)
            continue;
        *sound.inletLength = *sound.outletLength = 0.0;
        sound.inletBands->fill(0.0);
        sound.outletBands->fill(0.0);
        fans.push_back({s, sound, kind->ServesReturnLine()});
    }
    const Fan *fanA = nullptr; // the last fan of the first air line
    const Fan *fanB = nullptr; // the last fan of the second air line
    for (const Fan &fan : fans)
        (fan.returnLine ? fanB : fanA) = &fan;

    const CBaseSect *split = unit.PosRipresa != -1 ? unit.GetSection(unit.PosRipresa) : nullptr;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *s = unit.GetSection(i);
        if (!s || s->m_nType == SECT_FAN)
            continue;
        for (const Fan *fan : {fanA, fanB}) {
            if (!fan)
                continue;
            const int line = fan == fanA ? 0 : 1;
            // The split section belongs to both air lines.
            const bool counts = s->m_nLine == line || (split && split->GetPosition() == s->GetPosition());
            if (!counts)
                continue;
            zolva::pricing::PricingOf(*s)->LoadAttenuation(double(s->m_nType), false);
            const int p = fan->section->GetPosition() - 1;
            const bool reversed = FanReversed(unit, *fan->section);
            const bool inlet = (i < p && !reversed) || (i > p && reversed);
            if (inlet) {
                *fan->sound.inletLength += s->GetLength();
                s->SubtractAttenuation(fan->sound.inletBands->data());
            } else {
                *fan->sound.outletLength += s->GetLength();
                if (*fan->sound.outletLength > kOutletNearField)
                    s->SubtractAttenuation(fan->sound.outletBands->data());
            }
        }
    }

    double best = 0.0;
    for (const Fan &fan : fans) {
        const size_t r = fan.returnLine ? 2 : 0;
        CBaseSect &f = *fan.section;
        zolva::pricing::PricingOf(f)->LoadAttenuation(0.0, false);
        for (size_t k = 0; k < 8; ++k)
            unit.m_SoundLevels[r][k] = (*fan.sound.inletBands)[k] - f.m_dAttenuation[k];
        zolva::pricing::PricingOf(f)->LoadAttenuation(1.0, false);
        for (size_t k = 0; k < 8; ++k)
            unit.m_SoundLevels[r + 1][k] = (*fan.sound.outletBands)[k] - f.m_dAttenuation[k];
        const double loudest = *std::max_element(fan.sound.overallLevels->begin(), fan.sound.overallLevels->end());
        if (loudest > best) {
            for (size_t k = 0; k < 8; ++k)
                unit.m_SoundLevels[4][k] = (*fan.sound.soundPower)[k];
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
