// The offer's report variables: the "/v" codes of the report templates and
// of the drawings' title blocks, resolved against the open offer and its
// current unit. One table of codes; every list access is bounded, and a
// number outside the table gives the empty text.

#include "platform/AppState.h"
#include "db/EditionStrings.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/ReportVariables.h"
#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "platform/DeploymentSettings.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "reports/ReportCodes.h"
#include "model/ConstructionCodes.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"
#include "pricing/UnitPrices.h"
#include "reports/ControlsPrint.h"
#include "sections/fans/VentMandata.h"

#include <algorithm>
#include <cmath>

namespace {

using zolva::pricing::PrintLanguage;
using zolva::pricing::UiLanguage;

QString ProfileText(const QString &section, const QString &entry)
{
    return AppState().GetProfileString(section, entry);
}

// The sheet materials print as the construction code table names them.
QString MaterialText(int code)
{
    const int id = zolva::construction::MaterialPrintText(code);
    return id > 0 ? PrintLanguage::GetText(id) : QString();
}

const CVentMandata *FirstFan(const COffer &offer, bool returnFan)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (const auto *fan = dynamic_cast<const CVentMandata *>(offer.GetSection(i)))
            if (fan->m_nType == SECT_FAN && (fan->m_bReturnFan != 0) == returnFan)
                return fan;
    return nullptr;
}

// A terms text left at a default (empty, or one of the five defaults as the
// interface language gave them to the new unit) is the program's own text:
// it prints in the print language. A text the user wrote prints as written.
// The default of each terms text, in the order the offer keeps them
// (validity, delivery, payment, warranty, transport): an empty one prints
// the default of its own kind, under its own caption.
constexpr int kTermDefaults[5] = {25060, 25090, 25100, 25070, 25080};

QString Term(const COffer &offer, int index)
{
    const QString &text = offer.OfferTerms[size_t(index)];
    if (text.trimmed().isEmpty())
        return PrintLanguage::GetText(kTermDefaults[index]);
    for (const int id : {25060, 25070, 25080, 25090, 25100})
        if (text == UiLanguage::GetText(id).left(80))
            return PrintLanguage::GetText(id);
    return text;
}

QString CurrencySymbol(const COffer &offer)
{
    if (offer.IDValuta == 11 || offer.PRICECURR.trimmed().isEmpty())
        return QStringLiteral("€");
    return offer.PRICECURR.trimmed();
}

QString Amount(const COffer &offer, double amount)
{
    return QString::asprintf("%.0f ", amount) + CurrencySymbol(offer);
}

const infoQuota1 *CurrentUnit(const zolva::reports::PrintJob &job)
{
    const int i = job.currentUnit;
    return i >= 0 && i < int(job.units.size()) ? &job.units[size_t(i)] : nullptr;
}

// Amounts print only when the unit's price list has a multiplier row; the
// multiplier itself is not applied here.
bool HasUnitMultiplier(const COffer &offer) { return zolva::pricing::GetUnitMultiplier(offer) >= 0.0; }

// The record's price times its quantity, rounded to whole units.
double RoundedTotal(const infoQuota1 &unit)
{
    return RoundValue(CurrencyToDouble(CurrencyTimesFactor(unit.m_nMachines, unit.m_curPrice)), 0);
}

