// Where the production drawing is saved: the unit's temporary drawing, the
// offer folder's drawing, the regression run's drawing; ".dwg" names are
// written as the DXF file of the same base name.

#include "drawings/ProduzioneDwg.h"

#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace zolva::cad;

QString DrawingUnitLetters(int n)
{
    QString letters;
    if (n > 26) {
        const int k = (n - 27) / 26 + 1;
        letters.fill(QLatin1Char('A'), k);
        n -= 26 * k;
    }
    if (n >= 1 && n <= 26)
        letters += QChar(char16_t(64 + n));
    return letters;
}

namespace {

// A folder name that names no folder of its own ("", ".", "..") is not used.
bool namesNoFolder(const QString &name)
{
    const QString t = name.trimmed();
    return t.isEmpty() || t.count(QLatin1Char('.')) == t.size();
}

// The file a ".dwg" name is written as.
QString writtenPath(const QString &path)
{
    if (path.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + QStringLiteral(".dxf");
    return path;
}

} // namespace

QString CProduzioneDwg::DrawingFolder() const
{
    const QString folder = m_pOffer ? m_pOffer->m_strDrawingPath : QStringLiteral("dwg");
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);
    return QDir::cleanPath(zolva::platform::joinPath(settings.currentDir, folder));
}

QString CProduzioneDwg::TemporaryDrawingPath(bool controls) const
{
    const int id = m_pOffer ? m_pOffer->IDOfferRighe : 0;
    return DrawingFolder() + (controls ? QStringLiteral("/TEMP/dwgREG%1.tcw") : QStringLiteral("/TEMP/dwg%1.tcw"))
                                 .arg(id);
}

QString CProduzioneDwg::ProposedSaveName() const
{
    const COffer &u = *m_pOffer;
    QString name = QStringLiteral("Off%1-%2-%3.dxf").arg(int(u.Anno)).arg(int(u.Progr)).arg(u.RIFERIMENTO);
    m_pOffer->MakeFileNameSafe(name);
    return name;
}

QString CProduzioneDwg::SaveDrawingPath(int mode) const
{
    COffer &u = *m_pOffer;
    QString file;
    if (u.m_bExplicitDrawingFile) {
        file = u.m_strDrawingPath;
    } else if (mode == 1 || mode == 2) {
        QString folder = u.m_strOfferFolder.isEmpty()
                             ? QStringLiteral("Off%1%2").arg(int(u.Anno)).arg(int(u.Progr))
                             : u.m_strOfferFolder;
        u.MakeFileNameSafe(folder);
        if (namesNoFolder(folder))
            folder = QStringLiteral("Off%1%2").arg(int(u.Anno)).arg(int(u.Progr));
        const QString offerFolder = DrawingFolder() + QLatin1Char('/') + folder;
        file = QStringLiteral("%1/Off%2%3-%4-%5.dwg")
                   .arg(offerFolder)
                   .arg(int(u.Anno))
                   .arg(int(u.Progr))
                   .arg(QString())
                   .arg(u.IDOfferRighe);
    } else {
        file = TemporaryDrawingPath(u.m_bSaveControlsDrawing && mode == 888);
    }
    if (mode == 2 && u.m_bTestRunning) {
        QString user = settings.userName;
        u.MakeFileNameSafe(user);
        user.remove(QLatin1Char('.'));
        file = QStringLiteral("%1/DWG/%2%3CAD%4-%5-%6.dwg")
                   .arg(u.m_strTestFolder, user, DrawingUnitLetters(u.m_nUnitOrdinal))
                   .arg(u.IDOffer)
                   .arg(u.IDOfferRighe)
                   .arg(u.GetAirflowAt(99));
    }
    return file;
}

QString CProduzioneDwg::OnSaveDrawing(int mode)
{
    if (!m_pOffer)
        return QString();
    // The offer folder (modes 1 and 2) is made when missing, one level.
    if (!m_pOffer->m_bExplicitDrawingFile && (mode == 1 || mode == 2) && CadSession().m_pCadDrawing)
        QDir().mkdir(QFileInfo(SaveDrawingPath(1)).absolutePath());
    return WriteDrawing(SaveDrawingPath(mode));
}

QString CProduzioneDwg::WriteDrawing(const QString &file)
{
    const QString target = writtenPath(file);
    const auto fail = [&](const QString &why) {
        QString text = LookupText(976001);
        if (!text.contains(QLatin1String("(V1)")))
            text = QStringLiteral("(V1)");
        text.replace(QStringLiteral("(V1)"), QDir::toNativeSeparators(target));
        if (!why.isEmpty())
            text += QLatin1Char('\n') + why;
        Report(text, false, false, true);
        return QString();
    };
    if (!CadSession().m_pCadDrawing)
        return fail(QString());
    // The TEMP and DWG folders are made when missing.
    const QFileInfo info(target);
    if (!info.absoluteDir().exists())
        QDir().mkdir(info.absolutePath());
    // Written beside the file first, so that a failed write leaves neither
    // a partial file nor a damaged old one.
    const QString part = info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() +
                         QStringLiteral(".saving.") + info.suffix();
    try {
        // The drawing's own blocks: one drawn after another holds that one's too.
        CadSession().m_pCadDrawing->SaveAs(part, true);
    } catch (const CadError &e) {
        QFile::remove(part);
        return fail(e.message());
    }
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return fail(QString());
    }
    return target;
}
