/*
 * Carries the figures that evaporating and condensing coils have in common between their table
 * rows and a CBatteriaSect. Reading goes by position: LoadSectionRow fills the typed members and
 * the null states, then ReadShared copies them into the coil, with a fresh coil standing in for
 * null columns and for a missing row. Writing goes by name through PhaseChangeCoilColumns, which
 * rounds the real figures to two decimals. The two directions are not mirror images, since the
 * text column is written blank and an old geometry code is changed on the way in.
 */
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

// Columns is the width of the whole row of the derived kind, so it has to reach at least 25 for
// the shared positions. Because the base depends on the template argument, its St and IsNull have
// to be called through this.
template <int Columns>
class CPhaseChangeCoilRow : public CColumnStatus<Columns> {
public:
    // Landing places for the bindings, whose widths have to match the binding kinds: qint32 for
    // Long, qint16 for Short, double for Real. Their zeros are not defaults for the coil; Has
    // decides whether a member counts.
    qint32 idSez = 0, potenza = 0;
    qint16 ranghi = 0, tipoLiq = 0, tipoUmgin = 0, tipoPortLiq = 0, tipoBatt = 0, tipoTubo = 0, tipoAletta = 0,
           tipoPotenza = 0;
    double dpAir = 0, dpLiq = 0, portataLiq = 0, tgin = 0, umgin = 0, tlin = 0, tlout = 0, tgout = 0, umgout = 0,
           passoAlette = 0, velliq = 0, velgas = 0;
    QString sigla;

    // Reads the section's row of `table` and its shared columns into the
    // coil; false when there is no row. `d`, a new coil of the kind, gives
    // what a missing row or a null column leaves.
    bool Read(CBatteriaSect &c, const QString &table, int sectionId, const CBatteriaSect &d)
    {
        // The load has to come first, as it sets the flag and null states that ReadShared goes by.
        // ReadShared runs without a row too, so a coil with no record ends up with the defaults of
        // d rather than with its earlier figures.
        m_bFound = zolva::offerte::LoadSectionRow(c, table, sectionId, *this);
        ReadShared(c, d);
        return m_bFound;
    }
    // A column's value once read, else the fallback.
    double Num(int k, double v, double fallback) const { return Has(k) ? v : fallback; }
    std::int16_t Short(int k, qint16 v, std::int16_t fallback) const { return Has(k) ? std::int16_t(v) : fallback; }
    std::int32_t Long(int k, qint32 v, std::int32_t fallback) const { return Has(k) ? v : fallback; }

protected:
    // The position, the member and the status slot of an entry belong together: Has(k) asks for
    // the null state of the same k that St(k) was given here. Column 3 is bound but not copied
    // into the coil, and column 16 is bound for the derived kind to use.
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

private:
    // The null states mean something just when a row was loaded, so the flag is tested first.
    bool Has(int k) const { return m_bFound && !this->IsNull(k); }
    // Columns 4 to 25 but 16.
    void ReadShared(CBatteriaSect &c, const CBatteriaSect &d) const
    {
        c.Ranghi = Short(4, ranghi, d.Ranghi);
        c.DpAir = Num(5, dpAir, d.DpAir);
        c.DpLiq = Num(6, dpLiq, d.DpLiq);
        c.PortataLiq = Num(7, portataLiq, d.PortataLiq);
        c.TipoLiq = Short(8, tipoLiq, d.TipoLiq);
        c.Tgin = Num(9, tgin, d.Tgin);
        c.Umgin = Num(10, umgin, d.Umgin);
        // Set from the value already resolved, so both humidity fields agree even when the column
        // was null.
        c.UMGIN1 = c.Umgin;
        c.TipoUmgin = Short(11, tipoUmgin, d.TipoUmgin);
        c.TipoPortLiq = Short(12, tipoPortLiq, d.TipoPortLiq);
        c.Potenza = Long(13, potenza, d.Potenza);
        // This column goes by the row and not by its null state: in a row that was found, the
        // bound text is taken as it is, without falling back on d.
        c.Sigla = m_bFound ? sigla : d.Sigla;
        c.Tlin = Num(15, tlin, d.Tlin);
        c.Tgout = Num(17, tgout, d.Tgout);
        c.Umgout = Num(18, umgout, d.Umgout);
        c.TipoBatt = Short(19, tipoBatt, d.TipoBatt);
        // Rows that hold geometry code 1 are taken as 94. The change comes after the fallback, so
        // a default of 1 is turned as well, and the next save writes 94.
        if (c.TipoBatt == 1)
            c.TipoBatt = 94;
        c.PassoAlette = Num(20, passoAlette, d.PassoAlette);
        c.TipoTubo = Short(21, tipoTubo, d.TipoTubo);
        c.TipoAletta = Short(22, tipoAletta, d.TipoAletta);
        c.TipoPotenza = Short(23, tipoPotenza, d.TipoPotenza);
        c.Velliq = Num(24, velliq, d.Velliq);
        c.Velgas = Num(25, velgas, d.Velgas);
    }

    bool m_bFound = false;
};

// The row's columns IDOffer to Velgas, `tlout` under Tlout.
inline std::vector<zolva::offerte::ColumnValue> PhaseChangeCoilColumns(const CBatteriaSect &c, int offerRowId,
                                                                        int sectionId, double tlout)
{
    // A drop of 12.346 is stored as 12.35, so a coil read back can differ slightly from the one
    // that was rated.
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    // Names pair the values with their columns here, while the reading side counts positions. A
    // further shared column therefore needs an entry here, one in SharedEntries and a line in
    // ReadShared.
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
