#include "autotest/SectionTestDetails.h"

#include "db/DBCmdBase.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/other/Filtri.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

namespace zolva::autotest {

namespace {

SectionDetailUpdate TextOnly(const QString &text)
{
    return {QStringLiteral("UPDATE [TEST ROWS - SECTDETAILS] SET VAL1 = ?"), {text}};
}

} // namespace

std::optional<SectionDetailUpdate> SectionDetailValues(CBaseSect &section)
{
    if (auto *filter = dynamic_cast<CFiltri *>(&section)) {
        SectionDetailUpdate u{QStringLiteral("UPDATE [TEST ROWS - SECTDETAILS] SET VAL1 = ?, VAL2 = ?, VAL3 = ?, VAL4 = ?, "
                                             "VAL26 = ?, VAL27 = ?, VAL28 = ?, VAL29 = ?, VAL30 = ?, VAL31 = ?, VAL32 = ?, "
                                             "VAL33 = ?"),
                              {}};
        for (const CellaFiltro &c : filter->m_aCelle)
            u.values << c.strCodice;
        for (const CellaFiltro &c : filter->m_aCelle)
            u.values << c.nCelle;
        for (const CellaFiltro &c : filter->m_aCelle)
            u.values << c.idTelaio;
        return u;
    }
    if (auto *coil = dynamic_cast<CBatteriaSect *>(&section)) {
        QString designation = coil->m_strDesignation;
        if (COffer *offer = section.GetOffer())
            offer->BlankPunctuation(designation);
        return TextOnly(designation);
    }
    if (auto *rotary = dynamic_cast<CRecupRotativoSect *>(&section))
        return TextOnly(rotary->m_chosen.designation);
    if (auto *plate = dynamic_cast<CRecupStaticoSect *>(&section))
        return TextOnly(plate->m_risultato.Code());
    return std::nullopt;
}

bool SaveTestDetails(CDBCmdBase &db, int testId, int testRowId, int module, CBaseSect &section, QString *update)
{
    if (update)
        update->clear();
    const qint32 id = db.InsertGetNewId(QStringLiteral("INSERT INTO [TEST ROWS - SECTDETAILS] (IDTEST, IDTESTROW, IDMOD, "
                                                       "IDSEZ, IDNUM) VALUES (?, ?, ?, ?, ?)"),
                                        {testId, testRowId, module, section.m_nType, section.GetPosition()},
                                        QStringLiteral("[TEST ROWS - SECTDETAILS]"), QStringLiteral("IDTESTROWSEZDET"));
    if (id < 0)
        return false;
    std::optional<SectionDetailUpdate> u = SectionDetailValues(section);
    if (!u)
        return true;
    const QString sql = u->sql + QStringLiteral(" WHERE IDTEST = ? AND IDTESTROW = ? AND IDTESTROWSEZDET = ?");
    u->values << testId << testRowId << id;
    if (update)
        *update = sql;
    return db.Execute(sql, u->values);
}

} // namespace zolva::autotest
