// The data-sheet lines both heat recoveries print alike: the actuators of a
// damper (or of the bypass), the check of the unit's fan arrangement and the
// "/v" codes the two kinds share.

#include "sections/recovery/RecoveryReport.h"

#include "db/Language.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PricingEngine.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/fans/VentMandata.h"

#include <algorithm>

using namespace recovery_option;

// Gives an empty text when the option is excluded or stands at `none`. Otherwise the pricing
// engine works out count and size, which replace (V1) and (V2) in the printed text: 2 actuators of
// size 10 put "2" and "10" there. Without a unit both print as 0.
QString CRecuperatoreSect::ActuatorLine(CBaseSect &object, int accessory, int none, bool kindOne)
{
    if (object.IsAccessoryExcluded(accessory) || object.GetAccessoryValue(accessory) == none)
        return QString();
    QString out = AppPrintLanguage().GetText(135940);
    // The bypass or damper kind comes from the object's TIPOSER formula variable unless the caller
    // fixes it at 1.
    const int kind = kindOne ? 1 : int(zolva::pricing::FormulaVariable(object, QStringLiteral("TIPOSER")));
    double count = 0.0;
    int size = 0;
    if (m_pOffer)
        zolva::pricing::CalcActuatorPrice(*m_pOffer, kind, nullptr, &count, &object, true, &size, nullptr);
    ReplaceInString(QStringLiteral("(V1)"), out, QString::asprintf("%.0f", RoundValue(std::max(count, 0.0), 0)));
    ReplaceInString(QStringLiteral("(V2)"), out, QString::asprintf("%.0f", RoundValue(std::max(size, 0), 0)));
    return out;
}

// Needs both a return and a supply fan; with one missing, or no unit, the answer is a single space
// and not an empty text. If the unit has several of a sort, the last one found counts.
QString CRecuperatoreSect::FanArrangementWarning() const
{
    const QString blank = QStringLiteral(" ");
    if (!m_pOffer)
        return blank;
    const COffer &u = *m_pOffer;
    const CVentMandata *R = nullptr, *S = nullptr;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        const auto *fan = dynamic_cast<const CVentMandata *>(u.GetSection(i));
        // The cast also lets classes derived from the fan through, so the section type is tested
        // as well.
        if (!fan || fan->m_nType != SECT_FAN)
            continue;
        (fan->m_bReturnFan ? R : S) = fan;
    }
    if (!R || !S)
        return blank;
    const bool uR = R->m_bUpperLevel != 0, uS = S->m_bUpperLevel != 0;
    const bool a = R->m_bInverted != 0, b = S->m_bInverted != 0;
    // With both fans on the lower level, a unit that is not Verticale is warned about when the
    // inversions are equal, a Verticale one when they differ. With only the return fan above,
    // differing inversions warn; with the supply fan above, equal ones do.
    bool warn = false;
    if (!uR && !uS)
        warn = u.Verticale ? R->m_bInverted != S->m_bInverted : a == b;
    else if (uR && !uS)
        warn = a != b;
    else
        warn = a == b;
    return warn ? AppPrintLanguage().GetText(133430) : blank;
}

// ---- the data-sheet codes both kinds print alike ------------------------------

