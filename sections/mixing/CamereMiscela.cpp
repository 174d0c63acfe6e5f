// The mixing box: construction, the linked-box tree, the option hook, the
// calculation with its per-size rows, the damper sizing, the pressure drop
// and the attenuation.

#include "sections/mixing/CamereMiscela.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"
#include "drawings/SectionDrawings.h"

#include <algorithm>
#include <initializer_list>

using namespace mixing_option;

namespace {

// The damper face velocities of the edition, m/s: outdoor, recirculation,
// exhaust air, behind a grille, a bare opening.
double V14() { return CatalogueBlocks().m_dMoltPelva[13]; }
// The index is one less than the number in the name: V15 reads element 14. The same shift holds
// for the pressure drops, where P(25) reads element 24.
double V15() { return CatalogueBlocks().m_dMoltPelva[14]; }
double V16() { return CatalogueBlocks().m_dMoltPelva[15]; }
double V17() { return CatalogueBlocks().m_dMoltPelva[16]; }
double V18() { return CatalogueBlocks().m_dMoltPelva[17]; }

// The standard pressure drops P25 to P28, Pa.
double P(int n) { return CatalogueBlocks().m_dPerdite[size_t(n - 1)]; }

} // namespace

// Builds the box and, when asked, the boxes it owns: one for a two-damper box, two for a
// three-damper box, none for the others. Each linked box is a full object of this class and
// carries the options and the airflow of one further damper.
CCamereMiscela::CCamereMiscela(int type, int withLinkedBoxes)
    : CBaseSectGrid(type)
{
    m_nDamperFace = 1;
    int textId = 0;
    switch (type) {
    case SECT_MIXING_BOX_1:
        textId = 10250;
        m_strTemplate = QStringLiteral("CamereMiscela1.ogl");
        break;
    case SECT_MIXING_BOX_2:
        textId = 10260;
        m_strTemplate = QStringLiteral("CamereMiscela2.ogl");
        break;
    case SECT_MIXING_BOX_3:
        textId = 10270;
        m_strTemplate = QStringLiteral("CamereMiscela.ogl");
        break;
    default:
        break;
    }
    if (textId) {
        m_nTypeTextId = textId;
        m_strTypeText = AppLanguage().GetText(textId);
    }
    const auto linked = [this](int linkedType, int text) {
        // The 0 stops the nesting at one level: a linked box of the three-damper type would
        // otherwise build linked boxes of its own without end.
        auto box = std::make_unique<CCamereMiscela>(linkedType, 0);
        box->m_strTypeText = AppLanguage().GetText(text);
        // The pointer back to the owner is not owning. It marks the object as a linked box and
        // lets it ask what kind of box it really belongs to.
        box->m_pOwnerBox = this;
        return box;
    };
    if (withLinkedBoxes && type == SECT_MIXING_BOX_2) {
        m_pLinkedBox1 = linked(SECT_MIXING_BOX_3, 10260);
    } else if (withLinkedBoxes && type == SECT_MIXING_BOX_3) {
        m_pLinkedBox1 = linked(SECT_MIXING_BOX_LINKED, 10270);
        m_pLinkedBox2 = linked(SECT_MIXING_BOX_3, 10270);
    }
    m_nPressureDropIndex = 0;
    m_nLengthStep = -1;
    m_nPictureWidthShare = 20;
    m_dPortata = m_dExtraPressureDrop = m_dPartValue = 0.0;
    // The options of the catalogue rows of the object's own type.
    LoadCatalogueAccessories(type);
    // This comes last because it reads the options of this box and of the linked ones, which must
    // all be loaded by then.
    if (withLinkedBoxes)
        SeparateDefaultDampers();
}

CCamereMiscela::~CCamereMiscela()
{
    // The linked boxes are released while their owner, to which they point back, is still whole.
    m_pLinkedBox1.reset();
    m_pLinkedBox2.reset();
}

