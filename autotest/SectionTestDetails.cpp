/*
 * Records what a tested section was built from, as one key row and, for some kinds, an update of
 * that row. SectionDetailValues picks the kind by the first dynamic_cast that fits and returns the
 * SET part with its values. SaveTestDetails inserts the key row first, because the update needs
 * the new id, then adds the WHERE part and runs it. An exception for an incomplete mixing box
 * therefore comes after the insert, and undoing that row is left to the caller's transaction.
 */
#include "autotest/SectionTestDetails.h"

#include "db/DBCmdBase.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <algorithm>
#include <stdexcept>

namespace zolva::autotest {

namespace {

SectionDetailUpdate TextOnly(const QString &text)
{
    return {QStringLiteral("UPDATE [TEST ROWS - SECTDETAILS] SET VAL1 = ?"), {text}};
}

// Per box part (a damper each): its size text, then blade length, side
// across the blades, the flow it was sized for, the first module's
// offsets and its module count. Type 7 lists its linked box first.
SectionDetailUpdate MixingBoxValues(CCamereMiscela &box)
{
    std::vector<CCamereMiscela *> parts;
    const std::size_t wanted = box.m_nType == SECT_MIXING_BOX_3 ? 3 : box.m_nType == SECT_MIXING_BOX_2 ? 2 : 1;
    // The position in this list decides which VAL columns a damper gets, so the order must stay as
    // it is.
    if (box.m_nType == SECT_MIXING_BOX_2)
        parts = {box.m_pLinkedBox1.get(), &box};
    else
        parts = {&box, box.m_pLinkedBox1.get(), box.m_pLinkedBox2.get()};
    // Cutting the list to the wanted length drops linked boxes the type does not use, so the null
    // check below covers just the parts that count.
    parts.resize(wanted);
    if (std::find(parts.begin(), parts.end(), nullptr) != parts.end())
        throw std::invalid_argument("mixing box without the detail values of all its dampers");
    QStringList texts, numbers;
    QVariantList textValues, numberValues;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const infoSection &d = parts[i]->m_infoSection;
        texts << QStringLiteral("VAL%1 = ?").arg(i + 1);
        textValues << d.m_strSize;
        const double values[6] = {d.m_dWidth, d.m_dHeight, d.m_dFlow, d.m_arrOffsetX.empty() ? 0.0 : d.m_arrOffsetX[0],
                                  d.m_arrOffsetY.empty() ? 0.0 : d.m_arrOffsetY[0], double(d.m_nModules)};
        for (int k = 0; k < 6; ++k) {
            // Six numbers for each part from VAL26 on: part 0 fills VAL26 to VAL31, part 1 VAL32
            // to VAL37, part 2 VAL38 to VAL43.
            numbers << QStringLiteral("VAL%1 = ?").arg(26 + 6 * int(i) + k);
            numberValues << RoundValue(values[k], 2);
        }
    }
    return {QStringLiteral("UPDATE [TEST ROWS - SECTDETAILS] SET ") + (texts + numbers).join(QStringLiteral(", ")),
            textValues + numberValues};
}

} // namespace

std::optional<SectionDetailUpdate> SectionDetailValues(CBaseSect &section)
{
    if (auto *filter = dynamic_cast<CFiltri *>(&section)) {
        // The twelve placeholders are filled by three passes over m_aCelle: codes into VAL1 to
        // VAL4, counts into VAL26 to VAL29, frames into VAL30 to VAL33. This holds only while the
        // array has four records.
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
        // A copy is changed, so the coil keeps its own designation.
        QString designation = coil->m_strDesignation;
        if (COffer *offer = section.GetOffer())
            offer->BlankPunctuation(designation);
        return TextOnly(designation);
    }
    if (auto *box = dynamic_cast<CCamereMiscela *>(&section))
        return MixingBoxValues(*box);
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
    // The keys are bound after the kind's own values, in the order of the WHERE part.
    u->values << testId << testRowId << id;
    if (update)
        *update = sql;
    return db.Execute(sql, u->values);
}

} // namespace zolva::autotest
