#include "app/SingleDocTemplate.h"

const QString &CSingleDocTemplate::DocString128()
{
    static const QString s =
        QStringLiteral("PelvaWin\n\nPelvaWin\n\n\nPelvaWin.Application\nPelvaWin.Application");
    return s;
}

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, QString docClass, QString frameClass, QString viewClass)
    : m_nIDResource(resourceId), m_docClass(std::move(docClass)), m_frameClass(std::move(frameClass)),
      m_viewClass(std::move(viewClass))
{
    if (resourceId == 128)
        m_docStrings = DocString128().split(QLatin1Char('\n'));
}

QString CSingleDocTemplate::GetDocString(DocStringIndex index) const
{
    return m_docStrings.value(int(index));
}
