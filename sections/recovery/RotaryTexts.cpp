// The rotary heat recovery in the printed documents: its data-sheet
// template, the technical-sheet rows, the pricing of its dampers' lines and
// the "/v" codes of its data sheet.

#include "sections/recovery/RecupRotativoSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SheetLines.h"
#include "reports/PrnGridView.h"
#include "sections/recovery/SerrandeSect.h"

#include <cmath>

namespace {

QString T(int id) { return g_PrintLanguage.GetText(id); }
double R(double v, int decimals) { return RoundValue(v, decimals); }
QString Replaced(QString text, const char *placeholder, const QString &value)
{
    ReplaceInString(QString::fromLatin1(placeholder), text, value);
    return text;
}
QString Pair(double a, double b, double c, double d)
{
    return QString::asprintf("%.1f/%.1f(%.1f/%.1f)", R(a, 1), R(b, 1), R(c, 1), R(d, 1));
}

} // namespace

bool CRecupRotativoSect::LoadDataSheetTemplate(int a, int b)
{
    if (m_strTemplate.isEmpty())
        return false;
    m_strTemplate = m_nStampaVerifica ? QStringLiteral("RecRotativoVer.ogl") : QStringLiteral("RecRotativo.ogl");
    CBaseSect::LoadDataSheetTemplate(a, b);
    if (HasFilterBank())
        m_pFilterBank->LoadDataSheetTemplate(a, b);
    return true;
}

void CRecupRotativoSect::FillDataSheet(CCoreGrid *)
{
    CBaseSect::FillDataSheet(nullptr);
    if (HasFilterBank())
        m_pFilterBank->FillDataSheet(nullptr);
}

COleCurrency CRecupRotativoSect::CalcSectionPrice(CCoreGrid *grid, bool fill, int, int, int, int)
{
    CBaseSect::CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    for (CBaseSect *d : m_pDampers)
        d->CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    return COleCurrency();
}

void CRecupRotativoSect::AppendToReport(CPrnGridView &view)
{
    OnReportEvent();
    view.AppendReportPage(m_grid, true, 0);
    if (HasFilterBank())
        view.AppendReportPage(m_pFilterBank->m_grid, true, 0);
}

bool CRecupRotativoSect::HasPriceLines()
{
    if (CBaseSect::HasPriceLines())
        return true;
    for (CBaseSect *d : m_pDampers)
        if (d->HasPriceLines())
            return true;
    return false;
}

void CRecupRotativoSect::FillTechnicalSheet(CCoreGrid &grid)
{
    CBaseSect::FillTechnicalSheet(grid);
    zolva::pricing::CSheetLines lines(grid);
    lines.Add(QStringLiteral("Outside air pressure drop "), QString::number(int(m_chosen.supplyPressureDrop)));
    lines.Add(QStringLiteral("Exhaust air pressure drop"), QString::number(int(m_chosen.exhaustPressureDrop)));
}

