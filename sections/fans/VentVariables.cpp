// The fan section's formula variables, answered by name in a fixed order.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "model/Offer.h"

#include <cmath>
#include <iterator>

using namespace fan_option;

namespace {

// A zero amount is answered as -1, so a formula can tell a missing price from a real one.
double OrMinusOne(const COleCurrency &price) { return price == COleCurrency() ? -1.0 : CurrencyToDouble(price); }

} // namespace

// Asks for the variable by name, so this count and a formula that uses NVENT get the same number.
double CVentMandata::GetFanCount() { return GetFormulaVariable(QStringLiteral("NVENT"), 0.0); }

// Grades the frame from 1 to 5 by motor power and fan size, whichever asks for the higher class. 3
// kW with size 250 gives 2 because of the power, 1.5 kW with size 400 gives 3 because of the size,
// and 15 kW gives 5 at any size. The two wall suppliers get 0.
int CVentMandata::BaseFrameClass() const
{
    if (m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST)
        return 0;
    const double kW = m_motor.powerKw;
    const int D = m_fan.fanSize;
    if (kW <= 2.2 && D <= 250)
        return 1;
    // The first half covers a motor that steps up while the fan is within the limit, the second a
    // fan that steps up while the motor is. Both halves share the same upper limits, so they must
    // be changed together.
    if ((kW > 2.2 && kW <= 4.0 && D <= 315) || (kW <= 4.0 && D >= 251 && D <= 315))
        return 2;
    if ((kW > 4.0 && kW <= 7.5 && D <= 560) || (kW <= 7.5 && D >= 316 && D <= 560))
        return 3;
    if ((kW > 7.5 && kW <= 11.0 && D <= 630) || (kW <= 11.0 && D >= 561 && D <= 630))
        return 4;
    return 5;
}

// Answers the variable COU. Later blocks overwrite the result of earlier ones, so their order is
// part of the rule.
bool CVentMandata::OpensTowardsItsLine()
{
    const bool plug = GetAccessoryValue(kFanType) == kPlugFan;
    const bool I = m_bInverted, R = m_bReturnFan, U = m_bUpperLevel;
    const bool first = IsFirstOfLine(), last = IsLastOfLine();
    // Basic rule: a belt fan says no at the end of its line, or at the start when inverted; a plug
    // fan swaps the two ends. A belt fan that is last and not inverted gives false.
    bool c = plug ? (I ? !last : !first) : (I ? !first : !last);
    // Without an offer or a return position there is nothing to compare with, so the basic rule
    // stands.
    if (!m_pOffer || m_pOffer->PosRipresa == -1)
        return c;
    COffer &u = *m_pOffer;
    const int P = m_nPosition, S = u.PosRipresa;
    const bool V = u.Verticale;
    // For return fans in a vertical unit, position and inversion alone decide: inverted at
    // position 1 gives true for a plug fan and false for a belt fan, and all other cases the
    // reverse.
    if (V && R)
        c = plug ? (P == 1 && I) : !(P == 1 && I);
    const CBaseSect *x = u.GetSection(S);
    // A missing section becomes type -1, which matches neither recovery type below.
    const int xt = x ? x->m_nType : -1;
    if (xt == SECT_PLATE_RECOVERY && !V && U)
        c = (plug ? I : !I) ? true : !(R ? last : first);
    if (xt == SECT_ROTARY_RECOVERY && !V && U) {
        // This first value stands for return fans. For the others, the side of the return position
        // decides: a belt fan, not inverted and last in its line, gives false at position 6 when
        // PosRipresa is 4, but true at position 3 if it is not inverted there either.
        c = plug ? !(I ? first : last) : !(I ? last : first);
        if (!R) {
            if (P > S)
                c = plug ? (!I ? true : !last) : (!I ? !last : true);
            else
                c = plug ? (I ? true : !first) : (!I ? true : !first);
        }
    }
    return c;
}

