// The fan section as the source of the unit's sound: minus its own sound
// power and the casing's damping on each side, and the sound through the
// casing.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/SectionPriceItems.h"

#include <cmath>

using namespace fan_option;

namespace {

// The cached ATTENUAZIONI_SEZ row with the id, or null.
const double *AttenuationRow(int id)
{
    const int index = FindAttenuationRow(id);
    // A cached row is ten numbers with the id first, so row 3 starts at 30 and its bands at 31.
    // The pointer leads into the cache itself and must not be kept across a reload of the table.
    return index < 0 ? nullptr : CatalogueBlocks().m_dAttenuazioni.data() + size_t(index) * 10 + 1;
}

} // namespace

int FindAttenuationRow(double id)
{
    // Searches from the top and returns the first match, or -1. The ids are whole numbers held as
    // doubles, so the exact comparison works.
    for (size_t r = 0; r < CatalogueBlocks().m_dAttenuazioni.size() / 10; ++r)
        if (CatalogueBlocks().m_dAttenuazioni[r * 10] == id)
            return int(r);
    return -1;
}

int CVentMandata::CasingInsulationRow() const
{
    if (!m_pOffer)
        return -1;
    COffer &u = *m_pOffer;
    const int allowance = u.GetProfileAllowance();
    // An allowance not listed here gives 0, which leads to the base row 200 or 300.
    const int k = allowance == 50 ? 1 : allowance == 100 ? 2 : allowance == 80 ? 3 : allowance == 120 ? 4 : 0;
    int id = (u.Isolante == 2 ? 300 : 200) + k;
    if (u.TAGLIOTERMICO != 0)
        id += 50;
    // Has to come after the 50 is added. Isolante 2 with allowance 80 gives 303, the thermal break
    // makes it 353, and this step makes it 3530.
    if (u.IsExecutionType3(false))
        id *= 10;
    return id;
}

int CVentMandata::FaceAreaRow() const
{
    if (!m_pOffer)
        return 101;
    const double area = double(m_pOffer->GetWidthAt(m_nPosition)) * m_pOffer->GetHeightAt(m_nPosition) / 1e6;
    // Each limit belongs to the smaller class: 2000 by 1500 mm is 3.0 m² and gives row 102.
    return area <= 1.0 ? 101 : area <= 3.0 ? 102 : area <= 6.0 ? 103 : 104;
}

// Fills m_dAttenuation, m_dSoundPower and m_dCasingSound for one side, 0.0 being the inlet and
// other values the outlet. Each call overwrites the last, so a caller who needs both sides must
// copy the results in between.
void CVentMandata::LoadAttenuation(double side, bool)
{
    const bool inlet = side == 0.0;
    m_dAttenuation.fill(0.0);
    m_dSoundPower.fill(0.0);
    if (const double *duct = AttenuationRow(FaceAreaRow())) {
        // The table's figures apply per metre: a value of 2 over a length of 1500 mm adds 3.
        const double length = (inlet ? m_dInletLength : m_dOutletLength) / 1000.0;
        for (size_t i = 0; i < 8; ++i)
            m_dAttenuation[i] = duct[i] * length;
    }
    if (const double *end = AttenuationRow(inlet ? 210 : 211))
        for (size_t i = 0; i < 8; ++i)
            m_dAttenuation[i] += end[i];
    const bool plug = GetAccessoryValue(kFanType) == kPlugFan;
    const double *source = nullptr;
    if (inlet)
        source = plug ? m_fan.inletOctaves : m_fan.inletOctaves2;
    else if (plug && QString::fromLatin1(m_fan.supplierTag, int(qstrnlen(m_fan.supplierTag, sizeof m_fan.supplierTag))).trimmed()
                         == QLatin1String("PTE"))
        source = m_fan.inletOctaves;
    else if (!plug && m_nSupplier == FAN_COMEFRI)
        source = m_fan.outletOctaves2;
    else
        source = m_fan.outletOctaves;
    for (size_t i = 0; i < 8; ++i) {
        // The damping is kept less the source, so the result is normally negative: 10 of damping
        // against a source of 80 gives -70.
        m_dAttenuation[i] -= source[i];
        m_dCasingSound[i] = source[i];
    }
    // Must be copied before the insulation is taken off below, because m_dSoundPower is the bare
    // source.
    m_dSoundPower = m_dCasingSound;
    const double *insulation = AttenuationRow(CasingInsulationRow());
    // Leaving here also skips the corrections for several fans and for the special size.
    if (!insulation)
        return;
    for (size_t i = 0; i < 8; ++i)
        m_dCasingSound[i] -= insulation[i];
    if (m_pOffer && (m_pOffer->TIPOVENT == 2 || m_nWallFans > 1))
        if (const double *pair = AttenuationRow(220))
            for (size_t i = 0; i < 8; ++i) {
                // More than one fan makes the casing louder and lowers the net damping, hence the
                // opposite signs.
                m_dCasingSound[i] += pair[i];
                m_dAttenuation[i] -= pair[i];
            }
    if (m_pOffer && m_pOffer->GetSpecialSizeCase() == 24 && plug && m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2
        && !m_pOffer->OPZIONEGRANDEZZA && m_nWallFans == 1)
        if (const double *special = AttenuationRow(222))
            for (size_t i = 0; i < 8; ++i)
                m_dCasingSound[i] -= special[i];
}

