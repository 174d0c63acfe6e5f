// The offer object: construction and destruction, its virtual operations,
// the shared record helpers, dump files, sanitizers and section families.

#include "model/Offer.h"

#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "platform/GridTemplate.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "model/SectionKinds.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

// ---- records ------------------------------------------------------------------

void infoPannelliSezione::Reset()
{
    m_strModuleName.clear();
    m_arrComposition.clear();
    m_arrBaseFrame.clear();
    m_arrSections.clear();
    m_dLength = m_dOffsetX = m_dOffsetY = m_dHeight = m_dWidth = m_dWeight = 0.0;
    // The measures set to -1.0 differ from the lengths above, which restart at 0.0, so a reset
    // record can be told from one whose measure came out as zero.
    m_dMeasure = -1.0;
    m_nPart = 0;
    // Section indices are 0-based, so 0 would already name a real section; -1 stands for none.
    m_nFirstSection = m_nLastSection = -1;
    m_bBeforeSplit = m_bHasSplit = m_bAfterLineEnd = m_bUpper = 0;
    m_bSelected = 1;
    m_bExcluded = 0;
    m_bStartDamper = m_bEndDamper = 0;
    m_nTrayCount = 0;
    m_dFrameExtra = m_dPanelExtra = m_dExtrasTotal = 0.0;
    m_dLateralOffset = m_dXShift = 0.0;
    m_dPanelMeasure = m_dHeightDeduction = -1.0;
    m_arrExtraWalls.clear();
    m_arrDwg.clear();
    m_arrCad = CArrayCad();
    m_dReferenceWidth = m_dReferenceHeight = 0.0;
    // Faces are numbered from 1 while the array counts from 0: slot 0 holds face 1 and slot 5 face
    // 6. The number is set after the fresh record is assigned, which would otherwise overwrite it.
    for (int i = 0; i < 6; ++i) {
        m_arrFaces[size_t(i)] = infoPareteSezione();
        m_arrFaces[size_t(i)].m_nFace = i + 1;
    }
    m_bFace = {0, 1, 0, 1, 1, 1}; // faces 1 and 3 carry no panels
    m_bActive = 1;
}

void ClearStructureComponent(infoCompStrut &record) { record.Clear(); }

// Returns -1, 0 or 1. The material decides first and the length only breaks ties: material 2 with
// length 500 comes before material 3 with length 100.
int CompareQuotaLamiera(const CQuotaLamiera &a, const CQuotaLamiera &b)
{
    if (a.m_nMaterial != b.m_nMaterial)
        return a.m_nMaterial < b.m_nMaterial ? -1 : 1;
    if (a.m_dLength != b.m_dLength)
        return a.m_dLength < b.m_dLength ? -1 : 1;
    return 0;
}

// The sort is stable, so parts that compare equal keep their order in the list. The comparison
// must return a negative number when a belongs before b, give a consistent order, and not be null,
// as it is called directly.
void SortQuotaLamieraArray(std::vector<CQuotaLamiera> &parts,
                           int (*compare)(const CQuotaLamiera &, const CQuotaLamiera &))
{
    std::stable_sort(parts.begin(), parts.end(),
                     [compare](const CQuotaLamiera &a, const CQuotaLamiera &b) { return compare(a, b) < 0; });
}

void AddToCurrency(COleCurrency &target, const COleCurrency &amount) { target += amount; }
void SubtractFromCurrency(COleCurrency &target, const COleCurrency &amount) { target -= amount; }
// Exact comparison without a tolerance: coordinates that were computed differently, such as 0.1 +
// 0.2 against 0.3, do not count as equal.
bool PointEquals(double ax, double ay, double bx, double by) { return ax == bx && ay == by; }

bool PanelWorkEquals(const lavPann &a, const lavPann &b)
{
    return a.m_bFlag == b.m_bFlag && a.m_dX == b.m_dX && a.m_dY == b.m_dY && a.m_dW == b.m_dW && a.m_dH == b.m_dH;
}

