// The controls wiring drawing: the unit's controls blocks side by side on
// the controls template, its title block, and only the wiring layers the
// chosen options call for.

#include "drawings/ProduzioneDwg.h"

#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "pricing/FormulaVariables.h"
#include "pricing/ControlsLists.h"

using namespace zolva::cad;

namespace {

const QString kControlsCaption = QStringLiteral("CONTROL MODULE ERROR");

void ControlsError(int textId)
{
    zolva::platform::MessageBox(AppLanguage().GetText(textId), zolva::platform::MB_OK | zolva::platform::MB_ICONERROR, kControlsCaption);
}

// The option groups whose texts only switch layers, in drawing order.
constexpr int kUnitGroups[] = {13000, 11000};

} // namespace

bool CProduzioneDwg::ControlsCommandEnabled() const
{
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) <= 0.0 || !m_pOffer || m_pOffer->REGOLAZIONE == 0)
        return false;
    const COffer &u = *m_pOffer;
    return (u.IsUnitCalculated() || u.GetSectionCount() == 0) && (u.IsPriced() || u.m_bManualDims);
}

bool CProduzioneDwg::PlaceControlsBlock(infoControlItem &entry, const QString &name, double x, double y)
{
    CadGraphicRef g = InsertLibraryBlock(name, x, y, 0.0, 1.0, 1.0, y, 0.0, entry.m_strLayer, entry.m_strDwgFile);
    if (!g)
        return false; // the entry keeps its initial extent: it takes no room
    // The block-placement value of the view stays 0 here, so the block is
    // never re-placed by it.
    const CCadBox box = g->BoundingBox(); // upper-right corner first
    entry.m_dValue1 = x;
    entry.m_dValue3 = box.first.x;
    entry.m_nBlockWidth = int(box.first.x - box.second.x);
    const CCadPoint ref = g->ReferencePoint();
    if (ref.y != 0.0)
        g->Move(0.0, y - ref.y, 0.0);
    return true;
}

void CProduzioneDwg::PlaceControlsBlocks()
{
    std::vector<infoControlItem> &list = m_pOffer->m_controls.m_arrBlocks;
    for (size_t i = 0; i < list.size(); ++i) {
        double x = 0.0;
        if (i > 0) {
            x = list[i - 1].m_dValue3;
            if (x == -1.0)
                for (size_t k = i - 1; k-- > 0;)
                    if (list[k].m_dValue3 >= 0.0) {
                        x = list[k].m_dValue3;
                        break;
                    }
        }
        PlaceControlsBlock(list[i], list[i].m_strBlockName, x, 0.0);
    }
}

void CProduzioneDwg::ApplyControlsLayers()
{
    if (!m_bControlsDrawing)
        return;
    if (!CadSession().m_pCadLayers)
        throw CadError::Pointer(QStringLiteral("The drawing has no layers"));
    for (const auto &l : CadSession().m_pCadLayers->Items())
        if (l->Name().trimmed().startsWith(QLatin1String("REG_"), Qt::CaseInsensitive))
            l->SetVisible(0);
    const auto show = [](const QString &name) {
        if (const CadLayerRef l = CadSession().m_pCadLayers->Item(name.trimmed()))
            l->SetVisible(1);
    };
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    for (const infoControlItem &entry : u.m_controls.m_arrBlocks) {
        QStringList items = entry.m_strLayerCondition.trimmed().split(QLatin1Char(';'));
        items.removeLast(); // what follows the last ";" is no item
        CBaseSect *section = entry.m_nPosition == -1 ? u.GetSection(0)
                             : entry.m_nPosition > 0 ? u.GetSection(entry.m_nPosition - 1)
                                                     : nullptr;
        for (const QString &raw : items) {
            const QString item = raw.trimmed();
            const int colon = item.indexOf(QLatin1Char(':'));
            if (colon < 0) {
                if (!item.isEmpty())
                    show(item);
                continue;
            }
            if (!item.startsWith(QLatin1Char('(')) || !item.endsWith(QLatin1Char(')')))
                continue;
            const QString condition = item.mid(1, colon - 1).trimmed();
            const QString layer = item.mid(colon + 1, item.size() - colon - 2);
            if (!section || condition.isEmpty())
                continue;
            if (zolva::pricing::EvaluateUnitFormula(u, condition, section) != 0.0)
                show(layer);
        }
    }
}

bool CProduzioneDwg::DrawControlsDrawing(const std::function<void()> &screenView)
{
    COffer *u = m_pOffer;
    const bool ready = u && u->REGOLAZIONE != 0 && u->m_controls.m_bValid;
    m_bControlsDrawing = 0;
    if (u)
        u->m_controls.m_arrBlocks.clear();
    if (!ready) {
        ControlsError(911501);
        return false;
    }
    m_bControlsDrawing = 1;
    if (!StartCadEngine()) {
        ControlsError(43185);
        m_bControlsDrawing = 0;
        return false;
    }
    // From here the controls template is open: whatever happens, the mode
    // value is put back, the flag cleared and the next production drawing
    // restarts the engine with its own template.
    struct Restore {
        CProduzioneDwg &dwg;
        COffer &unit;
        double mode;
        ~Restore()
        {
            unit.m_dControlsDrawing = mode != 0.0 ? 1.0 : 0.0;
            unit.m_nDrawingRestart = 1;
            dwg.m_bControlsDrawing = 0;
        }
    } restore{*this, *u, u->m_dControlsDrawing};
    m_dZoom = 1.0;
    if (!CadSession().m_pCadDrawing)
        return false;
    if (screenView)
        screenView();
    CadSession().m_pCadGraphics->Clear();
    u->m_dControlsDrawing = 1.0;
    if (!zolva::pricing::BuildControlsDrawingList(*u)) {
        ControlsError(1143030);
        return false;
    }
    PlaceControlsBlocks();
    for (const int group : kUnitGroups)
        zolva::pricing::AppendControlsBlockTexts(*u, group);
    ComposeSheet();
    return true;
}
