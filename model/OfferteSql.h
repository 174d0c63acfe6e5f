#pragma once

// The statements the offer runs on the offers database, in the program's
// Jet SQL with "?" marks: every outside value is bound, never spliced into
// the text. The session translates each for its server (JetSql.h), so the
// same text runs on SQLite and on PostgreSQL.

#include <QString>
#include <QStringList>
#include <QVariantList>


namespace zolva::offerte {

// A statement with the values of its "?" marks.
struct Statement {
    QString sql;
    QVariantList params;
};

} // namespace zolva::offerte

namespace zolva::offerte::sql {

// ---- offer header ------------------------------------------------------
inline const QString kSelectOffer = QStringLiteral("SELECT * FROM Offerte WHERE IDOffer=?");
inline const QString kSelectOfferNote = QStringLiteral("SELECT NOTE FROM OFFERTE WHERE IDOFFER = ?");
// DataOfferta, IDCliente, Progr, Anno, InputGuid.
inline const QString kInsertOffer =
    QStringLiteral("INSERT INTO offerte (DataOfferta,IDCliente,Progr,Anno,InputGuid) VALUES (?,?,?,?,?)");
// The header columns the save writes back, by name; then IDOffer.
inline const QStringList kOfferHeaderColumns = {
    QStringLiteral("SCONTO"),      QStringLiteral("CLIENTE"),         QStringLiteral("RIFERIMENTO"),
    QStringLiteral("INDIRIZZO"),   QStringLiteral("LOCALITA"),        QStringLiteral("ATTENZIONE"),
    QStringLiteral("VALIDITA"),    QStringLiteral("CONSEGNA"),        QStringLiteral("PAGAMENTO"),
    QStringLiteral("GARANZIA"),    QStringLiteral("TRASPORTO"),       QStringLiteral("NOTE"),
    QStringLiteral("DataOfferta"), QStringLiteral("OPER"),            QStringLiteral("BILLINGCURR"),
    QStringLiteral("CAMBIO"),      QStringLiteral("PRICECURR"),       QStringLiteral("NATION"),
    QStringLiteral("VALUTA"),      QStringLiteral("BILLINGCURRPOS"),  QStringLiteral("VALUTASTAMPA"),
    QStringLiteral("VERSIONEPROGRAMMA"), QStringLiteral("VERSIONEFILEXML"), QStringLiteral("VERSIONEPREZZIXML"),
    QStringLiteral("VERSIONEDATABASEPREZZI"), QStringLiteral("InputGuid"),
};
QString UpdateOfferHeaderSql();
inline const QString kUpdateOfferCurrency = QStringLiteral(
    "UPDATE [OFFERTE] SET BILLINGCURR = ?, NATION = ?, PRICECURR = ?, BILLINGCURRPOS = ? WHERE IDOFFER = ?");
inline const QString kUpdateUnitVersions =
    QStringLiteral("UPDATE [OFFERTE_RIGHE] SET VERSIONEPROGRAMMA = ?, VERSIONEFILEXML = ?, VERSIONEPREZZIXML = ?, "
                   "MPM = ?, VERSIONEDATABASEPREZZI = ? WHERE IDOFFER = ?");
inline const QString kUpdateOfferVersions =
    QStringLiteral("UPDATE [OFFERTE] SET VERSIONEPROGRAMMA = ?, VERSIONEFILEXML = ?, VERSIONEPREZZIXML = ?, "
                   "VERSIONEDATABASEPREZZI = ? WHERE IDOFFER = ? ");
inline const QString kUpdateUnitTerms =
    QStringLiteral("UPDATE [OFFERTE_RIGHE] SET RIFERIMENTO = ?, NOTETEC = ? WHERE IDOFFERRIGHE = ?");
inline const QString kSelectUnitList = QStringLiteral(
    "SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA, SIGLA FROM Offerte_Righe WHERE IDOffer=? ORDER BY POSMACCHINA");
// On the machines database.
inline const QString kSelectPackagingTime = QStringLiteral("SELECT TEMPOIMBALLO FROM `MACCHINE` WHERE IDMACCHINA = ?");

// ---- saving ------------------------------------------------------------
inline const QString kSelectMaxProgr = QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?");
// The unit row's INSERT: the columns COfferteRigheAccessor writes, by name,
// in table order.
QString InsertOfferRowSql();
inline const QString kInsertOfferSection =
    QStringLiteral("INSERT INTO offerta_sezioni (IDOfferRighe,IDSezione,Posizione,Crea,MTOP,LENCUSTOM,NOEUROVENT) "
                   "VALUES (?,?,?,?,?,?,?)");
inline const QString kInsertAccessory = QStringLiteral(
    "INSERT INTO sezione_accessori (IDOfferRighe,IDSezOfferta,IDAccessorio,IDValAccessorio,ESCLUSO) VALUES (?,?,?,?,?)");
inline const QString kDeleteExtraPrices = QStringLiteral("DELETE * FROM EXTRA_PREZZI WHERE IDOFFERTA = ?");
inline const QString kInsertExtraPrice =
    QStringLiteral("INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA, TOTALESEPARATO, QTA, MODULO, TIPO) "
                   "VALUES (?,?,?,?,?,?,?)");
inline const QString kDeleteGlossary = QStringLiteral("DELETE * FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?");
inline const QString kInsertGlossary = QStringLiteral(
    "INSERT INTO [OFFERTE GLOSSARIO] (IDSEZOFFERTA,DESCR,PREZZO,GLOSSARIO,SCONTO,NUMERO) VALUES (?,?,?,?,?,?)");
inline const QString kDeleteExtraJoints = QStringLiteral("DELETE * FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ?");
inline const QString kInsertExtraJoint =
    QStringLiteral("INSERT INTO EXTRA_GIUNZIONI (IDOFFERRIGHE, POSIZIONE) VALUES (?, ?)");
inline const QString kDeleteExtraInspections = QStringLiteral("DELETE * FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?");
inline const QString kInsertExtraInspection =
    QStringLiteral("INSERT INTO EXTRA_ISPEZIONI (IDOFFERRIGHE, POSIZIONE) VALUES (?, ?)");
// The next free place of a unit in its offer, read inside the save's
// transaction.
inline const QString kSelectMaxPosition =
    QStringLiteral("SELECT MAX(POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOFFER = ?");
// Touches the offer's header row so that two saves into one offer take
// their turns (a row lock on a server; SQLite has one writer anyway).
inline const QString kLockOffer = QStringLiteral("UPDATE OFFERTE SET InputGuid = InputGuid WHERE IDOffer = ?");

// ---- opening -----------------------------------------------------------
inline const QString kSelectUnitRow = QStringLiteral("SELECT * FROM Offerte_Righe WHERE IDOfferRighe=?");
inline const QString kSelectUnitNotes = QStringLiteral("SELECT NOTETEC FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?");
inline const QString kSelectSections =
    QStringLiteral("SELECT IDSezOfferta,IDOfferRighe,IDSezione,Posizione, Crea, MTOP, LENCUSTOM, NOEUROVENT "
                   "FROM offerta_sezioni WHERE IDOfferRighe = ? ORDER BY Posizione ASC ");
// The rows of the unit's sections, section by section: read on the section
// index in its order, each section's rows as they were stored, with no sort.
inline const QString kSelectSectionAccessories = QStringLiteral(
    "SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, ESCLUSO FROM SEZIONE_ACCESSORI WHERE IDSezOfferta IN "
    "(SELECT IDSezOfferta FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?) ORDER BY IDSezOfferta");
inline const QString kSelectExtraPrices =
    QStringLiteral("SELECT * FROM EXTRA_PREZZI WHERE IDOFFERTA = ? AND (TIPO = 0 OR ISNULL(TIPO))");
inline const QString kSelectModuleExtraPrices =
    QStringLiteral("SELECT * FROM EXTRA_PREZZI WHERE IDOFFERTA = ? AND TIPO = 1 AND MODULO = ?");
inline const QString kSelectGlossary = QStringLiteral(
    "SELECT IDSEZOFFERTA,DESCR,PREZZO,GLOSSARIO,SCONTO,NUMERO FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?");
inline const QString kSelectExtraJoints = QStringLiteral("SELECT * FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ?");
inline const QString kSelectExtraInspections = QStringLiteral("SELECT * FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?");
inline const QString kSelectControls = QStringLiteral("SELECT * FROM OFFERTE_REGOLAZIONE WHERE IDOfferRighe=?");
inline const QString kSelectControlsExtraPrices =
    QStringLiteral("SELECT DESCR, PREZZO, QTA, IDOFFERTA, IDEXTRAPREZZI, PUNTIAI, PUNTIAO, PUNTIDI, PUNTIDO FROM "
                   "EXTRA_PREZZI_REGOLAZIONE WHERE IDOFFERTA = ?");

// ---- deleting ----------------------------------------------------------
// The delete of one child table's rows of a unit; the table and key column
// come from the program's child-table list, never from outside. Empty for
// a name that is no table of the offers database.
QString DeleteChildRowsSql(const QString &table, const QString &keyColumn);
inline const QString kRenumberUnits = QStringLiteral(
    "UPDATE OFFERTE_RIGHE SET POSMACCHINA = POSMACCHINA-1 WHERE POSMACCHINA >= ? AND IDOFFER = ?");
inline const QString kDeleteOffer = QStringLiteral("DELETE * FROM OFFERTE WHERE IDOFFER = ?");

} // namespace zolva::offerte::sql
