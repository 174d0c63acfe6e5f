/*
 * Ties the members of the offer records to database columns, for reading and for inserting. The
 * larger records list column names with member pointers; NamedBindings looks each name up in the
 * schema table and makes a typed entry, and ReadBoundRow fills the entries from a row of the
 * command. For inserts the same list gives the names and, in matching order, the values. The small
 * records give their column numbers by hand. Entries hold the addresses of members, so a record
 * must stay in place while its entries are in use, and a query must return its columns in the
 * numbered order.
 */
#include "model/OfferteAccessors.h"

#include "model/OfferteSchema.h"

#include <type_traits>

using E = BindingEntry;

// Every entry is visited for every row, including those the row has no column for, so a record
// used again for the next row gets each bound field filled anew.
void ReadBoundRow(const CDynamicCommand &cmd, CADORecordBinding &binding)
{
    static const QVariant missing;
    for (const BindingEntry &e : binding.GetBindingEntries()) {
        // Columns count from 1. An entry for column 7 against a result of 4 columns ends up here
        // instead of reading past the row.
        if (e.column < 1 || e.column > cmd.GetColumnCount()) {
            zolva::db::FillBoundField(e, missing);
            // The status is written after the fill, so the fill cannot replace it. It tells a
            // column that the result did not have from one that was merely null; an entry may come
            // without a status.
            if (e.status)
                *e.status = adFldCantConvertValue;
            continue;
        }
        zolva::db::FillBoundField(e, cmd.GetValue(e.column));
    }
}

// Three readings are tried from strict to loose. The last takes just the first ten characters as a
// date and sets midnight, so a text with an unreadable time still keeps its day. If that fails too
// the result is invalid, which callers must test for.
QDateTime COfferteAccessor::Date() const
{
    QDateTime d = QDateTime::fromString(DataOfferta, Qt::ISODate);
    if (!d.isValid())
        d = QDateTime::fromString(DataOfferta, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime(QDate::fromString(DataOfferta.left(10), Qt::ISODate), QTime(0, 0));
    return d;
}

namespace {

using R = COfferteRigheAccessor;
using C = R::Column;

// The result of FindTable is used unchecked, so the name must be one the schema has.
const zolva::offerte::Table &TableNamed(const char *name) { return *zolva::offerte::FindTable(QLatin1String(name)); }

// The place in the table of each column of a record, found once per record type.
template <typename Record>
const std::vector<int> &Positions(const char *table)
{
    // The static is built from the table name of the first call and later names are ignored, so a
    // record type may be used with one table only. Every column of the list gets an entry, found
    // or not, because NamedBindings reads this vector and Columns() with the same index.
    static const std::vector<int> positions = [table] {
        std::vector<int> p;
        for (const auto &c : Record::Columns())
            p.push_back(TableNamed(table).Position(QLatin1String(c.name)));
        return p;
    }();
    return positions;
}

template <typename Record>
QVariant MemberValue(const Record &r, const typename NamedColumn<Record>::Member &member)
{
    // The variant holds a pointer to a member of one of several types, and the visit picks the
    // matching code for it. Short integers are widened so that the QVariant holds an ordinary int
    // rather than a short.
    return std::visit(
        [&](auto m) -> QVariant {
            using T = std::remove_cv_t<std::remove_reference_t<decltype(r.*m)>>;
            if constexpr (std::is_same_v<T, qint16>)
                return int(r.*m);
            else
                return QVariant::fromValue(r.*m);
        },
        member);
}

template <typename Record>
BindingEntry MemberBinding(Record &r, const typename NamedColumn<Record>::Member &member, int position, int capacity,
                           qint32 *status)
{
    // The binding follows from the member's C++ type, not from the schema. Everything that is not
    // one of the three number types is taken for text, so a member of a new type needs its own
    // branch here.
    return std::visit(
        [&](auto m) -> BindingEntry {
            // The entry keeps this address and writes through it later, so the record must not be
            // moved or destroyed before the row has been read.
            auto *field = &(r.*m);
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, qint32>)
                return E::Long(position, field, status);
            else if constexpr (std::is_same_v<T, qint16>)
                return E::Short(position, field, status);
            else if constexpr (std::is_same_v<T, double>)
                return E::Real(position, field, status);
            else
                return E::Str(position, field, capacity, status);
        },
        member);
}

// The bindings of the columns a record reads, each at its place in the
// table; a text is cut to its column's size.
template <typename Record, typename StatusOf>
std::vector<BindingEntry> NamedBindings(Record &r, const char *tableName, StatusOf status)
{
    const zolva::offerte::Table &table = TableNamed(tableName);
    const std::vector<int> &positions = Positions<Record>(tableName);
    std::vector<BindingEntry> entries;
    for (size_t i = 0; i < Record::Columns().size(); ++i) {
        const auto &c = Record::Columns()[i];
        const int position = positions[i];
        // Columns that are only inserted get no binding, nor does a name whose position is below
        // 1. Their members keep the value they had before the row was read.
        if (!(c.use & NamedColumn<Record>::Read) || position < 1)
            continue;
        // Positions count from 1 and the schema's vector from 0: the column at position 3 is
        // columns[2].
        const zolva::offerte::Column &schema = table.columns[size_t(position - 1)];
        // Only a Text column has a size to cut to; the others pass -1. MemberBinding uses the
        // value for text members alone.
        const int capacity = schema.type == zolva::offerte::ColumnType::Text ? schema.size : -1;
        // The position serves twice, as the column number of the entry and to pick its status, so
        // the query must return the columns in the table's order.
        entries.push_back(MemberBinding(r, c.member, position, capacity, status(position)));
    }
    return entries;
}

} // namespace