// The controls codes 900-950: of the current controls line, its extra line
// or the unit's controls option set.
QString ControlsValue(COffer &offer, int code, const zolva::reports::PrintJob &job)
{
    const COffer &o = offer;
    if (!(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0))
        return QString();
    const bool on = o.REGOLAZIONE != 0;
    const bool derived = on && o.m_controls.m_bValid;
    const int index = job.currentControlsLine;
    const CQuotaLamiera *line =
        index >= 0 && index < int(o.m_arrControlParts.size()) ? &o.m_arrControlParts[size_t(index)] : nullptr;
    const przextraReg *extra = index >= 0 && index < int(o.m_controls.m_arrExtraPrices.size())
                                   ? o.m_controls.m_arrExtraPrices[size_t(index)].get()
                                   : nullptr;
    // A line short of its texts or values prints nothing for them.
    const auto text = [&](int n) {
        return line && int(line->spec().m_arrFormulas.size()) >= n ? line->spec().m_arrFormulas.at(n - 1) : QString();
    };
    const auto number = [&](int n) { return line && int(line->m_arrValues.size()) >= n ? line->m_arrValues[size_t(n - 1)] : 0.0; };
    const QString text16 = text(16).trimmed();
    const auto positive = [](double v) { return v > 0.0 && std::isfinite(v) ? QString::asprintf("%.0f", v) : QString(); };
    const auto count = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    const auto choice = [&](int value, std::initializer_list<std::pair<int, int>> ids) {
        if (!on)
            return QString();
        for (const auto &[v, id] : ids)
            if (v == value)
                return PrintLanguage::GetText(id);
        return QString();
    };
    const CControlsOptionSet &c = o.m_controls;
    switch (code) {
    case 900:
        return line && !text16.isEmpty() ? zolva::reports::ControlsVariableText(offer, text(17).trimmed(), line->m_nOwnerId)
                                         : QString();
    case 901:
        return line && !text16.isEmpty() ? zolva::reports::ControlsVariableText(offer, text16, line->m_nOwnerId) : QString();
    case 902: return line && !text16.isEmpty() ? positive(line->m_dAmount) : QString();
    case 904: return extra && extra->m_dQta > 0.0 ? extra->m_strDescr : QString();
    case 905: return extra ? positive(extra->m_dQta) : QString();
    case 911:
        return line && !line->m_strText1.trimmed().isEmpty()
                   ? zolva::reports::ControlsVariableText(offer, line->m_strText1.trimmed(), line->m_nOwnerId)
                   : QString();
    case 913: return on && job.options.prices ? PrintLanguage::GetText(220330) : QString();
    case 925: case 926: case 927: case 928: case 929: {
        static constexpr int kValue[5] = {2, 7, 8, 9, 10};
        return derived && line && !text16.isEmpty() ? positive(number(kValue[code - 925])) : QString();
    }
    case 930: case 931: case 932: case 933: {
        if (!derived || !extra || !(extra->m_dQta > 0.0))
            return QString();
        const int points[4] = {extra->m_nPuntiAI, extra->m_nPuntiAO, extra->m_nPuntiDI, extra->m_nPuntiDO};
        return count(points[code - 930]);
    }
    case 935: return derived ? count(c.m_nPointsAI) : QString();
    case 936: return derived ? count(c.m_nPointsAO) : QString();
    case 937: return derived ? count(c.m_nPointsDI) : QString();
    case 938: return derived ? count(c.m_nPointsDO) : QString();
    case 940: return choice(c.CONTROLLER, {{1, 11000079}, {2, 11000080}});
    case 941:
        return choice(c.IDCOMBOINTERFACCIA,
                      {{0, 11000082}, {1, 11000083}, {3, 11000084}, {4, 11000085}, {5, 11000086}, {8, 11000117}});
    case 942: return choice(c.IDCOMBODISPLAYREMOTO, {{0, 11000088}, {1, 11000089}, {2, 11000090}, {3, 11000091}});
    case 943: return on ? PrintLanguage::GetText(c.QE_SEZIONEINDIPENDENTE ? 11000094 : 11000093) : QString();
    case 944: return choice(c.COOLINGFAN, {{0, 11000097}, {1, 11000096}});
    case 945: return choice(c.CONECTIONBOX, {{0, 11000100}, {1, 11000099}});
    case 946: return choice(c.IDCOMBOSETPOINT, {{1, 11000102}, {2, 11000104}, {4, 11000103}, {5, 11000105}});
    case 947: return choice(c.IDCOMBOFREECOOLING, {{0, 11000107}, {2, 11000108}});
    case 948: return choice(c.IDCOMBOTIPOPORTATA, {{0, 11000111}, {1, 11000110}, {2, 11000112}, {3, 11000113}});
    case 949: return on ? PrintLanguage::GetText(c.QE_TROPICAL ? 11000116 : 11000115) : QString();
    case 950: return on ? PrintLanguage::GetText(o.TETTOINCLINATO == 0 ? 11000119 : 11000120) : QString();
    default: return QString(); // 909, 912, 934, 939 and the numbers between
    }
}

// SFPint against the tier's limit ("268 / 1166"), SFPint alone without a
// limit, the words that no SFPint applies to the unit, or nothing.
QString SfpIntAgainstLimit(COffer &o, bool tier2018)
{
    tier2018 ? o.MeetsErp2018() : o.MeetsErp2016();
    const double sfp = o.m_sfp.sfpInt, limit = tier2018 ? o.ErpLimit2018 : o.ErpLimit2016;
    if (sfp == -1.0)
        return PrintLanguage::GetText(979844);
    if (!(sfp > 0.0))
        return QString();
    return QString::asprintf("%.0f", sfp) + (limit > 0.0 ? QString::asprintf(" / %.0f", limit) : QString());
}

