#include "sections/accessories/forms/OptionHolderViews.h"

#include "ui/Label.h"
#include "ui/TabFormView.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "platform/UserLevels.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/accessories/OptionHolders.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>

#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zolva::platform;

namespace {

// The unit has controls in an edition that offers them.
bool ControlsOn(const COffer &unit) { return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && unit.REGOLAZIONE != 0; }

bool IsWaterCoil(int type) { return type == SECT_HEATING_COIL || type == SECT_COOLING_COIL; }

// The maximum section length of the unit (its casing-module limit).
int MaxSectionLength(COffer &unit)
{
    unit.UpdateMaxModuleLength();
    return unit.MaxModuleLength;
}

} // namespace

// ---- the controls tab ------------------------------------------------------------------

CAdvRegolazioneView::CAdvRegolazioneView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 14973)
{
    setObjectName(QStringLiteral("CAdvRegolazioneView"));
    m_pGrid->setObjectName(QStringLiteral("id1391"));
    m_pLengthLabel->hide();
    m_pLength->hide();
    m_pValveButton = new QPushButton(QStringLiteral("Selezione Valvole"), this);
    m_pValveButton->setObjectName(QStringLiteral("id1392"));
    m_pValveButton->hide();
    m_pValveLabel = new CLabel(this);
    m_pValveLabel->setObjectName(QStringLiteral("id1393"));
    m_pValveLabel->hide();
    if (auto *grid = dynamic_cast<QGridLayout *>(layout())) {
        grid->addWidget(m_pValveButton, 3, 0);
        grid->addWidget(m_pValveLabel, 3, 1, 1, 2);
    }
}

bool CAdvRegolazioneView::HolderInRange() const
{
    const CBaseSect *holder = m_pSection ? m_pSection->m_pControlsOptions.get() : nullptr;
    return holder && holder->m_bReady && holder->m_nType != -1;
}

void CAdvRegolazioneView::OnInitialUpdate()
{
    m_pTitle->SetTextColor(QColor(128, 0, 0)).SetFontBold(true);
    if (m_pSection)
        zolva::sections::EnsureOptionHolders(*m_pSection, ReadUserLevels().key001);
    CBaseSect *holder = m_pSection ? m_pSection->m_pControlsOptions.get() : nullptr;
    m_pGrid->show();
    m_pGrid->Initialize();
    m_pGrid->SetRowCount(holder ? holder->GetSectionId() : 0);
    m_pGrid->SetColCount(5);
    m_pGrid->m_pSection = holder;
    m_pGrid->Setup(400);
    InitGrid();
    // Made over a loaded section (its first showing after a load) or made
    // again (a language switch), the tab shows the holder as it stands.
    const COffer *unit = m_pSection ? m_pSection->GetOffer() : nullptr;
    if (!(unit && (unit->m_bLoading || unit->m_bCreatingViews)))
        ApplySectionRules();
    if (auto *coil = dynamic_cast<CBatteriaSect *>(m_pSection); coil && IsCoilType(coil->m_nType) && coil->HasWaterValve()) {
        m_pValveButton->show();
        m_pValveLabel->SetTextColor(QColor(128, 0, 0)).SetFontBold(true);
        m_pValveLabel->SetText(QString());
        // The valve's status label is shown once there is a status to show.
        m_pValveLabel->setVisible(!m_pValveLabel->text().isEmpty());
    }
    UpdateData(false);
}

void CAdvRegolazioneView::InitGrid()
{
    if (!HolderInRange())
        return;
    m_pGrid->FillRows(false);
    // The rows the catalogue filled, no empty ones below them.
    int last = 0;
    for (int r = 1; r <= m_pGrid->GetRowCount(); ++r)
        if (!m_pGrid->GetValueRowCol(r, 2).trimmed().isEmpty())
            last = r;
    if (last < m_pGrid->GetRowCount())
        m_pGrid->SetRowCount(last);
    m_bInitialised = true;
}

