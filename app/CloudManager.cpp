#include "app/CloudManager.h"

CCloudManager g_CloudManager;

bool CCloudManager::Connect(const QString &text, bool noCloud, int number)
{
    Q_UNUSED(text);
    Q_UNUSED(number);
    if (noCloud)
        return false;
    ++m_nAttempts;
    m_bConnected = false;
    return m_bConnected;
}
