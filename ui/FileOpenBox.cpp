/*
 * Turns a filter string into Qt name filters and runs a modal dialog for one existing file.
 * DoModal stores the path only on acceptance, so a cancelled dialog leaves the earlier path in
 * place.
 */
#include "ui/FileOpenBox.h"

#include <QFileDialog>
#include <QStringList>

QStringList CFileOpenBox::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Steps pair by pair; the empty part after a closing bar has no partner and is skipped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            break;
        QString patterns = parts[i + 1];
        // Qt separates patterns by spaces, so *.a;*.b becomes *.a *.b.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out;
}

bool CFileOpenBox::DoModal()
{
    QFileDialog dlg(m_pOwner);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = NameFilters(m_strFilter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        dlg.selectNameFilter(filters.first());
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    m_strPath = dlg.selectedFiles().first();
    return true;
}
