/*
 * Builds the parameter forms of the silencer and of the pack and nozzle humidifiers, and registers
 * them together with the other section forms. A choice in the grid arrives in OnGridValueChanged,
 * which first corrects the options tied to it and then refreshes the display and informs the
 * section or the fan views. The humidifier form reads an option from the grid first and from the
 * section second, so its corrections are written to both. Its title doubles as a status line, and
 * the section's m_bCalculated is cleared when execution type 3 rules out a pumped pack on a small
 * unit.
 */
#include "sections/forms/OtherSectionForms.h"
#include "sections/multizone/forms/MultizonaTabView.h"
#include "sections/custom/forms/CustomView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/plenums/forms/PlenumView.h"
#include "sections/accessories/forms/OptionHolderViews.h"
#include "sections/humidifiers/forms/UmidifVaporeView.h"

#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Notifier.h"
#include "sections/controls/ControlsStore.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "ui/EditControls.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace zolva::platform;

namespace {

// The value chosen in the grid row of an accessory, else the section's.
int GridValue(CBaseGrid &view, int accessoryId)
{
    // Only a row above 0 counts as found. Otherwise the section answers, and without a section the
    // result is -1, which equals none of the value ids compared in this file.
    const int row = view.Grid().RowOfAccessory(accessoryId);
    if (row > 0)
        return view.Grid().GetValueRowCol(row, 1).toInt();
    return view.GetSection() ? view.GetSection()->GetAccessoryValue(accessoryId) : -1;
}

void RedrawSchematic() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0); }

} // namespace

// ---- silencer ------------------------------------------------------------------

CSilenziatoreView::CSilenziatoreView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 242)
{
    // The eight octave bands side by side in columns of one width, under
    // their frequencies, with their caption and unit; the baffle lengths
    // on a row of their own, so that no field widens a band's column.
    auto *bands = new QGridLayout();
    bands->setHorizontalSpacing(6);
    static const char *const kBands[8] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    m_pBandsLabel = new QLabel(this);
    bands->addWidget(m_pBandsLabel, 1, 0);
    for (int k = 0; k < 8; ++k) {
        auto *frequency = new QLabel(QString::fromLatin1(kBands[k]) + QStringLiteral(" Hz"), this);
        frequency->setAlignment(Qt::AlignCenter);
        bands->addWidget(frequency, 0, k + 1);
        m_pBands[size_t(k)] = new CEditH(this);
        // The band index shifts by one in the layout because column 0 holds the caption: k = 3 is
        // the 500 Hz band, named id1013 and placed in column 4.
        m_pBands[size_t(k)]->setObjectName(QStringLiteral("id%1").arg(1010 + k));
        m_pBands[size_t(k)]->setReadOnly(true);
        m_pBands[size_t(k)]->setFixedWidth(56);
        m_pBands[size_t(k)]->setAlignment(Qt::AlignRight);
        bands->addWidget(m_pBands[size_t(k)], 1, k + 1, Qt::AlignHCenter);
        bands->setColumnMinimumWidth(k + 1, 64);
    }
    bands->addWidget(new QLabel(QStringLiteral("dB"), this), 1, 9);
    // Column 10 takes the spare width, so the bands and their unit in column 9 stay together on a
    // wide form. It is also why the baffle row spans 11 columns.
    bands->setColumnStretch(10, 1);
    m_pBaffleLabel = new QLabel(QStringLiteral("Lunghezza dei setti"), this);
    m_pBaffleLabel->setObjectName(QStringLiteral("id1256"));
    // The baffle lengths are no input of the section: shown, never typed.
    m_pBaffleLength1 = new CEditH(this);
    m_pBaffleLength1->setObjectName(QStringLiteral("id1032"));
    m_pBaffleLength2 = new CEditH(this);
    m_pBaffleLength2->setObjectName(QStringLiteral("id1033"));
    auto *baffles = new QHBoxLayout();
    baffles->addWidget(m_pBaffleLabel);
    for (CEditH *edit : {m_pBaffleLength1, m_pBaffleLength2}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setFixedWidth(80);
        baffles->addWidget(edit);
    }
    baffles->addWidget(new QLabel(QStringLiteral("mm"), this));
    baffles->addStretch(1);
    bands->addLayout(baffles, 2, 0, 1, 11);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addLayout(bands, 3, 0, 1, 3);
}