bool CAdvRegolazioneView::UpdateData(bool saveAndValidate)
{
    if (!HolderInRange())
        return true;
    if (saveAndValidate)
        m_pGrid->ApplyAllRows();
    else
        m_pGrid->LoadValuesFromSection();
    return true;
}

void CAdvRegolazioneView::ApplySectionRules()
{
    if (!m_pSection || !HolderInRange())
        return;
    const auto rules = zolva::sections::LoadControlsRules(m_pSection->m_nType);
    // The grid's EnableAccessory locks a row at its default and
    // DisableAccessory unlocks it: a locking rule takes the first.
    for (const infoCfgRegolazioneAccElement &r : zolva::sections::ApplicableControlsRules(*m_pSection, rules)) {
        if (r.m_bLock)
            m_pGrid->EnableAccessory(r.m_nAccessory);
        else
            m_pGrid->DisableAccessory(r.m_nAccessory);
        m_pGrid->SetAccessoryValue(r.m_nAccessory, r.m_nValue);
    }
}

void CAdvRegolazioneView::ApplyOwnerRules(int hintId)
{
    if (hintId != 1 && hintId != 3 && hintId != 99)
        return;
    if (!HolderInRange())
        return;
    if (m_pSection->m_nType == SECT_RECOVERY_COIL) {
        ApplyRunAroundRule();
        return;
    }
    if (auto *fan = dynamic_cast<CVentMandata *>(m_pSection)) {
        // The return fan of a two-level unit has no controls of its own here.
        if (fan->m_bReturnFan || fan->IsUpperLevel()) {
            m_pGrid->EnableAccessory(321);
        } else {
            m_pGrid->DisableAccessory(321);
            m_pGrid->SetAccessoryValue(321, 1036);
        }
    }
}

void CAdvRegolazioneView::ApplyRunAroundRule()
{
    auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(m_pSection);
    if (!coil || !HolderInRange())
        return;
    // The coil of role 0 in its pair carries the circuit's control.
    if (coil->TipoRecupero == 0) {
        m_pGrid->DisableAccessory(324);
        m_pGrid->SetAccessoryValue(324, 1042);
    } else {
        m_pGrid->EnableAccessory(324);
    }
}

void CAdvRegolazioneView::OnHintObject(CHintObj *hint)
{
    if (!m_pSection || !hint)
        return;
    const COffer *unit = m_pSection->GetOffer();
    if (unit && unit->m_bLoading)
        return;
    ApplyOwnerRules(hint->m_nId);
    if (hint->m_nId == 4 || hint->m_nId == 99)
        UpdateData(false);
}

void CAdvRegolazioneView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    if (!m_pSection || !m_pSection->m_pControlsOptions)
        return;
    const COffer *unit = m_pSection->GetOffer();
    const bool loading = unit && unit->m_bLoading;
    if (hint == 4 && loading && object) {
        ApplyOwnerRules(object->m_nId);
        UpdateData(false);
    }
    if (hint == 1045 || (!loading && (hint == 1 || hint == 3 || hint == 7)))
        UpdateData(true);
    if (!HolderInRange())
        return;
    if (hint == HINT_OPTION_CHANGED && object) {
        OnHintObject(object);
        return;
    }
    if (hint == HINT_OPTION_CHANGED)
        return;
    if (hint == HINT_OPTION_CHANGED_2 && object && !loading && unit && ControlsOn(*unit)) {
        if (object->m_nId == 29 && m_pSection->m_nType == SECT_RECOVERY_COIL)
            ApplyRunAroundRule(); // the pairing changed
        else if (object->m_nId == 0 && IsWaterCoil(m_pSection->m_nType))
            m_pGrid->SetAccessoryValue(326, 1047);
    }
    CBaseGrid::OnUpdate(sender, hint, object);
}

