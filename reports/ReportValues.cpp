// The offer's report variables: the "/v" codes of the report templates and
// of the drawings' title blocks, resolved against the open offer and its
// current unit. One table of codes; every list access is bounded, and a
// number outside the table gives the empty text.

#include "app/AppState.h"
#include "app/EditionStrings.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "platform/DeploymentSettings.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "reports/ReportCodes.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"
#include "pricing/UnitPrices.h"
#include "reports/ControlsPrint.h"
#include "sections/fans/VentMandata.h"

#include <cmath>

namespace {

using zolva::pricing::PrintLanguage;
using zolva::pricing::UiLanguage;

QString ProfileText(const QString &section, const QString &entry)
{
    return AppState().GetProfileString(section, entry);
}

QString MaterialText(int code)
{
    switch (code) {
    case 1: return PrintLanguage::GetText(90390);
    case 2: return PrintLanguage::GetText(90370);
    case 3: return PrintLanguage::GetText(90380);
    case 4: return PrintLanguage::GetText(90360);
    case 5: return PrintLanguage::GetText(90400);
    case 7: return PrintLanguage::GetText(26165);
    case 8: return PrintLanguage::GetText(26163);
    default: return QString();
    }
}

const CVentMandata *FirstFan(const COffer &offer, bool returnFan)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (const auto *fan = dynamic_cast<const CVentMandata *>(offer.GetSection(i)))
            if (fan->m_nType == 21 && (fan->m_bReturnFan != 0) == returnFan)
                return fan;
    return nullptr;
}

