/*
 * Edits one row of 33 multipliers, chosen by the current brand and the price-list type. Build
 * makes the controls from the kValues table, whose index k also gives the place in m_values,
 * m_edits and the database row, so these orders must agree. OnInitDialog reads the row into
 * m_values and DoDataExchange moves values to and from the controls. OnOK writes them back in one
 * update and then reloads the offer's multipliers. The derived class differs in its type and its
 * database; the rest is shared.
 */
#include "dialogs/DlgParam.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "db/JetSql.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/UnitStructurePrices.h"
#include "ui/EditControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>

#include <cmath>

using zolva::platform::MessageBox;

namespace {

// One value's control ids and caption text ids. The 258 fields serve type 0 and the 264 fields
// type 1, after the dialog ids the constructor sets; caption serves both, apart from one exception
// in Build.
struct Value {
    int edit258, edit264, caption, text258, text264;
    const char *unit;
};
// Index k is column k + 2 of the row; 0-17 the left column, 18-32 the right.
const Value kValues[33] = {
    {1366, 1327, 1297, 134280, 134280, "%"},   {1367, 1328, 1320, 134290, 134290, "%"},
    {1368, 1329, 1321, 134300, 134300, "%"},   {1369, 1330, 1322, 134310, 134310, "%"},
    {1370, 1331, 1323, 134320, 134320, "%"},   {1371, 1332, 1324, 134330, 134330, "%"},
    {1372, 1333, 1325, 134340, 134340, "%"},   {1279, 1347, 1326, 134350, 134350, "%"},
    {1280, 1273, 1334, 134380, 134380, "%"},   {1281, 1274, 1335, 134400, 134400, "%"},
    {1282, 1275, 1336, 134950, 134960, "-"},   {1283, 1276, 1337, 134951, 134970, "-"},
    {1373, 1338, 1339, 135480, 135480, "-"},   {1374, 1340, 1341, 135490, 135490, "m/s"},
    {1375, 1342, 1343, 135500, 135500, "m/s"}, {1284, 1277, 1344, 135510, 135510, "m/s"},
    {1285, 1278, 1345, 135520, 135520, "m/s"}, {1286, 1279, 1346, 135530, 135530, "m/s"},
    {1009, 1018, 1220, 37010, 37010, "-"},     {1010, 1024, 1238, 37020, 37020, "-"},
    {1011, 1376, 1237, 37030, 37030, "-"},     {1012, 1377, 1236, 37040, 37040, "-"},
    {1017, 1378, 1231, 37090, 37090, "-"},     {1245, 1379, 1240, 37091, 37091, "mm"},
    {1246, 1380, 1239, 37092, 37092, "mm"},    {1247, 1381, 1241, 37093, 37093, "mm"},
    {1248, 1382, 1242, 37094, 37094, "mm"},    {1249, 1383, 1243, 130640, 130640, "mm"},
    {1267, 1384, 1268, 133590, 133590, "%"},   {1269, 1385, 1270, 133710, 133710, "-"},
    {1271, 1386, 1272, 134955, 134955, "%"},   {1254, 1387, 1173, 130801, 130801, ""},
    {1287, 1287, 1288, 130802, 130802, "%"},
};
// The one value shown as a check box. Its slot in m_edits stays null, so loops over the edits must
// skip this index.
constexpr int kCheckIndex = 31;
const QString kTable = QStringLiteral("[MOLTIPLICATORI Pelva]");

// Up to 15 significant digits without trailing zeros: 0.1 shows as 0.1 and 2.50 as 2.5. The
// decimal mark is a point whatever the user's locale, which matches the C locale DoDataExchange
// reads with.
QString Format(double value)
{
    return QString::asprintf("%.15g", value);
}

} // namespace

CDlgParam::CDlgParam(COffer *offer, QWidget *parent) : CDlgParam(offer, 0, parent) {}

// Build may run here because it needs only m_nType. Database is virtual and must not be called
// from this constructor, where the derived override is not active yet; it is first used in
// OnInitDialog.
CDlgParam::CDlgParam(COffer *offer, int type, QWidget *parent) : QDialog(parent), m_pOffer(offer), m_nType(type)
{
    setObjectName(QStringLiteral("id%1").arg(type == 0 ? 258 : 264));
    Build();
}

