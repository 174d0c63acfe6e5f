#pragma once

// The file-open dialog for a filter of "|"-ended description and pattern
// pairs ("Transfer files (*.txp)|*.txp|"); keeps the chosen path.

#include <QString>

class QWidget;

class CFileOpenBox {
public:
    CFileOpenBox(QWidget *owner, const QString &filter) : m_pOwner(owner), m_strFilter(filter) {}

    // True and the path stored when the user picks an existing file.
    bool DoModal();
    const QString &GetPath() const { return m_strPath; }
    // The filter in the dialog's form ("desc (pattern)" entries).
    static QStringList NameFilters(const QString &filter);

private:
    QWidget *m_pOwner;
    QString m_strFilter;
    QString m_strPath;
};