namespace zolva::recovery {

namespace {

double R(double v, int decimals) { return RoundValue(v, decimals); }

// The text is taken by value, so the caller's stays as it was and calls can be nested or chained,
// one placeholder each.
QString Replaced(QString text, const char *placeholder, const QString &value)
{
    ReplaceInString(QString::fromLatin1(placeholder), text, value);
    return text;
}

const QString kBlank = QStringLiteral(" ");

QString DamperClass(const COffer *u)
{
    // Without a unit class 1 is printed. Class 4 shares that text; what sets it apart is the mark
    // DriveClassPair adds.
    switch (u ? u->CLASSESERRANDE : 1) {
    case 1:
    case 4: return PrintText(103100);
    case 2: return PrintText(103110);
    case 3: return PrintText(103120);
    default: return QString();
    }
}

// The damper's actuator kind and its class-4 mark.
QString DriveClassPair(COffer *u, bool own)
{
    // Class 4 alone is not enough for its mark: the unit must also be of execution type 3.
    const bool class4 = u && u->IsExecutionType3(false) && u->CLASSESERRANDE == 4;
    return QStringLiteral("%1 %2").arg(PrintText(own ? 132540 : 132550), PrintText(class4 ? 133905 : 133900));
}

// An end damper: its opening only, or the damper with class and actuator.
QString DamperLine(const RecoveryReport &r, CBaseSect &d, int openingText, int damperText)
{
    // A plain opening has neither class nor actuator, so only its size is filled in.
    if (d.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly)
        return Replaced(PrintText(openingText), "(V3)", d.m_infoSection.m_strSize);
    QString t = Replaced(PrintText(damperText), "(V1)", DamperClass(r.unit));
    t = Replaced(t, "(V2)", zolva::pricing::DamperActuatorText(d));
    return Replaced(t, "(V3)", d.m_infoSection.m_strSize);
}

// The k-th accessory line of an end damper's face.
QString FaceAccessory(const RecoveryReport &r, CBaseSect &d, int k)
{
    // `k` is the code's distance from the face's base: 337 gives 7 for the first damper, 417 gives
    // 7 for the third. Some cases answer with an empty text and others with a space.
    switch (k) {
    case 1: return d.GetAccessoryValue(91) == 242 ? PrintText(11690) : kBlank;
    case 2:
        // 406 is the value ApplyDamperControlsRules puts into option 157, and it is not printed
        // when HasAccessory(172) is true.
        if (d.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly
            || (d.HasAccessory(172) && d.GetAccessoryValue(157) == 406))
            return QString();
        return OptionText(d, 157);
    case 3: return d.HasAccessory(172) ? QString() : OptionText(d, 172);
    case 4: return OptionText(d, 90);
    case 5: return OptionText(d, 93);
    case 6: return OptionText(d, 94);
    case 7:
        return d.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly
                   ? kBlank
                   : DriveClassPair(r.unit, d.GetAccessoryValue(262) == 826);
    default: return kBlank;
    }
}

QString Nothing(const RecoveryReport &) { return kBlank; }

// The unit's energy class as the price sheet shows it: "A+" .. "E", "(N)"
// or "(H)" after it, the summer class after a "/" where the unit has a
// summer design; nothing for a unit not classed.
QString UnitEnergyClass(const RecoveryReport &r)
{
    if (!r.unit)
        return QString();
    static const char *const kLetters[] = {"A+", "A", "B", "C", "D", "E"};
    const EnergyClasses classes = EcodesignHooks().GetEnergyClasses(*r.unit);
    const auto text = [](int index, int variant) {
        // An index outside 0 to 5 gives no text, which also keeps the letter table from being read
        // past its ends.
        if (index < 0 || index > 5)
            return QString();
        return QLatin1String(kLetters[index]) +
               (variant == 2 ? QStringLiteral("(N)") : variant == 3 ? QStringLiteral("(H)") : QString());
    };
    // Winter index 1 with variant 2 and summer index 2 with variant 3 print "A(N) / B(H)". A
    // summer class is added only to a winter class that has a text, never printed alone.
    QString out = text(classes.winterIndex, classes.winterVariant);
    const QString summer = r.unit->TEMPDRYSUM != -99.0 ? text(classes.summerIndex, classes.summerVariant) : QString();
    if (!out.isEmpty() && !summer.isEmpty())
        out += QStringLiteral(" / ") + summer;
    return out;
}

// Each row ties a first and a last code to the function that prints them; where a row spans
// several lines, the function tells them apart by r.code. The rows are not in order of code (59
// stands before 55), so a search must not rely on sorting.
const RecoveryRow kCommonRows[] = {
    {2, 2, [](const RecoveryReport &r) { return QString::asprintf("%.0f", r.section.m_dPortEsterna); }},
    {8, 8, [](const RecoveryReport &r) { return QString::asprintf("%.0f", r.section.m_dPortEspulsa); }},
    {10, 10, Nothing},
    {14, 14, [](const RecoveryReport &r) {
         if (!r.unit || r.unit->TIPObac != 1)
             return kBlank;
         const int m = r.unit->matBacinella;
         // A tray material other than 1, 3 or 8 leaves nothing in place of (V1).
         return Replaced(PrintText(100910), "(V1)",
                         m == 1 ? PrintText(26110) : m == 3 ? PrintText(26105) : m == 8 ? PrintText(26108) : QString());
     }},
    {16, 16, ReturnDamperLine},
    {20, 20, Nothing},
    {30, 30, [](const RecoveryReport &r) { return DamperLine(r, r.d1, 132380, 102530); }},
    {31, 31, Nothing},
    {32, 32, [](const RecoveryReport &r) { return r.d1.GetAccessoryValue(92) == 244 ? PrintText(11540) : kBlank; }},
    {33, 33, Nothing},
    {36, 37, Nothing},
    {39, 39, [](const RecoveryReport &r) { return DamperLine(r, r.d3, 132370, 102520); }},
    {40, 40, Nothing},
    {41, 41, [](const RecoveryReport &r) { return r.d3.GetAccessoryValue(92) == 244 ? PrintText(11540) : kBlank; }},
    {42, 42, Nothing},
    {59, 59, UnitEnergyClass},
    {55, 55, [](const RecoveryReport &r) {
         // The fraction is printed as a percentage: 0.85 gives 85, and no unit gives 0.
         return QString::asprintf("%.0f", R(100 * (r.unit ? r.unit->m_dReportFraction : 0.0), 2));
     }},
    {162, 162, [](const RecoveryReport &r) {
         if (r.d2.GetAccessoryValue(kRecirculation) != kRecirculationDamper)
             return kBlank;
         return r.d2.HasAccessory(120) ? QString() : OptionText(r.d2, 120);
     }},
    {163, 163, [](const RecoveryReport &r) {
         return r.d2.GetAccessoryValue(kRecirculation) == kRecirculationDamper
                    ? DriveClassPair(r.unit, r.d2.GetAccessoryValue(263) == 828)
                    : kBlank;
     }},
    {172, 172, [](const RecoveryReport &r) { return r.section.ActuatorLine(r.d1, 172, 498, false); }},
    {173, 173, [](const RecoveryReport &r) { return r.section.ActuatorLine(r.d3, 172, 498, false); }},
    {174, 174, [](const RecoveryReport &r) { return r.section.ActuatorLine(r.d2, 120, 507, false); }},
    {331, 337, [](const RecoveryReport &r) { return FaceAccessory(r, r.d1, r.code - 330); }},
    {411, 417, [](const RecoveryReport &r) { return FaceAccessory(r, r.d3, r.code - 410); }},
    {430, 430, [](const RecoveryReport &r) { return r.section.FanArrangementWarning(); }},
};

} // namespace

QString ReturnDamperLine(const RecoveryReport &r)
{
    CBaseSect &d = r.d2;
    // Only a fitted recirculation damper shows an actuator; the variant prints its size alone, and
    // any other value a space.
    if (d.GetAccessoryValue(kRecirculation) == kRecirculationDamper)
        return Replaced(Replaced(PrintText(98420), "(V2)", zolva::pricing::DamperActuatorText(d)), "(V3)",
                        d.m_infoSection.m_strSize);
    if (d.GetAccessoryValue(kRecirculation) == kRecirculationVariant)
        return Replaced(PrintText(132385), "(V3)", d.m_infoSection.m_strSize);
    return QStringLiteral(" ");
}

// The span points at a table with static storage, so it can be kept by the caller.
std::span<const RecoveryRow> CommonRecoveryRows() { return kCommonRows; }

QString PrintText(int id) { return AppPrintLanguage().GetText(id); }

QString InletOutletPair(double t0, double rh0, double t1, double rh1)
{
    // Values of -5, 90, 12.3 and 40 print as "-5.0/90.0(12.3/40.0)".
    return QString::asprintf("%.1f/%.1f(%.1f/%.1f)", R(t0, 1), R(rh0, 1), R(t1, 1), R(rh1, 1));
}

QString EfficiencyPair(double efficiency, double ratio)
{
    return QString::asprintf("%.0f / %.0f", R(efficiency, 0), R(ratio, 0));
}

QString DamperDrops(double a, double b)
{
    QStringList parts;
    // Rounding comes before the test for zero, so a drop of 0.3 disappears instead of printing as
    // 0: 12.2 and 0.3 give "12", 12.2 and 8.1 give "12 + 8". Two such small drops give an empty
    // text.
    for (const double v : {R(a, 0), R(b, 0)})
        if (v > 0.0)
            parts << QString::asprintf("%.0f", v);
    return parts.join(QStringLiteral(" + "));
}

QString DropPair(double exhaust, double outdoor) { return FormatNumber(exhaust, 0) + QStringLiteral(" - ") + FormatNumber(outdoor, 0); }

QString VerifyPair(bool verify, double a, double b)
{
    return verify ? QString::asprintf("%.1f / %.1f", R(a, 2), R(b, 2)) : kBlank;
}

QString StandardDensityDrop(bool supply, bool verify, double winter, double summer)
{
    // A negative winter drop means no line; zero is still printed.
    if (winter < 0)
        return QString();
    const int id = supply ? (verify ? 148137 : 148136) : (verify ? 148139 : 148138);
    QString out = Replaced(PrintText(id), "(V1)", QString::asprintf("%.0f", R(winter, 0)));
    // Only the two texts for `verify` get the summer drop in (V2), where a value of zero or less
    // prints as 0.
    if (verify)
        out = Replaced(out, "(V2)", QString::asprintf("%.0f", summer > 0 ? R(summer, 0) : 0.0));
    return out;
}

QString FrostText(CBaseSect &s, int accessory, int none)
{
    // HasAccessory being true leaves the line empty here, as it does in the drain and window texts
    // below.
    return s.HasAccessory(accessory) || s.GetAccessoryValue(accessory) == none ? QString() : PrintText(102430);
}

QString DrainText(CBaseSect &s, int accessory, int none, int plastic, int steel)
{
    const int v = s.GetAccessoryValue(accessory);
    if (s.HasAccessory(accessory) || v == none)
        return QString();
    // A value that is neither `plastic` nor `steel` still prints a drain, with the general text
    // 102450.
    return PrintText(v == plastic ? 102440 : v == steel ? 102445 : 102450);
}

QString WindowText(CBaseSect &s, int accessory, int fitted)
{
    return !s.HasAccessory(accessory) && s.GetAccessoryValue(accessory) == fitted ? PrintText(100100) : QString();
}

// The five values must come in the order of the class table: a match on the fourth one gives class
// 959. No match prints a space.
QString FilterClassText(CBaseSect &s, int accessory, const int (&values)[5])
{
    // The options' order is the bank's classes': its sheet's class name.
    static constexpr int kClasses[5] = {1, 2, 3, 959, 960};
    const int v = s.GetAccessoryValue(accessory);
    for (int i = 0; i < 5; ++i)
        if (v == values[i])
            return CFiltriACella::ClassText(kClasses[i]);
    return kBlank;
}

QString OptionText(CBaseSect &s, int accessory)
{
    QString t;
    // The option is asked for by its sheet code, so accessory 157 becomes "/d157".
    return s.GetAccessoryValueText(0, QStringLiteral("/d%1").arg(accessory), t);
}

} // namespace zolva::recovery
