#include "model/OfferteSql.h"

#include "model/OfferteSchema.h"

#include <QStringList>

namespace zolva::offerte::sql {

const std::array<const char *, 111> kOfferRowInsertColumns = {
    "IDMacchina", "IDOffer", "IDValuta", "cambio", "Portata", "NumeroMacchina", "sigla", "Base", "Altezza",
    "Alt1", "Base1", "AltezzaMacchina", "PosRipresa", "IDAhuRip", "Portatarip", "NumeroMacchinaRip", "siglaRip",
    "Baserip", "AltezzaRip", "Alt1Rip", "Base1Rip", "Verticale", "Zoomfactor", "Rappyx", "PrintScaledPrn",
    "DrawXScaledPrn", "MatInterno", "MatEsterno", "Isolante", "SpessorePannelli", "Costruzione", "Viteria",
    "Tamponamenti", "Serie", "Moltiplicatore", "Velgas", "VanoTecnico", "Sconto", "NMACCHINE", "POSMACCHINA",
    "ESECUZIONE", "Basamento", "latoispezione", "latoattacchi", "AUTOGIUNZIONE", "matBacinella", "maxvelair",
    "TIPOVENT", "TIPObac", "Anodizzato", "VITERIAEBULL", "IMBALLO", "profilatointerno", "chiusure", "TIPOTETTO",
    "OCCHIELLI", "WBATT", "TIPOEUROVENT", "WCZolva0", "altbkp", "basebkp", "altAssolutiZero",
    "baseAssolutiZero", "TETTOINCLINATO", "IDMacchinaReale", "PrezzoMacchina", "VersioneProgramma",
    "VersioneFileXml", "VersionePrezziXml", "COMFORT", "HYGIENE", "TRANSFERPRICE", "MPM", "CLASSESERRANDE",
    "ARI", "EXTRAPREZZOECUSTOM", "VersioneDatabasePrezzi", "STATOFILTRI", "UUID", "TAG", "DISABILITALATERALEF9",
    "OPZIONEGRANDEZZA", "PORTATAMANUM", "PORTATARIPUM", "ECO", "PresStatTotMac", "PresStatAgg", "PresStatVent",
    "PotAssInv", "DPM5", "DPF7", "EFFERP", "MAXQUI", "PotAss", "PresStaticaMacchina", "MinTgIn", "GetTempIn",
    "MixFactor", "BaseInterna", "AltInterna", "IsBrushless", "REGOLAZIONE", "TEMPDRYSUM", "TEMPWETSUM",
    "TEMPDEWSUM", "TEMPWDRYSUM", "COUNTRY", "PLACE", "TAGLIOTERMICO", "REGOLAZIONEPRZSEP", "PREZZOREGOLAZIONE",
};

QString InsertOfferRowSql()
{
    QStringList names, marks;
    for (const char *c : kOfferRowInsertColumns) {
        names << QLatin1String(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO OFFERTE_RIGHE (%1) VALUES (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

QString UpdateOfferHeaderSql()
{
    QStringList sets;
    for (const QString &c : kOfferHeaderColumns)
        sets << c + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE OFFERTE SET %1 WHERE IDOffer = ?").arg(sets.join(QStringLiteral(", ")));
}

QString DeleteChildRowsSql(const QString &table, const QString &keyColumn)
{
    const Table *t = FindTable(table);
    if (!t || !t->Find(keyColumn))
        return QString();
    return QStringLiteral("DELETE * FROM [%1] WHERE %2 = ?").arg(QLatin1String(t->name), keyColumn);
}

} // namespace zolva::offerte::sql
