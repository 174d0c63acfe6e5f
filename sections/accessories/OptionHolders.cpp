#include "sections/accessories/OptionHolders.h"

#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Options.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/FormulaVariables.h"

COptionHolderSect::COptionHolderSect(int type, int textId)
    : CBaseSectGrid(type), m_nNameTextId(textId)
{
    m_nTypeTextId = textId;
    m_strTypeText = AppLanguage().GetText(textId);
    m_nPictureWidthShare = 20;
    m_strTemplate.clear();
    m_bReady = 0;
}

bool COptionHolderSect::Counts() const { return !m_mapAccessori.isEmpty() && m_nType != -1 && GateOpen(); }

void COptionHolderSect::Attach(CBaseSect &owner)
{
    m_pOffer = owner.GetOffer();
    m_nTypeTextId = owner.m_nTypeTextId;
    m_pOwnerSect = &owner;
    m_nPosition = owner.GetPosition();
}

void COptionHolderSect::Calculate(int machineId)
{
    const int real = m_pOffer ? m_pOffer->IDMacchinaReale : -1;
    if (machineId == m_nLastMachineId && m_bCalculated && real == m_nLastRealMachineId)
        return;
    if (m_nType == -1 || !GateOpen())
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = real;
    if (m_pOffer)
        zolva::pricing::BuildSectionParts(*m_pOffer, *this, m_nType, machineId);
    m_bCalculated = 1;
}

void COptionHolderSect::BuildPriceItems()
{
    if (!Counts())
        return;
    if (m_pOffer) {
        zolva::pricing::BuildSectionParts(*m_pOffer, *this, m_nType, m_nLastMachineId);
        zolva::pricing::EvaluateSheetMetalParts(*m_pOffer, this, nullptr, -1, nullptr);
    }
    ISectionPricing::BuildPriceItems();
}

void COptionHolderSect::CalcPrice() {}

double COptionHolderSect::GetWeight()
{
    if (!Counts())
        return 0.0;
    double weight = 0.0;
    for (const priceInfo &item : m_arrAccessoryPriceItems)
        if (item.m_dQuantity >= 1.0)
            weight += item.m_dQuantity * item.m_dWeightPerUnit;
    return weight;
}

double COptionHolderSect::GetFormulaVariable(const QString &name, double argument)
{
    if (!m_pOwnerSect || !GateOpen())
        return 0.0;
    if (!name.contains(Prefix(), Qt::CaseInsensitive))
        return zolva::pricing::FormulaVariable(*m_pOwnerSect, name, argument);
    // "ACCREG318" asks the holder's accessory 318.
    return ISectionPricing::GetFormulaVariable(QStringLiteral("ACC") + name.mid(6), argument);
}

QString COptionHolderSect::GetSizedPriceCode(const QString &code)
{
    if (!m_pOwnerSect || !GateOpen())
        return QString();
    return zolva::pricing::SizedPriceCode(*m_pOwnerSect, code);
}

void COptionHolderSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (grid && Counts())
        zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

int COptionHolderSect::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    if (!Counts())
        return 0;
    m_bDrawsStartPanel = m_bDrawsEndPanel = false;
    return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
}

QString &COptionHolderSect::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
}

// ---- the advanced-options holder ---------------------------------------------------

AdvanceOptionSect::AdvanceOptionSect()
    : COptionHolderSect(100, 60200)
{
}

bool AdvanceOptionSect::GateOpen() const { return GetOptionValue(QStringLiteral("SHOWADVOPTION")) >= 1.0; }

void AdvanceOptionSect::Attach(CBaseSect &owner)
{
    COptionHolderSect::Attach(owner);
    m_bLengthOption = 0;
    const int index = owner.m_nType - 1;
    if (index >= 0 && size_t(index) < CatalogueBlocks().m_arrSectionConfig.size())
        m_bLengthOption = CatalogueBlocks().m_arrSectionConfig[size_t(index)].IDSEZLENCUSTADVOPTION >= 0 ? 1 : 0;
}

bool AdvanceOptionSect::Load(CDynamicCommand &, int offerRowId, int sectionId)
{
    CDBCmdBase *db = m_pOffer ? m_pOffer->OffersDatabase() : nullptr;
    CDynamicCommand cmd;
    QSqlError error;
    const int unitRow = m_pOffer ? m_pOffer->IDOfferRighe : offerRowId;
    const bool opened =
        db
        && cmd.Prepare(db->SessionName(),
                       db->Translate(QStringLiteral(
                           "SELECT IDAccessorio, IDValAccessorio, OFFERTA_SEZIONI.IDSezOfferta FROM OFFERTA_SEZIONI "
                           "INNER JOIN SEZIONE_ACCESSORI ON OFFERTA_SEZIONI.IDSezOfferta=SEZIONE_ACCESSORI.IDSezOfferta "
                           "WHERE OFFERTA_SEZIONI.IDOfferRighe = ? AND OFFERTA_SEZIONI.IDSEZOFFERTA = ? "
                           "ORDER BY posizione, OFFERTA_SEZIONI.IDSEZOFFERTA")),
                       &error)
        && cmd.Execute({unitRow, sectionId}, &error);
    if (opened && !cmd.IsEOF()) {
        CBaseSect::Load(cmd, offerRowId, sectionId);
        return true;
    }
    // No stored rows: every accessory back to its default.
    for (auto it = m_mapAccessori.begin(); it != m_mapAccessori.end(); ++it)
        if (it->m_nDefault != -2)
            it->m_nIdValAccessorio = it->m_nDefault;
    return true;
}

