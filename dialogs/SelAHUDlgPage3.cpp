#include "dialogs/SelAHUDlgPage3.h"

#include "ui/Label.h"
#include "db/DBCmdBase.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include <optional>

namespace {

// The check boxes, in the order of the page; the first three and "profili"
// and "taglio termico" stay hidden.
struct Box {
    int id, textId;
    std::int32_t COffer::ApplyToAllFlags::*flag;
    bool shown;
};
const Box kBoxes[] = {
    {1099, 90520, &COffer::ApplyToAllFlags::esecuzione, false},
    {1138, 132970, &COffer::ApplyToAllFlags::pannelli, true},
    {1100, 26030, &COffer::ApplyToAllFlags::profili, false},
    {1101, 90260, &COffer::ApplyToAllFlags::taglioTermico, false},
    {1102, 130630, &COffer::ApplyToAllFlags::anodizzato, true},
    {1103, 26085, &COffer::ApplyToAllFlags::lamierati, true},
    {1104, 26460, &COffer::ApplyToAllFlags::bacinelle, true},
    {1105, 26220, &COffer::ApplyToAllFlags::vano, true},
    {1106, 26080, &COffer::ApplyToAllFlags::latoInterno, true},
    {1107, 26040, &COffer::ApplyToAllFlags::isolante, true},
    {1108, 26090, &COffer::ApplyToAllFlags::latoEsterno, true},
    {1109, 26370, &COffer::ApplyToAllFlags::basamento, true},
    {1110, 135440, &COffer::ApplyToAllFlags::statoFiltri, true},
};

constexpr int kLargeSizes = 16; // machine ids above are the larger sizes

} // namespace

CSelAHUDlgPage3::CSelAHUDlgPage3(CZolvaDoc &document, QWidget *parent) : CSheetPage(parent), m_doc(document)
{
    setObjectName(QStringLiteral("id261"));
}

void CSelAHUDlgPage3::Register()
{
    CSelAHUDlgSheet::SetOptionsForAllUnitsPage(
        [](CZolvaDoc &document, QWidget *parent) -> CSheetPage * { return new CSelAHUDlgPage3(document, parent); });
}

QWidget *CSelAHUDlgPage3::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QCheckBox *CSelAHUDlgPage3::Check(int id) const { return qobject_cast<QCheckBox *>(Control(id)); }

void CSelAHUDlgPage3::OnInitDialog()
{
    m_doc.GetOffer()->m_applyToAll = COffer::ApplyToAllFlags{};
    auto *grid = new QGridLayout(this);
    auto *caption = new CLabel(this);
    caption->setObjectName(QStringLiteral("id1294"));
    m_controls[1294] = caption;
    grid->addWidget(caption, 0, 0, 1, 2);
    int row = 1;
    for (const Box &b : kBoxes) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("id%1").arg(b.id));
        m_controls[b.id] = box;
        if (!b.shown) {
            box->setVisible(false);
            continue;
        }
        grid->addWidget(box, row++, 0);
    }
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("id1293"));
    button->setAutoDefault(false);
    m_controls[1293] = button;
    grid->addWidget(button, row++, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    connect(button, &QPushButton::clicked, this, [this] { OnApplyToAllUnits(); });
    SetTexts();
}

void CSelAHUDlgPage3::SetTexts()
{
    for (const Box &b : kBoxes)
        Check(b.id)->setText(LookupText(b.textId));
    static_cast<QPushButton *>(Control(1293))->setText(LookupText(132960));
    static_cast<QLabel *>(Control(1294))->setText(LookupText(133000));
}

void CSelAHUDlgPage3::ReadChecks()
{
    COffer::ApplyToAllFlags &flags = m_doc.GetOffer()->m_applyToAll;
    for (const Box &b : kBoxes)
        flags.*b.flag = b.shown && Check(b.id)->isChecked() ? 1 : 0;
}

