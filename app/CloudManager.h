#pragma once

// The cloud manager as start-up sees it: one global instance, not
// connected until Connect. The cloud client itself (credentials from
// "azure.cfg", tables, blob container and queue) comes with the exchange
// code; until then a connection attempt finds no client and reports false.

#include <QString>

class CCloudManager {
public:
    // With the no-cloud flag set it returns false at once, touching nothing.
    bool Connect(const QString &text, bool noCloud, int number);
    bool IsConnected() const { return m_bConnected; }
    // How often Connect went past the no-cloud flag.
    int ConnectAttempts() const { return m_nAttempts; }

private:
    bool m_bConnected = false;
    int m_nAttempts = 0;
};

extern CCloudManager g_CloudManager;
