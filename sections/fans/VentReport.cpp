// The fan section's report variables ("/v" codes) of its two data sheets
// and of the fan-curve page: air and pressure figures, model and type,
// speed, efficiencies, sound, motor and electrical data, drive and mount
// designations, accessory, fan-wall and Ecodesign texts.

#include "sections/fans/VentMandata.h"

#include "db/Language.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/ReportVariables.h"
#include "platform/Helpers.h"
#include "pricing/TableFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace fan_option;

namespace {

// Report texts come in the print language; the sound grid of this section takes its texts from
// AppLanguage() instead.
QString Text(int id) { return AppPrintLanguage().GetText(id); }
// The record's texts are fixed-size char arrays. The length stops at the first zero byte or at the
// array's size, so a text that fills its array with no terminator is still read without running
// past the end.
QString Field(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))); }
// The format must use up exactly one double: %d here would be undefined behaviour, so whole
// numbers go through asprintf directly or through "%.0f".
QString Fmt(const char *format, double v) { return QString::asprintf(format, v); }
QString WithV1(int id, const QString &value)
{
    QString text = Text(id);
    ReplaceInString(QStringLiteral("(V1)"), text, value);
    return text;
}

} // namespace

// Gives the model designation, which the maker decides: the item code alone, the start of the item
// code joined to the product code, or the product code alone. Code 9 puts "2x" in front for fans
// side by side.
QString CVentMandata::ModelText() const
{
    const QString item = Field(m_fan.itemCode, sizeof m_fan.itemCode).trimmed();
    const QString product = Field(m_fan.productCode, sizeof m_fan.productCode).trimmed();
    if (m_nSupplier == FAN_EBM_PAPST || (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 0))
        return item;
    if (m_nSupplier == FAN_ZIEHL_ABEGG) {
        const int dash = int(item.indexOf(QLatin1Char('-')));
        // Keeps what stands before the first dash: item "AB12-3" with product "X7" gives "AB12
        // X7". An item without a dash contributes nothing, so the result is a blank followed by
        // the product.
        return (dash >= 0 ? item.left(dash) : QString()) + QLatin1Char(' ') + product;
    }
    return product;
}

namespace {

// What every row of the fan's table reads: the section, the code and the
// conditions the code lists are written in.
struct FanReport {
    // The section and the text are held by reference, so a FanReport must not outlive the
    // GetReportVariable call that builds it. That call fills the struct by position, so a change
    // to the order of these fields has to be made there as well.
    CVentMandata &fan;
    int code, pos;
    const QString &text;
    // wall needs one of the two wall suppliers as well as a fan count other than 1; pte needs a
    // plug fan as well as the supplier tag, so a test for pte need not test plug again.
    bool plug, ec, wallSupplier, wall, pte;
    // Taken from the offer, and 1 when there is no offer. Most rows treat whatever differs from 1
    // as fans side by side.
    int tipovent;
    QString prefix; // "2x " for fans side by side
    double kW;

