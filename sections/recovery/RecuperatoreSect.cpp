/*
 * Holds what both heat recoveries share: the inner filter bank and three dampers, the design flows
 * and the tables of the unit's size. The constructor creates the inner sections, and each damper
 * gets a pointer back to its recovery. FollowUnitFlows has to run before the new machine id is
 * stored, since it recognises a new size by comparing the two. Calculate fills the tables from
 * three queries and stops with a message at the first one that gives no row.
 */
#include "sections/recovery/RecuperatoreSect.h"

#include "sections/filters/FiltriKinds.h"
#include "sections/recovery/RecoveryOpening.h"
#include "sections/recovery/SerrandeSect.h"

#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/RowQuery.h"

// The built-in filter bank is a whole cell-filter section of its own,
// outside the unit's section list.
CRecuperatoreSect::CRecuperatoreSect() : m_pFilterBank(std::make_unique<CFiltriACella>())
{
    // The bank is held as a CBaseSect, so the cast is needed to reach the flag that marks it as
    // part of a recovery.
    static_cast<CFiltri &>(*m_pFilterBank).m_bInRecovery = true;
    static constexpr int kTypes[] = {SECT_DAMPER, SECT_RECIRCULATION_DAMPER, SECT_DAMPER};
    static constexpr int kPositions[] = {0, 0, 999};
    for (std::size_t i = 0; i < m_dampers.size(); ++i) {
        m_dampers[i] = std::make_unique<CSerrandeSect>(kTypes[i], kPositions[i]);
        m_dampers[i]->m_pRecoverySection = this;
        // m_pDampers only mirrors the owning array; replacing a damper means renewing this pointer
        // too.
        m_pDampers[i] = m_dampers[i].get();
    }
}

// Defined here because the header only forward-declares CSerrandeSect, and unique_ptr needs the
// complete type to delete it.
CRecuperatoreSect::~CRecuperatoreSect() = default;

CBaseSect &CRecuperatoreSect::OwnedDamper(int i) const { return Damper(i); }

bool CRecuperatoreSect::EndDampersSized() const
{
    // The measures are thrown away; only the answers of Sides count, and the recirculation damper
    // is not asked.
    int h = 0, l = 0;
    return Damper(0).Sides(h, l) && Damper(2).Sides(h, l);
}

void CRecuperatoreSect::RecalculateOpened() { RestoreStoredRecovery(*this); }

void CRecuperatoreSect::FollowUnitFlows(int machineId)
{
    COffer *u = m_pOffer;
    if (!u || u->IsViewRebuild())
        return;
    const bool newSize = machineId != m_nLastMachineId;
    // With a previous return flow of 5000 and a new one of 6000, a stored 5000 becomes 6000 while
    // a typed 4500 stays. A new size replaces the typed flow as well.
    if (newSize || m_dPortEspulsa <= 0 || m_dPortEspulsa == u->GetPreviousReturnFlow())
        m_dPortEspulsa = u->GetAirflowAt(-1);
    if (newSize || m_dPortEsterna <= 0 || m_dPortEsterna == u->GetPreviousSupplyFlow())
        m_dPortEsterna = u->GetAirflowAt(99);
}

void CRecuperatoreSect::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    const COffer &u = *m_pOffer;
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    // Cleared before reading, so values of the previous size cannot remain where a query or a key
    // gives nothing.
    for (auto &row : m_anPerSizeTable)
        row.fill(0);
    for (auto &row : m_anFilterBankTable)
        row.fill(0);
    using zolva::pricing::ColumnAsInt;
    using zolva::pricing::ReadFirstRowOncePerSession;
    using zolva::pricing::RowOutcome;
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList row;
    // The null test comes first and returns, which lets the later queries use db without testing
    // it again.
    if (!db
        || ReadFirstRowOncePerSession(
               db->m_dbMacchine,
               QStringLiteral("SELECT L1,L2,L3,L4,L5,L6,L7,L8,L9,L10,L11,L12,L13 FROM [SERRANDE_RECUPERATORI] "
                              "WHERE IDMacchina = ?"),
               {u.IDMacchinaReale}, row)
               != RowOutcome::Row) {
        m_bCalculated = 0;
        zolva::platform::MessageBox(QStringLiteral("Tervalo Damper: Info unavailable"));
        return;
    }
    // Rows 1 and 2: the height and four lengths; row 6: values 0, 1 and 3.
    for (int i = 0; i < 5; ++i) {
        // ColumnAsInt counts columns from 1 here: i = 2 puts L3 in the first row and L8 in the
        // second.
        m_anPerSizeTable[0][size_t(i)] = std::int16_t(ColumnAsInt(row, 1 + i));
        m_anPerSizeTable[1][size_t(i)] = std::int16_t(ColumnAsInt(row, 6 + i));
    }
    m_anPerSizeTable[5][0] = std::int16_t(ColumnAsInt(row, 11));
    m_anPerSizeTable[5][1] = std::int16_t(ColumnAsInt(row, 12));
    m_anPerSizeTable[5][3] = std::int16_t(ColumnAsInt(row, 13));

    const auto filtersUnavailable = [this] {
        m_bCalculated = 0;
        zolva::platform::MessageBox(QStringLiteral("Tervalo Filters: Info unavailable"));
    };
    if (ReadFirstRowOncePerSession(db->m_dbMacchine,
                                   QStringLiteral("SELECT INT100,MEZZ100,INT75,MEZZ75,INT50,MEZZ50,INT25,MEZZ25 FROM "
                                                  "[RECUPERATORI_FILTRI] WHERE IDMacchina = ?"),
                                   {u.IDMacchinaReale}, row)
        != RowOutcome::Row) {
        filtersUnavailable();
        return;
    }
    // The columns come in pairs per percentage: i = 5 is MEZZ50 and lands in row 2, column 1.
    for (int i = 0; i < 8; ++i)
        m_anFilterBankTable[size_t(i / 2)][size_t(i % 2)] = std::int16_t(ColumnAsInt(row, 1 + i));
    if (ReadFirstRowOncePerSession(
            db->m_dbMacchine,
            QStringLiteral("SELECT BANCO100,BANCO75,BANCO50,BANCO25 FROM [RECUPERATORI_FILTRI] WHERE IDMacchina = ?"),
            {u.IDMacchinaReale}, row)
        != RowOutcome::Row) {
        filtersUnavailable();
        return;
    }
    static const QString keys[] = {QStringLiteral("RI"), QStringLiteral("RM"), QStringLiteral("CI"), QStringLiteral("CM")};
    for (int r = 0; r < 4; ++r) {
        // Unlike ColumnAsInt, row.value counts from 0, so r = 1 is BANCO75, the same table row as
        // INT75.
        const QString bank = row.value(r).toString().left(254).trimmed();
        for (int k = 0; k < 4; ++k) {
            // The four keys fill columns 2 to 5: a CI of 3 in BANCO75 goes to row 1, column 4. A
            // missing key leaves the zero.
            const QString value = GetKeyValue(bank, keys[k]);
            if (!value.isEmpty())
                m_anFilterBankTable[size_t(r)][size_t(2 + k)] = std::int16_t(value.toInt());
        }
    }
}

int CRecuperatoreSect::DamperIndexOf(const CBaseSect *asking) const
{
    // Compares addresses only, so a null or foreign section gives -1.
    for (int i = 2; i >= 0; --i)
        if (asking == m_pDampers[std::size_t(i)])
            return i;
    return -1;
}
