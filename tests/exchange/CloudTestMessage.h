#pragma once

// The message of the cloud tests: accented header, CR LF, quotes and a
// percent sign in the text, a negative type and a ready value over 1.

#include "app/CloudManager.h"

inline CloudMessageInfo CloudTestMessage()
{
    CloudMessageInfo message;
    message.m_strHeader = QStringLiteral("Offerta 12/2026: è pronta");
    message.m_strBody = QStringLiteral("riga 1\r\nriga \"2\" & 100% 'x'");
    message.m_bReady = 5;
    message.m_nUserNumber = 7;
    message.m_strUserPrefix = QStringLiteral("AB");
    message.m_nType = -3;
    message.m_strGuid = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    return message;
}