    int A(int n) const { return fan.GetAccessoryValue(n); }
    // Passes on HasAccessory unchanged. The rows take true as the sign to leave the accessory's
    // text out, so read it by this name and not by the name of the call.
    bool excluded(int n) const { return fan.HasAccessory(n); }
    // The option's own text; a value without a text leaves the blank.
    QString accessoryValueText() const
    {
        QString out = QStringLiteral(" ");
        return fan.GetAccessoryValueText(pos, text, out);
    }
};

using FanRow = zolva::model::ReportVariable<FanReport>;

// One blank and an empty string are two different results, and the rows return both. Keep the one
// a row already uses when changing it.
const QString kBlank = QStringLiteral(" ");

QString N(double v, int d) { return FormatNumber(v, d); }
double R(double v, int d) { return RoundValue(v, d); }

// The speed of an EC plug fan against its motor's, and an EC motor's share
// of its top speed; 121 gives the frequency first. Single precision, as the
// supplier figures are.
QString PlugSpeed(const FanReport &r)
{
    const CVentMandata &f = r.fan;
    // A fan that is not a plug fan shows its bare speed, the same for codes 12 and 121.
    if (!r.plug)
        return QString::number(f.m_fan.speed);
    const bool hz = r.code == 121;
    // What remains when neither figure below can be worked out: a dash for 121, an empty text for
    // 12.
    QString out = hz ? QStringLiteral("-") : QString();
    const auto write = [&](float v) {
        out = hz ? QString::asprintf("%.1f Hz / %d", double(v), f.m_fan.speed)
                 : QString::asprintf("%d rpm / %.1f", f.m_fan.speed, double(v));
    };
    // Scales the motor's rated speed to 50 Hz: a fan at 1800 rpm on a 1450 rpm motor gives 62.1,
    // printed as "1800 rpm / 62.1" for code 12 and "62.1 Hz / 1800" for 121. The casts keep this
    // from being an integer division, and the test keeps out a zero motor speed.
    if (f.m_motor.motorSpeed > 0)
        write(float(f.m_fan.speed) / float(f.m_motor.motorSpeed) * 50.0f);
    // Not an else: for an EC motor with a known top speed this replaces the frequency written
    // above. The share is on a scale of 0 to 10, so 2000 of 2600 rpm gives 7.7, which code 28
    // labels "V".
    if (r.ec && f.m_fan.maxSpeed > 0)
        write(float(R(double(float(f.m_fan.speed) / float(f.m_fan.maxSpeed) * 10.0f), 1)));
    return out;
}

// Picks the octave figures by the same rule as the outlet side of LoadAttenuation. The two choices
// must stay alike, or the data sheet and the sound calculation would show different sources.
QString OctaveBand(const FanReport &r)
{
    const CVentMandata &f = r.fan;
    const double *bands = r.pte                                         ? f.m_fan.inletOctaves
                          : !r.plug && f.m_nSupplier == FAN_COMEFRI ? f.m_fan.outletOctaves2
                                                                     : f.m_fan.outletOctaves;
    // Codes 30 to 37 become band indexes 0 to 7. The table row for this function must not be
    // widened, because a code outside that span would read outside the eight bands.
    return Fmt("%.0f", R(bands[r.code - 30], 0));
}

// A text that stands in the table under its own number, not for a plug fan.
QString OwnTextUnlessPlug(const FanReport &r) { return r.plug ? kBlank : Text(r.code); }

QString NextPlenumDrop(const FanReport &r)
{
    const CVentMandata &f = r.fan;
    if (!f.m_pOffer)
        return kBlank;
    CBaseSect *next = f.m_pOffer->GetNextSectionOnLine(f.m_nPosition, 1);
    // Looks past a single joint. With two joints in a row the section found is again a joint, and
    // the result is blank.
    if (next && next->m_nType == SECT_JOINT)
        next = f.m_pOffer->GetNextSectionOnLine(f.m_nPosition, 2);
    if (next && next->m_nType == SECT_PLENUM_2) {
        // A drop that rounds to nothing is no drop.
        const double drop = R(next->GetPressureDrop(0), 0);
        if (drop > 0.0)
            return WithV1(148135, Fmt("%.0f", drop));
    }
    return kBlank;
}

QString MotorClass(const FanReport &r)
{
    const CVentMandata &f = r.fan;
    // The tests below overwrite one another, so the last one that holds decides and their order
    // matters.
    QString second = Text(135011);
    // The limit itself is not included: a motor of exactly 0.55 kW keeps text 135011.
    if (r.A(kMotorKind) == 517 && r.kW > 0.55)
        second = Text(135002);
    if (r.wallSupplier)
        second = Text(135015);
    // This maker is also a wall supplier, so text 135015 has just been set; series 0 replaces it
    // with a text that carries the motor's own class.
    if (f.m_nSupplier == FAN_ZIEHL_ABEGG && f.m_nSeries == 0) {
        second = Text(135003);
        ReplaceInString(QStringLiteral("(V1)"), second, f.m_motor.classText);
    }
    return Text(93065) + QLatin1Char(' ') + second;
}

QString Disconnector(const FanReport &r)
{
    if (r.excluded(kIsolator))
        return QString();
    QString article;
    COleCurrency material;
    // Starts at one, so no prefix is printed unless the price lookup reports more. The article and
    // the price are asked for because the call returns them along with the count; they are not
    // used here.
    double count = 1.0;
    r.fan.GetDisconnectorPrice(r.kW, article, material, count);
    // A count of 2 gives "2x ", a count of 1 gives no prefix.
    const QString countPrefix = count > 1.0 ? QString::asprintf("%dx ", int(count)) : QString();
    if (r.A(kIsolator) == 524)
        return countPrefix + Text(12964);
    if (r.A(kIsolator) == 895)
        return countPrefix + Text(12965);
    return QString();
}

QString DamperActuators(const FanReport &r)
{
    // Tested before the exclusion below, so these two choices give a blank even when accessory 224
    // is excluded.
    if (r.A(kOutletDamper) == 160 || r.A(224) == 665)
        return kBlank;
    if (r.excluded(224))
        return QString();
    const CVentMandata &f = r.fan;
    // An NSERV that is not set counts as 0, and a negative one is raised to 0.
    const double count = std::max(0.0, r.fan.GetFormulaVariable(QStringLiteral("NSERV"), 0.0));
    // The added 0.0449 m with rounding to centimetres takes a whole-millimetre side up to the next
    // centimetre and adds 4 cm: 500 mm gives 0.54 m, 501 mm gives 0.55 m. A 700 by 500 mm outlet
    // so counts as 0.74 x 0.54 = 0.3996 m².
    const double area = R(f.m_nFanDim6 / 1000.0 + 0.0449, 2) * R(f.m_nFanDim4 / 1000.0 + 0.0449, 2);
    // A negative class is printed as 0.
    const int size = std::max(0, zolva::pricing::ActuatorSizeClass(area, int(count)));
    QString out = Text(135940);
    ReplaceInString(QStringLiteral("(V1)"), out, Fmt("%.0f", count));
    ReplaceInString(QStringLiteral("(V2)"), out, QString::number(size));
    return out;
}

QString FanPulley(const FanReport &r)
{
    if (r.plug)
        return kBlank;
    const CVentMandata &f = r.fan;
    const int d = f.m_nFanDim7;
    // Comes before the profile test, so drive 322 gets the leading " - " even without a belt
    // profile. MotorPulley tests in the opposite order.
    if (r.A(kDrive) == 322)
        return QString::asprintf(" - F%d", d);
    // An empty profile means that no belt drive is recorded, and the pulley fields would still
    // hold their -1.
    if (f.m_drive.profile.isEmpty())
        return QString::asprintf("F%d", d);
    // The number before the G is the belt count, not the grooves field: a 250 mm pulley with 2 SPB
    // belts and a dimension of 48 gives "250 2G SPB - F48".
    return QString::asprintf("%d %dG %s - F%d", f.m_drive.fanPulley, f.m_drive.beltCount, qUtf8Printable(f.m_drive.profile), d);
}

QString MotorPulley(const FanReport &r)
{
    if (r.plug)
        return kBlank;
    const CVentMandata &f = r.fan;
    // value17 is a double and is rounded to a whole number for the %d formats below; 37.6 becomes
    // 38.
    const int F = int(R(f.m_motor.value17, 0));
    // Because this comes first, drive 322 without a profile gives plain "F38" here, with no text
    // 93276.
    if (f.m_drive.profile.isEmpty())
        return QString::asprintf("F%d", F);
    if (r.A(kDrive) == 322)
        return Text(93276) + QString::asprintf(" - F%d", F);
    return QString::asprintf("%d %dG %s - F%d", f.m_drive.motorPulley, f.m_drive.beltCount, qUtf8Printable(f.m_drive.profile), F);
}

// Each row names the first and last code it serves and the function that writes the text; a
// function shared by several codes reads r.code to tell them apart. This table is tried before
// kAccessoryTexts, so a code entered in both would be answered from here.
const FanRow kFanRows[] = {
    // ---- air, pressures and section ----
    {1, 1, [](const FanReport &r) { return Fmt("%.0f", r.fan.m_dAirFlow); }},
    {91, 91, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // Fans side by side are tested before the fan wall, so a unit that is both prints the
         // halves. 20000 m³/h gives "2X10000" side by side and "4X5000" for a wall of four.
         if (r.tipovent != 1)
             return Fmt("2X%.0f", f.m_dAirFlow * 0.5);
         if (r.wall)
             return QString::asprintf("%dX%.0f", int(f.m_nWallFans), f.m_dAirFlow / f.m_nWallFans);
         return Fmt("%.0f", f.m_dAirFlow);
     }},
    {2, 2, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // The cast cuts the decimals off and does not round: 349.9 Pa with an extra 50 prints
         // "349+50".
         return f.m_nExtraPressure > 0 ? QString::asprintf("%d+%d", int(f.m_dStaticPressure), f.m_nExtraPressure)
                                       : QString::asprintf("%d", int(f.m_dStaticPressure));
     }},
    {3, 3, [](const FanReport &r) { return QString::number(r.fan.m_nInternalPressure); }},
    {4, 4, [](const FanReport &r) { return QString::number(int(r.fan.m_dTotalPressure)); }},
    // The fan's own pressures at its working point, as its curve gives
    // them: its static pressure and its total, static and dynamic at the
    // outlet. The useful static pressure and the internal losses (2, 3) are
    // what the unit asks of it; their sum is the static pressure of a plug
    // fan and the total of a housed one.
    {41, 41, [](const FanReport &r) {
         return r.fan.m_fan.totalPressure > 0.0 ? N(R(r.fan.m_fan.totalPressure, 0), 0) : kBlank;
     }},
    {42, 42, [](const FanReport &r) {
         return r.fan.m_fan.staticPressure > 0.0 ? N(R(r.fan.m_fan.staticPressure, 0), 0) : kBlank;
     }},
    {26, 26, [](const FanReport &r) {
         // The velocity the fan's own dynamic pressure stands for (its
         // maker's outlet), so that the two lines agree; without it, the
         // outlet's size. A fan without either, or no fans side by side,
         // has no air speed.
         const CVentMandata &f = r.fan;
         if (!r.plug && f.m_fan.pointValueC > 0.0 && f.m_fan.dynamicPressure > 0.0)
             return N(R(f.m_fan.pointValueC, 2), 2);
         // The outlet sides are in mm, so dividing by 1e6 gives m².
         const double area = double(f.m_nFanDim6) * f.m_nFanDim4 / 1e6;
         // The flow per hour is turned into a speed per fan: 9000 m³/h through 0.25 m² is 10 m/s
         // for one fan and 5 m/s for each of two. The area and tipovent tests also keep zero out
         // of the divisions.
         if (!r.plug && area > 0.0 && r.tipovent != 0)
             return N(R(f.m_dAirFlow / area / 3600.0 / r.tipovent, 2), 2);
         return kBlank;
     }},
    {2611, 2611, [](const FanReport &r) { return r.plug ? QString() : QStringLiteral("m/s"); }},
    {227, 227, [](const FanReport &r) {
         return r.plug ? QString() : QString::asprintf("L %d mm - H %d mm", r.fan.m_nFanDim4, r.fan.m_nFanDim6);
     }},
    {6025, 6025, NextPlenumDrop},
    {6026, 6026, [](const FanReport &r) {
         const double drop = R(r.fan.GetPressureDrop(0), 0);
         return drop > 0.0 ? WithV1(148134, Fmt("%.0f", drop)) : kBlank;
     }},

    // ---- identity and type ----
    {0, 0, [](const FanReport &r) { return Text(r.A(kMotorKind) == 172 ? 93210 : 93200); }},
    {5, 5, [](const FanReport &) { return Text(93260); }},
    {9, 9, [](const FanReport &r) { return r.tipovent == 1 ? r.fan.ModelText() : QStringLiteral("2x") + r.fan.ModelText(); }},
    {10, 10, [](const FanReport &r) {
         const int v = r.A(kFanType);
         return Text(v == 146 ? 93220 : v == 561 ? 93230 : v == kPlugFan ? 132700 : 93240);
     }},
    {11, 11, [](const FanReport &r) { return Text(r.fan.m_bReturnFan ? 10407 : 10403); }},
    {20, 20, [](const FanReport &r) {
         const COffer *u = r.fan.m_pOffer;
         // Unit category 2 gets text 10405 even if the section is not flagged as a return fan;
         // code 11 goes by the flag alone, so the two can differ.
         return Text(r.fan.m_bReturnFan || (u && u->GetErpUnitCategory() == 2) ? 10405 : 10404);
     }},
    {29, 29, [](const FanReport &) { return Text(93180); }},
    {295, 295, [](const FanReport &) { return Text(93195); }},
    {201, 201, [](const FanReport &r) { return r.wall ? Text(10408) : kBlank; }},
    {93045, 93045, [](const FanReport &r) { return Text(!r.plug ? 93045 : r.ec ? 93047 : 93046); }},
    {93150, 93150, OwnTextUnlessPlug},
    {93155, 93155, OwnTextUnlessPlug},
    {93270, 93270, OwnTextUnlessPlug},
    {93275, 93275, OwnTextUnlessPlug},
    {131360, 131360, [](const FanReport &r) { return r.tipovent != 1 ? Text(131360) : kBlank; }},
    {251, 251, [](const FanReport &) { return Text(979756); }},

    // ---- performance ----
    {6, 6, [](const FanReport &r) { return (r.tipovent != 1 ? QStringLiteral("2x") : QString()) + N(r.fan.m_fan.power, 1); }},
    {12, 12, PlugSpeed},
    {121, 121, PlugSpeed},
    {13, 13, [](const FanReport &r) { return N(R(r.fan.m_fan.dynamicPressure, 0), 0); }},
    {16, 16, [](const FanReport &r) { return Fmt("%.2f", R(r.fan.m_dPotAss, 2)); }},
    // The fan's specific power in W/(m³/s), as its label and the Ecodesign
    // page write it (the selection keeps it in kW/(m³/s)); none, nothing.
    {17, 17, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // The section's stored figure is the fallback. It gives way to the offer's own
         // calculation when the section is calculated and that result is finite and above zero.
         double sfp = f.m_dSpecificFanPower;
         if (f.m_pOffer && r.fan.IsCalculated())
             if (const double exact = f.m_pOffer->CalcFanSpecificPower(3, std::int16_t(f.GetPosition()));
                 std::isfinite(exact) && exact > 0.0)
                 sfp = exact;
         const double watts = R(sfp * 1000.0, 0);
         // Written as a negated comparison so that a NaN is refused too, since comparing NaN with
         // zero is false. The second test refuses an infinite value.
         if (!(watts > 0.0) || !std::isfinite(watts))
             return QString();
         return r.wall ? QString::asprintf("%dX%.0f", int(f.m_nWallFans), watts) : Fmt("%.0f", watts);
     }},
    // Every maker's fan on the one efficiency the list and the Ecodesign page show.
    {25, 25, [](const FanReport &r) { return N(R(r.fan.SystemEfficiency(), 0), 0); }},
    {28, 28, [](const FanReport &r) { return !r.plug ? QStringLiteral("rpm") : r.ec ? QStringLiteral("V") : QStringLiteral("Hz"); }},
    {38, 38, [](const FanReport &r) {
         return Fmt("%.1f", R(r.plug ? r.fan.m_fan.outletSoundPower : r.fan.m_fan.outletTotal, 1));
     }},
    {61, 61, [](const FanReport &r) { return N(r.fan.m_fan.inletSoundPower, 1); }},
    {30, 37, OctaveBand},

    // ---- motor and electrical data ----
    {7, 7, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // The power printed is the rated power of one motor, not a share of it: two 5.5 kW motors
         // give "2x5.50" and not "2x2.75".
         if (r.tipovent != 1)
             return QStringLiteral("2x") + N(f.m_motor.powerKw, 2);
         if (r.wall)
             return QString::asprintf("%dX%.2f", int(f.m_nWallFans), R(f.m_motor.powerKw, 2));
         return N(f.m_motor.powerKw, 2);
     }},
    {14, 14, [](const FanReport &r) { return CVentMandata::PoleText(r.fan.m_motor.poleIndex); }},
    {15, 15, [](const FanReport &r) { return r.fan.m_motor.code; }},
    {18, 18, [](const FanReport &r) {
         if (r.plug)
             return kBlank;
         const int v = r.A(kCasingFinish);
         return v == 162 ? Text(102990) : v == 161 ? Text(102980) : v == 715 ? Text(130675) : kBlank;
     }},
    {70, 70, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // Stands before the general case because this maker is also a wall supplier; without it
         // the class would come from the fan record.
         if (f.m_nSupplier == FAN_ZIEHL_ABEGG && f.m_nSeries == 2)
             return QStringLiteral("IP 54");
         return r.wallSupplier ? Fmt("IP %.0f", R(f.m_fan.ipClass, 0)) : QStringLiteral("IP 55");
     }},
    {71, 71, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         if (f.m_nSupplier == FAN_EBM_PAPST)
             return f.m_motor.text2;
         // Built from the nominal figures in the fan record, so 400, 3 and 50 give
         // "400V/3ph/50Hz". Makers other than these two get one of two fixed texts, chosen by
         // accessory 291.
         if (f.m_nSupplier == FAN_ZIEHL_ABEGG)
             return QString::asprintf("%.0fV/%.0fph/%.0fHz", f.m_fan.nominalVoltage, f.m_fan.phaseCount, f.m_fan.nominalFrequency);
         return r.A(291) == 912 ? QStringLiteral("380V/3ph/60Hz") : QStringLiteral("400V/3ph/50Hz");
     }},
    {253, 253, [](const FanReport &r) { return r.A(291) == 912 ? QStringLiteral("60") : QStringLiteral("50"); }},
    {72, 72, [](const FanReport &r) {
         const infoVentMotor &m = r.fan.m_motor;
         // Text 130665 needs all four conditions together. The power limit is exclusive: a motor
         // of exactly 4.0 kW gets 130660.
         return Text(!r.plug && m.poleIndex <= 2 && r.A(kInverter) == kNoInverter && m.powerKw > 4.0 ? 130665 : 130660);
     }},
    {73, 73, [](const FanReport &r) { return r.plug ? kBlank : Text(130670); }},
    {74, 74, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         return r.wall ? QString::asprintf("%dX%.1f", int(f.m_nWallFans), R(f.m_motor.inverterRating, 1))
                       : N(f.m_motor.inverterRating, 1);
     }},
    {75, 75, [](const FanReport &r) { return N(r.fan.m_motor.value14, 1); }},
    {76, 76, [](const FanReport &r) { return r.fan.m_nSupplier == FAN_EBM_PAPST ? QString() : N(r.fan.m_motor.motorSpeed, 1); }},
    {176, 176, MotorClass},
    {261, 261, [](const FanReport &r) { return r.plug ? QString() : Text(131120); }},
    {262, 262, [](const FanReport &r) { return r.plug ? QString() : Text(131121); }},
    {902, 902, [](const FanReport &r) { return Text(r.A(289) == 907 ? 133740 : 133750); }},
    {903, 903, [](const FanReport &r) { return Text(r.A(290) == 909 ? 133780 : 133790); }},
    {252, 252, [](const FanReport &r) {
         if (r.excluded(kPowerPanel) || r.A(kPowerPanel) == 749)
             return QString();
         // The panel number is 2 when both limits are passed: 45 kW with two fans side by side
         // gives "N°2", while 37.5 kW or a single fan gives "N°1". The power here is
         // EffectivePower(), which is not read from the motor row directly.
         return Text(r.A(kPowerPanel) == 748 ? 18140 : 18160) + QString::asprintf(" N\u00b0%d", r.kW > 37.5 && r.tipovent > 1 ? 2 : 1);
     }},
    {175, 175, Disconnector},
    {2240, 2240, DamperActuators},
    {2241, 2241, [](const FanReport &r) {
         if (r.A(kOutletDamper) != 159)
             return kBlank;
         COffer *u = r.fan.m_pOffer;
         // Text 133905 needs both the execution type and CLASSESERRANDE equal to 4; without an
         // offer the text is 133900.
         return Text(r.A(265) == 842 ? 132540 : 132550) + QLatin1Char(' ')
                + Text(u && u->IsExecutionType3(false) && u->CLASSESERRANDE == 4 ? 133905 : 133900);
     }},
    {309, 309, [](const FanReport &r) {
         COffer *u = r.fan.m_pOffer;
         // The tests run from left to right: the null check has to come first because the later
         // ones use the offer, and the compliance check is reached when the unit's ECO flag is set
         // and the year is 2015 or later.
         const bool erp = u && u->ECO && r.fan.m_fan.erpYear >= 2015 && EcodesignHooks().CheckErpCompliance(*u) > 0;
         return erp ? Text(911145) : kBlank;
     }},

    // ---- drive and mounts ----
    {19, 19, FanPulley},
    {195, 195, MotorPulley},
    {196, 196, [](const FanReport &r) {
         if (r.plug)
             return kBlank;
         // Drive 322 shows just the first character of the belt code, so "A1250" prints as "A"; an
         // empty code stays empty.
         return r.A(kDrive) == 322 ? r.fan.m_drive.beltCode.left(1) : r.fan.m_drive.beltCode;
     }},
    {900, 900, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // Rails of 400 with a motor width of 250 on a 900 by 600 frame give
         // "SL400*250-DM900*600". motorWidth is a 64-bit number, so the cast is needed to match
         // %d.
         return QString::asprintf("SL%d*%d-DM%d*%d", f.m_motor.slideLength, int(f.m_motor.motorWidth), f.m_nBaseFrameLength,
                                  f.m_nBaseFrameWidth);
     }},
    {901, 901, [](const FanReport &r) {
         const CVentMandata &f = r.fan;
         // All four quantity and id pairs are printed even when they are zero, so the designation
         // keeps its shape: group 2 with two mounts in use reads "GR2-4*11-2*12-0*0-0*0".
         return QString::asprintf("GR%d-%d*%d-%d*%d-%d*%d-%d*%d", f.m_nMountGroup, f.m_nMountQty[0], f.m_nMountId[0],
                                  f.m_nMountQty[1], f.m_nMountId[1], f.m_nMountQty[2], f.m_nMountId[2], f.m_nMountQty[3],
                                  f.m_nMountId[3]);
     }},

    // ---- further accessory texts ----
    {177, 177, [](const FanReport &r) {
         const int v = r.A(kOutlet);
         return v == 148                ? Text(136320)
                : v == 149 || v == 9991 ? Text(136340)
                : v == 150              ? Text(136350)
                : v == 176              ? Text(136330)
                                        : QString();
     }},
    {223, 223, [](const FanReport &r) {
         if (r.A(kOutletDamper) == 160)
             return kBlank;
         // Prints nothing when both conditions hold. With just one of them the text of the chosen
         // value is still printed.
         return r.excluded(224) && r.A(223) == 662 ? QString() : r.accessoryValueText();
     }},
    {224, 224, [](const FanReport &r) {
         if (r.A(kOutletDamper) == 160)
             return kBlank;
         return r.excluded(224) ? QString() : r.accessoryValueText();
     }},
    {225, 225, [](const FanReport &r) { return r.A(kStandbyMotor) == 880 ? Text(132920) : kBlank; }},
    {226, 226, [](const FanReport &r) { return r.A(279) == 882 ? Text(133070) : kBlank; }},
    {228, 228, [](const FanReport &r) { return r.A(280) == 884 ? Text(133080) : kBlank; }},
    {229, 229, [](const FanReport &r) { return r.A(281) == 886 ? Text(133090) : kBlank; }},

    // ---- fan wall ----
    {304, 304, [](const FanReport &r) { return r.fan.m_nWallFans != 1 ? QString::number(r.fan.m_nWallFans) : kBlank; }},
    {305, 305, [](const FanReport &r) { return r.fan.m_nWallFans != 1 ? Text(135780) : kBlank; }},
    {306, 306, [](const FanReport &r) { return r.fan.m_nWallFans != 1 ? Text(135790) : kBlank; }},
    {307, 307, [](const FanReport &r) {
         // Goes by the fan count itself and not by r.wall, so a wall by a maker outside the two
         // wall suppliers gets its text too.
         if (r.excluded(305) || r.fan.m_nWallFans == 1)
             return QString();
         return Text(r.A(305) == 970 ? 135810 : 135800);
     }},
    {308, 308, [](const FanReport &r) {
         return r.excluded(306) || r.fan.m_nWallFans == 1 || r.A(306) != 972 ? QString() : Text(135830);
     }},
};

