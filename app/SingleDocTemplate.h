#pragma once

// The single-document template: the resource id and its document string,
// and the names of the document, frame and view classes the windows create.

#include <QString>
#include <QStringList>

class CSingleDocTemplate {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CSingleDocTemplate(unsigned resourceId, QString docClass, QString frameClass, QString viewClass);

    unsigned GetResourceId() const { return m_nIDResource; }
    QString GetDocString(DocStringIndex index) const;
    const QString &DocClass() const { return m_docClass; }
    const QString &FrameClass() const { return m_frameClass; }
    const QString &ViewClass() const { return m_viewClass; }

    // The document string of resource 128.
    static const QString &DocString128();

private:
    unsigned m_nIDResource;
    QString m_docClass, m_frameClass, m_viewClass;
    QStringList m_docStrings;
};