CDlgParamPelva::CDlgParamPelva(COffer *offer, QWidget *parent) : CDlgParam(offer, 1, parent) {}

CDBCmdBase *CDlgParam::Database() const
{
    CDatabaseHolders *holders = ActiveDatabases();
    return holders ? &holders->m_dbPrezzi : nullptr;
}

// The only override: the same table and query go to the second prices database.
CDBCmdBase *CDlgParamPelva::Database() const
{
    CDatabaseHolders *holders = ActiveDatabases();
    return holders ? &holders->m_dbPrezzi2 : nullptr;
}

// Finds captions, edits and the check box by id; null for an id this type does not use. The ids
// differ between the types: index 0 is edit 1366 in type 0 and 1327 in type 1.
QWidget *CDlgParam::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void CDlgParam::Build()
{
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int k = 0; k < 33; ++k) {
        const Value &v = kValues[k];
        const int column = k < 18 ? 0 : 4;
        // Index 17 is the last row on the left, index 18 the first on the right. Grid columns 0 to
        // 2 hold the left caption, edit and unit, 4 to 6 the right ones, and column 3 is the gap.
        const int row = k < 18 ? k : k - 18;
        auto *caption = new QLabel(this);
        // Index 30 has its own caption id in type 1. In type 0 the id 1280 belongs to the edit of
        // index 8, so using it there would overwrite one entry of m_controls with the other.
        const int captionId = (k == 30 && m_nType == 1) ? 1280 : v.caption;
        caption->setObjectName(QStringLiteral("id%1").arg(captionId));
        m_captions[size_t(k)] = caption;
        m_controls[captionId] = caption;
        grid->addWidget(caption, row, column);
        const int id = m_nType == 0 ? v.edit258 : v.edit264;
        if (k == kCheckIndex) {
            m_pCheck = new QCheckBox(this);
            m_pCheck->setObjectName(QStringLiteral("id%1").arg(id));
            m_controls[id] = m_pCheck;
            grid->addWidget(m_pCheck, row, column + 1, Qt::AlignHCenter);
            continue;
        }
        auto *edit = new CEditH(this);
        edit->setObjectName(QStringLiteral("id%1").arg(id));
        edit->setFixedWidth(90);
        m_edits[size_t(k)] = edit;
        m_controls[id] = edit;
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(new QLabel(QLatin1String(v.unit), this), row, column + 2);
    }
    grid->setColumnMinimumWidth(3, 24);
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setObjectName(QStringLiteral("id1"));
    m_pOk->setAutoDefault(false);
    grid->addWidget(m_pOk, 18, 0, 1, 7, Qt::AlignHCenter);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CDlgParam::SetTexts()
{
    setWindowTitle(LookupText(m_nType == 0 ? 37000 : 37005));
    for (int k = 0; k < 33; ++k)
        m_captions[size_t(k)]->setText(LookupText(m_nType == 0 ? kValues[k].text258 : kValues[k].text264));
}

void CDlgParam::OnInitDialog()
{
    // Values and row flag are reset first, so a failed read shows zeros and OnOK refuses to store
    // them.
    m_values.fill(0.0);
    m_bRow = false;
    CDBCmdBase *db = Database();
    CDynamicCommand cmd;
    QSqlError error;
    const int brand = AppState().m_nBrand;
    if (db && db->QueryQuietly(cmd, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE idbrand = ? AND tipo = ?"),
                               {brand, m_nType}, &error)) {
        // Index 32 is read from column 34, so a row with fewer columns is treated as if there were
        // none.
        if (!cmd.IsEOF() && cmd.GetColumnCount() >= 34) {
            m_bRow = true;
            for (int k = 0; k < 33; ++k)
                m_values[size_t(k)] = cmd.GetDouble(k + 2);
        }
    } else {
        MessageBox(db ? error.text() : LookupText(975001), zolva::platform::MB_ICONERROR);
    }
    cmd.Close();
    DoDataExchange(false);
    SetTexts();
    // Reports a missing or too short row. A failed query has had its own box above and is left out
    // here by the error check.
    if (!m_bRow && db && db->IsOpen() && !error.isValid())
        MessageBox(LookupText(975002).arg(brand).arg(m_nType), zolva::platform::MB_ICONWARNING);
}