// Lists the linked boxes that exist, the first before the second. A linked box itself gets an
// empty list, so loops over the result need no test of the type.
std::vector<CCamereMiscela *> CCamereMiscela::LinkedBoxes() const
{
    std::vector<CCamereMiscela *> out;
    for (CCamereMiscela *box : {m_pLinkedBox1.get(), m_pLinkedBox2.get()})
        if (box)
            out.push_back(box);
    return out;
}

void CCamereMiscela::ShareUnit()
{
    for (CCamereMiscela *box : LinkedBoxes())
        box->SetOffer(m_pOffer);
}

void CCamereMiscela::SetUnitStacked(bool stacked)
{
    if (m_pOffer)
        m_pOffer->Verticale = stacked ? 1 : 0;
}

// The catalogue's defaults are each box object's own, and put every damper of
// a new box on its end face. A two-damper box's linked damper goes to the
// inspection side, a face free on either line and under an upper line too
// (the roof is that line's floor); a three-damper box's two type-8 dampers
// to the top, as for a side-by-side unit (the box's form puts them back on
// the end faces of a stacked one).
void CCamereMiscela::SeparateDefaultDampers()
{
    const auto move = [](CCamereMiscela *box, int to) {
        // A damper that the catalogue has already put on another face is left alone.
        if (!box || box->GetAccessoryValue(kLinkedPlacement) != kLinkedEnd)
            return;
        box->SetAccessoryValue(kLinkedPlacement, to);
        // The option's default is changed along with its value, so that going back to the default
        // does not return the damper to the end face. The map hands out a copy, hence the insert
        // at the end.
        CAccessorioInfo info = box->m_mapAccessori.value(kLinkedPlacement);
        const CValAccessorioInfo value = box->m_mapValAccessori.value(to);
        info.m_nDefault = to;
        info.m_strTempo = value.m_strTempo;
        info.m_dVal1 = value.m_dVal1;
        box->m_mapAccessori.insert(kLinkedPlacement, info);
    };
    if (m_nType == SECT_MIXING_BOX_2) {
        // Only a clash on the end face calls for a move: if the box's own damper is elsewhere, the
        // linked one keeps the end face.
        const int own = GetAccessoryValue(kOwnPlacement);
        if (own == kOwnEnd || own == kOwnWholeEnd)
            move(m_pLinkedBox1.get(), kLinkedInspectionSide);
    } else if (m_nType == SECT_MIXING_BOX_3) {
        // The first linked box is not moved. Its damper has no placement choice here: SizeDampers
        // gives it face 6 in each case.
        move(this, kLinkedTop);
        move(m_pLinkedBox2.get(), kLinkedTop);
    }
}

bool CCamereMiscela::StandsUnderUpperLine() const
{
    if (!m_pOffer || IsUpperLevel())
        return false;
    const COffer &u = *m_pOffer;
    // Finds the stretch from-to that this box takes up along the lower line, then looks for a
    // module of the upper line that overlaps it.
    const std::vector<double> starts = u.PlaceUpperLine().starts;
    double x = 0.0, from = -1.0, to = -1.0;
    for (const infoPannelliSezione &m : u.m_arrModules) {
        if (m.m_bUpper)
            continue;
        double at = x;
        for (CBaseSect *s : m.m_arrSections) {
            // An uncalculated section may report a length of -1; counted as 0 it does not pull the
            // following sections back.
            const double length = std::max(0, s->GetLength());
            if (s == this) {
                from = at;
                to = at + length;
            }
            at += length;
        }
        // The next module starts at the module's own length, not at the sum of its sections, so
        // differences inside one module do not carry over.
        x += m.m_dLength;
        if (from >= 0.0)
            break;
    }
    // The box was not met in a lower module, so there is no stretch to compare.
    if (from < 0.0)
        return false;
    // A start of -1 marks a module without a place on the upper line. One millimetre of slack
    // keeps mere contact from counting: for a box from 1000 to 1800 a module starting at 1799.5
    // does not cover it, one starting at 1500 does.
    for (size_t i = 0; i < starts.size() && i < u.m_arrModules.size(); ++i)
        if (starts[i] != -1.0 && starts[i] < to - 1.0 && starts[i] + u.m_arrModules[i].m_dLength > from + 1.0)
            return true;
    return false;
}