// A terms text left at a default (empty, or one of the five defaults as the
// interface language gave them to the new unit) is the program's own text:
// it prints in the print language. A text the user wrote prints as written.
QString Term(const COffer &offer, int index, int defaultId)
{
    const QString &text = offer.OfferTerms[size_t(index)];
    if (text.trimmed().isEmpty())
        return PrintLanguage::GetText(defaultId);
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

const infoQuota1 *CurrentUnit(const COffer &offer)
{
    const int i = offer.m_nCurrentReportUnit;
    return i >= 0 && i < int(offer.m_arrQuote1.size()) ? &offer.m_arrQuote1[size_t(i)] : nullptr;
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
QString ControlsValue(COffer &offer, int code)
{
    const COffer &o = offer;
    if (!(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0))
        return QString();
    const bool on = o.REGOLAZIONE != 0;
    const bool derived = on && o.m_controls.m_bValid;
    const int index = o.m_nCurrentControlsLine;
    const CQuotaLamiera *line =
        index >= 0 && index < int(o.m_arrControlParts.size()) ? &o.m_arrControlParts[size_t(index)] : nullptr;
    const przextraReg *extra = index >= 0 && index < int(o.m_controls.m_arrExtraPrices.size())
                                   ? o.m_controls.m_arrExtraPrices[size_t(index)].get()
                                   : nullptr;
    // A line short of its texts or values prints nothing for them.
    const auto text = [&](int n) { return line && int(line->m_arrFormulas.size()) >= n ? line->m_arrFormulas.at(n - 1) : QString(); };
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
    case 913: return on && o.m_bPrintPrices ? PrintLanguage::GetText(220330) : QString();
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

// The Ecodesign, certification and design-condition codes; false for a
// code of another family.
bool ErpValue(COffer &o, int code, QString &value)
{
    const auto in = [code](int a, int b) { return code >= a && code <= b; };
    if (!(in(528, 533) || in(3330, 3336) || in(9103, 9129) || code == 17080 || code == 91040 || code == 91110 ||
          in(91180, 91190) || in(99200, 99230) || in(149000, 149008) || in(911111, 911116)))
        return false;
    const auto text = [](int id) { return PrintLanguage::GetText(id); };
    const auto ui = [](int id) { return UiLanguage::GetText(id); };
    const bool split = o.PosRipresa != -1;
    const int category = o.GetErpUnitCategory();
    // The exhaust side prints for a unit with a return line or a run-around pair of kind 1.
    const bool gated = split || category == 1;
    const bool rules2016 = !o.IsErp2018TierInForce();
    const CVentMandata *supplyFan = FirstFan(o, false);
    const CVentMandata *returnFan = FirstFan(o, true);
    const infoSfpFigures &f = o.m_sfp;
    const bool noLocation = o.TEMPDRYSUM == -99.0;
    const auto fixed = [](const char *format, double v) { return QString::asprintf(format, std::isfinite(v) ? v : 0.0); };
    const auto flow = [](double m3h) { return QString::asprintf("%.2f", RoundValue(m3h / 3600.0, 2)); };
    const auto motor = [&](bool ec) { return ec ? text(911106) : text(911107); };
    switch (code) {
    case 9103:
        value = QStringLiteral("%1;%2").arg(text(911101), o.HasHeatRecovery() == 1 ? text(911103) : text(911102));
        return true;
    // A tier check that stops before its limit (a recovery below the floor)
    // leaves the limit at 0: no limit, printed as a dash.
    case 9104:
        if (rules2016)
            return true;
        value = QStringLiteral("/");
        o.MeetsErp2016();
        if (f.sfpInt > 0.0)
            value = QString::asprintf("%.0f / ", f.sfpInt) +
                    (o.ErpLimit2016 > 0.0 ? QString::asprintf("%.0f", o.ErpLimit2016) : QStringLiteral("-"));
        return true;
    case 9105:
        o.MeetsErp2018();
        value = QStringLiteral("-");
        if (o.m_sfp.sfpInt > 0.0)
            value = QString::asprintf("%.0f / ", o.m_sfp.sfpInt) +
                    (o.ErpLimit2018 > 0.0 ? QString::asprintf("%.0f", o.ErpLimit2018) : QStringLiteral("-"));
        return true;
    case 9106: {
        value = QStringLiteral("-");
        if (o.HasHeatRecovery() == 1) {
            const CBaseSect *s = o.PosRipresa >= 0 ? o.GetSection(o.PosRipresa) : nullptr;
            value = s && (s->m_nType == 22 || s->m_nType == 23) ? zolva::pricing::GetTypeName(*s) : text(911108);
        }
        return true;
    }
    case 9107:
        value = o.HasHeatRecovery() == 1 ? fixed("%.1f", o.m_dErpRecoveryEfficiency) : QStringLiteral("-");
        return true;
    case 9110: value = flow(o.GetAirflowAt(99)); return true;
    case 91110:
        if (split)
            value = flow(o.GetAirflowAt(-1));
        else if (category == 1)
            value = flow(o.m_erpPartner.Portata);
        return true;
    case 9112:
        if (supplyFan)
            value = motor(supplyFan->IsEcMotor(0, 0));
        return true;
    case 9113:
        if (split) {
            if (returnFan)
                value = motor(returnFan->IsEcMotor(0, 0));
        } else if (category == 1 && supplyFan) {
            value = motor(o.m_erpPartner.IsBrushless);
        }
        return true;
    case 9114: value = fixed("%.1f", f.powerSupply); return true;
    case 9115: if (gated) value = fixed("%.1f", f.powerExhaust); return true;
    case 9116: value = fixed("%.2f", o.m_energyInput[0].v[COffer::infoEnergyClassInput::dpRecoverySupply]); return true;
    case 9117:
        if (gated)
            value = fixed("%.2f", o.m_energyInput[0].v[COffer::infoEnergyClassInput::dpRecoveryExhaust]);
        return true;
    case 9118: value = fixed("%.0f", f.extPressureSupply); return true;
    case 9119: if (gated) value = fixed("%.0f", f.extPressureExhaust); return true;
    case 9120: value = fixed("%.0f", f.dpInternalSupply); return true;
    case 9121: if (gated) value = fixed("%.0f", f.dpInternalExhaust); return true;
    case 9122: value = fixed("%.1f", f.effSystemSupply * 100.0); return true;
    case 9123: if (gated) value = fixed("%.1f", f.effSystemExhaust * 100.0); return true;
    case 9124: value = fixed("%.0f", f.effSystemSupply); return true;
    case 9125: if (gated) value = fixed("%.0f", f.effSystemExhaust); return true;
    case 9128: value = o.CalcReferenceFilterDpF7() != 0.0 ? QStringLiteral("/D") : QStringLiteral("/"); return true;
    case 9129:
        if (split)
            value = o.CalcReferenceFilterDpM5() != 0.0 ? QStringLiteral("/E") : QStringLiteral("/");
        else if (category == 1)
            value = o.m_erpPartner.DPM5 != 0.0 ? QStringLiteral("/E") : QStringLiteral("/");
        return true;
    case 17080: if (gated) value = text(911142); return true;
    case 91040: if (!rules2016) value = text(911088); return true;
    case 91180: value = fixed("%.0f", RoundValue(zolva::pricing::UnitFormulaVariable(o, QStringLiteral("MANVENT5")), 0)); return true;
    case 91190:
        if (split)
            value = fixed("%.0f", RoundValue(zolva::pricing::UnitFormulaVariable(o, QStringLiteral("RIPVENT5")), 0));
        return true;
    // An exhaust-only unit swaps the pairs, so that one template serves both kinds.
    case 99200: value = text(category == 2 ? 99220 : 99200); return true;
    case 99210: value = text(category == 2 ? 99230 : 99210); return true;
    case 99220: value = text(category == 2 ? 99200 : 99220); return true;
    case 99230: value = text(category == 2 ? 99210 : 99230); return true;
    case 911111:
        if (o.ECO != 0 && o.CheckErpCompliance() > 0 && !rules2016)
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
        else if (!rules2016)
            value = text(911111);
        else if (c == 1)
            value = text(911113);
        return true;
    }
    case 911116: if (o.CheckErpCompliance() == 2) value = text(911159); return true;
    // ---- certification, panel classes and the fan power line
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
        p = std::isfinite(p) ? std::trunc(p * 10.0) / 10.0 : 0.0;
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
        value = QStringLiteral("%1 %2").arg(text(149005), fixed("%.2f", o.m_energyResult[0].v[R::ratio]));
        value += noLocation ? QStringLiteral("/N.C.") : QLatin1Char('/') + fixed("%.2f", o.m_energyResult[1].v[R::ratio]);
        return true;
    }
    case 3336:
        if (o.m_bReportData && o.classIndex[0] >= 6 && o.SpessorePannelli != 1)
            value = text(149007);
        return true;
    // ---- design conditions of the location
    case 528: if (!noLocation) value = fixed("%.1f", o.TEMPDRYSUM); return true;
    case 529: if (!noLocation) value = fixed("%.1f", o.TEMPDEWSUM); return true;
    case 530: if (!noLocation) value = fixed("%.1f", o.TEMPWETSUM); return true;
    case 531: if (!noLocation) value = o.GetAshraeLocationText(0); return true;
    case 533: if (o.TEMPWDRYSUM != -99.0) value = fixed("%.1f", o.TEMPWDRYSUM); return true;
    case 149000: case 149001: case 149002: case 149003: case 149004: case 149008:
        if (!noLocation)
            value = text(code);
        return true;
    default: return false;
    }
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

void COffer::GetReportValue(int pos, const QString &text, QString &value, bool *rowFlag)
{
    const bool et3 = IsExecutionType3(false);
    const int code = pos >= 0 ? int(StringToLong(text.mid(pos + 2))) : 0;
    value.clear();
    const QString dash = QStringLiteral("-");
    const auto unitCode = [&] { return PosRipresa > 99 ? siglaRip : sigla; };

    switch (code) {
    // ---- identity and header texts
    case 1:
        // An offer not saved yet has no number ("-2001--001" otherwise).
        if (Anno >= 0 && Progr > 0)
            value = QString::asprintf("%02d-%04d", Anno - 2000, Progr);
        return;
    case 2: value = DataOfferta.isValid() ? DataOfferta.toString(QStringLiteral("d-MM-yyyy")) : QString(); return;
    case 3: value = g_strUserName; return;
    case 4: value = OfferHeaderTexts[HDR_INDIRIZZO]; return;
    case 5: value = RIFERIMENTO; return;
    case 6: value = OfferHeaderTexts[HDR_RIFERIMENTO]; return;
    case 7: value = OfferHeaderTexts[HDR_CLIENTE]; return;
    case 8: {
        value = PrintLanguage::GetText(90080) + QStringLiteral(" - ");
        if (ESECUZIONE != 2 && ESECUZIONE != 4) {
            value += PosRipresa > -1 ? siglaRip : sigla;
        } else {
            const QString model = unitCode().mid(AppState().m_nBrand == 7 ? 5 : 4);
            value += PrintLanguage::GetText(26348) + model;
        }
        if (!et3)
            value += QStringLiteral(" - ") + (TIPOVENT == 1 ? PrintLanguage::GetText(130170) : PrintLanguage::GetText(130180));
        else
            value += (COMFORT != 0 ? PrintLanguage::GetText(130185) : PrintLanguage::GetText(130186));
        return;
    }
    case 24: value = Term(*this, 0, 25060); return;
    case 25: value = Term(*this, 2, 25080); return;
    case 26: value = Term(*this, 3, 25090); return;
    case 27: value = Term(*this, 4, 25100); return;
    case 28:
    case 519:
    case 7002: value = OfferHeaderTexts[HDR_LOCALITA]; return;
    case 318: value = NOTETEC; return;
    case 1308: value = Term(*this, 1, 25070); return;
    case 1321: value = ProfileText(QStringLiteral("Settings"), QStringLiteral("ag")); return;
    case 3332: value = ProfileText(QStringLiteral("Settings"), QStringLiteral("Version")); return;
    case 7001: value = OfferHeaderTexts[HDR_ATTENZIONE]; return;
    case 9101: {
        value = g_PrintLanguage.GetText(911000).trimmed();
        if (value.isEmpty())
            value = g_strBrandName;
        return;
    }
    case 9102: value = unitCode(); return;

    // ---- dimensions and figures
    case 9:
        value = GetErpUnitCategory() == 2 ? QStringLiteral("//") : QString::number(GetAirflowAt(99));
        return;
    case 10:
        if (IDAhuRip != -1)
            value = QString::number(GetAirflowAt(-1));
        else
            value = GetErpUnitCategory() == 2 ? QString::number(GetAirflowAt(99)) : QStringLiteral("//");
        return;
    case 11:
    case 12: {
        const CVentMandata *fan = FirstFan(*this, code == 12);
        value = fan && fan->m_dStaticPressure != 0.0 ? QString::asprintf("%.0f", fan->m_dStaticPressure)
                                                      : QStringLiteral("//");
        return;
    }
    case 13: value = QString::asprintf(" %d", m_nUnitLength); return;
    case 14: {
        const int w = GetWidthAt(99) + GetProfileAllowance();
        value = VanoTecnico != 0 ? QString::asprintf("%d+%d", w, 800) : QString::asprintf("%d", w);
        return;
    }
    case 15: {
        const int h = AltezzaMacchina;
        const int b = GetBaseFrameHeight();
        if (et3 && (m_bUpperLevelPresent || Verticale)) {
            const int u = m_nUpperHeight;
            value = QString::asprintf("%d + %d + %d + %d", h - u, b, u, b);
        } else if (Basamento != 1) {
            value = QString::asprintf("%d + %d", h, b);
        } else {
            value = QString::asprintf("%d ", h);
        }
        return;
    }
    case 16: value = QString::asprintf("%.0f", m_dUnitWeight); return;
    case 151: value = QString::asprintf("%.1f", m_dLabourHours); return;

    // ---- construction and option texts
    case 17: {
        if (et3) {
            value = dash;
            return;
        }
        const bool e2 = ESECUZIONE == 2;
        QString thickness, series;
        switch (Serie) {
        case 1: thickness = e2 ? QStringLiteral("40") : QStringLiteral("45"); break;
        case 2: thickness = QStringLiteral("40"); series = PrintLanguage::GetText(99150); break;
        case 3: thickness = e2 ? QStringLiteral("40") : QStringLiteral("45"); series = PrintLanguage::GetText(99160); break;
        case 4:
            thickness = e2 ? QStringLiteral("60") : QStringLiteral("65");
            if (ESECUZIONE == 4)
                series = PrintLanguage::GetText(99160);
            break;
        case 5: thickness = QStringLiteral("60"); series = PrintLanguage::GetText(99150); break;
        case 6: thickness = e2 ? QStringLiteral("60") : QStringLiteral("65"); series = PrintLanguage::GetText(99160); break;
        case 7: thickness = QStringLiteral("65"); series = PrintLanguage::GetText(99170); break;
        default: break;
        }
        value = thickness + QLatin1Char(' ') + series;
        return;
    }
    case 18: value = (Isolante == 1 ? PrintLanguage::GetText(26120) : PrintLanguage::GetText(26130)); return;
    case 19:
        if (TETTOINCLINATO == 0) {
            value = PrintLanguage::GetText(99140);
            return;
        }
        switch (Costruzione) {
        case 2: value = PrintLanguage::GetText(99110); break;
        case 3: value = PrintLanguage::GetText(99120); break;
        case 6: value = PrintLanguage::GetText(99130); break;
        case 8: value = PrintLanguage::GetText(99125); break;
        default: value = PrintLanguage::GetText(99100); break;
        }
        return;
    case 20:
        switch (SpessorePannelli) {
        case 1: value = QStringLiteral("25"); break;
        case 2: value = QStringLiteral("50"); break;
        case 3: value = QStringLiteral("40"); break;
        case 4: value = QStringLiteral("60"); break;
        default: break;
        }
        return;
    case 21: value = MaterialText(MatInterno); return;
    case 22: value = MaterialText(MatEsterno); return;
    case 23: value = (VanoTecnico != 0 ? PrintLanguage::GetText(90440) : PrintLanguage::GetText(90445)); return;
    case 30: value = (latoispezione == 1 ? PrintLanguage::GetText(26380) : PrintLanguage::GetText(26390)); return;
    case 31: value = (latoattacchi == 1 ? PrintLanguage::GetText(26380) : PrintLanguage::GetText(26390)); return;
    case 32: value = PrintLanguage::GetText(102410) + QStringLiteral(" 1.0"); return;
    case 131:
        if (Anodizzato != 0)
            value = PrintLanguage::GetText(26165);
        else
            value = et3 ? dash : PrintLanguage::GetText(103100);
        return;
    case 132:
        value = Viteria == 1 ? PrintLanguage::GetText(26140) : Viteria == 3 ? PrintLanguage::GetText(26160) : Viteria == 8 ? PrintLanguage::GetText(26163) : QString();
        return;
    case 133: value = (CLASSESERRANDE == 4 ? PrintLanguage::GetText(14130) : PrintLanguage::GetText(14120)); return;
    case 134:
        value = matBacinella == 1   ? PrintLanguage::GetText(20020)
                : matBacinella == 3 ? PrintLanguage::GetText(20040)
                : matBacinella == 8 ? PrintLanguage::GetText(20345)
                                    : QString();
        return;
    case 135:
        switch (Basamento) {
        case 1: value = PrintLanguage::GetText(26350); break;
        case 2: value = PrintLanguage::GetText(26365); break;
        case 3: value = PrintLanguage::GetText(26360); break;
        case 4: value = PrintLanguage::GetText(132650); break;
        case 5: value = PrintLanguage::GetText(26366); break;
        default: break;
        }
        return;
    case 136:
        if (et3)
            value = dash;
        else
            value = profilatointerno == 1 ? PrintLanguage::GetText(26330) : profilatointerno == 2 ? PrintLanguage::GetText(26320) : QString();
        return;
    case 137:
        value = chiusure == 1 ? PrintLanguage::GetText(130300) : chiusure == 2 ? PrintLanguage::GetText(130310) : chiusure == 3 ? PrintLanguage::GetText(130315) : QString();
        return;
    case 138:
        value = VITERIAEBULL == 1   ? PrintLanguage::GetText(130330)
                : VITERIAEBULL == 2 ? PrintLanguage::GetText(130340)
                : VITERIAEBULL == 3 ? PrintLanguage::GetText(130350)
                                    : QString();
        return;
    case 139:
        switch (IMBALLO) {
        case 2: value = PrintLanguage::GetText(132430); break;
        case 3: value = PrintLanguage::GetText(132440); break;
        case 4: value = PrintLanguage::GetText(132450); break;
        case 5: value = PrintLanguage::GetText(132460); break;
        case 6: value = PrintLanguage::GetText(132465); break;
        default: value = PrintLanguage::GetText(132420); break;
        }
        return;
    case 140:
        value = TETTOINCLINATO == 0 ? PrintLanguage::GetText(26330) : (TIPOTETTO == 1 ? PrintLanguage::GetText(133560) : PrintLanguage::GetText(133570));
        return;
    case 141: value = (TETTOINCLINATO == 0 ? PrintLanguage::GetText(135444) : TETTOINCLINATO == 1 ? PrintLanguage::GetText(135445) : PrintLanguage::GetText(135446)); return;
    case 152:
        value = (Basamento == 2 || Basamento == 4 ? PrintLanguage::GetText(90135) : Basamento == 3 || Basamento == 5 ? PrintLanguage::GetText(90130) : PrintLanguage::GetText(90138));
        return;
    case 170: value = et3 ? dash : PrintLanguage::GetText(90180); return;
    case 171: value = et3 ? QString() : QStringLiteral("mm:"); return;
    case 172: value = et3 ? dash : PrintLanguage::GetText(91020); return;
    case 173: value = PrintLanguage::GetText(133580); return;
    case 174: value = PrintLanguage::GetText(90275); return;
    case 175: value = et3 ? dash : PrintLanguage::GetText(26500); return;
    case 521: value = (OCCHIELLI != 0 ? PrintLanguage::GetText(133820) : PrintLanguage::GetText(133830)); return;
    case 522: value = (Basamento == 1 ? PrintLanguage::GetText(90138) : Basamento == 3 || Basamento == 5 ? PrintLanguage::GetText(90130) : PrintLanguage::GetText(90135)); return;
    case 523: value = HYGIENE != 0 ? PrintLanguage::GetText(135080) : QString(); return;
    case 524: value = HYGIENE != 0 ? PrintLanguage::GetText(135090) : QString(); return;
    case 525: value = ARI != 0 ? PrintLanguage::GetText(135120) : QString(); return;
    case 526: value = ARI != 0 ? QStringLiteral("   ") : QString(); return;
    case 527: value = m_nCurrentPrintModule == 0 ? PrintLanguage::GetText(130195) : QString(); return;
    case 1000: value = TETTOINCLINATO == 0 ? QString() : (TETTOINCLINATO == 1 ? PrintLanguage::GetText(135460) : PrintLanguage::GetText(135459)); return;
    // ---- prices and the unit records of the print job
    case 29:
        if (m_bPrintPrices)
            value = QStringLiteral("%1 %2").arg(CurrencySymbol(*this), FormatCurrency(m_curUnitPrice)) +
                    PrintLanguage::GetText(102570);
        return;
    case 33:
        if (m_bPrintPrices)
            value = Sconto == 1.0 ? PrintLanguage::GetText(90770) : PrintLanguage::GetText(90775);
        return;
    case 494: value = PrintLanguage::GetText(90781); return;
    case 495: value = Sconto == 1.0 ? PrintLanguage::GetText(90782) : PrintLanguage::GetText(90783); return;
    case 510: value = PrintLanguage::GetText(90780); return;
    case 511: value = Sconto == 1.0 ? PrintLanguage::GetText(90770) : PrintLanguage::GetText(90775); return;
    case 3333:
    case 3334: {
        double transfer = TRANSFERPRICE;
        if (code == 3334) {
            transfer = 0.0;
            for (const infoQuota1 &unit : m_arrQuote1)
                transfer += unit.m_nMachines * unit.m_dTransferPrice;
        }
        value = InternalPriceCode(*this, transfer);
        return;
    }
    case 512:
    case 513:
    case 514:
    case 515:
    case 516:
    case 520: {
        const infoQuota1 *unit = CurrentUnit(*this);
        if (!unit)
            return;
        if (code == 512)
            value = unit->m_strReference;
        else if (code == 513)
            value = unit->m_strCode;
        else if (code == 514)
            value = QString::number(unit->m_nMachines);
        else if (!m_bPrintPrices)
            return;
        else if (code == 515)
            value = QStringLiteral("€ ") + FormatCurrency(CurrencyTimesFactor(Sconto, unit->m_curPrice));
        else if (code == 516)
            value = Amount(*this, HasUnitMultiplier(*this) ? RoundedTotal(*unit) : 0.0);
        else
            value = Amount(*this, HasUnitMultiplier(*this) ? RoundValue(CurrencyToDouble(unit->m_curPrice), 0) : 0.0);
        return;
    }
    case 517: {
        int total = 0;
        for (const infoQuota1 &unit : m_arrQuote1)
            total += unit.m_nMachines;
        value = QString::number(total);
        return;
    }
    case 518: {
        if (!m_bPrintPrices)
            return;
        double total = 0.0;
        for (const infoQuota1 &unit : m_arrQuote1)
            total += RoundedTotal(unit);
        value = Amount(*this, HasUnitMultiplier(*this) ? total : 0.0);
        return;
    }
    case 496: {
        const infoQuota1 *unit = CurrentUnit(*this);
        value = GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0 && unit && unit->m_bHasControls
                    ? UiLanguage::GetText(134248)
                    : UiLanguage::GetText(134249);
        return;
    }
    case 497:
    case 498: {
        const infoQuota1 *unit = CurrentUnit(*this);
        if (!(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0) || !unit || !m_bPrintPrices || !unit->m_bHasControls)
            return;
        if (!unit->m_bSeparateControls) {
            value = PrintLanguage::GetText(90785);
            return;
        }
        const double price = HasUnitMultiplier(*this) ? RoundValue(unit->m_dControlsPrice, 0) : 0.0;
        value = Amount(*this, code == 497 ? price : price * unit->m_nMachines);
        return;
    }
    case 499: {
        if (!m_bPrintPrices || !(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0))
            return;
        double total = 0.0;
        for (const infoQuota1 &unit : m_arrQuote1)
            if (unit.m_bHasControls && unit.m_bSeparateControls)
                total += RoundValue(unit.m_dControlsPrice, 0) * unit.m_nMachines;
        if (!HasUnitMultiplier(*this))
            total = 0.0;
        value = total == 0.0 ? QStringLiteral("-") : Amount(*this, total);
        return;
    }
    // ---- controls package
    case 532:
        value = m_nCurrentControlsLine == 99    ? PrintLanguage::GetText(165002)
                : m_nCurrentControlsLine == 100 ? PrintLanguage::GetText(165004)
                                                : PrintLanguage::GetText(165000);
        return;
    case 903: value = PrintLanguage::GetText(165003); return;
    // ---- extra price lines
    case 300: value = m_arrExtraPrices.empty() ? QString() : PrintLanguage::GetText(102370); return;
    case 400: value = CountPrintedExtraPrices() != 0 ? PrintLanguage::GetText(102371) : QString(); return;
    default: break;
    }

    // ---- ranges
    if (code >= 100 && code <= 117) {
        const int index = code - 100;
        if (index < m_arrExtraTexts.size())
            value = m_arrExtraTexts.at(index);
        return;
    }
    if (code >= 1309 && code <= 1320) {
        value = ProfileText(QStringLiteral("Settings"), QStringLiteral("ag%1").arg(code - 1302));
        return;
    }
    // Transport pieces: the modules between the unit's joints, each with its
    // share of the casing, so that every module travels in one piece and the
    // pieces add up to the unit's weight (model/TransportPieces.h).
    if (code >= 200 && code <= 207) {
        const int k = code - 200;
        if (k < int(TransportPieces(*this).size()))
            value = PrintLanguage::GetText(90998) + QStringLiteral(" %1").arg(k + 1);
        return;
    }
    if (code >= 210 && code <= 217) {
        const int k = code - 210;
        const std::vector<TransportPiece> pieces = TransportPieces(*this);
        if (k < int(pieces.size()))
            value = QString::asprintf("%.0f kg", pieces[size_t(k)].weight);
        return;
    }
    if (code >= 301 && code <= 317) {
        value = GetExtraPriceLine(code - 301);
        if (!value.isEmpty() && rowFlag)
            *rowFlag = true;
        return;
    }
    if (code >= 401 && code <= 417) {
        value = GetPrintedExtraPriceText(code - 401, false);
        return;
    }
    if (code >= 4501 && code <= 4517) {
        value = GetPrintedExtraPriceText(code - 4501, true);
        return;
    }
    if (ErpValue(*this, code, value))
        return;
    if (code >= 900 && code <= 950) {
        value = ControlsValue(*this, code);
        return;
    }
    // The sound table: five rows of eight bands, then the rows' overall values.
    if (code >= 331 && code <= 375) {
        const int row = code <= 370 ? (code - 331) / 8 : code - 371;
        const int band = code <= 370 ? (code - 331) % 8 : 8;
        const double level = m_SoundLevels[size_t(row)][size_t(band)];
        if (level > 0.0 && std::isfinite(level))
            value = QString::asprintf("%.0f", RoundValue(level, 0));
        return;
    }
}