// Both kind codes are stored twice: kindA in m_nKindCode and m_nValueC, kindB in m_nValueA and
// m_nValueD. Fields not assigned here keep the defaults of elemdistbase.
elemdistbase MakeDistBaseElement(int kindA, int kindB, const QString &text, int catalogueId, int rowId,
                                 const QString &description, double quantity, const QString &unit,
                                 const COleCurrency &price, const QString &priceListCode, const QString &empty,
                                 const QString &priceCode, std::int16_t position)
{
    elemdistbase line;
    line.m_nKindCode = kindA;
    line.m_nValueA = kindB;
    line.m_nValueC = kindA;
    line.m_nValueD = kindB;
    line.m_strNote = text;
    line.m_nSectionType = catalogueId;
    line.m_nRowId = rowId;
    line.m_strDescription = description;
    line.m_dQuantity = quantity;
    line.m_strUnit = unit;
    line.m_curItemPrice = price;
    line.m_strArticleCode = priceListCode;
    line.m_strDetail = empty;
    line.m_strPriceCode = priceCode;
    line.m_nPosition = position;
    return line;
}

QString GetCompanyCode()
{
    switch (AppState().m_nBrand) {
    case 1: return QStringLiteral("421");
    case 2: return QStringLiteral("422");
    case 3: return QStringLiteral("423");
    case 5: return QStringLiteral("425");
    case 7: return QStringLiteral("427");
    default: return QString();
    }
}

// The second parameter has no effect. Material codes without a rule of their own get 1.2.
double GetSheetThicknessByMaterial(int material, int)
{
    if (material == 2)
        return 1.5;
    if (material == 3 || material == 5)
        return 1.0;
    return 1.2;
}

// Kind 1 is the thinner sheet and kind 2 takes the ordinary table: material 3 gives 0.6 for kind 1
// and 1.0 for kind 2. Another kind gives 0.0, so callers must not read the result as a real
// thickness without knowing the kind.
double GetSheetThicknessByMaterialKind(int material, int kind)
{
    if (kind == 1)
        return material == 2 ? 0.8 : 0.6;
    if (kind == 2)
        return GetSheetThicknessByMaterial(material);
    return 0.0;
}

// ---- section families ----------------------------------------------------------

bool IsCoilSection(const CBaseSect *s) { return s && IsCoilType(s->m_nType); }

bool IsOfferedInPalette(int type, int execution, bool sizeOption)
{
    if (std::find(std::begin(kPaletteSectionTypes), std::end(kPaletteSectionTypes), type) == std::end(kPaletteSectionTypes))
        return false;
    // These two stay out of the palette for every execution, even when the type list contains
    // them.
    if (type == SECT_ROTARY_FILTER || type == SECT_MULTIZONE)
        return false;
    // The remaining exclusions concern execution 3 alone; any other execution offers what has
    // passed so far, whatever sizeOption says.
    if (execution != 3)
        return true;
    if (type == SECT_CARBON_FILTER || type == SECT_NOZZLE_HUMIDIFIER)
        return false;
    // The size option removes six more types: in execution 3 a plate recovery is offered without
    // it and left out with it.
    return !sizeOption
           || !(type == SECT_CONDENSER_COIL || type == SECT_ABSOLUTE_FILTER || type == SECT_MIXING_BOX_3
                || type == SECT_PLATE_RECOVERY || type == SECT_ROTARY_RECOVERY || type == SECT_PACK_HUMIDIFIER);
}
bool IsHeatingCoilSection(const CBaseSect *s) { return s && IsHeatingCoilType(s->m_nType); }
bool IsCoilOrHumidifierSection(const CBaseSect *s) { return s && IsCoilOrHumidifierType(s->m_nType); }
bool IsFilterSectionType(const CBaseSect *s) { return s && IsFilterType(s->m_nType); }
bool IsSplitSectionType(const CBaseSect *s) { return s && IsSplitType(s->m_nType); }

// ---- lifecycle -------------------------------------------------------------------

// The constructor and the destructor are the factory's (OfferFactory.cpp),
// where the classes of the sections the offer owns are known.

double COffer::GetZeroValue() { return 0.0; }

// Goes through the kind interface because the slots hold plain section pointers. Every slot must
// yield a kind, since the result is dereferenced at once.
void COffer::ResetModuleAccessories()
{
    for (size_t j = 0; j < m_arrModuleAccessories.size(); ++j)
        ModuleAccessoryKind(j)->ResetModuleValues();
}