QString &CRecupRotativoSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToLong(QStringView(text).mid(pos + 2));
    out = QStringLiteral(" ");
    const sRecup &c = m_chosen, &w = m_summer;
    CBaseSect &d1 = Damper(0), &d2 = Damper(1), &d3 = Damper(2);
    const COffer *u = m_pOffer;
    const auto dText = [](CBaseSect &s, const char *code) {
        QString t;
        return s.GetAccessoryValueText(0, QString::fromLatin1(code), t);
    };
    const auto excluded = [](CBaseSect &s, int accessory) { return s.HasAccessory(accessory); };
    const auto damperClass = [&] {
        switch (u ? u->CLASSESERRANDE : 1) {
        case 1: case 4: return T(103100);
        case 2: return T(103110);
        case 3: return T(103120);
        default: return QString();
        }
    };
    const auto drivePair = [&](CBaseSect &d, bool second) {
        const bool own = second ? d.GetAccessoryValue(263) == 828 : d.GetAccessoryValue(262) == 826;
        const bool class4 = u && const_cast<COffer *>(u)->IsExecutionType3(false) && u->CLASSESERRANDE == 4;
        return QStringLiteral("%1 %2").arg(T(own ? 132540 : 132550), T(class4 ? 133905 : 133900));
    };
    const auto damperLine = [&](CBaseSect &d, int openingText, int damperText) {
        if (d.GetAccessoryValue(227) == 743)
            return Replaced(T(openingText), "(V3)", d.m_infoSection.m_strSize);
        QString t = Replaced(T(damperText), "(V1)", damperClass());
        t = Replaced(t, "(V2)", zolva::pricing::DamperActuatorText(d));
        return Replaced(t, "(V3)", d.m_infoSection.m_strSize);
    };
    const auto faceAccessories = [&](CBaseSect &d, int k) -> QString {
        switch (k) {
        case 1: return d.GetAccessoryValue(91) == 242 ? T(11690) : QStringLiteral(" ");
        case 2:
            if ((excluded(d, 172) && d.GetAccessoryValue(157) == 406) || d.GetAccessoryValue(227) == 743)
                return QString();
            return dText(d, "/d157/n");
        case 3: return excluded(d, 172) ? QString() : dText(d, "/d172/n");
        case 4: return dText(d, "/d90/n");
        case 5: return dText(d, "/d93/n");
        case 6: return dText(d, "/d94/n");
        case 7: return d.GetAccessoryValue(227) == 743 ? QStringLiteral(" ") : drivePair(d, false);
        default: return QStringLiteral(" ");
        }
    };
    const double loss25 = g_dPerdite[24], loss28 = g_dPerdite[27];
    switch (n) {
    case 1: out = T(131060); break;
    case 2: out = QString::asprintf("%.0f", m_dPortEsterna); break;
    case 3: out = T(GetAccessoryValue(198) == 572 ? 103100 : 98175); break;
    case 4: out = QString::asprintf("%d*%d", c.secondSize, int(m_dExtra3)); break;
    case 5: out = QString::asprintf("N\u00b0%d %s", m_nWheelCount, qUtf8Printable(c.designation.trimmed())); break;
    case 6: out = Pair(m_dTempEsterna, m_dUrEsterna, c.supplyOutletTemp, c.supplyOutletRh); break;
    case 7: out = Pair(m_dTempEspulsa, m_dUrEspulsa, c.exhaustOutletTemp, c.exhaustOutletRh); break;
    case 8: out = QString::asprintf("%.0f", m_dPortEspulsa); break;
    case 9: out = QStringLiteral("0"); break;
    case 10: case 12: case 20: case 31: case 33: case 36: case 37: case 40: case 42: case 43: case 256: break;
    case 172: out = ActuatorLine(d1, 172, 498, false); break;
    case 173: out = ActuatorLine(d3, 172, 498, false); break;
    case 174: out = ActuatorLine(d2, 120, 507, false); break;
    case 430: out = FanArrangementWarning(); break;
    case 11: out = FormatNumber(c.supplyOutletTemp, 2); break;
    case 13: out = QString::asprintf("%.0f / %.0f", R(c.efficiency, 0), R(c.temperatureRatio, 0)); break;
    case 14:
        if (u && u->TIPObac == 1) {
            const int m = u->matBacinella;
            out = Replaced(T(100910), "(V1)", m == 1 ? T(26110) : m == 3 ? T(26105) : m == 8 ? T(26108) : QString());
        }
        break;
    case 15: out = T(GetAccessoryValue(197) == 571 ? 13790 : 13780); break;
    case 16:
    case 35:
        if (d2.GetAccessoryValue(121) == 315)
            out = Replaced(Replaced(T(98420), "(V2)", zolva::pricing::DamperActuatorText(d2)), "(V3)",
                           d2.m_infoSection.m_strSize);
        else if (d2.GetAccessoryValue(121) == 679)
            out = Replaced(T(132385), "(V3)", d2.m_infoSection.m_strSize);
        break;
    case 18: out = excluded(*this, 185) || GetAccessoryValue(185) == 578 ? QString() : T(102430); break;
    case 19: {
        const int v = GetAccessoryValue(186);
        out = excluded(*this, 186) || v == 580 ? QString() : T(v == 581 ? 102440 : v == 931 ? 102445 : 102450);
        break;
    }
    case 21: out = GetAccessoryValue(187) == 584 && !excluded(*this, 187) ? T(100100) : QString(); break;
    case 22:
        switch (GetAccessoryValue(184)) {
        case 575: out = T(100005); break;
        case 576: out = T(102490); break;
        case 577: out = T(102500); break;
        case 967: out = T(102501); break;
        case 968: out = T(102502); break;
        default: break;
        }
        break;
    case 23: out = T(GetAccessoryValue(333) == 1063 || m_nMarca == RECOVERY_TERVALO ? 102465 : 102464); break;
    case 25:
        if (HasFilterBank())
            out = dText(*this, "/d188");
        break;
    case 30: out = damperLine(d1, 132380, 102530); break;
    case 32: out = d1.GetAccessoryValue(92) == 244 ? T(11540) : QStringLiteral(" "); break;
    case 39: out = damperLine(d3, 132370, 102520); break;
    case 41: out = d3.GetAccessoryValue(92) == 244 ? T(11540) : QStringLiteral(" "); break;
    case 50: out = QString::asprintf("%.2f", R(c.recoveryPower, 2)); break;
    case 51: {
        const QString supply = GetAccessoryValue(197) == 571 ? QStringLiteral("3 x 230V") : QStringLiteral("3 x 400V");
        QString drive;
        if (m_nMarca == RECOVERY_TERVALO || m_nMarca == RECOVERY_HOVAL) {
            drive = QString::asprintf("  kW %.2f", c.extra34);
        } else {
            const qsizetype comma = c.motorText.indexOf(QLatin1Char(','));
            drive = comma >= 0 ? c.motorText.mid(comma) : c.motorText;
        }
        out = supply + drive;
        break;
    }
    case 55: out = QString::asprintf("%.0f", R(100 * (u ? u->m_dReportFraction : 0.0), 2)); break;
    case 56: out = QString::asprintf("%.2f", R(c.erpEfficiency2, 2)); break;
    case 57: out = QString::asprintf("%.0f", R(c.recoveryClass, 0)); break;
    case 58:
        if (m_nStampaVerifica)
            out = QString::asprintf("%.1f / %.1f", R(w.erpEfficiency2, 2), R(w.extra18, 2));
        break;
    case 60: out = Pair(m_dTempEste, m_dUmEste, w.supplyOutletTemp, w.supplyOutletRh); break;
    case 70: out = Pair(m_dTempEstr, m_dUmEstr, w.exhaustOutletTemp, w.exhaustOutletRh); break;
    case 80: out = FormatNumber(c.extra31, 2); break;
    case 81: out = FormatNumber(c.extra32, 2); break;
    case 161:
        if (d2.GetAccessoryValue(121) == 315)
            out = excluded(d2, 120) && d2.GetAccessoryValue(158) == 408 ? QString() : dText(d2, "/d158/n");
        break;
    case 162:
        if (d2.GetAccessoryValue(121) == 315)
            out = excluded(d2, 120) ? QString() : dText(d2, "/d120");
        break;
    case 163:
        if (d2.GetAccessoryValue(121) == 315)
            out = drivePair(d2, true);
        break;
    case 196: out = dText(*this, "/d196"); break;
    case 330: out = FormatNumber(c.exhaustPressureDrop, 0) + QStringLiteral(" - ") + FormatNumber(c.supplyPressureDrop, 0); break;
    case 331: case 332: case 333: case 334: case 335: case 336: case 337: out = faceAccessories(d1, n - 330); break;
    case 411: case 412: case 413: case 414: case 415: case 416: case 417: out = faceAccessories(d3, n - 410); break;
    case 431: out = u && GetHeight() > u->GetOnePieceHeightLimit() ? T(132250) : QStringLiteral(" "); break;
    case 432: {
        const int W = u ? u->GetWidthAt(99) : 0, H = u ? u->GetHeightAt(99) : 0;
        const int perWheel = W / std::max(1, m_nWheelCount);
        out = c.wheelSize > std::min(perWheel, 2 * H) ? T(14545) : QStringLiteral(" ");
        break;
    }
    case 500: out = QString::asprintf("%.2f", R(w.recoveryPower, 2)); break;
    case 1300: out = QString::asprintf("%.0f / %.0f", R(w.efficiency, 0), R(w.temperatureRatio, 0)); break;
    case 3301: out = FormatNumber(w.exhaustPressureDrop, 0) + QStringLiteral(" - ") + FormatNumber(w.supplyPressureDrop, 0); break;
    case 6025: {
        const double a = d2.GetAccessoryValue(121) == 315 ? loss28 : 0.0;
        const double b = d3.GetAccessoryValue(227) != 743 ? loss25 : 0.0;
        out = a < 0 && b < 0 ? QString() : Replaced(T(148132), "(V1)", QString::asprintf("%.0f + %.0f", R(b, 0), R(a, 0)));
        break;
    }
    case 6026: {
        const double v = d1.GetAccessoryValue(227) != 743 ? loss25 : 0.0;
        out = v < 0 ? QString() : Replaced(T(148133), "(V1)", QString::asprintf("%.0f", R(v, 0)));
        break;
    }
    case 6027:
    case 6028: {
        const bool supply = n == 6027;
        const double winter = supply ? c.extra23 : c.extra24, summer = supply ? w.extra23 : w.extra24;
        if (winter < 0) {
            out = QString();
            break;
        }
        const int id = supply ? (m_nStampaVerifica ? 148137 : 148136) : (m_nStampaVerifica ? 148139 : 148138);
        out = Replaced(T(id), "(V1)", QString::asprintf("%.0f", R(winter, 0)));
        if (m_nStampaVerifica)
            out = Replaced(out, "(V2)", QString::asprintf("%.0f", summer > 0 ? R(summer, 0) : 0.0));
        break;
    }
    case 131015: out = T(131015); break;
    case 911157: out = u && u->IsErpCheckOn() && GetAccessoryValue(197) != 571 ? T(911157) : QString(); break;
    default: return CBaseSect::GetReportVariable(pos, text, out);
    }
    return out;
}