// The grid puts a two-damper box's linked damper off the top where the upper
// line stands on the box; a section moved over a box whose damper the user
// had put on the top covers it all the same. A linked damper takes the face
// the grid's rule would give it there: the inspection side, or the other side
// where the box's own damper is on the inspection side. A box's own damper
// goes where the grid puts it off the top, the end face, where that face is
// the line's end and the linked damper is not on it; else the inspection
// side, or the other side where the linked damper is on the inspection side.
// The user's other choices stay. (A three-damper box splits the lines: the
// upper line stands beside it, never on it.)
bool CCamereMiscela::MoveCoveredTopDamper()
{
    if (m_nType != SECT_MIXING_BOX_1 && m_nType != SECT_MIXING_BOX_2)
        return false;
    CCamereMiscela *linked = m_nType == SECT_MIXING_BOX_2 ? m_pLinkedBox1.get() : nullptr;
    const bool ownTop = GetAccessoryValue(kOwnPlacement) == kOwnTop;
    const bool linkedTop = linked && linked->GetAccessoryValue(kLinkedPlacement) == kLinkedTop;
    // The option tests come first, since the second one has to place the whole upper line.
    if ((!ownTop && !linkedTop) || !StandsUnderUpperLine())
        return false;
    if (ownTop) {
        const int other = linked ? linked->GetAccessoryValue(kLinkedPlacement) : -1;
        // The end face is free only where the box starts or ends its line and the linked damper
        // has not taken it.
        const bool endFree = (IsFirstOfLine() || IsLastOfLine()) && other != kLinkedEnd;
        const int side = other == kLinkedInspectionSide ? kOwnOtherSide : kOwnInspectionSide;
        SetAccessoryValue(kOwnPlacement, endFree ? kOwnEnd : side);
    }
    // The own placement is read again after the change above, so the order matters. With both
    // dampers on top in mid-line, the own one goes to the inspection side first and the linked one
    // then takes the other side.
    if (linkedTop)
        linked->SetAccessoryValue(kLinkedPlacement, GetAccessoryValue(kOwnPlacement) == kOwnInspectionSide
                                                        ? kLinkedOtherSide
                                                        : kLinkedInspectionSide);
    m_bOptionsChanged = 1;
    // The new faces change the room for the dampers, so both passes run again in the same order as
    // in IsAvailable, first with free sizes and then with the sizes kept.
    SizeDampers(false);
    SizeDampers(true);
    return true;
}

// ---- small overrides ------------------------------------------------------

int CCamereMiscela::GetSectionId()
{
    // The one-damper and the three-damper box share the default, 10.
    switch (m_nType) {
    case SECT_MIXING_BOX_2: return 7;
    case SECT_MIXING_BOX_LINKED: return 4;
    default: return 10;
    }
}

void CCamereMiscela::OnAccessoryChanged(long accessoryId, long)
{
    // While a unit is loading, its options are being filled in, not edited: no message goes out
    // and the box is not marked as changed.
    if (!m_pOffer || m_pOffer->m_bLoading)
        return;
    using zolva::platform::SendMessage;
    using zolva::platform::Window;
    // A one-damper box also asks for a recalculation of the unit when option 26 changes; the other
    // cases below only redraw. The message carries the zero-based index, so position 3 is sent as
    // 2.
    if (m_nType == SECT_MIXING_BOX_1 && accessoryId == 26) {
        SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
        SendMessage(Window::MainFrame, UM_RECALC_UNIT, quintptr(m_nPosition - 1), 0);
    } else if ((m_nType == SECT_MIXING_BOX_2 && (accessoryId == 26 || accessoryId == 41))
               || (m_nType == SECT_MIXING_BOX_1 && accessoryId == 41)) {
        SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
    }
    m_bOptionsChanged = 1;
}

