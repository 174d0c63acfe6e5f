#include "sections/common/SectionCommon.h"

#include "db/DBCmdBase.h"
#include "drawings/SectionDrawings.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionHostView.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/RowQuery.h"

#include <QCoreApplication>

namespace zolva::sections {

int CodeNumber(int pos, const QString &code) { return StringToInt(QStringView(code).mid(pos + 2)); }

QString GetText(int id) { return AppPrintLanguage().GetText(id); }

void InfoUnavailable(const CBaseSect &section, const QString &text)
{
    const COffer *unit = section.GetOffer();
    if (unit && (unit->m_bTestRunning || unit->m_bQuiet))
        return;
    zolva::platform::MessageBox(text);
}

bool MachineRow(const QString &jetSql, int id, QVariantList &row)
{
    CDatabaseHolders *db = ActiveDatabases();
    return db && zolva::pricing::ReadFirstRowOncePerSession(db->m_dbMacchine, jetSql, {id}, row) == zolva::pricing::RowOutcome::Row;
}

QString SideBlockFileName(CBaseSect &section, int view, int side)
{
    if (section.m_strPictureName.isEmpty())
        zolva::drawings::SectionPicture(section, 0);
    const QString &name = section.m_strPictureName;
    const int dot = name.indexOf(QLatin1String(".emf"), 0, Qt::CaseInsensitive);
    const QString stem = dot >= 0 ? name.left(dot) : name;
    if (view == 1)
        return stem + QStringLiteral(".dwg");
    return stem + (side == 1 ? QStringLiteral("PT1.dwg") : QStringLiteral("PT2.dwg"));
}

void UpdateDescription(CBaseSect &section)
{
    if (auto *view = dynamic_cast<QObject *>(section.m_pHostView)) {
        zolva::platform::WindowMessageEvent refresh(UM_UPDATE_DESCRIPTION, 0, 1);
        QCoreApplication::sendEvent(view, &refresh);
    }
}

bool PresetLength(CBaseSect &section, bool calculated, int &length)
{
    if (!calculated) {
        length = -1;
        return true;
    }
    const COffer *unit = section.GetOffer();
    if (unit && unit->m_bManualDims) {
        length = int(section.m_dManualLength);
        return true;
    }
    if (section.m_nFixedLength != -1) {
        section.m_nComputedLength = section.m_nFixedLength;
        length = section.m_nFixedLength;
        return true;
    }
    return false;
}

bool OpenOfferRows(const CBaseSect &section, CDynamicCommand &cmd, const QString &jetSql, const QVariantList &params)
{
    const COffer *unit = section.GetOffer();
    CDBCmdBase *db = unit ? unit->OffersDatabase() : ActiveDatabases() ? &ActiveDatabases()->m_dbOfferte : nullptr;
    if (!db)
        return false;
    QSqlError error;
    return cmd.Prepare(db->SessionName(), db->Translate(jetSql), &error) && cmd.Execute(params, &error);
}

} // namespace zolva::sections