void CSilenziatoreView::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    // Replaces the constructor's fixed Italian caption with the looked-up text; the bands' caption
    // has no text until this point.
    m_pBaffleLabel->setText(LookupText(130820));
    m_pBandsLabel->setText(LookupText(1570120));
}

bool CSilenziatoreView::UpdateData(bool saveAndValidate)
{
    CBaseGrid::UpdateData(saveAndValidate);
    // The cast gives null for a missing section as well as for one of another type, and the bands
    // then keep what they showed. They are filled on loading only; saving takes nothing from them.
    const auto *silencer = dynamic_cast<CSilenziatore *>(m_pSection);
    if (!saveAndValidate && silencer) {
        const std::array<int, 8> &row = CSilenziatore::AttenuationRow(silencer->RowIndex());
        for (size_t k = 0; k < 8; ++k)
            m_pBands[k]->setText(QString::asprintf("%d", row[k]));
    }
    return true;
}

// Model 224 and class 228 belong together, and each change is answered on the other option.
// Choosing class 526 while the model is 224 moves the model to 225; choosing model 225 while the
// class is 228 moves the class to 227. At most one branch runs, so a correction does not set off
// another one here.
qintptr CSilenziatoreView::OnGridValueChanged(quintptr row, qintptr column)
{
    if (!m_pSection)
        return 0;
    const int r = int(row);
    const int valueId = Grid().GetValueRowCol(r, 1).toInt();
    const int accessoryId = Grid().GetValueRowCol(r, 2).toInt();
    if (m_pSection->m_pOffer)
        m_pSection->m_pOffer->ResetPrices();
    // The model and the class stay a valid pair.
    if (accessoryId == silencer_option::kModel && valueId == 224)
        Grid().SetAccessoryValue(silencer_option::kAttenuation, 228);
    else if (accessoryId == silencer_option::kModel && GridValue(*this, silencer_option::kAttenuation) == 228)
        Grid().SetAccessoryValue(silencer_option::kAttenuation, 227);
    else if (accessoryId == silencer_option::kAttenuation && (valueId == 227 || valueId == 526) && GridValue(*this, silencer_option::kModel) == 224)
        Grid().SetAccessoryValue(silencer_option::kModel, 225);
    else if (accessoryId == silencer_option::kAttenuation && valueId == 228)
        Grid().SetAccessoryValue(silencer_option::kModel, 224);
    // Reloads the bands only after the pair is settled, since the attenuation row shown depends on
    // the section's options.
    UpdateData(false);
    if ((accessoryId == silencer_option::kModel || accessoryId == silencer_option::kAttenuation) && m_pDoc)
        m_pDoc->NotifyFanViewsAt(std::int16_t(m_pSection->GetPosition()));
    return CBaseGrid::OnGridValueChanged(row, column);
}

// ---- pack and nozzle humidifiers ---------------------------------------------------

CUmidificatoriView::CUmidificatoriView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 132)
{
}

bool CUmidificatoriView::IsPack() const { return m_pSection && m_pSection->m_nType == SECT_PACK_HUMIDIFIER; }

// GridValue takes a non-const view, hence the cast; the lookup itself changes no option.
int CUmidificatoriView::Value(int accessoryId) const { return GridValue(const_cast<CUmidificatoriView &>(*this), accessoryId); }

bool CUmidificatoriView::IsPumpedPack() const
{
    const int pack = Value(118);
    return IsPack() && Value(66) == 180 && (pack == 819 || pack == 309 || pack == 308);
}

bool CUmidificatoriView::ExecutionType3() const
{
    return m_pSection && m_pSection->m_pOffer && m_pSection->m_pOffer->IsExecutionType3(false);
}

// Writes the grid and the section together. Value() reads the grid first while the section's own
// methods read the section, so setting just one would let the two disagree within the same
// handler.
void CUmidificatoriView::Choose(int accessoryId, int valueId)
{
    Grid().SetAccessoryValue(accessoryId, valueId);
    if (m_pSection)
        m_pSection->SetAccessoryValue(accessoryId, valueId);
}