int CCamereMiscela::GetServiceSide()
{
    const int side = m_pOffer ? m_pOffer->latoispezione : 0;
    // A damper placed at 740 (own) or 741 (linked) moves the service to the side opposite the
    // unit's inspection side. For a three-damper box the placements of the box and of its second
    // linked box count.
    const bool opposite = ((m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2) && GetAccessoryValue(kOwnPlacement) == 740)
                          || (m_nType == SECT_MIXING_BOX_2 && m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement) == 741)
                          || (m_nType == SECT_MIXING_BOX_3
                              && (GetAccessoryValue(kLinkedPlacement) == 741 || (m_pLinkedBox2 && m_pLinkedBox2->GetAccessoryValue(kLinkedPlacement) == 741)));
    if (!opposite)
        return side;
    // Side 1 becomes 0, and a side other than 1 becomes 1.
    return side != 1 ? 1 : 0;
}

bool CCamereMiscela::HasOwnPanels()
{
    // One damper on a listed face is enough to answer false. A one-damper box checks its own
    // placement, a two-damper box also that of its linked box, a three-damper box its own linked
    // placement and that of the second linked box.
    const auto in = [](int v, std::initializer_list<int> list) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    const int a26 = GetAccessoryValue(kOwnPlacement);
    if (m_nType == SECT_MIXING_BOX_1 && in(a26, {61, 443, 740}))
        return false;
    if (m_nType == SECT_MIXING_BOX_2
        && (in(a26, {61, 443, 740}) || (m_pLinkedBox1 && in(m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement), {93, 473, 741}))))
        return false;
    if (m_nType == SECT_MIXING_BOX_3) {
        if (in(GetAccessoryValue(kLinkedPlacement), {93, 473, 741}) || (m_pLinkedBox2 && in(m_pLinkedBox2->GetAccessoryValue(kLinkedPlacement), {93, 473, 741})))
            return false;
        // A stacked three-damper box has no panels of its own, whatever the placements are.
        if (m_pOffer && m_pOffer->Verticale)
            return false;
    }
    return true;
}

double CCamereMiscela::GetPartValue()
{
    if (m_nType == SECT_MIXING_BOX_2 || m_nType == SECT_MIXING_BOX_3) {
        // The part value must be in the section value before the base class works on it. For the
        // other types the base still runs, but the answer is 0.
        m_dSectionValue = m_dPartValue;
        return CBaseSect::GetPartValue();
    }
    CBaseSect::GetPartValue();
    return 0.0;
}

void CCamereMiscela::SetUpperLevel(bool upper)
{
    m_bUpperLevel = upper ? 1 : 0;
    // A change of line brings another airflow, so the box takes the one at its position and drops
    // the value it had, even one entered by hand.
    if (m_pOffer)
        m_dPortata = m_pOffer->GetAirflowAt(m_nPosition);
}

int CCamereMiscela::GetPartitionKind(int) { return 0; }

// ---- calculation ------------------------------------------------------------

bool CCamereMiscela::ShowInfoUnavailable()
{
    // Silent in the regression run and in a recalculation without the user.
    if (m_pOffer && (m_pOffer->m_bTestRunning || m_pOffer->m_bQuiet))
        return false;
    zolva::platform::MessageBox(QStringLiteral("Camere miscela: Info unavailable"));
    return true;
}