const std::vector<COfferteRigheAccessor::Column> &COfferteRigheAccessor::Columns()
{
    // Places are looked up by name, so the order here may differ from the table's, but it does set
    // the order of the insert. Read members are loaded and left out of the insert, Insert members
    // are written but not loaded back, and Both does the two. The list holds member pointers and
    // no record, so all records share it.
    static const std::vector<Column> columns = {
        {"IDOfferRighe", &R::IDOfferRighe, C::Read},
        {"IDMacchina", &R::IDMacchina, C::Both},
        {"IDOffer", &R::IDOffer, C::Both},
        {"VALIDITA", &R::VALIDITA, C::Read},
        {"RIFERIMENTO", &R::RIFERIMENTO, C::Read},
        {"CONSEGNA", &R::CONSEGNA, C::Read},
        {"PAGAMENTO", &R::PAGAMENTO, C::Read},
        {"GARANZIA", &R::GARANZIA, C::Read},
        {"TRASPORTO", &R::TRASPORTO, C::Read},
        {"IDValuta", &R::IDValuta, C::Both},
        {"cambio", &R::cambio, C::Both},
        {"Portata", &R::Portata, C::Both},
        {"NumeroMacchina", &R::NumeroMacchina, C::Both},
        {"sigla", &R::sigla, C::Both},
        {"Base", &R::Base, C::Both},
        {"Altezza", &R::Altezza, C::Both},
        {"Alt1", &R::Alt1, C::Both},
        {"Base1", &R::Base1, C::Both},
        {"AltezzaMacchina", &R::AltezzaMacchina, C::Both},
        {"PosRipresa", &R::PosRipresa, C::Both},
        {"IDAhuRip", &R::IDAhuRip, C::Both},
        {"Portatarip", &R::Portatarip, C::Both},
        {"NumeroMacchinaRip", &R::NumeroMacchinaRip, C::Both},
        {"siglaRip", &R::siglaRip, C::Both},
        {"Baserip", &R::Baserip, C::Both},
        {"AltezzaRip", &R::AltezzaRip, C::Both},
        {"Alt1Rip", &R::Alt1Rip, C::Both},
        {"Base1Rip", &R::Base1Rip, C::Both},
        {"Verticale", &R::Verticale, C::Both},
        {"Zoomfactor", &R::Zoomfactor, C::Both},
        {"Rappyx", &R::Rappyx, C::Both},
        {"PrintScaledPrn", &R::PrintScaledPrn, C::Both},
        {"DrawXScaledPrn", &R::DrawXScaledPrn, C::Both},
        {"MatInterno", &R::MatInterno, C::Both},
        {"MatEsterno", &R::MatEsterno, C::Both},
        {"Isolante", &R::Isolante, C::Both},
        {"SpessorePannelli", &R::SpessorePannelli, C::Both},
        {"Costruzione", &R::Costruzione, C::Both},
        {"Viteria", &R::Viteria, C::Both},
        {"Tamponamenti", &R::Tamponamenti, C::Both},
        {"Serie", &R::Serie, C::Both},
        {"Moltiplicatore", &R::Moltiplicatore, C::Both},
        {"VALORE43", &R::VALORE43, C::Read},
        {"Velgas", &R::Velgas, C::Both},
        {"VanoTecnico", &R::VanoTecnico, C::Both},
        {"Sconto", &R::Sconto, C::Both},
        {"NMACCHINE", &R::NMACCHINE, C::Both},
        {"POSMACCHINA", &R::POSMACCHINA, C::Both},
        {"ESECUZIONE", &R::ESECUZIONE, C::Both},
        {"Basamento", &R::Basamento, C::Both},
        {"latoispezione", &R::latoispezione, C::Both},
        {"latoattacchi", &R::latoattacchi, C::Both},
        {"AUTOGIUNZIONE", &R::AUTOGIUNZIONE, C::Both},
        {"matBacinella", &R::matBacinella, C::Both},
        {"maxvelair", &R::maxvelair, C::Both},
        {"TIPOVENT", &R::TIPOVENT, C::Both},
        {"TIPObac", &R::TIPObac, C::Both},
        {"Anodizzato", &R::Anodizzato, C::Both},
        {"VITERIAEBULL", &R::VITERIAEBULL, C::Both},
        {"IMBALLO", &R::IMBALLO, C::Both},
        {"profilatointerno", &R::profilatointerno, C::Both},
        {"chiusure", &R::chiusure, C::Both},
        {"TIPOTETTO", &R::TIPOTETTO, C::Both},
        {"OCCHIELLI", &R::OCCHIELLI, C::Both},
        {"WBATT", &R::WBATT, C::Both},
        {"TIPOEUROVENT", &R::TIPOEUROVENT, C::Both},
        {"WCZolva0", &R::WCZolva0, C::Both},
        {"altbkp", &R::altbkp, C::Both},
        {"basebkp", &R::basebkp, C::Both},
        {"altAssolutiZero", &R::altAssolutiZero, C::Both},
        {"baseAssolutiZero", &R::baseAssolutiZero, C::Both},
        {"TETTOINCLINATO", &R::TETTOINCLINATO, C::Both},
        {"IDMacchinaReale", &R::IDMacchinaReale, C::Both},
        {"PrezzoMacchina", &R::PrezzoMacchina, C::Both},
        {"VersioneProgramma", &R::VersioneProgramma, C::Both},
        {"VersioneFileXml", &R::VersioneFileXml, C::Both},
        {"VersionePrezziXml", &R::VersionePrezziXml, C::Both},
        {"COMFORT", &R::COMFORT, C::Both},
        {"HYGIENE", &R::HYGIENE, C::Both},
        {"TRANSFERPRICE", &R::TRANSFERPRICE, C::Both},
        {"MPM", &R::MPM, C::Both},
        {"CLASSESERRANDE", &R::CLASSESERRANDE, C::Both},
        {"ARI", &R::ARI, C::Both},
        {"EXTRAPREZZOECUSTOM", &R::EXTRAPREZZOECUSTOM, C::Both},
        {"VersioneDatabasePrezzi", &R::VersioneDatabasePrezzi, C::Both},
        {"STATOFILTRI", &R::STATOFILTRI, C::Both},
        {"UUID", &R::UUID, C::Both},
        {"TAG", &R::TAG, C::Both},
        {"DISABILITALATERALEF9", &R::DISABILITALATERALEF9, C::Both},
        {"OPZIONEGRANDEZZA", &R::OPZIONEGRANDEZZA, C::Both},
        {"PORTATAMANUM", &R::PORTATAMANUM, C::Both},
        {"PORTATARIPUM", &R::PORTATARIPUM, C::Both},
        {"ECO", &R::ECO, C::Both},
        {"PresStatTotMac", &R::PresStatTotMac, C::Insert},
        {"PresStatAgg", &R::PresStatAgg, C::Insert},
        {"PresStatVent", &R::PresStatVent, C::Insert},
        {"PotAssInv", &R::PotAssInv, C::Insert},
        {"DPM5", &R::DPM5, C::Insert},
        {"DPF7", &R::DPF7, C::Insert},
        {"EFFERP", &R::EFFERP, C::Insert},
        {"MAXQUI", &R::MAXQUI, C::Insert},
        {"PotAss", &R::PotAss, C::Insert},
        {"PresStaticaMacchina", &R::PresStaticaMacchina, C::Insert},
        {"MinTgIn", &R::MinTgIn, C::Insert},
        {"GetTempIn", &R::GetTempIn, C::Insert},
        {"MixFactor", &R::MixFactor, C::Insert},
        {"BaseInterna", &R::BaseInterna, C::Insert},
        {"AltInterna", &R::AltInterna, C::Insert},
        {"IsBrushless", &R::IsBrushless, C::Insert},
        {"REGOLAZIONE", &R::REGOLAZIONE, C::Both},
        {"TEMPDRYSUM", &R::TEMPDRYSUM, C::Both},
        {"TEMPWETSUM", &R::TEMPWETSUM, C::Both},
        {"TEMPDEWSUM", &R::TEMPDEWSUM, C::Both},
        {"TEMPWDRYSUM", &R::TEMPWDRYSUM, C::Both},
        {"COUNTRY", &R::COUNTRY, C::Both},
        {"PLACE", &R::PLACE, C::Both},
        {"TAGLIOTERMICO", &R::TAGLIOTERMICO, C::Both},
        {"REGOLAZIONEPRZSEP", &R::REGOLAZIONEPRZSEP, C::Both},
        {"PREZZOREGOLAZIONE", &R::PREZZOREGOLAZIONE, C::Both},
    };
    return columns;
}