// Needs a section: callers test m_pSection beforehand. The message is set on the section before
// UpdateTitle is called to show it.
void CUmidificatoriView::SwitchOffDisplay()
{
    m_pTitle->FlashText(false);
    m_pTitle->SetTextColor(QColor(0, 0, 0)).SetFontBold(true);
    m_pSection->SetStatusMessage(134920);
    UpdateTitle(0, false);
}

void CUmidificatoriView::PackVelocityWarning()
{
    m_pTitle->FlashText(false);
    const COffer *unit = m_pSection->m_pOffer;
    // The limit is exclusive: a velocity of exactly 2.5 gives no warning. Any other case clears
    // the message with 0, so this call also removes a message set earlier by SwitchOffDisplay.
    if (unit && unit->GetAirVelocityAt(m_pSection->GetPosition()) > 2.5 && Value(68) == 675) {
        m_pSection->SetStatusMessage(102750);
        UpdateTitle(0, false);
        m_pTitle->FlashText(true);
    } else {
        m_pSection->SetStatusMessage(0);
        UpdateTitle(0, false);
    }
}

void CUmidificatoriView::PackState(int smallBelow, bool clearCalculated)
{
    m_pTitle->SetText(QString());
    const COffer *unit = m_pSection->m_pOffer;
    // OPZIONEGRANDEZZA alone is enough under execution type 3, whatever the pack or the machine
    // id. This exit leaves m_bCalculated as it is.
    if (ExecutionType3() && unit && unit->OPZIONEGRANDEZZA) {
        SwitchOffDisplay();
        return;
    }
    if (IsPumpedPack() && ExecutionType3() && unit && unit->IDMacchina < smallBelow) {
        SwitchOffDisplay();
        if (clearCalculated)
            m_pSection->m_bCalculated = 0;
    }
}

void CUmidificatoriView::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    if (!m_pSection)
        return;
    if (!IsPack())
        m_pTitle->SetText(ExecutionType3() ? LookupText(134920) : QString());
    else
        PackState(10, true);
}

// Handles the change completely without calling the base's handler, so the redraw and the cell
// style are done here. The order matters: tied options first, then the status text, then
// OnAccessoryChanged, which must find the corrected options in the section.
qintptr CUmidificatoriView::OnGridValueChanged(quintptr row, qintptr)
{
    if (!m_pSection)
        return 0;
    const int r = int(row);
    const int valueId = Grid().GetValueRowCol(r, 1).toInt();
    const int accessoryId = Grid().GetValueRowCol(r, 2).toInt();
    if (m_pSection->m_pOffer)
        m_pSection->m_pOffer->ResetPrices();
    const bool pumpedValue = valueId == 819 || valueId == 309 || valueId == 308;
    if (IsPack()) {
        const int pack = m_pSection->GetAccessoryValue(humidifier_option::kPack); // before any change below
        const bool pumpedPack = pack == 819 || pack == 309 || pack == 308;
        // Pump option 66 follows pack option 118 and the reverse: choosing pack 819 while 66 is
        // 179 turns 66 to 180, and choosing 179 while the section holds 819 turns the pack to 678.
        if (Value(66) == 179 && pumpedValue)
            Choose(66, 180);
        if (valueId == 179 && pumpedPack)
            Choose(118, 678);
        if (pack == 678)
            Choose(66, 179);
        m_pSection->m_bCalculated = 1;
        if (pumpedPack) {
            const COffer *unit = m_pSection->m_pOffer;
            // Leaves before PackVelocityWarning, which would overwrite the message just set with
            // its own or with 0. The flag was set to 1 above, so a change that no longer meets
            // this condition makes the section calculated again.
            if (ExecutionType3() && unit && unit->IDMacchina < 10) {
                SwitchOffDisplay();
                m_pSection->m_bCalculated = 0;
                RedrawSchematic();
                return 0;
            }
            m_pTitle->SetText(QString());
        }
        PackVelocityWarning();
        m_pSection->OnAccessoryChanged(accessoryId, valueId);
    } else {
        const int tube = m_pSection->GetAccessoryValue(humidifier_option::kNozzleTube);
        // The same tie for nozzles: tubes 205 and 206 need 193 in option 71, and 192 goes with
        // tube 677. Choosing tube 206 while 71 is 192 gives 193.
        if (Value(71) == 192 && (valueId == 206 || valueId == 205))
            Choose(71, 193);
        if (valueId == 192 && (tube == 206 || tube == 205))
            Choose(76, 677);
        if (tube == 677)
            Choose(71, 192);
        // Comes last so that it overrides the pairing above: execution type 3 allows only 192 with
        // tube 677, whatever was chosen.
        if (ExecutionType3()) {
            Choose(71, 192);
            if (Value(76) != 677)
                Choose(76, 677);
        }
        m_pSection->OnAccessoryChanged(accessoryId, valueId);
    }
    RedrawSchematic();
    // The count cell's read-only style from the chosen value, as the base sets it.
    const CValAccessorioInfo value = m_pSection->m_mapValAccessori.value(valueId);
    CGridStyle excluded;
    // A value with m_nEscluso above 0 locks the count cell and keeps its text; any other value
    // unlocks the cell and empties it.
    excluded.SetReadOnly(value.m_nEscluso > 0);
    if (value.m_nEscluso <= 0)
        Grid().SetValueRowCol(r, 8, QString());
    Grid().Grid().SetStyleRange(CGridRange::Cell(r, 8), excluded);
    return 0;
}

