/*
 * Ties two linked lists and four temperature edits to the climate fields of the document's COffer.
 * Building the page fills the place list, then the stations of the place selected, then the edits
 * from the unit. A pick by the user writes the station's temperatures into the unit at once and
 * shows them from there, while figures typed by hand reach it through UpdateData(true), which
 * OnKillActive calls. A TEMPDRYSUM of -99 marks a unit without a climate.
 */
#include "dialogs/SelAHUDlgPage4.h"

#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

using namespace zolva::platform;

namespace {

// Edit, caption, caption text.
struct Temp {
    int edit, label, textId;
};
// UpdateData pairs these rows by index with its array of unit fields: edit 1027 goes with
// TEMPDRYSUM, edit 1030 with TEMPWDRYSUM. A change of order here needs the same change there.
const Temp kTemps[] = {{1027, 1209, 136260}, {1028, 1210, 136270}, {1029, 1211, 136280}, {1030, 1212, 136285}};

// Rows of a query on the machines session into a list: id, text.
void FillFromRows(CDAOCombo *list, const QString &sql, const QVariantList &params)
{
    // The list is refilled without sending signals. It is cleared before the query, so when the
    // databases are absent or the query fails it ends up empty rather than showing old entries.
    const QSignalBlocker block(list);
    list->clear();
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return;
    CDynamicCommand cmd;
    if (!db->m_dbMacchine.QueryQuietly(cmd, sql, params))
        return;
    // Fields count from 1: the first becomes the entry's data, the second its text, so a query
    // passed in must select the id before the text.
    for (; !cmd.IsEOF(); cmd.MoveNext())
        list->addItem(cmd.GetString(2), cmd.GetLong(1));
    cmd.Close();
    if (list->count() > 0)
        list->setCurrentIndex(0);
}

} // namespace

CSelAHUDlgPage4::CSelAHUDlgPage4(CZolvaDoc &document, QWidget *parent) : CSheetPage(parent), m_doc(document)
{
    setObjectName(QStringLiteral("id14974"));
}

QWidget *CSelAHUDlgPage4::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}
// The cast is unchecked, so only 1049 and 1344 may be asked for, the ids stored with a CDAOCombo.
CDAOCombo *CSelAHUDlgPage4::List(int id) const { return static_cast<CDAOCombo *>(Control(id)); }

void CSelAHUDlgPage4::OnInitDialog()
{
    auto *grid = new QGridLayout(this);
    auto label = [&](int id) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("id%1").arg(id));
        m_controls[id] = l;
        return l;
    };
    auto *climate = new QCheckBox(this);
    climate->setObjectName(QStringLiteral("id1106"));
    climate->hide();
    m_controls[1106] = climate;
    int row = 0;
    for (const auto &[listId, labelId] : {std::pair{1049, 1208}, std::pair{1344, 1207}}) {
        auto *list = new CDAOCombo(this);
        list->setObjectName(QStringLiteral("id%1").arg(listId));
        list->setMinimumWidth(220);
        list->setEnabled(false);
        m_controls[listId] = list;
        grid->addWidget(label(labelId), row, 0);
        grid->addWidget(list, row++, 1, 1, 2);
    }
    for (const Temp &t : kTemps) {
        auto *edit = new CEditHNum(this);
        // Design temperatures carry a decimal.
        edit->m_bAllowDecimal = true;
        edit->setObjectName(QStringLiteral("id%1").arg(t.edit));
        edit->setEnabled(false);
        m_controls[t.edit] = edit;
        grid->addWidget(label(t.label), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("°C"), this), row++, 2);
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    // QComboBox sends activated only for a pick by the user. Selections made by code therefore
    // never replace the unit's temperatures with a station's.
    connect(List(1049), &QComboBox::activated, this, [this] { OnPlaceChanged(); });
    connect(List(1344), &QComboBox::activated, this, [this] { OnStationChanged(); });
    InitClimateLists();
}

void CSelAHUDlgPage4::InitClimateLists()
{
    static_cast<QLabel *>(Control(1208))->setText(LookupText(136240));
    static_cast<QLabel *>(Control(1207))->setText(LookupText(136250));
    for (const Temp &t : kTemps)
        static_cast<QLabel *>(Control(t.label))->setText(LookupText(t.textId));
    static_cast<QCheckBox *>(Control(1106))->setText(LookupText(136230));
    COffer &u = *m_doc.GetOffer();
    // EnableClimateControls stores exactly this figure, so an exact comparison of doubles is
    // enough.
    const bool hasClimate = u.TEMPDRYSUM != -99.0;
    static_cast<QCheckBox *>(Control(1106))->setChecked(hasClimate);
    EnableClimateControls(hasClimate);
    // One row comes back for each place. The id of one of its stations stands for the place, and
    // that id is what PLACE holds.
    FillFromRows(List(1049), QStringLiteral("SELECT FIRST(ID), FIRST(PLACE) FROM ASHRAE2017 GROUP BY PLACE ORDER BY PLACE"),
                 {});
    if (hasClimate)
        List(1049)->SelectByData(u.PLACE);
    // The place has to be selected before this call, because the station query takes the text
    // shown in the place list. The unit's own station can be selected only once its place's
    // stations are listed.
    FillStations();
    if (hasClimate)
        List(1344)->SelectByData(u.COUNTRY);
    UpdateData(false);
}