// The names come in the order of Columns(), starting with IDMacchina, IDOffer and IDValuta, since
// IDOfferRighe and the texts between them are marked as read only.
QStringList COfferteRigheAccessor::InsertColumns()
{
    QStringList names;
    for (const Column &c : Columns())
        if (c.use & Column::Insert)
            names << QLatin1String(c.name);
    return names;
}

// Uses the same list and the same test as InsertColumns, so the n-th value belongs to the n-th
// name. A change to the test in one of them must be made in the other, or values would land in the
// wrong columns.
QVariantList COfferteRigheAccessor::InsertValues(zolva::db::SqlDialect dialect) const
{
    const QString table = QStringLiteral("OFFERTE_RIGHE");
    QVariantList values;
    for (const Column &c : Columns())
        if (c.use & Column::Insert)
            values << zolva::offerte::BindValue(table, QLatin1String(c.name), MemberValue(*this, c.member), dialect);
    return values;
}

bool COfferteRigheAccessor::IsNull(const char *column) const
{
    // The name is turned into its place in the table, the same number GetBindingEntries uses to
    // pick the status, so both speak of the same column. The lookup runs on every call.
    return IsNull(TableNamed("OFFERTE_RIGHE").Position(QLatin1String(column)));
}

std::vector<BindingEntry> COfferteRigheAccessor::GetBindingEntries()
{
    return NamedBindings(*this, "OFFERTE_RIGHE", [this](int position) { return St(position); });
}

