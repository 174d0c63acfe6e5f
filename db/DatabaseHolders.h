#pragma once

// The session holders the application object owns, one per local database.
// The application registers its own set (SetActiveDatabases) so that the
// price query object and the other readers find the prices sessions.

#include "db/DBCmdBase.h"

class CDatabaseHolders {
public:
    CDatabaseHolders() = default;
    virtual ~CDatabaseHolders() = default;
    CDatabaseHolders(const CDatabaseHolders &) = delete;
    CDatabaseHolders &operator=(const CDatabaseHolders &) = delete;

    CDBMacchine m_dbMacchine;
    CDBOfferte m_dbOfferte;
    CDBPrezzi m_dbPrezzi;   // first price list
    CDBPrezzi m_dbPrezzi2;  // second price list (the same database file)
    CDBLanguage m_dbLanguage;
    CDBOfferte m_dbOfferteTest;
};

void SetActiveDatabases(CDatabaseHolders *holders);
CDatabaseHolders *ActiveDatabases();

// CloseDatabases over the registered holders' five sessions.
void CloseDatabases(CDatabaseHolders &holders);
