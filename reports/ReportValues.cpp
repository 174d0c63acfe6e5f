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
#include "platform/DeploymentSettings.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "reports/ReportCodes.h"
#include "pricing/SheetTexts.h"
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

// The terms texts keep their interface defaults while they are empty.
QString Term(const COffer &offer, int index, int defaultId)
{
    const QString &text = offer.OfferTerms[size_t(index)];
    return text.isEmpty() ? UiLanguage::GetText(defaultId) : text;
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

// The record's price times its quantity, rounded to whole units.
double RoundedTotal(const infoQuota1 &unit)
{
    return RoundValue(CurrencyToDouble(CurrencyTimesFactor(unit.m_nMachines, unit.m_curPrice)), 0);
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
    case 1: value = QString::asprintf("%02d-%04d", Anno - 2000, Progr); return;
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
            value = Amount(*this, RoundedTotal(*unit));
        else
            value = Amount(*this, RoundValue(CurrencyToDouble(unit->m_curPrice), 0));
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
        value = Amount(*this, total);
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
        const double price = RoundValue(unit->m_dControlsPrice, 0);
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
        value = total == 0.0 ? QStringLiteral("-") : Amount(*this, total);
        return;
    }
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
    const int joints = int(m_arrJoints.size());
    if (code >= 200 && code <= 207) {
        const int k = code - 200;
        if (k > joints)
            return;
        value = joints == 0 && k == 0 ? PrintLanguage::GetText(90998) + QStringLiteral(" 1") : PrintLanguage::GetText(90998) + QStringLiteral(" %1").arg(k + 1);
        return;
    }
    if (code >= 210 && code <= 217) {
        const int k = code - 210;
        if (k > joints)
            return;
        if (joints == 0 && k == 0) {
            if (m_arrModules.empty())
                return;
            double total = 0.0;
            for (const infoPannelliSezione &module : m_arrModules)
                total += module.m_dWeight;
            value = QString::asprintf("%.0f kg", total);
            return;
        }
        const int count = int(m_arrModules.size());
        int p = std::max(m_nModuleCursor, k);
        while (p < count && m_arrModules[size_t(p)].m_nJoin != 0)
            ++p;
        if (p >= count) {
            ++m_nModuleCursor;
            return;
        }
        double weight = m_arrModules[size_t(p)].m_dWeight;
        int next = p + 1;
        while (next < count && m_arrModules[size_t(next)].m_nJoin != 0)
            weight += m_arrModules[size_t(next++)].m_dWeight;
        m_nModuleCursor = next > p + 1 ? next : m_nModuleCursor + 1;
        value = QString::asprintf("%.0f kg", weight);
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