// A figure in the format given; one not finite prints as 0.
QString Fixed(const char *format, double v) { return QString::asprintf(format, std::isfinite(v) ? v : 0.0); }
QString Printed(int id) { return PrintLanguage::GetText(id); }
// No location chosen: the design conditions are unknown.
bool NoLocation(const COffer &o) { return o.TEMPDRYSUM == -99.0; }
bool OneOf(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// What the Ecodesign lines read of the unit: its lines, its fans, its tier.
struct EcodesignUnit {
    explicit EcodesignUnit(COffer &offer)
        : o(offer), split(offer.PosRipresa != -1), category(offer.GetErpUnitCategory()),
          gated(split || category == 1), rules2016(!offer.IsErp2018TierInForce()), supplyFan(FirstFan(offer, false)),
          returnFan(FirstFan(offer, true))
    {
    }
    COffer &o;
    const bool split;
    const int category;
    // The exhaust side prints for a unit with a return line or a run-around pair of kind 1.
    const bool gated;
    const bool rules2016;
    const CVentMandata *const supplyFan;
    const CVentMandata *const returnFan;
};

// The unit's kind, SFPint against its tier, the heat recovery, the flows,
// the reference filters and the fans' motor powers.
bool EcodesignUnitValue(const EcodesignUnit &u, int code, QString &value)
{
    COffer &o = u.o;
    const auto text = Printed;
    const auto flow = [](double m3h) { return QString::asprintf("%.2f", RoundValue(m3h / 3600.0, 2)); };
    const auto motor = [&](bool ec) { return ec ? text(911106) : text(911107); };
    // The fan's own drive: EC, AC with its inverter, or AC started direct on line.
    const auto fanMotor = [&](const CVentMandata &fan) {
        return fan.IsEcMotor(0, 0) ? text(911106) : fan.HasInverter() ? text(911107) : text(979755);
    };
    switch (code) {
    case 9103:
        for (int id : o.ErpUnitKindTexts())
            value += (value.isEmpty() ? QString() : QStringLiteral(";")) + text(id);
        return true;
    // A figure that is not there is left out, never printed as "/" or "-":
    // SFPint alone when the tier check stopped before its limit (a recovery
    // below the floor), nothing without SFPint or without a heat recovery.
    // A unidirectional unit without a filter has no SFPint to meet: the
    // line says so.
    case 9104:
        if (!u.rules2016)
            value = SfpIntAgainstLimit(o, false);
        return true;
    case 9105: value = SfpIntAgainstLimit(o, true); return true;
    case 9106: {
        if (o.HasHeatRecovery() == 1) {
            const CBaseSect *s = o.PosRipresa >= 0 ? o.GetSection(o.PosRipresa) : nullptr;
            value = s && (s->m_nType == SECT_PLATE_RECOVERY || s->m_nType == SECT_ROTARY_RECOVERY) ? zolva::pricing::GetTypeName(*s) : text(911108);
        }
        return true;
    }
    case 9107:
        if (o.HasHeatRecovery() == 1)
            value = Fixed("%.1f", o.m_dErpRecoveryEfficiency);
        return true;
    // The heat recovery minimum binds bidirectional units only.
    case 9111:
        if (o.IsErpBidirectional())
            value = text(979682);
        return true;
    case 9110: value = flow(o.GetAirflowAt(99)); return true;
    case 91110:
        if (u.split)
            value = flow(o.GetAirflowAt(-1));
        else if (u.category == 1)
            value = flow(o.m_erpPartner.Portata);
        return true;
    case 9112:
        if (u.supplyFan)
            value = fanMotor(*u.supplyFan);
        return true;
    case 9113:
        if (u.split) {
            if (u.returnFan)
                value = fanMotor(*u.returnFan);
        } else if (u.category == 1 && u.supplyFan) {
            value = motor(o.m_erpPartner.IsBrushless);
        }
        return true;
    // The reference filters by their classes, as the filters' own sheets
    // name them: F7 on the supply, M5 on the exhaust; none, nothing.
    case 9128:
        if (o.CalcReferenceFilterDpF7() != 0.0)
            value = QString(text(148260)).replace(QStringLiteral("(V1)"), text(135485));
        return true;
    case 9129:
        if (u.split ? o.CalcReferenceFilterDpM5() != 0.0 : u.category == 1 && o.m_erpPartner.DPM5 != 0.0)
            value = QString(text(148230)).replace(QStringLiteral("(V1)"), text(135483));
        return true;
    case 17080: if (u.gated) value = text(911142); return true;
    // The SFPint line's label goes with its figure.
    case 91040:
        if (!u.rules2016 && !SfpIntAgainstLimit(o, true).isEmpty())
            value = text(911088);
        return true;
    case 91180: value = Fixed("%.0f", RoundValue(zolva::pricing::UnitFormulaVariable(o, QStringLiteral("MANVENT5")), 0)); return true;
    case 91190:
        if (u.split)
            value = Fixed("%.0f", RoundValue(zolva::pricing::UnitFormulaVariable(o, QStringLiteral("RIPVENT5")), 0));
        return true;
    default: return false;
    }
}

// The figures of the supply and exhaust lines: fan power, the heat
// recovery's drops, external and internal pressure, system efficiency.
bool EcodesignLineValue(const EcodesignUnit &u, int code, QString &value)
{
    if (!OneOf(code, {9114, 9115, 9116, 9117, 9118, 9119, 9120, 9121, 9122, 9123, 9124, 9125}))
        return false;
    // A line without its fan has no fan figures: nothing, not 0 kW or 0 Pa.
    if ((!u.supplyFan && OneOf(code, {9114, 9118, 9120, 9122, 9124})) ||
        (u.split && !u.returnFan && OneOf(code, {9115, 9119, 9121, 9123, 9125})))
        return true;
    // Nor a heat recovery's drops without a heat recovery.
    if (OneOf(code, {9116, 9117}) && u.o.HasHeatRecovery() != 1)
        return true;
    const infoSfpFigures &f = u.o.m_sfp;
    const auto &drops = u.o.m_energyInput[0].v;
    using In = COffer::infoEnergyClassInput;
    switch (code) {
    case 9114: value = Fixed("%.1f", f.powerSupply); return true;
    case 9115: if (u.gated) value = Fixed("%.1f", f.powerExhaust); return true;
    case 9116: value = Fixed("%.2f", drops[In::dpRecoverySupply]); return true;
    case 9117: if (u.gated) value = Fixed("%.2f", drops[In::dpRecoveryExhaust]); return true;
    case 9118: value = Fixed("%.0f", f.extPressureSupply); return true;
    case 9119: if (u.gated) value = Fixed("%.0f", f.extPressureExhaust); return true;
    // The internal drop SFPint rests on (the heat recovery's at standard
    // air density and the reference filter), so that SFPint is the page's
    // own drops over its own efficiencies; the fan's whole internal
    // pressure is its own page's figure.
    case 9120: value = Fixed("%.1f", f.dpInternalSupply); return true;
    case 9121: if (u.gated) value = Fixed("%.1f", f.dpInternalExhaust); return true;
    case 9122: value = Fixed("%.1f", f.effSystemSupply * 100.0); return true;
    case 9123: if (u.gated) value = Fixed("%.1f", f.effSystemExhaust * 100.0); return true;
    case 9124: value = Fixed("%.0f", f.effSystemSupply); return true;
    case 9125: if (u.gated) value = Fixed("%.0f", f.effSystemExhaust); return true;
    default: return false;
    }
}

// The compliance lines and the captions of the supply and exhaust pairs.
bool EcodesignComplianceValue(const EcodesignUnit &u, int code, QString &value)
{
    COffer &o = u.o;
    const auto text = Printed;
    switch (code) {
    // An exhaust-only unit swaps the pairs, so that one template serves both kinds.
    case 99200: value = text(u.category == 2 ? 99220 : 99200); return true;
    case 99210: value = text(u.category == 2 ? 99230 : 99210); return true;
    case 99220: value = text(u.category == 2 ? 99200 : 99220); return true;
    case 99230: value = text(u.category == 2 ? 99210 : 99230); return true;
    case 911111:
        if (o.ECO != 0 && o.CheckErpCompliance() > 0 && !u.rules2016)
            value = text(911111);
        return true;
    case 911112: if (o.CheckErpCompliance() == 2) value = text(911112); return true;
    case 911113: {
        if (o.ECO == 0) {
            value = text(911160);
            return true;
        }
        const int c = o.CheckErpCompliance();
        if (c <= 0)
            value = text(911113);
        else if (!u.rules2016)
            value = text(911111);
        else if (c == 1)
            value = text(911113);
        return true;
    }
    case 911116: if (o.CheckErpCompliance() == 2) value = text(911159); return true;
    default: return false;
    }
}

// The certification lines: the casing's classes by execution and panels,
// the fan power line and the energy class.
bool CertificationValue(COffer &o, int code, QString &value)
{
    const auto text = Printed;
    const auto ui = [](int id) { return UiLanguage::GetText(id); };
    switch (code) {
    case 3330:
    case 9108: {
        const int e = o.ESECUZIONE, sp = o.SpessorePannelli;
        const bool i2 = o.Isolante == 2;
        int first = 0, second = 0;
        if ((e == 0 || e == 4) && sp == 1) {
            second = 135471;
        } else if (e == 0) {
            first = i2 ? 135457 : 135456;
            second = i2 ? 135473 : 135474;
        } else if (e == 4) {
            first = i2 ? 135467 : 135468;
            second = i2 ? 135488 : 135489;
        } else if (e == 3) {
            first = i2 ? 135461 : 135447;
            second = i2 ? 135476 : 135475;
        } else if (sp == 3) {
            first = i2 ? 135465 : 135464;
            second = i2 ? 135478 : 135477;
        } else {
            first = i2 ? 135463 : 135462;
            second = i2 ? 135481 : 135479;
        }
        if (code == 3330)
            value = first > 0 && sp != 1 ? ui(first) : QString();
        else
            value = ui(second);
        return true;
    }
    case 9109: value = ui(135482); return true;
    case 3331: {
        QString line = text(135449);
        int a = 135451, b = 135454;
        if (o.STATOFILTRI == 1) {
            a = 135450;
            b = 135453;
        } else if (o.STATOFILTRI == 3) {
            a = 135452;
        }
        double p = o.CalcFanSpecificPower(3, -1);
        p = std::isfinite(p) ? p : 0.0;
        const QString power = QString::asprintf("%.1f", p < 0.0 ? 0.0 : p);
        ReplaceInString(QStringLiteral("(V1)"), line, power);
        ReplaceInString(QStringLiteral("(V4)"), line, power);
        ReplaceInString(QStringLiteral("(V2)"), line, text(a));
        ReplaceInString(QStringLiteral("(V3)"), line, text(b));
        value = line;
        return true;
    }
    case 3335: {
        if (!o.m_bReportData)
            return true;
        using R = COffer::infoEnergyClassResult;
        value = QStringLiteral("%1 %2").arg(text(149005), Fixed("%.2f", o.m_energyResult[0].v[R::ratio]));
        value += NoLocation(o) ? QStringLiteral("/N.C.") : QLatin1Char('/') + Fixed("%.2f", o.m_energyResult[1].v[R::ratio]);
        return true;
    }
    case 3336:
        if (o.m_bReportData && o.classIndex[0] >= 6 && o.SpessorePannelli != 1)
            value = text(149007);
        return true;
    default: return false;
    }
}

// The design conditions of the unit's location.
bool DesignConditionValue(const COffer &o, int code, QString &value)
{
    const bool known = !NoLocation(o);
    switch (code) {
    case 528: if (known) value = Fixed("%.1f", o.TEMPDRYSUM); return true;
    case 529: if (known) value = Fixed("%.1f", o.TEMPDEWSUM); return true;
    case 530: if (known) value = Fixed("%.1f", o.TEMPWETSUM); return true;
    case 531: if (known) value = o.GetAshraeLocationText(0); return true;
    case 533: if (o.TEMPWDRYSUM != -99.0) value = Fixed("%.1f", o.TEMPWDRYSUM); return true;
    case 149000: case 149001: case 149002: case 149003: case 149004: case 149008:
        if (known)
            value = Printed(code);
        return true;
    default: return false;
    }
}

// The Ecodesign, certification and design-condition codes; false for a
// code of another family.
bool ErpValue(COffer &o, int code, QString &value)
{
    const auto in = [code](int a, int b) { return code >= a && code <= b; };
    if (in(528, 533) || in(149000, 149008))
        return DesignConditionValue(o, code, value);
    if (in(3330, 3336) || code == 9108 || code == 9109)
        return CertificationValue(o, code, value);
    if (!(in(9103, 9129) || code == 17080 || code == 91040 || code == 91110 || in(91180, 91190) ||
          in(99200, 99230) || in(911111, 911116)))
        return false;
    const EcodesignUnit unit(o);
    return EcodesignLineValue(unit, code, value) || EcodesignUnitValue(unit, code, value) ||
           EcodesignComplianceValue(unit, code, value);
}

} // namespace