qintptr CAdvRegolazioneView::OnGridValueChanged(quintptr row, qintptr)
{
    if (!HolderInRange())
        return 0;
    const int r = int(row);
    const int valueId = m_pGrid->GetValueRowCol(r, 1).toInt();
    const int accessoryId = m_pGrid->GetValueRowCol(r, 2).toInt();
    m_pSection->OnAccessoryChanged(accessoryId, valueId);
    COffer *unit = m_pSection->GetOffer();
    if (unit && IsWaterCoil(m_pSection->m_nType) && ControlsOn(*unit) && unit->m_controls.m_bValid &&
        m_pSection->IsCalculated()) {
        m_pSection->PrepareControls(0); // the coil's control valve for the new choice
        unit->ResetPrices();
        UpdateData(false);
    } else if (unit) {
        unit->ResetPrices();
    }
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
    return 0;
}

bool CAdvRegolazioneView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_VIEW_DEACTIVATED:
        case UM_TAB_LEAVING:
            if (m_pSection)
                UpdateData(true);
            return true;
        case UM_VIEW_ACTIVATED:
        case UM_TAB_ENTERED: // also the host's page entry
            if (m_pSection) {
                if (!m_bInitialised)
                    InitGrid();
                UpdateData(false);
            }
            return true;
        default: break;
        }
    }
    return CBaseGrid::event(e);
}

// ---- the advanced-options tab ---------------------------------------------------------

CAdvancedOptionView::CAdvancedOptionView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 338)
{
    setObjectName(QStringLiteral("CAdvancedOptionView"));
    m_pLengthLabel->hide();
    m_pLength->hide();
    m_pGrid->hide(); // the option grid never gets a row
    m_pUseLength = new QCheckBox(QStringLiteral("Use custom length"), this);
    m_pUseLength->setObjectName(QStringLiteral("id1099"));
    m_pCustomLength = new QLineEdit(this);
    m_pCustomLength->setObjectName(QStringLiteral("id1682"));
    m_pCustomLength->setMaximumWidth(90);
    m_pMm = new QLabel(QStringLiteral("mm"), this);
    m_pMm->setObjectName(QStringLiteral("id1723"));
    m_pUseHeight = new QCheckBox(QStringLiteral("Use custom height"), this);
    m_pUseHeight->setObjectName(QStringLiteral("id1100"));
    m_pCustomHeight = new QLineEdit(this);
    m_pCustomHeight->setObjectName(QStringLiteral("id1684"));
    m_pCustomHeight->setMaximumWidth(90);
    m_pMmHeight = new QLabel(QStringLiteral("mm"), this);
    m_pMmHeight->setObjectName(QStringLiteral("id1724"));
    if (auto *grid = dynamic_cast<QGridLayout *>(layout())) {
        grid->addWidget(m_pUseLength, 3, 0);
        grid->addWidget(m_pCustomLength, 3, 1);
        grid->addWidget(m_pMm, 3, 2);
        grid->addWidget(m_pUseHeight, 4, 0);
        grid->addWidget(m_pCustomHeight, 4, 1);
        grid->addWidget(m_pMmHeight, 4, 2);
        grid->setRowStretch(2, 0);
        grid->setRowStretch(5, 1);
    }
    connect(m_pUseLength, &QCheckBox::clicked, this, &CAdvancedOptionView::OnCustomLengthSwitch);
    // The length the user commits; one past the unit's module limit is cut to it.
    (new CNumberEntry(m_pCustomLength, zolva::sections::InputRange{90110, 1.0, 99999.0, "mm", 0, true}))->m_onCommitted =
        [this] { OnLengthEdited(m_pCustomLength->text()); };
}

void CAdvancedOptionView::ShowLengthControls(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_pCustomLength, m_pUseLength, m_pMm, m_pCustomHeight, m_pUseHeight,
                                                      m_pMmHeight})
        w->setVisible(show);
}