// Names are tried from top to bottom and the first match answers; a name not found here goes to
// the base class. Exact names must therefore stand before the broader BASMOT test.
double CVentMandata::GetFormulaVariable(const QString &name, double argument)
{
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    const int nv = FansSideBySide();
    const int a51 = GetAccessoryValue(kFanType), a278 = GetAccessoryValue(kStandbyMotor);
    // Adds an allowance and rounds to two decimals of the thousandfold unit, so the result moves
    // in steps of 10: 500 becomes 0.5449, then 0.54, then 540. Both values are computed up front
    // because NSERV needs the two together.
    const double hserr = 1000.0 * RoundValue(m_nFanDim6 / 1000.0 + 0.0449, 2);
    const double lserr = 1000.0 * RoundValue(m_nFanDim4 / 1000.0 + 0.0449, 2);
    if (is("DITTA"))
        return m_nSupplier;
    if (is("TYPEFAN"))
        return IsEcMotor(0, 0) ? 2.0 : (a51 == kPlugFan ? 1.0 : 0.0);
    if (is("HSERR"))
        return hserr;
    if (is("LSERR"))
        return lserr;
    if (is("NSERRXGIUNTO"))
        return std::max(1, m_infoSection.m_nModules);
    if (is("NSERR"))
        return 1.0;
    if (is("NPALE")) {
        // Rounds up to a whole number: 500 gives 4.9 and so 5, 510 gives exactly 5, and 520 gives
        // 5.1 and so 6. Below 1 the whole part is 0; the first test then avoids a division by zero
        // and the answer is 1.
        const double x = RoundValue(m_nFanDim6 / 100.0 - 0.1, 2);
        const double whole = std::trunc(x);
        return whole != 0.0 && x / whole == 1.0 ? x : whole + 1.0;
    }
    if (is("CLASSE3"))
        return m_pOffer && m_pOffer->CLASSESERRANDE == 4 ? 1.0 + CatalogueBlocks().m_dMoltPelva[8] / 100.0 : 1.0;
    if (is("NSERV")) {
        const double n = GetFormulaVariable(QStringLiteral("NVENT"), argument);
        // The height counts in full hundreds, cut off and not rounded: 1340 gives 13. With a width
        // of 1500 that is more than 12 and doubles the fan count, while 1290 gives 12 and leaves
        // it. Above 2600 wide, 13 gives four per fan and 12 gives two.
        const int b = std::int16_t(hserr / 100.0);
        if (lserr > 1400 && lserr < 2001 && b > 12)
            return 2 * n;
        if (lserr > 2000 && lserr < 2601 && b > 10)
            return 2 * n;
        if (lserr > 2600)
            return b < 13 ? 2 * n : 4 * n;
        return n;
    }
    if (is("LSERV"))
        return RoundValue(m_nFanDim4 / 1000.0 + 0.0449, 2);
    if (is("TYPESERV")) {
        switch (GetAccessoryValue(224)) {
        case 667: case 671: case 664: case 670: case 774: return 1.0;
        case 668: case 666: case 663: case 669: case 776: return 2.0;
        default: return 0.0;
        }
    }
    if (is("NVENT"))
        return nv;
    // One per fan, doubled with a standby motor, plus one for option 886: two fans with both give
    // 2 * 2 + 1 = 5.
    if (is("QTAPROT"))
        return nv * (a278 == 880 ? 2 : 1) + (GetAccessoryValue(281) == 886 ? 1 : 0);
    // Spelled out: a name built per call would cost every variable past here.
    static constexpr const char *mounts[] = {"QTAAMM1", "QTAAMM2", "QTAAMM3", "QTAAMM4"};
    for (size_t k = 0; k < std::size(mounts); ++k)
        if (is(mounts[k]))
            return m_nMountQty[k];
    if (is("DIAMVENT"))
        return m_nFanDiameter;
    if (is("POTRASM"))
        return m_motor.powerKwAlt != 0.0 ? m_motor.powerKwAlt : m_motor.powerKw;
    if (is("IDMOTORE"))
        return m_motor.motorId;
    // -1 tells the formula that a plug fan has no slide, since 0 could be taken for a length.
    if (is("SLITTA"))
        return a51 == kPlugFan ? -1.0 : double(m_motor.slideLength);
    if (is("SLITTAQTA"))
        return nv * (a278 == 880 ? 2 : 1);
    if (is("BASMOTC"))
        return BaseFrameClass();
    static constexpr const char *frameMembers[] = {"BASMOTCQTA1", "BASMOTCQTA2", "BASMOTCQTA3"};
    for (size_t k = 0; k < std::size(frameMembers); ++k)
        if (is(frameMembers[k])) {
            const double w = m_dBaseFrameMembers[k];
            return w > 0.0 ? w : -1.0;
        }
    // A drive counts as calculated when both pulley indexes are set; a negative index means none
    // was chosen. A plug fan needs no pulleys and answers 1 at once.
    if (is("TRASCALC"))
        return a51 == kPlugFan || (m_drive.fanPulley >= 0 && m_drive.motorPulley >= 0) ? 1.0 : 0.0;
    if (is("PRZTRASM1"))
        return OrMinusOne(m_drive.fanPulleyPrice);
    if (is("PRZTRASM2"))
        return OrMinusOne(m_drive.motorPulleyPrice);
    if (is("PRZCINGHIA"))
        return OrMinusOne(m_drive.beltPrice);
    if (is("TIPOTEL")) {
        const QString kind = QString::fromLatin1(m_fan.motorKind, int(qstrnlen(m_fan.motorKind, sizeof m_fan.motorKind)));
        return kind == QLatin1String("T") ? 2.0 : kind == QLatin1String("T1") ? 3.0 : kind == QLatin1String("T2") ? 4.0 : 1.0;
    }
    // Matches any remaining name that contains BASMOT. Placed higher, it would swallow BASMOTC and
    // the three BASMOTCQTA names and answer 1 for them.
    if (name.contains(QLatin1String("BASMOT")))
        return 1.0;
    if (is("QTACINGHIA"))
        return std::max(0, m_drive.beltCount);
    if (is("COU"))
        return OpensTowardsItsLine() ? 1.0 : 0.0;
    if (is("LBOCCA"))
        return m_nFanDim4;
    if (is("ABOCCA"))
        return m_nFanDim6;
    // Base frame height plus one fan dimension less the opening: 100 + 600 - 500 gives 200.
    if (is("POSBOCCAY"))
        return GetBaseFrameHeight() + m_nFanDim3 - m_nFanDim6;
    if (is("HPROFILO"))
        return m_dBaseFrame[0];
    if (is("HPROFILO1"))
        return m_dBaseFrame[1];
    if (is("HAMM"))
        return m_dBaseFrame[2];
    if (is("WALL"))
        return m_nWallFans;
    if (is("PIASTRA"))
        return m_nFanDim5;
    // A single fan has no gap. For a wall the layout routine fills rows, columns and both gaps,
    // but this variable hands on just the horizontal gap.
    if (is("XVENT")) {
        if (m_nWallFans == 1)
            return 0.0;
        int rows = 1, columns = 1;
        double hGap = 0.0, vGap = 0.0;
        ComputeFanWallLayout(int(m_fan.fanCount), rows, columns, m_fan.fanSize, hGap, vGap);
        return hGap;
    }
    if (is("ISRIPVENT"))
        return m_bReturnFan ? 1.0 : 0.0;
    if (is("HDISC"))
        return m_dPlugDamperHeight;
    if (is("LDISC"))
        return m_dPlugDamperLength;
    if (is("ALTZ"))
        return m_dFanDim9;
    if (is("PRESSS"))
        return m_dTotalPressure;
    if (is("PRESSSTA"))
        return m_dStaticPressure;
    if (is("PRESSUTL"))
        return m_nInternalPressure;
    if (is("PRESSAGG"))
        return m_nExtraPressure;
    return ISectionPricing::GetFormulaVariable(name, argument);
}
