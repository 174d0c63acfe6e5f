#pragma once

// What the regression run compares of a unit and its sections, as text so
// that a difference names itself: the unit's price, length, weight and each
// section's calculated state, figures, coil rating and options.

#include "model/BaseSect.h"
#include "pricing/SectionPriceItems.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionRecords.h"
#include "model/SectionTypes.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zolva::test {

inline std::vector<std::string> Figures(COffer &u)
{
    std::vector<std::string> lines;
    std::ostringstream unit;
    unit.precision(10);
    unit << "unit " << CurrencyToDouble(u.m_curUnitPrice) << " EUR " << u.CalcUnitLength() << " mm " << u.m_dUnitWeight
         << " kg " << u.GetSectionCount() << " sections";
    lines.push_back(unit.str());
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        std::ostringstream line;
        line.precision(10);
        line << i << ": type " << s->m_nType << (s->IsCalculated() ? " calculated " : " not calculated ") << s->GetLength()
             << " mm " << s->GetWeight() << " kg " << CurrencyToDouble(zolva::pricing::PricingOf(*s)->GetTotalPrice()) << " EUR";
        if (auto *c = dynamic_cast<CBatteriaSect *>(s))
            line << " coil " << c->Sigla.toStdString() << " rows " << c->Ranghi << " pitch " << c->PassoAlette << " tube "
                 << c->TipoTubo << " fin " << c->TipoAletta << " frame " << c->TEL << " request " << c->TipoPotenza << "/"
                 << c->m_dDesignValue << " mode " << c->TIPOSELEZIONE << " duty " << c->Potenza << " out " << c->Tgout;
        // A run-around coil's inputs the form shows: its side, the other
        // coil's air and size, the minimum efficiency and the summer air.
        if (auto *r = dynamic_cast<CBatteriaRecuperoSect *>(s))
            line << " kind " << r->TipoRecupero << " other " << r->TGIN1 << "/" << r->UMGIN1 << " " << r->PORTATA1 << " "
                 << r->BASE1 << "x" << r->ALTEZZA1 << " rows " << r->RANGHI1 << " effmin " << r->EFFMIN << " summer "
                 << r->TGINSUMMER << "/" << r->UMINSUMMER << " " << r->TGINRECSUMMER << "/" << r->UMINRECSUMMER;
        // A heat recovery's supplier, efficiency kind and minimum, and the exchanger or wheel chosen.
        if (auto *p = dynamic_cast<CRecupStaticoSect *>(s))
            line << " plate " << p->m_nMarca << " kind " << p->m_nTipoRend << " min " << p->m_dMinRend << " "
                 << p->m_risultato.Code().toStdString();
        if (auto *r = dynamic_cast<CRecupRotativoSect *>(s))
            line << " rotary " << r->m_nMarca << " kind " << r->m_nTipoRend << " min " << r->m_dMinRend << " result "
                 << r->m_nResultIndex;
        // The fan chosen again on opening: its size, motor, drive and duty.
        if (auto *f = dynamic_cast<CVentMandata *>(s))
            line << " fan " << f->m_nFanDiameter << " motor " << f->m_motor.motorId << " pulleys " << f->m_drive.fanPulley
                 << "/" << f->m_drive.motorPulley << " pressure " << f->m_dTotalPressure << " power " << f->m_dPotAss;
        // A plenum's options are left out: its form still applies its
        // opening rules (and the second plenum takes the first's option
        // list) whenever the views reload, which moves none of its figures.
        if (!IsPlenumType(s->m_nType))
            for (auto it = s->m_mapAccessori.cbegin(); it != s->m_mapAccessori.cend(); ++it)
                line << " a" << it.key() << "=" << it->m_nIdValAccessorio;
        // Its controls options.
        if (const CBaseSect *holder = s->m_pControlsOptions.get())
            for (auto it = holder->m_mapAccessori.cbegin(); it != holder->m_mapAccessori.cend(); ++it)
                line << " c" << it.key() << "=" << it->m_nIdValAccessorio;
        lines.push_back(line.str());
    }
    return lines;
}

// An option record as a section holds it.
inline std::string RecordText(const CAccessorioInfo &r)
{
    return QStringLiteral("value %1 default %2 print %3 code \"%4\" time \"%5\" number %6 val1 %7 excluded %8 enabled %9")
        .arg(r.m_nIdValAccessorio)
        .arg(r.m_nDefault)
        .arg(r.m_bPrintAlways)
        .arg(r.m_strCodPrezzo, r.m_strTempo)
        .arg(r.m_nValueNumber)
        .arg(r.m_dVal1)
        .arg(r.m_nEscluso)
        .arg(r.m_bEnabled)
        .toStdString();
}

// Every option record of the unit's sections (the chosen value, price code,
// time and excluded flag), those of a mixing box's linked boxes, a heat
// recovery's dampers and each controls holder's too: one line a record.
inline std::vector<std::string> OptionRecords(COffer &u)
{
    std::vector<std::string> lines;
    const auto add = [&lines](int i, const char *holder, const CBaseSect &s) {
        for (auto it = s.m_mapAccessori.cbegin(); it != s.m_mapAccessori.cend(); ++it) {
            const CAccessorioInfo &r = it.value();
            lines.push_back(std::to_string(i) + " type " + std::to_string(s.m_nType) + " " + holder + " option "
                            + std::to_string(it.key()) + ": value " + std::to_string(r.m_nIdValAccessorio) + " code \""
                            + r.m_strCodPrezzo.toStdString() + "\" time \"" + r.m_strTempo.toStdString()
                            + "\" excluded " + std::to_string(r.m_nEscluso));
        }
    };
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect &s = *u.GetSection(i);
        add(i, "own", s);
        if (auto *box = dynamic_cast<CCamereMiscela *>(&s))
            for (CCamereMiscela *linked : box->LinkedBoxes())
                add(i, "linked box", *linked);
        if (IRecoverySection *recovery = s.AsRecovery())
            for (int d = 0; d < 3; ++d)
                add(i, "damper", recovery->OwnedDamper(d));
        if (const CBaseSect *holder = s.m_pControlsOptions.get())
            add(i, "controls", *holder);
    }
    return lines;
}

// Line by line, so that a difference shows the section it is in.
inline void ExpectSame(const std::vector<std::string> &road, const std::vector<std::string> &window, const char *name)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(road.size(), window.size()) << road[0] << " / " << window[0];
    for (size_t i = 0; i < road.size(); ++i)
        EXPECT_EQ(road[i], window[i]);
}

} // namespace zolva::test