void CAdvancedOptionView::OnInitialUpdate()
{
    m_pTitle->SetTextColor(QColor(128, 0, 0)).SetFontBold(true);
    const unsigned level = ReadUserLevels().key001;
    if (m_pSection)
        zolva::sections::EnsureOptionHolders(*m_pSection, level);
    if (GetOptionValue(QStringLiteral("SHOWADVOPTION")) == 2.0) {
        ShowLengthControls(level > 10);
    } else {
        const auto *holder = m_pSection ? dynamic_cast<const AdvanceOptionSect *>(m_pSection->m_pAdvOptions.get()) : nullptr;
        ShowLengthControls(holder && holder->m_bLengthOption);
    }
    // The custom height is not offered by this edition.
    m_pCustomHeight->setEnabled(false);
    m_pUseHeight->setEnabled(false);
    UpdateData(false);
}

bool CAdvancedOptionView::UpdateData(bool saveAndValidate)
{
    if (!m_pSection)
        return true;
    if (saveAndValidate) {
        if (m_pUseLength->isChecked()) {
            // A refused length leaves the section's own.
            if (!CNumberEntry::Of(m_pCustomLength)->ReadInto(m_pSection->m_nFixedLength))
                return false;
        } else {
            m_pSection->m_nFixedLength = -1;
        }
    } else {
        m_bUpdating = true;
        const bool fixed = m_pSection->m_nFixedLength != -1;
        m_pUseLength->setChecked(fixed);
        m_pCustomLength->setEnabled(fixed);
        m_pCustomLength->setText(fixed ? QString::number(m_pSection->m_nFixedLength) : QString());
        m_bUpdating = false;
    }
    return true;
}

void CAdvancedOptionView::OnCustomLengthSwitch(bool on)
{
    if (!m_pSection)
        return;
    m_pCustomLength->setEnabled(on);
    if (on) {
        // The current length becomes the section's own, from the calculated one.
        m_pSection->m_nFixedLength = -1;
        m_pSection->m_nFixedLength = std::max(0, m_pSection->GetLength());
    } else {
        m_pSection->m_nFixedLength = -1;
    }
    if (COffer *unit = m_pSection->GetOffer())
        unit->ResetPrices();
    UpdateData(false);
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
}

void CAdvancedOptionView::OnLengthEdited(const QString &text)
{
    if (!m_pSection || m_bUpdating || text.isEmpty())
        return;
    if (text.size() == 1 && !text.at(0).isDigit())
        return;
    bool ok = false;
    const int length = text.trimmed().toInt(&ok);
    if (!ok || !m_pUseLength->isChecked())
        return;
    m_pSection->m_nFixedLength = length;
    COffer *unit = m_pSection->GetOffer();
    if (unit) {
        const int maximum = MaxSectionLength(*unit);
        if (maximum > 0 && m_pSection->m_nFixedLength > maximum) {
            m_pSection->m_nFixedLength = maximum;
            UpdateData(false);
        }
        unit->ResetPrices();
    }
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
}

void CAdvancedOptionView::OnActivated()
{
    if (!m_pSection)
        return;
    if (ReadUserLevels().key001 < 11) {
        m_pCustomLength->hide();
        m_pUseLength->hide();
        m_pMm->hide();
    }
    UpdateData(false);
}

bool CAdvancedOptionView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_VIEW_DEACTIVATED:
        case UM_TAB_LEAVING:
            if (m_pSection)
                UpdateData(true);
            return true;
        case UM_VIEW_ACTIVATED:
        case UM_TAB_ENTERED: OnActivated(); return true;
        default: break;
        }
    }
    return CBaseGrid::event(e);
}

void RegisterOptionHolderTabs()
{
    section_forms::RegisterOptionTab(100, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CAdvancedOptionView(doc, parent);
    });
    section_forms::RegisterOptionTab(200, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CAdvRegolazioneView(doc, parent);
    });
}
