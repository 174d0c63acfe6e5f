// The plate heat recovery in the printed documents: its data-sheet
// template, the technical-sheet rows and the "/v" codes of its data sheet.

#include "sections/recovery/RecupStaticoSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Ansi.h"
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

bool CRecupStaticoSect::LoadDataSheetTemplate(int a, int b)
{
    if (m_strTemplate.isEmpty())
        return false;
    m_strTemplate = m_nStampaVerifica ? QStringLiteral("RecStaticoVer.ogl") : QStringLiteral("RecStatico.ogl");
    CBaseSect::LoadDataSheetTemplate(a, b);
    if (HasFilter())
        m_pFilterBank->LoadDataSheetTemplate(a, b);
    return true;
}

void CRecupStaticoSect::FillDataSheet(CCoreGrid *)
{
    CBaseSect::FillDataSheet(nullptr);
    if (HasFilter())
        m_pFilterBank->FillDataSheet(nullptr);
}

void CRecupStaticoSect::AppendToReport(CPrnGridView &view)
{
    OnReportEvent();
    view.AppendReportPage(m_grid, true, 0);
    if (HasFilter())
        view.AppendReportPage(m_pFilterBank->m_grid, true, 0);
}

void CRecupStaticoSect::FillTechnicalSheet(CCoreGrid &grid)
{
    CBaseSect::FillTechnicalSheet(grid);
    zolva::pricing::CSheetLines lines(grid);
    const int a = lines.Add();
    lines.Text(a, 3, QStringLiteral("Outside air pressure drop"));
    lines.Text(a, 18, QString::number(m_risultato.dpEsterna));
    const int b = lines.Add();
    lines.Text(b, 3, QStringLiteral("Exhaust air pressure drop"));
    lines.Text(b, 18, QString::number(m_risultato.dpEspulsa));
}