// The accessory texts: the text of the accessory's chosen value, after the
// side-by-side prefix; any other value prints nothing.
struct AccessoryText {
    // Serves both as the report code and as the number of the accessory whose value is looked up,
    // so the two must be equal for a row to work.
    int code;
    bool checkExcluded; // an excluded accessory prints nothing
    std::array<std::pair<int, int>, 3> values; // value id, text id (0: none)
    int suffix = 0;                             // a text after a non-empty result
};

// Code 57 with value 159, for fans side by side, prints "2x ", then text 12260, then text 132280.
const AccessoryText kAccessoryTexts[] = {
    {50, false, {{{145, 12120}, {515, 12115}}}},
    {53, false, {{{151, 12180}, {659, 12191}}}},
    {55, false, {{{155, 12220}}}},
    {56, false, {{{157, 12240}}}},
    {57, false, {{{159, 12260}, {514, 12265}}}, 132280},
    {60, false, {{{165, 12320}}}},
    {64, true, {{{174, 12420}}}},
    {119, true, {{{311, 12030}}}},
    {124, false, {{{322, 12800}}}},
    {159, true, {{{411, 12850}}}},
    {160, true, {{{413, 12870}, {414, 12880}, {929, 134010}}}},
    {173, false, {{{519, 12950}}}},
    {300, false, {{{948, 135220}}}},
    {301, true, {{{950, 135260}}}},
    {302, false, {{{952, 135280}}}},
    {303, false, {{{954, 135300}, {955, 135310}}}},
};

