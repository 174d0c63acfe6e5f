// The data-sheet lines both heat recoveries print alike: the actuators of a
// damper (or of the bypass) and the check of the unit's fan arrangement.

#include "sections/recovery/RecuperatoreSect.h"

#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/PricingEngine.h"
#include "sections/fans/VentMandata.h"

#include <algorithm>

QString CRecuperatoreSect::ActuatorLine(CBaseSect &object, int accessory, int none, bool kindOne)
{
    if (object.IsAccessoryExcluded(accessory) || object.GetAccessoryValue(accessory) == none)
        return QString();
    QString out = g_PrintLanguage.GetText(135940);
    const int kind = kindOne ? 1 : int(object.GetFormulaVariable(QStringLiteral("TIPOSER"), 0.0));
    double count = 0.0;
    int size = 0;
    if (m_pOffer)
        zolva::pricing::CalcActuatorPrice(*m_pOffer, kind, nullptr, &count, &object, true, &size, nullptr);
    ReplaceInString(QStringLiteral("(V1)"), out, QString::asprintf("%.0f", RoundValue(std::max(count, 0.0), 0)));
    ReplaceInString(QStringLiteral("(V2)"), out, QString::asprintf("%.0f", RoundValue(std::max(size, 0), 0)));
    return out;
}

QString CRecuperatoreSect::FanArrangementWarning() const
{
    const QString blank = QStringLiteral(" ");
    if (!m_pOffer)
        return blank;
    const COffer &u = *m_pOffer;
    const CVentMandata *R = nullptr, *S = nullptr;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        const auto *fan = dynamic_cast<const CVentMandata *>(u.GetSection(i));
        if (!fan || fan->m_nType != SECT_FAN)
            continue;
        (fan->m_bReturnFan ? R : S) = fan;
    }
    if (!R || !S)
        return blank;
    const bool uR = R->m_bUpperLevel != 0, uS = S->m_bUpperLevel != 0;
    const bool a = R->m_bInverted != 0, b = S->m_bInverted != 0;
    bool warn = false;
    if (!uR && !uS)
        warn = u.Verticale ? R->m_bInverted != S->m_bInverted : a == b;
    else if (uR && !uS)
        warn = a != b;
    else
        warn = a == b;
    return warn ? g_PrintLanguage.GetText(133430) : blank;
}