const std::vector<COfferteAccessor::Column> &COfferteAccessor::Columns()
{
    using H = COfferteAccessor;
    // Names are spelled as the schema is asked for them, and some members here share a name with
    // one in COfferteRigheAccessor while belonging to a different table, so the two lists cannot
    // be exchanged.
    static const std::vector<Column> columns = {
        {"IDOffer", &H::IDOffer},
        {"DataOfferta", &H::DataOfferta},
        {"CLIENTE", &H::CLIENTE},
        {"INDIRIZZO", &H::INDIRIZZO},
        {"LOCALITA", &H::LOCALITA},
        {"OPER", &H::OPER},
        {"ATTENZIONE", &H::ATTENZIONE},
        {"Anno", &H::Anno},
        {"Progr", &H::Progr},
        {"RIFERIMENTO", &H::RIFERIMENTO},
        {"SCONTO", &H::SCONTO},
        {"CONSEGNA", &H::CONSEGNA},
        {"PAGAMENTO", &H::PAGAMENTO},
        {"GARANZIA", &H::GARANZIA},
        {"NOTE", &H::NOTE},
        {"VALIDITA", &H::VALIDITA},
        {"TRASPORTO", &H::TRASPORTO},
        {"BILLINGCURR", &H::BILLINGCURR},
        {"CAMBIO", &H::CAMBIO},
        {"PRICECURR", &H::PRICECURR},
        {"NATION", &H::NATION},
        {"VALUTA", &H::VALUTA},
        {"BILLINGCURRPOS", &H::BILLINGCURRPOS},
        {"VALUTASTAMPA", &H::VALUTASTAMPA},
        {"VERSIONEPROGRAMMA", &H::VERSIONEPROGRAMMA},
        {"VERSIONEFILEXML", &H::VERSIONEFILEXML},
        {"VERSIONEPREZZIXML", &H::VERSIONEPREZZIXML},
        {"VERSIONEDATABASEPREZZI", &H::VERSIONEDATABASEPREZZI},
        {"InputGuid", &H::InputGuid},
    };
    return columns;
}

