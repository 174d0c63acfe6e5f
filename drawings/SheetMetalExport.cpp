/*
 * Copies ready-made DXF part drawings for one offer. Run walks the unit's sections, asks Pieces
 * how many copies a part needs, and copies SourceFile to DestinationFile once for each piece. Both
 * file names start from the part code and the model, so the library and the offer folder stay in
 * step. The members errors and exported are reset once, when Run starts, so the message after a
 * section reflects all sections handled up to then.
 */
#include "drawings/SheetMetalExport.h"

#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/FormulaVariables.h"

#include <QDir>
#include <QFile>

#include <limits>
#include <stdexcept>

namespace {

QString noBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// An empty folder stays empty, so a bare file name does not turn into a path from the root.
QString withSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

CSheetMetalDxfExport::CSheetMetalDxfExport(COffer &unit, CDrawingSettings settings, QString libraryFolder)
    : m_unit(unit), m_settings(std::move(settings)), m_library(std::move(libraryFolder))
{
}

QString CSheetMetalDxfExport::OfferFolderName() const
{
    const QString attention = m_unit.OfferHeaderTexts[COffer::HDR_ATTENZIONE];
    // The two numbers are joined without a separator: Anno 2024 and Progr 15 give "LAM-Off202415".
    // A non-empty attention text replaces both.
    QString name = attention.isEmpty() ? QStringLiteral("LAM-Off%1%2").arg(int(m_unit.Anno)).arg(int(m_unit.Progr))
                                       : QStringLiteral("LAM-%1").arg(attention);
    m_unit.MakeFileNameSafe(name);
    return name;
}

QString CSheetMetalDxfExport::BaseFolder() const { return LibraryFolder(m_settings); }

QString CSheetMetalDxfExport::DestinationFolder() const { return withSeparator(BaseFolder()) + OfferFolderName(); }

QString CSheetMetalDxfExport::SourceFile(const CQuotaLamiera &part) const
{
    // The switch comes at 100: a PosRipresa of 99 still takes sigla.
    const QString model = (m_unit.PosRipresa > 99 ? m_unit.siglaRip : m_unit.sigla).trimmed();
    // Blanks are removed from the file name only; the library folder keeps its own.
    return withSeparator(m_library) + noBlanks(QStringLiteral("%1%2.dxf").arg(part.m_strCode, model));
}

QString CSheetMetalDxfExport::DestinationFile(const CQuotaLamiera &part, int k, int n) const
{
    const QString model = (m_unit.PosRipresa > 99 ? m_unit.siglaRip : m_unit.sigla).trimmed();
    // The leading slash is needed because DestinationFolder ends without one. Code "P1", model "M"
    // and m_nInt2 5 give "/P1M-5-1.dxf" for a single piece, and "/P1M-5-1-2.dxf" for piece 2 of 3.
    QString name = QStringLiteral("/%1%2-%3-%4").arg(part.m_strCode, model).arg(part.m_nInt2).arg(1);
    if (n > 1)
        name += QStringLiteral("-%1").arg(k);
    name += QStringLiteral(".dxf");
    return DestinationFolder() + noBlanks(name);
}

int CSheetMetalDxfExport::Pieces(CBaseSect &section, const CQuotaLamiera &part) const
{
    // The quantity is the fifteenth value, index 14, so a shorter array cannot be read.
    if (part.m_arrValues.size() < 15)
        throw std::invalid_argument("a sheet-metal part without its quantity");
    if (part.spec().m_nKind != 4)
        return 0;
    const double quantity = part.m_arrValues[14];
    if (quantity == 0.0)
        return 0;
    // A blank condition does not block the part; a filled one blocks it when its formula gives
    // exactly 0.
    for (const QString &condition : {part.spec().m_strCondition, part.spec().m_strPrecondition})
        if (!condition.trimmed().isEmpty() && zolva::pricing::EvaluateSectionFormula(section, condition) == 0.0)
            return 0;
    // Fractions are cut, not rounded: 3.7 gives 3 pieces, 0.5 gives none, and a negative quantity
    // also ends as 0.
    const auto n = std::int16_t(std::trunc(quantity));
    return n > 0 ? n : 0;
}

bool CSheetMetalDxfExport::Run(const std::function<void(const QString &)> &show)
{
    errors.clear();
    exported = false;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect *section = m_unit.GetSection(i);
        if (!section)
            continue;
        const QString folder = DestinationFolder();
        for (const CQuotaLamiera &part : section->m_arrSheetParts) {
            int n = 0;
            try {
                n = Pieces(*section, part);
            } catch (const std::invalid_argument &) {
                // This ends the whole run without a message for the current section; files copied
                // before it stay in place.
                return false;
            }
            if (n <= 0)
                continue;
            exported = true;
            for (int k = 1; k <= n; ++k) {
                // Checked here so that the folder appears only once a part has pieces. mkdir
                // creates just the last level, so BaseFolder must exist already.
                if (!QDir(folder).exists())
                    QDir().mkdir(folder);
                const QString target = DestinationFile(part, k, n);
                // QFile::copy does not overwrite, so a file left by an earlier export has to go
                // first.
                QFile::remove(target);
                if (!QFile::copy(SourceFile(part), target)) {
                    const QString type = typeName ? typeName(*section) : QString();
                    errors << (n > 1 ? QStringLiteral("%1(%2)-%3").arg(part.m_strText1, type).arg(k)
                                     : QStringLiteral("%1(%2)").arg(part.m_strText1, type));
                }
            }
        }
        // A text without its marker still names the folder or the list.
        const auto filled = [](int id, const QString &value) {
            QString text = LookupText(id);
            if (!ReplaceInString(QStringLiteral("(V1)"), text, value))
                text = (text.trimmed() + QLatin1Char(' ') + value).trimmed();
            return text;
        };
        QString text;
        // Errors take precedence: one failed copy replaces the folder message even when other
        // copies succeeded.
        if (!errors.isEmpty())
            text = filled(135690, errors.join(QStringLiteral("; ")));
        else if (!exported)
            text = LookupText(135680);
        else
            text = filled(135670, QDir::toNativeSeparators(folder));
        if (show)
            show(text);
    }
    return true;
}
