#pragma once

// What the rows of SEZIONE_BATTERIEEVAP and SEZIONE_BATTERIECOND share:
// their columns 3 to 25 (IDSezOfferta to Velgas) stand in the same places.
// Column 16, Tlout, holds what each kind keeps there, and each kind reads
// and writes it itself.

#include "db/RecordBindings.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"

#include <vector>

namespace zolva::coils {

template <int Columns>
class CPhaseChangeCoilRow : public CColumnStatus<Columns> {
public:
    qint32 idSez = 0, potenza = 0;
    qint16 ranghi = 0, tipoLiq = 0, tipoUmgin = 0, tipoPortLiq = 0, tipoBatt = 0, tipoTubo = 0, tipoAletta = 0,
           tipoPotenza = 0;
    double dpAir = 0, dpLiq = 0, portataLiq = 0, tgin = 0, umgin = 0, tlin = 0, tlout = 0, tgout = 0, umgout = 0,
           passoAlette = 0, velliq = 0, velgas = 0;
    QString sigla;

    // Columns 4 to 25 but 16 into the coil; `d`, a new coil of the kind,
    // gives what a missing row or a null column leaves.
    void ReadShared(CBatteriaSect &c, bool found, const CBatteriaSect &d) const
    {
        const auto num = [&](int k, double v, double fallback) { return found && !this->IsNull(k) ? v : fallback; };
        const auto sh = [&](int k, qint16 v, std::int16_t fallback) {
            return found && !this->IsNull(k) ? std::int16_t(v) : fallback;
        };
        c.Ranghi = sh(4, ranghi, d.Ranghi);
        c.DpAir = num(5, dpAir, d.DpAir);
        c.DpLiq = num(6, dpLiq, d.DpLiq);
        c.PortataLiq = num(7, portataLiq, d.PortataLiq);
        c.TipoLiq = sh(8, tipoLiq, d.TipoLiq);
        c.Tgin = num(9, tgin, d.Tgin);
        c.Umgin = num(10, umgin, d.Umgin);
        c.UMGIN1 = c.Umgin;
        c.TipoUmgin = sh(11, tipoUmgin, d.TipoUmgin);
        c.TipoPortLiq = sh(12, tipoPortLiq, d.TipoPortLiq);
        c.Potenza = found && !this->IsNull(13) ? potenza : d.Potenza;
        c.Sigla = found ? sigla : d.Sigla;
        c.Tlin = num(15, tlin, d.Tlin);
        c.Tgout = num(17, tgout, d.Tgout);
        c.Umgout = num(18, umgout, d.Umgout);
        c.TipoBatt = sh(19, tipoBatt, d.TipoBatt);
        if (c.TipoBatt == 1)
            c.TipoBatt = 94;
        c.PassoAlette = num(20, passoAlette, d.PassoAlette);
        c.TipoTubo = sh(21, tipoTubo, d.TipoTubo);
        c.TipoAletta = sh(22, tipoAletta, d.TipoAletta);
        c.TipoPotenza = sh(23, tipoPotenza, d.TipoPotenza);
        c.Velliq = num(24, velliq, d.Velliq);
        c.Velgas = num(25, velgas, d.Velgas);
    }

protected:
    std::vector<BindingEntry> SharedEntries()
    {
        using B = BindingEntry;
        return {B::Long(3, &idSez, this->St(3)),          B::Short(4, &ranghi, this->St(4)),
                B::Real(5, &dpAir, this->St(5)),          B::Real(6, &dpLiq, this->St(6)),
                B::Real(7, &portataLiq, this->St(7)),     B::Short(8, &tipoLiq, this->St(8)),
                B::Real(9, &tgin, this->St(9)),           B::Real(10, &umgin, this->St(10)),
                B::Short(11, &tipoUmgin, this->St(11)),   B::Short(12, &tipoPortLiq, this->St(12)),
                B::Long(13, &potenza, this->St(13)),      B::Str(14, &sigla, 50, this->St(14)),
                B::Real(15, &tlin, this->St(15)),         B::Real(16, &tlout, this->St(16)),
                B::Real(17, &tgout, this->St(17)),        B::Real(18, &umgout, this->St(18)),
                B::Short(19, &tipoBatt, this->St(19)),    B::Real(20, &passoAlette, this->St(20)),
                B::Short(21, &tipoTubo, this->St(21)),    B::Short(22, &tipoAletta, this->St(22)),
                B::Short(23, &tipoPotenza, this->St(23)), B::Real(24, &velliq, this->St(24)),
                B::Real(25, &velgas, this->St(25))};
    }
};

// The row's columns IDOffer to Velgas, `tlout` under Tlout.
inline std::vector<zolva::offerte::ColumnValue> PhaseChangeCoilColumns(const CBatteriaSect &c, int offerRowId,
                                                                        int sectionId, double tlout)
{
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    return {{QStringLiteral("IDOffer"), offerRowId},
            {QStringLiteral("IDSezOfferta"), sectionId},
            {QStringLiteral("Ranghi"), int(c.Ranghi)},
            {QStringLiteral("DpAir"), r2(c.DpAir)},
            {QStringLiteral("DpLiq"), r2(c.DpLiq)},
            {QStringLiteral("PortataLiq"), r2(c.PortataLiq)},
            {QStringLiteral("TipoLiq"), int(c.TipoLiq)},
            {QStringLiteral("Tgin"), r2(c.Tgin)},
            {QStringLiteral("Umgin"), r2(c.Umgin)},
            {QStringLiteral("TipoUmgin"), int(c.TipoUmgin)},
            {QStringLiteral("TipoPortLiq"), int(c.TipoPortLiq)},
            {QStringLiteral("Potenza"), c.Potenza},
            // The designation is made again by the next rating.
            {QStringLiteral("Sigla"), QStringLiteral(" ")},
            {QStringLiteral("Tlin"), r2(c.Tlin)},
            {QStringLiteral("Tlout"), r2(tlout)},
            {QStringLiteral("Tgout"), r2(c.Tgout)},
            {QStringLiteral("Umgout"), r2(c.Umgout)},
            {QStringLiteral("TipoBatt"), int(c.TipoBatt)},
            {QStringLiteral("PassoAlette"), r2(c.PassoAlette)},
            {QStringLiteral("TipoTubo"), int(c.TipoTubo)},
            {QStringLiteral("TipoAletta"), int(c.TipoAletta)},
            {QStringLiteral("TipoPotenza"), int(c.TipoPotenza)},
            {QStringLiteral("Velliq"), r2(c.Velliq)},
            {QStringLiteral("Velgas"), r2(c.Velgas)}};
}

} // namespace zolva::coils