// Works in two stages. The airflows of the box and its linked boxes are brought up to date at each
// call; the tables, parts and times are read again only for another machine or after a failure.
void CCamereMiscela::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // The linked boxes need the unit before their airflow, parts and times are handled below.
    ShareUnit();

    const bool machineChanged = machineId != m_nLastMachineId;
    const bool onRecoveryLine = IsOnRecoveryLine(2) == 1;
    // A flow equal to that of the line is taken as following it, not as a value set for this box.
    // This is tested before the flows below are changed.
    const bool followsLine = m_dPortata == double(u.GetAirflowAt(onRecoveryLine ? 99 : -1));
    const double here = u.GetAirflowAt(m_nPosition);
    // The unit's former airflows tell a box that merely followed the unit from one with its own
    // value. With 5000 before and 6000 now, a box at 5000 goes to 6000, while one set to 3500
    // stays at 3500 as long as the machine is the same.
    const double supplyPrev = u.m_nPortataPrev, returnPrev = u.m_nPortataripPrev;
    const double returnFlow = u.GetAirflowAt(-1);

    if (m_dPortata == 0.0 || machineChanged || followsLine || m_dPortata == supplyPrev)
        m_dPortata = here;
    // The three-damper box's own damper stands on the return line, so its flow comes from there
    // and replaces what the step above may have set. Its second linked box, below, takes the flow
    // at the box's position.
    if (m_nType == SECT_MIXING_BOX_3 && (m_dPortata <= 0.0 || machineChanged || followsLine || m_dPortata == returnPrev))
        m_dPortata = returnFlow;
    if (CCamereMiscela *a2 = m_pLinkedBox2.get()) {
        if (a2->m_dPortata <= 0.0 || machineChanged || followsLine || a2->m_dPortata == supplyPrev) {
            a2->m_dPortata = here;
            a2->SetPosition(m_nPosition);
        }
    }
    if (CCamereMiscela *a1 = m_pLinkedBox1.get()) {
        // The first linked box follows the return airflow in a three-damper box and the flow at
        // the box's position in a two-damper box.
        const bool three = m_nType == SECT_MIXING_BOX_3;
        if (!three && a1->m_dPortata == supplyPrev)
            a1->m_dPortata = here;
        if (three && a1->m_dPortata == returnPrev)
            a1->m_dPortata = returnFlow;
        if (a1->m_dPortata <= 0.0 || machineChanged || followsLine) {
            a1->SetPosition(m_nPosition);
            a1->m_dPortata = three ? returnFlow : here;
        }
    }

    // The exit for an unchanged machine stands after the airflow steps: placed earlier, it would
    // leave the dampers with the old flow when only the unit's airflow changes.
    if (!machineChanged && CBaseSect::IsCalculated() && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    if (u.m_bFixedDamperSizes && m_nType == SECT_MIXING_BOX_3) {
        m_bCalculated = 0; // a three-damper box has no fixed damper sizes
        return;
    }

    // The linked boxes share the outcome of the table read, because they have no read of their
    // own.
    const auto setCalculated = [this](bool on) {
        m_bCalculated = on ? 1 : 0;
        for (CCamereMiscela *box : LinkedBoxes())
            box->m_bCalculated = on ? 1 : 0;
    };
    // Cleared before the read, so a machine without a row leaves zeros and not the dimensions of
    // the one before.
    for (auto &row : m_anPerSizeTable)
        row.fill(0);
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList row;
    const bool found =
        db && zolva::pricing::ReadFirstRow(db->m_dbMacchine,
                                           QStringLiteral("SELECT L1,L2,L3,L4,L5,L6,L7,L8,L9,S1D,S2D,S3D,PESOSERR1,PESOSERR2,"
                                                          "PESOSERR3 FROM `CAMERE_MISCELA`  WHERE IDMacchina = ?"),
                                           {u.IDMacchinaReale}, row)
                  == zolva::pricing::RowOutcome::Row;
    if (!found) {
        setCalculated(false);
        ShowInfoUnavailable();
    } else {
        // The nine lengths fill three rows of three: L6 has i = 5 and goes to row 1, column 2.
        // Result columns count from 1, hence i + 1.
        for (int i = 0; i < 9; ++i)
            m_anPerSizeTable[size_t(i / 3)][size_t(i % 3)] = std::int16_t(zolva::pricing::ColumnAsInt(row, i + 1));
        for (int i = 0; i < 3; ++i) {
            // S1D to S3D are columns 10 to 12 and go to row 4; PESOSERR1 to PESOSERR3 are columns
            // 13 to 15 and go to row 5. Both are rounded to whole numbers first. Row 3 is left at
            // zero here.
            m_anPerSizeTable[4][size_t(i)] = std::int16_t(RoundValue(zolva::pricing::ColumnAsDouble(row, 10 + i), 0));
            m_anPerSizeTable[5][size_t(i)] = std::int16_t(RoundValue(zolva::pricing::ColumnAsDouble(row, 13 + i), 0));
        }
        setCalculated(true);
    }
    if (db && zolva::pricing::ReadFirstRow(db->m_dbMacchine,
                                           QStringLiteral("SELECT * FROM [LUNGHEZZA_SEZIONI] WHERE IDMacchina = ?"),
                                           {u.IDMacchinaReale}, row)
                  == zolva::pricing::RowOutcome::Row) {
        // This second read can still take back the flag set by the first: without a length row the
        // box does not count as calculated.
        m_nLengthStep = zolva::pricing::ColumnAsInt(row, 2);
    } else {
        m_bCalculated = 0;
        ShowInfoUnavailable();
    }
    m_nLimits[2] = u.m_nSizeLimit;

    // The box comes first and its linked boxes after it, each with parts and times of its own,
    // since each stands for a damper.
    for (CBaseSect *box : {static_cast<CBaseSect *>(this), static_cast<CBaseSect *>(m_pLinkedBox1.get()),
                           static_cast<CBaseSect *>(m_pLinkedBox2.get())}) {
        if (!box)
            continue;
        zolva::pricing::BuildSectionParts(u, *box, -1, machineId);
        box->LoadTimes(-1, false);
    }
    // One more set of times depends on the number of dampers: 61 for one, 71 for two, 81 for
    // three.
    const int extra = m_nType == SECT_MIXING_BOX_1 ? 61 : m_nType == SECT_MIXING_BOX_2 ? 71 : 81;
    LoadTimes(extra, true);
}