void CSelAHUDlgPage3::OnApplyToAllUnits()
{
    using zolva::platform::MessageBox;
    COffer &offer = *m_doc.GetOffer();
    ReadChecks();
    const COffer::ApplyToAllFlags &f = offer.m_applyToAll;
    QStringList sets;
    QVariantList values;
    auto assign = [&](const char *column, int value) {
        sets << QLatin1String(column) + QStringLiteral(" = ?");
        values << value;
    };
    if (f.pannelli) {
        assign("ESECUZIONE", offer.ESECUZIONE);
        assign("SpessorePannelli", offer.SpessorePannelli);
        assign("Serie", offer.Serie);
    }
    if (f.anodizzato)
        assign("ANODIZZATO", offer.Anodizzato);
    if (f.lamierati)
        assign("Viteria", offer.Viteria);
    if (f.bacinelle)
        assign("matBacinella", offer.matBacinella);
    if (f.vano)
        assign("vanotecnico", offer.VanoTecnico);
    if (f.latoInterno)
        assign("MatInterno", offer.MatInterno);
    if (f.isolante)
        assign("Isolante", offer.Isolante);
    if (f.latoEsterno)
        assign("MatEsterno", offer.MatEsterno);
    if (f.basamento)
        assign("Basamento", offer.Basamento);
    if (f.statoFiltri)
        assign("STATOFILTRI", offer.STATOFILTRI);
    if (sets.isEmpty()) {
        MessageBox(LookupText(132950));
        return;
    }
    // An offer not stored yet has no units to copy to, and the frame's
    // re-processing would reload (and so drop) the unit being edited.
    if (offer.IDOffer < 0 || offer.m_arrRigheOfferta.empty()) {
        MessageBox(LookupText(132980));
        return;
    }
    CDBCmdBase *db = offer.OffersDatabase();
    std::optional<CDBCmdBase::Transaction> transaction;
    if (db && db->IsOpen())
        transaction.emplace(*db);
    if (!transaction || !transaction->isActive()) {
        transaction.reset();
        MessageBox(LookupText(132980));
        return;
    }
    // Every statement must hold: a failed one leaves the units as they were.
    bool ok = true;
    values << offer.IDOffer;
    if (!db->Execute(QStringLiteral("UPDATE [OFFERTE_RIGHE] SET ") + sets.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE IDOFFER = ?"),
                     values)) {
        ok = false;
        MessageBox(LookupText(30000));
    }
    if (f.pannelli) {
        // The 45-mm series and panel codes of the larger sizes become their
        // 65-mm counterparts.
        struct Fix {
            const char *column;
            int value;
            const char *where;
            QVariantList args;
        };
        const Fix fixes[] = {
            {"SpessorePannelli", 2, " AND SPESSOREPANNELLI = ? AND ESECUZIONE = ?", {1, 0}},
            {"SpessorePannelli", 4, " AND SPESSOREPANNELLI = ? AND ESECUZIONE = ?", {3, 2}},
            {"Serie", 4, " AND SERIE = ?", {1}},
            {"Serie", 7, " AND SERIE = ?", {8}},
            {"Serie", 5, " AND SERIE = ?", {2}},
            {"Serie", 6, " AND SERIE = ?", {3}},
        };
        bool previous = true;
        for (const Fix &fix : fixes) {
            if (!previous)
                break;
            QVariantList args{fix.value, offer.IDOffer, kLargeSizes};
            args << fix.args;
            previous = db->Execute(QStringLiteral("UPDATE [OFFERTE_RIGHE] SET %1 = ? WHERE IDOFFER = ? AND IDMACCHINA > ?")
                                           .arg(QLatin1String(fix.column))
                                       + QLatin1String(fix.where),
                                   args);
            ok = ok && previous;
        }
    }
    // After a failed statement nothing will be kept: the units are not
    // re-processed (on a server an aborted transaction would fail the
    // frame's walk and its reload of the unit being edited).
    // The re-processing reloads the unit with its views: their hints go through.
    const bool held = m_doc.HoldsHints();
    m_doc.HoldHints(false);
    const qintptr reprocessed =
        ok ? zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REPROCESS_UNITS, 3, 1) : 0;
    m_doc.HoldHints(held);
    if (ok && reprocessed != 0 && transaction->commit()) {
        transaction.reset();
        // Stored for every unit: the wizard's Cancel comes back to this.
        if (auto *sheet = dynamic_cast<CSelAHUDlgSheet *>(window()))
            sheet->KeepUnitAsItIs();
        MessageBox(LookupText(132990));
        return;
    }
    // When the frame's re-pricing has undone the transaction already, this
    // finds nothing left to undo.
    transaction->rollback();
    transaction.reset();
    MessageBox(LookupText(132980));
}