bool COfferteAccessor::IsNull(const char *column) const
{
    return IsNull(TableNamed("OFFERTE").Position(QLatin1String(column)));
}

std::vector<BindingEntry> COfferteAccessor::GetBindingEntries()
{
    // The lambda is called during NamedBindings only, but the statuses it hands out belong to this
    // record and are written when the row is read.
    return NamedBindings(*this, "OFFERTE", [this](int position) { return St(position); });
}

std::vector<BindingEntry> COfferteRigheListAccessor::GetBindingEntries()
{
    // The numbers are places in the query's result, so its columns must come in this order. The
    // reference is bound with a capacity of 80 and SIGLA with 20.
    return {E::Long(1, &IDOFFERRIGHE, St(1)), E::Str(2, &RIFERIMENTO, 80, St(2)), E::Long(3, &POSMACCHINA, St(3)),
            E::Str(4, &SIGLA, 20, St(4))};
}

std::vector<BindingEntry> COfferteRigheNoteAccessor::GetBindingEntries()
{
    // Only columns 2 and 7 are bound, so the query needs at least seven columns; with fewer,
    // ReadBoundRow marks NOTETEC as not converted. Its capacity of -1 is what NamedBindings passes
    // for a column without a text size.
    return {E::Str(2, &RIFERIMENTO, 80, St(2)), E::Str(7, &NOTETEC, -1, St(7))};
}

std::vector<BindingEntry> CExtraPrezziAccessor::GetBindingEntries()
{
    // PREZZO is bound as Money here but as Long in COfferteGlossarioAccessor, so an entry cannot
    // be copied from one record to the other without regard to the member's type.
    return {E::Str(1, &DESCR, 255, St(1)),   E::Money(2, &PREZZO, St(2)), E::Long(3, &IDOFFERTA, St(3)),
            E::Short(4, &TOTALESEPARATO, St(4)), E::Long(5, &QTA, St(5)),  E::Long(6, &MODULO, St(6)),
            E::Long(7, &TIPO, St(7))};
}

std::vector<BindingEntry> COfferteGlossarioAccessor::GetBindingEntries()
{
    // Unlike the other texts with a number written in place, GLOSSARIO takes its capacity from a
    // named constant, which is the one to change if the column's size does.
    return {E::Long(1, &IDSEZOFFERTA, St(1)), E::Str(2, &DESCR, 255, St(2)), E::Long(3, &PREZZO, St(3)),
            E::Str(4, &GLOSSARIO, kGlossarioChars, St(4)), E::Short(5, &SCONTO, St(5)), E::Short(6, &NUMERO, St(6))};
}