bool CCamereMiscela::IsUnavailableForSizeOption() const
{
    // The owner's type decides. The linked box of a two-damper box also has the three-damper type,
    // and judged by its own type it would be refused under the size option.
    const CCamereMiscela *listed = m_pOwnerBox ? m_pOwnerBox : this;
    return m_pOffer && m_pOffer->OPZIONEGRANDEZZA && listed->m_nType == SECT_MIXING_BOX_3;
}

bool CCamereMiscela::IsCalculated() { return CBaseSect::IsCalculated() && !IsUnavailableForSizeOption(); }

bool CCamereMiscela::IsAvailable(bool quick)
{
    // The quick question is answered without sizing, so it leaves damper sizes and status message
    // as they were.
    if (quick)
        return true;
    if (IsUnavailableForSizeOption())
        SetStatusMessage(134923);
    // The dampers are sized even when the size option rules the box out; the refusal comes from
    // IsCalculated at the end.
    SizeDampers(false);
    SizeDampers(true);
    // The accessory depth at an opening is the unit's, not the box's: 80 with fixed damper sizes,
    // 130 otherwise.
    if (m_pOffer)
        m_pOffer->m_nOpeningAccessoryDepth = m_pOffer->m_bFixedDamperSizes ? 80 : 130;
    return IsCalculated();
}

