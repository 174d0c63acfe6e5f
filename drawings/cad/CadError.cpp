/*
 * Fills in the CAD exception; source, message and code are joined once at construction, because
 * what() hands out a pointer into stored text and cannot build it on demand.
 */
#include "drawings/cad/CadError.h"

namespace zolva::cad {

CadError::CadError(long code, QString source, QString message, QString description)
    : m_code(code), m_source(std::move(source)), m_message(std::move(message)), m_description(std::move(description))
{
    m_what = QStringLiteral("%1: %2 (%3)").arg(m_source, m_message, QString::number(m_code)).toStdString();
}

CadError CadError::Pointer(const QString &what)
{
    return CadError(kPointerError, QStringLiteral("ZolvaCad"), QStringLiteral("Invalid pointer"),
                    what.isEmpty() ? QStringLiteral("The object does not exist") : what);
}

} // namespace zolva::cad