const std::vector<COfferteRegolazioneAccessor::Column> &COfferteRegolazioneAccessor::Columns()
{
    using G = COfferteRegolazioneAccessor;
    // Each name is paired with its member by hand. A pair that is crossed but of the same type
    // compiles and loads the value into the wrong member.
    static const std::vector<Column> columns = {
        {"IDOFFERRIGHE", &G::IDOFFERRIGHE},
        {"IDCOMBOLINGUA", &G::IDCOMBOLINGUA},
        {"IDCOMBODISPLAYREMOTO", &G::IDCOMBODISPLAYREMOTO},
        {"IDCOMBOINTERFACCIA", &G::IDCOMBOINTERFACCIA},
        {"IDCOMBOTIPOPORTATA", &G::IDCOMBOTIPOPORTATA},
        {"IDCOMBOSETPOINT", &G::IDCOMBOSETPOINT},
        {"IDCOMBOFREECOOLING", &G::IDCOMBOFREECOOLING},
        {"IDCOMBOSONDAQUALITAARIA", &G::IDCOMBOSONDAQUALITAARIA},
        {"IDCOMBOSERVOONOFF", &G::IDCOMBOSERVOONOFF},
        {"IDCOMBOMODOOPERATIVO", &G::IDCOMBOMODOOPERATIVO},
        {"IDCOMBOBATTERIAFREDDA", &G::IDCOMBOBATTERIAFREDDA},
        {"IDCOMBOPOSTRISCALDAMENTO", &G::IDCOMBOPOSTRISCALDAMENTO},
        {"IDCOMBODEUMIDIFICATIONE", &G::IDCOMBODEUMIDIFICATIONE},
        {"IDCOMBOBATTERIAPROMISCUA", &G::IDCOMBOBATTERIAPROMISCUA},
        {"IDCOMBORECUPERATORI", &G::IDCOMBORECUPERATORI},
        {"PREZZOSEPARATO", &G::PREZZOSEPARATO},
        {"QE_OPPOSTOISPEZIONE", &G::QE_OPPOSTOISPEZIONE},
        {"QE_SEZIONEINDIPENDENTE", &G::QE_SEZIONEINDIPENDENTE},
        {"IDCOMBOCOMMUTAZIONE", &G::IDCOMBOCOMMUTAZIONE},
        {"CONTROLLER", &G::CONTROLLER},
        {"COOLINGFAN", &G::COOLINGFAN},
        {"CONECTIONBOX", &G::CONECTIONBOX},
        {"QE_TROPICAL", &G::QE_TROPICAL},
        {"VALORE24", &G::VALORE24},
    };
    return columns;
}

std::vector<BindingEntry> COfferteRegolazioneAccessor::GetBindingEntries()
{
    // The entries come in the order of Columns(), yet each carries its place in the table, so
    // ReadBoundRow does not depend on their order.
    return NamedBindings(*this, "OFFERTE_REGOLAZIONE", [this](int position) { return St(position); });
}

std::vector<BindingEntry> CExtraPrezziRegolazioneAccessor::GetBindingEntries()
{
    // The layout differs from CExtraPrezziAccessor past the second column: QTA is third and
    // IDOFFERTA fourth here, fifth and third there. Each record therefore fits only its own query.
    return {E::Str(1, &DESCR, 255, St(1)), E::Money(2, &PREZZO, St(2)),    E::Long(3, &QTA, St(3)),
            E::Long(4, &IDOFFERTA, St(4)), E::Long(5, &IDEXTRAPREZZI, St(5)), E::Long(6, &PUNTIAI, St(6)),
            E::Long(7, &PUNTIAO, St(7)),   E::Long(8, &PUNTIDI, St(8)),    E::Long(9, &PUNTIDO, St(9))};
}

std::vector<BindingEntry> CMacchineAccessor::GetBindingEntries()
{
    // The numbers jump from 10 to 15 and from 20 to 23, as the columns between are not bound. They
    // must follow the result and not the order of this list, and the query has to return at least
    // 23 columns for SIGLAALT to be filled.
    return {E::Long(1, &IDMACCHINAREALE, St(1)), E::Short(2, &IDMACCHINA, St(2)), E::Str(3, &SIGLA, 49, St(3)),
            E::Short(4, &ALTEZZA, St(4)),        E::Short(5, &BASE, St(5)),       E::Long(6, &VALORE6, St(6)),
            E::Long(7, &VALORE7, St(7)),         E::Short(8, &ALT1, St(8)),       E::Short(9, &BASE1, St(9)),
            E::Short(10, &DEDUZIONEBASE1, St(10)), E::Short(15, &VALORE15, St(15)), E::Short(16, &VALORE16, St(16)),
            E::Real(17, &TEMPOIMBALLO, St(17)),  E::Short(18, &VALORE18, St(18)), E::Long(19, &WCZOLVA0, St(19)),
            E::Long(20, &VALORE20, St(20)),      E::Str(23, &SIGLAALT, 49, St(23))};
}
