#include "support/DrawingFacts.h"

#include "drawings/ProduzioneDwg.h"
#include "drawings/SectionDrawings.h"
#include "drawings/cad/CadDrawing.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace zolva::test {

QString HiddenCadLayers()
{
    QString out;
    for (const auto &l : CadSession().m_pCadDrawing->Layers().Items())
        if (l->Visible() == 0)
            out += QLatin1Char(' ') + l->Name();
    return out;
}

bool WriteDrawingFacts(COffer &u, const CProduzioneDwg &dwg, const QString &file, const QString &layoutHidden,
                       const QString &structureHidden)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream t(&f);
    t << "length " << u.CalcUnitLength() << "\n";
    if (!u.OfferNumberText().isEmpty())
        t << "offer " << u.OfferNumberText() << "\n";
    t << "hidden-layout" << layoutHidden << "\n";
    t << "hidden-structure" << structureHidden << "\n";
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        t << "section " << i << ' ' << (s->IsUpperLevel() ? "upper" : "lower") << ' ' << s->GetLength() << ' '
          << s->m_dLayoutStartX << ' ' << s->m_dLayoutEndX << ' ' << zolva::drawings::SectionBlockFileName(*s, 1) << ' '
          << zolva::drawings::SectionBlockFileName(*s, 2) << "\n";
    }
    for (int n = 0; n < 8; ++n)
        if (const double m = u.GetNthModuleMeasure(n); m > 0)
            t << "upper-module " << n << ' ' << m << "\n";
    for (const infoPannelliSezione &m : u.m_arrModules)
        t << "module " << (m.m_bUpper ? "upper" : "lower") << ' ' << m.m_dLength << " part " << m.m_nPart
          << (m.m_bHasSplit ? " split" : "") << "\n";
    // The heights both drawings show, the width, and the figures the
    // sections' own layout records carry.
    const auto [level, casing] = dwg.LevelHeights();
    t << "levels " << level << ' ' << casing << ' ' << u.GetBaseFrameHeight() << "\n";
    t << "width " << u.GetWidthAt(99) + u.GetProfileAllowance(-1.0) << "\n";
    t << "upper-before";
    double splitEnd = 0.0;
    for (const infoPannelliSezione &m : u.m_arrModules) {
        if (m.m_bUpper && m.m_bBeforeSplit)
            t << ' ' << m.m_dLength;
        if (!m.m_bUpper && m.m_nFirstSection <= u.PosRipresa + 1)
            splitEnd += m.m_dLength;
    }
    t << "\nsplit-end " << splitEnd << "\n";
    // A side-by-side unit's three-damper box is one level high, its upper
    // line's sections on their supports before it.
    if (const CBaseSect *split = u.PosRipresa >= 0 ? u.GetSection(u.PosRipresa) : nullptr)
        t << "split-levels " << (split->m_nType == SECT_MIXING_BOX_3 && !u.Verticale ? 1 : 2) << "\n";
    // The footprint: the upper line's overhang before the lower line and
    // past its end, where the split's module starts and ends on the lower
    // line, where the upper line starts and ends (mm from the lower line's start).
    const COffer::UpperLinePlacement line = u.PlaceUpperLine();
    double first = line.splitStart, last = line.splitEnd;
    for (size_t k = 0; k < line.starts.size(); ++k)
        if (line.starts[k] != -1.0) {
            first = std::min(first, line.starts[k]);
            last = std::max(last, line.starts[k] + u.m_arrModules[k].m_dLength);
        }
    t << "footprint " << u.m_nUpperOverhang[0] << ' ' << u.m_nUpperOverhang[1] << ' ' << line.splitStart << ' '
      << line.splitEnd << ' ' << first << ' ' << last << "\n";
    // The dampers a mixing box has on its top or bottom face, each a block
    // of its own on the box in the front view.
    int top = 0, bottom = 0;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        const IMixingBoxSection *box = s->AsMixingBox();
        if (!box)
            continue;
        const bool three = s->m_nType == SECT_MIXING_BOX_3;
        const int own = three ? s->GetAccessoryValue(41) : s->GetAccessoryValue(26);
        top += own == 61 || own == 93;
        bottom += own == 443 || own == 473;
        if (const CBaseSect *linked = s->m_nType == SECT_MIXING_BOX_2 ? box->LinkedBox(0) : three ? box->LinkedBox(1) : nullptr) {
            const int w = linked->GetAccessoryValue(41);
            top += w == 93 && !u.Verticale;
            bottom += w == 473;
        }
    }
    t << "face-dampers " << top << ' ' << bottom << "\n";
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        for (const infoOggettiCad &o : u.GetSection(i)->m_arrCad)
            if ((o.view == 0 || o.view == 2) && (o.kind == 5 || o.kind == 6 || o.kind == 7))
                for (const double v : {o.value1, o.value2, o.value3})
                    if (v > 0)
                        t << "figure " << v << "\n";
    }
    return f.flush() && t.status() == QTextStream::Ok;
}

} // namespace zolva::test