void CCamereMiscela::SizeDampers(bool keepSizes)
{
    // The owner sizes the dampers of its linked boxes too, so a call on a linked box does nothing.
    if (!m_pOffer || IsLinkedBox())
        return;
    m_bDampersSized = true;
    COffer &u = *m_pOffer;
    const int PA = u.GetProfileAllowance();
    const int width = u.GetWidthAt(m_nPosition), height = u.GetHeightAt(m_nPosition);
    // Unit and position are passed on first, so that a linked box is sized where its owner stands
    // now.
    for (CCamereMiscela *box : LinkedBoxes()) {
        box->SetOffer(m_pOffer);
        box->SetPosition(m_nPosition);
    }

    // Kind, face code and velocity of a type-8 object's damper (accessories 205, 41, 38).
    const auto linkedDamper = [&](CCamereMiscela &box, int &kind, int &face, double &velocity, int &A, int &B,
                                  int lengthShare) {
        // Value 606 gives kind 1 and 605 kind 2, the bare opening with its own velocity; other
        // values keep kind 0 and the velocity the caller put in.
        const int k205 = box.GetAccessoryValue(kLinkedKind);
        kind = k205 == 606 ? 1 : 0;
        if (k205 == 605) {
            kind = 2;
            velocity = V18();
        }
        const int p41 = box.GetAccessoryValue(kLinkedPlacement);
        face = p41 == 473 ? 4 : p41 == 93 ? 2 : p41 == 229 ? 1 : (p41 == 94 || p41 == 741) ? 3 : 0;
        // On these faces the damper lies along the box, so the length limits one dimension in
        // place of the cross-section: a share of 600 with an allowance of 40 leaves 560. Faces 2
        // and 4 limit B, face 3 limits A.
        if (p41 == 93 || p41 == 473)
            B = lengthShare - PA;
        else if (p41 == 94 || p41 == 741)
            A = lengthShare - PA;
        // Tested last, so a grille sets the velocity even for a bare opening.
        if (box.GetAccessoryValue(kLinkedGrille) == 87)
            velocity = V17();
    };

    if (m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2) {
        // These are the dimensions for a damper on the end face; the placement below replaces A or
        // B for the other faces.
        int A = width, B = GetLevelBaseDimension() - PA;
        const int k21 = GetAccessoryValue(kOwnKind);
        int kind = k21 == 444 ? 1 : 0;
        double velocity = V14();
        if (k21 == 52) {
            kind = 2;
            velocity = V18();
        }
        const int p26 = GetAccessoryValue(kOwnPlacement);
        int face = 0;
        switch (p26) {
        case 63:
            // Placement 63 is the end face proper (1) only where the box starts or ends its line
            // or the unit; between two sections it becomes face 6.
            face = (m_nPosition == 1 || IsFirstOfLine() || IsLastOfLine() || m_nPosition == u.GetSectionCount()) ? 1 : 6;
            break;
        case 61: face = 2; break;
        case 62:
        case 740: face = 3; break;
        case 443: face = 4; break;
        case 442: face = 5; break;
        default: break;
        }
        // As for the linked dampers, the box's length replaces the dimension that runs along it.
        // Placement 442 instead keeps the height and takes width - 70 + PA: 1000 wide with an
        // allowance of 40 gives 970.
        if (p26 == 61 || p26 == 443)
            B = GetLength() - PA;
        else if (p26 == 62 || p26 == 740)
            A = GetLength() - PA;
        else if (p26 == 442)
            A = width - 70 + PA;
        // The grille has the last word on the velocity here too, after the bare opening.
        if (GetAccessoryValue(kOwnGrille) == 49)
            velocity = V17();
        zolva::drawings::CalcDamperSize(*this, *this, kind, face, velocity, A, B, m_dPortata, keepSizes, 1);

        if (m_nType == SECT_MIXING_BOX_2 && m_pLinkedBox1) {
            // The linked damper starts from the full width and height and the exhaust velocity,
            // and is sized for its own airflow. It has the whole length of the box to itself.
            CCamereMiscela &a1 = *m_pLinkedBox1;
            int A2 = width, B2 = height, kind2 = 0, face2 = 0;
            double v2 = V16();
            linkedDamper(a1, kind2, face2, v2, A2, B2, GetLength());
            zolva::drawings::CalcDamperSize(*this, a1, kind2, face2, v2, A2, B2, a1.m_dPortata, keepSizes, 2);
        }
        return;
    }
    if (m_nType != SECT_MIXING_BOX_3)
        return;

    const bool stacked = u.Verticale != 0;
    // Side by side, each of the two dampers that have a placement gets half the length: a 1200 mm
    // box leaves 600 for each, less the allowance. In a stacked unit each gets the full length.
    const int levels = stacked ? 1 : 2;
    const int supplyWidth = u.GetWidthAt(99), supplyHeight = u.GetHeightAt(99);
    {
        // The own damper is on the return line, so in a stacked unit its height is that line's,
        // while the width remains the supply width.
        int A = supplyWidth, B = stacked ? u.GetHeightAt(-1) : supplyHeight, kind = 0, face = 0;
        double velocity = V14();
        linkedDamper(*this, kind, face, velocity, A, B, GetLength() / levels);
        zolva::drawings::CalcDamperSize(*this, *this, kind, face, velocity, A, B, m_dPortata, keepSizes, 1);
    }
    if (CCamereMiscela *a1 = m_pLinkedBox1.get()) {
        const bool bare = a1->GetAccessoryValue(kFirstLinkedKind) == 672;
        // A damper without an airflow cannot be sized, so it takes that of the box.
        if (a1->m_dPortata == 0.0)
            a1->m_dPortata = m_dPortata;
        // The opening between the two lines lies flat in a stacked unit, so the length less the
        // allowance limits it; side by side it stands upright and the supply height does.
        const int B = stacked ? GetLength() - PA : supplyHeight;
        zolva::drawings::CalcDamperSize(*this, *a1, bare ? 2 : 1, 6, bare ? V18() : V15(), supplyWidth, B,
                                        a1->m_dPortata, keepSizes, 2);
    }
    if (CCamereMiscela *a2 = m_pLinkedBox2.get()) {
        // The second linked damper uses the supply height in both arrangements, with the exhaust
        // velocity as its start.
        int A = supplyWidth, B = supplyHeight, kind = 0, face = 0;
        double velocity = V16();
        linkedDamper(*a2, kind, face, velocity, A, B, GetLength() / levels);
        zolva::drawings::CalcDamperSize(*this, *a2, kind, face, velocity, A, B, a2->m_dPortata, keepSizes, 3);
    }
}