void CUmidificatoriView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    if (m_pSection) {
        const COffer *unit = m_pSection->m_pOffer;
        switch (hint) {
        case HINT_VIEWS_RELOAD: // 4
            // Red is set before the checks because SwitchOffDisplay turns the text black; the
            // other order would lose the black.
            m_pTitle->SetTextColor(QColor(255, 0, 0)).SetFontBold(true);
            m_pTitle->FlashText(false);
            if (IsPack()) {
                m_pSection->SetStatusMessage(0);
                UpdateTitle(0, false);
                m_pTitle->SetText(QString());
                if (ExecutionType3() && unit && unit->OPZIONEGRANDEZZA) {
                    SwitchOffDisplay();
                } else {
                    // The velocity check runs before the switch-off check so that, when both
                    // apply, the switch-off text is the one that stays.
                    PackVelocityWarning();
                    if (IsPumpedPack() && ExecutionType3() && unit && unit->IDMacchina < 10) {
                        SwitchOffDisplay();
                        m_pSection->m_bCalculated = 0;
                    }
                }
            }
            break;
        case 22:
            if (!IsPack() && ExecutionType3()) {
                Choose(71, 192);
                if (Value(76) != 677)
                    Choose(76, 677);
            } else if (IsPack()) {
                // Must precede the test below: IsPumpedPack asks for 180 in option 66, so a pack
                // other than 678 counts as pumped only after this line.
                if (Value(118) != 678)
                    Choose(66, 180);
                m_pTitle->SetText(QString());
                if (ExecutionType3() && unit && unit->OPZIONEGRANDEZZA)
                    SwitchOffDisplay();
                else if (IsPumpedPack() && ExecutionType3() && unit && unit->IDMacchina < 8)
                    SwitchOffDisplay();
            }
            RedrawSchematic();
            break;
        case HINT_REFILL_GRIDS: // 30
            if (!IsPack())
                m_pTitle->SetText(ExecutionType3() ? LookupText(134920) : QString());
            else
                PackState(10, true);
            break;
        default: break;
        }
    }
    // The base receives each hint, also without a section, and after the corrections above.
    CBaseGrid::OnUpdate(sender, hint, object);
}

// ---- registration --------------------------------------------------------------------

void RegisterOtherSectionForms()
{
    section_forms::RegisterFirstTab(SECT_SILENCER, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CSilenziatoreView(doc, parent);
    });
    section_forms::RegisterHost(SECT_MULTIZONE, [](QWidget *parent, CZolvaDoc *doc) -> CTabFormView * {
        return new CMultizonaTabView(doc, parent);
    });
    section_forms::RegisterFirstTab(SECT_STEAM_HUMIDIFIER, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CUmidifVaporeView(doc, parent);
    });
    // One view class serves both types and tells them apart at run time through IsPack.
    for (int type : {SECT_PACK_HUMIDIFIER, SECT_NOZZLE_HUMIDIFIER})
        section_forms::RegisterFirstTab(type, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
            return new CUmidificatoriView(doc, parent);
        });
    RegisterOptionHolderTabs();
    RegisterCustomSectionForm();
    RegisterPlenumForms();
    RegisterMixingBoxForms();
    // The controls choices are saved and read with the unit.
    zolva::sections::InstallControlsStore();
}