void CSelAHUDlgPage4::FillStations()
{
    // The place's text goes in as a value: a name may hold an apostrophe.
    FillFromRows(List(1344), QStringLiteral("SELECT ID, COUNTRY FROM ASHRAE2017 WHERE PLACE = ? ORDER BY COUNTRY"),
                 {List(1049)->currentText()});
}

bool CSelAHUDlgPage4::UpdateData(bool save)
{
    COffer &u = *m_doc.GetOffer();
    double *fields[4] = {&u.TEMPDRYSUM, &u.TEMPWETSUM, &u.TEMPDEWSUM, &u.TEMPWDRYSUM};
    if (!save) {
        // Fifteen digits show a figure as it was typed: 34.1 appears as 34.1, without the binary
        // remainder that 17 digits would bring out.
        for (int i = 0; i < 4; ++i)
            static_cast<CEditHNum *>(Control(kTemps[i].edit))->setText(QString::number(*fields[i], 'g', 15));
        // The lists keep their entry when the unit names none of theirs.
        if (u.PLACE != -1)
            List(1049)->SelectByData(u.PLACE);
        if (u.COUNTRY != -1)
            List(1344)->SelectByData(u.COUNTRY);
        return true;
    }
    // Design temperatures of the place, -99 for none given.
    double values[4];
    // All four figures are read before one is stored, so a refused figure leaves the unit
    // untouched. The lower limit of -99 lets the marker through, so that a unit without a climate
    // can still leave the page.
    for (int i = 0; i < 4; ++i)
        if (!CNumberEntry::ReadDialogFigure(static_cast<CEditHNum *>(Control(kTemps[i].edit)),
                                            zolva::sections::InputRange{kTemps[i].textId, -99.0, 80.0, "\u00b0C"},
                                            values[i]))
            return false;
    for (int i = 0; i < 4; ++i)
        *fields[i] = values[i];
    // Without a climate the lists still show an entry, which must not reach the unit as if it had
    // been chosen.
    if (u.TEMPDRYSUM != -99.0) {
        u.COUNTRY = List(1344)->GetSelectedData();
        u.PLACE = List(1049)->GetSelectedData();
    }
    return true;
}

void CSelAHUDlgPage4::OnStationChanged()
{
    COffer &u = *m_doc.GetOffer();
    const int station = List(1344)->GetSelectedData();
    // Zeros stand in when the station's row cannot be read. They are not -99, so the unit still
    // counts as having a climate.
    u.TEMPDRYSUM = u.TEMPWETSUM = u.TEMPDEWSUM = u.TEMPWDRYSUM = 0.0;
    if (CDatabaseHolders *db = ActiveDatabases()) {
        CDynamicCommand cmd;
        if (db->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT TDRYS,TWES,TDWPS, TDRYW FROM ASHRAE2017 where ID = ?"),
                                          {station}) &&
            !cmd.IsEOF()) {
            u.TEMPDRYSUM = cmd.GetDouble(1);
            u.TEMPWETSUM = cmd.GetDouble(2);
            u.TEMPDEWSUM = cmd.GetDouble(3);
            u.TEMPWDRYSUM = cmd.GetDouble(4);
        }
    }
    u.COUNTRY = station;
    u.PLACE = List(1049)->GetSelectedData();
    UpdateData(false);
}

void CSelAHUDlgPage4::OnPlaceChanged()
{
    // The refill selects the first station but sends no signal, so the station step is called by
    // hand. Without it the unit would keep the temperatures of the former place.
    FillStations();
    OnStationChanged();
}

void CSelAHUDlgPage4::EnableClimateControls(bool enable)
{
    // Edit 1030 is not in this list and keeps the disabled state OnInitDialog gave it; its figure
    // comes from the station or the unit.
    for (int id : {1207, 1208, 1209, 1210, 1211, 1049, 1344, 1027, 1028, 1029})
        Control(id)->setEnabled(enable);
    if (enable)
        return;
    COffer &u = *m_doc.GetOffer();
    // Disabling also clears the climate in the unit itself, while enabling changes no data.
    u.TEMPDRYSUM = -99.0;
    u.TEMPWETSUM = u.TEMPDEWSUM = 0.0;
    u.COUNTRY = u.PLACE = -1;
    u.m_strLocationText.clear();
}

bool CSelAHUDlgPage4::OnKillActive() { return UpdateData(true); }