double CCamereMiscela::GetPressureDrop(int ownDamper)
{
    // Cleared at each call, so the extra drop of an earlier choice does not remain when the option
    // behind it is changed.
    m_dExtraPressureDrop = 0.0;
    switch (m_nType) {
    case SECT_MIXING_BOX_1:
        // A bare opening (52) adds no damper drop. If P25 were 20 and P26 were 5, the box would
        // have 25 with a damper and 5 without.
        return P(26) + (GetAccessoryValue(kOwnKind) != 52 ? P(25) : 0.0);
    case SECT_MIXING_BOX_2:
        // The two dampers are counted one by one, so P25 can enter twice, once or not at all.
        return P(27) + (GetAccessoryValue(kOwnKind) != 52 ? P(25) : 0.0)
               + (m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kLinkedKind) != 605 ? P(25) : 0.0);
    case SECT_MIXING_BOX_3: {
        // The argument matters only for this type: set, it asks for the drop of the box's own
        // damper alone; otherwise the result is that of the second linked damper and the passage
        // between the lines.
        if (ownDamper)
            return GetAccessoryValue(kLinkedKind) != 605 ? P(25) : 0.0;
        double dp = m_pLinkedBox2 && m_pLinkedBox2->GetAccessoryValue(kLinkedKind) != 605 ? P(25) : 0.0;
        if (m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kFirstLinkedKind) == 673) {
            // The drop for value 673 is part of the result and is also kept apart, so a reader of
            // the member must not add it again.
            dp += P(28);
            m_dExtraPressureDrop = P(28);
        }
        return dp;
    }
    default:
        return 0.0;
    }
}

void CCamereMiscela::LoadAttenuation(double, bool)
{
    // Both arguments are ignored. Entry 98 is loaded for each box, and entry 99 follows only with
    // a grille.
    ISectionPricing::LoadAttenuation(98, false);
    // One grille on the box or on a linked box is enough, and several still load entry 99 just
    // once.
    bool grille = GetAccessoryValue(kOwnGrille) == 49 || GetAccessoryValue(kLinkedGrille) == 87;
    for (CCamereMiscela *box : LinkedBoxes())
        grille = grille || box->GetAccessoryValue(kLinkedGrille) == 87;
    if (grille)
        ISectionPricing::LoadAttenuation(99, true);
}