QString AccessoryTextOf(const FanReport &r, const AccessoryText &row)
{
    if (row.checkExcluded && r.excluded(row.code))
        return QString();
    for (const auto &[value, textId] : row.values)
        if (textId != 0 && r.A(row.code) == value) {
            const QString out = r.prefix + Text(textId);
            return row.suffix && !out.isEmpty() ? out + Text(row.suffix) : out;
        }
    return QString();
}

} // namespace

// Works out the conditions once, then asks kFanRows, then kAccessoryTexts, and last the general
// section variables. The result is written to out, and a code found in one of the two tables does
// not reach the later steps even if its text is empty.
QString &CVentMandata::GetReportVariable(int pos, const QString &text, QString &out)
{
    // pos is where the "/v" starts, and the two characters are skipped: "/v121" at position 0
    // gives 121.
    const int code = StringToInt(QStringView(text).mid(pos + 2));
    const bool plug = GetAccessoryValue(kFanType) == kPlugFan;
    const bool wallSupplier = m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST;
    const int tipovent = m_pOffer ? m_pOffer->TIPOVENT : 1;
    const FanReport report{*this,
                           code,
                           pos,
                           text,
                           plug,
                           IsEcMotor(0, 0),
                           wallSupplier,
                           wallSupplier && m_nWallFans != 1,
                           plug && Field(m_fan.supplierTag, sizeof m_fan.supplierTag).trimmed() == QLatin1String("PTE"),
                           tipovent,
                           tipovent != 1 ? QStringLiteral("2x ") : QString(),
                           EffectivePower()};
    if (zolva::model::WriteReportVariable<FanReport>(kFanRows, report, code, out))
        return out;
    for (const AccessoryText &row : kAccessoryTexts)
        if (row.code == code) {
            out = AccessoryTextOf(report, row);
            return out;
        }
    // Resets the result to a blank before the general variables are asked, since the code belongs
    // to neither table here.
    out = kBlank;
    return zolva::pricing::BaseReportVariable(*this, pos, text, out);
}
