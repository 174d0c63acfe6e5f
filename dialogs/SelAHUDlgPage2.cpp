/*
 * Builds seven labelled drop-down lists from one table and moves their choices between the screen
 * and the current offer. The controls are created once, then each activation loads the offer's
 * fields into the lists and refills those whose entries depend on execution type 3. Leaving the
 * page writes all seven selections back, so the offer is the only lasting store and activation has
 * to come before leaving.
 */
#include "dialogs/SelAHUDlgPage2.h"

#include "db/TextLookup.h"
#include "model/Offer.h"
#include "ui/DAOCombo.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QLabel>

namespace {

struct Row {
    int list, label, textId;
};
// Table order is also the order on screen, top to bottom.
const Row kRows[] = {
    {1224, 1227, 26510}, {1225, 1202, 26500}, {1226, 1203, 26490}, {1228, 1204, 130320},
    {1211, 1214, 26410}, {1212, 1213, 26420}, {1215, 1216, 132410},
};

struct Entry {
    int data, textId;
    // An entry with false here is left out of the list, so its data value cannot be picked.
    bool offered = true;
};
void FillList(CDAOCombo *list, std::initializer_list<Entry> entries)
{
    // Clearing and adding items would otherwise emit index changes; signals resume when the
    // function returns.
    const QSignalBlocker block(list);
    list->clear();
    for (const Entry &e : entries)
        if (e.offered)
            list->addItem(LookupText(e.textId), e.data);
}

} // namespace

CSelAHUDlgPage2::CSelAHUDlgPage2(CZolvaDoc &document, QWidget *parent) : CSheetPage(parent), m_doc(document)
{
    setObjectName(QStringLiteral("id135"));
}

QWidget *CSelAHUDlgPage2::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}
// The cast is unchecked: pass only ids from the list column of kRows, never a label id.
CDAOCombo *CSelAHUDlgPage2::List(int id) const { return static_cast<CDAOCombo *>(Control(id)); }

void CSelAHUDlgPage2::OnInitDialog()
{
    auto *grid = new QGridLayout(this);
    int row = 0;
    for (const Row &r : kRows) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("id%1").arg(r.label));
        m_controls[r.label] = label;
        auto *list = new CDAOCombo(this);
        list->setObjectName(QStringLiteral("id%1").arg(r.list));
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_controls[r.list] = list;
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row++, 1);
    }
    // After seven rows this is row 7, an empty one that takes the spare height and keeps the lists
    // at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    SetTexts();
    Control(1227)->setEnabled(false);
    List(1224)->setEnabled(false);
}

// Refilling drops the current selections; OnSetActive restores them from the offer.
void CSelAHUDlgPage2::SetTexts()
{
    for (const Row &r : kRows)
        static_cast<QLabel *>(Control(r.label))->setText(LookupText(r.textId));
    FillList(List(1224), {{1, 26230}, {2, 26240}, {3, 26250}});
    FillList(List(1225), {{1, 26330}, {2, 26320}});
    // Data 1 comes first and 0 second, so data and position differ here.
    for (int id : {1211, 1212})
        FillList(List(id), {{1, 26380}, {0, 26390}});
    FillList(List(1226), {{1, 130300}, {2, 130310}});
}

void CSelAHUDlgPage2::FillLists()
{
    const COffer &u = *m_doc.GetOffer();
    const bool t3 = m_doc.GetOffer()->IsExecutionType3(false);
    FillList(List(1215), {{1, 132420}, {2, 132430, !t3}, {3, 132440}, {4, 132450}, {5, 132460}, {6, 132465, t3}});
    FillList(List(1228), {{1, 130330}, {2, 130340, !t3}, {3, 130350}});
    FillList(List(1226), {{1, 130300}, {2, 130310}});
    // Type 3 does not offer entry 2, so a stored 2 shows as 3, and OnKillActive then stores 3 in
    // the offer.
    List(1215)->SelectByData(t3 && u.IMBALLO == 2 ? 3 : u.IMBALLO);
    List(1228)->SelectByData(t3 && u.VITERIAEBULL == 2 ? 1 : u.VITERIAEBULL);
    List(1226)->SelectByData(t3 && u.chiusure == 3 ? 1 : u.chiusure);
}

void CSelAHUDlgPage2::OnSetActive()
{
    const COffer &u = *m_doc.GetOffer();
    List(1225)->SelectByData(u.profilatointerno);
    List(1226)->SelectByData(u.chiusure);
    List(1224)->SelectByData(u.Tamponamenti);
    List(1211)->SelectByData(u.latoispezione);
    List(1212)->SelectByData(u.latoattacchi);
    FillLists();
    if (m_doc.GetOffer()->IsExecutionType3(false)) {
        List(1225)->setEnabled(false);
        // Under type 3 this list is open only while OPZIONEGRANDEZZA is zero.
        List(1226)->setEnabled(!u.OPZIONEGRANDEZZA);
    } else {
        List(1225)->setEnabled(true);
        List(1226)->setEnabled(true);
    }
}

// Disabled lists are written back too, and leaving is never refused.
bool CSelAHUDlgPage2::OnKillActive()
{
    COffer &u = *m_doc.GetOffer();
    u.profilatointerno = std::int16_t(List(1225)->GetSelectedData());
    u.chiusure = std::int16_t(List(1226)->GetSelectedData());
    u.Tamponamenti = std::int16_t(List(1224)->GetSelectedData());
    u.latoispezione = List(1211)->GetSelectedData();
    u.latoattacchi = List(1212)->GetSelectedData();
    u.VITERIAEBULL = std::int16_t(List(1228)->GetSelectedData());
    u.IMBALLO = List(1215)->GetSelectedData();
    return true;
}