QString InternalPriceCode(const COffer &offer, double transferPrice)
{
    const int c = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SYSTABLE"), 100) * 10;
    const int d = int(offer.Sconto * 1000.0);
    const double p = PriceCodeValue(transferPrice);
    const int brand = AppState().m_nBrand;
    if (brand == 2 || brand == 3 || brand == 7)
        return QString::asprintf("%.3f/%04d", p, d);
    return QString::asprintf("AHU%04d/%04d/%.3f", c, d, p);
}

double PriceCodeValue(double price)
{
    const auto divisor = zolva::platform::deploymentSettings().value(QStringLiteral("Reports"),
                                                                      QStringLiteral("PriceCodeDivisor"));
    bool ok = false;
    const double d = divisor ? divisor->trimmed().toDouble(&ok) : 0.0;
    if (!ok || !(d > 0.0) || !std::isfinite(d) || !std::isfinite(price))
        return 0.0;
    return RoundValue(price / d, 3);
}

// ---- the offer's report variables ---------------------------------------------

namespace {

// What every row reads: the offer, the code and whether the unit is of
// execution type 3.
struct OfferReport {
    COffer &o;
    int code;
    bool et3;
    bool *rowFlag; // set by a printed extra price line
    const zolva::reports::PrintJob &job;
};

using OfferRow = zolva::model::ReportVariable<OfferReport>;

QString P(int id) { return PrintLanguage::GetText(id); }

// The print text of the value's entry; otherwise's text (none: empty) for another value.
QString Pick(int value, std::initializer_list<std::pair<int, int>> texts, int otherwise = 0)
{
    for (const auto &[v, id] : texts)
        if (v == value)
            return P(id);
    return otherwise ? P(otherwise) : QString();
}

QString UnitCode(const COffer &o) { return o.PosRipresa > 99 ? o.siglaRip : o.sigla; }

// What follows the series of a thermal-break unit's designation. The window
// composes it of the execution's text and the catalogue's code ("Thermal-break
// ZV 30", in the language it showed): the code, with its blank. Another
// designation loses its series prefix.
QString ThermalBreakModel(const COffer &o)
{
    const QString code = UnitCode(o);
    for (const QString &execution : {o.GetExecutionTypeText(), P(26348)})
        if (!execution.isEmpty() && code.startsWith(execution + QLatin1Char(' ')))
            return code.mid(execution.size());
    return code.mid(AppState().m_nBrand == 7 ? 5 : 4);
}

QString UnitTitle(const OfferReport &r)
{
    const COffer &o = r.o;
    QString value = P(90080) + QStringLiteral(" - ");
    if (o.ESECUZIONE != 2 && o.ESECUZIONE != 4)
        value += o.PosRipresa > -1 ? o.siglaRip : o.sigla;
    else
        value += P(26348) + ThermalBreakModel(o);
    if (!r.et3)
        value += QStringLiteral(" - ") + (o.TIPOVENT == 1 ? P(130170) : P(130180));
    else
        value += (o.COMFORT != 0 ? P(130185) : P(130186));
    return value;
}

QString UnitHeight(const OfferReport &r)
{
    COffer &o = r.o;
    const int h = o.AltezzaMacchina;
    const int b = o.GetBaseFrameHeight();
    // A two-level compact unit's upper casing stands on the lower one: one
    // base frame, under the lower line, as the window's header gives it.
    if (r.et3 && (o.m_bUpperLevelPresent || o.Verticale)) {
        const int u = o.m_nUpperHeight;
        return QString::asprintf("%d + %d + %d", h - u, u, b);
    }
    if (o.Basamento != 1)
        return QString::asprintf("%d + %d", h, b);
    return QString::asprintf("%d ", h);
}

// The panel thickness and the series of the casing.
QString CasingSeries(const OfferReport &r)
{
    const COffer &o = r.o;
    if (r.et3)
        return QStringLiteral("-");
    const bool e2 = o.ESECUZIONE == 2;
    QString thickness, series;
    switch (o.Serie) {
    case 1: thickness = e2 ? QStringLiteral("40") : QStringLiteral("45"); break;
    case 2: thickness = QStringLiteral("40"); series = P(99150); break;
    case 3: thickness = e2 ? QStringLiteral("40") : QStringLiteral("45"); series = P(99160); break;
    case 4:
        thickness = e2 ? QStringLiteral("60") : QStringLiteral("65");
        if (o.ESECUZIONE == 4)
            series = P(99160);
        break;
    case 5: thickness = QStringLiteral("60"); series = P(99150); break;
    case 6: thickness = e2 ? QStringLiteral("60") : QStringLiteral("65"); series = P(99160); break;
    case 7: thickness = QStringLiteral("65"); series = P(99170); break;
    default: break;
    }
    return thickness + QLatin1Char(' ') + series;
}

QString InternalCode(const OfferReport &r)
{
    const COffer &o = r.o;
    double transfer = o.TRANSFERPRICE;
    if (r.code == 3334) {
        transfer = 0.0;
        for (const infoQuota1 &unit : r.job.units)
            transfer += unit.m_nMachines * unit.m_dTransferPrice;
    }
    return InternalPriceCode(o, transfer);
}

// The current unit record of the print job: reference, code, count, prices.
QString CurrentUnitValue(const OfferReport &r)
{
    const COffer &o = r.o;
    const infoQuota1 *unit = CurrentUnit(r.job);
    if (!unit)
        return QString();
    switch (r.code) {
    case 512: return unit->m_strReference;
    case 513: return unit->m_strCode;
    case 514: return QString::number(unit->m_nMachines);
    default: break;
    }
    if (!r.job.options.prices)
        return QString();
    if (r.code == 515)
        return QStringLiteral("€ ") + FormatCurrency(CurrencyTimesFactor(o.Sconto, unit->m_curPrice));
    if (r.code == 516)
        return Amount(o, HasUnitMultiplier(o) ? RoundedTotal(*unit) : 0.0);
    return Amount(o, HasUnitMultiplier(o) ? RoundValue(CurrencyToDouble(unit->m_curPrice), 0) : 0.0);
}

QString ControlsPrice(const OfferReport &r)
{
    const COffer &o = r.o;
    const infoQuota1 *unit = CurrentUnit(r.job);
    if (!(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0) || !unit || !r.job.options.prices || !unit->m_bHasControls)
        return QString();
    if (!unit->m_bSeparateControls)
        return P(90785);
    const double price = HasUnitMultiplier(o) ? RoundValue(unit->m_dControlsPrice, 0) : 0.0;
    return Amount(o, r.code == 497 ? price : price * unit->m_nMachines);
}

QString ControlsTotal(const OfferReport &r)
{
    const COffer &o = r.o;
    if (!r.job.options.prices || !(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0))
        return QString();
    double total = 0.0;
    for (const infoQuota1 &unit : r.job.units)
        if (unit.m_bHasControls && unit.m_bSeparateControls)
            total += RoundValue(unit.m_dControlsPrice, 0) * unit.m_nMachines;
    if (!HasUnitMultiplier(o))
        total = 0.0;
    return total == 0.0 ? QStringLiteral("-") : Amount(o, total);
}

// The sound table: five rows of eight bands, then the rows' overall values.
QString SoundLevel(const OfferReport &r)
{
    const int code = r.code;
    const int row = code <= 370 ? (code - 331) / 8 : code - 371;
    const int band = code <= 370 ? (code - 331) % 8 : 8;
    const double level = r.o.m_SoundLevels[size_t(row)][size_t(band)];
    return level > 0.0 && std::isfinite(level) ? QString::asprintf("%.0f", RoundValue(level, 0)) : QString();
}

QString HeaderText(const OfferReport &r, int index) { return r.o.OfferHeaderTexts[size_t(index)]; }

// The codes of one value each first, then the ranges.
const OfferRow kOfferRows[] = {
    // ---- identity and header texts
    {1, 1, [](const OfferReport &r) { return r.o.OfferNumberText(); }},
    {2, 2, [](const OfferReport &r) {
         return r.o.DataOfferta.isValid() ? r.o.DataOfferta.toString(QStringLiteral("dd-MM-yyyy")) : QString();
     }},
    {3, 3, [](const OfferReport &) { return AppState().m_strUserName; }},
    {4, 4, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_INDIRIZZO); }},
    {5, 5, [](const OfferReport &r) { return r.o.RIFERIMENTO; }},
    {6, 6, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_RIFERIMENTO); }},
    {7, 7, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_CLIENTE); }},
    {8, 8, UnitTitle},
    {24, 24, [](const OfferReport &r) { return Term(r.o, COffer::TERM_VALIDITA); }},
    {25, 25, [](const OfferReport &r) { return Term(r.o, COffer::TERM_PAGAMENTO); }},
    {26, 26, [](const OfferReport &r) { return Term(r.o, COffer::TERM_GARANZIA); }},
    {27, 27, [](const OfferReport &r) { return Term(r.o, COffer::TERM_TRASPORTO); }},
    {28, 28, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_LOCALITA); }},
    {519, 519, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_LOCALITA); }},
    {7002, 7002, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_LOCALITA); }},
    {318, 318, [](const OfferReport &r) { return r.o.NOTETEC; }},
    {1308, 1308, [](const OfferReport &r) { return Term(r.o, COffer::TERM_CONSEGNA); }},
    {1321, 1321, [](const OfferReport &) { return ProfileText(QStringLiteral("Settings"), QStringLiteral("ag")); }},
    {3332, 3332, [](const OfferReport &) { return ProfileText(QStringLiteral("Settings"), QStringLiteral("Version")); }},
    {7001, 7001, [](const OfferReport &r) { return HeaderText(r, COffer::HDR_ATTENZIONE); }},
    {9101, 9101, [](const OfferReport &) {
         const QString brand = AppPrintLanguage().GetText(911000).trimmed();
         return brand.isEmpty() ? AppState().m_strBrandName : brand;
     }},
    {9102, 9102, [](const OfferReport &r) { return UnitCode(r.o); }},

    // ---- dimensions and figures
    // A flow or a pressure the unit does not have is left out (no "//").
    {9, 9, [](const OfferReport &r) {
         return r.o.GetErpUnitCategory() == 2 ? QString() : QString::number(r.o.GetAirflowAt(99));
     }},
    {10, 10, [](const OfferReport &r) {
         COffer &o = r.o;
         if (o.IDAhuRip != -1)
             return QString::number(o.GetAirflowAt(-1));
         return o.GetErpUnitCategory() == 2 ? QString::number(o.GetAirflowAt(99)) : QString();
     }},
    {11, 12, [](const OfferReport &r) {
         const CVentMandata *fan = FirstFan(r.o, r.code == 12);
         return fan && fan->m_dStaticPressure != 0.0 ? QString::asprintf("%.0f", fan->m_dStaticPressure) : QString();
     }},
    {13, 13, [](const OfferReport &r) { return QString::asprintf(" %d", r.o.m_nUnitLength); }},
    {14, 14, [](const OfferReport &r) {
         const int w = r.o.GetWidthAt(99) + r.o.GetProfileAllowance();
         return r.o.VanoTecnico != 0 ? QString::asprintf("%d+%d", w, 800) : QString::asprintf("%d", w);
     }},
    {15, 15, UnitHeight},
    {16, 16, [](const OfferReport &r) { return QString::asprintf("%.0f", r.o.m_dUnitWeight); }},
    {151, 151, [](const OfferReport &r) { return QString::asprintf("%.1f", r.o.m_dLabourHours); }},

    // ---- construction and option texts
    {17, 17, CasingSeries},
    {18, 18, [](const OfferReport &r) { return P(zolva::construction::InsulationText(r.o.Isolante)); }},
    {19, 19, [](const OfferReport &r) {
         if (r.o.TETTOINCLINATO == 0)
             return P(99140);
         return Pick(r.o.Costruzione, {{2, 99110}, {3, 99120}, {6, 99130}, {8, 99125}}, 99100);
     }},
    {20, 20, [](const OfferReport &r) {
         switch (r.o.SpessorePannelli) {
         case 1: return QStringLiteral("25");
         case 2: return QStringLiteral("50");
         case 3: return QStringLiteral("40");
         case 4: return QStringLiteral("60");
         default: return QString();
         }
     }},
    {21, 21, [](const OfferReport &r) { return MaterialText(r.o.MatInterno); }},
    {22, 22, [](const OfferReport &r) { return MaterialText(r.o.MatEsterno); }},
    {23, 23, [](const OfferReport &r) { return P(r.o.VanoTecnico != 0 ? 90440 : 90445); }},
    {30, 30, [](const OfferReport &r) { return P(r.o.latoispezione == 1 ? 26380 : 26390); }},
    {31, 31, [](const OfferReport &r) { return P(r.o.latoattacchi == 1 ? 26380 : 26390); }},
    {32, 32, [](const OfferReport &) { return P(102410) + QStringLiteral(" 1.0"); }},
    {131, 131, [](const OfferReport &r) {
         if (r.o.Anodizzato != 0)
             return P(26165);
         return r.et3 ? QStringLiteral("-") : P(103100);
     }},
    {132, 132, [](const OfferReport &r) { return Pick(r.o.Viteria, {{1, 26140}, {3, 26160}, {8, 26163}}); }},
    {133, 133, [](const OfferReport &r) { return P(r.o.CLASSESERRANDE == 4 ? 14130 : 14120); }},
    {134, 134, [](const OfferReport &r) { return Pick(r.o.matBacinella, {{1, 20020}, {3, 20040}, {8, 20345}}); }},
    {135, 135, [](const OfferReport &r) {
         return Pick(r.o.Basamento, {{1, 26350}, {2, 26365}, {3, 26360}, {4, 132650}, {5, 26366}});
     }},
    {136, 136, [](const OfferReport &r) {
         return r.et3 ? QStringLiteral("-") : Pick(r.o.profilatointerno, {{1, 26330}, {2, 26320}});
     }},
    {137, 137, [](const OfferReport &r) { return Pick(r.o.chiusure, {{1, 130300}, {2, 130310}, {3, 130315}}); }},
    {138, 138, [](const OfferReport &r) { return Pick(r.o.VITERIAEBULL, {{1, 130330}, {2, 130340}, {3, 130350}}); }},
    {139, 139, [](const OfferReport &r) {
         return Pick(r.o.IMBALLO, {{2, 132430}, {3, 132440}, {4, 132450}, {5, 132460}, {6, 132465}}, 132420);
     }},
    {140, 140, [](const OfferReport &r) {
         return r.o.TETTOINCLINATO == 0 ? P(26330) : P(r.o.TIPOTETTO == 1 ? 133560 : 133570);
     }},
    {141, 141, [](const OfferReport &r) { return Pick(r.o.TETTOINCLINATO, {{0, 135444}, {1, 135445}}, 135446); }},
    {152, 152, [](const OfferReport &r) { return Pick(r.o.Basamento, {{2, 90135}, {4, 90135}, {3, 90130}, {5, 90130}}, 90138); }},
    {170, 170, [](const OfferReport &r) { return r.et3 ? QStringLiteral("-") : P(90180); }},
    {171, 171, [](const OfferReport &r) { return r.et3 ? QString() : QStringLiteral("mm:"); }},
    {172, 172, [](const OfferReport &r) { return r.et3 ? QStringLiteral("-") : P(91020); }},
    {173, 173, [](const OfferReport &) { return P(133580); }},
    {174, 174, [](const OfferReport &) { return P(90275); }},
    {175, 175, [](const OfferReport &r) { return r.et3 ? QStringLiteral("-") : P(26500); }},
    {521, 521, [](const OfferReport &r) { return P(r.o.OCCHIELLI != 0 ? 133820 : 133830); }},
    {522, 522, [](const OfferReport &r) { return Pick(r.o.Basamento, {{1, 90138}, {3, 90130}, {5, 90130}}, 90135); }},
    {523, 523, [](const OfferReport &r) { return r.o.HYGIENE != 0 ? P(135080) : QString(); }},
    {524, 524, [](const OfferReport &r) { return r.o.HYGIENE != 0 ? P(135090) : QString(); }},
    {525, 525, [](const OfferReport &r) { return r.o.ARI != 0 ? P(135120) : QString(); }},
    {526, 526, [](const OfferReport &r) { return r.o.ARI != 0 ? QStringLiteral("   ") : QString(); }},
    {527, 527, [](const OfferReport &r) { return r.job.currentModule == 0 ? P(130195) : QString(); }},
    {1000, 1000, [](const OfferReport &r) {
         return r.o.TETTOINCLINATO == 0 ? QString() : P(r.o.TETTOINCLINATO == 1 ? 135460 : 135459);
     }},

    // ---- prices and the unit records of the print job
    // The unit's price in the form of the price summary ("24602 €"): one
    // figure, one way of writing it in every print language.
    {29, 29, [](const OfferReport &r) {
         if (!r.job.options.prices)
             return QString();
         return Amount(r.o, RoundValue(CurrencyToDouble(r.o.m_curUnitPrice), 0)) + P(102570);
     }},
    {33, 33, [](const OfferReport &r) { return r.job.options.prices ? P(r.o.Sconto == 1.0 ? 90770 : 90775) : QString(); }},
    {494, 494, [](const OfferReport &) { return P(90781); }},
    {495, 495, [](const OfferReport &r) { return P(r.o.Sconto == 1.0 ? 90782 : 90783); }},
    {510, 510, [](const OfferReport &) { return P(90780); }},
    {511, 511, [](const OfferReport &r) { return P(r.o.Sconto == 1.0 ? 90770 : 90775); }},
    {3333, 3334, InternalCode},
    {512, 516, CurrentUnitValue},
    {520, 520, CurrentUnitValue},
    {517, 517, [](const OfferReport &r) {
         int total = 0;
         for (const infoQuota1 &unit : r.job.units)
             total += unit.m_nMachines;
         return QString::number(total);
     }},
    {518, 518, [](const OfferReport &r) {
         if (!r.job.options.prices)
             return QString();
         double total = 0.0;
         for (const infoQuota1 &unit : r.job.units)
             total += RoundedTotal(unit);
         return Amount(r.o, HasUnitMultiplier(r.o) ? total : 0.0);
     }},
    {496, 496, [](const OfferReport &r) {
         const infoQuota1 *unit = CurrentUnit(r.job);
         return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0 && unit && unit->m_bHasControls ? UiLanguage::GetText(134248)
                                                                                                   : UiLanguage::GetText(134249);
     }},
    {497, 498, ControlsPrice},
    {499, 499, ControlsTotal},

    // ---- controls package
    {532, 532, [](const OfferReport &r) {
         return Pick(r.job.currentControlsLine, {{99, 165002}, {100, 165004}}, 165000);
     }},
    {903, 903, [](const OfferReport &) { return P(165003); }},

    // ---- extra price lines
    {300, 300, [](const OfferReport &r) { return r.o.m_arrExtraPrices.empty() ? QString() : P(102370); }},
    {400, 400, [](const OfferReport &r) { return r.o.CountPrintedExtraPrices() != 0 ? P(102371) : QString(); }},

    // ---- ranges
    {100, 117, [](const OfferReport &r) {
         const int index = r.code - 100;
         return index < r.o.m_arrExtraTexts.size() ? r.o.m_arrExtraTexts.at(index) : QString();
     }},
    {1309, 1320, [](const OfferReport &r) {
         return ProfileText(QStringLiteral("Settings"), QStringLiteral("ag%1").arg(r.code - 1302));
     }},
    // Transport pieces: the modules between the unit's joints, each with its
    // share of the casing, so that every module travels in one piece and the
    // pieces add up to the unit's weight (model/TransportPieces.h).
    {200, 207, [](const OfferReport &r) {
         const int k = r.code - 200;
         return k < int(TransportPieces(r.o).size()) ? P(90998) + QStringLiteral(" %1").arg(k + 1) : QString();
     }},
    {210, 217, [](const OfferReport &r) {
         const int k = r.code - 210;
         const std::vector<TransportPiece> pieces = TransportPieces(r.o);
         return k < int(pieces.size()) ? QString::asprintf("%.0f kg", pieces[size_t(k)].weight) : QString();
     }},
    {301, 317, [](const OfferReport &r) {
         const QString line = r.o.GetExtraPriceLine(r.code - 301);
         if (!line.isEmpty() && r.rowFlag)
             *r.rowFlag = true;
         return line;
     }},
    {401, 417, [](const OfferReport &r) { return r.o.GetPrintedExtraPriceText(r.code - 401, false); }},
    {4501, 4517, [](const OfferReport &r) { return r.o.GetPrintedExtraPriceText(r.code - 4501, true); }},
    {900, 950, [](const OfferReport &r) { return ControlsValue(r.o, r.code, r.job); }},
    {331, 375, SoundLevel},
};

} // namespace

void zolva::reports::GetReportValue(COffer &unit, int pos, const QString &text, QString &value, bool *rowFlag,
                                    const PrintJob &job)
{
    const int code = pos >= 0 ? int(StringToLong(text.mid(pos + 2))) : 0;
    value.clear();
    const OfferReport report{unit, code, unit.IsExecutionType3(false), rowFlag, job};
    // The Ecodesign family answers the codes of its ranges the table leaves.
    if (!zolva::model::WriteReportVariable<OfferReport>(kOfferRows, report, code, value))
        ErpValue(unit, code, value);
}