bool CDlgParam::DoDataExchange(bool save)
{
    if (!save) {
        for (int k = 0; k < 33; ++k)
            if (k != kCheckIndex)
                m_edits[size_t(k)]->setText(Format(m_values[size_t(k)]));
        // Only an exact 1 ticks the box; saving writes 1 or 0.
        m_pCheck->setChecked(m_values[kCheckIndex] == 1.0);
        return true;
    }
    // Values are collected in a copy, so a bad entry in a later edit leaves m_values as it was,
    // without half of the new figures.
    std::array<double, 33> values = m_values;
    for (int k = 0; k < 33; ++k) {
        if (k == kCheckIndex)
            continue;
        bool ok = false;
        const double value = QLocale::c().toDouble(m_edits[size_t(k)]->text().trimmed(), &ok);
        // The conversion can accept words such as "inf" or "nan", so a finite value is asked for
        // as well. An empty edit is refused too.
        if (!ok || !std::isfinite(value)) {
            MessageBox(LookupText(975003), zolva::platform::MB_ICONWARNING);
            m_edits[size_t(k)]->setFocus();
            m_edits[size_t(k)]->selectAll();
            return false;
        }
        values[size_t(k)] = value;
    }
    values[kCheckIndex] = m_pCheck->isChecked() ? 1.0 : 0.0;
    m_values = values;
    return true;
}

void CDlgParam::OnOK()
{
    if (!DoDataExchange(true))
        return;
    CDBCmdBase *db = Database();
    // The statement below is an UPDATE and cannot create a row, so OK is refused when OnInitDialog
    // found none.
    if (!m_bRow || !db || !db->IsOpen()) {
        MessageBox(LookupText(975004).arg(AppState().m_nBrand).arg(m_nType), zolva::platform::MB_ICONWARNING);
        return;
    }
    // The column names by position, from the table's own row.
    CDynamicCommand cmd;
    QSqlError error;
    if (!db->QueryQuietly(cmd, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE idbrand = ? AND tipo = ?"),
                          {AppState().m_nBrand, m_nType}, &error)
        || cmd.GetColumnCount() < 34) {
        cmd.Close();
        MessageBox(error.isValid() ? error.text() : LookupText(975004).arg(AppState().m_nBrand).arg(m_nType),
                   zolva::platform::MB_ICONERROR);
        return;
    }
    QStringList sets;
    QVariantList values;
    for (int k = 0; k < 33; ++k) {
        // The name at column k + 2 is paired with m_values[k], the mapping used for reading. A
        // name that comes back empty from the quoting stops the save, since the statement could
        // not name that column.
        const QString name = zolva::db::QuoteIdentifier(cmd.GetColumnName(k + 2), db->Dialect());
        if (name.isEmpty()) {
            cmd.Close();
            MessageBox(LookupText(975004).arg(AppState().m_nBrand).arg(m_nType), zolva::platform::MB_ICONERROR);
            return;
        }
        sets << name + QStringLiteral(" = ?");
        values << m_values[size_t(k)];
    }
    cmd.Close();
    // Brand and type are bound last, as parameters 34 and 35, to match the two marks of the WHERE
    // clause after the 33 assignments.
    values << AppState().m_nBrand << m_nType;
    {
        // The block ends the transaction object's life before the multipliers are read again
        // below. An early return leaves the dialog open with the user's entries.
        CDBCmdBase::Transaction transaction(*db);
        if (!transaction.isActive()
            || !db->Execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE idbrand = ? AND tipo = ?"),
                            values)
            || !transaction.commit())
            return; // the database's boxes said why; nothing is stored
    }
    // Must follow the commit, so that the pricing reads the new figures.
    if (m_pOffer)
        zolva::pricing::LoadPelvaMultipliers(*m_pOffer);
    accept();
}

int CDlgParam::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}