// Meant for a bare name, not a path, as the separators are lost. Slashes become dashes and the
// other characters vanish: "a/b:c" becomes "a-bc". A text made only of removed characters ends up
// empty.
void COffer::MakeFileNameSafe(QString &text)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('-'));
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    for (const QChar c : QStringLiteral(":*?'><|\""))
        text.remove(c);
}

bool COffer::IsExecutionType3(bool force) { return force || ESECUZIONE == 3; }

int COffer::GetMachineNumberAt(int position) const
{
    // PosRipresa is an index, the position 1-based.
    return PosRipresa != -1 && position - 1 < PosRipresa ? NumeroMacchinaRip : NumeroMacchina;
}

bool COffer::IsHumidifierSection(const CBaseSect *section) { return section && IsHumidifierType(section->m_nType); }

// Replaces one character by one space, so the text keeps its length.
void COffer::BlankPunctuation(QString &text)
{
    for (const QChar c : QStringLiteral("*!?',.;|"))
        text.replace(c, QLatin1Char(' '));
}

// Apostrophes are dropped without a gap, whereas commas and semicolons leave a space: "d'aria;2,5"
// becomes "daria 2 5".
void COffer::CleanSeparators(QString &text)
{
    text.remove(QLatin1Char('\''));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    text.replace(QLatin1Char(';'), QLatin1Char(' '));
}

bool COffer::IsFilterSection(const CBaseSect *section) const { return IsFilterSectionType(section); }

// ---- fan notifications -----------------------------------------------------------

void COffer::PostFanUpdate(std::uint8_t airLine, int ignored, std::uint8_t third)
{
    // A notification sent before the views are ready, or without a document, is dropped and not
    // kept for later.
    if (AppState().m_bViewsReady && m_pDoc)
        m_pDoc->NotifyFanViews(airLine, ignored, third);
}

void COffer::PostFanUpdateAt(std::int16_t sectionIndex)
{
    if (AppState().m_bViewsReady && m_pDoc)
        m_pDoc->NotifyFanViewsAt(sectionIndex);
}

// ---- dumps and report pages ------------------------------------------------------

QString COffer::GetDumpFileName(bool gridFile) const
{
    // An offer without an id uses a fixed name; offer 17 gives "17.ogl" for the grid and "17.txt"
    // for the text.
    const QString base = IDOffer == -1 ? QStringLiteral("offerdmp") : QString::number(IDOffer);
    return base + (gridFile ? QStringLiteral(".ogl") : QStringLiteral(".txt"));
}

QString COffer::GetDumpFolder()
{
    // The dumps hold internal costs and margins: the user's own folder, closed to others.
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zolva");
    const QString folder = root + QStringLiteral("/dmp");
    // Creates missing parent folders too, so both folders exist before their permissions are set.
    // The permissions are applied at every call, which also covers folders that were there before.
    QDir().mkpath(folder);
    // On a folder the execute right is what lets the owner enter it.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(root, owner);
    QFile::setPermissions(folder, owner);
    return folder;
}

bool COffer::WritePriceDump(const zolva::platform::CCoreGrid &grid)
{
    const QString path = GetDumpFolder() + QStringLiteral("/") + GetDumpFileName(false);
    const auto cells = zolva::platform::CGridRange::Cells(0, 1, grid.GetRowCount(), grid.GetColCount());
    if (!grid.CopyTextToFile(path, cells).ok()) {
        zolva::platform::MessageBox(QStringLiteral("File %1 could not be opened!").arg(path));
        return false;
    }
    // Can only follow the copy, since the file has to exist first.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// The names follow the current IDOffer, so it must be the id the dumps were written under. A dump
// that does not exist is no problem: the removal then just fails, and its result is not used.
void COffer::RemovePriceDumps() const
{
    const QString folder = GetDumpFolder() + QStringLiteral("/");
    QFile::remove(zolva::platform::CGridTemplate::FilePath(folder + GetDumpFileName(true)));
    QFile::remove(folder + GetDumpFileName(false));
}

namespace {
// One importer serves all offers of the program.
QuadrelImporter g_quadrelImporter = nullptr;
}

void SetQuadrelImporter(QuadrelImporter importer) { g_quadrelImporter = importer; }

bool COffer::ImportQuadrelProject(const QString &defaultPath, const QString &path)
{
    // Without an importer this is false and the offer stays untouched.
    return g_quadrelImporter && g_quadrelImporter(*this, defaultPath, path);
}
