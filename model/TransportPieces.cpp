#include "model/TransportPieces.h"

#include "model/BaseSect.h"
#include "model/Offer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The module's casing surface (m²): the share of panels and profiles it carries.
double CasingSurface(const infoPannelliSezione &module)
{
    const double l = std::max(0.0, module.m_dLength) / 1000.0;
    const double w = std::max(0.0, module.m_dWidth) / 1000.0;
    const double h = std::max(0.0, module.m_dHeight) / 1000.0;
    return 2.0 * (l * w + l * h + w * h);
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

} // namespace

std::vector<double> ModuleTransportWeights(const COffer &unit)
{
    const std::vector<infoPannelliSezione> &modules = unit.m_arrModules;
    std::vector<double> weights;
    weights.reserve(modules.size());
    // The module's own weight is its sections' as they weigh now, which the
    // layout counts in the first part record of the module. Not the
    // module's stored weight: a layout made before the sections were priced
    // weighs them without their extras, and a price sheet adds its
    // base-frame and roof shares until the next layout, so that a piece
    // would weigh one figure after one print and another after the next.
    for (const infoPannelliSezione &module : modules) {
        double own = 0.0;
        if (module.m_nPart == 0)
            for (CBaseSect *s : module.m_arrSections)
                if (s)
                    own += Finite(s->GetWeight());
        weights.push_back(own);
    }
    const double own = std::accumulate(weights.begin(), weights.end(), 0.0);
    const double total = Finite(unit.m_dUnitWeight);
    if (weights.empty() || !(total > 0.0))
        return weights;
    // The rest of the unit's weight (panels, profiles, base frame, roof,
    // unit parts) goes by casing surface (evenly when no module has a size
    // yet).
    const double rest = total - own;
    std::vector<double> surfaces;
    for (const infoPannelliSezione &module : modules)
        surfaces.push_back(CasingSurface(module));
    const double surface = std::accumulate(surfaces.begin(), surfaces.end(), 0.0);
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] += rest * (surface > 0.0 ? surfaces[i] / surface : 1.0 / double(weights.size()));
    return weights;
}

std::vector<TransportPiece> TransportPieces(const COffer &unit)
{
    const std::vector<double> weights = ModuleTransportWeights(unit);
    const std::vector<infoPannelliSezione> &modules = unit.m_arrModules;
    const int joints = int(unit.m_arrJoints.size());
    std::vector<TransportPiece> pieces(size_t(joints) + 1);
    int key = 0, heads = 0;
    for (size_t i = 0; i < modules.size(); ++i) {
        const infoPannelliSezione &module = modules[i];
        const bool joined = i > 0 && module.m_nJoin != 0;
        if (!joined) {
            int first = -1;
            for (const CBaseSect *s : module.m_arrSections)
                if (s && (first < 0 || s->GetPosition() - 1 < first))
                    first = s->GetPosition() - 1;
            if (first >= 0) {
                key = 0;
                for (const infoQuota &joint : unit.m_arrJoints)
                    if (joint.m_nSectionIndex < first)
                        ++key;
            } else {
                key = std::min(heads, joints);
            }
            ++heads;
        }
        pieces[size_t(key)].modules.push_back(int(i));
        pieces[size_t(key)].weight += weights[i];
    }
    std::erase_if(pieces, [](const TransportPiece &p) { return p.modules.empty(); });
    return pieces;
}

double TransportWeight(const COffer &unit)
{
    const std::vector<double> weights = ModuleTransportWeights(unit);
    return std::accumulate(weights.begin(), weights.end(), 0.0);
}