QString &CRecupStaticoSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToLong(QStringView(text).mid(pos + 2));
    out = QStringLiteral(" ");
    const SRecuResult &c = m_risultato, &w = m_risultatoEstivo;
    CBaseSect &d1 = Damper(0), &d2 = Damper(1), &d3 = Damper(2);
    COffer *u = m_pOffer;
    const QString code = c.Code();
    const auto dText = [](CBaseSect &s, int accessory) {
        QString t;
        return s.GetAccessoryValueText(0, QStringLiteral("/d%1").arg(accessory), t);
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
    const auto classPair = [&](bool own) {
        const bool class4 = u && u->IsExecutionType3(false) && u->CLASSESERRANDE == 4;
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
            if (d.GetAccessoryValue(227) == 743 || (excluded(d, 172) && d.GetAccessoryValue(157) == 406))
                return QString();
            return dText(d, 157);
        case 3: return excluded(d, 172) ? QString() : dText(d, 172);
        case 4: return dText(d, 90);
        case 5: return dText(d, 93);
        case 6: return dText(d, 94);
        case 7: return d.GetAccessoryValue(227) == 743 ? QStringLiteral(" ") : classPair(d.GetAccessoryValue(262) == 826);
        default: return QStringLiteral(" ");
        }
    };
    const double loss25 = g_dPerdite[24], loss28 = g_dPerdite[27];
    switch (n) {
    case 1: out = T(131050); break;
    case 2: out = QString::asprintf("%.0f", m_dPortEsterna); break;
    case 3:
        switch (GetAccessoryValue(87)) {
        case 232: out = T(103100); break;
        case 1061: out = T(103105); break;
        default: out = T(98175); break;
        }
        break;
    case 4: out = QString::asprintf("%d*%d", c.lunghezza, c.altezza); break;
    case 5: out = code; break;
    case 6: out = Pair(m_dTempEsterna, m_dUrelEsterna, c.tEsterna, c.urEsterna); break;
    case 7: out = Pair(m_dTempEspulsa, m_dUrelEspulsa, c.tEspulsa, c.urEspulsa); break;
    case 8: out = QString::asprintf("%.0f", m_dPortEspulsa); break;
    case 9: out = QString::number(GetMaxPressureDifference(0)); break;
    case 10: case 20: case 31: case 33: case 36: case 37: case 40: case 42: break;
    case 11: out = FormatNumber(c.tEspulsa, 2); break;
    case 12: out = QString::number(c.dpEspulsa); break;
    case 13: out = QString::asprintf("%.0f / %.0f", R(c.rendimento, 0), R(c.rappTemp, 0)); break;
    case 14:
        if (u && u->TIPObac == 1) {
            const int m = u->matBacinella;
            out = Replaced(T(100910), "(V1)", m == 1 ? T(26110) : m == 3 ? T(26105) : m == 8 ? T(26108) : QString());
        }
        break;
    case 15:
        if (HasBypass()) {
            int id = 0;
            switch (GetAccessoryValue(89)) {
            case 237: id = 98401; break;
            case 563: id = 98400; break;
            case 893: id = 98402; break;
            case 894: id = 98403; break;
            default: break;
            }
            out = (id ? T(id) : QStringLiteral(" ")) + T(132280) + QStringLiteral(" ")
                  + Replaced(T(132305), "(V1)", QString::asprintf("%.0f", GetErpPressureDrop(4, 0)));
        }
        break;
    case 16:
        if (d2.GetAccessoryValue(121) == 315)
            out = Replaced(Replaced(T(98420), "(V2)", zolva::pricing::DamperActuatorText(d2)), "(V3)",
                           d2.m_infoSection.m_strSize);
        else if (d2.GetAccessoryValue(121) == 679)
            out = Replaced(T(132385), "(V3)", d2.m_infoSection.m_strSize);
        break;
    case 17:
        out = c.numPezzi > 1 ? QString::asprintf("N\u00b0%d %s", c.numPezzi, qUtf8Printable(code)) : code;
        break;
    case 18: out = excluded(*this, 153) || GetAccessoryValue(153) == 395 ? QString() : T(102430); break;
    case 19: {
        const int v = GetAccessoryValue(154);
        out = excluded(*this, 154) || v == 398 ? QString() : T(v == 399 ? 102440 : v == 930 ? 102445 : 102450);
        break;
    }
    case 21: out = !excluded(*this, 156) && GetAccessoryValue(156) == 404 ? T(100100) : QString(); break;
    case 22:
        switch (GetAccessoryValue(152)) {
        case 392: out = T(100005); break;
        case 393: out = T(102490); break;
        case 394: out = T(102500); break;
        case 965: out = T(102501); break;
        case 966: out = T(102502); break;
        default: break;
        }
        break;
    case 25:
        if (HasFilter())
            out = dText(*this, 194);
        break;
    case 30: out = damperLine(d1, 132380, 102530); break;
    case 32: out = d1.GetAccessoryValue(92) == 244 ? T(11540) : QStringLiteral(" "); break;
    case 39: out = damperLine(d3, 132370, 102520); break;
    case 41: out = d3.GetAccessoryValue(92) == 244 ? T(11540) : QStringLiteral(" "); break;
    case 43: out = u && GetHeight() > u->GetOnePieceHeightLimit() ? T(132250) : QStringLiteral(" "); break;
    case 44: {
        out = QString();
        if (!u || !u->Verticale)
            break;
        double height = -1;
        const double base = u->GetHeightAt(m_nPosition) + u->GetProfileAllowance(-1.0);
        if (UsesPlateDiagonal())
            height = base + c.diagonale / 2;
        else if (m_nMarca == PLATE_TERVALO || m_nMarca == PLATE_HOVAL)
            height = base + 1.414 * c.altezza / 2;
        if (height > u->GetOnePieceHeightLimit())
            out = T(132260);
        break;
    }
    case 50: out = QString::asprintf("%.2f", R(c.potenza, 2)); break;
    case 55: out = QString::asprintf("%.0f", R(100 * (u ? u->m_dReportFraction : 0.0), 2)); break;
    case 56: out = m_nMarca == PLATE_KLINGENBURG ? QStringLiteral("-") : QString::asprintf("%.2f", R(c.rendimentoErp, 2)); break;
    case 57:
        out = m_nMarca == PLATE_KLINGENBURG ? QStringLiteral("-") : QString::asprintf("%.0f", R(c.valoreAggiuntivo, 0));
        break;
    case 58:
        if (m_nStampaVerifica)
            out = QString::asprintf("%.1f / %.1f", R(w.rendimentoErp, 2), R(w.rendimentoErp2, 2));
        break;
    case 60: out = Pair(m_dTempEste, m_dUmEste, w.tEsterna, w.urEsterna); break;
    case 70: out = Pair(m_dTempEstr, m_dUmEstr, w.tEspulsa, w.urEspulsa); break;
    case 80: out = c.oacf <= 0 ? QStringLiteral("1") : FormatNumber(c.oacf, 2); break;
    case 81: out = FormatNumber(c.eatr, 2); break;
    case 89: out = dText(*this, 89); break;
    case 151:
        if (HasBypass())
            out = GetAccessoryValue(255) == 785 ? T(11740) : excluded(*this, 256) ? QString() : dText(*this, 255);
        break;
    case 152:
        if (HasBypass())
            out = GetAccessoryValue(255) != 785 && excluded(*this, 256) ? QString() : dText(*this, 256);
        break;
    case 161:
        if (d2.GetAccessoryValue(121) == 315)
            out = excluded(d2, 120) && d2.GetAccessoryValue(158) == 408 ? QString() : dText(d2, 158);
        else if (d2.GetAccessoryValue(121) == 679)
            out = T(132385);
        break;
    case 162:
        if (d2.GetAccessoryValue(121) == 315)
            out = excluded(d2, 120) ? QString() : dText(d2, 120);
        break;
    case 163:
        if (d2.GetAccessoryValue(121) == 315)
            out = classPair(d2.GetAccessoryValue(263) == 828);
        break;
    case 172: out = ActuatorLine(d1, 172, 498, false); break;
    case 173: out = ActuatorLine(d3, 172, 498, false); break;
    case 174: out = ActuatorLine(d2, 120, 507, false); break;
    case 256: out = HasBypass() ? ActuatorLine(*this, 256, 790, true) : QStringLiteral(" "); break;
    case 430: out = FanArrangementWarning(); break;
    case 200: out = QString::asprintf("%.0f", R(c.numPezzi, 0)); break;
    case 330: out = FormatNumber(c.dpEspulsa, 0) + QStringLiteral(" - ") + FormatNumber(c.dpEsterna, 0); break;
    case 331: case 332: case 333: case 334: case 335: case 336: case 337: out = faceAccessories(d1, n - 330); break;
    case 411: case 412: case 413: case 414: case 415: case 416: case 417: out = faceAccessories(d3, n - 410); break;
    case 500: out = QString::asprintf("%.2f", R(w.potenza, 2)); break;
    case 1115: out = GetAccessoryValue(88) == 235 ? T(20550) : QStringLiteral(" "); break;
    case 1300: out = QString::asprintf("%.0f / %.0f", R(w.rendimento, 0), R(w.rappTemp, 0)); break;
    case 3301: out = FormatNumber(w.dpEspulsa, 0) + QStringLiteral(" - ") + FormatNumber(w.dpEsterna, 0); break;
    case 6025: {
        const bool opening = d1.GetAccessoryValue(227) == 743;
        const double a = !opening ? loss25 : 0.0;
        const double b = d2.GetAccessoryValue(121) == 315 ? loss28 : 0.0;
        if (!opening && a < 0 && b < 0)
            break;
        out = Replaced(T(148132), "(V1)", QString::asprintf("%.0f + %.0f", R(a, 0), R(b, 0)));
        break;
    }
    case 6026: {
        const double v = d3.GetAccessoryValue(227) != 743 ? loss25 : 0.0;
        if (v >= 0)
            out = Replaced(T(148133), "(V1)", QString::asprintf("%.0f", R(v, 0)));
        break;
    }
    case 6027:
    case 6028: {
        const bool supply = n == 6027;
        const double winter = supply ? c.dpErpEsterna : c.dpErpEspulsa, summer = supply ? w.dpErpEsterna : w.dpErpEspulsa;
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
    case 6029:
    case 6030: {
        out = QString();
        if (!HasBypass())
            break;
        const bool supply = n == 6029;
        const double bypass = GetErpPressureDrop(supply ? 4 : 5, 1);
        out = Replaced(T(supply ? 148141 : 148142), "(V1)", QString::asprintf("%.0f", bypass));
        const double summer = supply ? c.dpErpEsternaEst : w.dpErpEspulsa;
        out = Replaced(out, "(V2)",
                       m_nStampaVerifica ? QString::asprintf("%s %.0f Pa", qUtf8Printable(T(148143)), summer - bypass)
                                         : QString());
        break;
    }
    case 911157: out = u && u->IsErpCheckOn() && !HasBypass() ? T(911157) : QString(); break;
    default: return CBaseSect::GetReportVariable(pos, text, out);
    }
    return out;
}