// ---- the controls holder -------------------------------------------------------------

CAdvRegolazioneSect::CAdvRegolazioneSect()
    : COptionHolderSect(200, 220000)
{
}

bool CAdvRegolazioneSect::GateOpen() const { return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0; }

void CAdvRegolazioneSect::AddFlowData(int accessoryId, int valueId, int)
{
    if (!m_pOwnerSect || !GateOpen() || !IsAccessoryEnabled(accessoryId) || !GetAccessoryValueFlag(valueId))
        return;
    const auto value = m_mapValAccessori.constFind(valueId);
    if (value == m_mapValAccessori.cend() || value->m_dVal1 <= 0.0)
        return;
    zolva::pricing::AddReportHeadingRow(*m_pOwnerSect, int(value->m_dVal1), 1);
}

void CAdvRegolazioneSect::Attach(CBaseSect &owner)
{
    COptionHolderSect::Attach(owner);
    m_nType = 200;
    m_bReady = 1;
}

namespace zolva::sections {

void EnsureOptionHolders(CBaseSect &section, unsigned userLevel)
{
    if (userLevel >= 10 && !section.m_pAdvOptions) {
        auto holder = std::make_unique<AdvanceOptionSect>();
        holder->Attach(section);
        section.m_pAdvOptions = std::move(holder);
    }
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && !section.m_pControlsOptions) {
        auto holder = std::make_unique<CAdvRegolazioneSect>();
        // Its catalogue rows stand under its own type code, as its grid reads them.
        holder->LoadCatalogueAccessories(holder->m_nType);
        holder->Attach(section);
        section.m_pControlsOptions = std::move(holder);
    }
}

std::vector<infoCfgRegolazioneAccElement> LoadControlsRules(int sectionType)
{
    std::vector<infoCfgRegolazioneAccElement> rules;
    CDatabaseHolders *holders = ActiveDatabases();
    if (!holders)
        return rules;
    // Every section's controls form reads them: the table once per
    // catalogue session, each kind's rows in their order.
    using zolva::pricing::ColumnAsInt;
    using zolva::pricing::ColumnAsText;
    const std::vector<QVariantList> &rows = zolva::pricing::RowsOncePerSession(
        holders->m_dbMacchine,
        QStringLiteral("SELECT IDREG_ACCOPT, IDSEZIONE, VALACCESSORIO, SETACCESSORIO, ORDERACC, ENABLEACC, CONDACC, DESCR "
                       "FROM [ACCESSORI_PER_SEZIONE_REGOLAZIONE] ORDER BY IDSEZIONE, ORDERACC, IDREG_ACCOPT"));
    for (const QVariantList &row : rows) {
        if (ColumnAsInt(row, 2) != sectionType)
            continue;
        const auto isNull = [&row](int column) { return row.value(column - 1).isNull(); };
        infoCfgRegolazioneAccElement r;
        r.m_nId = ColumnAsInt(row, 1);
        r.m_nSection = ColumnAsInt(row, 2);
        r.m_nAccessory = isNull(3) ? -1 : ColumnAsInt(row, 3);
        r.m_nValue = isNull(4) ? -1 : ColumnAsInt(row, 4);
        r.m_nOrder = ColumnAsInt(row, 5);
        r.m_bLock = !isNull(6) && ColumnAsInt(row, 6) != 0;
        // The texts as a 255-character buffer keeps them.
        r.m_strCondition = ColumnAsText(row, 7).left(254);
        r.m_strDescr = ColumnAsText(row, 8).left(254);
        rules.push_back(r);
    }
    return rules;
}

std::vector<infoCfgRegolazioneAccElement> ApplicableControlsRules(CBaseSect &owner,
                                                                  const std::vector<infoCfgRegolazioneAccElement> &rules)
{
    std::vector<infoCfgRegolazioneAccElement> out;
    for (const infoCfgRegolazioneAccElement &r : rules) {
        if (r.m_nAccessory == -1 || r.m_nValue == -1)
            continue;
        if (!r.m_strCondition.isEmpty() && zolva::pricing::EvaluateSectionFormula(owner, r.m_strCondition) == 0.0)
            continue;
        out.push_back(r);
    }
    return out;
}

} // namespace zolva::sections