void CVentMandata::FormatDataLines(CCoreGrid &grid, int &row, bool upperLevel)
{
    using Bands = std::array<double, 8>;
    enum class Look { Plain, Grey, Bold };
    const auto line = [&](const QString &label, const Bands &values, Look look) {
        // Moves on before inserting, so on return row stands on the last line written.
        ++row;
        grid.InsertRows(row, 1);
        zolva::platform::CGridStyle style;
        if (look == Look::Grey)
            style.SetTextColor(QColor(140, 140, 140));
        else if (look == Look::Bold)
            style.SetFontWeight(700);
        const auto put = [&](int col, const QString &text) {
            const auto cell = zolva::platform::CGridRange::Cell(row, col);
            grid.SetValueRange(cell, text);
            if (look != Look::Plain)
                grid.SetStyleRange(cell, style);
        };
        put(4, label);
        put(16, AppLanguage().GetText(53160));
        // Negating a zero band gives -0.0, which would print with a minus sign; it compares equal
        // to 0.0 and is replaced. The bands go into columns 18, 21 and so on up to 39.
        for (size_t b = 0; b < 8; ++b)
            put(18 + 3 * int(b), QString::asprintf("%.1f", values[b] == 0.0 ? 0.0 : values[b]));
    };
    const auto text = [](int id) { return AppLanguage().GetText(id); };
    const auto rowOf = [](int id) {
        Bands v{};
        if (const double *r = AttenuationRow(id))
            std::copy(r, r + 8, v.begin());
        return v;
    };

    ++row;
    grid.InsertRows(row, 1);
    grid.SetValueRange(zolva::platform::CGridRange::Cell(row, 3),
                       zolva::pricing::GetTypeName(*this) + text(upperLevel ? 53220 : 53210));

    const Bands A = rowOf(210), B = rowOf(211);
    const bool pair = (m_pOffer && m_pOffer->TIPOVENT == 2) || m_nWallFans > 1;
    Bands C = rowOf(220);
    // Shown as a negative line because LoadAttenuation subtracts this row from the damping.
    for (double &v : C)
        v = -v;
    const auto sum = [](const Bands &a, const Bands &b) {
        Bands r{};
        for (size_t i = 0; i < 8; ++i)
            r[i] = a[i] + b[i];
        return r;
    };
    const auto magnitude = [](const Bands &a, double factor) {
        Bands r{};
        for (size_t i = 0; i < 8; ++i)
            r[i] = std::fabs(a[i] * factor);
        return r;
    };

    LoadAttenuation(0.0, false);
    // Copied before the next call overwrites the members. Adding the source back cancels it and
    // leaves the damping alone: -70 + 80 = 10.
    const Bands D = m_dCasingSound, E = sum(m_dSoundPower, m_dAttenuation);
    line(text(53230), m_dSoundPower, Look::Plain);
    LoadAttenuation(1.0, false);
    const Bands F = m_dCasingSound, G = sum(m_dSoundPower, m_dAttenuation);
    line(text(53240), m_dSoundPower, Look::Plain);
    const auto negated = [](const Bands &a) {
        Bands r{};
        for (size_t i = 0; i < 8; ++i)
            r[i] = -a[i];
        return r;
    };
    line(text(53250), negated(m_dInletBands), Look::Plain);
    line(text(53260), negated(m_dOutletBands), Look::Plain);

    const double *face = AttenuationRow(FaceAreaRow());
    const Bands faceRow = face ? Bands{face[0], face[1], face[2], face[3], face[4], face[5], face[6], face[7]} : Bands{};
    const auto side = [&](int total, const Bands &values, int fixedText, const Bands &fixed, int lengthText, double length) {
        line(text(total), values, Look::Plain);
        line(text(fixedText), fixed, Look::Grey);
        // The duct line is left out when there is no row for the face area or no length.
        if (face && length > 0.0)
            line(text(lengthText) + QString::asprintf(" [mm] %.0f", length), magnitude(faceRow, length / 1000.0), Look::Grey);
        if (pair)
            line(text(53370), C, Look::Grey);
    };
    side(53330, E, 53350, A, 53310, m_dInletLength);
    side(53340, G, 53360, B, 53320, m_dOutletLength);
    line(text(53290), magnitude(D, 1.0), Look::Bold);
    line(text(53300), magnitude(F, 1.0), Look::Bold);
}
